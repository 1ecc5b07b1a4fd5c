// Opening and saving project files: versions, the pending block file, failures that change
// nothing, and the module data state around a save.
#include "ProjectTestSupport.h"

#include <zavshost.h>

#include "GlobalOtherInfo.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "beam/ZAVBeam.h"
#include "core/BeamCreators.h"
#include "core/EntityFactory.h"
#include "definitions/ZAVColumnDef.h"
#include "defservices/DefinitionReuse.h"

using zavplat::testing::TranscriptHas;

TEST(ProjectFileRules, UpgradeStepsByFileVersion) {
  struct Case {
    int v;
    std::vector<std::wstring> steps;
  };
  const std::wstring reload0 = L"ReloadUnderlayReferences(0)", reload1 = L"ReloadUnderlayReferences(1)";
  const Case cases[] = {
      {146, {reload0}},
      {141, {reload0, L"RestyleKindLayers", L"SetArchitecturalWallKinds", L"TranslateRoomTypes"}},
      {130, {L"MarkPortalFrameAxes", L"ResetWallSecondBottoms", L"UpgradeStairs", reload0, L"RestyleKindLayers",
             L"SetArchitecturalWallKinds", L"TranslateRoomTypes"}},
      {124, {L"DeleteBrokenSteelSectionDefs", L"UpgradeMidSlabs", L"MarkPortalFrameAxes", L"ResetWallSecondBottoms",
             L"UpgradeStairs", reload1, L"RestyleKindLayers", L"SetArchitecturalWallKinds", L"TranslateRoomTypes"}},
      {120, {L"DeleteBrokenSteelSectionDefs", L"ConvertBeamHaunchData", L"ConvertSlabHaunchData", L"UpgradeMidSlabs",
             L"MarkPortalFrameAxes", L"ResetWallSecondBottoms", L"UpgradeStairs", reload1, L"RestyleKindLayers",
             L"SetArchitecturalWallKinds", L"TranslateRoomTypes"}},
      {111, {L"RemoveDuplicateReferences", L"ConvertBeamHaunchData", L"ConvertSlabHaunchData", L"UpgradeMidSlabs",
             L"MarkPortalFrameAxes", L"ResetWallSecondBottoms", L"UpgradeStairs", reload1, L"RestyleKindLayers",
             L"SetArchitecturalWallKinds", L"TranslateRoomTypes"}},
  };
  for (const Case& c : cases) EXPECT_EQ(UpgradeStepsFor(c.v, 0), c.steps) << c.v;
  // A project opened beside the working one does not reload the underlays.
  EXPECT_EQ(UpgradeStepsFor(146, 1), std::vector<std::wstring>());
}

TEST(ProjectFileRules, TemporaryLayersAreTheKeysWithSubKindFive) {
  struct Case {
    const wchar_t* name;
    bool temporary;
  };
  const Case cases[] = {{L"65-5-5", true},   {L"-2-0-5", true},    {L"65-6-1", false}, {L"12-1-15", false},
                        {L"ZAV_65_5_5", true}, {L"ZAV_12_0_1", false}, {L"temp-grid", false}, {L"0-0-", false}};
  for (const Case& c : cases) EXPECT_EQ(IsTemporaryLayerName(c.name), c.temporary) << zavplat::WideToUtf8(c.name);
}

class ProjectFiles : public ProjectTest {};

TEST_F(ProjectFiles, ANewProjectWritesNothingUntilItsFirstSave) {
  NewProject();
  EXPECT_FALSE(Exists("p.zav"));
  ASSERT_EQ(SaveCurrentProject(0), 1);
  EXPECT_TRUE(Exists("p.zav"));
  EXPECT_EQ(zavsvc::GetModuleDataState(), 100);
  EXPECT_EQ(m4vInterfaceMgr::GetSpecialtyVersionNumberofSerialize(), 146);
}

TEST_F(ProjectFiles, OpeningPrintsTheVersionAndBringsBackTheStoreyOfTheSave) {
  NewProject();
  CZAVBzcInfo* second = AddBzcInfo(0, 0.0, 0.0, nullptr, 0);
  ASSERT_NE(second, nullptr);
  g_pModelProject->SetCurrentBzcId(second->GetID());
  ASSERT_EQ(GetCurrentBzcNo(), 2);
  ASSERT_EQ(SaveCurrentProject(0), 1);
  CloseCurrentProject();
  ASSERT_EQ(OpenModelFile(Path("p.zav"), 1), 1);
  EXPECT_TRUE(TranscriptHas({{L"prompt", L"Versions\u3000146"}}));
  EXPECT_EQ(GetLeaveLayerNo(), 2);
  EXPECT_EQ(GetCurrentBzcNo(), 2);
  EXPECT_EQ(zavsvc::GetModuleDataState(), 100);
  EXPECT_EQ(zavsvc::GetProjectFileName(), Path("p"));
}

TEST_F(ProjectFiles, AFailedSaveReportsItKeepsTheOldFileAndTheChangesUnsaved) {
  NewProject();
  ASSERT_EQ(SaveCurrentProject(0), 1);
  const std::string old = Bytes("p.zav");
  AddBzcInfo(0, 0.0, 0.0, nullptr, 0);
  zavsvc::SetModuleDataState(0);
  for (auto fault : {zavplat::FileFault::Write, zavplat::FileFault::Rename}) {
    zavplat::SetFileFaultForTests(fault);
    EXPECT_EQ(SaveCurrentProject(0), 0);
    EXPECT_TRUE(HasError(L"cannot save " + std::wstring(Path("p.zav").GetString()) + L": cannot write"));
    EXPECT_EQ(zavsvc::GetModuleDataState(), 0);
    EXPECT_EQ(Bytes("p.zav"), old);
  }
}

// Someone else wrote P.zav after this process read or saved it: saving would lose their work,
// so the save is refused and says why; read again, the project saves.
TEST_F(ProjectFiles, ASaveRefusesToWriteOverAProjectFileChangedOnDisk) {
  NewProject("q");
  ASSERT_EQ(SaveCurrentProject(0), 1);
  CloseCurrentProject();
  NewProject();
  ASSERT_EQ(SaveCurrentProject(0), 1);
  std::filesystem::copy_file(Host("q.zav"), Host("p.zav"), std::filesystem::copy_options::overwrite_existing);
  const std::string theirs = Bytes("p.zav");
  AddBzcInfo(0, 0.0, 0.0, nullptr, 0);
  zavsvc::SetModuleDataState(0);
  EXPECT_EQ(SaveCurrentProject(0), 0);
  EXPECT_TRUE(HasError(L"cannot save " + std::wstring(Path("p.zav").GetString()) + L": the file changed on disk"));
  EXPECT_TRUE(Bytes("p.zav") == theirs);
  EXPECT_EQ(zavsvc::GetModuleDataState(), 0);
  ASSERT_EQ(OpenModelFile(Path("p.zav"), 1), 1);
  EXPECT_EQ(SaveCurrentProject(0), 1);
}

// The lock file marks the project open in this process; a new project where no lock file can
// be made (here a "folder" that is a file) is refused with the reason and changes nothing.
TEST_F(ProjectFiles, AProjectIsLockedWhileOpenAndANewOneWhereNoLockCanBeMadeIsRefused) {
  NewProject();
  ASSERT_EQ(SaveCurrentProject(0), 1);
  EXPECT_TRUE(Exists("p.zav.lock"));
  Touch("plain");
  EXPECT_EQ(CreateNewProject(Path("plain/q"), 1), 0);
  EXPECT_TRUE(HasError(L"cannot create " + std::wstring(Path("plain/q.zav").GetString()) +
                       L": the folder cannot be written: "));
  EXPECT_EQ(zavsvc::GetProjectFileName(), Path("p"));
  EXPECT_EQ(zavsvc::GetModuleDataState(), 100);
  CloseCurrentProject();
  EXPECT_FALSE(Exists("p.zav.lock"));
}

TEST_F(ProjectFiles, ASaveKeepsAStateAboveSavedInTheFileAndInMemory) {
  NewProject();
  zavsvc::SetModuleDataState(3500);
  ASSERT_EQ(SaveCurrentProject(0), 1);
  EXPECT_EQ(zavsvc::GetModuleDataState(), 3500);
  CloseCurrentProject();
  ASSERT_EQ(OpenModelFile(Path("p.zav"), 0), 1);
  EXPECT_EQ(zavsvc::GetModuleDataState(), 3500);
}

TEST_F(ProjectFiles, SavingOutsideTheModellingModulesDoesNothing) {
  NewProject();
  zavsvc::SetCurrentModule(7);
  EXPECT_EQ(SaveCurrentProject(0), 0);
  EXPECT_FALSE(Exists("p.zav"));
}

TEST_F(ProjectFiles, AFailedOpenLeavesTheProjectItsNameAndTheFolderAsTheyWere) {
  NewProject();
  ASSERT_EQ(SaveCurrentProject(0), 1);
  CModelProject* const before = g_pModelProject;
  Touch("bad.zav", "ZAVCADDB but not much else");
  const std::string bad = Bytes("bad.zav");
  for (const char* file : {"bad.zav", "none.zav", "x.txt"}) {
    EXPECT_EQ(OpenModelFile(Path(file), 1), 0) << file;
    EXPECT_EQ(g_pModelProject, before) << file;
    EXPECT_EQ(zavsvc::GetProjectFileName(), Path("p")) << file;
    EXPECT_TRUE(HasError(L"cannot open " + std::wstring(Path(file).GetString()))) << file;
  }
  EXPECT_EQ(Bytes("bad.zav"), bad);
  // The project still saves where it belongs.
  EXPECT_EQ(SaveCurrentProject(0), 1);
  EXPECT_FALSE(Exists("none.zav"));
}

TEST_F(ProjectFiles, APendingBlockFileIsMergedDeletedAndWrittenIntoTheProject) {
  NewProject();
  ASSERT_EQ(SaveCurrentProject(0), 1);
  const int storeyId = GetStandardStoreys().front()->GetID();
  // Another module moved the model out, changed a storey height and left the model as P.zvb.
  ASSERT_EQ(m4vInterfaceMgr::MoveCurrentBlocktabletoExternBlocktable(), 1);
  std::vector<m4vDbBlock*> blocks;
  m4vInterfaceMgr::GetExternBlockTable()->Enum(blocks);
  for (m4vDbBlock* b : blocks)
    if (auto* bzc = CZAVBzcInfo::Cast(b); bzc && bzc->GetID() == storeyId) bzc->SetHeight(4200);
  ASSERT_EQ(m4vInterfaceMgr::SaveExternBlockTable(Path("p")), 1);
  m4vInterfaceMgr::DeleteExternBlockTable();
  CloseCurrentProject();
  ASSERT_EQ(OpenModelFile(Path("p.zav"), 0), 1);
  EXPECT_FALSE(Exists("p.zvb"));
  EXPECT_EQ(GetStandardStoreys().front()->GetHeight(), 4200);
  // P.zav was written during the open: the change is there without the pending file.
  CloseCurrentProject();
  ASSERT_EQ(OpenModelFile(Path("p.zav"), 0), 1);
  EXPECT_EQ(GetStandardStoreys().front()->GetHeight(), 4200);
}

class OldProjectFiles : public ProjectFiles {
 protected:
  // A project written by a program of version 106, and its model left as P.zvb at `zvbVersion`.
  void WriteOldProjectWithPendingFile(int zvbVersion) {
    NewProject();
    m4vInterfaceMgr::SetSpecialtyVersionNumberofSerialize(106);
    ASSERT_TRUE(m4vInterfaceMgr::Save(Path("p.zav")));
    storeyId = GetStandardStoreys().front()->GetID();
    ASSERT_EQ(m4vInterfaceMgr::MoveCurrentBlocktabletoExternBlocktable(), 1);
    std::vector<m4vDbBlock*> blocks;
    m4vInterfaceMgr::GetExternBlockTable()->Enum(blocks);
    for (m4vDbBlock* b : blocks)
      if (auto* bzc = CZAVBzcInfo::Cast(b); bzc && bzc->GetID() == storeyId) bzc->SetHeight(4200);
    m4vInterfaceMgr::SetSpecialtyVersionNumberofSerialize(zvbVersion);
    ASSERT_EQ(m4vInterfaceMgr::SaveExternBlockTable(Path("p")), 1);
    m4vInterfaceMgr::SetSpecialtyVersionNumberofSerialize(146);
    m4vInterfaceMgr::DeleteExternBlockTable();
    CloseCurrentProject();
    zavplat::Transcript::Instance().Clear();
  }
  int storeyId = 0;
};

TEST_F(OldProjectFiles, APendingFileOfAnOlderProjectIsMergedAndWrittenAtOnce) {
  WriteOldProjectWithPendingFile(106);
  ASSERT_EQ(OpenModelFile(Path("p.zav"), 0), 1);
  EXPECT_TRUE(TranscriptHas({{L"prompt", L"Versions\u3000106"}}));
  EXPECT_FALSE(Exists("p.zvb"));
  EXPECT_EQ(GetStandardStoreys().front()->GetHeight(), 4200);
  // The merged model is in P.zav (now of this build's version), not only in memory.
  CloseCurrentProject();
  ASSERT_EQ(OpenModelFile(Path("p.zav"), 0), 1);
  EXPECT_TRUE(TranscriptHas({{L"prompt", L"Versions\u3000146"}}));
  EXPECT_EQ(GetStandardStoreys().front()->GetHeight(), 4200);
}

TEST_F(OldProjectFiles, APendingFileNewerThanAnOlderProjectIsKeptNotMerged) {
  WriteOldProjectWithPendingFile(146);
  const std::string zvb = Bytes("p.zvb"), zav = Bytes("p.zav");
  ASSERT_EQ(OpenModelFile(Path("p.zav"), 0), 1);
  EXPECT_TRUE(Bytes("p.zvb") == zvb);
  EXPECT_TRUE(Bytes("p.zav") == zav);
  EXPECT_NE(GetStandardStoreys().front()->GetHeight(), 4200);
  EXPECT_TRUE(TranscriptHas({{L"log", L"pending block file kept, not merged: " + std::wstring(Path("p.zvb").GetString())}}));
}

TEST_F(ProjectFiles, TemporaryLayersAreEmptiedAtOpenAndTheProjectSaved) {
  NewProject();
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  const m4vUniqueID temp = db->GetLayertable()->Add(L"65-5-5"), kept = db->GetLayertable()->Add(L"65-6-1");
  db->GetEntitytable()->CreateNewEntity(new vDrawDbLine(m4vPoint3d(0, 0, 0), m4vPoint3d(1000, 0, 0)), temp);
  db->GetEntitytable()->CreateNewEntity(new vDrawDbLine(m4vPoint3d(0, 0, 0), m4vPoint3d(0, 1000, 0)), kept);
  ASSERT_EQ(SaveCurrentProject(0), 1);
  CloseCurrentProject();
  zavplat::Transcript::Instance().Clear();
  ASSERT_EQ(OpenModelFile(Path("p.zav"), 0), 1);
  EXPECT_TRUE(TranscriptHas({{L"log", L"project saved: " + std::wstring(Path("p").GetString()) + L".zav"}}));
  std::vector<vDrawDbEntity*> ents;
  m4vInterfaceMgr::GetWorkingDataBase()->GetEntitytable()->Enum(ents);
  int onTemp = 0, onKept = 0;
  for (vDrawDbEntity* e : ents) {
    const CString name = m4vInterfaceMgr::GetWorkingDataBase()->GetLayertable()->GetLayer(e->GetLayerId())->getName();
    onTemp += name == CString(L"65-5-5");
    onKept += name == CString(L"65-6-1");
  }
  EXPECT_EQ(onTemp, 0);
  EXPECT_EQ(onKept, 1);
}

TEST_F(ProjectFiles, AFileOfTheOldFormatIsRefusedBeforeAnythingIsRead) {
  NewProject();
  m4vInterfaceMgr::SetSpecialtyVersionNumberofSerialize(100);
  ASSERT_TRUE(m4vInterfaceMgr::Save(Path("old.zav")));
  m4vInterfaceMgr::SetSpecialtyVersionNumberofSerialize(146);
  CModelProject* const before = g_pModelProject;
  const std::string bytes = Bytes("old.zav");
  EXPECT_EQ(OpenModelFile(Path("old.zav"), 1), 0);
  EXPECT_TRUE(HasError(L"cannot open " + std::wstring(Path("old.zav").GetString()) + L": old format (version 100)"));
  EXPECT_EQ(g_pModelProject, before);
  EXPECT_NE(CModelProject::GetCurrentBzc(), nullptr);
  EXPECT_TRUE(Bytes("old.zav") == bytes);
}

TEST_F(ProjectFiles, ClosingForgetsTheProject) {
  NewProject();
  CloseCurrentProject();
  EXPECT_EQ(g_pModelProject, nullptr);
  EXPECT_TRUE(zavsvc::GetProjectFileName().IsEmpty());
}

namespace {

// What the container globals are when the framework starts and ends reading a file.
struct ContainerWatch : m4vDbReactor {
  std::vector<std::pair<const void*, const void*>> seen;
  int BeforeOpenDocument() override { return Note(); }
  int AfterOpenDocument() override { return Note(); }
  int Note() {
    seen.emplace_back(g_pModelProject, g_pGlobalOtherInfo);
    return 0;
  }
};

// A beam on the current storey: its redraw asks the container for the project kind.
int AddBeamOnCurrentStorey() {
  CZAVBzcInfo* floor = CModelProject::GetCurrentBzc();
  CZAVNode* a = AddNode(floor, 0, 0, 0, 0, 0, 1);
  CZAVNode* b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
  CZAVGrid* g = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
  int defId = 0;
  CZAVBeamDef* def = FindOrAddBeamDef(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, defId, 1, L"");
  CZAVBeam* beam = AddBeam(floor, 0, GetBlockIdIndex(def), g, 0, 0, 0, 0.0, 1);
  return beam ? beam->GetID() : 0;
}

// The bytes of a framework file with the first record of class `cls` damaged (the first tag of
// its stored form), sealed anew so that the reader meets the damage behind a valid checksum.
std::string DamageFirstRecordOf(std::string bytes, const std::u16string& cls) {
  const std::string name(reinterpret_cast<const char*>(cls.data()), cls.size() * 2);
  const std::size_t at = bytes.find(name);
  if (at == std::string::npos) return std::string();
  const std::size_t bodyTag = at + name.size() + 5 + 5 + 3 + 5;  // CAD index, save, save2, state
  if (bytes[bodyTag] != 8) return std::string();
  bytes[bodyTag + 1 + 4] = 0x7F;
  return zavplat::SealDatabaseFileBytes(bytes);
}

}  // namespace

TEST_F(ProjectFiles, ReopenAndRestoreReadTheFileWhileNoContainerIsAttached) {
  struct Case {
    const char* what;
    bool restore;
  };
  for (const Case c : {Case{"reopen", false}, Case{"restore", true}}) {
    NewProject(c.what);
    const int beamId = AddBeamOnCurrentStorey();
    ASSERT_NE(beamId, 0) << c.what;
    ASSERT_EQ(SaveCurrentProject(0), 1) << c.what;
    ASSERT_EQ(SaveCurrentProject(0), 1) << c.what;  // the first file becomes the backup
    ContainerWatch watch;
    m4vInterfaceMgr::RegisterReactor(&watch);
    if (c.restore) {
      Queue(zavplat::answers::File(L"1"));
      ASSERT_TRUE(m4vInterfaceMgr::RunCmdFromName(L"zav_RestoreFile")) << c.what;
    } else {
      PluginFileRecord zav{L"zav", 0};
      const CString path = Path(std::string(c.what) + ".zav");
      DispatchPluginMessage(7, const_cast<wchar_t*>(path.GetString()), &zav, 0);
    }
    m4vInterfaceMgr::UnRegisterReactor(&watch);
    // The old blocks are released and the new ones redrawn between these two notices.
    const std::vector<std::pair<const void*, const void*>> detached(2, {nullptr, nullptr});
    EXPECT_EQ(watch.seen, detached) << c.what;
    ASSERT_NE(g_pModelProject, nullptr) << c.what;
    EXPECT_NE(g_pModelProject->GetObjectById(beamId), nullptr) << c.what;
    EXPECT_EQ(g_pModelProject->GetInfoBlock(), CModelProject::FindInfoBlock(m4vInterfaceMgr::GetBlockTable())) << c.what;
    EXPECT_EQ(g_pGlobalOtherInfo, g_pModelProject->GetInfoBlock()) << c.what;
    CloseCurrentProject();
  }
}

TEST_F(OldProjectFiles, AnUnreadablePendingFileIsSetAsideSaidAndTheProjectOpens) {
  struct Case {
    int projectVersion;
  };
  for (const Case c : {Case{146}, Case{106}}) {
    if (c.projectVersion == 146) {
      NewProject();
      ASSERT_EQ(SaveCurrentProject(0), 1);
      ASSERT_EQ(m4vInterfaceMgr::MoveCurrentBlocktabletoExternBlocktable(), 1);
      ASSERT_EQ(m4vInterfaceMgr::SaveExternBlockTable(Path("p")), 1);
      m4vInterfaceMgr::DeleteExternBlockTable();
      CloseCurrentProject();
    } else {
      WriteOldProjectWithPendingFile(106);
    }
    // A storey record after the project information in the pending file is damaged: the
    // information block reads, then the file is refused.
    const std::string zvb = Bytes("p.zvb");
    ASSERT_LT(zvb.find(std::string(reinterpret_cast<const char*>(u"CGlobalOtherInfo"), 32)),
              zvb.find(std::string(reinterpret_cast<const char*>(u"CZAVBzcInfo"), 22)));
    const std::string damaged = DamageFirstRecordOf(zvb, u"CZAVBzcInfo");
    ASSERT_FALSE(damaged.empty());
    std::ofstream(Host("p.zvb"), std::ios::binary | std::ios::trunc) << damaged;
    zavplat::Transcript::Instance().Clear();

    ASSERT_EQ(OpenModelFile(Path("p.zav"), 0), 1) << c.projectVersion;
    EXPECT_FALSE(Exists("p.zvb")) << c.projectVersion;
    std::vector<std::string> aside;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().filename().string().rfind("p.zvb.unreadable-", 0) == 0) aside.push_back(e.path().filename().string());
    ASSERT_EQ(aside.size(), 1u) << c.projectVersion;
    EXPECT_TRUE(Bytes(aside[0]) == damaged);
    const std::wstring zvbPath = Path("p.zvb").GetString();
    ASSERT_EQ(zavplat::Transcript::Instance().Count(L"warning"), 1u) << c.projectVersion;
    for (const auto& e : zavplat::Transcript::Instance().Entries()) {
      if (e.category != L"warning") continue;
      const std::wstring tail = L" (CZAVBzcInfo); set aside as " + std::wstring(Path(aside[0]).GetString());
      EXPECT_EQ(e.text.rfind(L"cannot merge " + zvbPath + L": damaged object ", 0), 0u) << zavplat::WideToUtf8(e.text);
      EXPECT_TRUE(e.text.size() > tail.size() && e.text.compare(e.text.size() - tail.size(), tail.size(), tail) == 0)
          << zavplat::WideToUtf8(e.text);
    }
    EXPECT_EQ(zavplat::Transcript::Instance().Count(L"error"), 0u) << c.projectVersion;
    // The container holds the project's own information block, not one freed with the file.
    ASSERT_NE(g_pModelProject, nullptr);
    EXPECT_EQ(g_pModelProject->GetInfoBlock(), CModelProject::FindInfoBlock(m4vInterfaceMgr::GetBlockTable()));
    EXPECT_EQ(g_pGlobalOtherInfo, g_pModelProject->GetInfoBlock());
    // The next open meets nothing of it.
    CloseCurrentProject();
    zavplat::Transcript::Instance().Clear();
    ASSERT_EQ(OpenModelFile(Path("p.zav"), 0), 1) << c.projectVersion;
    EXPECT_EQ(zavplat::Transcript::Instance().Count(L"warning"), 0u) << c.projectVersion;
    CloseCurrentProject();
    std::filesystem::remove(Host(aside[0]));
  }
}
