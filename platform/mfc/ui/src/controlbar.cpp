// QControlBar: a bar window that hosts a child dialog.
#include <QControlBar.h>

#include <algorithm>

#include "internal.h"

using namespace zavplat::ui;

BOOL QControlBar::Create(LPCTSTR title, CWnd* parent, int, HICON, void*) {
  title_ = title ? title : L"";
  // A floating bar is a top-level window owned by the main window; it opens visible.
  (void)parent;
  return CWnd::CreateEx(0, L"QControlBar", title_.c_str(), WS_POPUP | WS_CAPTION | WS_VISIBLE, RECT{0, 0, 300, 600},
                        nullptr, 0);
}

void QControlBar::SetChildDialog(CDialog* dialog, int, void*) {
  child_ = dialog;
  WindowRec* bar = Rec(m_hWnd);
  WindowRec* d = dialog ? Rec(dialog->m_hWnd) : nullptr;
  if (!bar || !d) return;
  if (d->parent) std::erase(d->parent->children, d);
  d->parent = bar;
  bar->children.push_back(d);
  d->style = (d->style & ~WS_POPUP) | WS_CHILD | WS_VISIBLE;
  int w = d->rect.right - d->rect.left, h = d->rect.bottom - d->rect.top;
  d->rect = RECT{0, 0, w, h};
  MoveWindow(bar->rect.left, bar->rect.top, std::max(w, 1), std::max(h, 1));
}

int QControlBar::Close() {
  if (!closeHandler_) {
    ShowWindow(SW_HIDE);
    return 1;
  }
  auto handler = closeHandler_;  // the handler may delete the bar
  return handler();
}

// ---- CMFCColorButton -------------------------------------------------------------------------

#include <afxbutton.h>

#include "mfc/ui/ui_host.h"

bool CMFCColorButton::ChooseColorByUser() {
  COLORREF c = color_ == static_cast<COLORREF>(-1) ? automatic_ : color_;
  if (!CurrentUiHost().ChooseColor(c)) return false;
  color_ = c;
  m_Color = c;
  NotifyParent(Rec(m_hWnd), BN_CLICKED);
  DrainPostedMessages();
  return true;
}
