// CMonthCalCtrl and the driver's click on a day.
#include <afxcmn.h>

#include "internal.h"
#include "mfc/ui/control_views.h"

using namespace zavplat::ui;

namespace {

bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && Leap(y) ? 29 : days[m - 1];
}

bool ValidDate(int y, int m, int d) {
  return y >= 1601 && y <= 30827 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

// 0 = Sunday (Sakamoto's rule).
WORD DayOfWeek(int y, int m, int d) {
  static const int t[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  if (m < 3) y -= 1;
  return static_cast<WORD>((y + y / 4 - y / 100 + y / 400 + t[m - 1] + d) % 7);
}

SYSTEMTIME Date(int y, int m, int d) {
  SYSTEMTIME t{};
  t.wYear = static_cast<WORD>(y);
  t.wMonth = static_cast<WORD>(m);
  t.wDay = static_cast<WORD>(d);
  t.wDayOfWeek = DayOfWeek(y, m, d);
  return t;
}

}  // namespace

BOOL CMonthCalCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  CTime now = CTime::GetCurrentTime();
  sel_ = Date(now.GetYear(), now.GetMonth(), now.GetDay());
  return CWnd::Create(L"SysMonthCal32", L"", style, rect, parent, id);
}

// One month with its title, day names and six weeks in the 9-point dialog font.
BOOL CMonthCalCtrl::GetMinReqRect(RECT* rect) const {
  if (!rect || !m_hWnd) return FALSE;
  *rect = RECT{0, 0, 178, 156};
  return TRUE;
}

BOOL CMonthCalCtrl::GetCurSel(LPSYSTEMTIME date) const {
  if (!date || !m_hWnd) return FALSE;
  *date = sel_;
  return TRUE;
}

BOOL CMonthCalCtrl::SetCurSel(const SYSTEMTIME* date) {
  if (!date || !ValidDate(date->wYear, date->wMonth, date->wDay)) return FALSE;
  sel_ = Date(date->wYear, date->wMonth, date->wDay);
  return TRUE;
}

namespace zavplat::ui {

void PickDate(DialogDriver& dialog, int id, int year, int month, int day) {
  WindowRec* r = FindDescendant(dialog.Handle(), id);
  auto* cal = r ? dynamic_cast<CMonthCalCtrl*>(r->attached) : nullptr;
  if (!cal) {
    ReportUiFailure(r ? L"control " + Wide(id) + L" is not a month calendar" : L"the dialog has no control " + Wide(id));
    return;
  }
  if (!IsWindowVisible(r) || !IsWindowEnabled(r)) {
    ReportUiFailure(L"control " + Wide(id) + (IsWindowVisible(r) ? L" is disabled" : L" is hidden"));
    return;
  }
  if (!ValidDate(year, month, day)) {
    ReportUiFailure(L"there is no day " + Wide(year) + L"-" + Wide(month) + L"-" + Wide(day));
    return;
  }
  POINT at{(r->rect.right - r->rect.left) / 2, (r->rect.bottom - r->rect.top) / 2};
  cal->ClientToScreen(&at);
  ::SetCursorPos(at.x, at.y);
  SYSTEMTIME date = Date(year, month, day);
  cal->SetCurSel(&date);
  NMSELCHANGE nm{};
  nm.stSelStart = nm.stSelEnd = date;
  SendNotify(cal, nm.nmhdr, MCN_SELCHANGE);
  DrainPostedMessages();
}

}  // namespace zavplat::ui
