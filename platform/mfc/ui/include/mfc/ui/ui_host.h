// Everything that would wait for a person goes through the installed user-interface host. The
// default host answers from the scripted input queue; a test may install its own.
#pragma once
#include <string>
#include <windows.h>

class CDialog;

namespace zavplat::ui {

class UiHost {
 public:
  virtual ~UiHost() = default;
  // Returns the id of the button chosen (IDOK, IDYES, ...).
  virtual int MessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT type) = 0;
  // Acts on an open modal dialog until it ends (or gives up, leaving it open).
  virtual void RunModal(CDialog& dialog, UINT templateId) = 0;
  // false = cancelled
  virtual bool ChooseFile(bool open, const std::wstring& filter, std::wstring& path) = 0;
  virtual bool ChooseColor(COLORREF& color) = 0;
  virtual bool ChooseFolder(const std::wstring& title, std::wstring& path) = 0;
};

UiHost& CurrentUiHost();
void InstallUiHost(UiHost* host);  // null restores the scripted host

// The answer a message box gets when nobody answers it: what Esc would give, or OK when the box
// has no cancelling button.
int DefaultMessageBoxAnswer(UINT type);

}  // namespace zavplat::ui
