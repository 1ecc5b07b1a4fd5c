// The project commands and the routines behind them: what they read, write, delete and ask.
#include "ProjectTestSupport.h"

#include <algorithm>

#include <zav_spara/zavspara.h>
#include <zavshost.h>

#include "GlobalOtherInfo.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "base/EntityProperties.h"
#include "beam/ZAVBeam.h"
#include "core/BeamCreators.h"
#include "core/EntityFactory.h"
#include "definitions/ZAVColumnDef.h"
#include "defservices/DefinitionReuse.h"
#include "project/ProjectOnDisk.h"
#include "project/SaveOverlays.h"

namespace answers = zavplat::answers;
using zavplat::testing::TranscriptHas;

namespace {

constexpr int kYes = 6, kNo = 7, kCancel = 2;
// A parameter whose value tells which project's parameters a file holds.
constexpr int kMarkedParameter = 617;

class ProjectCommands : public ProjectTest {
 protected:
  // A beam on the current storey that the design marked as over its limits.
  static CZAVBeam* AddOverrunBeam() {
    CZAVBzcInfo* floor = CModelProject::GetCurrentBzc();
    CZAVNode* a = AddNode(floor, 0, 0, 0, 0, 0, 1);
    CZAVNode* b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
    CZAVGrid* g = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
    int defId = 0;
    CZAVBeamDef* def = FindOrAddBeamDef(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, defId, 1, L"");
    CZAVBeam* beam = AddBeam(floor, 0, GetBlockIdIndex(def), g, 0, 0, 0, 0.0, 1);
    if (beam) SetTextProperty(beam, L"Overrun", L"超筋");
    return beam;
  }
  bool Run(const wchar_t* name) { return m4vInterfaceMgr::RunCmdFromName(name) != 0; }
  void RunScripted(const wchar_t* name, const std::wstring& param) {
    zavplat::host::PushScriptParam(L"-path " + param);
    SetRunScript(true);
    m4vInterfaceMgr::RunCmdFromName(name);
    SetRunScript(false);
  }
};

}  // namespace

TEST_F(ProjectCommands, TheFormatComesFromThePath) {
  NewProject();
  ASSERT_EQ(SaveCurrentProject(0), 1);
  CloseCurrentProject();
  // No extension: the project file P.zav.
  EXPECT_EQ(OpenModelFile(Path("p"), 1), 1);
  EXPECT_EQ(zavsvc::GetProjectFileName(), Path("p"));
  // ".zmd" needs the converter library, which is not here; ".txt" cannot be read at all.
  EXPECT_EQ(OpenModelFile(Path("p.zmd"), 1), 0);
  EXPECT_TRUE(HasError(L"cannot open " + std::wstring(Path("p.zmd").GetString()) + L": the converter library"));
  EXPECT_EQ(OpenModelFile(Path("p.txt"), 1), 0);
  EXPECT_TRUE(HasError(L"cannot open " + std::wstring(Path("p.txt").GetString()) + L": unsupported format"));
  EXPECT_EQ(zavsvc::GetProjectFileName(), Path("p"));
}

TEST_F(ProjectCommands, TheRibbonFollowsTheStoreyOfTheLastSave) {
  NewProject();
  // A stored storey number that names no standard storey (5 of 1).
  SetLeaveLayerNo(5);
  ASSERT_EQ(WriteProjectFile(Path("p")), 1);
  CloseCurrentProject();
  ASSERT_EQ(OpenModelFile(Path("p.zav"), 1), 1);
  EXPECT_EQ(QGetCurrentRibbonLabel(), CString(L"IDModule_Axis"));
  ASSERT_EQ(SaveCurrentProject(0), 1);  // stores the current storey: 1
  CloseCurrentProject();
  ASSERT_EQ(OpenModelFile(Path("p.zav"), 1), 1);
  EXPECT_EQ(QGetCurrentRibbonLabel(), CString(L"IDModule_VORNAUP"));
  EXPECT_EQ(GetCurrentBzcNo(), 1);
}

// A new project over an older one of the same name changes nothing on disk (not even the
// parameters, whatever is set meanwhile) until its first save; that save replaces P.zav, writes
// the parameters and removes the older project's side files.
TEST_F(ProjectCommands, ANewProjectReplacesAnOlderOneOnlyAtItsFirstSave) {
  NewProject();
  ASSERT_NE(AddBzcInfo(0, 0.0, 0.0, nullptr, 0), nullptr);
  zavSetSPara(kMarkedParameter, 1);
  ASSERT_EQ(SaveCurrentProject(0), 1);
  ASSERT_EQ(zavSParaSave(), 1);
  CloseCurrentProject();
  for (const char* f : {"p.zg", "p.pvp", "p.zvb"}) Touch(f);
  const auto before = Snapshot();

  NewProject();
  zavSetSPara(kMarkedParameter, 2);
  EXPECT_EQ(zavSParaSave(), 1);
  EXPECT_TRUE(Snapshot() == before);
  ASSERT_EQ(SaveCurrentProject(0), 1);
  EXPECT_TRUE(Bytes("p.zav") != before.at("p.zav"));
  for (const char* f : {"p.zg", "p.pvp", "p.zvb"}) EXPECT_FALSE(Exists(f)) << f;
  CloseCurrentProject();
  ASSERT_EQ(OpenModelFile(Path("p.zav"), 1), 1);
  EXPECT_EQ(zavGetSPara(kMarkedParameter)->lVal, 2);
  CloseCurrentProject();

  // Outside the modelling modules only the name is set: nothing is deleted either.
  for (const char* f : {"p.zg", "p.zvb"}) Touch(f);
  const auto prepared = Snapshot();
  ASSERT_EQ(PrepareNewProjectFile(Path("p"), 0), 1);
  EXPECT_TRUE(Snapshot() == prepared);
  EXPECT_EQ(zavsvc::GetProjectFileName(), Path("p"));
}

TEST_F(ProjectCommands, SaveAsWritesTheCopyAndTakesTheParametersOfTheProjectFolder) {
  NewProject();
  ASSERT_EQ(SaveCurrentProject(0), 1);
  Touch("spara.par", "parameters");
  std::filesystem::create_directory(Host("other"));
  const std::string old = Bytes("p.zav");
  Queue(answers::File(Path("other/q.zav").GetString()));
  ASSERT_TRUE(Run(L"zav_saveas"));
  EXPECT_TRUE(Exists("other/q.zav"));
  EXPECT_EQ(Bytes("other/spara.par"), "parameters");
  EXPECT_EQ(Bytes("other/q.spara.json"), Bytes("p.spara.json"));
  EXPECT_EQ(zavsvc::GetProjectFileName(), Path("other/q"));
  EXPECT_EQ(zavsvc::GetModuleDataState(), 0);
  EXPECT_TRUE(Bytes("p.zav") == old);
}

TEST_F(ProjectCommands, RestoreLoadsTheBackupUnderTheProjectsOwnNameAndNeverWritesTheBackup) {
  NewProject();
  ASSERT_EQ(SaveCurrentProject(0), 1);
  ASSERT_EQ(SaveCurrentProject(0), 1);  // the real-time backup keeps the first file
  const auto backups = ListBackups(Path("p"));
  ASSERT_EQ(backups.size(), 1u);
  // Shown as this system writes paths; an answer with the other separator names it too.
  std::wstring shown = backups[0].path.GetString();
  EXPECT_EQ(shown.find(L'\\'), std::wstring::npos);
  EXPECT_NE(shown.find(L"/backup/p_"), std::wstring::npos);
  const std::string backupHost = zavplat::ToHostPath(shown);
  const std::string backupBytes = Bytes(backupHost.substr(dir.size() + 1));
  std::replace(shown.begin(), shown.end(), L'/', L'\\');
  Queue(answers::File(shown));
  ASSERT_TRUE(Run(L"zav_RestoreFile"));
  EXPECT_EQ(zavsvc::GetProjectFileName(), Path("p"));
  EXPECT_EQ(zavsvc::GetModuleDataState(), 0);
  ASSERT_EQ(SaveCurrentProject(0), 1);
  EXPECT_TRUE(Bytes(backupHost.substr(dir.size() + 1)) == backupBytes);
}

// Saved under another name before its first save, a new project leaves the older project of its
// own name whole, and the copy takes the parameters the new project holds in memory.
TEST_F(ProjectCommands, SaveAsOfANewProjectLeavesTheOlderProjectWhole) {
  NewProject();
  zavSetSPara(kMarkedParameter, 1);
  ASSERT_EQ(SaveCurrentProject(0), 1);
  ASSERT_EQ(zavSParaSave(), 1);
  CloseCurrentProject();
  Touch("p.zg");
  const auto before = Snapshot();
  NewProject();
  zavSetSPara(kMarkedParameter, 2);
  zavSParaSave();
  Queue(answers::File(Path("q.zav").GetString()));
  ASSERT_TRUE(Run(L"zav_saveas"));
  for (const auto& [file, bytes] : before) EXPECT_TRUE(Bytes(file) == bytes) << file;
  EXPECT_FALSE(projectdisk::IsNewProject());
  CloseCurrentProject();
  ASSERT_EQ(OpenModelFile(Path("q.zav"), 1), 1);
  EXPECT_EQ(zavGetSPara(kMarkedParameter)->lVal, 2);
}

TEST_F(ProjectCommands, RestoreRefusesAFileThatIsNotOneOfTheBackups) {
  NewProject();
  ASSERT_EQ(SaveCurrentProject(0), 1);
  Queue(answers::File(Path("p.zav").GetString()));
  ASSERT_TRUE(Run(L"zav_RestoreFile"));
  EXPECT_TRUE(TranscriptHas({{L"log", L"restore: not a backup of this project: " + std::wstring(Path("p.zav").GetString())}}));
  EXPECT_EQ(zavsvc::GetModuleDataState(), 100);
}

// "zav_new" asks before it replaces a saved project, from a script and through its file dialog
// alike; No ends it with nothing changed, Yes makes the new project and still writes nothing
// until it is saved. (No answer is No: the zavs runs show it.)
TEST_F(ProjectCommands, NewAsksBeforeReplacingASavedProjectOnBothRoads) {
  NewProject();
  CZAVBzcInfo* second = AddBzcInfo(0, 0.0, 0.0, nullptr, 0);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(SaveCurrentProject(0), 1);
  const auto saved = Snapshot();
  const std::wstring question = std::wstring(Path("p.zav").GetString()) + L" 已存在。要替换它吗?";
  // The dialog road takes the file first, then the answer to the question.
  const auto runNew = [&](bool dialog, const std::vector<zavplat::Answer>& replies) {
    if (dialog) Queue(answers::File(Path("p.zav").GetString()));
    for (const auto& a : replies) Queue(a);
    if (dialog) Run(L"zav_new");
    else RunScripted(L"zav_new", std::wstring(Path("p").GetString()));
  };
  for (bool dialog : {false, true}) {
    zavplat::Transcript::Instance().Clear();
    runNew(dialog, {answers::MsgBox(kNo)});
    EXPECT_EQ(zavplat::Transcript::Instance().Count(L"msgbox"), 1u) << dialog;
    EXPECT_TRUE(TranscriptHas({{L"msgbox", question}})) << dialog;
    EXPECT_EQ(GetStandardStoreys().size(), 2u) << dialog;
    EXPECT_TRUE(Snapshot() == saved) << dialog;
  }
  runNew(true, {answers::MsgBox(kYes)});
  EXPECT_EQ(GetStandardStoreys().size(), 1u);
  EXPECT_TRUE(Snapshot() == saved);
}

TEST_F(ProjectCommands, OpeningAnotherProjectOffersToSaveUnsavedChanges) {
  NewProject("a");
  ASSERT_EQ(SaveCurrentProject(0), 1);
  Queue(answers::MsgBox(kNo));  // a new project asks whenever one is open
  NewProject("b");
  ASSERT_EQ(zavsvc::GetModuleDataState(), 0);
  Queue(answers::MsgBox(kCancel));
  RunScripted(L"zav_opennew", std::wstring(Path("a.zav").GetString()));
  EXPECT_TRUE(TranscriptHas({{L"msgbox", L"是否保存当前工程?"}}));
  EXPECT_EQ(zavsvc::GetProjectFileName(), Path("b"));
  Queue(answers::MsgBox(kYes));
  RunScripted(L"zav_opennew", std::wstring(Path("a.zav").GetString()));
  EXPECT_TRUE(Exists("b.zav"));
  EXPECT_EQ(zavsvc::GetProjectFileName(), Path("a"));
}

TEST_F(ProjectCommands, UndoShowsTheCurrentStoreyInTheStoreyBoxAgain) {
  NewProject();
  QCuiComboBoxEdit* combo = QCuiComboBoxEdit::LoadElement(L"ID_Floors");
  combo->SetCurSel(combo->GetCount() - 1);  // the box shows "add a storey"
  ASSERT_TRUE(Run(L"zav_undosr"));
  EXPECT_EQ(combo->GetItemData(combo->GetCurSel()), GetStandardStoreys()[0]->GetID());
}

TEST_F(ProjectCommands, TheOverLimitColoursAreNeverSaved) {
  NewProject();
  CZAVBeam* beam = AddOverrunBeam();
  ASSERT_NE(beam, nullptr);
  // A shown reference of the beam (as an assembled natural storey would hold).
  ASSERT_NE(g_pModelProject->AddInsert(beam, m4vUniqueID(), m4vMatrix3d()), nullptr);
  std::vector<m4vDbInsert*> refs;
  beam->Enum(refs);
  ASSERT_FALSE(refs.empty());
  const m4vDbColor own = refs[0]->GetColor();
  ASSERT_EQ(SaveCurrentProject(0), 1);
  const int state = zavsvc::GetModuleDataState();

  ShowOverrunMembers();
  EXPECT_EQ(ShowOverrunFlag, 1);
  EXPECT_EQ(zavsvc::GetModuleDataState(), state);
  EXPECT_TRUE(refs[0]->GetColor() == m4vDbColor::fromRGB(255, 0, 0));
  ASSERT_EQ(SaveCurrentProject(0), 1);  // switches the display off first
  EXPECT_EQ(ShowOverrunFlag, 0);
  EXPECT_TRUE(refs[0]->GetColor() == own);
  CloseCurrentProject();
  ASSERT_EQ(OpenModelFile(Path("p.zav"), 0), 1);
  for (CZAVEntity* e : CollectOverrunMembers()) {
    std::vector<m4vDbInsert*> back;
    e->Enum(back);
    for (m4vDbInsert* r : back) EXPECT_TRUE(r->GetColor() == own);
  }
}

TEST_F(ProjectCommands, OutsideTheModellingModulesTheOverLimitMembersComeFromTheExternalTable) {
  NewProject();
  ASSERT_NE(AddOverrunBeam(), nullptr);
  ASSERT_EQ(CollectOverrunMembers().size(), 1u);
  ASSERT_EQ(m4vInterfaceMgr::MoveCurrentBlocktabletoExternBlocktable(), 1);
  EXPECT_TRUE(CollectOverrunMembers().empty());  // a modelling module reads the working table
  zavsvc::SetCurrentModule(7);
  EXPECT_EQ(CollectOverrunMembers().size(), 1u);
  zavsvc::SetCurrentModule(1);
  ASSERT_EQ(m4vInterfaceMgr::MoveExternBlocktabletoCurrentBlocktable(1), 1);
}

TEST_F(ProjectCommands, AMemberWithoutAnOverLimitTextIsNotCollected) {
  NewProject();
  CZAVBeam* beam = AddOverrunBeam();
  ASSERT_NE(beam, nullptr);
  SetTextProperty(beam, L"Overrun", L"");
  EXPECT_TRUE(CollectOverrunMembers().empty());
  CloseOverrunDisplay();  // off already: nothing happens
  EXPECT_EQ(ShowOverrunFlag, 0);
}
