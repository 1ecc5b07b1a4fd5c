// The feature pack's list control: header-click sorting with a sorted-column mark, through an
// overridable item comparison.
#pragma once
#include <afxcmn.h>

class CMFCHeaderCtrl : public CHeaderCtrl {
 public:
  int GetSortColumn() const { return sortColumn_; }
  BOOL IsAscending() const { return ascending_ ? TRUE : FALSE; }
  void SetSortColumn(int column, BOOL ascending = TRUE, BOOL add = FALSE);
  void RemoveSortColumn(int column);

 private:
  int sortColumn_ = -1;
  bool ascending_ = true;
};

class CMFCListCtrl : public CListCtrl {
  DECLARE_DYNAMIC(CMFCListCtrl)

 public:
  CMFCListCtrl() { header_.list = this; }
  CMFCHeaderCtrl& GetHeaderCtrl() { return header_; }
  const CMFCHeaderCtrl& GetHeaderCtrl() const { return header_; }
  // Sorts the items by OnCompareItems for the column (descending negates it) and marks the column.
  virtual void Sort(int column, BOOL ascending = TRUE, BOOL add = FALSE);
  virtual void SetSortColumn(int column, BOOL ascending = TRUE, BOOL add = FALSE);
  void RemoveSortColumn(int column) { header_.RemoveSortColumn(column); }
  void EnableMarkSortedColumn(BOOL mark = TRUE, BOOL redraw = TRUE) { (void)redraw; markSorted_ = mark != FALSE; }
  void EnableMultipleSort(BOOL enable = TRUE) { multipleSort_ = enable != FALSE; }
  // A click on a column header: sorts by it, ascending first, then the other way round.
  void ClickHeader(int column);

 protected:
  // The comparison of two items' data for a column; the base answers 0 (equal).
  virtual int OnCompareItems(LPARAM item1, LPARAM item2, int column);
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  static int CALLBACK CompareProc(LPARAM a, LPARAM b, LPARAM self);
  CMFCHeaderCtrl header_;
  bool markSorted_ = true;
  bool multipleSort_ = false;
};
