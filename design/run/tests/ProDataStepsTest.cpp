// The run's project-data steps: where the sequence calls them, what they do to the current project
// design data, the floor members the data reaches through the run's drivers, and the honesty of a
// bound step whose operation is not complete.
#include <filesystem>

#include <zav_spara/zavspara.h>
#include <zavfea.h>

#include "RunFixture.h"
#include "ghFeaData.h"
#include "ghMemberResultFile.h"
#include "ghProData.h"

using runtest::RunTest;

namespace {

class ProDataStepsTest : public RunTest {
 protected:
  void TearDown() override {
    for (const wchar_t* s : {L"IsolationBearings"}) DesignRun().Steps().Bind(s, nullptr);
    DesignRun().m_pCurProData = &DesignRun().m_ProData;
    zavSParaReload();
    RunTest::TearDown();
  }
  // The files the outside modules wrote for the two-storey example frame, into the project.
  void CopyExampleAnalysis() {
    namespace fs = std::filesystem;
    const fs::path examples = (fs::path(DSN_TEST_FIXTURES) / "../../../../examples").lexically_normal();
    for (const auto& e : fs::directory_iterator(examples / "frame2" / "analysis"))
      fs::copy_file(e.path(), fs::path(project_) / e.path().filename(), fs::copy_options::overwrite_existing);
  }
  std::vector<std::wstring> Names() const {
    std::vector<std::wstring> names;
    for (const auto& [n, f] : calls_) names.push_back(n);
    return names;
  }
};

}  // namespace

TEST_F(ProDataStepsTest, PreparationStepsRunInTheirOrderAndTheStoreyStepsWhereTheyBelong) {
  MakeProject(2);
  zavSetSPara(125, 1);  // prestress data in use: the database is loaded last
  RecordSteps();
  DesignRun().Run();
  const std::vector<std::wstring> names = Names();
  const std::vector<std::wstring> first(names.begin(), names.begin() + 13);
  EXPECT_EQ(first, (std::vector<std::wstring>{
                       L"ghParaSPre::LoadFromSPara", L"ghProData::SetSteelCodeSelector", L"ghLDCase::LoadFromResults",
                       L"ghParaSPre::LoadLDCombPara", L"ghLoadCombination::Form",
                       L"ghProData::AddExternalLDCombinations", L"ghMat::LoadFromModel", L"ghComJGDef::LoadFromModel",
                       L"ghPres::LoadFromModel", L"ghProData::FormFloorRecords", L"ghProData::FormMemberRelations",
                       L"ghProData::PrepareElastoPlasticCheck", L"PstDb::LoadPst"}));
  EXPECT_EQ(FloorsOf(L"ghProData::FormForceBalanceData"), (std::vector<int>{2, 1}));  // statistics walk
  EXPECT_EQ(FloorsOf(L"ghProData::FormElastoPlasticData"), (std::vector<int>{2, 1}));  // designed storeys
  EXPECT_EQ(Count(L"ghProData::ResetDesignRecords"), 1);
  EXPECT_EQ(FloorsOf(L"ghProData::KeepListedBraces"), (std::vector<int>{2, 1}));
}

TEST_F(ProDataStepsTest, StepsWorkOnTheCurrentProjectDataWithItsParameterCopy) {
  MakeProject(1);
  ghDesignRun& run = DesignRun();
  ghProData sub;
  run.m_pCurProData = &sub;
  struct Case {
    int p752, edition;
  };
  for (const Case& c : {Case{1, 14}, Case{0, 9}, Case{2, 9}}) {
    zavSetSPara(752, c.p752);
    run.Steps().Call(L"ghParaSPre::LoadFromSPara");
    run.Steps().Call(L"ghProData::SetSteelCodeSelector");
    EXPECT_EQ(sub.m_nStlCode, c.edition) << c.p752;
  }
  zavSetSPara(752, 1);  // the selector reads the copy, not the library
  run.Steps().Call(L"ghProData::SetSteelCodeSelector");
  EXPECT_EQ(sub.m_nStlCode, 9);
  EXPECT_EQ(run.m_ProData.m_nStlCode, 14);  // the whole model's data is not touched
}

TEST_F(ProDataStepsTest, TheExampleFramesDataIsFormedByTheRun) {
  MakeProject(2);
  CopyExampleAnalysis();
  // Combined-seismic results with one case fill the second load-case set.
  dsntest::WriteFile(project_ + "fea_cb.dat", "*STATIC_LDCASE\r\n1 N=SX T=SX\r\n*END\r\n");
  dsntest::WriteFile(project_ + "fea_cb.results.json", R"({"cases": [{"number": 1, "keyword": "SX", "name": "SX"}]})");
  ghDesignRun& run = DesignRun();
  run.Run();
  const ghProData& p = run.m_ProData;
  // Load cases of the main and combined-seismic sets, the combinations formed from them.
  EXPECT_EQ(p.m_LDCase.GetCount(), 8);
  EXPECT_EQ(p.m_LDCaseSG.GetCount(), 1);
  ASSERT_NE(p.m_LDComb.List(1, 0), nullptr);
  EXPECT_FALSE(p.m_LDComb.List(1, 0)->empty());  // the main group
  EXPECT_EQ(p.m_nStlCode, 14);
  // Storey records of the pre-processing file: two storeys of tower 1, ordinary storeys.
  for (int storey : {1, 2}) {
    const ghPro_FlrData* rec = p.m_Flr.Find(storey, 1);
    ASSERT_NE(rec, nullptr) << storey;
    EXPECT_EQ(rec->m_nTowerKind, 2);
  }
  EXPECT_EQ(p.m_Flr.Find(3, 1), nullptr);
  // Member relations: every column of storey 1 has the column above it.
  int columns = 0;
  for (const auto& [no, above] : p.m_mapColUpCol)
    if (above && !above->empty()) ++columns;
  EXPECT_EQ(columns, 4);
  // What is not complete keeps the run from reading as designed.
  const auto& missing = run.m_LastNotAvailable;
  EXPECT_EQ(missing.at(L"ghProData::FormForceBalanceData"), 2);
  EXPECT_EQ(missing.count(L"ghProData::FormFloorRecords"), 0u);
  EXPECT_EQ(missing.count(L"ghLDCase::LoadFromResults"), 0u);
  EXPECT_EQ(State(), 3000);
}

TEST_F(ProDataStepsTest, IsolationStoreyColumnsAreCopiedFromTheDesignedStoreys) {
  MakeProject(3);
  ghDesignRun& run = DesignRun();
  // The isolation bearings' step lists the isolation-storey members (column 2 twice, an unknown
  // column 9 and a brace).
  run.Steps().Bind(L"IsolationBearings", [&](int) {
    run.m_ProData.m_Isolation.m_arrColumn = {2, 2, 9, 1};
    run.m_ProData.m_Isolation.m_arrBrace = {50};
  });
  run.Run();
  const ghProData& p = run.m_ProData;
  ASSERT_EQ(p.m_mapIsoCol.size(), 2u);
  for (int no : {1, 2}) {
    EXPECT_EQ(p.m_mapIsoCol.at(no)->m_nWholeNo, no);
    EXPECT_EQ(p.m_mapIsoCol.at(no)->m_nFloor, no);
  }
  EXPECT_TRUE(p.m_mapIsoBrace.empty());
  EXPECT_EQ(run.m_LastNotAvailable.at(L"ghProData::KeepListedBraces"), 3);  // the brace, each storey
  EXPECT_TRUE(dsntest::Has(L"log", L"copies of isolation-storey braces: not available"));
}

TEST_F(ProDataStepsTest, FloorMembersAreReadBackIntoTheRunsDrivers) {
  MakeProject(3);
  ghDesignRun& run = DesignRun();
  run.Run();
  ghProData& p = run.m_ProData;
  ghFloorDrivers& drivers = run.Drivers();
  ASSERT_EQ(drivers.m_Beam.m_arrBeam.GetSize(), 0);  // released at the end of the run
  CFile file(CString(zavplat::WideFromUtf8(project_ + "中间数据/dsncompj.data").c_str()), CFile::modeRead);
  ASSERT_EQ(ReadMemberResultIndex(&file, p.m_ResultIndex), 1);
  ASSERT_EQ(ReadFloorResultIndex(&file, 2, p.m_ResultIndex), 1);
  zavplat::Transcript::Instance().Clear();
  ASSERT_EQ(p.ReadFloorComs(&file, 2), 1);
  ASSERT_EQ(drivers.m_Beam.m_arrBeam.GetSize(), 1);
  EXPECT_EQ(drivers.m_Beam.m_arrBeam[0]->m_nWholeNo, 102);
  ASSERT_EQ(drivers.m_Column.m_arrColumn.GetSize(), 1);
  EXPECT_EQ(drivers.m_Column.m_arrColumn[0]->m_nWholeNo, 2);
  EXPECT_TRUE(dsntest::Has(L"log", L"wall columns, wall beams and combined walls of a floor read back: not available"));
  EXPECT_NE(p.FloorComs()->FindColumn(2), nullptr);
  EXPECT_EQ(p.FloorComs()->FindColumn(3), nullptr);  // another storey's column
  // The reset before a design pass releases the drivers' members.
  run.Steps().Call(L"ghProData::ResetDesignRecords");
  EXPECT_EQ(drivers.m_Beam.m_arrBeam.GetSize(), 0);
  ASSERT_EQ(p.ReadFloorComs(&file, 2), 1);
  // A null file empties the drivers.
  EXPECT_EQ(p.ReadFloorComs(nullptr, 2), 0);
  EXPECT_EQ(drivers.m_Beam.m_arrBeam.GetSize(), 0);
  EXPECT_EQ(drivers.m_Column.m_arrColumn.GetSize(), 0);
}
