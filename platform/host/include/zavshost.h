// The host's functions that plug-ins call: configuration, windows, ribbon and ribbon elements,
// the storey combo box, progress bar, message boxes, monitor section, command-life cleaners,
// script mode, plug-ins. Headless: the state lives in this process and every visible effect is
// recorded in the transcript (zavplat::Transcript).
//
// Message boxes are answered from zavplat::ScriptedInput (a MessageBox answer, the button id).
// An empty queue answers as Esc would: IDCANCEL where the box has Cancel, IDNO for Yes/No, IDOK
// for OK, IDABORT for Abort/Retry/Ignore.
#pragma once
#include <cstdint>
#include <vector>

#include <windows.h>
#include <afxstr.h>

// ---- configuration ----
int QGetLanguageCode();       // 1 English, other values Chinese
int QGetBuildingCodeType();   // 0 Chinese codes, 1 European, 2 American
int QGetPlatformID();         // 0 ordinary desktop installation
// Host information: item 1 host name, 2 edition, 3 version text. 1 when the item is known.
int QGetZAVSInfo(CString& text, int item);
// The application data folder, always ending with a path separator.
CString QGetAppDataPath();
// The host's current project: its path and its name. 1 when a project is set, else 0 (both
// texts emptied).
int QGetCurrentProject(CString& path, CString& name);

// ---- windows (records: stable, non-null handles) ----
HWND QGetMainhWnd();
HWND QGetActiveViewhWnd();
// The active view's rectangle in screen pixels; 0 when rect is null.
int QGetActiveViewRect(LPRECT rect);
void QSetTitleString(const CString& title, int mode);
// Enters a file in the host's list of recently opened files ("ui: recent FILE").
void QRegOpenFile(const CString& file);

// ---- ribbon ----
// Makes `label` the current ribbon module. With notify != 0 the plug-ins take part: message 80
// (current, target; any non-zero answer keeps the ribbon where it is), then the switch-out event,
// message 81 (current, target), the label changes, message 82 (null, new label) and the
// switch-in event. With notify == 0 only the label changes.
void QSetCurrentRibbonLabel(const CString& label, int notify);
CString QGetCurrentRibbonLabel();
void QUpdateUiElement();
void QShowElement(const CString& element, int show);
void QEnableElement(const CString& element, int enable);
void QAddRibbonCommandOverload(const std::vector<CString>& ribbonCommands, const std::vector<CString>& commands);
void QAddToolbar(const CString& name);
void QRemoveToolbar(const CString& name);
void QResetToolWnd();
void QUpdateToolWnd();
void QShowFixPanel(int show);

// Ribbon elements by name. The host's ribbon has the storey combo box "ID_Floors".
class QCuiElement {
 public:
  virtual ~QCuiElement() = default;
  const CString& GetName() const { return name_; }
  bool IsVisible() const { return visible_; }
  bool IsEnabled() const { return enabled_; }
  void Show(bool on) { visible_ = on; }
  void Enable(bool on) { enabled_ = on; }

 protected:
  explicit QCuiElement(const CString& name) : name_(name) {}

 private:
  CString name_;
  bool visible_ = true;
  bool enabled_ = true;
};

// A combo box of the ribbon. Item data of "ID_Floors": the storey id, 0 for the add item,
// negative for the spatial storey. Setting the selection from code sends nothing; a selection by
// the user (zavplat::host::SelectComboItem) sends plug-in message 51.
class QCuiComboBoxEdit : public QCuiElement {
 public:
  explicit QCuiComboBoxEdit(const CString& name) : QCuiElement(name) {}
  // The combo box of that name, null when the ribbon has none.
  static QCuiComboBoxEdit* LoadElement(const CString& name);

  int GetCount() const { return static_cast<int>(items_.size()); }
  int GetCurSel() const { return cur_; }
  // -1 (CB_ERR) for an index out of range.
  int SetCurSel(int index);
  intptr_t GetItemData(int index) const;
  int SetItemData(int index, intptr_t data);
  int AddString(const CString& text);
  CString GetItemText(int index) const;
  void ResetContent();

 private:
  struct Item {
    CString text;
    intptr_t data = 0;
  };
  std::vector<Item> items_;
  int cur_ = -1;
};

// ---- progress bar of the status line ----
void QProgressBarSetPrompt(const CString& prompt);
void QProgressBarStart();
void QProgressBarSetRange(int low, int high);
void QProgressBarOffsetPos(int pos);
void QProgressBarEnd();

// ---- docked and floating windows ----
// Window records (mfc/ui): the main frame as a window object; the control bar that docks a
// window (the bar itself or its nearest bar ancestor, null when it is in none); showing and
// hiding a bar (delay is accepted and not needed headless); whether a window is shown (a
// null window is not); QAdjustFloatWnd moves a floating window that lies partly outside the
// main window back into it (transcript "window: adjusted TITLE"); QFloatingUnmanagedWnd marks
// a window as floating outside the docking layout (zavplat::host::IsFloatingUnmanaged).
class CWnd;
class QControlBar;
CWnd* QGetMainCWnd();
QControlBar* QGetControlBar(CWnd* wnd);
void QShowControlBar(QControlBar* bar, BOOL show, BOOL delay);
BOOL QIsVisible(CWnd* wnd);
void QAdjustFloatWnd(CWnd* wnd);
void QFloatingUnmanagedWnd(CWnd* wnd, BOOL floating = TRUE);
// The main window library of the host: its docking bar is QControlBar.
namespace zavsmw {
using QControlBar = ::QControlBar;
}

// ---- message boxes ----
// Owner QGetMainhWnd, caption "提示"; type: MB_OK 0, MB_OKCANCEL 1, MB_ABORTRETRYIGNORE 2,
// MB_YESNOCANCEL 3, MB_YESNO 4, MB_RETRYCANCEL 5 (icon bits ignored). Gives the button id.
int QAfxMessageBox(const CString& text, UINT type = 0, UINT helpId = 0);

// A new project at `path` (".zav" added when missing) would replace a project file that exists:
// asks "<path>.zav 已存在。要替换它吗?" (Yes/No). True when there is no such file or the answer is
// Yes. The host asks it before message 8; a plug-in's own new-project dialog asks it too.
bool MayReplaceProjectFile(const CString& path);

// ---- monitor section ----
// Enters the monitor section and calls cb with the section's pointer before returning; cb leaves
// the section itself with QLeaveMonitorSection. Answers cb's result (-1 without cb).
int QEnterMonitorSection(int (*cb)(void* section), void* data);
void QLeaveMonitorSection(void* section);
// The data pointer given to QEnterMonitorSection.
void* QGetMonitorSectionData(void* section);

// ---- command-life cleaners ----
// cb(context) runs once when the top-level command ends, however it ends (also when cancelled).
// Registered while no command runs: kept for the end of the next top-level command.
void QRegisterCommandLifeCleaner(int (*cb)(void*), void* context);
void QAddRibbonCommandLifeCleaner(int (*cb)(void*), void* context);

// ---- running commands ----
// Through the one command bus (framework, run-time, grouped commands, stand-ins); 1 when ran.
int QRunCommandEx(const CString& command, const CString& args, int flag);
int QRunUICommand(const CString& command, const CString& args, int flag);

// ---- script mode and script parameters ----
bool IsRunScript();
void SetRunScript(bool on);
// The user state of the running script (a module sets 1 while it works, 0 when done).
void SetScriptUserState(int state);
int GetScriptUserState();
// The next parameter of the running script command ("-name value"); false when none is left.
bool GetScriptParam(CString& param);
// Splits "-name value" at the first blank: name "-name", value "value". False without a name.
bool ParseParm(const CString& param, CString& name, CString& value);
// Normalises a parameter value: surrounding blanks and one pair of enclosing quotes go.
void AmendString(CString& value);

// ---- plug-ins ----
// Loads a plug-in: a path, or a library name ("zavtransjws.dll" is looked for as
// "libzavtransjws.so" in the plug-in folder, then in the module registry), and runs its
// handshake. Null when it cannot be loaded. A loaded name gives the same handle again.
HMODULE QLoadPlugIn(const CString& name);
int QUnloadPlugIn(const CString& name);
// Sends a message to every loaded plug-in with PlugInMessageProc, in load order; answers the
// first non-zero answer (0 when all answered 0).
intptr_t QBroadcastPlugInMessage(int message, void* first, void* second, intptr_t third);
