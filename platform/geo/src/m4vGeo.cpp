#include <m4vGeo.h>

#include <algorithm>
#include <cstring>

const m4vVector3d m4vVector3d::UNIT_X(1, 0, 0);
const m4vVector3d m4vVector3d::UNIT_Y(0, 1, 0);
const m4vVector3d m4vVector3d::UNIT_Z(0, 0, 1);
const m4vVector3d m4vVector3d::UNIT_AX(-1, 0, 0);
const m4vVector3d m4vVector3d::UNIT_AY(0, -1, 0);
const m4vVector3d m4vVector3d::UNIT_AZ(0, 0, -1);
const m4vVector3d m4vVector3d::ZERO(0, 0, 0);
const m4vPoint3d m4vPoint3d::ORIGIN(0, 0, 0);

// ---- 2-D vector ----

m4vVector2d m4vVector2d::Normal() const {
    double l = Length();
    return l > 0 ? m4vVector2d(x / l, y / l) : m4vVector2d();
}

bool m4vVector2d::IsDirect(const m4vVector2d& v, double tol) const {
    m4vVector2d a = Normal(), b = v.Normal();
    if (a.Length() == 0 || b.Length() == 0) return false;
    return std::fabs(a.CrossProduct(b)) <= tol && a.DotProduct(b) > 0;
}

bool m4vVector2d::IsNDirect(const m4vVector2d& v, double tol) const {
    m4vVector2d a = Normal(), b = v.Normal();
    if (a.Length() == 0 || b.Length() == 0) return false;
    return std::fabs(a.CrossProduct(b)) <= tol && a.DotProduct(b) < 0;
}

// ---- 3-D vector ----

m4vVector3d m4vVector3d::Normal() const {
    double l = Length();
    return l > 0 ? m4vVector3d(x / l, y / l, z / l) : m4vVector3d();
}

double m4vVector3d::AngleTo(const m4vVector3d& v) const {
    double la = Length(), lb = v.Length();
    if (la == 0 || lb == 0) return 0.0;
    // atan2 of |a x b| and a.b stays accurate near 0 and pi, unlike acos.
    return std::atan2(CrossProduct(v).Length(), DotProduct(v));
}

double m4vVector3d::AngleTo(const m4vVector3d& v, const m4vVector3d& ref) const {
    double a = AngleTo(v);
    return CrossProduct(v).DotProduct(ref) < 0 ? -a : a;
}

bool m4vVector3d::IsParallelTo(const m4vVector3d& v, double tol) const {
    m4vVector3d a = Normal(), b = v.Normal();
    if (a.LengthSqrd() == 0 || b.LengthSqrd() == 0) return false;
    return a.CrossProduct(b).Length() <= tol;
}

bool m4vVector3d::IsDirection(const m4vVector3d& v, double tol) const {
    return IsParallelTo(v, tol) && DotProduct(v) > 0;
}

bool m4vVector3d::IsNDirection(const m4vVector3d& v, double tol) const {
    return IsParallelTo(v, tol) && DotProduct(v) < 0;
}

bool m4vVector3d::IsEqualTo(const m4vVector3d& v, double tol) const {
    return (*this - v).Length() <= tol;
}

m4vVector3d& m4vVector3d::RotateBy(double angle, const m4vVector3d& axis) {
    m4vMatrix3d r;
    r.Rotate(angle, axis);
    return TransformBy(r);
}

m4vVector3d& m4vVector3d::TransformBy(const m4vMatrix3d& m) {
    *this = m.Apply(*this);
    return *this;
}

// ---- 3-D point ----

m4vPoint3d& m4vPoint3d::RotateBy(double angle, const m4vVector3d& axis, const m4vPoint3d& centre) {
    m4vMatrix3d r;
    r.Rotate(angle, axis, centre);
    return TransformBy(r);
}

m4vPoint3d& m4vPoint3d::RotateBy(double angle, const m4vVector3d& axis) {
    return RotateBy(angle, axis, m4vPoint3d());
}

m4vPoint3d& m4vPoint3d::TransformBy(const m4vMatrix3d& m) {
    *this = m.Apply(*this);
    return *this;
}

// ---- matrix ----

m4vMatrix3d& m4vMatrix3d::Initialize() {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0 : 0.0;
    return *this;
}

void m4vMatrix3d::SetValue(const double v[16]) {
    for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = v[i];
}

void m4vMatrix3d::GetValue(double v[16]) const {
    for (int i = 0; i < 16; ++i) v[i] = m[i / 4][i % 4];
}

m4vMatrix3d m4vMatrix3d::operator*(const m4vMatrix3d& b) const {
    m4vMatrix3d r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

bool m4vMatrix3d::operator==(const m4vMatrix3d& o) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (m[r][c] != o.m[r][c]) return false;
    return true;
}

bool m4vMatrix3d::IsEqualTo(const m4vMatrix3d& o, double tol) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(m[r][c] - o.m[r][c]) > tol) return false;
    return true;
}

m4vPoint3d m4vMatrix3d::Apply(const m4vPoint3d& p) const {
    double v[4] = {p.x, p.y, p.z, 1.0}, o[4];
    for (int c = 0; c < 4; ++c) o[c] = v[0] * m[0][c] + v[1] * m[1][c] + v[2] * m[2][c] + v[3] * m[3][c];
    if (o[3] != 0.0 && o[3] != 1.0) return {o[0] / o[3], o[1] / o[3], o[2] / o[3]};
    return {o[0], o[1], o[2]};
}

m4vVector3d m4vMatrix3d::Apply(const m4vVector3d& v) const {
    return {v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0],
            v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1],
            v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2]};
}

m4vMatrix3d& m4vMatrix3d::Translate(const m4vVector3d& v) {
    m4vMatrix3d t;
    t.m[3][0] = v.x;
    t.m[3][1] = v.y;
    t.m[3][2] = v.z;
    return *this *= t;
}

m4vMatrix3d& m4vMatrix3d::Scale(double sx, double sy, double sz) {
    m4vMatrix3d s;
    s.m[0][0] = sx;
    s.m[1][1] = sy;
    s.m[2][2] = sz;
    return *this *= s;
}

namespace {
// sin/cos that give exact 0 and +-1 for whole quarter turns, so repeated quarter turns of
// integer coordinates stay integers.
void ExactSinCos(double a, double& s, double& c) {
    const double q = a / (M_PI / 2);
    const double rq = std::nearbyint(q);
    if (std::fabs(q - rq) < 1e-12) {
        long k = static_cast<long>(rq) % 4;
        if (k < 0) k += 4;
        static const double sn[4] = {0, 1, 0, -1}, cs[4] = {1, 0, -1, 0};
        s = sn[k];
        c = cs[k];
        return;
    }
    s = std::sin(a);
    c = std::cos(a);
}

// Row-vector rotation matrix about unit axis u by angle (right-hand rule).
m4vMatrix3d AxisRotation(const m4vVector3d& u, double s, double c) {
    m4vMatrix3d r;
    const double t = 1 - c;
    // Column-vector form R; the row-vector matrix is its transpose.
    double R[3][3] = {{t * u.x * u.x + c, t * u.x * u.y - s * u.z, t * u.x * u.z + s * u.y},
                      {t * u.x * u.y + s * u.z, t * u.y * u.y + c, t * u.y * u.z - s * u.x},
                      {t * u.x * u.z - s * u.y, t * u.y * u.z + s * u.x, t * u.z * u.z + c}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = R[j][i];
    return r;
}
}  // namespace

m4vMatrix3d& m4vMatrix3d::Rotate(double angle, const m4vVector3d& axis, const m4vPoint3d& centre) {
    m4vVector3d u = axis.Normal();
    if (u.LengthSqrd() == 0) return *this;
    double s, c;
    ExactSinCos(angle, s, c);
    m4vMatrix3d r = AxisRotation(u, s, c);
    Translate(-centre.x, -centre.y, -centre.z);
    *this *= r;
    return Translate(centre.x, centre.y, centre.z);
}

m4vMatrix3d& m4vMatrix3d::Rotate(const m4vVector3d& from, const m4vVector3d& to, const m4vVector3d& ref) {
    m4vVector3d a = from.Normal(), b = to.Normal();
    if (a.LengthSqrd() == 0 || b.LengthSqrd() == 0) return *this;
    m4vVector3d axis = a.CrossProduct(b);
    double s = axis.Length(), c = a.DotProduct(b);
    if (s < 1e-14) {
        if (c > 0) return *this;  // already aligned
        // Opposite: half turn about ref (made perpendicular to a), or any perpendicular axis.
        m4vVector3d p = ref - a * ref.DotProduct(a);
        if (p.Length() < 1e-12) {
            p = std::fabs(a.x) < 0.9 ? m4vVector3d::UNIT_X : m4vVector3d::UNIT_Y;
            p = p - a * p.DotProduct(a);
        }
        return *this *= AxisRotation(p.Normal(), 0.0, -1.0);
    }
    return *this *= AxisRotation(axis / s, s, c);
}

double m4vMatrix3d::Determinant() const {
    // Laplace expansion through 2x2 minors of the top and bottom row pairs.
    const double(*a)[4] = m;
    double s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1], s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    double s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3], s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    double s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3], s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    double c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3], c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    double c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2], c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    double c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2], c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

bool m4vMatrix3d::IsSingular() const { return std::fabs(Determinant()) < 1e-14; }

bool m4vMatrix3d::Invert() {
    // Gauss-Jordan with partial pivoting.
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c) a[r][c] = c < 4 ? m[r][c] : (c - 4 == r ? 1.0 : 0.0);
    for (int col = 0; col < 4; ++col) {
        int piv = col;
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[piv][col])) piv = r;
        if (std::fabs(a[piv][col]) < 1e-14) return false;
        if (piv != col)
            for (int c = 0; c < 8; ++c) std::swap(a[piv][c], a[col][c]);
        const double d = a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] /= d;
        for (int r = 0; r < 4; ++r) {
            if (r == col || a[r][col] == 0.0) continue;
            const double f = a[r][col];
            for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
        }
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m[r][c] = a[r][c + 4];
    return true;
}

m4vMatrix3d m4vMatrix3d::Inverse() const {
    m4vMatrix3d r = *this;
    if (!r.Invert()) r.Initialize();
    return r;
}
