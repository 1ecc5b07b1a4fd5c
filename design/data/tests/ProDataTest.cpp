// The project design data: defaults, clearing, the member-result index copy, the floor members
// through the drivers, the model-check records, the storey records and the outside combinations.
#include <gtest/gtest.h>

#include <zav_spara/zavspara.h>

#include "DesignTestSupport.h"
#include "ghComColumnFields.h"
#include "ghExternalLDComb.h"
#include "ghMethod.h"
#include "ghPMCXData.h"
#include "ghProData.h"
#include <GlobalOtherInfo.h>
#include <ModelProject.h>

namespace {

// Drivers holding a few columns of a floor.
class TestFloorComs : public ghProFloorComs {
 public:
  std::vector<std::unique_ptr<ghComColumn>> columns;
  int cleared = 0, read = 0;
  void ClearDesignComs() override { ++cleared; }
  void ResetDesignComs() override {}
  int ReadFloorComs(CFile&, int, const ghMemberResultIndex&) override { return ++read; }
  const ghComColumn* FindColumn(int no) const override {
    for (const auto& c : columns)
      if (c->m_nWholeNo == no) return c.get();
    return nullptr;
  }
  const ghComBase* FindBrace(int) const override { return nullptr; }
  void ForEachMember(const std::function<void(int, ghComBase&)>& fn) override {
    for (auto& c : columns) fn(1, *c);
  }
};

class ProDataTest : public dsntest::DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    zavplat::SParaResetToDefaults();
  }
  void TearDown() override {
    ghProData::FloorComs() = nullptr;
    dsnSetExternalLDCombLibraries(nullptr, nullptr);
    DesignRun().m_ProData.Clear();
    zavplat::SParaResetToDefaults();
    zavplat::SPreSetFolder(L"");
    DesignTest::TearDown();
  }
  static ghComColumn* Column(TestFloorComs& coms, int no) {
    coms.columns.push_back(std::make_unique<ghComColumn>());
    coms.columns.back()->m_nWholeNo = no;
    coms.columns.back()->m_nAllNo = no;
    return coms.columns.back().get();
  }
};

TEST_F(ProDataTest, FreshObjectAndClear) {
  ghProData d;
  EXPECT_EQ(d.m_nVersion, 20220224);
  EXPECT_EQ(d.m_nStlCode, 14);
  EXPECT_EQ(d.m_arrOldCasePos.size(), 340u);
  EXPECT_EQ(d.m_arrOldCasePos[0], -1);
  EXPECT_EQ(d.m_arrOldCasePos[339], -1);
  d.Clear();  // on a fresh object: nothing changes, nothing fails
  EXPECT_EQ(d.m_nVersion, 20220224);

  d.m_mapRelPro[3000] = std::make_unique<ghRel_Pro>();
  d.m_arrBZCFlr = {1, 2};
  d.m_arrBZCName = {L"a"};
  d.m_mapColUpCol[4] = std::make_unique<std::vector<int>>(1, 5);
  d.m_Flr.Add(1, 1);
  d.m_mapEPNL[2][7] = std::make_unique<ghNL>();
  d.m_mapPortalCol[3] = nullptr;
  d.m_mapPortalLen[3] = {2.5, 1};
  d.m_arrFlrPos.push_back(24);
  d.m_OptPro.m_mapSelSect[1] = 5;
  DesignRun().m_nOptRunning = 1;  // an optimisation run keeps its data
  d.Clear();
  DesignRun().m_nOptRunning = 0;
  EXPECT_EQ(d.m_mapRelPro.size(), 1u);
  EXPECT_TRUE(d.m_arrBZCFlr.empty() && d.m_arrBZCName.empty());
  EXPECT_TRUE(d.m_mapColUpCol.empty());
  EXPECT_TRUE(d.m_Flr.IsEmpty());
  EXPECT_TRUE(d.m_mapEPNL[2].empty());
  EXPECT_TRUE(d.m_mapPortalCol.empty() && d.m_mapPortalLen.empty());
  EXPECT_TRUE(d.m_ResultIndex.m_FloorTable.empty());
  EXPECT_FALSE(d.m_OptPro.IsEmpty());
  d.Clear();
  EXPECT_TRUE(d.m_OptPro.IsEmpty());
}

TEST_F(ProDataTest, SteelEditionAndElastoPlasticData) {
  TestFloorComs coms;  // outlives the project data, whose destructor clears the members through it
  ghProData d;
  for (const auto& [p752, code] : std::vector<std::pair<int, int>>{{1, 14}, {0, 9}, {2, 9}}) {
    d.m_SPre.m_nSteelStd2017 = p752;
    d.SetSteelCodeEdition();
    EXPECT_EQ(d.m_nStlCode, code) << p752;
  }
  // The elasto-plastic switch is not in the parameter copy: off, the maps stay.
  d.m_mapEPNL[0][1] = std::make_unique<ghNL>();
  d.ClearEPData();
  EXPECT_EQ(d.m_mapEPNL[0].size(), 1u);
  Column(coms, 8)->m_mapNLData[3] = std::make_unique<std::vector<ghNLData>>(1);
  ghProData::FloorComs() = &coms;
  d.FormEPCheckData();
  EXPECT_EQ(coms.columns[0]->m_mapNLData.size(), 1u);
  EXPECT_TRUE(dsntest::Has(L"log", L"          生成弹塑性验算用数据"));
}

TEST_F(ProDataTest, CopyComIndexIsDeepAndAppendsFloorPositions) {
  ghProData a, b;
  b.m_arrFlrPos = {100, 200};
  b.m_mapBlockPos[3] = 64;
  b.m_arrFlrCom[3].push_back(ghSaveComData{2, 7, 3, 640});
  b.m_ResultIndex.m_MemberIndex[3][ghMemberResultIndex::Key(7, 2)] = ghSaveComData{2, 7, 3, 640};
  a.m_arrFlrPos = {5};
  a.m_mapBlockPos[1] = 9;
  a.CopyComIndex(b);
  EXPECT_EQ(a.m_arrFlrPos, (std::vector<std::int64_t>{100, 200}));
  EXPECT_EQ(a.m_mapBlockPos.size(), 1u);
  EXPECT_EQ(a.m_mapBlockPos.at(3), 64);
  b.m_arrFlrCom[3][0].m_nOffset = 1;  // the copies are the copy's own
  EXPECT_EQ(a.m_arrFlrCom.at(3)[0].m_nOffset, 640);
  EXPECT_EQ(a.m_ResultIndex.m_MemberIndex.at(3).size(), 1u);
  a.CopyComIndex(a);  // a self copy keeps the index
  EXPECT_EQ(a.m_arrFlrPos.size(), 2u);
}

TEST_F(ProDataTest, FloorMembersGoThroughTheDrivers) {
  TestFloorComs coms;  // outlives the project data, whose destructor clears the members through it
  ghProData d;
  EXPECT_EQ(d.ReadFloorComs(nullptr, 1), 0);
  CFile f(CString(zavplat::WideFromUtf8(dir_ + "/r.data").c_str()), CFile::modeCreate | CFile::modeReadWrite);
  EXPECT_EQ(d.ReadFloorComs(&f, 1), 0);  // no drivers: said, nothing read
  ghProData::FloorComs() = &coms;
  EXPECT_EQ(d.ReadFloorComs(nullptr, 1), 0);
  EXPECT_EQ(coms.cleared, 1);  // emptied before the file is looked at
  EXPECT_EQ(d.ReadFloorComs(&f, 1), 1);

  // Isolation-storey columns: a number listed twice gives one copy; a missing one none.
  Column(coms, 12)->m_nColKind = 8;
  d.m_Isolation.m_arrColumn = {12, 12, 40};
  d.MakeIsoSupportMembers();
  ASSERT_EQ(d.m_mapIsoCol.size(), 1u);
  EXPECT_EQ(d.m_mapIsoCol.at(12)->m_nColKind, 8);
  EXPECT_NE(d.m_mapIsoCol.at(12).get(), coms.columns[0].get());
  coms.columns[0]->m_nColKind = 4;  // a second call keeps the first copy
  d.MakeIsoSupportMembers();
  EXPECT_EQ(d.m_mapIsoCol.at(12)->m_nColKind, 8);
}

TEST_F(ProDataTest, ModelCheckRecordsJoinTheirTexts) {
  class Member : public ghComBase {
   public:
    explicit Member(int kind) : kind_(kind) {}
    int GetComKindCode() const override { return kind_; }
    int kind_;
  };
  ghProData d;
  Member beam(1), secondary(10);
  beam.m_nFlr = 2;
  beam.m_nAllNo = 17;
  beam.m_nAuxNo = 900;
  d.AddPMCXItem(nullptr, 5, L"x");
  d.AddPMCXItem(&secondary, 5, L"x");
  for (const auto& m : d.m_mapPMCX) EXPECT_TRUE(m.empty());
  d.AddPMCXItem(&beam, 5, L"配筋率超限《混规》");
  d.AddPMCXItem(&beam, 5, L"再次");
  d.AddPMCXItem(&beam, 9, L"剪压比");
  ASSERT_EQ(d.m_mapPMCX[0].size(), 1u);
  const ghPMCXData& r = *d.m_mapPMCX[0].at(17);
  EXPECT_EQ(r.m_nFlr, 2);
  EXPECT_EQ(r.m_nAuxNo, 900);
  EXPECT_EQ(r.m_nComKind, 1);
  EXPECT_EQ(r.GetJoinedText(), CString(L"配筋率超限再次#剪压比"));
  std::vector<int> codes;
  std::vector<CString> texts;
  EXPECT_EQ(r.GetItems(codes, texts), 1);
  EXPECT_EQ(codes, (std::vector<int>{5, 9}));
}

TEST_F(ProDataTest, StoreyRecordsFromThePreProcessingData) {
  dsntest::WriteFile(dir_ + "/spre.json", R"({"storeys": [
      {"number": 1, "towers": [{"tower": 1, "marker": 1, "loads": [[1, 2], [3, 4]]}]},
      {"number": 2, "towers": [{"tower": 1, "loads": [[5, 0.5]]}, {"tower": 2}]}]})");
  zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_));
  ghProData d;
  d.m_SPre.m_nSeisAmplifyMethod = 52402;
  // Two storeys, one tower, rows of 6: factors at values 5, 6 of each row.
  zavplat::SParaSet(525, zavSParaEntry::FloatArray({2, 1, 6, 0, 1.1f, 1.2f, 0, 0, 0, 0, 1.3f, 1.4f}));
  DesignRun().m_nExcludedFloor = 0;
  d.FormFlrData();
  const ghPro_FlrData* a = d.m_Flr.Find(1, 1);
  const ghPro_FlrData* b = d.m_Flr.Find(2, 1);
  const ghPro_FlrData* c = d.m_Flr.Find(2, 2);
  ASSERT_TRUE(a && b && c);
  EXPECT_FLOAT_EQ(a->m_fLoad, 10.0f);
  EXPECT_EQ(a->m_nTowerKind, 1);
  EXPECT_EQ(b->m_nTowerKind, 2);
  EXPECT_FLOAT_EQ(a->m_fCoeX, 1.1f);
  EXPECT_FLOAT_EQ(b->m_fCoeY, 1.4f);
  EXPECT_FLOAT_EQ(c->m_fCoeX, 1.0f);  // outside the table's towers
  DesignRun().m_nExcludedFloor = 2;  // the marker floor
  d.FormFlrData();
  EXPECT_EQ(d.m_Flr.Find(2, 1)->m_nTowerKind, 0);
}

// Storey numbers and table shapes come from outside files: a storey number of INT_MAX is refused
// with the file (no storey walk), and a table shape beyond its values gives no rows; neither walk
// runs away.
TEST_F(ProDataTest, StoreyWalksStayWithinWhatTheFilesHold) {
  ghProData d;
  d.m_SPre.m_nSeisAmplifyMethod = 52402;
  DesignRun().m_nExcludedFloor = 0;
  dsntest::WriteFile(dir_ + "/spre.json", R"({"storeys": [{"number": 2147483647, "towers": [{"tower": 1}]}]})");
  zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_));
  d.FormFlrData();
  EXPECT_EQ(d.m_Flr.Find(2147483647, 1), nullptr);
  EXPECT_TRUE(dsntest::Has(L"error", zavplat::WideFromUtf8("cannot read " + dir_ + "/spre.json: storeys[0].number: storey "
                                                           "2147483647 is not between 1 and 1 (the storeys the file holds)")));

  dsntest::WriteFile(dir_ + "/spre.json", R"({"storeys": [{"number": 1, "towers": [{"tower": 1}]}]})");
  zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_));
  for (const std::vector<float>& shape : {std::vector<float>{100000, 100000, 6, 0, 1.1f}, {1e30f, 1, 6, 0, 1.1f},
                                          {1, -1, 6, 0, 1.1f}}) {
    zavplat::SParaSet(525, zavSParaEntry::FloatArray(shape));
    d.FormFlrData();
    ASSERT_NE(d.m_Flr.Find(1, 1), nullptr) << shape[0];
    EXPECT_FLOAT_EQ(d.m_Flr.Find(1, 1)->m_fCoeX, 1.0f) << shape[0];
  }
}

// A template library answering rows for the basic list only.
class TestBridge : public LoadCaseBridge {
 public:
  CString GetGKFileName(int) override { return L"t"; }
  std::vector<std::vector<CString>> GetZuHeAll(const CString&, int list, int) override {
    if (list != 0) return {};
    return {{L" DEAD ", L"LIVE", L"NOSUCH"}, {L"1.3", L"1.5", L"9"}, {L"1.0", L"0", L"9"}};
  }
  int GetNonliearZuHe(const CString&, int, int row, int) override { return row == 1 ? 1 : 0; }
};

TEST_F(ProDataTest, OutsideCombinationsReplaceTheirLists) {
  dsntest::WriteFile(dir_ + "/fea.dat", "*STATIC_LDCASE\n1 N=DEAD T=DEAD\n2 N=LIVE T=LIVE\n");
  ghProData& d = DesignRun().m_ProData;
  d.m_LDCase.ReadFeaDatFile(CString(zavplat::WideFromUtf8(dir_ + "/fea.dat").c_str()));
  d.m_LDCase.GetLDCaseData(1)->m_strName = L"DEAD";
  d.m_LDCase.GetLDCaseData(2)->m_strName = L"LIVE";
  ghLoadCombinationGroup& g = d.m_LDComb.m_CombGroup;
  g.m_arrStandard.push_back(new ghLoadCombinationData(2));
  // Parameter 972 off: the lists stay.
  d.AddExternalLDComb();
  EXPECT_EQ(g.m_arrStandard.size(), 1u);
  // The template asked for without its library: said, the lists stay.
  NewProject(0);
  ASSERT_TRUE(g_pModelProject != nullptr);
  g_pModelProject->GetInfoBlock()->GetPropertiesRef().push_back(zavND::CProperty(L"GKTemplateName", CString(L"Std")));
  d.m_SPre.m_nCustomCombTemplate = 1;
  d.AddExternalLDComb();
  EXPECT_EQ(g.m_arrStandard.size(), 1u);
  EXPECT_TRUE(dsntest::Has(L"log", L"load-case template library: not available"));
  TestBridge bridge;
  dsnSetExternalLDCombLibraries(nullptr, &bridge);
  d.AddExternalLDComb();
  EXPECT_TRUE(g.m_arrStandard.empty());  // no rows: the list ends empty
  ASSERT_EQ(g.m_arrBasic.size(), 2u);
  EXPECT_EQ(g.m_arrBasic2.size(), 2u);
  const ghLoadCombinationData& r = *g.m_arrBasic[0];
  EXPECT_EQ(r.m_nColScheme, 2);
  EXPECT_EQ(r.m_nNo, 1);
  EXPECT_EQ(r.GetCount(), 2);  // the unknown case's column is left out
  EXPECT_FLOAT_EQ(r.m_arrCoe[0], 1.3f);
  EXPECT_FLOAT_EQ(r.m_arrCoe[1], 1.5f);
  EXPECT_EQ(g.m_arrBasic[1]->m_nLinkNo, 2);
  EXPECT_EQ(r.m_nLinkNo, 0);
}

TEST_F(ProDataTest, MapArraysAndFloatArrays) {
  ghIntFloatMapArray src;
  src.push_back(std::make_unique<std::map<int, float>>(std::map<int, float>{{1, 0.5f}}));
  src.push_back(nullptr);
  ghIntFloatMapArray dst;
  dst.push_back(std::make_unique<std::map<int, float>>());
  ghMethod::CopyMapArray(src, dst);
  ASSERT_EQ(dst.size(), 2u);
  EXPECT_FLOAT_EQ(dst[0]->at(1), 0.5f);
  ASSERT_TRUE(dst[1] != nullptr);  // a missing map becomes an empty one
  EXPECT_TRUE(dst[1]->empty());
  ghMethod::CopyMapArray(src, src);  // a self copy keeps the maps
  EXPECT_EQ(src.size(), 2u);
  EXPECT_TRUE(src[0] != nullptr);
  ghMethod::ClearMapArray(dst);
  EXPECT_TRUE(dst.empty());
  std::vector<float> a{1, 2}, b{7};
  ghMethod::CopyCFloatArray(a, b);
  EXPECT_EQ(b, a);
  ghMethod::CopyCFloatArray(b, b);
  EXPECT_EQ(b.size(), 2u);
  for (int n : {0, 10, -1}) EXPECT_EQ(ghMethod::GetFeaReader(n), nullptr) << n;
}

}  // namespace

namespace {

TEST_F(ProDataTest, RelationsAboveAndBelowThroughSharedNodes) {
  // Two stacked columns, a brace from the top of the lower column down to node 5, wall columns
  // 1 and 2 of one wall sharing node 11 with wall column 3 of another wall above them.
  dsntest::WriteFile(dir_ + "/spre.json", R"({
    "storeys": [{"number": 1, "towers": [{"tower": 1}]}, {"number": 2, "towers": [{"tower": 1}]}],
    "nodes": [{"number": 1, "x": 0, "y": 0, "z": 0}, {"number": 2, "x": 0, "y": 0, "z": 3},
              {"number": 3, "x": 0, "y": 0, "z": 6}, {"number": 5, "x": 5, "y": 0, "z": 0}],
    "columns": [{"number": 1, "storey": 1, "tower": 1, "nodes": [2, 1]},
                {"number": 2, "storey": 2, "tower": 1, "nodes": [3, 2]}],
    "braces": [{"number": 1, "storey": 1, "tower": 1, "nodes": [2, 5]}],
    "wallColumns": [
      {"number": 1, "storey": 1, "tower": 1, "upperNodes": [10, 11], "lowerNodes": [12, 13], "walls": [[1, 1]]},
      {"number": 2, "storey": 1, "tower": 1, "upperNodes": [11, 14], "lowerNodes": [13, 15], "walls": [[1, 2]]},
      {"number": 3, "storey": 2, "tower": 1, "upperNodes": [20, 21], "lowerNodes": [10, 11], "walls": [[2, 1]]}]})");
  zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_));
  ghProData d;
  d.FormRelation();
  const auto list = [](const ghProData::IntArrayMap& m, int key) {
    const auto it = m.find(key);
    return it == m.end() || !it->second ? std::vector<int>() : *it->second;
  };
  using V = std::vector<int>;
  EXPECT_EQ(list(d.m_mapColAtNode, 2), (V{1, 2}));
  EXPECT_EQ(list(d.m_mapColUpCol, 1), V{2});
  EXPECT_EQ(list(d.m_mapColDwCol, 2), V{1});
  EXPECT_EQ(list(d.m_mapColUpBrace, 1), V{});  // the brace goes down from the joint
  EXPECT_EQ(list(d.m_mapColDwBrace, 2), V{1});
  EXPECT_EQ(list(d.m_mapBraceUpCol, 1), V{2});  // column 1's far end is below the joint
  EXPECT_EQ(list(d.m_mapBraceDwCol, 1), V{});
  EXPECT_EQ(list(d.m_mapWallColUp, 1), V{3});
  EXPECT_EQ(list(d.m_mapWallColUp, 2), V{3});  // wall column 1 at node 11 is of the same wall
  EXPECT_EQ(list(d.m_mapWallColDw, 3), (V{1, 2}));
  EXPECT_EQ(list(d.m_mapWallColDw, 1), V{});
  // Relations without a shared joint would go through the model-relation library.
  bool said = false;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    said = said || e.text.find(L"model-relation library") != std::wstring::npos;
  EXPECT_TRUE(said);
  d.FormRelation();  // formed again, not added to
  EXPECT_EQ(list(d.m_mapColAtNode, 2), (V{1, 2}));
}

}  // namespace

namespace {

// A combination library answering the basic combinations only.
class TestCombLibrary : public ZAVDesignLDComb {
 public:
  std::vector<int> numbers;
  void SetLoadCases(const std::vector<int>& n, const std::vector<CString>&, const std::vector<int>&,
                    const std::vector<int>&) override {
    numbers = n;
  }
  int GetLDCombGroup(int kind, int sub, std::vector<std::vector<std::pair<int, float>>>& combs) override {
    if (kind != 2 || sub != 1) return 0;
    combs = {{{1, 1.3f}, {2, 1.5f}}, {{2, 1.0f}, {9, 4.0f}}};  // position 9 is no case
    return 1;
  }
};

TEST_F(ProDataTest, ExternalCombinationLibraryFillsTheGroupsItAnswers) {
  dsntest::WriteFile(dir_ + "/fea.dat", "*STATIC_LDCASE\n1 N=DEAD T=DEAD\n2 N=LIVE T=LIVE\n");
  ghProData& d = DesignRun().m_ProData;
  d.m_LDCase.ReadFeaDatFile(CString(zavplat::WideFromUtf8(dir_ + "/fea.dat").c_str()));
  ghLoadCombinationGroup& g = d.m_LDComb.m_CombGroup;
  g.m_arrStandard.push_back(new ghLoadCombinationData(2));
  d.m_SPre.m_nStructSystem = 10119;
  d.AddExternalLDComb();  // no library: said, the lists stay
  EXPECT_TRUE(dsntest::Has(L"log", L"external load-combination library: not available"));
  EXPECT_TRUE(g.m_arrBasic.empty());
  TestCombLibrary lib;
  dsnSetExternalLDCombLibraries(&lib, nullptr);
  d.AddExternalLDComb();
  EXPECT_EQ(lib.numbers, (std::vector<int>{1, 2}));
  ASSERT_EQ(g.m_arrBasic.size(), 2u);
  EXPECT_EQ(g.m_arrBasic[1]->m_nNo, 2);
  EXPECT_FLOAT_EQ(g.m_arrBasic[0]->m_arrCoe[0], 1.3f);
  EXPECT_FLOAT_EQ(g.m_arrBasic[1]->m_arrCoe[1], 1.0f);
  EXPECT_FLOAT_EQ(g.m_arrBasic[1]->m_arrCoe[0], 0.0f);
  EXPECT_EQ(g.m_arrStandard.size(), 1u);  // a group the library does not answer stays
}

}  // namespace
