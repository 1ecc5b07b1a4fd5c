// Point, vector and matrix value types of the CAD framework (x, y, z as public doubles).
//
// Matrix convention: points are row vectors, p' = [x y z 1] * M, so the translation sits in
// row 3 (m[3][0..2]) and the product A * B applies A first, then B. The building members
// (Translate, Scale, Rotate) append their transform to what the matrix already holds, so
// calls read in the order the transforms happen. Angles are radians.
#pragma once

#include <cmath>

class m4vMatrix3d;
class m4vVector3d;

class m4vPoint2d {
public:
    double x = 0.0, y = 0.0;
    m4vPoint2d() = default;
    m4vPoint2d(double ax, double ay) : x(ax), y(ay) {}
    double DistanceTo(const m4vPoint2d& p) const { return std::hypot(p.x - x, p.y - y); }
    bool IsEqualTo(const m4vPoint2d& p, double tol = 1e-10) const { return DistanceTo(p) <= tol; }
    bool operator==(const m4vPoint2d& p) const { return x == p.x && y == p.y; }
    bool operator!=(const m4vPoint2d& p) const { return !(*this == p); }
    bool operator<(const m4vPoint2d& p) const { return x != p.x ? x < p.x : y < p.y; }
};

class m4vVector2d {
public:
    double x = 0.0, y = 0.0;
    m4vVector2d() = default;
    m4vVector2d(double ax, double ay) : x(ax), y(ay) {}
    double Length() const { return std::hypot(x, y); }
    double DotProduct(const m4vVector2d& v) const { return x * v.x + y * v.y; }
    double CrossProduct(const m4vVector2d& v) const { return x * v.y - y * v.x; }
    m4vVector2d Normal() const;
    // True when v points the same way as this vector (parallel, not opposite).
    bool IsDirect(const m4vVector2d& v, double tol = 1e-10) const;
    // True when v points the opposite way (anti-parallel).
    bool IsNDirect(const m4vVector2d& v, double tol = 1e-10) const;
    bool operator==(const m4vVector2d& v) const { return x == v.x && y == v.y; }
    bool operator!=(const m4vVector2d& v) const { return !(*this == v); }
};

class m4vVector3d {
public:
    double x = 0.0, y = 0.0, z = 0.0;
    m4vVector3d() = default;
    m4vVector3d(double ax, double ay, double az) : x(ax), y(ay), z(az) {}

    static const m4vVector3d UNIT_X, UNIT_Y, UNIT_Z;     // +X, +Y, +Z
    static const m4vVector3d UNIT_AX, UNIT_AY, UNIT_AZ;  // -X, -Y, -Z
    static const m4vVector3d ZERO;

    double Length() const { return std::sqrt(x * x + y * y + z * z); }
    double LengthSqrd() const { return x * x + y * y + z * z; }
    double DotProduct(const m4vVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    m4vVector3d CrossProduct(const m4vVector3d& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    // Unit vector along this one; the zero vector stays zero.
    m4vVector3d Normal() const;
    m4vVector3d& Normalize() { return *this = Normal(); }
    bool IsZeroLength(double tol = 1e-10) const { return Length() <= tol; }
    // Unsigned angle between the two directions, 0..pi; 0 when either is zero.
    double AngleTo(const m4vVector3d& v) const;
    // Signed angle from this to v seen from the tip of ref (counter-clockwise positive), -pi..pi.
    double AngleTo(const m4vVector3d& v, const m4vVector3d& ref) const;
    bool IsParallelTo(const m4vVector3d& v, double tol = 1e-10) const;
    // Same direction (parallel and not opposite); zero vectors never are.
    bool IsDirection(const m4vVector3d& v, double tol = 1e-10) const;
    // Opposite direction (anti-parallel).
    bool IsNDirection(const m4vVector3d& v, double tol = 1e-10) const;
    bool IsEqualTo(const m4vVector3d& v, double tol = 1e-10) const;
    // Turned by angle (radians) about axis through the origin, right-hand rule.
    m4vVector3d& RotateBy(double angle, const m4vVector3d& axis);
    // Transformed by the linear part of the matrix (the translation does not move a vector).
    m4vVector3d& TransformBy(const m4vMatrix3d& m);

    m4vVector3d operator+(const m4vVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    m4vVector3d operator-(const m4vVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    m4vVector3d operator-() const { return {-x, -y, -z}; }
    m4vVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    m4vVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    // Scalar product.
    double operator*(const m4vVector3d& v) const { return DotProduct(v); }
    m4vVector3d& operator+=(const m4vVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    m4vVector3d& operator-=(const m4vVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    m4vVector3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    bool operator==(const m4vVector3d& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const m4vVector3d& v) const { return !(*this == v); }
};

inline m4vVector3d operator*(double s, const m4vVector3d& v) { return v * s; }

class m4vPoint3d {
public:
    double x = 0.0, y = 0.0, z = 0.0;
    m4vPoint3d() = default;
    m4vPoint3d(double ax, double ay, double az = 0.0) : x(ax), y(ay), z(az) {}

    static const m4vPoint3d ORIGIN;

    double DistanceTo(const m4vPoint3d& p) const {
        return std::sqrt((p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) + (p.z - z) * (p.z - z));
    }
    bool IsEqualTo(const m4vPoint3d& p, double tol = 1e-10) const { return DistanceTo(p) <= tol; }
    // Turned by angle (radians) about the line through centre along axis, right-hand rule.
    m4vPoint3d& RotateBy(double angle, const m4vVector3d& axis, const m4vPoint3d& centre);
    m4vPoint3d& RotateBy(double angle, const m4vVector3d& axis);  // about the origin
    m4vPoint3d& TransformBy(const m4vMatrix3d& m);
    m4vVector3d AsVector() const { return {x, y, z}; }

    m4vPoint3d operator+(const m4vVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    m4vPoint3d operator-(const m4vVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    m4vVector3d operator-(const m4vPoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    m4vPoint3d& operator+=(const m4vVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    m4vPoint3d& operator-=(const m4vVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    // Exact equality; use IsEqualTo for a tolerance.
    bool operator==(const m4vPoint3d& p) const { return x == p.x && y == p.y && z == p.z; }
    bool operator!=(const m4vPoint3d& p) const { return !(*this == p); }
    // Lexicographic (x, then y, then z): a strict weak order for ordered maps of points.
    bool operator<(const m4vPoint3d& p) const {
        if (x != p.x) return x < p.x;
        if (y != p.y) return y < p.y;
        return z < p.z;
    }
};

class m4vMatrix3d {
public:
    double m[4][4];

    m4vMatrix3d() { Initialize(); }  // identity
    // Rows given in order (16 values, row by row).
    explicit m4vMatrix3d(const double v[16]) { SetValue(v); }

    m4vMatrix3d& Initialize();  // identity
    void SetValue(const double v[16]);
    void GetValue(double v[16]) const;
    double operator()(int r, int c) const { return m[r][c]; }
    double& operator()(int r, int c) { return m[r][c]; }

    // Each appends its transform after what the matrix holds (this = this * T).
    m4vMatrix3d& Translate(const m4vVector3d& v);
    m4vMatrix3d& Translate(double dx, double dy, double dz) { return Translate({dx, dy, dz}); }
    m4vMatrix3d& Scale(double s) { return Scale(s, s, s); }
    m4vMatrix3d& Scale(double sx, double sy, double sz);
    // Rotation about the line through centre along axis by angle (radians, right-hand rule).
    m4vMatrix3d& Rotate(double angle, const m4vVector3d& axis,
                        const m4vPoint3d& centre = m4vPoint3d());
    // Shortest rotation about the origin turning direction from onto direction to. When the
    // two are opposite the half turn is taken about ref (or, without one, about an axis
    // perpendicular to from). Zero vectors leave the matrix unchanged.
    m4vMatrix3d& Rotate(const m4vVector3d& from, const m4vVector3d& to,
                        const m4vVector3d& ref = m4vVector3d());

    // Fresh transforms (replace the contents).
    m4vMatrix3d& SetToTranslation(const m4vVector3d& v) { return Initialize().Translate(v); }
    m4vMatrix3d& SetToRotation(double angle, const m4vVector3d& axis,
                               const m4vPoint3d& centre = m4vPoint3d()) {
        return Initialize().Rotate(angle, axis, centre);
    }
    m4vMatrix3d& SetToScaling(double s) { return Initialize().Scale(s); }

    // Inverse; a singular matrix gives false and is left unchanged.
    bool Invert();
    m4vMatrix3d Inverse() const;  // identity when singular
    bool IsSingular() const;
    double Determinant() const;
    bool IsEqualTo(const m4vMatrix3d& o, double tol = 1e-10) const;

    m4vPoint3d Apply(const m4vPoint3d& p) const;
    m4vVector3d Apply(const m4vVector3d& v) const;

    // a * b applies a first, then b.
    m4vMatrix3d operator*(const m4vMatrix3d& b) const;
    m4vMatrix3d& operator*=(const m4vMatrix3d& b) { return *this = *this * b; }
    bool operator==(const m4vMatrix3d& o) const;
    bool operator!=(const m4vMatrix3d& o) const { return !(*this == o); }
};
