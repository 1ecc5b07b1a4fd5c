// Concrete and bar strengths, GB 50010-2010 (2015 edition) chapter 4.
#include <cmath>
#include <cstdio>
#include <string>

#include "membc/Materials.h"

namespace membc {
namespace {

struct ConcreteRow {
  double grade, fck, ftk, fc, ft, ec;
};
// Tables 4.1.3-1/2 (fck, ftk), 4.1.4-1/2 (fc, ft), 4.1.5 (Ec): N/mm2.
constexpr ConcreteRow kConcrete[] = {
    {15, 10.0, 1.27, 7.2, 0.91, 2.20e4},  {20, 13.4, 1.54, 9.6, 1.10, 2.55e4},
    {25, 16.7, 1.78, 11.9, 1.27, 2.80e4}, {30, 20.1, 2.01, 14.3, 1.43, 3.00e4},
    {35, 23.4, 2.20, 16.7, 1.57, 3.15e4}, {40, 26.8, 2.39, 19.1, 1.71, 3.25e4},
    {45, 29.6, 2.51, 21.1, 1.80, 3.35e4}, {50, 32.4, 2.64, 23.1, 1.89, 3.45e4},
    {55, 35.5, 2.74, 25.3, 1.96, 3.55e4}, {60, 38.5, 2.85, 27.5, 2.04, 3.60e4},
    {65, 41.5, 2.93, 29.7, 2.09, 3.65e4}, {70, 44.5, 2.99, 31.8, 2.14, 3.70e4},
    {75, 47.4, 3.05, 33.8, 2.18, 3.75e4}, {80, 50.2, 3.11, 35.9, 2.22, 3.80e4},
};

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

Outcome ConcreteFor(double grade, Concrete& out) {
  if (!(grade >= 15.0 && grade <= 80.0)) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "concrete grade %g outside C15..C80", grade);
    return Outcome::Refused(buf);
  }
  size_t i = 0;
  while (i + 2 < std::size(kConcrete) && grade > kConcrete[i + 1].grade) ++i;
  const ConcreteRow& lo = kConcrete[i];
  const ConcreteRow& hi = kConcrete[i + 1];
  double t = (grade - lo.grade) / (hi.grade - lo.grade);
  out.grade = grade;
  out.fck = Lerp(lo.fck, hi.fck, t);
  out.ftk = Lerp(lo.ftk, hi.ftk, t);
  out.fc = Lerp(lo.fc, hi.fc, t);
  out.ft = Lerp(lo.ft, hi.ft, t);
  out.ec = Lerp(lo.ec, hi.ec, t);
  // 6.2.6: alpha1 1.0 and beta1 0.8 up to C50, 0.94 and 0.74 at C80, linear between.
  double above50 = std::max(0.0, grade - 50.0) / 30.0;
  out.alpha1 = 1.0 - 0.06 * above50;
  out.beta1 = 0.8 - 0.06 * above50;
  // 6.3.1: beta_c 1.0 up to C50, 0.8 at C80.
  out.beta_c = 1.0 - 0.2 * above50;
  // 6.2.1 (formula 6.2.1-5): eps_cu = 0.0033 - (fcu,k - 50) * 1e-5, at most 0.0033.
  out.eps_cu = std::min(0.0033, 0.0033 - (grade - 50.0) * 1e-5);
  return Outcome::Ok();
}

Outcome BarFor(int kind, Bar& out) {
  switch (kind) {
    case 1: out = {210.0, 235.0, 2.1e5}; break;   // HPB235 (GB 50010-2002 Table 4.2.3-1)
    case 12: out = {270.0, 300.0, 2.1e5}; break;  // HPB300
    case 2: out = {300.0, 335.0, 2.0e5}; break;   // HRB335
    case 3: out = {360.0, 400.0, 2.0e5}; break;   // HRB400
    case 13: out = {435.0, 500.0, 2.0e5}; break;  // HRB500
    default: return Outcome::Refused("bar kind " + std::to_string(kind) + " has no strength table");
  }
  return Outcome::Ok();
}

int BarKindOfGrade(int grade_code) {
  switch (grade_code) {
    case 81101: return 1;
    case 81102: return 12;
    case 81103: return 2;
    case 81104: return 3;
    case 81105: return 13;
    default: return 0;
  }
}

}  // namespace membc
