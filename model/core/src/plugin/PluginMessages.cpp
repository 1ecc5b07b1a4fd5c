#include "plugin/PluginMessages.h"
#include "project/CallbackCommands.h"

#include "api/ReadBuffers.h"

#include <string>

#include <cadfw.h>
#include <testkit/transcript.h>
#include <windows.h>
#include <win32/files.h>
#include <win32/modules.h>
#include <zav_spara/zavspara.h>
#include <zavshost.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "commands/CmdServices.h"
#include "plugin/InputPointMonitor.h"
#include "plugin/Options.h"
#include "plugin/ProjectServices.h"
#include "plugin/ResStrings.h"
#include "ProjectFiles.h"
#include "project/ProjectCommands.h"
#include "project/ProjectOnDisk.h"

int LeaveAnswer = -1;
int LeaveSaveFlag = 0;
int LeaveOptions[10] = {};

namespace {

constexpr unsigned kYesNo = 4;
constexpr unsigned kYesNoCancel = 3;
constexpr int kIdYes = 6;
constexpr int kIdCancel = 2;

using namespace zavsvc;

CString Text(void* p) { return p ? CString(static_cast<const wchar_t*>(p)) : CString(); }

bool SameNoCase(const CString& a, const wchar_t* b) { return a.CompareNoCase(b) == 0; }


CString FileTitle(const CString& path) {
  const std::wstring p = path.GetString();
  const auto sep = p.find_last_of(L"\\/");
  return CString(sep == std::wstring::npos ? p.c_str() : p.substr(sep + 1).c_str());
}

int AskSave(const wchar_t* question) { return QAfxMessageBox(question, kYesNoCancel); }

void ClearBothAnnotations() {
  ClearAnnotations(1);
  ClearAnnotations(0);
}

struct LibraryGuard {
  HMODULE module;
  void Release() {
    if (module) FreeLibrary(module);
    module = nullptr;
  }
  ~LibraryGuard() { Release(); }
};

intptr_t OpenModelFileMessage(void* first, void* second) {
  const CString path = Text(first);
  const auto* rec = static_cast<const PluginFileRecord*>(second);
  const CString kind = rec && rec->kind ? CString(rec->kind) : CString();
  if (!SameNoCase(kind, L"zav") && !SameNoCase(kind, L"zmd")) {
    SetCurrentModule(7);
    return 0;
  }
  QShowElement(L"ID_Export", 0);
  // Every state below 100 holds changes that were not saved.
  if (!OfferToSaveCurrentProject()) return 0;
  if (!OpenModelFile(path, 1)) return 0;
  if (rec->mode == 2)
    if (CGlobalOtherInfo* info = g_pModelProject ? g_pModelProject->GetInfoBlock() : nullptr) info->SetIsQik(1);
  return 0;
}

intptr_t NewProjectMessage(void* first, void* second) {
  const auto* rec = static_cast<const PluginFileRecord*>(second);
  if (!rec || !rec->kind || !SameNoCase(CString(rec->kind), L"zav")) return 0;
  CString path = Text(first);
  if (path.GetLength() < 4 || path.Right(4).CompareNoCase(L".zav") != 0) path += L".zav";
  if (!OfferToSaveCurrentProject(true)) return 0;
  if (!CreateNewProject(WithoutExtension(path), 1)) return 0;
  // Kept in memory until the project's first save (a new project writes nothing before).
  zavSetSPara(685, 1);
  zavSParaSave();
  return 0;
}

intptr_t CloseMessage() {
  if (IsRunScript() || !IsModelModule()) return 0;
  if (GetModuleDataState() < 100) {
    // The storey's grid is drawn as it is before the user decides.
    zavcmd::Services().RedrawFloorGridTemp();
    const int answer = AskSave(L"是否保存模型文件?");
    if (answer == kIdCancel) return 1;
    if (answer == kIdYes) {
      ClearBothAnnotations();
      // The project stays open when it could not be written.
      if (!zavSaveProject(0)) return 1;
    }
    // The read buffers of the exported model interface, freed here, are not built yet.
  }
  NotAvailable(L"resetting the photovoltaic module");
  zavplat::Transcript::Instance().Record(L"log", std::wstring(L"project closed: ") + GetProjectFileName().GetString());
  CloseCurrentProject();
  FreeReadBuffers();
  ResetReadBzcNo();
  return 0;
}

intptr_t LeftModelMessage() {
  const CString label = QGetCurrentRibbonLabel();
  ReleaseModelProject(ModelProjectHolder::Global());
  if (IsModelModuleLabel(label)) {
    m4vInterfaceMgr::Clear();
    RemoveInputPointMonitor();
  }
  SetProjectFileName(CString());
  projectdisk::Release();
  SetCurrentModule(-1);
  ShownLabelMemberKinds().clear();
  ShownLabelKinds().clear();
  return 0;
}

intptr_t BeforeLeaveMessage(void* first, void* second) {
  LeaveAnswer = -1;
  if (IsRunScript() || !IsModelModule()) return 0;
  const CString current = Text(first);
  const CString target = Text(second);
  if (current.CompareNoCase(L"idmodule_Axis") == 0) zavcmd::Services().RedrawFloorGridTemp();
  if (IsModelModuleLabel(target)) return 0;
  const int targetKind = target.GetLength() >= 6 && target.Left(6).CompareNoCase(L"IDKMO_") == 0 ? 1 : 0;
  const int state = GetModuleDataState();
  if (state > 100) return 0;  // saved, and past the point where the leave check runs
  // The model check before leaving and the save question of the leave dialog are not built:
  // the host stays in the model rather than leaving it unchecked.
  if (state < 100) QShowElement(L"ID_Export", 0);
  NotAvailable(targetKind ? L"checking the model before leaving for a design module"
                          : L"checking the model before leaving the modelling modules");
  return 1;
}

intptr_t ConvertExchangeMessage(void* first) {
  LibraryGuard lib{LoadLibraryW(kConverterLibrary)};
  if (!lib.module) return 0;
  const CString exchange = Text(first);
  const CString target = ExchangeTargetProject(exchange);
  if (target.IsEmpty()) {
    zavplat::Transcript::Instance().Record(
        L"log", std::wstring(L"project folder named beside ") + exchange.GetString() + L" refused: not an existing folder");
    return 0;
  }
  if (PathFileExistsW(target.GetString())) {
    if (QAfxMessageBox(L"ZAV数据已存在，是否重新生成", kYesNo) != kIdYes) {
      OpenModelFile(target, 0);
      return 0;
    }
  }
  SetProjectFileName(WithoutExtension(target));
  if (!PathFileExistsW(exchange.GetString())) return 0;
  using ImportFn = void (*)(CString);
  if (auto fn = reinterpret_cast<ImportFn>(GetProcAddress(lib.module, "zavImportZdbEx"))) fn(CString(exchange));
  lib.Release();
  m4vInterfaceMgr::RunCmdFromName(L"clearunvaliddata", 0, 0);
  if (!g_pModelProject) return 0;
  CGlobalOtherInfo* info = g_pModelProject->GetInfoBlock();
  const int remembered = info ? info->GetCurrentBzcID() : 0;
  if (m4vDbGroup* g = g_pModelProject->GetGroupByKind(-4)) {
    for (const m4vUniqueID& uid : g->zIds()) {
      CZAVBzcInfo* b = g_pModelProject->GetById<CZAVBzcInfo>(uid);
      if (!b || b->isErased()) continue;
      g_pModelProject->SetCurrentBzcId(b->GetID());
      m4vInterfaceMgr::EndEditEntity();
    }
  }
  g_pModelProject->SetCurrentBzcId(remembered);
  return 0;
}

// The member kinds whose labels another plug-in supplies (label kind 36).
void ShowLabelsOfOtherPlugins() {
  ShownLabelMemberKinds() = {1, 11, 12, 15, 13, 21, 65, 62, 14, 41, 95};
  ShownLabelKinds() = {36};
  NotAvailable(L"member labels of other plug-ins (refreshing the labels)");
}

}  // namespace

std::vector<int>& ShownLabelMemberKinds() {
  static std::vector<int> kinds;
  return kinds;
}

std::vector<int>& ShownLabelKinds() {
  static std::vector<int> kinds;
  return kinds;
}

bool IsModelModuleLabel(const CString& label) {
  return label.GetLength() >= 10 && label.Left(9).CompareNoCase(L"idmodule_") == 0;
}

CString ExchangeTargetProject(const CString& exchangePath) {
  const CString base = WithoutExtension(exchangePath);
  const CString named = ReadProjectPathFromIni(base);
  if (named.IsEmpty()) return base + L"\\" + FileTitle(base) + L".zav";
  // The ini file comes with the exchange file: it may choose a project in a folder that exists,
  // never create folders or reach elsewhere through "..".
  const std::wstring full = zavplat::FullWindowsPath(named.GetString());
  if (full.empty()) return CString();
  const auto sep = full.find_last_of(L'\\');
  if (sep == std::wstring::npos) return CString();
  const std::wstring folder = full.substr(0, sep);
  const std::wstring file = full.substr(sep + 1);
  if (file.empty() || file == L"." || file == L"..") return CString();
  if (!PathIsDirectoryW(folder.c_str())) return CString();
  CString target = (folder + L"\\" + file).c_str();
  if (target.Right(4).CompareNoCase(L".zav") != 0) target += L".zav";
  return target;
}

intptr_t DispatchPluginMessage(int message, void* first, void* second, intptr_t third) {
  (void)third;
  switch (message) {
    case 2:
      // The group manager's commands are started from the work tree, the work panel and the
      // drawing's context menu; none of them exists here, so nothing is missing for a script.
      zavplat::Transcript::Instance().Record(L"log",
                                             L"group commands: not registered; they are started from the work tree "
                                             L"and work panel, which this host does not have");
      RegisterCallbackCommands();
      return 0;
    case 7: return OpenModelFileMessage(first, second);
    case 8: return NewProjectMessage(first, second);
    case 18: return CloseMessage();
    case 19: return LeftModelMessage();
    case 51: OnLayerComboChanged(first, second); return 0;
    case 80: return BeforeLeaveMessage(first, second);
    case 81: return LeaveModelModules(first, second);
    case 82: return OnModuleSwitch(Text(second));
    case 112:
    case 113:
      if (IsModelModule()) m4vInterfaceMgr::RunCmdFromName(message == 112 ? L"zav_undosr" : L"zav_redosr");
      return 0;
    case 144: return ConvertExchangeMessage(first);
    case 145: m4vInterfaceMgr::RunCmdFromName(L"zav_exportzdbdefault", 0, 0); return 0;
    case 10513: ShowLabelsOfOtherPlugins(); return 0;
    default: return 0;
  }
}
