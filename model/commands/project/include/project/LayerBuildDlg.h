// The storey assembly dialog "楼层组装" (template 1085) and the command "layerbuild" behind it.
// The rows and their writing are CStoreyRows (StoreyAssembly.h); the dialog fills its controls
// from them, edits them through the buttons and writes them on OK.
#pragma once
#include <optional>

#include <afxcmn.h>
#include <W_Cls_ListCtrl.h>
#include <afxwin.h>

#include "StoreyAssembly.h"

enum : int {
  IDD_LAYER_BUILD = 1085,
  IDC_LB_ROWS = 1116,
  IDC_LB_COPIES = 1312,
  IDC_LB_STOREYS = 1333,
  IDC_LB_HEIGHT = 1123,
  IDC_LB_NAME = 1139,
  IDC_LB_LEVEL = 1141,
  IDC_LB_AUTOLEVEL = 1147,
  IDC_LB_ADD = 1125,
  IDC_LB_MODIFY = 1127,
  IDC_LB_INSERT = 1130,
  IDC_LB_DELETE = 1133,
  IDC_LB_DELETEALL = 1136,
  IDC_LB_AUTONAME = 1355,
  IDC_LB_SORT = 1357,
  IDC_LB_BASEMENT = 1058,
  IDC_LB_FOUNDATION_LEVEL = 1203,
  IDC_LB_SIMPLE = 1079,
  IDC_LB_ENTER = 1188,
};

class CLayerBuildDlg : public CDialog {
 public:
  explicit CLayerBuildDlg(CWnd* parent = nullptr);

  // Cell edits of the row list (column 1 name, 3 height, 4 level in metres); 1 always.
  int OnCellEdited(int row, int column, const CString& text);
  // Column 2: item n-1 of the standard-storey list.
  int OnCellComboChosen(int row, int n);
  // Texts "1".."n" of the standard-storey list for the in-cell drop-down; answers n.
  int ListStdFloorNumbers(CStringArray& texts) const;
  // Selects a row (as a click on it would) and shows it in the input fields.
  void SelectRow(int row);

  CStoreyRows& Rows() { return rows_; }
  int IsModified() const { return rows_.modified; }

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  afx_msg void OnAdd();
  afx_msg void OnModify();
  afx_msg void OnInsert();
  afx_msg void OnDelete();
  afx_msg void OnDeleteAll();
  afx_msg void OnAutoName();
  afx_msg void OnSortStdFloors();
  afx_msg void OnStdFloorSelChange();
  afx_msg void OnEnter();
  afx_msg void OnAutoLevel();
  // The row list's cell editors: wParam row, lParam column.
  afx_msg LRESULT OnCellEditMessage(WPARAM row, LPARAM column);
  // Item change of list 1116: a row that becomes selected is shown.
  afx_msg void OnRowItemChanged(NMHDR* header, LRESULT* result);
  afx_msg LRESULT OnCellComboMessage(WPARAM row, LPARAM column);
  DECLARE_MESSAGE_MAP()

 private:
  void OnRowChanged(int row);
  void FillRowList(int select);
  CString RowText(const tagStruLayer& r, int column, int position) const;
  // The row of the input fields (step 4 of the dialog); empty when no standard storey is
  // chosen or a number is refused (said as an `error` entry).
  std::optional<tagStruLayer> ReadInputs() const;
  int SelectedRow() const;
  int CopyCount() const;
  CZAVBzcInfo* SelectedStorey() const;
  CListCtrl& List();
  CListBox& StoreyList() const;

  CStoreyRows rows_;
  W_Cls_ListCtrl_ list_;
  int lastRow_ = -1;
};

// Shows the dialog; after OK the storey combo box is refreshed and the view regenerated.
void RunStoreyAssembly();
// Registers the dialog template (idempotent).
void EnsureLayerBuildTemplate();
