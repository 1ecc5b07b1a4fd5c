// Shared between the window layer's source files only.
#pragma once
#include <afxwin.h>
#include "mfc/ui/window.h"

// Friend of CWnd: the record layer reaches an attached object through here.
struct WindowAccess {
  static LRESULT Proc(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam);
  static void Detached(CWnd* wnd);
  static void SetTemporary(CWnd* wnd) { wnd->ownedTemporary_ = true; }
};

namespace zavplat::ui {
HWND& Focus();
HWND MoveFocus(HWND to);
HHOOK AddHook(int type, HOOKPROC proc);
bool RemoveHook(HHOOK hook);
LRESULT NextHook(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
void PostToQueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Failures of the driven user interface: reported through the scripted input.
void ReportUiFailure(const std::wstring& message);
std::wstring Wide(int value);
}  // namespace zavplat::ui
