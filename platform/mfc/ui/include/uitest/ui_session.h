// For tests only (needs GoogleTest). One UiSession per test: a clean, strict scripted-input
// queue in which dialogs, message boxes and file choices are answered in the order they are
// expected, the same queue that answers the CAD framework's picks. It fails the test on a box or
// dialog nobody answered, on expectations left unused and on modal dialogs left open.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <testkit/gtest_support.h>

#include "mfc/ui/dialog_driver.h"
#include "mfc/ui/templates.h"
#include "mfc/ui/ui_host.h"

namespace zavplat::testing {

// A visible dialog template with no controls, for tests that host controls created in code.
// Registering the same id again replaces it, so fixtures may call this in every SetUp.
inline void RegisterHostDialog(int id, const wchar_t* caption, int cx, int cy) {
  ui::DialogTemplate t;
  t.id = id;
  t.caption = caption;
  t.style = WS_VISIBLE;
  t.cx = cx;
  t.cy = cy;
  ui::RegisterDialogTemplate(nullptr, t);
}

class UiSession {
 public:
  UiSession() { ui::InstallUiHost(nullptr); }
  ~UiSession() {
    if (!ui::ModalStack().empty()) ADD_FAILURE() << "a modal dialog is still open";
  }

  // The next modal dialog must be this template; the handler acts on it while it is open.
  UiSession& OnModal(UINT templateId, std::function<void(ui::DialogDriver&)> handler) {
    Answer a;
    a.kind = AnswerKind::Dialog;
    a.code = static_cast<int>(templateId);
    a.during = [templateId, handler] {
      ui::DialogDriver d = ui::DialogDriver::TopModal();
      auto* dlg = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(d.Handle()));
      if (!dlg || dlg->m_lpszTemplateName != templateId) {
        ADD_FAILURE() << "expected dialog " << templateId << " to be open";
        return;
      }
      handler(d);
    };
    ScriptedInput::Instance().Push(std::move(a));
    return *this;
  }

  // The next message box must show this text; it is answered with the button given.
  UiSession& ExpectMessageBox(std::wstring text, int answer = IDOK) {
    Answer a = answers::MsgBox(answer);
    a.text = std::move(text);
    ScriptedInput::Instance().Push(std::move(a));
    return *this;
  }

  // The next file dialog chooses this path (empty: cancelled).
  UiSession& ExpectFileDialog(std::wstring path) {
    ScriptedInput::Instance().Push(answers::File(std::move(path)));
    return *this;
  }

  // Texts of the message boxes shown so far, in order.
  std::vector<std::wstring> MessageBoxes() const {
    std::vector<std::wstring> out;
    for (const auto& e : Transcript::Instance().Entries())
      if (e.category == L"msgbox") out.push_back(e.text);
    return out;
  }

 private:
  ScriptedInputGuard guard_;
};

}  // namespace zavplat::testing
