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
HWND& CaptureWindow();  // the window holding the mouse capture, or null
// One user input message the way the message loop hands it on: a mouse message goes to the
// capture window when there is one (and moves the cursor), then hooks, PreTranslateMessage up
// the parent chain, then the window. False when it was taken on the way.
bool DeliverInput(HWND target, UINT message, WPARAM wParam, LPARAM lParam);
// A direct child with the id first, then the children's descendants in creation order.
WindowRec* FindDescendant(HWND parent, int id);
HWND MoveFocus(HWND to);
HHOOK AddHook(int type, HOOKPROC proc);
bool RemoveHook(HHOOK hook);
LRESULT NextHook(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
void PostToQueue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Failures of the driven user interface: reported through the scripted input.
void ReportUiFailure(const std::wstring& message);
std::wstring Wide(int value);
}  // namespace zavplat::ui
