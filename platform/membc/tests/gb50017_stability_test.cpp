// Stability factor φ against the tables of GB 50017-2017 Appendix D (2003 Appendix C gives the
// same values), and the section classes of Tables 7.2.1-1/-2 by shape.
#include <gtest/gtest.h>

#include <cmath>

#include "DrwGeo/geShapes.h"
#include "membc/gb50017/stability.h"
#include "test_support.h"

namespace membc {
namespace {

using gb50017::SectionClass;

// Table values at λ√(fy/235) (Q235): Tables D.0.1 to D.0.4.
TEST(SteelStability, PhiOfEachClassAgainstTheTables) {
  struct Row {
    SectionClass cls;
    double lambda, table;
  };
  const Row rows[] = {
      {SectionClass::A, 0, 1.000},   {SectionClass::A, 50, 0.916}, {SectionClass::A, 100, 0.638},
      {SectionClass::B, 20, 0.970},  {SectionClass::B, 50, 0.856}, {SectionClass::B, 100, 0.555},
      {SectionClass::C, 50, 0.775},  {SectionClass::C, 100, 0.463}, {SectionClass::C, 150, 0.280},
      {SectionClass::D, 50, 0.690},  {SectionClass::D, 100, 0.394}, {SectionClass::D, 150, 0.248},
  };
  for (const Row& r : rows) EXPECT_NEAR(gb50017::Phi(r.cls, r.lambda, 235), r.table, 0.0006) << r.lambda;
  // Q345 at λ = 100·√(235/345) reads the Q235 row at 100.
  EXPECT_NEAR(gb50017::Phi(SectionClass::B, 100 * std::sqrt(235.0 / 345), 345), 0.555, 0.0006);
}

struct ShapeCase {
  const char* what;
  std::unique_ptr<geSectionShape> shape;
  double fy;
  SectionClass x2017, y2017, x2003, y2003;
};

TEST(SteelStability, SectionClassesByShape) {
  geRolledDetail rolled{13, 0, 0};
  std::vector<ShapeCase> cases;
  cases.push_back({"rolled H b/h ≤ 0.8", std::make_unique<geHShape>(400, 200, 8, 13, rolled), 235,
                   SectionClass::A, SectionClass::B, SectionClass::A, SectionClass::B});
  cases.push_back({"rolled H b/h > 0.8, Q235", std::make_unique<geHShape>(300, 300, 10, 15, rolled), 235,
                   SectionClass::B, SectionClass::C, SectionClass::B, SectionClass::C});
  cases.push_back({"rolled H b/h > 0.8, Q345", std::make_unique<geHShape>(300, 300, 10, 15, rolled), 345,
                   SectionClass::A, SectionClass::B, SectionClass::B, SectionClass::C});
  cases.push_back({"welded H", std::make_unique<geHShape>(500, 250, 10, 16), 235, SectionClass::B,
                   SectionClass::C, SectionClass::B, SectionClass::C});
  cases.push_back({"rolled H, thick flange 50", std::make_unique<geHShape>(500, 400, 30, 50, rolled), 235,
                   SectionClass::B, SectionClass::C, SectionClass::B, SectionClass::C});
  cases.push_back({"welded H, thick flange 60", std::make_unique<geHShape>(800, 500, 30, 60), 235,
                   SectionClass::C, SectionClass::D, SectionClass::C, SectionClass::D});
  cases.push_back({"welded box, b/t > 20", std::make_unique<geBoxShape>(500, 500, 16), 345,
                   SectionClass::B, SectionClass::B, SectionClass::B, SectionClass::B});
  cases.push_back({"welded box, b/t ≤ 20", std::make_unique<geBoxShape>(400, 400, 40), 345,
                   SectionClass::C, SectionClass::C, SectionClass::C, SectionClass::C});
  for (const ShapeCase& c : cases) {
    auto c17 = gb50017::ClassesOf(*c.shape, c.fy, gb50017::Edition::Gb2017);
    auto c03 = gb50017::ClassesOf(*c.shape, c.fy, gb50017::Edition::Gb2003);
    EXPECT_EQ(c17.x, c.x2017) << c.what;
    EXPECT_EQ(c17.y, c.y2017) << c.what;
    EXPECT_EQ(c03.x, c.x2003) << c.what;
    EXPECT_EQ(c03.y, c.y2003) << c.what;
  }
}

// Binding (column parameter record): get_17column_fai (shape, L1, L2, steel value 13, φx, φy).
// Rolled HN400×200×8×13: classes a (x) and b (y); λ from the shape's radii of gyration.
TEST(SteelStability, BindingByTheParameterRecordCall) {
  geHShape h(400, 200, 8, 13, geRolledDetail{13, 0, 0});
  geSectProps p = h.Props();
  for (const char* routine : {"get_17column_fai", "get_column_fai"}) {
    test::Frame f(routine, -9.0f);
    const geSectionShape* shape = &h;
    f.Ptr(1, const_cast<geSectionShape*>(shape));
    f.F(2, 6000).F(3, 3000).F(4, 235);
    f.Call();
    ASSERT_FALSE(LastCallUnavailable()) << routine;
    EXPECT_NEAR(f.OutF(5), gb50017::Phi(SectionClass::A, 6000 / p.ix, 235), 1e-6);
    EXPECT_NEAR(f.OutF(6), gb50017::Phi(SectionClass::B, 3000 / p.iy, 235), 1e-6);
  }
  test::Frame none("get_17column_fai", -9.0f);
  none.F(2, 6000).F(3, 3000).F(4, 235);
  none.Call();
  EXPECT_TRUE(LastCallUnavailable());
  EXPECT_TRUE(none.OutputsUntouched());
}

}  // namespace
}  // namespace membc
