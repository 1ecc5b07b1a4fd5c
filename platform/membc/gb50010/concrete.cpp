#include "concrete.h"

#include <algorithm>
#include <cmath>

namespace membc::gb50010 {
namespace {

constexpr int kGrades = 14;
constexpr double kGrade[kGrades] = {15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80};
// Table 4.1.4-1, 4.1.4-2, 4.1.3-1, 4.1.3-2 and 4.1.5 (Ec in 1e4 N/mm²).
constexpr double kFc[kGrades] = {7.2, 9.6, 11.9, 14.3, 16.7, 19.1, 21.1,
                                 23.1, 25.3, 27.5, 29.7, 31.8, 33.8, 35.9};
constexpr double kFt[kGrades] = {0.91, 1.10, 1.27, 1.43, 1.57, 1.71, 1.80,
                                 1.89, 1.96, 2.04, 2.09, 2.14, 2.18, 2.22};
constexpr double kFck[kGrades] = {10.0, 13.4, 16.7, 20.1, 23.4, 26.8, 29.6,
                                  32.4, 35.5, 38.5, 41.5, 44.5, 47.4, 50.2};
constexpr double kFtk[kGrades] = {1.27, 1.54, 1.78, 2.01, 2.20, 2.39, 2.51,
                                  2.64, 2.74, 2.85, 2.93, 2.99, 3.05, 3.11};
constexpr double kEc[kGrades] = {2.20, 2.55, 2.80, 3.00, 3.15, 3.25, 3.35,
                                 3.45, 3.55, 3.60, 3.65, 3.70, 3.75, 3.80};

double Interp(const double* table, double grade) {
  for (int i = 0; i + 1 < kGrades; ++i) {
    if (grade <= kGrade[i + 1]) {
      double t = (grade - kGrade[i]) / (kGrade[i + 1] - kGrade[i]);
      return table[i] + t * (table[i + 1] - table[i]);
    }
  }
  return table[kGrades - 1];
}

// Linear between the value at C50 and the value at C80, constant below C50 (6.2.6, 6.3.1).
double C50ToC80(double grade, double atC50, double atC80) {
  if (grade <= 50) return atC50;
  return atC50 + (grade - 50) / 30.0 * (atC80 - atC50);
}

}  // namespace

bool ConcreteOf(double grade, Concrete& out) {
  if (!(grade >= 15 && grade <= 80)) return false;
  out.grade = grade;
  out.fc = Interp(kFc, grade);
  out.ft = Interp(kFt, grade);
  out.fck = Interp(kFck, grade);
  out.ftk = Interp(kFtk, grade);
  out.Ec = Interp(kEc, grade) * 1.0e4;
  out.alpha1 = C50ToC80(grade, 1.0, 0.94);
  out.beta1 = C50ToC80(grade, 0.8, 0.74);
  out.ecu = std::min(0.0033, 0.0033 - (grade - 50) * 1.0e-5);  // 6.2.1-5
  out.betaC = C50ToC80(grade, 1.0, 0.8);
  return true;
}

double BarModulus(double fy) { return fy <= 270.0 + 1e-6 ? 2.1e5 : 2.0e5; }

double XiB(const Concrete& c, double fy) {
  return c.beta1 / (1.0 + fy / (BarModulus(fy) * c.ecu));
}

}  // namespace membc::gb50010
