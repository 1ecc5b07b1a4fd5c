// The MFC Grid Control kit, headless: cells with text, state flags, colours, format and cell
// class; fixed rows and columns; in-place editing that asks the owner before (GVN_BEGINLABELEDIT)
// and tells it after a changed text (GVN_ENDLABELEDIT, which may refuse the text by answering
// a negative value).
#pragma once
#include <afxcmn.h>

#include <memory>
#include <vector>

#define GVIS_FOCUSED 0x0001
#define GVIS_SELECTED 0x0002
#define GVIS_DROPHILITED 0x0004
#define GVIS_READONLY 0x0008
#define GVIS_FIXED 0x0010
#define GVIS_FIXEDROW 0x0020
#define GVIS_FIXEDCOL 0x0040
#define GVIS_MODIFIED 0x0080

#define GVN_BEGINDRAG LVN_BEGINDRAG
#define GVN_BEGINLABELEDIT LVN_BEGINLABELEDIT
#define GVN_ENDLABELEDIT LVN_ENDLABELEDIT
#define GVN_SELCHANGING LVN_ITEMCHANGING
#define GVN_SELCHANGED LVN_ITEMCHANGED
#define GVN_COLUMNCLICK LVN_COLUMNCLICK

#define GVIF_TEXT LVIF_TEXT
#define GVIF_IMAGE LVIF_IMAGE
#define GVIF_PARAM LVIF_PARAM
#define GVIF_STATE LVIF_STATE
#define GVIF_BKCLR (GVIF_STATE << 1)
#define GVIF_FGCLR (GVIF_STATE << 2)
#define GVIF_FORMAT (GVIF_STATE << 3)

#ifndef CLR_DEFAULT
#define CLR_DEFAULT 0xFF000000
#endif
#define IDC_INPLACE_CONTROL 8

struct NM_GRIDVIEW {
  NMHDR hdr;
  int iRow;
  int iColumn;
};
using LPNM_GRIDVIEW = NM_GRIDVIEW*;

struct GV_ITEM {
  int row, col;
  UINT mask;
  UINT nState;
  UINT nFormat;
  int iImage;
  COLORREF crBkClr;
  COLORREF crFgClr;
  LPARAM lParam;
  int nMargin;
  CString strText;
};

class CCellID {
 public:
  int row, col;
  explicit CCellID(int r = -1, int c = -1) : row(r), col(c) {}
  BOOL IsValid() const { return row >= 0 && col >= 0; }
  bool operator==(const CCellID& o) const { return row == o.row && col == o.col; }
  bool operator!=(const CCellID& o) const { return !(*this == o); }
};

class CGridCtrl;

class CGridCellBase : public CCmdTarget {
  DECLARE_DYNAMIC(CGridCellBase)

 public:
  ~CGridCellBase() override = default;
  virtual void SetText(LPCTSTR text) { m_strText = text ? text : L""; }
  virtual LPCTSTR GetText() const { return m_strText.GetString(); }
  virtual void SetState(DWORD state) { m_nState = state; }
  virtual DWORD GetState() const { return m_nState; }
  virtual void SetFormat(DWORD format) { m_nFormat = format; }
  virtual DWORD GetFormat() const { return m_nFormat; }
  virtual void SetBackClr(COLORREF c) { m_crBkClr = c; }
  virtual COLORREF GetBackClr() const { return m_crBkClr; }
  virtual void SetTextClr(COLORREF c) { m_crFgClr = c; }
  virtual COLORREF GetTextClr() const { return m_crFgClr; }
  virtual void SetData(LPARAM data) { m_lParam = data; }
  virtual LPARAM GetData() const { return m_lParam; }
  virtual void SetImage(int image) { m_nImage = image; }
  virtual int GetImage() const { return m_nImage; }
  virtual void SetGrid(CGridCtrl* grid) { m_pGrid = grid; }
  virtual CGridCtrl* GetGrid() const { return m_pGrid; }
  virtual BOOL IsEditing() const { return m_bEditing; }
  virtual void OnEndEdit() { m_bEditing = FALSE; }
  virtual void operator=(const CGridCellBase& cell);

 protected:
  friend class CGridCtrl;
  CString m_strText;
  DWORD m_nState = 0;
  DWORD m_nFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  COLORREF m_crBkClr = CLR_DEFAULT;
  COLORREF m_crFgClr = CLR_DEFAULT;
  LPARAM m_lParam = 0;
  int m_nImage = -1;
  CGridCtrl* m_pGrid = nullptr;
  BOOL m_bEditing = FALSE;
};

class CGridCell : public CGridCellBase {
  DECLARE_DYNCREATE(CGridCell)
};

class CGridCellCheck : public CGridCell {
  DECLARE_DYNCREATE(CGridCellCheck)

 public:
  BOOL SetCheck(BOOL checked = TRUE);  // returns the previous state
  BOOL GetCheck() const { return m_bChecked; }

 protected:
  BOOL m_bChecked = FALSE;
};

class CGridCellCombo : public CGridCell {
  DECLARE_DYNCREATE(CGridCellCombo)

 public:
  void SetOptions(const CStringArray& options);
  const CStringArray& GetOptions() const { return m_Strings; }
  void SetStyle(DWORD style) { m_dwStyle = style; }
  DWORD GetStyle() const { return m_dwStyle; }

 protected:
  CStringArray m_Strings;
  DWORD m_dwStyle = CBS_DROPDOWN;
};

class CGridCtrl : public CWnd {
  DECLARE_DYNCREATE(CGridCtrl)

 public:
  explicit CGridCtrl(int rows = 0, int cols = 0, int fixedRows = 0, int fixedCols = 0);
  ~CGridCtrl() override;

  virtual BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);
  BOOL Create(LPCTSTR, LPCTSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) override {
    return Create(rect, parent, id, style);
  }

  // Size
  BOOL SetRowCount(int rows);
  BOOL SetColumnCount(int cols);
  BOOL SetFixedRowCount(int rows);
  BOOL SetFixedColumnCount(int cols);
  int GetRowCount() const { return static_cast<int>(cells_.size()); }
  int GetColumnCount() const { return cols_; }
  int GetFixedRowCount() const { return fixedRows_; }
  int GetFixedColumnCount() const { return fixedCols_; }
  BOOL SetColumnWidth(int col, int width);
  int GetColumnWidth(int col) const;
  BOOL SetRowHeight(int row, int height);
  int GetRowHeight(int row) const;
  int InsertRow(LPCTSTR heading, int before = -1);
  BOOL DeleteRow(int row);
  BOOL DeleteNonFixedRows();
  BOOL DeleteAllItems();
  BOOL IsValid(int row, int col) const { return row >= 0 && row < GetRowCount() && col >= 0 && col < cols_; }
  BOOL IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }

  // Cells
  CGridCellBase* GetCell(int row, int col) const;
  BOOL SetCellType(int row, int col, CRuntimeClass* cellClass);
  BOOL SetDefaultCellType(CRuntimeClass* cellClass);
  BOOL SetItemText(int row, int col, LPCTSTR text);
  CString GetItemText(int row, int col) const;
  BOOL SetItemState(int row, int col, UINT state);
  UINT GetItemState(int row, int col) const;
  BOOL SetItemFormat(int row, int col, UINT format);
  UINT GetItemFormat(int row, int col) const;
  BOOL SetItemBkColour(int row, int col, COLORREF colour = CLR_DEFAULT);
  COLORREF GetItemBkColour(int row, int col) const;
  BOOL SetItemFgColour(int row, int col, COLORREF colour = CLR_DEFAULT);
  COLORREF GetItemFgColour(int row, int col) const;
  BOOL SetItemData(int row, int col, LPARAM data);
  LPARAM GetItemData(int row, int col) const;
  BOOL SetItem(const GV_ITEM* item);
  BOOL GetItem(GV_ITEM* item) const;
  BOOL IsCellFixed(int row, int col) const;
  BOOL IsCellEditable(int row, int col) const;
  BOOL IsCellEditable(const CCellID& cell) const { return IsCellEditable(cell.row, cell.col); }

  // Behaviour
  void SetEditable(BOOL editable = TRUE) { editable_ = editable; }
  BOOL IsEditable() const { return editable_; }
  void EnableSelection(BOOL enable = TRUE) { selection_ = enable; }
  void SetListMode(BOOL listMode = TRUE) { listMode_ = listMode; }
  void SetSingleRowSelection(BOOL single = TRUE) { singleRow_ = single; }
  void SetModified(BOOL modified = TRUE, int row = -1, int col = -1);
  CCellID GetFocusCell() const { return focus_; }
  void SetFocusCell(int row, int col);
  void SetFocusCell(CCellID cell) { SetFocusCell(cell.row, cell.col); }
  CCellID GetCellFromPt(CPoint point) const;
  BOOL GetCellRect(int row, int col, LPRECT rect) const;
  void Refresh() { Invalidate(); }
  void RedrawCell(int, int) { Invalidate(); }
  void RedrawRow(int) { Invalidate(); }
  void RedrawColumn(int) { Invalidate(); }
  BOOL AutoSize() { return TRUE; }
  void SetGridLines(int) {}
  void SetTextBkColor(COLORREF c) { textBk_ = c; }
  void SetFixedBkColor(COLORREF c) { fixedBk_ = c; }
  void SetBkColor(COLORREF c) { bk_ = c; }
  LRESULT SendMessageToParent(int row, int col, int code) const;

  // Editing: the owner may refuse the start (GVN_BEGINLABELEDIT answered negative); a changed
  // text is in the cell when the owner hears GVN_ENDLABELEDIT and goes back when it refuses.
  virtual void OnEditCell(int row, int col, CPoint point, UINT ch);
  virtual void OnEndEditCell(int row, int col, CString text);
  virtual BOOL ValidateEdit(int, int, LPCTSTR) { return TRUE; }
  CEdit* GetInPlaceEdit() const { return inPlace_.get(); }
  // Ends the open in-place edit as Enter (take the text) or Esc (drop it) would.
  void EndEditing(bool cancel = false);
  CCellID EditingCell() const { return editing_; }

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  CCellID m_LeftClickDownCell;
  CCellID m_idCurrentCell;

 private:
  std::unique_ptr<CGridCellBase> NewCell() const;
  std::vector<std::vector<std::unique_ptr<CGridCellBase>>> cells_;
  std::vector<int> widths_, heights_;
  int cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
  BOOL editable_ = TRUE, selection_ = TRUE, listMode_ = FALSE, singleRow_ = FALSE;
  CCellID focus_;
  CCellID editing_;
  std::unique_ptr<CEdit> inPlace_;
  CRuntimeClass* defaultCell_ = nullptr;
  COLORREF textBk_ = RGB(255, 255, 255), fixedBk_ = RGB(240, 240, 240), bk_ = RGB(255, 255, 255);
};
