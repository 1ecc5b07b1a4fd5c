// Docked and floating windows of the host: window records of mfc/ui, found and shown by the
// commands that open their panels in bars.
#include <algorithm>

#include <QControlBar.h>
#include <afxwin.h>

#include <zavshost.h>

#include "host/host.h"
#include "state.h"

using namespace zavplat::host;

CWnd* QGetMainCWnd() { return CWnd::FromHandle(QGetMainhWnd()); }

QControlBar* QGetControlBar(CWnd* wnd) {
  for (CWnd* w = wnd; w && w->GetSafeHwnd(); w = w->GetParent())
    if (auto* bar = dynamic_cast<QControlBar*>(w)) return bar;
  return nullptr;
}

void QShowControlBar(QControlBar* bar, BOOL show, BOOL) {
  if (bar && bar->GetSafeHwnd()) bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BOOL QIsVisible(CWnd* wnd) { return wnd && wnd->GetSafeHwnd() && wnd->IsWindowVisible() ? TRUE : FALSE; }

void QAdjustFloatWnd(CWnd* wnd) {
  if (!wnd || !wnd->GetSafeHwnd()) return;
  RECT frame{}, r{};
  QGetMainCWnd()->GetWindowRect(&frame);
  wnd->GetWindowRect(&r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (r.left >= frame.left && r.top >= frame.top && r.right <= frame.right && r.bottom <= frame.bottom) return;
  // Kept whole inside the frame where it fits, else at the frame's top left corner.
  const int x = std::max(frame.left, std::min<int>(r.left, frame.right - w));
  const int y = std::max(frame.top, std::min<int>(r.top, frame.bottom - h));
  wnd->MoveWindow(x, y, w, h);
  CString title;
  wnd->GetWindowText(title);
  Record(L"window", L"adjusted " + W(title));
}

void QFloatingUnmanagedWnd(CWnd* wnd, BOOL floating) {
  if (!wnd) return;
  if (floating) S().floatingWindows.insert(wnd);
  else S().floatingWindows.erase(wnd);
}

bool zavplat::host::IsFloatingUnmanaged(const CWnd* wnd) { return S().floatingWindows.count(wnd) > 0; }
