// The default user-interface host: message boxes, modal dialogs and common dialogs are answered
// from the scripted input queue, and every message box is written to the transcript.
#include <testkit/scripted_input.h>
#include <testkit/transcript.h>

#include "mfc/ui/dialog_driver.h"
#include "mfc/ui/ui_host.h"
#include "internal.h"

using namespace zavplat;
using namespace zavplat::ui;

namespace zavplat::ui {
namespace {

class ScriptedHost : public UiHost {
 public:
  int MessageBox(HWND, const std::wstring& text, const std::wstring& caption, UINT type) override {
    Transcript::Instance().Record(L"msgbox", text);
    auto answer = ScriptedInput::Instance().Take(AnswerKind::MessageBox, text);
    int id = answer ? answer->code : DefaultMessageBoxAnswer(type);
    if (answer && !answer->text.empty() && answer->text != text)
      ReportUiFailure(L"message box \"" + text + L"\" (" + caption + L") shown where \"" + answer->text +
                      L"\" was expected");
    if (answer && !HasButton(type, id)) {
      ReportUiFailure(L"message box \"" + text + L"\" has no button " + Wide(id));
      id = DefaultMessageBoxAnswer(type);
    }
    Transcript::Instance().Record(L"msgbox-answer", Wide(id));
    return id;
  }

 private:
  static bool HasButton(UINT type, int id) {
    switch (type & MB_TYPEMASK) {
      case MB_OKCANCEL: return id == IDOK || id == IDCANCEL;
      case MB_ABORTRETRYIGNORE: return id == IDABORT || id == IDRETRY || id == IDIGNORE;
      case MB_YESNOCANCEL: return id == IDYES || id == IDNO || id == IDCANCEL;
      case MB_YESNO: return id == IDYES || id == IDNO;
      case MB_RETRYCANCEL: return id == IDRETRY || id == IDCANCEL;
      default: return id == IDOK;
    }
  }

 public:

  void RunModal(CDialog& dialog, UINT templateId) override {
    std::wstring prompt = L"dialog " + Wide(static_cast<int>(templateId));
    auto answer = ScriptedInput::Instance().Take(AnswerKind::Dialog, prompt);
    if (!answer) {
      // Nobody is there: the dialog goes away as with Esc.
      if (!dialog.EndRequested()) dialog.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
      return;
    }
    if (answer->code && static_cast<UINT>(answer->code) != templateId) {
      ReportUiFailure(prompt + L" opened where dialog " + Wide(answer->code) + L" was expected");
      if (!dialog.EndRequested()) dialog.EndDialog(IDCANCEL);
      return;
    }
    if (answer->text.empty() || dialog.EndRequested()) return;
    const std::size_t refusals = ScriptedInput::Instance().Refusals();
    DialogDriver(dialog).RunActions(answer->text);
    // A value the dialog refused leaves it as the person would who gives up: cancelled.
    if (ScriptedInput::Instance().Refusals() != refusals && !dialog.EndRequested())
      dialog.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
  }

  bool ChooseFile(bool open, const std::wstring& filter, std::wstring& path) override {
    auto answer = ScriptedInput::Instance().Take(AnswerKind::FileName,
                                                 (open ? L"open file " : L"save file ") + filter);
    if (!answer || answer->text.empty()) return false;
    path = answer->text;
    return true;
  }

  // A colour is answered as a value "R,G,B"; anything else cancels.
  bool ChooseColor(COLORREF& color) override {
    auto answer = ScriptedInput::Instance().Take(AnswerKind::Value, L"colour");
    int r = 0, g = 0, b = 0;
    if (!answer || std::swscanf(answer->text.c_str(), L"%d,%d,%d", &r, &g, &b) != 3) return false;
    color = RGB(r, g, b);
    return true;
  }

  bool ChooseFolder(const std::wstring& title, std::wstring& path) override {
    auto answer = ScriptedInput::Instance().Take(AnswerKind::FileName, L"folder " + title);
    if (!answer || answer->text.empty()) return false;
    path = answer->text;
    return true;
  }
};

UiHost*& Installed() {
  static UiHost* host = nullptr;
  return host;
}

}  // namespace

UiHost& CurrentUiHost() {
  static ScriptedHost scripted;
  return Installed() ? *Installed() : scripted;
}

void InstallUiHost(UiHost* host) { Installed() = host; }

int DefaultMessageBoxAnswer(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: case MB_YESNOCANCEL: case MB_RETRYCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDOK;
  }
}

}  // namespace zavplat::ui

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  return CurrentUiHost().MessageBox(owner, text ? text : L"", caption ? caption : L"", type);
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
  return CurrentUiHost().MessageBox(MainWindow(), text ? text : L"", L"", type);
}

int AfxMessageBox(UINT promptId, UINT type, UINT helpId) {
  CString text;
  text.LoadString(promptId);
  return AfxMessageBox(text.GetString(), type, helpId);
}

CWnd* AfxGetMainWnd() { return CWnd::FromHandle(MainWindow()); }

namespace {
HINSTANCE& ResourceModule() {
  static HINSTANCE module = nullptr;
  return module;
}
}  // namespace

AFX_MODULE_STATE* AfxGetStaticModuleState() { return nullptr; }
HINSTANCE AfxGetResourceHandle() { return ResourceModule(); }
void AfxSetResourceHandle(HINSTANCE module) { ResourceModule() = module; }
HINSTANCE AfxGetInstanceHandle() { return ResourceModule(); }
