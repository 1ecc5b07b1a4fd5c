// CMFCListCtrl: sorting through OnCompareItems and the header's sort mark.
#include <afxlistctrl.h>

void CMFCHeaderCtrl::SetSortColumn(int column, BOOL ascending, BOOL) {
  sortColumn_ = column;
  ascending_ = ascending != FALSE;
}

void CMFCHeaderCtrl::RemoveSortColumn(int column) {
  if (sortColumn_ == column) sortColumn_ = -1;
}

IMPLEMENT_DYNAMIC(CMFCListCtrl, CListCtrl)

int CMFCListCtrl::OnCompareItems(LPARAM, LPARAM, int) { return 0; }

int CALLBACK CMFCListCtrl::CompareProc(LPARAM a, LPARAM b, LPARAM self) {
  auto* list = reinterpret_cast<CMFCListCtrl*>(self);
  int column = list->header_.GetSortColumn();
  int r = list->OnCompareItems(a, b, column);
  return list->header_.IsAscending() ? r : -r;
}

void CMFCListCtrl::SetSortColumn(int column, BOOL ascending, BOOL add) {
  header_.SetSortColumn(column, ascending, add);
}

void CMFCListCtrl::Sort(int column, BOOL ascending, BOOL add) {
  SetSortColumn(column, ascending, add);
  SortItems(&CMFCListCtrl::CompareProc, reinterpret_cast<DWORD_PTR>(this));
}

void CMFCListCtrl::ClickHeader(int column) {
  if (GetStyle() & LVS_NOSORTHEADER) return;
  BOOL ascending = header_.GetSortColumn() == column ? !header_.IsAscending() : TRUE;
  NMLISTVIEW nm{};
  nm.iItem = -1;
  nm.iSubItem = column;
  zavplat::ui::SendNotify(this, nm.hdr, LVN_COLUMNCLICK);
  Sort(column, ascending);
}

LRESULT CMFCListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A press on the header row clicks the column under it.
  if (message == WM_LBUTTONDOWN && !(GetStyle() & LVS_NOCOLUMNHEADER)) {
    int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
    if (y >= 0 && y < kHeaderHeight) {
      int left = 0;
      for (int c = 0; c < static_cast<int>(Columns().size()); ++c) {
        left += Columns()[c].width;
        if (x < left) {
          ClickHeader(c);
          return 0;
        }
      }
      return 0;
    }
  }
  return CListCtrl::DefWindowProc(message, wParam, lParam);
}
