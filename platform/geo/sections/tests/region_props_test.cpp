#include <gtest/gtest.h>

#include <cmath>

#include "DrwGeo/geSectProps.h"
#include "DrwGeo/geShapes.h"

using zavplat::ComputeRegionProps;

namespace {

double Rel(double a, double b) { return std::fabs(a - b) / std::max(std::fabs(b), 1e-12); }

TEST(RegionProps, RectangleByGreenMatchesHandValues) {
  // 250 wide, 500 deep, wound clockwise on purpose: orientation must not matter.
  geSectRegion r{{{{0, 0}, {0, 500}, {250, 500}, {250, 0}}}};
  const geSectProps p = ComputeRegionProps(r);
  EXPECT_NEAR(p.A, 125000, 1e-6);
  EXPECT_NEAR(p.xc, 125, 1e-9);
  EXPECT_NEAR(p.yc, 250, 1e-9);
  EXPECT_LT(Rel(p.Ix, 250.0 * std::pow(500, 3) / 12), 1e-12);  // 2.604e9
  EXPECT_LT(Rel(p.WxTop, 1.0416667e7), 1e-7);
  EXPECT_LT(Rel(p.Zx, 250.0 * 500 * 500 / 4), 1e-6);
  EXPECT_LT(Rel(p.Zy, 500.0 * 250 * 250 / 4), 1e-6);
  EXPECT_NEAR(p.Ixy, 0, 1e-3);
  EXPECT_FALSE(p.hasTorsion);  // the plain polygon path has no torsion constant
}

TEST(RegionProps, HoleIsSubtractedWhateverItsWinding) {
  geSectRegion r{{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{25, 25}, {75, 25}, {75, 75}, {25, 75}}}};
  const geSectProps p = ComputeRegionProps(r);
  EXPECT_NEAR(p.A, 10000 - 2500, 1e-9);
  EXPECT_NEAR(p.Ix, (std::pow(100, 4) - std::pow(50, 4)) / 12, 1e-3);
  // Zx of a hollow square: (B·H² − b·h²)/4
  EXPECT_NEAR(p.Zx, (100.0 * 100 * 100 - 50.0 * 50 * 50) / 4, 1e-3);
}

TEST(RegionProps, UnsymmetricAngleHasProductOfInertiaAndPrincipalAxes) {
  // 100x100x10 angle without fillets: known closed forms for an equal-leg angle.
  geLShape l(100, 100, 10);
  const geSectProps p = l.Props();
  const double A = 10 * (200 - 10);
  EXPECT_NEAR(p.A, A, 1e-9);
  const double c = (100.0 * 10 * 5 + 90.0 * 10 * 55) / A;  // centroid distance from the back
  EXPECT_NEAR(p.xc, c, 1e-9);
  EXPECT_NEAR(p.yc, c, 1e-9);
  const double Ix = 100.0 * 1000 / 12 + 1000 * std::pow(c - 5, 2) + 10.0 * std::pow(90, 3) / 12 +
                    900 * std::pow(55 - c, 2);
  EXPECT_LT(Rel(p.Ix, Ix), 1e-12);
  EXPECT_LT(p.Ixy, 0);  // material lies along +x and +y of the corner: negative product about centroid
  EXPECT_NEAR(p.principalAngle, M_PI / 4, 1e-9);  // major axis along the symmetry line
  EXPECT_NEAR(p.I1 + p.I2, p.Ix + p.Iy, 1e-3);
}

// Closed forms against the outline integrator of the same shape.
struct ClosedCase {
  const char* name;
  const geSectionShape* shape;
  double tol;  // relative; circles are measured on a 720-chord outline
};

TEST(RegionProps, ClosedFormsAgreeWithOutlineIntegration) {
  const geRectShape rect(250, 500);
  const geBoxShape box(300, 500, 20, 16, 12, 14);
  const geHShape hSym(400, 200, 8, 13);
  const geHShape hMono(600, 300, 200, 20, 12, 10);
  const geCircleShape circle(400);
  const geRingShape ring(400, 12);
  const ClosedCase cases[] = {{"rect", &rect, 1e-9},     {"box", &box, 1e-9},
                              {"H", &hSym, 1e-9},       {"H mono", &hMono, 1e-9},
                              {"circle", &circle, 1e-4}, {"ring", &ring, 1e-4}};
  for (const ClosedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const geSectProps closed = c.shape->Props();
    const geSectProps green = ComputeRegionProps(c.shape->Outline());
    EXPECT_LT(Rel(closed.A, green.A), c.tol);
    EXPECT_LT(Rel(closed.yc, green.yc), c.tol);
    EXPECT_LT(Rel(closed.xc, green.xc), c.tol);
    EXPECT_LT(Rel(closed.Ix, green.Ix), c.tol);
    EXPECT_LT(Rel(closed.Iy, green.Iy), c.tol);
    EXPECT_NEAR(closed.Ixy, green.Ixy, c.tol * closed.Ix);
    EXPECT_LT(Rel(closed.WxBottom, green.WxBottom), c.tol);
    EXPECT_LT(Rel(closed.Zx, green.Zx), 1e-3);
    EXPECT_LT(Rel(closed.Zy, green.Zy), 1e-3);
    EXPECT_TRUE(closed.hasTorsion);
  }
}

TEST(RegionProps, SinglySymmetricHPlasticAxisSplitsTheAreaNotAtTheCentroid) {
  const geHShape h(600, 300, 200, 20, 12, 10);
  const geSectProps p = h.Props();
  // Plastic neutral axis lies in the web: top flange 6000 + web part = half area.
  const double A = 300 * 20 + 200 * 12 + 568 * 10;
  EXPECT_NEAR(p.A, A, 1e-9);
  const double yp = 600 - 20 - (A / 2 - 6000) / 10;  // measured from the bottom
  const double Zx = 6000 * (600 - 10 - yp) + 10 * std::pow(580 - yp, 2) / 2 +
                    10 * std::pow(yp - 12, 2) / 2 + 2400 * (yp - 6);
  EXPECT_LT(Rel(p.Zx, Zx), 1e-6);
  EXPECT_GT(p.WxTop, p.WxBottom);  // centroid above mid-depth: the bottom fibre is further away
}

}  // namespace
