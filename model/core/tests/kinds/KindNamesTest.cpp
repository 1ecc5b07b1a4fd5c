#include <gtest/gtest.h>

#include <cadfw.h>

#include "ModelFixture.h"
#include "kinds/KindNames.h"

namespace {

TEST(KindNames, NamesAndTheirReverse) {
  struct Case {
    int kind;
    const wchar_t* name;
    int back;
  };
  const Case cases[] = {
      {-3, L"轴线", -3},     {-1, L"节点", -1},     {12, L"梁", 12},     {15, L"圈粱", 15},
      {65, L"板", 65},       {91, L"预制构件", 0},  {623, L"挑檐", 0},   {622, L"空调板", 622},
      {108, L"降板", 108},   {182, L"钢平台", 182}, {7, L"", 0},         {-4, L"", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetKindName(c.kind), CString(c.name)) << c.kind;
    if (*c.name) {
      EXPECT_EQ(GetKindByName(CString(c.name)), c.back) << c.kind;
    }
  }
  EXPECT_EQ(GetKindByName(CString(L"圈梁")), 0) << "the string-table spelling does not map back";
  EXPECT_EQ(GetKindByName(CString()), 0);
}

TEST(KindNames, StringTableNames) {
  EXPECT_EQ(GetKindResName(15), CString(L"圈梁"));
  EXPECT_EQ(GetKindResName(65), CString(L"楼板"));
  EXPECT_EQ(GetKindResName(99), CString(L"墙预埋件"));
  EXPECT_EQ(GetKindResName(14), CString(L" ")) << "secondary beams have a text but no entry";
  EXPECT_EQ(GetKindResName(0), CString(L" "));
}

TEST(KindNames, UnderlayLayersCompareWithoutCase) {
  EXPECT_EQ(GetUnderlayLayerName(-101), CString(L"衬图(可捕捉)"));
  EXPECT_EQ(GetUnderlayLayerName(-102), CString(L"衬图(不可捕捉)"));
  EXPECT_EQ(GetUnderlayLayerName(-104), CString());
  EXPECT_EQ(GetUnderlayLayerCode(CString(L"TEMP-GRID")), -103);
  EXPECT_EQ(GetUnderlayLayerCode(CString(L"衬图(不可捕捉)")), -102);
  EXPECT_EQ(GetUnderlayLayerCode(CString(L"grid")), 0);
}

TEST(KindNames, CustomSectionKindsAndKindLists) {
  for (int k : {26, 301, 302, 303, 304}) EXPECT_EQ(IsCustomSectionKind(k), 1) << k;
  for (int k : {0, 1, 25, 300, 305, 405}) EXPECT_EQ(IsCustomSectionKind(k), 0) << k;
  std::vector<int> v{7};
  GetGridMemberKinds(v);
  GetNodeMemberKinds(v);
  EXPECT_EQ(v, (std::vector<int>{7, 1, 21, 12, 15, 14, 62, 104, 65, 95, 99, 11, 13}));
  std::vector<int> linked;
  GetLinkedMemberKinds(linked);
  EXPECT_EQ(linked, (std::vector<int>{1, 21, 12, 15, 14, 11, 13, 62, 22, 81, 41, 87, 65, 71, 96, 99, 104, 90}));
}

using KindCasts = ModelFixture;

TEST_F(KindCasts, CastByKindFollowsTheClassOfTheKind) {
  CZAVBzcInfo* f = NewFloor();
  CZAVNode* n = AddNode(f, 0, 0, 0, 0, 0, 1);
  CZAVNode* m = AddNode(f, 0, 100, 0, 0, 0, 1);
  CZAVGrid* g = AddGrid(f, 0, n, m, nullptr, nullptr, 1);
  EXPECT_EQ(CastBlockByKind(-1, n, 1), n);
  EXPECT_EQ(CastBlockByKind(-2, g, 1), g);
  EXPECT_EQ(CastBlockByKind(-2, n, 1), nullptr) << "a node is no grid line";
  EXPECT_EQ(CastBlockByKind(-1, n, 0), nullptr) << "nodes have no definition class";
  EXPECT_EQ(CastBlockByKind(-4, f, 0), f);
  EXPECT_EQ(CastBlockByKind(-4, f, 1), nullptr);
  EXPECT_EQ(CastBlockByKind(-1, n, 2), nullptr) << "flags other than 0 and 1";
  EXPECT_EQ(CastBlockByKind(-1, nullptr, 1), nullptr);
  EXPECT_EQ(CastBlockByKind(7, n, 1), nullptr) << "unlisted kind";
  EXPECT_EQ(KindClassName(65, 0), nullptr) << "slabs have no definition class";
  EXPECT_STREQ(KindClassName(65, 1), L"CZAVSlab");
  EXPECT_STREQ(KindClassName(150, 0), L"CZAVColumnDef");
  EXPECT_STREQ(KindClassName(97, 0), L"CZAVPrecastSlabDef");
  EXPECT_STREQ(KindClassName(14, 0), L"CZAVBeamDef");
}

// Every kind whose entity or definition class is built casts an object of that class (and of
// its subclasses) through the class's own run-time class: beams, hollow-slab and column-cap
// definitions among them.
TEST(KindCastsOfBuiltClasses, EveryBuiltClassCastsItsOwnObjects) {
  for (const wchar_t* needed : {L"CZAVBeam", L"CZAVHollowSlabDef", L"CZAVColCapDef"})
    ASSERT_NE(zavplat::FindRxClass(needed), nullptr) << needed;
  int built = 0;
  for (int kind = -6; kind <= 200; ++kind)
    for (int flag : {0, 1}) {
      const wchar_t* name = KindClassName(kind, flag);
      vDrawRxClass* cls = name ? zavplat::FindRxClass(name) : nullptr;
      if (!cls) continue;
      ++built;
      vDrawRxObjectPtr obj = cls->create();
      auto* block = dynamic_cast<m4vDbBlock*>(obj.get());
      ASSERT_NE(block, nullptr) << kind;
      EXPECT_EQ(CastBlockByKind(kind, block, flag), block) << kind << " " << flag;
    }
  EXPECT_GE(built, 10);
  // A beam is no beam definition.
  vDrawRxObjectPtr beam = zavplat::FindRxClass(L"CZAVBeam")->create();
  EXPECT_EQ(CastBlockByKind(12, dynamic_cast<m4vDbBlock*>(beam.get()), 0), nullptr);
  EXPECT_STREQ(KindClassName(12, 1), L"CZAVBeam");
  EXPECT_STREQ(KindClassName(66, 0), L"CZAVHollowSlabDef");
  EXPECT_STREQ(KindClassName(67, 0), L"CZAVColCapDef");
}

}  // namespace
