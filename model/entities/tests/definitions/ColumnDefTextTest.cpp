#include <GlobalOtherInfo.h>
#include <definitions/ZAVColumnDef.h>

#include "DefinitionTestSupport.h"

using zavdeftest::BlockList;
using zavdeftest::SetList;
using zavtest::ProjectTest;

namespace {

void SetCustomName(CZAVEntity& e, const wchar_t* name) {
  e.GetPropertiesRef().emplace_back(CString(L"CustomName"), CString(name));
}

}  // namespace

TEST(ColumnSectionTexts, DescriptionAndDimensionTextByKind) {
  struct Case {
    int kind, b, h, u, t, d, f, l;
    const wchar_t* description;
    const wchar_t* size;
  } cases[] = {
      {1, 400, 600, 0, 0, 0, 0, 0, L"400*600", L"400*600"},
      {3, 500, 0, 0, 0, 0, 0, 0, L"500", L"Φ500"},
      {2, 10, 400, 200, 12, 220, 14, 0, L"H400x200x220x10x14", L"10*400*200*12*220*14"},
      {8, 300, 280, 0, 0, 0, 0, 0, L"圆管300*280", L"300*280"},
      {13, 800, 800, 10, 400, 200, 16, 0, L"800*800*10*400*200*16", L"800*800(10*400*200*16)"},
      {22, 8, 600, 200, 10, 220, 12, 400, L"H(600~400)x200x8x12", L"8*600*200*10*220*12*400"},
      {206, 400, 300, 380, 25, 30, 35, 10, L"400*300*380*2.5*3.0*3.5*10", L"400*300*380*2.5*3.0*3.5*10"},
      {24, 400, 600, 10, 10, 10, 10, 0, L"", L"400*600*10*10*10*10"},
      {29, 20, -500, 0, 0, 200, 100, 0, L"20*-500*200*100", L"20*-500"},
  };
  for (const auto& c : cases) {
    CZAVColumnDef d(c.kind, c.b, c.h, c.u, c.t, c.d, c.f, c.l, 6, 0, 0);
    EXPECT_EQ(d.GetDescription(), CString(c.description)) << c.kind;
    EXPECT_EQ(d.GetSectionSizeText(), CString(c.size)) << c.kind;
  }
}

TEST(ColumnSectionTexts, ListKindsJoinTheirValues) {
  CZAVColumnDef k50(50, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
  SetList(k50, {1, 2, 3});
  EXPECT_EQ(k50.GetSectionSizeText(), CString(L"1*2*3"));
  SetList(k50, {});
  EXPECT_EQ(k50.GetSectionSizeText(), CString());
  CZAVColumnDef k105(105, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0);
  SetList(k105, {800, 2, 3, 4, 5, 6, 7, 8, 9, 6, 99});
  EXPECT_EQ(k105.GetDescription(), CString(L"800*2*3*4*5*6*7*8*9*6"));
  EXPECT_EQ(k105.GetSectionSizeText(), CString(L"800*800"));
  CZAVColumnDef k204(204, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
  SetList(k204, {4, 5});
  k204.SetSubDefLists(std::vector<zavND::clsDefCol>(3), std::vector<zavND::clsDefCol::stuOtherInfo>(3));
  EXPECT_EQ(k204.GetSectionSizeText(), CString(L"L形 4*5"));
}

TEST(ColumnSectionTexts, CustomNameWrapsTheDimensionText) {
  CZAVColumnDef d(1, 400, 600, 0, 0, 0, 0, 0, 6, 0, 0);
  SetCustomName(d, L"  KZ1 ");
  EXPECT_EQ(d.GetSectionSizeText(), CString(L"KZ1(400*600)"));
  EXPECT_EQ(d.GetDescription(), CString(L"400*600"));
}

TEST(ColumnSectionTexts, KindNamesAndTheSquareFilledTube) {
  CZAVColumnDef square(14, 600, 600, 600, 600, 20, 20, 0, 6, 0, 0);
  CZAVColumnDef box(14, 600, 600, 400, 400, 20, 20, 0, 6, 0, 0);
  EXPECT_EQ(square.GetSectionKindName(), CString(L"方钢管混凝土"));
  EXPECT_EQ(box.GetSectionKindName(), CString(L"箱形劲"));
  CZAVBeamDef beam(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, 0);
  EXPECT_EQ(beam.GetSectionFullText(), CString(L"矩形 300*600"));
}

TEST(ColumnSectionTexts, CustomSectionShowsNoMadeUpNumbers) {
  CZAVColumnDef d(405, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
  SetList(d, {1, 2, 3, 4});
  EXPECT_EQ(d.GetSectionSizeText(), CString());
}

TEST(ColumnSectionTexts, LibrarySectionsAreNamedByTheLibrary) {
  CZAVColumnDef lib(26, 0, 0, 0, 0, 0, 0, 0, 5, 0, 12);
  lib.SetName(L"my name");
  SetList(lib, BlockList("HN400x200x8x13"));
  EXPECT_EQ(lib.GetDescription(), CString(L"my name"));
  EXPECT_EQ(lib.GetSectionSizeText(), CString(L"my name"));
  EXPECT_EQ(CZAVColumnDef::GetLibrarySectionName(&lib), CString(L"HN400x200x8x13"));
  // kind, the nine special values, material, model id
  const CString old = CZAVColumnDef::GetOldSteelText(&lib);
  EXPECT_EQ(old.Left(6), CString(L"26,39,"));
  EXPECT_EQ(old.Right(6), CString(L",5,12,"));

  CZAVColumnDef thin(303, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
  SetList(thin, BlockList("HN400x200x8x13"));
  EXPECT_EQ(thin.GetSectionSizeText(), CString(L"HN400x200x8x13"));

  CZAVColumnDef rect;
  EXPECT_EQ(CZAVColumnDef::GetOldSteelText(&rect), CString());
  EXPECT_EQ(CZAVColumnDef::GetLibrarySectionName(&rect), CString());
}

TEST_F(ProjectTest, InnerSectionTextInProjectsOfKindOne) {
  project->GetInfoBlock()->SetModeValue(1);
  CZAVColumnDef d(1, 400, 600, 0, 0, 0, 0, 0, 6, 0, 0);
  d.GetPropertiesRef().emplace_back(CString(L"subcoldef"), 1);
  std::vector<zavND::clsDefCol> subs(1);
  subs[0].kind = 26;
  subs[0].SetParamList(3, std::vector<int>{1, 2, 3}.data());  // too short for a library block
  subs[0].B = 10; subs[0].H = 20; subs[0].U = 30; subs[0].T = 40; subs[0].D = 50; subs[0].F = 60;
  d.SetSubDefLists(subs, std::vector<zavND::clsDefCol::stuOtherInfo>(1));
  EXPECT_EQ(d.GetSectionSizeText(), CString(L"400*600(内部10*20*30*40*50*60)"));
  const auto block = BlockList("HW200x200x8x12");
  subs[0].SetParamList(40, block.data());
  d.SetSubDefLists(subs, std::vector<zavND::clsDefCol::stuOtherInfo>(1));
  EXPECT_EQ(d.GetSectionSizeText(), CString(L"400*600(内部HW200x200x8x12)"));
  project->GetInfoBlock()->SetModeValue(0);
  EXPECT_EQ(d.GetSectionSizeText(), CString(L"400*600"));
}
