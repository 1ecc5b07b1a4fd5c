// The beam and column floor drivers on small storeys: reading, the node index, clearing, the
// design loop with its per-member lines and debug stop.
#include <omp.h>

#include <filesystem>
#include <sstream>

#include <DrwData.h>
#include <mfc/ui/messages.h>
#include <zav_spara/zavspara.h>
#include <zavSPre.h>

#include "DesignTestSupport.h"
#include "ghDesign_Beam.h"
#include "ghDesignRun.h"
#include "ghDesign_Column.h"
#include "ghFeaData.h"
#include "ghLDCase.h"
#include "ghLDCaseEnv.h"
#include "ghProData.h"
#include "ghMethod.h"
#include "ghResultFileSet.h"

namespace {

// Storey 1: columns 1 (top node 11) and 2 (top node 12, portal attribute); beams 5 (11-12),
// 6 (12-13, nothing at node 13) and 7 (11-12 again); storey 2 has no members.
const char kSPre[] = R"({
  "storeys": [{"number": 1, "towers": [{"tower": 1, "height": 3.0}]}, {"number": 2, "towers": [{"tower": 1}]}],
  "nodes": [{"number": 1, "x": 0, "y": 0, "z": 0}, {"number": 2, "x": 6, "y": 0, "z": 0},
            {"number": 11, "x": 0, "y": 0, "z": 3, "modelNo": 911}, {"number": 12, "x": 6, "y": 0, "z": 3, "modelNo": 912},
            {"number": 13, "x": 8, "y": 0, "z": 3, "modelNo": 913}],
  "columns": [{"number": 1, "storey": 1, "tower": 1, "modelNo": 101, "nodes": [11, 1], "props": {"PMNo": 1}},
              {"number": 2, "storey": 1, "tower": 1, "modelNo": 102, "nodes": [12, 2], "attributes": [3],
               "props": {"PMNo": 2}}],
  "beams": [{"number": 5, "storey": 1, "tower": 1, "noInStorey": 1, "modelNo": 201, "nodes": [11, 12],
             "props": {"PMNo": 1}},
            {"number": 6, "storey": 1, "tower": 1, "noInStorey": 2, "modelNo": 202, "nodes": [12, 13],
             "props": {"PMNo": 2}},
            {"number": 7, "storey": 1, "tower": 1, "noInStorey": 3, "modelNo": 203, "nodes": [11, 12],
             "props": {"PMNo": 3}}]})";

const char kResults[] = R"({"cases": [{"number": 1, "keyword": "DEAD", "name": "DEAD"}], "tables": {"0": [0]},
  "members": [{"member": 5, "case": 1, "sections": [[1,2,3,4,5,6],[0,0,0,0,0,0],[0,0,0,0,0,0],[0,0,0,0,0,0],
     [0,0,0,0,0,0],[0,0,0,0,0,0],[0,0,0,0,0,0],[0,0,0,0,0,0],[9,8,7,6,5,4]]},
              {"member": 2, "case": 1, "sections": [[-50,0,0,0,0,-5],[-60,0,0,0,0,0]]}]})";

class DriversTest : public dsntest::DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    NewProject(3000);
    zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_));
    dsntest::WriteFile(dir_ + "/spre.json", kSPre);
    dsntest::WriteFile(dir_ + "/fea.results.json", kResults);
    ASSERT_EQ(set_.Load(L"zavdesign", 0), 1);
    // The run's readers and the project's load cases, as the run core has them before the drivers.
    ASSERT_EQ(DesignRun().OpenMainResults(&set_, CString(zavplat::WideFromUtf8(dir_).c_str())), 1);
    ghCurProData().m_LDCase.Reload(set_.Results());
    floor_.m_ColumnPrecast = {0, 1};
    floor_.m_BeamPrecast = {0, 0, 0};
    in_.pFP = GetFP();
    in_.pFloor = &floor_;
    DesignRun().OpenRunLog();
  }
  void TearDown() override {
    DebugMemberNo() = 0;
    omp_set_num_threads(1);
    std::fill(std::begin(DesignRun().m_pReader), std::end(DesignRun().m_pReader), nullptr);
    ghCurProData().m_LDCase.Reload(nullptr);
    zavplat::SPreSetFolder(L"");
    DesignTest::TearDown();
  }
  std::vector<std::string> LogLines(const char* containing) {
    DesignRun().CloseRunLog();
    CString folder;
    ghMethod::Instance().GetCurProPath(2, folder);
    const CString path = ghMethod::JoinPath(folder, L"dsnlog.log");
    std::istringstream text(dsntest::ReadFile(zavplat::Utf8FromWide(path.GetString())));
    std::vector<std::string> out;
    for (std::string line; std::getline(text, line);)
      if (line.find(containing) != std::string::npos) out.push_back(line.substr(line.find(']') + 2));
    return out;
  }
  ghFeaData set_;
  drwModelFloor floor_;
  ghFloorInputs in_;
};

// A beam that counts its deletions.
int g_deleted = 0;
struct CountedBeam : ghComBeam {
  ~CountedBeam() override { ++g_deleted; }
};

}  // namespace

TEST_F(DriversTest, BeamsWithTheirEndsKindsAndForces) {
  ghDesign_Beam beams;
  ASSERT_EQ(beams.Read(1, in_), 1);
  ASSERT_EQ(beams.m_arrBeam.GetSize(), 3);
  struct Row { int whole, supI, supJ, cantilever, type; };
  // A free end alone makes no cantilever: the detailing data marks cantilever spans.
  for (const Row& r : {Row{5, 3, 3, 0, 3}, Row{6, 3, 1, 0, 3}, Row{7, 3, 3, 0, 3}}) {
    const ghComBeam* b = beams.m_arrBeam[r.whole - 5];
    EXPECT_EQ(b->m_nWholeNo, r.whole);
    EXPECT_EQ(b->m_nEndSupI, r.supI) << r.whole;
    EXPECT_EQ(b->m_nEndSupJ, r.supJ) << r.whole;
    EXPECT_EQ(b->m_nCantilever, r.cantilever) << r.whole;
    EXPECT_EQ(b->m_nBeamType, r.type) << r.whole;
  }
  EXPECT_FLOAT_EQ(beams.m_arrBeam[0]->m_fLb, 6.0f);
  // The reader's c1..c6 as Mx, My, Vx, Vy, N, T of a beam: Mx = -c6, My = c5, Vx = c3, Vy = c2,
  // N = c1, T = c4, at 9 sections of the DEAD case (design number 1).
  const ghComBeam& b5 = *beams.m_arrBeam[0];
  ASSERT_EQ(b5.m_NL.GetCaseCount(), 1);
  const float first[6] = {-6, 5, 3, 2, 1, 4}, last[6] = {-4, 5, 7, 8, 9, 6};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(b5.Force(1, 0, k), first[k]) << k;
    EXPECT_EQ(b5.Force(1, 8, k), last[k]) << k;
  }
  for (int k = 0; k < 6; ++k) EXPECT_EQ(beams.m_arrBeam[1]->Force(1, 0, k), 0.0f);  // no forces of that member
  // By model joint (node 12 is joint 912), not by analysis node; the output is emptied first.
  ghDesign_Beam::BeamList at;
  at.Add(nullptr);
  ASSERT_EQ(beams.GetBeamsAtNode(912, at), 1);
  EXPECT_EQ(at.GetSize(), 3);
  EXPECT_EQ(beams.GetBeamsAtNode(12, at), 0);
  EXPECT_EQ(at.GetSize(), 0);
  ASSERT_EQ(beams.GetBeamsAtNode(913, at), 1);
  EXPECT_EQ(at.GetSize(), 1);
  ASSERT_EQ(beams.Read(2, in_), 1);  // a storey without members
  EXPECT_EQ(beams.m_arrBeam.GetSize(), 0);
  EXPECT_EQ(beams.Read(1, ghFloorInputs{in_.pFP, nullptr}), 0);  // no detailing storey
}

TEST_F(DriversTest, ContinuousBeamsGiveBeamSupportsKindsAndCantileverSigns) {
  // Beam 6 (segment 2, from the column at node 12 to node 13) as the only segment of a continuous
  // beam: its supports (start, end of the continuous beam), whether it runs against it, the span's
  // marks and the non-frame mark.
  struct Case {
    std::vector<int> supports;
    int reversed, cantilever, cantilever2, nonFrame;
    int supJ, sign, type;
  };
  const std::vector<Case> cases = {Case{{3, 0}, 0, 1, 0, 0, 1, 1, 4}, Case{{3, 0}, 0, 1, 1, 0, 1, -1, 4},
                                   Case{{3, 2}, 0, 0, 0, 0, 2, 0, 3}, Case{{3, 0}, 1, 0, 0, 0, 2, 0, 3},
                                   Case{{0, 2}, 1, 0, 0, 0, 1, 0, 3}, Case{{3, 2}, 0, 0, 0, 1, 2, 0, 4}};
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    drwCntBeam cnt;
    cnt.m_Segments = {2};
    cnt.m_Reversed = {c.reversed};
    cnt.m_Supports = c.supports;
    cnt.m_nNonFrame = c.nonFrame;
    cnt.m_Spans = {drwCntSpan{0, 0, c.cantilever, c.cantilever2}};
    floor_.m_CntBeams = {cnt};
    ghDesign_Beam beams;
    ASSERT_EQ(beams.Read(1, in_), 1);
    const ghComBeam& b = *beams.m_arrBeam[1];
    const std::string at = "case " + std::to_string(k);
    EXPECT_EQ(b.m_nEndSupI, 3) << at;  // the column comes first
    EXPECT_EQ(b.m_nEndSupJ, c.supJ) << at;
    EXPECT_EQ(b.m_nCantilever, c.sign) << at;
    EXPECT_EQ(b.m_nBeamType, c.type) << at;
    EXPECT_EQ(beams.m_arrBeam[0]->m_nBeamType, 3) << at;  // in no continuous beam
  }
}

TEST_F(DriversTest, MainBeamChainsRunFromSupportToSupport) {
  // Beams 5 and 6 (segments 1, 2) as one continuous beam resting on the middle support point.
  struct Case {
    std::vector<int> segments, supports, reversed;
    int cantilever2nd, split;
    std::vector<std::vector<int>> chains;  // whole-building numbers, -n against the chain
  };
  const std::vector<Case> cases = {
      {{1, 2}, {3, 2, 3}, {}, 0, 1, {{5}, {6}}},     // every support splits
      {{1, 2}, {3, 2, 3}, {}, 0, 0, {{5, 6}}},       // a beam support does not ...
      {{1, 2}, {3, 2, 0}, {}, 1, 0, {{5}, {6}}},     // ... unless beside a cantilever span
      {{1, 2}, {3, 3, 3}, {}, 0, 0, {{5}, {6}}},     // a column support always splits
      {{1, 2}, {3, 0, 3}, {2}, 0, 1, {{5, -6}}},     // segment 2 runs against the beam
      {{1, 9}, {3, 0, 3}, {}, 0, 1, {}},             // a segment without a beam drops the run
  };
  DesignRun().m_nCurFloor = 1;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    drwCntBeam cnt;
    cnt.m_Segments = c.segments;
    cnt.m_Supports = c.supports;
    for (int pm : c.segments) cnt.m_Reversed.push_back(c.reversed == std::vector<int>{pm} ? 1 : 0);
    cnt.m_Spans = {drwCntSpan{0, 0, 0, 0}, drwCntSpan{1, 1, c.cantilever2nd, 0}};
    floor_.m_CntBeams = {cnt};
    ghDesign_Beam beams;
    ASSERT_EQ(beams.Read(1, in_), 1);
    if (c.split == 1) {
      EXPECT_EQ(beams.FormMainMembers(1, in_), static_cast<int>(c.chains.size())) << "case " << k;
    } else {  // the export's form
      beams.BuildMainBeams(1, in_, 0, 1, beams.m_arrMainBeam);
      beams.IndexBeamsOfMainBeams();
    }
    std::vector<std::vector<int>> chains;
    for (INT_PTR m = 0; m < beams.m_arrMainBeam.GetSize(); ++m) {
      const ghComMainBeam* chain = beams.m_arrMainBeam[m];
      EXPECT_EQ(chain->m_nNo, m + 1);
      EXPECT_EQ(chain->m_nFloor, 1);
      chains.emplace_back();
      for (INT_PTR i = 0; i < chain->m_arrBeam.GetSize(); ++i) {
        const ghComBeam* b = chain->m_arrBeam[i];
        chains.back().push_back(chain->m_arrDir[i] * b->m_nWholeNo);
        EXPECT_EQ(b->m_pMainBeam, chain);
        EXPECT_EQ(beams.GetMainBeamOfBeam(b->m_nWholeNo), chain);
      }
    }
    EXPECT_EQ(chains, c.chains) << "case " << k;
    EXPECT_EQ(beams.GetMainBeamOfBeam(7), nullptr);  // in no continuous beam
  }
  DesignRun().m_nCurFloor = 0;
}

TEST_F(DriversTest, ContinuousBeamsReadFromTheDetailingFile) {
  dsntest::WriteFile(zavplat::Utf8FromWide(ghMethod::ProjectFolder().GetString()) + "/drwdata.json",
                     R"({"floors": [{"state": 1, "beams": [0, 0, 0], "columns": [0, 0],
                         "cntBeams": [{"segments": [3, 1], "reversed": [1], "supports": [3, 0, 2], "nonFrame": 1,
                                       "spans": [{"segments": [0, 1], "cantilever": [1, 1]}]}]}]})");
  drwProjectInfo::ClearData();
  ASSERT_EQ(drwProjectInfo::LoadProjectInfo(nullptr), 1);
  const drwModelFloor* floor = drwProjectInfo::FloorAt(0);
  ASSERT_NE(floor, nullptr);
  int position = -1;
  const drwCntBeam* cnt = floor->FindCntBeam(1, position);
  ASSERT_NE(cnt, nullptr);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(cnt->m_Reversed, (std::vector<int>{0, 1}));
  EXPECT_EQ(cnt->m_nNonFrame, 1);
  EXPECT_TRUE(cnt->HasSupportAt(1, 0));  // segment 1 runs against the beam: its I end is at boundary 2
  EXPECT_FALSE(cnt->HasSupportAt(1, 1));
  ASSERT_NE(cnt->SpanOf(1), nullptr);
  EXPECT_EQ(cnt->SpanOf(1)->m_nCantilever2, 1);
  EXPECT_EQ(floor->FindCntBeam(2, position), nullptr);
  EXPECT_EQ(position, -1);
  drwProjectInfo::ClearData();
}

TEST_F(DriversTest, Tower4StoreyOneBeamsTakeTheirKindsFromTheDetailingData) {
  // The example's own files: the split beam on x = 6 (60, 61) is one frame span, the beam from
  // wall 1 (65) a non-frame beam from the wall onto a beam, 66 the cantilever of the line y = 12.
  const std::string analysis =
      (std::filesystem::path(DSN_TEST_FIXTURES) / "../../../../../examples/tower4/analysis").lexically_normal().string();
  dsntest::WriteFile(zavplat::Utf8FromWide(ghMethod::ProjectFolder().GetString()) + "/drwdata.json",
                     dsntest::ReadFile(analysis + "/drwdata.json"));
  drwProjectInfo::ClearData();
  ASSERT_EQ(drwProjectInfo::LoadProjectInfo(nullptr), 1);
  zavplat::SPreSetFolder(zavplat::WideFromUtf8(analysis));
  in_.pFP = GetFP();
  in_.pFloor = drwProjectInfo::FloorAt(0);
  ghDesign_Beam beams;
  ASSERT_EQ(beams.Read(1, in_), 1);
  ASSERT_EQ(beams.m_arrBeam.GetSize(), 18);
  // Chains from support to support: the split beam is one chain of two beams; 18 beams, 17 chains.
  DesignRun().m_nCurFloor = 1;
  EXPECT_EQ(beams.FormMainMembers(1, in_), 17);
  const ghComMainBeam* split = beams.GetMainBeamOfBeam(60);
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(beams.GetMainBeamOfBeam(61), split);
  EXPECT_EQ(split->m_arrBeam.GetSize(), 2);
  EXPECT_NE(beams.GetMainBeamOfBeam(59), split);
  DesignRun().m_nCurFloor = 0;
  struct Row { int whole, supI, supJ, cantilever, type; };
  for (const Row& r : {Row{49, 3, 3, 0, 3}, Row{60, 3, 1, 0, 3}, Row{61, 1, 3, 0, 3}, Row{65, 9, 2, 0, 4},
                       Row{66, 3, 1, 1, 4}}) {
    const ghComBeam* b = beams.m_arrBeam[r.whole - 49];
    ASSERT_EQ(b->m_nWholeNo, r.whole);
    EXPECT_EQ(b->m_nEndSupI, r.supI) << r.whole;
    EXPECT_EQ(b->m_nEndSupJ, r.supJ) << r.whole;
    EXPECT_EQ(b->m_nCantilever, r.cantilever) << r.whole;
    EXPECT_EQ(b->m_nBeamType, r.type) << r.whole;
  }
  drwProjectInfo::ClearData();
}

TEST_F(DriversTest, ColumnsWithKindsPrecastAndForcesTopFirst) {
  ghDesign_Column columns;
  ASSERT_EQ(columns.Read(1, in_), 1);
  EXPECT_EQ(columns.m_arrColumn[1]->m_nPrecast, 0);  // the precast switch (1901) is off
  zavSetSPara(1901, 1);
  ASSERT_EQ(columns.Read(1, in_), 1);
  zavSParaReload();
  ASSERT_EQ(columns.m_arrColumn.GetSize(), 2);
  EXPECT_EQ(columns.m_arrColumn[0]->m_nColKind, 4);
  EXPECT_EQ(columns.m_arrColumn[1]->m_nColKind, 8);  // portal-frame column
  EXPECT_EQ(columns.m_arrColumn[1]->m_nPrecast, 1);
  EXPECT_EQ(columns.m_arrColumn[1]->m_nNodeTop, 12);
  EXPECT_FLOAT_EQ(columns.m_arrColumn[1]->m_fLength, 3.0f);
  EXPECT_EQ(columns.m_arrColumn[1]->Force(1, 1, 4), -60);  // N of the second section (the bottom)
  EXPECT_EQ(columns.m_arrColumn[1]->Force(1, 0, 0), -5);   // a column's Mx is c6 itself
  ghDesign_Beam beams;
  beams.Read(1, in_);
  columns.FormJoints(beams, in_);  // no main columns yet
  EXPECT_TRUE(columns.m_mapJointToMain.empty());
  // With a main column over column 2 its top joint lists the three beams once each.
  auto* main = new ghComMainColumn;
  main->m_nNo = 1;
  main->m_arrColumn.Add(columns.m_arrColumn[1]);
  columns.m_arrMainColumn.Add(main);
  columns.FormJoints(beams, in_);
  EXPECT_TRUE(columns.m_mapJointToMain.empty());  // no joint relations: the beams at the top node
  EXPECT_EQ(columns.m_arrColumn[1]->m_TopBeams, (std::vector<int>{5, 6, 7}));
  columns.FormColumnMainIndex();
  EXPECT_EQ(columns.m_mapColumnToMain.at(2), 1);
  EXPECT_EQ(LogLines("no main columns").size(), 1u);
}

TEST_F(DriversTest, ClearDeletesEveryMemberOnce) {
  ghDesign_Beam beams;
  g_deleted = 0;
  for (int i = 0; i < 3; ++i) beams.m_arrBeam.Add(new CountedBeam);
  beams.m_arrBeam.Add(nullptr);
  beams.m_arrMainBeam.Add(new ghComMainBeam);
  beams.IndexBeamsByNode();
  beams.Clear();
  EXPECT_EQ(g_deleted, 3);
  EXPECT_EQ(beams.m_arrBeam.GetSize(), 0);
  EXPECT_EQ(beams.m_arrMainBeam.GetSize(), 0);
  EXPECT_EQ(beams.m_mapNodeBeams.GetCount(), 0);
}

TEST_F(DriversTest, DesignLoopLinesInOrderWithOneThreadAndTheDebugStopOnce) {
  omp_set_num_threads(1);
  ghDesign_Beam beams;
  beams.Read(1, in_);
  DebugMemberNo() = 6;
  Answer(IDOK);
  std::vector<int> designed;
  const int notDesigned = beams.Design([&](ghComBeam& b) {
    designed.push_back(b.m_nWholeNo);
    return b.m_nWholeNo == 7 ? 0 : 1;
  });
  EXPECT_EQ(notDesigned, 1);
  EXPECT_EQ(designed, (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(dsntest::CountOf(L"msgbox", L"定位到该构件"), 1);
  EXPECT_EQ(LogLines("正在进行梁设计"),
            (std::vector<std::string>{"            正在进行梁设计：层 1 编号 1 全楼编号 5 线程号 0",
                                      "            正在进行梁设计：层 1 编号 2 全楼编号 6 线程号 0",
                                      "            正在进行梁设计：层 1 编号 3 全楼编号 7 线程号 0"}));
}

TEST_F(DriversTest, EmptyStoreyWritesOnlyTheStepLinesAndTheFollowUp) {
  ghDesign_Beam beams;
  EXPECT_EQ(beams.Design(), 0);
  zavSetSPara(125, 1);  // prestress data used: the follow-up has its line
  EXPECT_EQ(beams.Design(), 0);
  zavSParaReload();
  EXPECT_EQ(LogLines("梁设计").size(), 2u);
  EXPECT_EQ(LogLines("读取预应力梁普通钢筋").size(), 1u);  // silent with parameter 125 at 0
}

TEST_F(DriversTest, MembersWriteAndReadTheirRecords) {
  ghDesign_Column columns;
  columns.Read(1, in_);
  const std::string path = dir_ + "/m.data";
  {
    CFile f(CString(zavplat::WideFromUtf8(path).c_str()), CFile::modeCreate | CFile::modeReadWrite);
    columns.m_arrColumn[1]->Write(f);
  }
  CFile f(CString(zavplat::WideFromUtf8(path).c_str()), CFile::modeReadWrite);
  ghComColumn back;
  ASSERT_EQ(back.Read(f), 1);
  EXPECT_EQ(back.m_nWholeNo, 2);
  EXPECT_EQ(back.m_nColKind, 8);
  EXPECT_EQ(back.Force(1, 0, 4), -50);
  f.SetLength(f.GetLength() - 2);  // cut: the read fails and leaves no forces
  f.Seek(0, CFile::begin);
  ghComColumn cut;
  EXPECT_EQ(cut.Read(f), 0);
  EXPECT_EQ(cut.m_NL.GetCaseCount(), 0);
}

namespace {

// The properties of a member: model index `no` unless they name one.
std::string WithPMNo(const std::string& props, int no = 1) {
  if (props.find("PMNo") != std::string::npos) return props;
  return R"("PMNo": )" + std::to_string(no) + (props.empty() ? std::string() : ", " + props);
}

// One column (element 1, nodes 2 over 1) and one beam (element 2) with the given properties.
std::string OneMember(const std::string& columnProps, const std::string& beamProps, int excluded = 0) {
  return R"({"storeys": [{"number": 1, "towers": [{"tower": 1}]}],
    "nodes": [{"number": 1, "x": 0, "y": 0, "z": 0}, {"number": 2, "x": 0, "y": 0, "z": 3},
              {"number": 3, "x": 6, "y": 0, "z": 3}],
    "columns": [{"number": 1, "storey": 1, "tower": 1, "nodes": [2, 1], "props": {)" + WithPMNo(columnProps) + R"(}}],
    "beams": [{"number": 2, "storey": 1, "tower": 1, "nodes": [2, 3], "excluded": )" + std::to_string(excluded) +
         R"(, "props": {)" + WithPMNo(beamProps) + "}}]}";
}

// Reads storey 1 of a one-beam storey (the beam's properties given) written into `folder`; the
// beam, or null when the storey does not hold exactly it.
const ghComBeam* ReadOneBeam(ghDesign_Beam& beams, ghFloorInputs& in, const std::string& folder,
                             const std::string& beamProps) {
  dsntest::WriteFile(folder + "/spre.json", OneMember("", beamProps));
  zavplat::SPreSetFolder(zavplat::WideFromUtf8(folder));
  in.pFP = GetFP();
  beams.Read(1, in);
  return beams.m_arrBeam.GetSize() == 1 ? beams.m_arrBeam[0] : nullptr;
}

}  // namespace

TEST_F(DriversTest, ColumnKindsGradesAndBetaEFromThePreprocessingProperties) {
  struct Case {
    const char* props;
    int kind, corner;
    float betaE;
  };
  int n = 0;
  for (const Case& c : {Case{R"("Tran": 1, "BK": 1)", 7, 1, 1.0f}, Case{R"("BK": 1)", 6, 1, 1.0f},
                        Case{R"("GZZ": 1, "Tran": 1)", 9, 1, 1.0f}, Case{R"("Portal": 1)", 8, 1, 1.0f},
                        Case{R"("ZCZZ": 1, "Corner": 1)", 10, 3, 1.0f}, Case{R"("PortalKFZ": 1)", 11, 1, 1.0f},
                        Case{R"("HN": 1, "BetaE": -0.8)", 4, 1, 1.0f}, Case{R"("BetaE": -0.8)", 4, 1, 0.8f}}) {
    const std::string folder = dir_ + "/k" + std::to_string(++n);
    dsntest::WriteFile(folder + "/spre.json", OneMember(c.props, ""));
    zavplat::SPreSetFolder(zavplat::WideFromUtf8(folder));
    in_.pFP = GetFP();
    ghDesign_Column columns;
    columns.Read(1, in_);
    ASSERT_EQ(columns.m_arrColumn.GetSize(), 1) << c.props;
    EXPECT_EQ(columns.m_arrColumn[0]->m_nColKind, c.kind) << c.props;
    EXPECT_EQ(columns.m_arrColumn[0]->m_nCorner, c.corner) << c.props;
    EXPECT_FLOAT_EQ(columns.m_arrColumn[0]->m_fBetaE, c.betaE) << c.props;
  }
}

TEST_F(DriversTest, MaterialsGradesAndPerformanceTargets) {
  struct Case {
    const char* props;
    int p1607, p1601, p1603, matSteel;
    int comKind, sectType, steelKind, t1, t2;
  };
  int n = 0;
  for (const Case& c : {
           Case{R"("PMMatType": 5, "SteelKind": 2.6, "KZDJ": 70103)", 0, 0, 160301, 0, 5, 2, 3, 70501, 70501},
           Case{R"("PMMatType": 101)", 0, 0, 160301, 0, 6, 1, 0, 70501, 70501},
           Case{R"("PMMatType": 1001)", 0, 0, 160301, 1, 1001, 2, 0, 70501, 70501},
           Case{R"("DZXJM": 5, "DZZJM": 3)", 1, 160104, 160302, 0, 0, 1, 0, 70504, 70501},
           Case{R"("ZZXJM": 2, "ZZZJM": 1)", 1, 160104, 160301, 0, 0, 1, 0, 70502, 70503},
           Case{R"("ZZXJM": 2, "ZZZJM": 1)", 1, 160101, 160301, 0, 0, 1, 0, 70502, 70503},
           Case{R"("ZZXJM": 2, "ZZZJM": 1)", 0, 160101, 160301, 0, 0, 1, 0, 70501, 70501}}) {
    zavSetSPara(1607, c.p1607);
    zavSetSPara(1601, c.p1601);
    zavSetSPara(1603, c.p1603);
    DesignRun().m_nCustomMatSteel = c.matSteel;
    ghDesign_Beam beams;
    const ghComBeam* one = ReadOneBeam(beams, in_, dir_ + "/m" + std::to_string(++n), c.props);
    ASSERT_NE(one, nullptr) << c.props;
    const ghComBeam& b = *one;
    EXPECT_EQ(b.m_nComKind, c.comKind) << c.props;
    EXPECT_EQ(b.m_nSectType, c.sectType) << c.props;
    EXPECT_EQ(b.m_nSteelKind, c.steelKind) << c.props;
    EXPECT_EQ(b.m_nTarget1, c.t1) << c.props;
    EXPECT_EQ(b.m_nTarget2, c.t2) << c.props;
  }
  DesignRun().m_nCustomMatSteel = 0;
  zavSParaReload();
}

TEST_F(DriversTest, SeismicGradeAndTargetsAreTheBaseFieldsAfterAReadBack) {
  // The base's combination forming and seismic factor read these: a grade-three beam must not
  // count as non-seismic (70106) there.
  dsntest::WriteFile(dir_ + "/g/spre.json", OneMember("", R"("KZDJ": 70104, "ZZZJM": 1, "ZZXJM": 2)"));
  zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_ + "/g"));
  in_.pFP = GetFP();
  zavSetSPara(1607, 1);
  zavSetSPara(1601, 160101);
  zavSetSPara(1603, 160301);
  ghDesign_Beam beams;
  beams.Read(1, in_);
  zavSParaReload();
  ASSERT_EQ(beams.m_arrBeam.GetSize(), 1);
  const std::string path = dir_ + "/g/b.data";
  {
    CFile f(CString(zavplat::WideFromUtf8(path).c_str()), CFile::modeCreate | CFile::modeReadWrite);
    beams.m_arrBeam[0]->Write(f);
  }
  CFile f(CString(zavplat::WideFromUtf8(path).c_str()), CFile::modeRead);
  ghComBeam back;
  ASSERT_EQ(back.Read(f), 1);
  ghComBase& base = back;
  EXPECT_EQ(base.m_nSeisGrade, 70104);
  base.m_nSpecial = 1;  // a special member's grade factor: 1.1 for grade three
  EXPECT_FLOAT_EQ(base.GetGradeFactor(), 1.1f);
  EXPECT_EQ(base.m_nPerfTarget1, 70502);
  EXPECT_EQ(base.m_nPerfTarget2, 70503);
}

TEST_F(DriversTest, BeamKindsFromTheSpecialAttributesInTheirOrder) {
  struct Case {
    const char* props;
    int type, xj, transfer, comKind, redist;
  };
  int n = 0;
  for (const Case& c : {Case{"", 3, 0, 0, 1, 1}, Case{R"("LL": 1, "XJKind": 2, "ZHL": 1)", 5, 3, 0, 1, 0},
                        Case{R"("LL": 1, "XJKind": 3)", 5, 2, 0, 1, 0}, Case{R"("Tran": 1, "Portal": 1)", 6, 0, 1, 1, 1},
                        Case{R"("Tran": 2)", 7, 0, 1, 1, 1}, Case{R"("Portal": 1, "Crane": 1)", 8, 0, 0, 1, 1},
                        Case{R"("HNL": 1)", 9, 0, 0, 1, 1}, Case{R"("ZHL": 1, "Crane": 1)", 10, 0, 0, 6, 1},
                        Case{R"("Crane": 1)", 14, 0, 0, 1, 1}}) {
    ghDesign_Beam beams;
    const std::string props = std::string(R"("PMMatType": 1)") + (*c.props ? std::string(", ") + c.props : "");
    const ghComBeam* one = ReadOneBeam(beams, in_, dir_ + "/t" + std::to_string(++n), props);
    ASSERT_NE(one, nullptr) << c.props;
    const ghComBeam& b = *one;
    EXPECT_EQ(b.m_nBeamType, c.type) << c.props;
    EXPECT_EQ(b.m_nXJKind, c.xj) << c.props;
    EXPECT_EQ(b.m_nTransferBeam, c.transfer) << c.props;
    EXPECT_EQ(b.m_nComKind, c.comKind) << c.props;
    EXPECT_EQ(b.m_nRedistBeam, c.redist) << c.props;
  }
}

TEST_F(DriversTest, ExcludedElementsAndMembersWithoutADetailingSegmentAreLeftOut) {
  dsntest::WriteFile(dir_ + "/x/spre.json", OneMember("", "", 1));
  zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_ + "/x"));
  in_.pFP = GetFP();
  ghDesign_Beam beams;
  beams.Read(1, in_);
  EXPECT_EQ(beams.m_arrBeam.GetSize(), 0);  // excluded
  dsntest::WriteFile(dir_ + "/y/spre.json", OneMember(R"("PMNo": 3)", R"("PMNo": 2)"));
  zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_ + "/y"));
  in_.pFP = GetFP();
  ghDesign_Column columns;
  columns.Read(1, in_);
  beams.Read(1, in_);
  EXPECT_EQ(columns.m_arrColumn.GetSize(), 0);  // segment 3 of 2
  ASSERT_EQ(beams.m_arrBeam.GetSize(), 1);      // segment 2 of 3
  // No model index: left out, not taken by its position in the storey.
  dsntest::WriteFile(dir_ + "/z/spre.json", OneMember(R"("PMNo": 0)", R"("PMNo": 0)"));
  zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_ + "/z"));
  in_.pFP = GetFP();
  columns.Read(1, in_);
  beams.Read(1, in_);
  EXPECT_EQ(columns.m_arrColumn.GetSize(), 0);
  EXPECT_EQ(beams.m_arrBeam.GetSize(), 0);
  EXPECT_EQ(LogLines("names no detailing segment"),
            (std::vector<std::string>{"          柱 1: PMNo 3 names no detailing segment (2): left out",
                                      "          柱 1: PMNo 0 names no detailing segment (2): left out",
                                      "          梁 2: PMNo 0 names no detailing segment (3): left out"}));
}

TEST_F(DriversTest, StoreyReadBackFromTheMemberResultFile) {
  // Beams 5 and 6 as one chain, 6 running against it; a second chain of beam 7 and a null slot.
  drwCntBeam cnt;
  cnt.m_Segments = {1, 2};
  cnt.m_Reversed = {0, 1};
  cnt.m_Supports = {3, 0, 3};
  floor_.m_CntBeams = {cnt};
  ghDesign_Beam beams;
  ghDesign_Column columns;
  beams.Read(1, in_);
  columns.Read(1, in_);
  ASSERT_EQ(beams.FormMainMembers(1, in_), 1);
  auto* second = new ghComMainBeam;
  second->m_nNo = 2;
  second->m_nFloor = 1;
  second->Add(beams.m_arrBeam[2], 1);
  second->Add(nullptr, 1);
  beams.m_arrMainBeam.Add(second);
  ghResultFileSet files;
  files.m_strBaseFolder = CString(zavplat::WideFromUtf8(dir_).c_str());
  ghMemberResultIndex index;
  index.StartRun(1);
  ghFloorRecords records;
  for (INT_PTR i = 0; i < beams.m_arrBeam.GetSize(); ++i) records[1].push_back(beams.m_arrBeam[i]);
  for (INT_PTR i = 0; i < beams.m_arrMainBeam.GetSize(); ++i) records[2].push_back(beams.m_arrMainBeam[i]);
  for (INT_PTR i = 0; i < columns.m_arrColumn.GetSize(); ++i) records[3].push_back(columns.m_arrColumn[i]);
  ASSERT_EQ(SaveFloorDesignResults(files, index, 1, 1, records), 1);
  CFile* file = files.GetResultFile(101);
  ASSERT_EQ(ReadMemberResultIndex(file, index), 1);
  ASSERT_EQ(ReadFloorResultIndex(file, 1, index), 1);
  ghDesign_Beam backBeams;
  ghDesign_Column backColumns;
  ASSERT_EQ(backBeams.ReadFromResultFile(file, index.m_FloorLists[1], index.m_FloorLists[2]), 1);
  ASSERT_EQ(backColumns.ReadFromResultFile(file, index.m_FloorLists[3]), 1);
  ASSERT_EQ(backBeams.m_arrBeam.GetSize(), 3);
  EXPECT_EQ(backBeams.m_arrBeam[1]->m_nEndSupJ, 1);
  EXPECT_EQ(backBeams.m_arrBeam[0]->Force(1, 8, 0), -4);
  ghDesign_Beam::BeamList at;
  EXPECT_EQ(backBeams.GetBeamsAtNode(912, at), 1);
  // The chains come back over the beams read back, the beams linked to them again.
  ASSERT_EQ(backBeams.m_arrMainBeam.GetSize(), 2);
  const ghComMainBeam* chain = backBeams.m_arrMainBeam[0];
  ASSERT_EQ(chain->m_arrBeam.GetSize(), 2);
  EXPECT_EQ(chain->m_arrBeam[0], backBeams.m_arrBeam[0]);
  EXPECT_EQ(chain->m_arrBeam[1], backBeams.m_arrBeam[1]);
  EXPECT_EQ(chain->m_arrDir[1], -1);
  EXPECT_EQ(backBeams.m_arrBeam[1]->m_pMainBeam, chain);
  const ghComMainBeam* withNull = backBeams.m_arrMainBeam[1];
  ASSERT_EQ(withNull->m_arrBeam.GetSize(), 2);
  EXPECT_EQ(withNull->m_arrBeam[1], nullptr);
  EXPECT_EQ(withNull->m_arrDir.GetSize(), 2);
  EXPECT_EQ(backBeams.m_arrBeam[2]->m_pMainBeam, withNull);
  ASSERT_EQ(backColumns.m_arrColumn.GetSize(), 2);
  EXPECT_EQ(backColumns.m_arrColumn[1]->m_nColKind, 8);
}

TEST_F(DriversTest, AShortChainRecordReadsAsNothing) {
  ghComBeam beam;
  beam.m_nFloor = 1;
  beam.m_nTower = 1;
  beam.m_nNo = 4;
  ghComMainBeam chain;
  chain.m_nNo = 1;
  chain.Add(&beam, 1);
  const std::string path = dir_ + "/chain.data";
  {
    CFile f(CString(zavplat::WideFromUtf8(path).c_str()), CFile::modeCreate | CFile::modeReadWrite);
    chain.Write(f);
    f.SetLength(f.GetLength() - 2);
  }
  CFile f(CString(zavplat::WideFromUtf8(path).c_str()), CFile::modeRead);
  ghComMainBeam back;
  back.Add(&beam, 1);  // a read starts from an empty chain
  int asked = 0;
  EXPECT_EQ(back.Read(f, [&](int, int, int number) { return ++asked, number == 4 ? &beam : nullptr; }), 0);
  EXPECT_EQ(back.m_arrBeam.GetSize(), 0);
  EXPECT_EQ(back.m_arrDir.GetSize(), 0);
  EXPECT_EQ(asked, 1);
}

TEST_F(DriversTest, MainColumnsChainTheSegmentsOfAModelColumnBottomToTop) {
  // Columns 32 (upper half), 31 (lower half) and 33 (beside them, top at 1.0 m), all of model
  // column 1. On an ordinary storey they form one chain by the model column, ordered by the
  // elevations of their tops; on the excluded storey only the segments joined end to end do.
  dsntest::WriteFile(dir_ + "/c/spre.json", R"({"storeys": [{"number": 1, "towers": [{"tower": 1}]}],
    "nodes": [{"number": 1, "x": 0, "y": 0, "z": 0}, {"number": 21, "x": 0, "y": 0, "z": 1.5},
              {"number": 11, "x": 0, "y": 0, "z": 3}, {"number": 2, "x": 6, "y": 0, "z": 0},
              {"number": 12, "x": 6, "y": 0, "z": 1.0}],
    "columns": [{"number": 32, "storey": 1, "tower": 1, "noInStorey": 2, "nodes": [11, 21], "props": {"PMNo": 1}},
                {"number": 31, "storey": 1, "tower": 1, "noInStorey": 1, "nodes": [21, 1], "props": {"PMNo": 1}},
                {"number": 33, "storey": 1, "tower": 1, "noInStorey": 3, "nodes": [12, 2], "props": {"PMNo": 1}}]})");
  zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_ + "/c"));
  in_.pFP = GetFP();
  struct Case {
    int excluded;
    std::vector<std::vector<int>> chains;
  };
  for (const Case& c : {Case{0, {{33, 31, 32}}}, Case{1, {{31, 32}, {33}}}}) {
    DesignRun().m_nExcludedFloor = c.excluded;
    ghDesign_Column columns;
    ASSERT_EQ(columns.Read(1, in_), 1);
    for (INT_PTR k = 0; k < columns.m_arrColumn.GetSize(); ++k)  // the storey's own numbering
      EXPECT_EQ(columns.m_arrColumn[k]->m_nNo, columns.m_arrColumn[k]->m_nWholeNo - 30);
    columns.FormMainMembers(1, in_);
    std::vector<std::vector<int>> chains;
    for (INT_PTR m = 0; m < columns.m_arrMainColumn.GetSize(); ++m) {
      const ghComMainColumn* main = columns.m_arrMainColumn[m];
      EXPECT_EQ(main->m_nNo, m + 1);
      chains.emplace_back();
      for (INT_PTR k = 0; k < main->m_arrColumn.GetSize(); ++k) {
        chains.back().push_back(main->m_arrColumn[k]->m_nWholeNo);
        // The index goes by whole-building number (the member numbers 1-3 would also fit).
        EXPECT_EQ(columns.m_mapColumnToMain.at(main->m_arrColumn[k]->m_nWholeNo), main->m_nNo);
      }
    }
    EXPECT_EQ(chains, c.chains) << "excluded " << c.excluded;
  }
  DesignRun().m_nExcludedFloor = 0;
}

TEST_F(DriversTest, JointsTakeBeamsWithinTenMillimetresOfALowerSegment) {
  // A main column of two segments in the storey: the lower one up to node 21 (1.5 m), the top
  // one up to node 11 (3 m); beam 5 meets joint 7 at 5 mm above node 21, beam 6 at 15 mm.
  const char spre[] = R"({"storeys": [{"number": 1, "standard": 1, "towers": [{"tower": 1}]}],
    "nodes": [{"number": 1, "x": 0, "y": 0, "z": 0}, {"number": 21, "x": 0, "y": 0, "z": 1.5},
              {"number": 11, "x": 0, "y": 0, "z": 3, "modelNo": 911},
              {"number": 22, "x": 0.1, "y": 0, "z": 1.505, "modelNo": 922},
              {"number": 23, "x": 0.1, "y": 0, "z": 1.515, "modelNo": 923},
              {"number": 13, "x": 6, "y": 0, "z": 1.5}],
    "columns": [{"number": 1, "storey": 1, "tower": 1, "nodes": [21, 1], "props": {"PMNo": 1}},
                {"number": 2, "storey": 1, "tower": 1, "nodes": [11, 21], "props": {"PMNo": 2}}],
    "beams": [{"number": 5, "storey": 1, "tower": 1, "noInStorey": 1, "nodes": [22, 13], "props": {"PMNo": 1}},
              {"number": 6, "storey": 1, "tower": 1, "noInStorey": 2, "nodes": [23, 13], "props": {"PMNo": 2}}]})";
  dsntest::WriteFile(dir_ + "/j/spre.json", spre);
  zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_ + "/j"));
  dsntest::WriteFile(zavplat::Utf8FromWide(ghMethod::ProjectFolder().GetString()) + "/modrel.json",
                     R"({"joints": [{"standard": 1, "node": 911, "joint": 7}, {"standard": 1, "node": 922, "joint": -7},
                                    {"standard": 1, "node": 923, "joint": 7}]})");
  in_.pFP = GetFP();
  ghDesign_Beam beams;
  ghDesign_Column columns;
  beams.Read(1, in_);
  columns.Read(1, in_);
  ASSERT_EQ(columns.m_arrColumn.GetSize(), 2);
  auto* main = new ghComMainColumn;
  main->m_nNo = 1;
  main->m_arrColumn.Add(columns.m_arrColumn[0]);  // chain order: the top segment last
  main->m_arrColumn.Add(columns.m_arrColumn[1]);
  columns.m_arrMainColumn.Add(main);
  columns.FormJoints(beams, in_);
  EXPECT_EQ(columns.m_mapJointToMain.at(7), 1);
  EXPECT_EQ(columns.m_arrColumn[0]->m_TopBeams, std::vector<int>{5});  // 5 mm: at the lower segment
  EXPECT_EQ(columns.m_arrColumn[1]->m_TopBeams, std::vector<int>{6});  // 15 mm: the top segment
  EXPECT_TRUE(columns.m_arrColumn[0]->m_BottomBeams.empty());
}

TEST_F(DriversTest, EndSupportCodesFromColumnsAndWalls) {
  // Beam 5 from the top of column 1 to node 12, beam 6 from node 12 to node 13 on a wall; the
  // column at node 12 is the case's column.
  struct Case {
    const char* columnProps;
    int supJ5;
  };
  int n = 0;
  for (const Case& c : {Case{"", 3}, Case{R"("Tran": 1)", 5}, Case{R"("BK": 1, "Tran": 1)", 4}}) {
    const std::string folder = dir_ + "/s" + std::to_string(++n);
    dsntest::WriteFile(folder + "/spre.json", std::string(R"({"storeys": [{"number": 1, "towers": [{"tower": 1}]}],
      "nodes": [{"number": 1, "x": 0, "y": 0, "z": 0}, {"number": 2, "x": 6, "y": 0, "z": 0},
                {"number": 11, "x": 0, "y": 0, "z": 3}, {"number": 12, "x": 6, "y": 0, "z": 3},
                {"number": 13, "x": 9, "y": 0, "z": 3}, {"number": 14, "x": 12, "y": 0, "z": 3}],
      "columns": [{"number": 1, "storey": 1, "tower": 1, "nodes": [11, 1], "props": {"PMNo": 1}},
                  {"number": 2, "storey": 1, "tower": 1, "nodes": [12, 2], "props": {)") + WithPMNo(c.columnProps, 2) +
                  R"(}}],
      "walls": [{"number": 1, "storey": 1, "nodes": [13, 14]}],
      "beams": [{"number": 5, "storey": 1, "tower": 1, "noInStorey": 1, "nodes": [11, 12], "props": {"PMNo": 1}},
                {"number": 6, "storey": 1, "tower": 1, "noInStorey": 2, "nodes": [12, 13], "props": {"PMNo": 2}}]})");
    zavplat::SPreSetFolder(zavplat::WideFromUtf8(folder));
    in_.pFP = GetFP();
    ghDesign_Beam beams;
    beams.Read(1, in_);
    ASSERT_EQ(beams.m_arrBeam.GetSize(), 2);
    EXPECT_EQ(beams.m_arrBeam[0]->m_nEndSupI, 3) << c.columnProps;
    EXPECT_EQ(beams.m_arrBeam[0]->m_nEndSupJ, c.supJ5) << c.columnProps;
    EXPECT_EQ(beams.m_arrBeam[1]->m_nEndSupJ, 9) << c.columnProps;  // a wall node
    EXPECT_EQ(beams.m_arrBeam[1]->m_nCantilever, 0);
  }
}
