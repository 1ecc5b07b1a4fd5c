// System colours and metrics, mouse capture, the emulated cursor and tool-tip owners.
#include <testkit/transcript.h>

#include <algorithm>
#include <iterator>

#include "internal.h"

using namespace zavplat::ui;

namespace {

struct SysColor {
  int index;
  COLORREF color;
};

// The standard light scheme of a current desktop. Owner-drawn controls and pens taken from these
// colours therefore draw the same on every machine.
constexpr SysColor kSysColors[] = {
    {COLOR_MENU, RGB(240, 240, 240)},
    {COLOR_WINDOW, RGB(255, 255, 255)},
    {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
    {COLOR_HIGHLIGHT, RGB(0, 120, 215)},
    {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
    {COLOR_BTNFACE, RGB(240, 240, 240)},
    {COLOR_BTNSHADOW, RGB(160, 160, 160)},
    {COLOR_GRAYTEXT, RGB(109, 109, 109)},
    {COLOR_BTNTEXT, RGB(0, 0, 0)},
    {COLOR_INACTIVECAPTIONTEXT, RGB(0, 0, 0)},
    {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
    {COLOR_3DDKSHADOW, RGB(105, 105, 105)},
    {COLOR_3DLIGHT, RGB(227, 227, 227)},
};

void NotAvailable(const std::wstring& what) {
  zavplat::Transcript::Instance().Record(L"not-available", what);
}

POINT& Cursor() {
  static POINT p{0, 0};
  return p;
}

}  // namespace

COLORREF GetSysColor(int index) {
  for (const SysColor& c : kSysColors)
    if (c.index == index) return c.color;
  NotAvailable(L"GetSysColor " + Wide(index));
  return 0;
}

int GetSystemMetrics(int index) {
  // Scroll bars are 17 pixels thick at 96 DPI.
  if (index == SM_CXVSCROLL || index == SM_CYHSCROLL) return 17;
  NotAvailable(L"GetSystemMetrics " + Wide(index));
  return 0;
}

namespace zavplat::ui {
HWND& CaptureWindow() {
  static HWND capture = nullptr;
  return capture;
}
}  // namespace zavplat::ui

HWND GetCapture() { return Rec(CaptureWindow()) ? CaptureWindow() : nullptr; }

HWND SetCapture(HWND hwnd) {
  HWND old = GetCapture();
  if (!Rec(hwnd)) return old;
  CaptureWindow() = hwnd;
  if (old && old != hwnd) Dispatch(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return old;
}

BOOL ReleaseCapture() {
  HWND old = GetCapture();
  CaptureWindow() = nullptr;
  if (old) Dispatch(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  *point = Cursor();
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  Cursor() = POINT{x, y};
  return TRUE;
}

CWnd* CWnd::SetCapture() { return CWnd::FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return CWnd::FromHandle(::GetCapture()); }

BOOL CWnd::EnableToolTips(BOOL enable) {
  WindowRec* r = Rec(m_hWnd);
  if (!r) return FALSE;
  r->toolTips = enable != FALSE;
  return TRUE;
}

namespace zavplat::ui {

bool DeliverInput(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!Rec(target)) return false;
  bool mouse = message >= WM_MOUSEMOVE && message <= 0x0209;  // moves and button messages
  if (mouse) {
    POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    CWnd::FromHandle(target)->ClientToScreen(&at);
    ::SetCursorPos(at.x, at.y);
    if (HWND capture = ::GetCapture(); capture && capture != target) {
      CWnd::FromHandle(capture)->ScreenToClient(&at);
      target = capture;
      lParam = MAKELONG(static_cast<WORD>(at.x), static_cast<WORD>(at.y));
    }
  }
  MSG msg{target, message, wParam, lParam, 0, {0, 0}};
  if (!RunMessageHooks(msg)) return false;
  for (WindowRec* r = Rec(msg.hwnd); r; r = r->parent)
    if (r->attached && r->attached->PreTranslateMessage(&msg)) return false;
  Dispatch(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  return true;
}

}  // namespace zavplat::ui

namespace zavplat::ui {

WindowRec* FindDescendant(HWND parent, int id) {
  WindowRec* p = Rec(parent);
  if (!p) return nullptr;
  for (WindowRec* c : p->children)
    if (c->id == id) return c;
  for (WindowRec* c : p->children)
    if (WindowRec* d = FindDescendant(c, id)) return d;
  return nullptr;
}

}  // namespace zavplat::ui
