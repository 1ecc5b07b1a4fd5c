#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "DrwGeo/geShapes.h"

namespace {

double Rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

// Hand values: tables of the rolled-section standards (cm converted to mm) and closed forms.
struct HandCase {
  const char* name;
  std::shared_ptr<geSectionShape> shape;
  double A, Ix, Wx, Iy, yc;  // yc < 0: not checked
  double tol;
};

TEST(SectionShapes, PropertiesMatchHandValues) {
  const HandCase cases[] = {
      // HN400x200x8x13, r = 13: A 83.37 cm², Ix 23500 cm⁴, Wx 1170 cm³, Iy 1740 cm⁴.
      {"HN400x200x8x13", std::make_shared<geHShape>(400, 200, 8, 13, geRolledDetail{13, 0, 0}),
       8337, 2.35e8, 1.17e6, 1.74e7, 200, 0.01},
      // 250 x 500 rectangle.
      {"rect 250x500", std::make_shared<geRectShape>(250, 500), 125000, 2.6041667e9, 1.0416667e7,
       6.5104167e8, 250, 1e-6},
      // Pipe D400 t12: A = π(400² − 376²)/4, I = π(400⁴ − 376⁴)/64.
      {"pipe 400x12", std::make_shared<geRingShape>(400, 12), 14627.25, 2.75518e8, 1.37759e6,
       2.75518e8, 200, 1e-4},
      // Equal angle L100x10 (r 12, toe r1 = t/3): A 19.261 cm², Ix 179.51 cm⁴, z0 2.84 cm.
      {"L100x10", std::make_shared<geLShape>(100, 100, 10, 12, 10.0 / 3), 1926.1, 1.7951e6,
       1.7951e6 / (100 - 28.4), 1.7951e6, 28.4, 0.01},
      // Channel [20a (200x73x7x11, r 11, r1 5.5, slope 1:10): A 28.83 cm², Ix 1780 cm⁴,
      // Wx 178 cm³, Iy 128 cm⁴.
      {"[20a", std::make_shared<geCShape>(200, 73, 7, 11, geRolledDetail{11, 5.5, 0.1}), 2883,
       1.78e7, 1.78e5, 1.28e6, 100, 0.015},
      // I20a (200x100x7x11.4, r 9, r1 4.5, slope 1:6): A 35.58 cm², Ix 2370 cm⁴, Wx 237 cm³,
      // Iy 158 cm⁴.
      {"I20a", std::make_shared<geHShape>(200, 100, 7, 11.4, geRolledDetail{9, 4.5, 1.0 / 6}),
       3558, 2.37e7, 2.37e5, 1.58e6, 100, 0.015},
  };
  for (const HandCase& c : cases) {
    SCOPED_TRACE(c.name);
    const geSectProps p = c.shape->Props();
    EXPECT_LT(Rel(p.A, c.A), c.tol) << p.A;
    EXPECT_LT(Rel(p.Ix, c.Ix), c.tol) << p.Ix;
    EXPECT_LT(Rel(p.Wx(), c.Wx), c.tol) << p.Wx();
    EXPECT_LT(Rel(p.Iy, c.Iy), 2 * c.tol) << p.Iy;
    if (c.yc >= 0) {
      EXPECT_NEAR(p.yc, c.yc, 0.3);
    }
  }
}

TEST(SectionShapes, ChannelCentroidSitsNearTheWeb) {
  // [20a: z0 = 2.01 cm from the back of the web.
  const geCShape c(200, 73, 7, 11, geRolledDetail{11, 5.5, 0.1});
  EXPECT_NEAR(c.Props().xc, 20.1, 0.4);
}

TEST(SectionShapes, TorsionConstantsAndShearAreas) {
  const geSectProps rect = geRectShape(250, 500).Props();
  // a = 500, b = 250: 500·250³·(1/3 − 0.21·0.5·(1 − 0.5⁴/12))
  EXPECT_NEAR(rect.J, 500 * std::pow(250, 3) * (1.0 / 3 - 0.21 * 0.5 * (1 - 0.0625 / 12)), 1);
  EXPECT_NEAR(rect.Asy, 125000 * 5.0 / 6, 1e-6);

  const geSectProps ring = geRingShape(400, 12).Props();
  EXPECT_NEAR(ring.J, 2 * ring.Ix, 1e-3);
  EXPECT_NEAR(ring.Asx, ring.A / 2, 1e-9);

  const geSectProps box = geBoxShape(200, 300, 10).Props();
  // Bredt on midlines: 4·(190·290)² / (2·190/10 + 2·290/10)
  EXPECT_NEAR(box.J, 4 * std::pow(190.0 * 290, 2) / (2 * 19 + 2 * 29), 1);
  EXPECT_NEAR(box.Asy, 300 * 20, 1e-9);

  const geSectProps h = geHShape(400, 200, 8, 13).Props();
  EXPECT_NEAR(h.J, (2 * 200 * std::pow(13, 3) + 387 * std::pow(8, 3)) / 3, 1e-6);
  EXPECT_NEAR(h.Asy, 400 * 8, 1e-9);

  // Plastic moduli of a plain doubly symmetric H: B·tf·(h − tf) + tw·(h − 2tf)²/4.
  EXPECT_NEAR(h.Zx, 200 * 13 * 387 + 8 * 374.0 * 374 / 4, 1e-3);

  const geSectProps poly = gePolyShape(geSectRegion{{{{0, 0}, {10, 0}, {0, 10}}}}).Props();
  EXPECT_FALSE(poly.hasTorsion);
  EXPECT_NEAR(poly.A, 50, 1e-12);
}

TEST(SectionShapes, CrossAndTee) {
  // Cross 600 wide, 800 high, core 200x200: area = 600·200 + 200·600.
  const geSectProps x = geXShape(600, 800, 200, 200).Props();
  EXPECT_NEAR(x.A, 600 * 200 + 200 * 600, 1e-6);
  EXPECT_NEAR(x.xc, 300, 1e-9);
  EXPECT_NEAR(x.yc, 400, 1e-9);
  EXPECT_NEAR(x.Ix, 600.0 * std::pow(200, 3) / 12 + 200.0 * (std::pow(800, 3) - std::pow(200, 3)) / 12, 1);

  // T 300 high, flange 200x20, web 10: centroid from the bottom by hand.
  const geSectProps t = geTShape(300, 200, 10, 20).Props();
  const double A = 200 * 20 + 280 * 10;
  EXPECT_NEAR(t.A, A, 1e-9);
  EXPECT_NEAR(t.yc, (4000 * 290 + 2800 * 140.0) / A, 1e-9);
}

TEST(SectionShapes, CloneKeepsDimensions) {
  std::unique_ptr<geSectionShape> c(geHShape(500, 200, 10, 16).Clone());
  auto* h = dynamic_cast<geHShape*>(c.get());
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->Hw(), 468);
  EXPECT_EQ(h->Bf(), 200);
}

}  // namespace
