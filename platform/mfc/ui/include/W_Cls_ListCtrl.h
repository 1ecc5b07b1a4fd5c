#pragma once
// List control whose cells the user edits in place: each column has an editor kind; a click on a
// cell (or OpenCellEditor) opens the editor over it; when the editor loses the focus the cell takes
// its text and the parent hears kCellEdited or kCellComboChosen (wParam row, lParam column).
#include <functional>
#include <memory>
#include <vector>

#include <afxcmn.h>
#include <afxwin.h>

class W_Cls_ListCtrl_ : public CListCtrl {
 public:
  enum class EditorKind { None, Text, DropDown, Digits, Numeric };
  static constexpr UINT kCellEdited = 1149;
  static constexpr UINT kCellComboChosen = 1150;

  // The parent fills the drop-down's items each time the drop-down opens.
  using ItemSource = std::function<int(CStringArray&)>;

  void SetColumnEditor(int column, EditorKind kind, int limit = 0);
  EditorKind GetColumnEditor(int column) const;
  void SetItemSource(ItemSource source) { itemSource_ = std::move(source); }

  // Opens the editor of a cell; null when the cell does not exist or its column is not edited.
  CWnd* OpenCellEditor(int row, int column);
  CWnd* GetCellEditor() const { return editor_.get(); }
  // Closes the open editor; the cell keeps its text and the parent hears nothing.
  void CancelCellEditor();
  // The drop-down item last chosen (0-based), -1 when none.
  int GetChosenItem() const { return chosen_; }

  // What a cell of the given kind keeps of a typed text.
  static CString FilterCellText(EditorKind kind, int limit, const CString& text);

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct ColumnEditor {
    EditorKind kind = EditorKind::None;
    int limit = 0;
  };
  void CommitEditor();

  std::vector<ColumnEditor> editors_;
  ItemSource itemSource_;
  std::unique_ptr<CWnd> editor_;
  int editRow_ = -1;
  int editColumn_ = -1;
  int chosen_ = -1;
};
