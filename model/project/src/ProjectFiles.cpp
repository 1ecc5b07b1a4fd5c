#include "ProjectFiles.h"

#include <afxdlgs.h>
#include <cadfw.h>
#include <testkit/transcript.h>
#include <win32/files.h>
#include <windows.h>
#include <zavshost.h>

#include <cwchar>
#include <map>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ReadGuards.h"
#include "ZAVBzcInfo.h"
#include "base/EntityProperties.h"
#include "core/ModelInput.h"
#include "plugin/Options.h"
#include "plugin/ProjectServices.h"
#include "plugin/Reactors.h"
#include "project/ProjectOnDisk.h"
#include "project/SaveOverlays.h"

namespace {

using zavsvc::NotAvailable;

void Log(const std::wstring& text) { zavplat::Transcript::Instance().Record(L"log", text); }

bool FileExists(const CString& path) { return PathFileExistsW(path.GetString()) != FALSE; }

// Opens the edit bracket unless it is open; closes it at the end only when it opened it.
class EditBracket {
 public:
  EditBracket() : opened_(!m4vInterfaceMgr::IsEditEntity()) {
    if (opened_) m4vInterfaceMgr::BeginEditEntity();
  }
  ~EditBracket() {
    if (opened_) m4vInterfaceMgr::EndEditEntity();
  }
  EditBracket(const EditBracket&) = delete;
  EditBracket& operator=(const EditBracket&) = delete;

 private:
  bool opened_;
};

void SetVersion(int v) { m4vInterfaceMgr::SetSpecialtyVersionNumberofSerialize(v); }

}  // namespace

int WriteProjectFile(const CString& basePath) {
  SetVersion(kProjectFileVersion);
  const CString file = basePath + L".zav";
  // Read-only here, another process's project, or changed on disk since: refused, said why.
  if (!projectdisk::MayWrite(basePath)) return 0;
  if (m4vInterfaceMgr::Save(file)) {
    projectdisk::Written(basePath);
    return 1;
  }
  ReportProjectFileError(L"cannot save", file, m4vInterfaceMgr::GetLastFileError());
  return 0;
}

// The solid-mesh library is not part of this system: nothing is ever loaded to release.
int SaveDrawingAndReleaseSolids(const CString& basePath) { return WriteProjectFile(basePath); }

// The model keeps no photovoltaic parameter record yet: nothing to write, and no empty file.
int SavePvpFile() {
  NotAvailable(L"photovoltaic side file");
  return 0;
}

namespace {

// Upgrade steps whose routines belong to parts of the library that are not built.
void RunUpgradeStep(const std::wstring& step) { NotAvailable((L"upgrade step " + step).c_str()); }


}  // namespace

// --- holder ---

CModelProject* ModelProjectHolder::Get() const { return global_ ? g_pModelProject : project_; }

void ModelProjectHolder::Set(CModelProject* project) {
  if (global_) {
    g_pModelProject = project;
    g_pGlobalOtherInfo = project ? project->GetInfoBlock() : nullptr;
  } else {
    project_ = project;
  }
}

ModelProjectHolder& ModelProjectHolder::Global() {
  static ModelProjectHolder holder(true);
  return holder;
}

void ReleaseModelProject(ModelProjectHolder& holder) {
  CModelProject* p = holder.Get();
  if (!p) return;
  if (holder.IsGlobal()) {
    UnregisterDbReactor();
    zavsvc::SetProjectReady(0);
  }
  holder.Set(nullptr);
  delete p;
}

void AttachModelProject(ModelProjectHolder& holder, int keepDataModel) {
  EditBracket bracket;
  ReleaseModelProject(holder);
  auto* p = new CModelProject(keepDataModel ? 0 : 1);
  g_pModelProject = p;
  p->BindDatabase();
  g_pGlobalOtherInfo = p->AttachInfoBlock();
  p->LoadGroups();
  p->RebuildIndex(1, 0);
  if (!holder.IsGlobal()) holder.Set(p);
  ModelProjectHolder::Global().Set(p);
}

CModelProject* RebindModelProject(int keepDataModel) {
  const bool wasOpen = m4vInterfaceMgr::IsEditEntity();
  AttachModelProject(ModelProjectHolder::Global(), keepDataModel);
  return wasOpen ? g_pModelProject : nullptr;
}

void ResetModelProject(ModelProjectHolder& holder, int clearDrawingView) {
  ReleaseModelProject(holder);
  (void)clearDrawingView;  // one view: the model view is the drawing view
  m4vInterfaceMgr::Clear();
  auto* p = new CModelProject(1);
  g_pModelProject = p;
  p->BindDatabase();
  p->CreateDefaultObjects(1);
  if (!holder.IsGlobal()) holder.Set(p);
  ModelProjectHolder::Global().Set(p);
  SetVersion(kProjectFileVersion);
}

void SyncDataModel(int refresh, int convert) {
  if (!g_pModelProject) return;
  // The model is always taken as changed: the conversion is a full rebuild of the data project.
  zavsvc::SetProjectReady(0);
  if (refresh) NotAvailable(L"rebuilding the storey axes");
  g_pModelProject->RebuildIndex(1, 0);
  zavsvc::SetProjectReady(1);
  if (convert) g_pModelProject->ConvertToDataModel(nullptr);
}

// --- files ---

int GetProjectFileVersion() { return m4vInterfaceMgr::GetFileVersion(); }

void ReportProjectFileError(const wchar_t* action, const CString& file, const CString& reason) {
  zavplat::Transcript::Instance().Record(
      L"error", std::wstring(action) + L" " + file.GetString() + L": " + (reason.IsEmpty() ? L"unknown reason" : reason.GetString()));
}

std::vector<std::wstring> UpgradeStepsFor(int v, int secondary) {
  std::vector<std::wstring> steps;
  if (v <= 111) steps.push_back(L"RemoveDuplicateReferences");
  if (v >= 120 && v <= 124) steps.push_back(L"DeleteBrokenSteelSectionDefs");
  if (v <= 120) {
    steps.push_back(L"ConvertBeamHaunchData");
    steps.push_back(L"ConvertSlabHaunchData");
  }
  if (v <= 129) steps.push_back(L"UpgradeMidSlabs");
  if (v <= 131) steps.push_back(L"MarkPortalFrameAxes");
  if (v <= 132) steps.push_back(L"ResetWallSecondBottoms");
  if (v <= 134) steps.push_back(L"UpgradeStairs");
  if (secondary == 0) steps.push_back(v <= 129 ? L"ReloadUnderlayReferences(1)" : L"ReloadUnderlayReferences(0)");
  if (v <= 141) {
    steps.push_back(L"RestyleKindLayers");
    steps.push_back(L"SetArchitecturalWallKinds");
    steps.push_back(L"TranslateRoomTypes");
  }
  return steps;
}

int MergePendingBlockFile(const CString& basePath) {
  const CString zvb = basePath + L".zvb";
  if (!FileExists(zvb)) return 0;
  if (!m4vInterfaceMgr::OpenExternBlockTable(basePath)) {
    SetAsideUnreadablePendingFile(zvb);
    return 0;
  }
  SetVersion(kProjectFileVersion);
  m4vInterfaceMgr::MoveExternBlocktabletoCurrentBlocktable(1);
  m4vInterfaceMgr::DeleteExternBlockTable();
  SetVersion(kProjectFileVersion);
  return 1;
}

int WriteMergedProjectFile(const CString& basePath) {
  // P.zvb goes only once its blocks are in P.zav: a failed write keeps it for the next open.
  if (!WriteProjectFile(basePath)) return 0;
  DeleteFileW((basePath + L".zvb").GetString());
  return 1;
}

void ApplyPendingMemberChanges(int convertHaunches) {
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  if (!db || !db->GetBlocktable()) return;
  // The members' own ApplyPropertyChanges (walls, columns, beams, openings, room slabs) are not
  // built: the recorded requests stay on the members.
  NotAvailable(L"applying the pending member changes");
  if (convertHaunches) NotAvailable(L"converting the haunch data");
}

int OpenProjectFile(const CString& basePath, ModelProjectHolder& holder, int hideInserts, int secondary) {
  (void)hideInserts;
  const CString file = basePath + L".zav";
  // Files of the old format need the conversion of the old database, which is not built: they
  // are refused before anything is read, so the project in the view stays.
  if (const int peek = m4vInterfaceMgr::PeekFileVersion(file); peek > 0 && peek < 101) {
    m4vInterfaceMgr::SetCmdLinePrompt(CString(L"Versions\u3000") + CString(std::to_wstring(peek).c_str()));
    m4vInterfaceMgr::SetCmdLinePrompt(L"");
    ReportProjectFileError(L"cannot open", file,
                           CString((L"old format (version " + std::to_wstring(peek) + L"): conversion not available").c_str()));
    return 0;
  }
  SetVersion(kProjectFileVersion);
  DetachedProjects detached(holder);
  const int ok = m4vInterfaceMgr::Open(file, true);
  const int v = GetProjectFileVersion();
  m4vInterfaceMgr::SetCmdLinePrompt(CString(L"Versions\u3000") + CString(std::to_wstring(v).c_str()));
  m4vInterfaceMgr::SetCmdLinePrompt(L"");
  if (!ok) {
    detached.Restore();
    ReportProjectFileError(L"cannot open", file, m4vInterfaceMgr::GetLastFileError());
    return 0;
  }
  // The working database now holds the file: the old containers' objects are gone.
  detached.Release();
  if (!CModelProject::FindInfoBlock(m4vInterfaceMgr::GetBlockTable())) {
    ReportProjectFileError(L"cannot open", file, L"no project information in the file");
    m4vInterfaceMgr::Clear();
    return 0;
  }
  int saved = 0;
  bool keepPending = false;
  if (v < 107 && FileExists(basePath + L".zvb")) {
    if (!m4vInterfaceMgr::OpenExternBlockTable(basePath)) {
      SetAsideUnreadablePendingFile(basePath + L".zvb");
      keepPending = true;  // nothing left to merge
    } else if (GetProjectFileVersion() <= v) {
      m4vInterfaceMgr::MoveExternBlocktabletoCurrentBlocktable(1);
      m4vInterfaceMgr::DeleteExternBlockTable();
      ApplyPendingMemberChanges(1);
      // The merged blocks must reach P.zav now; the pending file goes after that write.
      saved = 1;
      keepPending = true;  // merged: not a second time below
    } else {
      // A pending file written by a newer program is kept, not merged.
      m4vInterfaceMgr::DeleteExternBlockTable();
      keepPending = true;
      Log(std::wstring(L"pending block file kept, not merged: ") + (basePath + L".zvb").GetString());
    }
  }
  {
    EditBracket bracket;
    SetVersion(v);
    const int merged = keepPending ? 0 : MergePendingBlockFile(basePath);
    AttachModelProject(holder, 1);
    for (const std::wstring& step : UpgradeStepsFor(v, secondary))
      if (step.rfind(L"ReloadUnderlayReferences", 0) != 0) RunUpgradeStep(step);
    if (merged) {
      ApplyPendingMemberChanges(0);
      saved = 1;
    }
    SetVersion(kProjectFileVersion);
  }
  if (saved) WriteMergedProjectFile(basePath);
  return ok;
}

void AskProjectSavePath(CString& path) {
  CFileDialog dlg(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, L"zav File|*.zav;|ALL File|*.*;||");
  if (dlg.DoModal() != IDOK) return;
  path = zavsvc::WithoutExtension(dlg.GetPathName());
}

std::vector<CZAVBzcInfo*> GetStandardStoreys() {
  std::vector<CZAVBzcInfo*> out;
  if (!g_pModelProject) return out;
  if (m4vDbGroup* g = g_pModelProject->GetGroupByKind(-4)) {
    for (const m4vUniqueID& uid : g->zIds()) {
      CZAVBzcInfo* b = g_pModelProject->GetById<CZAVBzcInfo>(uid);
      if (b && !b->isErased() && !b->IsSpace()) out.push_back(b);
    }
  }
  return out;
}

int GetCurrentBzcNo() {
  CZAVBzcInfo* cur = CModelProject::GetCurrentBzc();
  const auto storeys = GetStandardStoreys();
  for (std::size_t i = 0; i < storeys.size(); ++i)
    if (storeys[i] == cur) return static_cast<int>(i) + 1;
  return 0;
}

int GetLeaveLayerNo() {
  CGlobalOtherInfo* info = g_pModelProject ? g_pModelProject->GetInfoBlock() : nullptr;
  if (!info) return 1;
  int type = 0, i = 0, inherit = 0;
  double r = 0;
  GetProperty(info, L"LeaveLayerNo", type, i, r, inherit);
  return type == 3 && i >= 1 ? i : 1;
}

void SetLeaveLayerNo(int number) {
  CGlobalOtherInfo* info = g_pModelProject ? g_pModelProject->GetInfoBlock() : nullptr;
  if (info) SetIntProperty(info, L"LeaveLayerNo", number);
}

int SaveCurrentProject(int exportDataModel) {
  if (!zavsvc::IsModelModule() || !g_pModelProject) return 0;
  CString target = zavsvc::GetProjectFileName();
  if (target.IsEmpty()) AskProjectSavePath(target);
  if (target.IsEmpty()) return 0;
  zavsvc::ClearAnnotations(1);
  zavsvc::ClearAnnotations(0);
  CloseOverrunDisplay();
  const bool normals = IsSkinNormalShown();
  if (normals) ClearSkinNormals();
  int s = 0;
  {
    EditBracket bracket;
    s = zavsvc::GetModuleDataState();
    SetLeaveLayerNo(GetCurrentBzcNo());
  }
  if (exportDataModel) ExportCurrentProjectZmd();
  // Written explicitly: storing "LeaveLayerNo" is itself a change the database reactor reports.
  zavsvc::SetModuleDataState(s == 0 ? 100 : s);
  const int ok = WriteProjectFile(target);
  if (ok) m4vInterfaceMgr::ClearUndoData();
  if (normals) DrawSkinNormals();
  if (!ok) {
    // Not on disk: the model stays marked as changed.
    zavsvc::SetModuleDataState(s);
    return 0;
  }
  if (zavsvc::GetProjectFileName().IsEmpty()) zavsvc::SetProjectFileName(target);
  // A state above "saved" (analysis data, design results) is still true of the saved model.
  zavsvc::SetModuleDataState(s == 0 ? 100 : s);
  Log(std::wstring(L"project saved: ") + target.GetString() + L".zav");
  return 1;
}

int zavSaveProject(int flag) {
  if (!g_pModelProject || zavsvc::GetProjectFileName().IsEmpty()) return 0;
  SetVersion(kProjectFileVersion);
  const int s = zavsvc::GetModuleDataState();
  if (flag) SyncDataModel(1, 1);
  SetLeaveLayerNo(GetCurrentBzcNo());
  SavePvpFile();
  zavsvc::SetModuleDataState(s == 0 ? 100 : s);
  if (!SaveDrawingAndReleaseSolids(zavsvc::GetProjectFileName())) {
    zavsvc::SetModuleDataState(s);
    return 0;
  }
  Log(std::wstring(L"project saved: ") + zavsvc::GetProjectFileName().GetString() + L".zav");
  return 1;
}

bool IsTemporaryLayerName(const CString& name) {
  std::wstring n = name.GetString();
  if (n.rfind(L"ZAV_", 0) == 0) {
    n = n.substr(4);
    for (auto& c : n)
      if (c == L'_') c = L'-';
  }
  if (wcstol(n.c_str(), nullptr, 10) < 0 && n.size() >= 2) n = n.substr(2);
  auto after = [](const std::wstring& s) {
    const auto dash = s.find(L'-');
    return dash == std::wstring::npos ? std::wstring() : s.substr(dash + 1);
  };
  const std::wstring second = after(n);
  if (second.empty()) return false;
  const std::wstring third = after(second);
  return !third.empty() && std::iswdigit(third[0]) && wcstol(third.c_str(), nullptr, 10) == 5;
}

void ClearTemporaryLayers() {
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  if (!db) return;
  std::vector<vDrawDbEntity*> ents;
  db->GetEntitytable()->Enum(ents);
  int emptied = 0;
  for (vDrawDbEntity* e : ents) {
    vDrawDbLayerTableRecord* layer = db->GetLayertable()->GetLayer(e->GetLayerId());
    if (!layer) continue;
    if (IsTemporaryLayerName(layer->getName()) || layer->getName().CompareNoCase(L"temp") == 0) {
      m4vInterfaceMgr::DeleteEntity(e);
      ++emptied;
    }
  }
  if (!emptied) return;
  m4vInterfaceMgr::Regen();
  zavSaveProject(0);
}
