// Plane geometry the design library computes with: points, lines, polygons, arcs and angles
// (mm, radians counter-clockwise from +x). A tolerance is an absolute distance.
#pragma once
#include <cmath>
#include <vector>

struct xAngle {
  static constexpr double PI = 3.14159265358979323846;
  static constexpr double PI2 = 2 * PI;
  static double Deg2Rad(double deg) { return deg * PI / 180.0; }
  static double Rad2Deg(double rad) { return rad * 180.0 / PI; }
  // Counter-clockwise turn from a to b in 0..2pi.
  static double Diff(double a, double b) {
    double d = std::fmod(b - a, PI2);
    return d < 0 ? d + PI2 : d;
  }
};

class gePoint2d {
 public:
  gePoint2d() = default;
  gePoint2d(double x, double y) : x(x), y(y) {}
  double DistanceTo(const gePoint2d& p) const { return std::hypot(p.x - x, p.y - y); }
  bool IsEqualTo(const gePoint2d& p, double tol = 1e-6) const { return DistanceTo(p) <= tol; }
  // Plan angle of the direction to p, 0..2pi (0 for the same point).
  double DirectionTo(const gePoint2d& p) const {
    const double a = std::atan2(p.y - y, p.x - x);
    return a < 0 ? a + xAngle::PI2 : a;
  }
  double x = 0, y = 0;
};

class gePoint3d {
 public:
  gePoint3d() = default;
  gePoint3d(double x, double y, double z) : x(x), y(y), z(z) {}
  double DistanceTo(const gePoint3d& p) const {
    return std::sqrt((p.x - x) * (p.x - x) + (p.y - y) * (p.y - y) + (p.z - z) * (p.z - z));
  }
  bool IsEqualTo(const gePoint3d& p, double tol = 1e-6) const { return DistanceTo(p) <= tol; }
  // Plan angle (x, y) of the direction to p.
  double DirectionTo(const gePoint3d& p) const { return gePoint2d(x, y).DirectionTo(gePoint2d(p.x, p.y)); }
  double x = 0, y = 0, z = 0;
};

class geLine2d {
 public:
  geLine2d() = default;
  geLine2d(const gePoint2d& s, const gePoint2d& e) : start(s), end(e) {}
  double Length() const { return start.DistanceTo(end); }
  double Direction() const { return start.DirectionTo(end); }
  // Foot of the perpendicular from p on the unbounded line; its distance from p and its
  // parameter (0 at the start, 1 at the end). A line of no length answers its start.
  gePoint2d PerpFoot(const gePoint2d& p, double* dist = nullptr, double* param = nullptr) const;
  gePoint2d start, end;
};

class gePolygon2d {
 public:
  void AddPoint(const gePoint2d& p) { pts_.push_back(p); }
  int NumPoints() const { return static_cast<int>(pts_.size()); }
  const gePoint2d& PointAt(int i) const { return pts_[static_cast<std::size_t>(i)]; }
  // Drops points equal (within tol) to their predecessor, the closing point included.
  void RemoveRepeatPoints(double tol = 1e-6);
  bool IsConvex() const;
  // 1 inside, 2 on the outline within tol, 0 outside.
  int PointIn(const gePoint2d& p, double tol = 1e-6) const;
  // Signed area (counter-clockwise positive) and the first moments Sx = ∫y dA, Sy = ∫x dA.
  void GetGeoPara(double& area, double& sx, double& sy) const;

 private:
  std::vector<gePoint2d> pts_;
};

class geArc2d {
 public:
  geArc2d() = default;
  // Counter-clockwise from start to end about the centre (radius from the start).
  geArc2d(const gePoint2d& s, const gePoint2d& e, const gePoint2d& c);
  double Radius() const { return r_; }
  double Sweep() const { return sweep_; }
  double Length() const { return r_ * sweep_; }
  // n + 1 points from start to end at equal angles (n at least 1).
  std::vector<gePoint2d> GetSamplePoints(int n) const;

 private:
  gePoint2d c_;
  double r_ = 0, a0_ = 0, sweep_ = 0;
};
