#include "project/ProjectCommands.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include <afxdlgs.h>
#include <cadfw.h>
#include <testkit/transcript.h>
#include <win32/codepage.h>
#include <win32/files.h>
#include <windows.h>
#include <zav_spara/zavspara.h>
#include <zavshost.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ProjectFiles.h"
#include "ZAVBzcInfo.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "plugin/InputPointMonitor.h"
#include "plugin/ProjectServices.h"
#include "plugin/Reactors.h"
#include "project/ProjectOnDisk.h"

namespace {

using namespace zavsvc;

constexpr unsigned kYesNoCancel = 3;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

void Log(const std::wstring& text) { zavplat::Transcript::Instance().Record(L"log", text); }

// Makes the n-th standard storey current and says so.
void MakeStoreyCurrent(int n) {
  const auto storeys = GetStandardStoreys();
  if (n < 1 || n > static_cast<int>(storeys.size())) return;
  g_pModelProject->SetCurrentBzcId(storeys[n - 1]->GetID());
  Log(L"current standard storey: " + std::to_wstring(storeys[n - 1]->GetID()));
}

CString FolderOf(const CString& path) {
  const std::wstring p = path.GetString();
  const auto sep = p.find_last_of(L"\\/");
  return sep == std::wstring::npos ? CString() : CString(p.substr(0, sep + 1).c_str());
}

// Complete files that interrupted saves left beside P.zav and that are newer than it: named, so
// that nobody takes the older P.zav for the last save without knowing. Never read or removed here.
void ReportUnusedSaves(const CString& file) {
  for (const std::string& left : m4vInterfaceMgr::FindUnusedSaves(file))
    zavplat::Transcript::Instance().Record(
        L"warning", L"not used: " + zavplat::Utf8ToWide(left) + L", a complete save newer than " + file.GetString() +
                        L" that was interrupted before it replaced it; " + file.GetString() + L" is read");
}

}  // namespace

CString ParameterFileOf(const CString& basePath) { return basePath + L".spara.json"; }

int OfferToSaveCurrentProject(bool always) {
  if (!g_pModelProject || GetProjectFileName().IsEmpty() || (!always && GetModuleDataState() >= 100)) return 1;
  const int answer = QAfxMessageBox(L"是否保存当前工程?", kYesNoCancel);
  if (answer == kIdNo) return 1;
  if (answer != kIdYes) return 0;
  ClearAnnotations(1);
  ClearAnnotations(0);
  // A save that fails keeps the project, and the changes, where they are.
  return SaveCurrentProject(1);
}

void RemoveUnderlayDocuments() {
  // Underlays are not built: no storey or model underlay document exists to remove.
}

void CloseCurrentProject() {
  ReleaseModelProject(ModelProjectHolder::Global());
  m4vInterfaceMgr::Clear();
  m4vInterfaceMgr::ClearUndoData();
  RemoveInputPointMonitor();
  SetProjectFileName(CString());
  SetCurrentModule(-1);
  // After the name is gone: parameters held for a new project are never written anywhere.
  projectdisk::Release();
}

int CreateNewProject(const CString& path, int switchRibbon) {
  // Nothing on disk changes here: an older project of this name stays whole until the new one's
  // first save replaces it (ProjectOnDisk.h).
  if (!projectdisk::Claim(WithoutExtension(path), projectdisk::Purpose::Create)) return 0;
  projectdisk::Commit(true);
  const int m = GetCurrentModule();
  if (switchRibbon && m == 7) {
    QSetCurrentRibbonLabel(L"IDModule_Axis", 0);
    OnModuleSwitch(L"IDModule_Axis");
  }
  m4vInterfaceMgr::Clear();
  ResetModelProject(ModelProjectHolder::Global(), 0);
  SetProjectFileName(path);
  m4vInterfaceMgr::SetDbFileExtendName(L"zav");
  if (switchRibbon && m != 7) {
    QSetCurrentRibbonLabel(L"IDModule_VORNAUP", 0);
    OnModuleSwitch(L"IDModule_VORNAUP");
  }
  QSetTitleString(path, 2);
  const CString base = WithoutExtension(path);
  SetProjectFileName(base);
  m4vInterfaceMgr::SetSpecialtyVersionNumberofSerialize(kProjectFileVersion);
  // A new project starts from the default parameters, whatever a file of the same name held.
  zavplat::SParaResetToDefaults();
  QRegOpenFile(base + L".zav");
  CModelProject* p = g_pModelProject;
  m4vInterfaceMgr::GetLayerTable()->SetCurrentLayer(GetOrCreateKindLayer(0, 0, 0));
  CZAVBzcInfo* first = AddBzcInfo(0, 0.0, 0.0, nullptr, 0);
  if (first) p->SetCurrentBzcId(first->GetID());
  if (!p->GetSpaceBzc()) {
    EntityEditScope edit;
    AddSpaceBzc();
  }
  p->SetCurrentBzcId(-1);
  m4vInterfaceMgr::ClearUndoData();
  RegisterDbReactor();
  RefreshFloorCombo(1);
  SetProjectReady(1);
  Log(std::wstring(L"project created: ") + base.GetString());
  return 1;
}

int PrepareNewProjectFile(const CString& path, int switchRibbon) {
  // As a new project in the view: the older project of this name stays until the first save.
  if (!projectdisk::Claim(path, projectdisk::Purpose::Create)) return 0;
  if (switchRibbon) QSetCurrentRibbonLabel(L"IDModule_Axis", 0);
  m4vInterfaceMgr::Clear();
  SetProjectFileName(path);
  projectdisk::Commit(true);
  m4vInterfaceMgr::SetDbFileExtendName(L"zav");
  return 1;
}

int OpenModelFile(const CString& path, int asOpenedFile, const CString& keepName) {
  // The format from the path: the last three characters after a "." four from the end.
  CString base = path, format = L"zav";
  const int n = path.GetLength();
  if (n >= 4 && path[n - 4] == L'.') {
    format = path.Right(3);
    base = path.Left(n - 4);
  }
  const bool zav = format.CompareNoCase(L"zav") == 0, zmd = format.CompareNoCase(L"zmd") == 0;
  if (!zav && !zmd) {
    // Nothing can be read from it: the project in the view stays as it is.
    ReportProjectFileError(L"cannot open", path, CString((L"unsupported format \"" + std::wstring(format.GetString()) + L"\"").c_str()));
    return 0;
  }
  m4vInterfaceMgr::DeleteExternBlockTable();
  m4vInterfaceMgr::SetDbFileExtendName(L"zav");
  const CString name = keepName.IsEmpty() ? base : keepName;
  if (zav) {
    ReportUnusedSaves(base + L".zav");
    projectdisk::Claim(name, projectdisk::Purpose::Open);
    if (!OpenProjectFile(base, ModelProjectHolder::Global(), 1, 0)) {
      // The previous project keeps its container, its name and its lock.
      projectdisk::Abandon();
      if (g_pModelProject) RegisterDbReactor();
      return 0;
    }
    // A backup read in place of P.zav leaves what is known of P.zav as it was.
    projectdisk::Commit(false, !keepName.IsEmpty());
  } else {
    HMODULE lib = LoadLibraryW(L"zavtransjws.dll");
    if (!lib) {
      ReportProjectFileError(L"cannot open", path, L"the converter library zavtransjws is not available");
      return 0;
    }
    FreeLibrary(lib);
    ReportProjectFileError(L"cannot open", path, L"importing the building data model is not available");
    return 0;
  }
  if (asOpenedFile) QSetTitleString(name, 2);
  SetProjectFileName(name);
  m4vInterfaceMgr::SetSpecialtyVersionNumberofSerialize(kProjectFileVersion);
  // Under the project's own name: a save here never writes over the file that was read.
  ClearTemporaryLayers();
  const int leave = GetLeaveLayerNo();
  const bool exists = leave <= static_cast<int>(GetStandardStoreys().size());
  const CString label = exists ? L"IDModule_VORNAUP" : L"IDModule_Axis";
  RefreshFloorCombo(exists ? leave : 1);
  QSetCurrentRibbonLabel(label, 0);
  OnModuleSwitch(label);
  OnModuleSwitch(label);
  QSetCurrentRibbonLabel(label, 0);
  QUpdateUiElement();
  // The storey shown in the combo box is the current one.
  if (exists) MakeStoreyCurrent(leave);
  else OnLayerComboChanged(nullptr, nullptr);
  if (asOpenedFile) QRegOpenFile(name + L".zav");
  m4vInterfaceMgr::RunCmdFromName(L"zoomall");
  zavSParaReload();
  m4vInterfaceMgr::ClearUndoData();
  RegisterDbReactor();
  SetProjectReady(1);
  Log(std::wstring(L"project opened: ") + name.GetString());
  return 1;
}

std::vector<BackupFile> ListBackups(const CString& basePath) {
  std::vector<BackupFile> out;
  const std::string folder = zavplat::ToHostPath((FolderOf(basePath) + L"backup").GetString());
  std::error_code ec;
  if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return out;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    if (!e.is_regular_file(ec) || e.path().extension() != ".zav") continue;
    const auto t = std::filesystem::last_write_time(e.path(), ec).time_since_epoch().count();
    // Shown as a path of this system ("backup/p_20261218-034138.zav"); answers take either separator.
    std::wstring shown = std::wstring(FolderOf(basePath).GetString()) + L"backup/" + zavplat::Utf8ToWide(e.path().filename().string());
    std::replace(shown.begin(), shown.end(), L'\\', L'/');
    out.push_back({CString(shown.c_str()), t});
  }
  std::sort(out.begin(), out.end(), [](const BackupFile& a, const BackupFile& b) {
    return a.modified != b.modified ? a.modified > b.modified : a.path.Compare(b.path) > 0;
  });
  return out;
}

CString RunRestoreSaveFileDialog(const CString& basePath) {
  const auto backups = ListBackups(basePath);
  for (std::size_t i = 0; i < backups.size(); ++i)
    zavplat::Transcript::Instance().Record(L"dialog", L"较早的记录" + std::to_wstring(i + 1) + L": " + backups[i].path.GetString());
  CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, L"zav File|*.zav;||");
  if (dlg.DoModal() != IDOK) return CString();
  // An entry may be chosen by its number in the list, as a click on the list would.
  const std::wstring answer = dlg.GetPathName().GetString();
  if (!answer.empty() && answer.find_first_not_of(L"0123456789") == std::wstring::npos) {
    const std::size_t k = std::wcstoul(answer.c_str(), nullptr, 10);
    if (k >= 1 && k <= backups.size()) return backups[k - 1].path;
  }
  const std::wstring chosen = zavplat::FullWindowsPath(dlg.GetPathName().GetString());
  for (const BackupFile& b : backups)
    if (zavplat::FullWindowsPath(b.path.GetString()) == chosen) return b.path;
  Log(std::wstring(L"restore: not a backup of this project: ") + dlg.GetPathName().GetString());
  return CString();
}
