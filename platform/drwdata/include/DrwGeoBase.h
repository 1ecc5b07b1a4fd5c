// The detailing geometry base library: the tolerance pair the design parameters keep.
#pragma once

class xTol {
 public:
  xTol() = default;
  xTol(double a, double r) : a_(a), r_(r) {}
  void SetA(double a) { a_ = a; }
  void SetR(double r) { r_ = r; }
  double A() const { return a_; }
  double R() const { return r_; }

 private:
  double a_ = 0.0;  // absolute tolerance
  double r_ = 0.0;  // relative tolerance
};
