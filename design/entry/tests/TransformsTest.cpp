// Coordinate and stress transforms and angles.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "ghMethod.h"

namespace {
const double I[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
const double Rz90[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
const double pi = std::numbers::pi;
}  // namespace

TEST(Transforms, VectorsBetweenFrames) {
  double v[3] = {1, 0, 0}, out[3];
  ghMethod::TranCoord(I, Rz90, v, out);
  EXPECT_NEAR(out[0], 0, 1e-12);
  EXPECT_NEAR(out[1], -1, 1e-12);
  ghMethod::TranCoord(Rz90, Rz90, v, v);  // the same array in and out
  EXPECT_NEAR(v[0], 1, 1e-12);
  double w[3] = {0.3, -2, 5}, f[3], back[3];
  ghMethod::TranCoord(Rz90, w, f, 0);
  ghMethod::TranCoord(Rz90, f, back, 1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], w[i], 1e-12);
}

TEST(Transforms, StressesRotateAboutZ) {
  double sxx = 10, syy = 0, szz = 0, txy = 0, txz = 0, tyz = 0;
  ghMethod::TranCoordStress(I, Rz90, sxx, syy, szz, txy, txz, tyz);
  EXPECT_NEAR(sxx, 0, 1e-12);
  EXPECT_NEAR(syy, 10, 1e-12);
  double a = 0, b = 0, t = 4;
  ghMethod::TranCoordStress(I, Rz90, a, b, t);
  EXPECT_NEAR(t, -4, 1e-12);
  double in[12] = {10, 0, 0, 1, 2, 3, 0, 0, 8, 9, 10, 11}, out[12];
  ghMethod::TranCoordStress(I, Rz90, in, out);
  EXPECT_NEAR(out[1], 10, 1e-12);
  EXPECT_NEAR(out[3], 2, 1e-12);  // the plane group keeps its yy first
  EXPECT_NEAR(out[4], 1, 1e-12);
  EXPECT_NEAR(out[5], -3, 1e-12);
  for (int i = 8; i < 12; ++i) EXPECT_EQ(out[i], in[i]);
}

TEST(Transforms, AnglesSignsAndTexts) {
  struct Row {
    double in, out;
  };
  for (const Row& r : {Row{-pi / 2, 3 * pi / 2}, Row{5 * pi, pi}, Row{2 * pi, 2 * pi}}) {
    double a = r.in;
    EXPECT_NEAR(ghMethod::NormalizeAngle(a), r.out, 1e-12) << r.in;
    EXPECT_NEAR(a, r.out, 1e-12);
  }
  EXPECT_EQ(ghMethod::SignWithTol(0.1, 0.1), 0);
  EXPECT_EQ(ghMethod::SignWithTol(-0.2, 0.1), -1);
  EXPECT_TRUE(ghMethod::ToWideStr(nullptr).IsEmpty());
  std::string s;
  EXPECT_EQ(ghMethod::ToAnsiStr(L"", s), nullptr);
  EXPECT_EQ(std::string(ghMethod::ToAnsiStr(L"层", s)), "\xB2\xE3");  // GBK
}
