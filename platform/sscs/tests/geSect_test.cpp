#include <gtest/gtest.h>

#include <cmath>

#include "DrwGeo/geSect.h"
#include "sscs/sscs.h"

namespace {

struct ListCase {
  std::vector<int> list;  // kind, B, H, U, T, D, F, L, M
  double area;            // closed form (mm²)
  bool (geSect::*test)() const;
};

TEST(GeSect, ParameterListsGiveTheirShapeAndArea) {
  const double pi = 3.14159265358979323846;
  const ListCase cases[] = {
      {{1, 500, 500, 0, 0, 0, 0, 0, 6}, 250000.0, &geSect::IsRectShape},
      {{1, 300, 600, 0, 0, 0, 0, 0, 6}, 180000.0, &geSect::IsRectShape},
      // H: web 10, height 400, flanges 200 x 16 top and 180 x 12 bottom.
      {{2, 10, 400, 200, 16, 180, 12, 0, 5}, 200 * 16 + 180 * 12 + 10 * (400 - 28), &geSect::IsHShape},
      {{3, 600, 0, 0, 0, 0, 0, 0, 6}, pi * 600 * 600 / 4, &geSect::IsCircle},
      // Box 400 x 300, walls top 20, left 10, bottom 16, right 12.
      {{7, 400, 300, 20, 10, 16, 12, 0, 5}, 400.0 * 300 - (400 - 22) * (300 - 36), &geSect::IsBoxShape},
      // Tube: outer 500, inner 460.
      {{8, 500, 460, 0, 0, 0, 0, 0, 5}, pi * (500.0 * 500 - 460.0 * 460) / 4, &geSect::IsRingShape},
      // Double channel: web 8, height 200, flanges 75 x 10, webs 12 apart.
      {{9, 8, 200, 75, 10, 75, 12, 0, 5}, 2 * (2 * 75 * 10 + 8 * 180), &geSect::IsDoubleCShape},
  };
  for (const auto& c : cases) {
    geColSect s;
    ASSERT_TRUE(s.SetSectValue(static_cast<int>(c.list.size()), c.list.data())) << c.list[0];
    EXPECT_NEAR(s.Area(), c.area, c.area * 1e-9) << c.list[0];
    EXPECT_TRUE((s.*c.test)()) << c.list[0];
    EXPECT_EQ(s.GetZAVParas(), c.list);
    EXPECT_EQ(s.Kind(), c.list[0]);
  }
}

TEST(GeSect, DoubleChannelDimensionsAndExtent) {
  const std::vector<int> list{9, 8, 200, 75, 10, 75, 12, 0, 5};
  geColSect s;
  ASSERT_TRUE(s.SetSectValue(static_cast<int>(list.size()), list.data()));
  const auto* c = dynamic_cast<const geDoubleCShape*>(s.ShapePtr());
  ASSERT_TRUE(c);
  EXPECT_EQ(c->BfTop(), 75);
  EXPECT_EQ(c->Hw(), 180);
  const geSectProps p = s.Props();
  EXPECT_DOUBLE_EQ(p.xmax - p.xmin, 2 * 75 + 12);  // flanges outward, webs 12 apart
  EXPECT_NEAR(p.xc, 81, 1e-9);                     // symmetric
}

TEST(GeSect, KindWithoutShapeKeepsItsListAndHasNoArea) {
  const std::vector<int> list{99, 4, 0, 0, 100, 0, 0, 100, 6};
  geBeamSect s;
  EXPECT_FALSE(s.SetSectValue(static_cast<int>(list.size()), list.data()));
  EXPECT_EQ(s.ShapePtr(), nullptr);
  EXPECT_EQ(s.Area(), 0.0);
  EXPECT_EQ(s.GetZAVParas(), list);
}

TEST(GeSect, TwelveValuesAreMaterialKindAndDimensions) {
  const int values[12] = {6, 1, 250, 550, 0, 0, 0, 0, 0, 0, 0, 0};
  geBeamSect s(values, L"rib");
  EXPECT_TRUE(s.IsRectShape());
  EXPECT_DOUBLE_EQ(s.Area(), 250.0 * 550);
  EXPECT_EQ(s.Name(), L"rib");
  const std::vector<int> expect{1, 250, 550, 0, 0, 0, 0, 0, 0, 6};
  EXPECT_EQ(s.GetZAVParas(), expect);
}

TEST(GeSect, SectionLibraryNameKeyGivesTheCatalogueSection) {
  const std::vector<int> list{26, 0, 0, 0, 0, 0, 0, 0, 5};
  geColSect s;
  ASSERT_TRUE(s.SetToSect26(static_cast<int>(list.size()), list.data(), L"HN400x200x8x13"));
  SSCS ref = SSCS_Query::GetSSCS("HN400x200x8x13");
  ASSERT_TRUE(ref);
  geSectProps p;
  ASSERT_TRUE(ref->GetProps(p));
  EXPECT_NEAR(s.Area(), p.A, 1e-6);
  EXPECT_NEAR(s.Area(), 8337.0, 10.0);
  EXPECT_TRUE(s.IsHShape());
  EXPECT_EQ(s.Name(), L"HN400x200x8x13");
}

TEST(GeSect, EncasedSteelAndCopies) {
  // Concrete 600 x 600 with an I steel: web 12, height 400, flange 300 x 20.
  const std::vector<int> list{13, 600, 600, 12, 400, 300, 20, 0, 6};
  geColSect s;
  ASSERT_TRUE(s.SetSectValue(static_cast<int>(list.size()), list.data()));
  ASSERT_FALSE(s.Steel().IsEmpty());
  std::unique_ptr<geSectionShape> steel(s.Steel().CreateCommonShape());
  EXPECT_NEAR(steel->Area(), 2 * 300 * 20 + 12 * 360, 1e-6);
  EXPECT_FALSE(s.IsRect());  // a rectangle with steel inside is not a plain rectangle
  geColSect copy(s);
  EXPECT_NE(copy.ShapePtr(), s.ShapePtr());
  EXPECT_DOUBLE_EQ(copy.Area(), s.Area());
  EXPECT_FALSE(copy.Steel().IsEmpty());
  double b = 0, h = 0;
  const std::vector<int> rect{1, 300, 700, 0, 0, 0, 0, 0, 6};
  copy.SetSectValue(static_cast<int>(rect.size()), rect.data());
  EXPECT_TRUE(copy.IsRect(&b, &h));
  EXPECT_EQ(b, 300);
  EXPECT_EQ(h, 700);
  EXPECT_FALSE(s.IsRect());
}

}  // namespace

namespace {

// Second moment of a rectangle w x h about a horizontal axis at distance d from its centre.
double RectI(double w, double h, double d) { return w * h * h * h / 12 + w * h * d * d; }

TEST(GeSect, CrossOfTwoISectionsAgainstHandCalculation) {
  // Vertical I: web 8, height 400, flanges 200 x 12; horizontal I: web 6, height 300, flanges
  // 150 x 10 (list: kind, B, H, U, T, D, F, L, M, P).
  const std::vector<int> list{10, 8, 400, 6, 12, 300, 200, 10, 5, 150};
  geColSect s;
  ASSERT_TRUE(s.SetSectValue(static_cast<int>(list.size()), list.data()));
  ASSERT_TRUE(s.IsDoubleHShape());
  const auto* x = dynamic_cast<const geDoubleHShape*>(s.ShapePtr());
  EXPECT_EQ(x->Bf1(), 200);
  EXPECT_EQ(x->Tf2(), 10);
  EXPECT_EQ(x->Hw1(), 376);
  EXPECT_EQ(x->Hw2(), 280);
  // The horizontal web runs from the vertical web's faces to its flanges: 2 x (140 - 4).
  const double area = 2 * 200 * 12 + 376 * 8 + 2 * 150 * 10 + 2 * 136 * 6;
  // About the horizontal axis: the vertical I's flanges and web, the horizontal web and the
  // upright flanges; about the vertical axis the same with the roles turned.
  const double ix = 2 * RectI(200, 12, 194) + RectI(8, 376, 0) + 2 * RectI(136, 6, 0) + 2 * RectI(10, 150, 0);
  const double iy = 2 * RectI(12, 200, 0) + RectI(376, 8, 0) + 2 * RectI(6, 136, 72) + 2 * RectI(150, 10, 145);
  const geSectProps p = s.Props();
  EXPECT_NEAR(p.A, area, 1e-6);
  EXPECT_NEAR(p.Ix, ix, ix * 1e-9);
  EXPECT_NEAR(p.Iy, iy, iy * 1e-9);
  EXPECT_NEAR(p.xc, 150, 1e-9);  // bounding box 300 x 400 from the origin, symmetric
  EXPECT_NEAR(p.yc, 200, 1e-9);
  EXPECT_NEAR(p.Ixy, 0, 1e-3);

  // Flanges that would run into each other, or a list without the last value: no shape.
  for (const std::vector<int>& bad : {std::vector<int>{10, 8, 400, 6, 12, 180, 200, 10, 5, 150},
                                      std::vector<int>{10, 8, 400, 6, 12, 300, 200, 10, 5}}) {
    geColSect b;
    EXPECT_FALSE(b.SetSectValue(static_cast<int>(bad.size()), bad.data()));
    EXPECT_FALSE(b.IsDoubleHShape());
  }
}

TEST(GeSect, FlangedShapeKeepsItsOutlineAndThickness) {
  // A T-shaped wall: leg 1000 x 200 with a flange 600 x 200 on top (hand: A = 320000,
  // centroid 675 from the bottom by 200000 x 500 + 120000 x 1100 over A).
  geSectRegion r;
  r.loops.push_back({{200, 0}, {400, 0}, {400, 1000}, {600, 1000}, {600, 1200}, {0, 1200}, {0, 1000}, {200, 1000}});
  geFlangedShape f(r, 200, true);
  EXPECT_EQ(f.Tw(), 200);
  EXPECT_TRUE(f.IsHalf());
  const geSectProps p = f.Props();
  EXPECT_NEAR(p.A, 320000, 1e-6);
  EXPECT_NEAR(p.yc, (200000.0 * 500 + 120000.0 * 1100) / 320000, 1e-9);
  std::unique_ptr<geSectionShape> copy(f.Clone());
  EXPECT_EQ(dynamic_cast<geFlangedShape*>(copy.get())->Tw(), 200);
}

TEST(GeSect, TubeSlotsOfACombinedBox) {
  const std::vector<int> list{204, 0, 0, 0, 0, 0, 0, 0, 5};
  geColSect s;
  ASSERT_TRUE(s.SetSectValue(static_cast<int>(list.size()), list.data()));
  auto* tubes = dynamic_cast<geTubeXShape*>(s.ShapePtr());
  ASSERT_TRUE(tubes);
  EXPECT_EQ(s.Area(), 0.0);  // where the slots stand is not known: no outline
  geRingShape ring(300, 10);
  EXPECT_TRUE(tubes->SetTubeShape(4, &ring, true, true));  // a copy: the caller keeps its ring
  EXPECT_NE(tubes->TubeShape(4), &ring);
  EXPECT_FALSE(tubes->SetTubeShape(4, new geRingShape(200, 8), false, false));  // kept, the new one deleted
  EXPECT_EQ(dynamic_cast<const geRingShape*>(tubes->TubeShape(4))->OuterD(), 300);
  EXPECT_TRUE(tubes->SetTubeShape(0, new geRingShape(200, 8), false, true));
  EXPECT_FALSE(tubes->SetTubeShape(5, &ring, true, true));
  EXPECT_FALSE(tubes->SetTubeShape(1, nullptr, false, true));
  EXPECT_EQ(tubes->TubeCount(), 2);
  geColSect copy(s);  // the copy has tubes of its own
  const auto* t2 = dynamic_cast<const geTubeXShape*>(copy.ShapePtr());
  ASSERT_TRUE(t2);
  EXPECT_EQ(t2->TubeCount(), 2);
  EXPECT_NE(t2->TubeShape(0), tubes->TubeShape(0));
}

}  // namespace
