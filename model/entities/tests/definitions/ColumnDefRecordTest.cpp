#include <definitions/ZAVColumnDef.h>

#include "DefinitionTestSupport.h"

using zavdeftest::SetList;

namespace {

struct Params {
  int k, b, h, u, t, d, f, l, m, p, id;
};

Params Read(const CZAVColumnDef& def) {
  Params r{};
  CZAVColumnDef::GetSectionParams(&def, r.k, r.b, r.h, r.u, r.t, r.d, r.f, r.l, r.m, r.p, r.id);
  return r;
}

}  // namespace

TEST(ColumnSectionRecord, DefaultIsA500SquareOfConcreteWithoutLists) {
  CZAVColumnDef d;
  const auto& r = d.GetDataRecord();
  EXPECT_EQ(r.kind, 1);
  EXPECT_EQ(r.B, 500);
  EXPECT_EQ(r.H, 500);
  EXPECT_EQ(r.M, 6);
  EXPECT_TRUE(r.GetParams().empty());
  EXPECT_FALSE(r.HasColList());
}

TEST(ColumnSectionRecord, ValueConstructorGivesFloorZeroAndTheModelId) {
  CZAVColumnDef d(2, 10, 400, 200, 12, 220, 14, 0, 5, 0, 321);
  EXPECT_EQ(d.GetFloorID(), 0);
  EXPECT_EQ(d.GetID(), 321);
  EXPECT_EQ(d.GetMaterial(), 5);
  EXPECT_EQ(d.GetSectionKind(), 2);
}

TEST(ColumnSectionRecord, SectionParamsGiveOnlyTheFieldsOfTheKind) {
  struct Case {
    int kind;
    Params want;
  } cases[] = {
      {3, {3, 1, 0, 0, 0, 0, 0, 0, 6, 0, 9}},
      {11, {11, 1, 2, 0, 4, 0, 6, 0, 6, 0, 9}},
      {10, {10, 1, 2, 3, 4, 5, 6, 7, 6, 8, 9}},
      {28, {28, 1, 2, 0, 0, 5, 6, 0, 6, 0, 9}},
      {102, {102, 1, 2, 3, 4, 0, 0, 0, 6, 0, 9}},
      {14, {14, 1, 2, 3, 4, 5, 6, 0, 6, 0, 9}},
      {-14, {-14, 1, 2, 3, 4, 5, 6, 0, 6, 0, 9}},  // the filled square tube reads as kind 14
  };
  for (const auto& c : cases) {
    CZAVColumnDef d(c.kind, 1, 2, 3, 4, 5, 6, 7, 6, 8, 9);
    Params r = Read(d);
    const int got[] = {r.k, r.b, r.h, r.u, r.t, r.d, r.f, r.l, r.m, r.p, r.id};
    const int want[] = {c.want.k, c.want.b, c.want.h, c.want.u, c.want.t, c.want.d,
                        c.want.f, c.want.l, c.want.m, c.want.p, c.want.id};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(got[i], want[i]) << "kind " << c.kind << " field " << i;
  }
}

TEST(ColumnSectionRecord, SetSectionParamsLeavesTheListAlone) {
  CZAVColumnDef d;
  SetList(d, {1, 2, 3});
  CZAVColumnDef::SetSectionParams(&d, 7, 600, 800, 20, 20, 20, 20, 0, 5, 0);
  EXPECT_EQ(Read(d).h, 800);
  EXPECT_EQ(d.GetDataRecord().GetParams().size(), 3u);
}

TEST(ColumnSectionRecord, SizesAlongTheLocalAxes) {
  CZAVColumnDef ibeam(2, 10, 400, 200, 12, 300, 14, 0, 5, 0, 0);
  EXPECT_EQ(CZAVColumnDef::GetSectionSizeX(&ibeam), 10);
  {
    FlangeWidthModeScope wide;
    EXPECT_EQ(CZAVColumnDef::GetSectionSizeX(&ibeam), 300);
  }
  EXPECT_EQ(GetFlangeWidthMode(), 0);
  EXPECT_EQ(CZAVColumnDef::GetSectionSizeX(&ibeam), 10);

  CZAVColumnDef k105(105, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0);
  SetList(k105, {800, 20, 30, 40, 50, 60, 70, 80, 90, 6});
  EXPECT_EQ(CZAVColumnDef::GetSectionSizeY(&k105), 800);
  CZAVColumnDef k101(101, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0);
  SetList(k101, {600, 900, 1, 2, 3, 4, 5, 6, 7, 8, 6});
  EXPECT_EQ(CZAVColumnDef::GetSectionSizeX(&k101), 600);
  EXPECT_EQ(CZAVColumnDef::GetSectionSizeY(&k101), 900);

  // A triangle: three outline pairs, the uncounted pair, the reference point.
  CZAVColumnDef poly(99, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
  SetList(poly, {0, 0, 300, 0, 100, 250, 9999, 9999, 50, 50});
  EXPECT_EQ(CZAVColumnDef::GetSectionSizeX(&poly), 300);
  EXPECT_EQ(CZAVColumnDef::GetSectionSizeY(&poly), 250);

  CZAVColumnDef circle(3, 500, 0, 0, 0, 0, 0, 0, 6, 0, 0);
  EXPECT_EQ(CZAVColumnDef::GetSectionSizeY(&circle), 500);
}

TEST(ColumnSectionRecord, FlangeOffsetIsSymmetricForFlangeUpAndDown) {
  CZAVColumnDef up(29, 20, 500, 0, 0, 200, 100, 0, 5, 0, 0);
  CZAVColumnDef down(29, 20, -500, 0, 0, 200, 100, 0, 5, 0, 0);
  CZAVColumnDef odd(28, 20, -501, 0, 0, 200, 100, 0, 5, 0, 0);
  CZAVColumnDef rect(1, 20, 500, 0, 0, 0, 100, 0, 5, 0, 0);
  EXPECT_EQ(up.GetFlangeOffset(), 200);
  EXPECT_EQ(down.GetFlangeOffset(), -200);
  EXPECT_EQ(odd.GetFlangeOffset(), -200);
  EXPECT_EQ(rect.GetFlangeOffset(), 0);
}

TEST(ColumnSectionRecord, MirrorTwiceRestoresAndRectangleIsUnchanged) {
  CZAVColumnDef ch(5, 8, 200, 75, 9, 75, 9, 0, 5, 0, 0);
  EXPECT_EQ(ch.MirrorSection(), 1);
  EXPECT_EQ(ch.GetDataRecord().U, -75);
  EXPECT_EQ(ch.MirrorSection(), 1);
  EXPECT_EQ(ch.GetDataRecord().U, 75);
  CZAVColumnDef taper(22, 8, 600, 200, 10, 200, 10, 400, 5, 0, 0);
  taper.MirrorSection();
  EXPECT_EQ(taper.GetDataRecord().H, 400);
  EXPECT_EQ(taper.GetDataRecord().L, 600);
  CZAVColumnDef rect;
  EXPECT_EQ(rect.MirrorSection(), 0);
}

TEST(ColumnSectionRecord, TaperHeightsOfVariableSectionsOnly) {
  int a = -1, b = -1;
  CZAVColumnDef k22(22, 8, 600, 200, 10, 200, 10, 400, 5, 0, 0);
  CZAVColumnDef::GetTaperHeights(&k22, a, b);
  EXPECT_EQ(a, 600);
  EXPECT_EQ(b, 400);
  CZAVColumnDef k21(21, 300, 600, 450, 0, 0, 0, 0, 6, 0, 0);
  CZAVColumnDef::GetTaperHeights(&k21, a, b);
  EXPECT_EQ(b, 450);
  EXPECT_EQ(CZAVColumnDef::IsTaperedSection(&k21), 1);
  CZAVColumnDef k24(24, 300, 600, 450, 0, 0, 0, 0, 6, 0, 0);
  EXPECT_EQ(CZAVColumnDef::IsTaperedSection(&k24), 0);
  EXPECT_EQ(k24.IsVariableSection(), 1);
  CZAVColumnDef rect;
  CZAVColumnDef::GetTaperHeights(&rect, a, b);
  EXPECT_EQ(a + b, 0);
}

TEST(ColumnSectionRecord, SubSectionListsOfDifferentLengthsChangeNothing) {
  CZAVColumnDef d;
  std::vector<zavND::clsDefCol> cols(2);
  std::vector<zavND::clsDefCol::stuOtherInfo> infos(1);
  d.SetSubDefLists(cols, infos);
  EXPECT_FALSE(d.GetDataRecord().HasColList());
  infos.resize(2);
  d.SetSubDefLists(cols, infos);
  std::vector<zavND::clsDefCol> outCols;
  std::vector<zavND::clsDefCol::stuOtherInfo> outInfos;
  d.GetSubDefLists(outCols, outInfos);
  EXPECT_EQ(outCols.size(), 2u);
  EXPECT_EQ(outInfos.size(), 2u);
}

TEST(ColumnSectionRecord, SubColumnKindNeedsANonZeroIntegerProperty) {
  CZAVColumnDef d;
  EXPECT_EQ(CZAVColumnDef::GetSubColumnDefKind(&d), 0);
  d.GetPropertiesRef().emplace_back(CString(L"subcoldef"), 0);
  EXPECT_EQ(CZAVColumnDef::GetSubColumnDefKind(&d), 0);
  d.GetPropertiesRef()[0].SetDoubleVal(1.0);
  EXPECT_EQ(CZAVColumnDef::GetSubColumnDefKind(&d), 0);
  d.GetPropertiesRef()[0].SetIntVal(3);
  EXPECT_EQ(CZAVColumnDef::GetSubColumnDefKind(&d), 205);
}

TEST(ColumnSectionRecord, LibraryKindsAreCustomSections) {
  for (int k : {26, 301, 302, 303, 304}) {
    CZAVColumnDef d(k, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
    EXPECT_EQ(CZAVColumnDef::IsCustomSection(&d), 1) << k;
  }
  CZAVColumnDef custom(405, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
  EXPECT_EQ(CZAVColumnDef::IsCustomSection(&custom), 0);
}
