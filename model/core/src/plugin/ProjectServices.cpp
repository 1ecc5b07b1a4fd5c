#include "plugin/ProjectServices.h"

#include <filesystem>
#include <system_error>

#include <string>

#include <cadfw.h>
#include <m4vFileStore.h>
#include <display/MemberLabels.h>
#include <testkit/transcript.h>
#include <win32/files.h>
#include <windows.h>
#include <zav_spara/zavspara.h>
#include <zavshost.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "commands/CmdServices.h"
#include "StoreySwitch.h"
#include "ZAVBzcInfo.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "display/SectionKindNames.h"
#include "plugin/InputPointMonitor.h"
#include "plugin/Options.h"
#include "plugin/Reactors.h"

namespace zavsvc {

namespace {

struct State {
  CString fileName;
  CString folder;
  int module = -1;
  int ready = 0;
};

State& S() {
  static State s;
  return s;
}

// The analysis parameters live beside the project file, so they follow the project name.
[[maybe_unused]] const bool kParametersFollowProject = [] {
  zavplat::SParaSetProjectFileSource([] { return std::wstring(S().fileName.GetString()); });
  return true;
}();

CGlobalOtherInfo* Info() { return g_pModelProject ? g_pModelProject->GetInfoBlock() : nullptr; }

}  // namespace

// The path without the extension of its last component.
CString WithoutExtension(const CString& path) {
  const std::wstring p = path.GetString();
  const auto dot = p.rfind(L'.');
  const auto sep = p.find_last_of(L"\\/");
  if (dot == std::wstring::npos || (sep != std::wstring::npos && dot < sep)) return path;
  return CString(p.substr(0, dot).c_str());
}

void NotAvailable(const wchar_t* what) {
  zavplat::Transcript::Instance().Record(L"log", std::wstring(what) + L": not available");
}

CString GetProjectFileName() { return S().fileName; }
CString GetProjectFolder() { return S().folder; }

// The folder of a project path, ending in its separator. Absolute paths (POSIX "/...", a drive
// "D:\\...", anything with ":", UNC "\\\\srv\\s\\..." including the remote-desktop prefix) keep their
// own folder part; a relative path is taken from the current directory, with "/" between.
CString ProjectFolderOf(const CString& path) {
  const std::wstring p = path.GetString();
  if (p.empty()) return CString();
  const auto sep = p.find_last_of(L"\\/");
  std::wstring folder = sep == std::wstring::npos ? std::wstring() : p.substr(0, sep + 1);
  const bool absolute = p[0] == L'/' || p.rfind(L"\\\\", 0) == 0 || p.find(L':') != std::wstring::npos;
  if (absolute) return CString(folder.c_str());
  std::error_code ec;
  std::wstring cwd = std::filesystem::current_path(ec).wstring();
  if (cwd.empty() || cwd.back() != L'/') cwd += L'/';
  for (wchar_t& c : folder)
    if (c == L'\\') c = L'/';
  return CString((cwd + folder).c_str());
}

void SetProjectFileName(const CString& basePath) {
  S().fileName = basePath;
  S().folder = ProjectFolderOf(basePath);
}

void SetProjectFolder(const CString& folder) { S().folder = folder; }

int GetCurrentModule() { return S().module == 17 ? 6 : S().module; }
void SetCurrentModule(int code) { S().module = code; }

int IsModelModule() {
  const int m = S().module;
  return (m >= 1 && m <= 6) || (m >= 8 && m <= 10) || (m >= 15 && m <= 18) ? 1 : 0;
}

int ModuleCodeOfLabel(const CString& label) {
  const CString l = label;
  if (l.CompareNoCase(L"IDModule_Axis") == 0) return 1;
  if (l.CompareNoCase(L"IDModule_VORNAUP") == 0) return 17;
  return 7;
}

int GetModuleDataState() {
  CGlobalOtherInfo* info = Info();
  return info ? info->GetModuleDataState() : 0;
}

// The state is a value of the information block kept apart from its editing: no write bracket,
// so setting it is not itself a change of the model.
void SetModuleDataState(int state) {
  if (CGlobalOtherInfo* info = Info()) info->SetModuleDataState(state);
}

int IsProjectReady() { return S().ready; }
void SetProjectReady(int ready) { S().ready = ready ? 1 : 0; }

// Flag 0: the labels' registry; the registry of marks is not built, so flag 1 removes nothing.
void ClearAnnotations(int flag) {
  if (flag == 0) ClearLabelTexts();
}

void RefreshFloorCombo(int n) {
  QCuiComboBoxEdit* combo = QCuiComboBoxEdit::LoadElement(L"ID_Floors");
  if (!combo) return;
  if (n < 1) n = 1;
  const int previous = combo->GetCurSel();
  combo->ResetContent();
  int select = -1;
  const bool english = GetUiLanguage() == 1;
  if (g_pModelProject) {
    if (m4vDbGroup* g = g_pModelProject->GetGroupByKind(-4)) {
      std::vector<CZAVBzcInfo*> storeys;
      for (const m4vUniqueID& uid : g->zIds()) {
        CZAVBzcInfo* b = g_pModelProject->GetById<CZAVBzcInfo>(uid);
        if (b && !b->isErased() && !b->IsSpace()) storeys.push_back(b);
      }
      const int count = static_cast<int>(storeys.size());
      for (int i = 1; i <= count; ++i) {
        const int at = combo->AddString(FloorComboItemText(storeys[i - 1], i, english));
        combo->SetItemData(at, storeys[i - 1]->GetID());
        if (i == (n > count ? 1 : n)) select = at;
      }
    }
  }
  const int add = combo->AddString(english ? L"Append a new floor" : L"添加新标准层");
  combo->SetItemData(add, 0);
  combo->SetCurSel(select >= 0 ? select : previous);
}

void OnLayerComboChanged(void*, void*) {
  CModelProject::SetDisplayedZrcRange(0, 0);
  if (GetCurrentModule() == 7) return;
  m4vInterfaceMgr::RunCmdFromName(L"vovPcGDoBeforeSwitch_Floor");
  if (S().fileName.IsEmpty() || !g_pModelProject) return;
  zavcmd::Services().RedrawFloorGridTemp();
  m4vInterfaceMgr::ClearUndoData();
  ClearAnnotations(1);
  ClearAnnotations(0);
  if (!CModelProject::GetCurrentBzc()) return;
  QCuiComboBoxEdit* combo = QCuiComboBoxEdit::LoadElement(L"ID_Floors");
  if (!combo) return;
  const int sel = combo->GetCurSel();
  intptr_t id = sel >= 0 ? combo->GetItemData(sel) : 0;
  if (id < 0) id = -1;
  if (id == 0) {
    AddStoreyFromCombo();
    return;
  }
  CZAVBzcInfo* storey = id == -1 ? g_pModelProject->GetSpaceBzc()
                                 : CZAVBzcInfo::Cast(g_pModelProject->GetObjectById(static_cast<int>(id)));
  if (!storey && id == -1) {
    EntityEditScope edit;
    storey = AddSpaceBzc();
  }
  if (!storey) return;
  MakeStoreyCurrent(storey, static_cast<int>(id));
}

int OnModuleSwitch(const CString& label) {
  SetCurrentModule(ModuleCodeOfLabel(label));
  // The framework's real-time backup runs while the model is edited in the modelling modules,
  // keeping as many copies as the option says (read as it starts).
  if (IsModelModule() && !m4vInterfaceMgr::IsRealTimeBackup()) zavplat::SetBackupCopiesKept(LoadBackupCopiesOption());
  m4vInterfaceMgr::SetRealTimeBackup(IsModelModule() != 0);
  if (IsModelModule()) InstallInputPointMonitor();
  else RemoveInputPointMonitor();
  return 1;
}

int LeaveModelModules(void*, void* targetLabel) {
  // Switches between modelling modules, and switches while outside them, leave nothing.
  const CString target = targetLabel ? CString(static_cast<const wchar_t*>(targetLabel)) : CString();
  if (!IsModelModule() || (target.GetLength() >= 10 && target.Left(9).CompareNoCase(L"idmodule_") == 0)) return 0;
  NotAvailable(L"leaving the modelling modules");
  return 0;
}

}  // namespace zavsvc
