#include "PluginEntryDsn.h"

#include <dlfcn.h>

#include <host/host.h>
#include <win32/modules.h>
#include <zav_spara/zavspara.h>
#include <DrwData.h>
#include <zavSModRel.h>
#include <zavSPre.h>
#include <zavfea.h>
#include <zavshost.h>

#include "AnalysisStage.h"
#include "ModelLoadCases.h"
#include "RunCommands.h"
#include "dsnInterfaceImp.h"
#include "dsnReport.h"
#include "ghDesignRun.h"
#include "ghMethod.h"

namespace {

// Commands whose steps come with later parts of the library.
void dsnCompare() { dsnNotAvailable(L"dsnCompare"); }
void dsnMidas() { dsnNotAvailable(L"dsnMidas"); }
void dsnEigenDis() { dsnNotAvailable(L"dsnEigenDis"); }
void dsnEigenNodeDis() { dsnNotAvailable(L"dsnEigenNodeDis"); }
void dsnWriteMassJ() { dsnNotAvailable(L"dsnWriteMassJ"); }
void dsnWriteFlrMassCoe() { dsnNotAvailable(L"dsnWriteFlrMassCoe"); }
void dsndesignbystdnl() { dsnNotAvailable(L"dsndesignbystdnl"); }
void dsndesignbydsnnl() { dsnNotAvailable(L"dsndesignbydsnnl"); }
void dsnExportDBCommand() { dsnExportDB(); }
void dsnPara() { zavShowParaDlg(1); }
void dsnCalKXB() { CalcHollowSlabs(); }

// Loads the spreadsheet library by name; it is not in the module registry here, so nothing
// happens (a loaded library would stay loaded).
void dsntest() {
  if (HMODULE module = LoadLibraryW(L"ZAVToExcel.dll")) GetProcAddress(module, "getXlsInterface");
}

const DsnCommand kCommands[] = {
    {L"dsndesign", dsndesign},
    {L"dsnCalculatingPool_All", dsnCalculatingPool_All},
    {L"dsnCalculating_All", dsnCalculating_All},
    {L"dsnCalculating_Cal_Design", dsnCalculating_Cal_Design},
    {L"dsnCalculating_Cal", dsnCalculating_Cal},
    {L"dsnCalculating_Design", dsnCalculating_Design},
    {L"dsnCalculating_DesignByPara", dsnCalculating_DesignByPara},
    {L"dsnCalculating_DesignEnv", dsnCalculating_DesignEnv},
    {L"dsnCalculating_CalByParaZAVA", dsnCalculating_CalByParaZAVA},
    {L"dsnCalculating_Cal_DesignByParaZAVA", dsnCalculating_Cal_DesignByParaZAVA},
    {L"dsnCalKXB", dsnCalKXB},
    {L"dsnPara", dsnPara},
    {L"dsnCompare", dsnCompare, false},
    {L"dsnMidas", dsnMidas, false},
    {L"dsnEigenDis", dsnEigenDis, false},
    {L"dsnEigenNodeDis", dsnEigenNodeDis, false},
    {L"dsnWriteMassJ", dsnWriteMassJ, false},
    {L"dsnWriteFlrMassCoe", dsnWriteFlrMassCoe, false},
    {L"dsndesignbystdnl", dsndesignbystdnl, false},
    {L"dsndesignbydsnnl", dsndesignbydsnnl, false},
    {L"dsnctrl", dsnControl, false},
    {L"dsntest", dsntest},
    {L"dsnExportDB", dsnExportDBCommand, false},
};

bool g_started = false;

// Unloads the library's objects when the host process ends.
struct ExitAtUnload {
  ~ExitAtUnload() {
    if (g_started) CZAVDESIGNApp::Instance().ExitInstance();
  }
} g_exitAtUnload;

}  // namespace

const DsnCommand* DesignCommands(int& count) {
  count = static_cast<int>(sizeof kCommands / sizeof kCommands[0]);
  return kCommands;
}

// ---- application object ----

CZAVDESIGNApp& CZAVDESIGNApp::Instance() {
  static CZAVDESIGNApp app;
  return app;
}

BOOL CZAVDESIGNApp::InitInstance() {
  if (!m_pInterface) m_pInterface = new dsnInterfaceImp;
  return TRUE;
}

int CZAVDESIGNApp::ExitInstance() {
  delete m_pInterface;
  m_pInterface = nullptr;
  return 0;
}

void EnsureDesignStarted() {
  if (g_started) return;
  g_started = true;
  // The results library is an outside library found by name: its stand-in registers here.
  zavplat::RegisterFeaModule();
  zavplat::SPreSetFolderSource([] { return std::wstring(ghMethod::ProjectFolder().GetString()); });
  zavplat::DrwSetFolderSource([] { return std::wstring(ghMethod::ProjectFolder().GetString()); });
  zavplat::ModRelSetFolderSource([] { return std::wstring(ghMethod::ProjectFolder().GetString()); });
  ghSetModelLoadCaseSource(ReadModelLoadCases);  // the user-defined cases come from the model
  CZAVDESIGNApp::Instance().InitInstance();
}

// ---- plug-in object ----

PluginEntryDsn& PluginEntryDsn::Instance() {
  static PluginEntryDsn plugin;
  return plugin;
}

int PluginEntryDsn::OnLoad(std::uint64_t w, std::int64_t l) {
  PluginBase::OnLoad(w, l);
  return 0;
}

int PluginEntryDsn::OnInit() {
  PluginBase::OnInit();
  return 0;
}

int PluginEntryDsn::OnUnload() {
  DesignRun().DestroyResultReaders();
  return PluginBase::OnUnload();
}

int PluginEntryDsn::RegisterCommands() {
  int count = 0;
  const DsnCommand* commands = DesignCommands(count);
  int result = 0;
  for (int i = 0; i < count; ++i) {
    result = CommandFunc::AddCommand(GetPluginName(), commands[i].name, commands[i].callback, 0x800000, CString(),
                                     nullptr, -1, nullptr);
    if (result && !commands[i].built) zavplat::host::MarkGroupCommandPending(commands[i].name);
  }
  return result;
}

int PluginEntryDsn::UnregisterCommands() { return CommandFunc::RemoveCmdGroup(GetPluginName()); }

namespace {
bool IsAnalysisRibbon(const wchar_t* label) {
  if (!label) return false;
  const CString l(label);
  return l == L"IDSPRE_ROOT" || l == L"IDQT_MASONRY";
}
}  // namespace

int PluginEntryDsn::OnRibbonSwitchIn(const wchar_t*, const wchar_t* label) {
  if (IsAnalysisRibbon(label)) DesignRun().m_strRibbonLabel = label;
  return 0;
}

int PluginEntryDsn::OnRibbonSwitchOut(const wchar_t* label) {
  // The label left is not compared with the remembered one.
  if (IsAnalysisRibbon(label) && !DesignRun().m_strRibbonLabel.IsEmpty()) DesignRun().m_strRibbonLabel.Empty();
  return 0;
}

HINSTANCE PluginEntryDsn::GetResourceInstance(unsigned short) {
  Dl_info info{};
  dladdr(reinterpret_cast<const void*>(&EnsureDesignStarted), &info);
  return static_cast<HINSTANCE>(info.dli_fbase);
}

// ---- exports ----

extern "C" {

__attribute__((visibility("default"))) int zavPluginRegistry(int* version, int* flag, wchar_t** name) {
  EnsureDesignStarted();
  if (!version || !flag || !name) return kPluginRegistryBadPointer;
  static wchar_t pluginName[] = L"zavdesign";
  *version = PluginEntryDsn::Instance().GetPluginVersion();
  *flag = 0;
  *name = pluginName;
  return 0;
}

__attribute__((visibility("default"))) intptr_t zavEntryPoint(unsigned long code, void* data) {
  EnsureDesignStarted();
  return PluginEntryDsn::Instance().EntryPoint(code, data);
}

__attribute__((visibility("default"))) int zavVMCL() {
  EnsureDesignStarted();
  return 20180101;
}

__attribute__((visibility("default"))) void dsnControl() {
  EnsureDesignStarted();
  dsnNotAvailable(L"dialog ghDlgInnerPara (dsnctrl)");
}

__attribute__((visibility("default"))) int dsnGetCodeKind() {
  EnsureDesignStarted();
  return DesignRun().m_ParaCtrl.m_nCodeKind;
}

__attribute__((visibility("default"))) int dsnGetLangKind() {
  EnsureDesignStarted();
  return DesignRun().m_Language.m_nKind;
}

__attribute__((visibility("default"))) int dsnExportDB() {
  EnsureDesignStarted();
  // The export starts after the choice dialog ghDlgExportdsnModel; neither is built yet.
  dsnNotAvailable(L"dialog ghDlgExportdsnModel and the design database export");
  return 0;
}

}  // extern "C"
