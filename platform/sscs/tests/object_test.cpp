#include <gtest/gtest.h>

#include "sscs/sscs.h"

namespace {

TEST(SscsObject, HandleCountsReferencesAndReleasesOnLastDrop) {
  SSCS a = SSCS_Query::GetSSCS("HN400x200x8x13");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->RefCount(), 1);
  {
    SSCS b = a;
    EXPECT_EQ(a->RefCount(), 2);
    SSCS c = std::move(b);
    EXPECT_FALSE(b);
    EXPECT_EQ(a->RefCount(), 2);
  }
  EXPECT_EQ(a->RefCount(), 1);
  std::vector<SSCS> list{a, a};
  EXPECT_EQ(a->RefCount(), 3);
  SSCS_Factory::Destroy(list);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(a->RefCount(), 1);
  SSCS_Factory::Destroy(a);
  EXPECT_FALSE(a.IsValid());
}

TEST(SscsObject, ClassTestsFollowTheParentLinks) {
  struct Case {
    const SSCS_RTTI& cls;
    const SSCS_RTTI& base;
    bool derived;
  };
  const Case cases[] = {
      {SSCS_C_ThinRolledGFSS::RTTI, SSCS_C_ThinRolled::RTTI, true},
      {SSCS_C_ThinRolled::RTTI, SSCS_C_ThinRolledGFSS::RTTI, false},
      {SSCS_Assembly3_17::RTTI, SSCS_Assembly3::RTTI, true},
      {SSCS_Assembly3_08::RTTI, SSCS_Assembly3::RTTI, true},
      {SSCS_Assembly4::RTTI, SSCS_Assembly3::RTTI, false},
      {SSCS_H_HotRolledChina::RTTI, SSCS_Object::RTTI, true},
      {SSCS_H_HotRolledChina::RTTI, SSCS_H_HotRolledMaGang::RTTI, false},
      {SSCS_L_HotRolledEquilateral::RTTI, SSCS_L_HotRolledEquilateral::RTTI, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cls.GetRTTIName());
    EXPECT_EQ(c.cls.IsDerivedFrom(c.base), c.derived);
  }
  SSCS l = SSCS_Data::Default();
  EXPECT_TRUE(l->IsDerived(SSCS_L_HotRolledEquilateral::RTTI));
  EXPECT_FALSE(l->IsDerived(SSCS_L_HotRolledInequilateral::RTTI));
  EXPECT_EQ(SSCS_RTTI::FromID(SSCS_T_Normal::RTTI.GetID()), &SSCS_T_Normal::RTTI);
  EXPECT_EQ(SSCS_RTTI::FromName("SSCS_C_ThinRolled"), &SSCS_C_ThinRolled::RTTI);
  EXPECT_EQ(SSCS_RTTI::FromName("nothing"), nullptr);
  EXPECT_EQ(SSCS_RTTI::GetAliasName(SSCS_L_HotRolledEquilateral::RTTI).empty(), false);
  EXPECT_EQ(SSCS_L_HotRolledEquilateral::RTTI.GetAliasNameW(), L"热轧等边角钢");
}

TEST(SscsObject, OutlineAndReferenceDistances) {
  SSCS h = SSCS_Query::GetSSCS("HN400x200x8x13");
  SSCS_Outline loops;
  double mcx = 0, mcy = 0;
  ASSERT_TRUE(h->GetOutline(loops, &mcx, &mcy));
  ASSERT_EQ(loops.size(), 1u);
  double xmax = 0, ymax = 0;
  for (const SSCS_Coord& p : loops[0]) {
    EXPECT_GE(p.x, -1e-9);
    EXPECT_GE(p.y, -1e-9);
    xmax = std::max(xmax, p.x);
    ymax = std::max(ymax, p.y);
  }
  EXPECT_NEAR(xmax, 200, 1e-9);
  EXPECT_NEAR(ymax, 400, 1e-9);
  EXPECT_NEAR(mcx, 100, 1e-6);
  EXPECT_NEAR(mcy, 200, 1e-6);
  EXPECT_NEAR(h->GetMcyMm(), 200, 1e-6);
  EXPECT_NEAR(h->GetHeightMm(), 400, 1e-9);

  // L100x10: centroid 28.4 mm from the backs of both legs.
  SSCS l = SSCS_Query::GetSSCS("L100x10");
  EXPECT_NEAR(l->GetMcxMm(), 28.4, 0.2);
  EXPECT_NEAR(l->GetMcyMm(), 28.4, 0.2);

  // A tube has a hole loop.
  ASSERT_TRUE(SSCS_Query::GetSSCS("D219x8")->GetOutline(loops));
  EXPECT_EQ(loops.size(), 2u);
}

TEST(SscsObject, AnAssemblyWithoutComponentsSaysNoOutline) {
  SSCS bare = SSCS_Factory::Create(SSCS_Assembly4::RTTI, 0, {}, "bare");
  SSCS_Outline loops{{{1, 2, 3}}};
  EXPECT_FALSE(bare->GetOutline(loops));
  EXPECT_TRUE(loops.empty());
  geSectProps p;
  EXPECT_FALSE(bare->GetProps(p));
}

TEST(SscsObject, EqualityIsTheSectionsNotTheHandles) {
  SSCS a = SSCS_Query::GetSSCS("HW300x300x10x15");
  SSCS b = SSCS_Query::GetSSCS("hw300X300x10x15");
  EXPECT_NE(a.get(), b.get());
  EXPECT_TRUE(a == b);
  b->SetMaterial(5);
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(a == SSCS());
  EXPECT_TRUE(SSCS() == SSCS());
}

}  // namespace
