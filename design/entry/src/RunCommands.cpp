// The ten run commands share one frame; a table row gives each command's differences.
#include "RunCommands.h"

#include <unistd.h>

#include <VControls.h>
#include <VPropertyProcess.h>
#include <api/PluginExports.h>
#include <drwCmdMng.h>
#include <mfc/ui/messages.h>
#include <zavshost.h>

#include "AnalysisStage.h"
#include "DesignDispatcher.h"
#include "dsnReport.h"
#include "ghDesignRun.h"
#include "ghMethod.h"

namespace {

enum class Dialog { None, ParaZAVA, DSNByPara };
enum class FollowUp { None, Normal, Pool };

struct RunSpec {
  const wchar_t* lineLog;
  int runKind;
  int byDialog;
  Dialog dialog;
  bool handlers;  // replaces the crash and pure-call handlers for its duration
  bool genData;   // step 3: the pre-processing module generates the analysis model data
  bool analysis;  // step 7 (without it both ticks are set together)
  bool envelope;  // step 10
  FollowUp followUp;
  bool printSwitch;  // "切换菜单前" before the ribbon switch
};

LPTOP_LEVEL_EXCEPTION_FILTER g_savedFilter = nullptr;
_purecall_handler g_savedPurecall = nullptr;

// Replaces the handlers and restores them however the command ends.
class HandlerGuard {
 public:
  explicit HandlerGuard(bool on) : on_(on) {
    if (!on_) return;
    g_savedFilter = SetUnhandledExceptionFilter(OnFatalException);
    g_savedPurecall = _set_purecall_handler(OnPureCall);
  }
  ~HandlerGuard() {
    if (on_) RestoreHandlers();
  }
  HandlerGuard(const HandlerGuard&) = delete;
  HandlerGuard& operator=(const HandlerGuard&) = delete;

 private:
  bool on_;
};

int ModuleState() {
  int state = 0;
  zavGetModuleDataState(&state);
  return state;
}

bool AskYes(const CString& text) { return QAfxMessageBox(text, MB_YESNO, 0) != IDNO; }

// The dialogs of the run commands are not built: each is refused as Cancel would be.
bool ShowDialog(Dialog dialog) {
  if (dialog == Dialog::None) return true;
  dsnNotAvailable(dialog == Dialog::ParaZAVA ? L"dialog ghDlgParaZAVA" : L"dialog ghDlgDSNByPara");
  return false;
}

void RunFollowUps(FollowUp followUp) {
  if (followUp == FollowUp::None) return;
  if (ghMethod::IsPoolHost()) {
    CommandFunc::RunCommand(L"zavpool_BaseCalcu");
    if (followUp == FollowUp::Pool) {
      CommandFunc::RunCommand(L"vovRc_BcwValidateAllReins");
      CommandFunc::RunCommand(L"stdslab_AutoCalNoDrawDwzPool");
      CommandFunc::RunCommand(L"vovRc_JCRegenAndSaveReins");
    }
  } else if (ghMethod::IsQuirelHost()) {
    CommandFunc::RunCommand(L"zavpool_BaseCalcu");
  }
}

// Steps 14 and 15: after a completed design started from the analysis ribbon, the host switches
// to the design-result ribbon (never while a script drives the host).
void SwitchRibbonAfterRun(bool print) {
  if (CommandFunc::IsScriptRunning() || ModuleState() < 3500) return;
  if (DesignRun().m_strRibbonLabel != L"IDSPRE_ROOT") return;
  if (print) CommandFunc::RefPrint(L"切换菜单前", 1);
  QSetCurrentRibbonLabel(L"IDDSN_DSP", 0);
}

void OpenRun(DWORD tick, bool bothTicks) {
  ghDesignRun& run = DesignRun();
  run.m_dwStartTick = tick;
  if (bothTicks) run.m_dwStartTick2 = tick;
  run.ResetMasonryMode();
  run.OpenRunLog();
  dsnLog::Logger::Instance().startTick = tick;
  QStartProcessUI();
}

void RunFrame(const RunSpec& spec) {
  if (spec.dialog == Dialog::DSNByPara && !ShowDialog(spec.dialog)) return;
  LogWriteFormatLine(L"%s", spec.lineLog);
  HandlerGuard guard(spec.handlers);
  if (spec.dialog == Dialog::ParaZAVA && !ShowDialog(spec.dialog)) return;
  ghDesignRun& run = DesignRun();
  run.m_nRunKind = spec.runKind;
  run.m_nByDialog = spec.byDialog;
  if (spec.genData) CommandFunc::RunCommand(L"zavspre_gendata");
  OpenRun(GetTickCount(), !spec.analysis);
  if (spec.analysis) RunAnalysisStage();
  if (spec.dialog == Dialog::DSNByPara) run.m_nByPara = 1;
  QEnterMonitorSection(RunDesignInMonitor, nullptr);
  run.m_nByPara = 0;
  CommandFunc::RunCommand(L"zavcftwsswall_dsnCFTWSSWall_Calculate");
  if (spec.envelope) RunEnvelopeDesign(0);
  QEndProcessUI();
  RunFollowUps(spec.followUp);
  run.CloseRunLog();
  SwitchRibbonAfterRun(spec.printSwitch);
}

}  // namespace

// ---- the commands ----

void dsnCalculating_All() {
  RunFrame({L"Calculating_All", 1, 0, Dialog::None, false, true, true, true, FollowUp::Normal, true});
}

void dsnCalculatingPool_All() {
  RunFrame({L"Calculating_All", 1, 0, Dialog::None, false, true, true, true, FollowUp::Pool, true});
}

void dsnCalculating_Cal_Design() {
  RunFrame({L"Calculating_Cal_Design", 2, 0, Dialog::None, false, false, true, true, FollowUp::Normal, false});
}

void dsnCalculating_Cal() {
  // Analysis only: the design dispatcher still runs (it finds run kind 3) but nothing follows.
  RunFrame({L"Calculating_Cal", 3, 0, Dialog::None, false, false, true, false, FollowUp::None, false});
}

void dsnCalculating_CalByParaZAVA() {
  RunFrame({L"Calculating_CalByParaZAVA", 3, 1, Dialog::ParaZAVA, false, false, true, false, FollowUp::None, false});
}

void dsnCalculating_Cal_DesignByParaZAVA() {
  RunFrame({L"Calculating_Cal_DesignByParaZAVA", 2, 1, Dialog::ParaZAVA, false, false, true, false, FollowUp::None,
            false});
}

void dsnCalculating_Design() {
  RunFrame({L"Calculating_Design", 4, 0, Dialog::None, true, false, false, true, FollowUp::Normal, false});
}

void dsnCalculating_DesignByPara() {
  RunFrame({L"Calculating_Design", 4, 0, Dialog::DSNByPara, true, false, false, true, FollowUp::None, false});
}

void dsnCalculating_DesignEnv() {
  LogWriteFormatLine(L"%s", L"Calculating_DesignEnv");
  HandlerGuard guard(true);
  int state = ModuleState();
  if (state < 3500) {
    CString q;
    q.Format(L"之前未进行过设计或设计不正确，是否继续？(%d)", state);
    if (!AskYes(q)) return;
  }
  ghDesignRun& run = DesignRun();
  run.m_nRunKind = 4;
  run.m_nByDialog = 0;
  CommandFunc::RunCommand(L"zavspre_gendata");
  state = ModuleState();
  if (state < 2000) {
    CString q;
    q.Format(L"建模数据已修改，尚未重新生成计算模型数据，是否继续？(%d)", state);
    if (!AskYes(q)) return;
  }
  zavSetModuleDataState(3500);
  OpenRun(GetTickCount(), true);
  RunEnvelopeDesign(1);
  QEndProcessUI();
  run.CloseRunLog();
  SwitchRibbonAfterRun(false);
}

void dsndesign() {
  QEnterMonitorSection(RunDesignInMonitor, nullptr);
  CommandFunc::RunCommand(L"zavcftwsswall_dsnCFTWSSWall_Calculate");
}

// ---- shared pieces ----

LONG OnFatalException(EXCEPTION_POINTERS*) {
  QAfxMessageBox(L"致命错误", MB_OK, 0);
  return 1;
}

void OnPureCall() { QAfxMessageBox(L"纯虚函数调用错误", MB_OK, 0); }

LONG OnScriptCrash(EXCEPTION_POINTERS*) {
  LogWriteFormatLine(L"%s", L"[程序崩溃]:\t");
  char folder[260] = {};
  if (!getcwd(folder, sizeof folder)) folder[0] = 0;
  LogWriteLine(CString(folder).GetString());
  CloseLog();
  return 1;
}

void RestoreHandlers() {
  if (g_savedFilter) SetUnhandledExceptionFilter(g_savedFilter);
  if (g_savedPurecall) _set_purecall_handler(g_savedPurecall);
}

int RunDesignInMonitor(void* section) {
  RunDesignDispatcher();
  QLeaveMonitorSection(section);
  return 0;
}

int RunExportInMonitor(void* section) {
  dsnNotAvailable(L"design database export");
  QLeaveMonitorSection(section);
  return 0;
}

int OnRunProgress(const wchar_t* totalTime, const wchar_t* stage, const wchar_t* log, int pos) {
  if (totalTime) QProcessUI_SetTotalTime(totalTime);
  if (stage) QProcessUI_SetStageInfo(stage);
  if (log) QProcessUI_AddLogStr(log);
  if (pos >= 0) QProcessUI_SetPos(pos);
  QUpdateProcessUI();
  return 0;
}

void FormatElapsedTime() { QProcessUI_SetTotalTime(ghMethod::FormElapsedTime(DesignRun().m_dwStartTick)); }

CString FormatMemoryLine(const wchar_t* text, const PROCESS_MEMORY_COUNTERS& now,
                         const PROCESS_MEMORY_COUNTERS& before) {
  // Sizes are taken whole (64 bits): above 2 GiB their low 32 bits read as signed ints would
  // print negative or wrapped figures.
  const double mib = 1024.0 * 1024.0;
  const double dWork = (static_cast<double>(now.WorkingSetSize) - static_cast<double>(before.WorkingSetSize)) / 1024.0;
  const double dPage = (static_cast<double>(now.PagefileUsage) - static_cast<double>(before.PagefileUsage)) / 1024.0;
  const long dFaults = static_cast<long>(static_cast<std::int64_t>(now.PageFaultCount) - before.PageFaultCount);
  CString line;
  line.Format(L"[%14s]: %5.1fM %5.1fM | %5.0fK %5.0fK | %ld", text, now.WorkingSetSize / mib, now.PagefileUsage / mib,
              dWork, dPage, dFaults);
  return line;
}

void LogProcessMemory(const wchar_t* text) {
  static PROCESS_MEMORY_COUNTERS previous{};
  PROCESS_MEMORY_COUNTERS now{};
  GetProcessMemoryInfo(GetCurrentProcess(), &now, sizeof now);
  if (text) dsnLog::Logger::Instance().Debug(L"%s", FormatMemoryLine(text, now, previous));
  previous = now;
}

void RunEnvelopeDesign(int sw) {
  // The linked-project envelope design comes with its own part: with switch 1, or parameter
  // 1501 = 1, it is not available; with 1501 = 0 a normal run has nothing to envelope.
  if (sw == 1 || ghMethod::IntPara(1501) == 1) dsnNotAvailable(L"envelope design with linked projects");
}
