#include <gtest/gtest.h>

#include <zavND/definitions.h>
#include <zavND/project.h>

#include "ResultFileTest.h"
#include "ghMethod.h"
#include "ghSect.h"

namespace {

using dsntest::ResultFileTest;

const std::vector<int> kColumn{1, 500, 500, 6, 0};
const std::vector<int> kBeam{1, 300, 600, 6, 0};

ghSect Made(int type, const std::vector<int>& list, int defNo = 0, const wchar_t* name = L"") {
  ghSect s;
  s.SetSectPara(type, defNo, static_cast<int>(list.size()), list.data(), name);
  return s;
}

class SectTest : public ResultFileTest {};

TEST_F(SectTest, GeometryFollowsTheMemberType) {
  struct Case {
    int type;
    bool col, beam;
  } cases[] = {{1, false, true}, {10, false, true}, {12, false, true}, {23, false, true},
               {3, true, false}, {5, true, false}, {6, false, false}, {7, false, false}};
  for (const auto& c : cases) {
    ghSect s = Made(c.type, kColumn, 4);
    EXPECT_EQ(s.m_nKind, 1);
    EXPECT_EQ(s.m_nDefNo, 4);
    EXPECT_EQ(dynamic_cast<const geColSect*>(s.Geo()) != nullptr, c.col) << c.type;
    EXPECT_EQ(dynamic_cast<const geBeamSect*>(s.Geo()) != nullptr, c.beam) << c.type;
    ghSect copy;
    copy = s;  // the copy has a geometry of its own of the same kind
    EXPECT_EQ(copy.Geo() != nullptr, c.col || c.beam);
    if (copy.Geo()) {
      EXPECT_NE(copy.Geo(), s.Geo());
    }
  }
  EXPECT_DOUBLE_EQ(Made(3, kColumn).Area(), 250000.0);
  EXPECT_DOUBLE_EQ(Made(1, kBeam).Area(), 180000.0);
}

TEST_F(SectTest, CatalogueSectionByItsNameKey) {
  std::vector<int> list(42, 0);
  list[0] = 26;
  list[41] = 5;
  ghSect s = Made(3, list, 0, L"HN400x200x8x13");
  ASSERT_NE(s.Geo(), nullptr);
  EXPECT_TRUE(s.Geo()->IsHShape());
  EXPECT_NEAR(s.Area(), 8337.0, 10.0);
}

TEST_F(SectTest, ClearKeepsNumbersKindTypeAndSource) {
  ghSect s = Made(3, kColumn, 2);
  s.m_nSource = 3;
  s.m_nComposite = 1;
  s.m_arrPara = {1, 2};
  s.m_arrSubDef.resize(2);
  s.m_arrOtherInfo.resize(2);
  s.Clear();
  EXPECT_EQ(s.m_nDefNo, 2);
  EXPECT_EQ(s.m_nKind, 1);
  EXPECT_EQ(s.m_nComType, 3);
  EXPECT_EQ(s.m_nSource, 3);
  EXPECT_EQ(s.Geo(), nullptr);
  EXPECT_EQ(s.m_nComposite, 0);
  EXPECT_TRUE(s.m_arrPara.empty() && s.m_arrSubDef.empty() && s.m_arrOtherInfo.empty());
  s = s;  // self assignment keeps everything
  EXPECT_EQ(s.m_nDefNo, 2);
}

TEST_F(SectTest, OwnSectionsRoundTripAtEachVersion) {
  struct Case {
    int version;
    int type;
    bool listStored;  // the parameter block is in the file
    int source;       // read back
  } cases[] = {{20220224, 3, true, 3},  {20220224, 1, true, 3}, {20220224, 23, true, 3},
               {20160725, 3, true, 1},  {20160118, 23, false, 1}, {20160119, 23, true, 1},
               {20130409, 3, false, 1}};
  for (const auto& c : cases) {
    ghSect s = Made(c.type, c.type == 3 ? kColumn : kBeam, 0);
    s.m_nSource = 3;
    Written([&](CFile& f) { s.WriteVersion(f, c.version); });
    ghSect back;
    ASSERT_EQ(ReadBack([&](CFile& f) { return back.ReadVersion(f, c.version); }), 1) << c.version;
    EXPECT_EQ(back.m_nComType, c.type);
    EXPECT_EQ(back.m_nKind, 1);
    EXPECT_EQ(back.m_nSource, c.source) << c.version;
    EXPECT_DOUBLE_EQ(back.Area(), c.listStored ? s.Area() : 0.0) << c.version << " " << c.type;
  }
}

TEST_F(SectTest, SourceOneStoresTheModelsCurrentDefinition) {
  // No model definition 7 exists: the model's list (empty) is stored, not the section's own.
  ghSect s = Made(3, kColumn, 7);
  s.m_nSource = 1;
  Written([&](CFile& f) { s.WriteVersion(f, 20220224); });
  ghSect back;
  ASSERT_EQ(ReadBack([&](CFile& f) { return back.ReadVersion(f, 20220224); }), 1);
  EXPECT_EQ(back.Area(), 0.0);
  s.m_nSource = 3;
  Written([&](CFile& f) { s.WriteVersion(f, 20220224); });
  ASSERT_EQ(ReadBack([&](CFile& f) { return back.ReadVersion(f, 20220224); }), 1);
  EXPECT_DOUBLE_EQ(back.Area(), 250000.0);
}

TEST_F(SectTest, RibBeamWithoutDetailingSegmentStoresCodeTwoAndZeros) {
  const short v[12] = {6, 1, 250, 500};
  ghSect s;
  s.SetSectValue12(12, 3, v, CString());
  EXPECT_DOUBLE_EQ(s.Area(), 125000.0);
  const std::string bytes = Written([&](CFile& f) { s.WriteVersion(f, 20220224); });
  // three ints, int16 6, seven int16, source, composite kind
  ASSERT_EQ(bytes.size(), 12u + 16u + 8u);
  EXPECT_EQ(bytes[12], 6);
  EXPECT_EQ(bytes[14], 2);
  for (int i = 16; i < 28; ++i) EXPECT_EQ(bytes[i], 0) << i;
}

TEST_F(SectTest, DamagedFileReadsAsNothing) {
  ghSect s = Made(3, kColumn, 0);
  std::string bytes = Written([&](CFile& f) { s.WriteVersion(f, 20220224); });
  {
    CFile f(Path(), CFile::modeCreate | CFile::modeWrite);
    bytes[12] = 'x';  // a count far beyond the file
    f.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  }
  ghSect back;
  EXPECT_EQ(ReadBack([&](CFile& f) { return back.ReadVersion(f, 20220224); }), 0);
  EXPECT_EQ(back.Geo(), nullptr);
}

// A kind-204 column definition with three tube sub-sections in the data model.
class CombinedBoxTest : public SectTest {
 protected:
  void SetUp() override {
    SectTest::SetUp();
    auto* def = new zavND::CZavDataDef_Col(1, 1);
    def->GetDataRef().SetKind(204);
    const int para[] = {3, 400, 400};
    def->GetDataRef().SetParamList(3, para);
    std::vector<zavND::clsDefCol> cols(3);
    for (auto& c : cols) c.SetKind(8).SetB(300).SetH(260).SetMaterial(5);
    cols[2].SetKind(0);
    def->GetDataRef().SetColList(cols, std::vector<zavND::clsDefCol::stuOtherInfo>(3));
    proj_.SetAtGrow(0, def);
    auto* plain = new zavND::CZavDataDef_Col(2, 2);
    plain->GetDataRef().SetKind(1);
    plain->SetSubK(205);
    plain->GetDataRef().SetColList(cols, std::vector<zavND::clsDefCol::stuOtherInfo>(3));
    proj_.SetAtGrow(1, plain);
    zavND::SetProjPtr(&proj_);
  }
  void TearDown() override {
    zavND::SetProjPtr(nullptr);
    SectTest::TearDown();
  }
  zavND::CZavProj proj_;
};

TEST_F(CombinedBoxTest, DefinitionTestsAndBuilders) {
  ghSect s;
  EXPECT_EQ(s.IsDefCombinedBox(3, 1), 1);
  EXPECT_EQ(s.IsDefCombinedBox(1, 1), 0);  // beams are no column definitions
  EXPECT_EQ(s.IsDefCombinedBox(3, 2), 0);
  EXPECT_EQ(s.IsDefCombinedBox(3, 9), 0);
  EXPECT_EQ(s.IsDefSubKind205(3, 2), 1);
  EXPECT_EQ(s.IsDefSubKind205(3, 0), 0);
  ASSERT_EQ(s.BuildCombinedBox(3, 1, 1), 1);
  EXPECT_EQ(s.m_nComposite, 2);
  EXPECT_EQ(s.m_nKind, 204);
  EXPECT_EQ(s.m_arrSubDef.size(), 3u);
  EXPECT_EQ(s.m_arrPara, (std::vector<int>{3, 400, 400}));
  EXPECT_EQ(s.BuildCombinedBox(1, 1, 1), 0);

  // Written after 20210106 and read back: rebuilt from the stored sub-definitions.
  s.m_nSource = 3;
  Written([&](CFile& f) { s.WriteVersion(f, 20220224); });
  zavND::SetProjPtr(nullptr);
  ghSect back;
  ASSERT_EQ(ReadBack([&](CFile& f) { return back.ReadVersion(f, 20220224); }), 1);
  EXPECT_EQ(back.m_nComposite, 2);
  ASSERT_EQ(back.m_arrSubDef.size(), 3u);
  EXPECT_EQ(back.m_arrSubDef[1].GetB(), 300);
  EXPECT_EQ(back.m_arrOtherInfo.size(), 3u);
  EXPECT_EQ(back.m_arrPara, s.m_arrPara);
  // Between 20201204 and 20210106 only kind 204 carries its sub-definitions.
  Written([&](CFile& f) { s.WriteVersion(f, 20210101); });
  ghSect mid;
  ASSERT_EQ(ReadBack([&](CFile& f) { return mid.ReadVersion(f, 20210101); }), 1);
  EXPECT_EQ(mid.m_arrSubDef.size(), 3u);
  EXPECT_EQ(mid.m_nComposite, 2);
}

TEST_F(CombinedBoxTest, Composite205AndItsFirstSubSection) {
  ghSect s;
  ASSERT_EQ(s.BuildComposite205(3, 2, 1), 1);
  EXPECT_EQ(s.m_nComposite, 1);
  ASSERT_EQ(s.m_arrSubDef.size(), 3u);
  std::unique_ptr<geColSect> first(s.FirstSubSection());
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->IsRingShape());
  EXPECT_EQ(s.BuildComposite205(3, 1, 1), 0);  // the 204 definition has no sub-kind 205
  ghSect plain = Made(3, kColumn);
  EXPECT_EQ(plain.FirstSubSection(), nullptr);
}

TEST_F(SectTest, SortByAreaKeepsEqualAreasInOrder) {
  ghSect a = Made(3, kColumn), b = Made(1, kBeam), c = Made(3, {1, 250, 1000, 6, 0}), d = Made(1, kBeam);
  std::vector<ghSect*> v{&a, &b, &c, &d};
  ghMethod::SortSectByArea(v);
  EXPECT_EQ(v, (std::vector<ghSect*>{&b, &d, &a, &c}));
  std::vector<ghSect*> one{&c};
  ghMethod::SortSectByArea(one);
  EXPECT_EQ(one.front(), &c);
}

TEST(SectWall, ThinWalledSteelWallRecord) {
  ghSect_Wall_BBXG w;
  EXPECT_EQ(w.m_nGrade, 1);
  EXPECT_EQ(w.m_nValue6, 1);
  w.m_nValue3 = -2;
  EXPECT_EQ(w.HasValue3(), 1);
  EXPECT_EQ(w.HasValue4(), 0);
  w.m_nType = 1;
  w.Clear();
  EXPECT_EQ(w.m_nType, 0);
  EXPECT_EQ(w.m_nValue3, 0);
}

}  // namespace
