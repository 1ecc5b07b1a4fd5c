// The part of the BCGControlBar Pro grid that the program uses: rows of items with variant
// values, editable cells with an in-place editor and an optional drop-down list, the current
// cell, and the two registered messages to the owner: BCGM_GRID_SEL_CHANGED (the current cell
// moved; wParam = the grid's control id) and BCGM_GRID_ITEM_CHANGED (an edited value was taken;
// wParam = the control id, lParam = a BCGPGRID_ITEM_INFO).
#pragma once
#include <afxcmn.h>
#include <afxdisp.h>

#include <memory>
#include <vector>

// The COM support class of the same shape as COleVariant.
using _variant_t = COleVariant;

extern const UINT BCGM_GRID_SEL_CHANGED;
extern const UINT BCGM_GRID_ITEM_CHANGED;

class CBCGPGridCtrl;
class CBCGPGridRow;

struct CBCGPGridItemID {
  int m_nRow = -1;
  int m_nColumn = -1;
  CBCGPGridItemID(int row = -1, int column = -1) : m_nRow(row), m_nColumn(column) {}
  bool IsNull() const { return m_nRow < 0 && m_nColumn < 0; }
  bool IsRow() const { return m_nRow >= 0 && m_nColumn < 0; }
  bool operator==(const CBCGPGridItemID& o) const { return m_nRow == o.m_nRow && m_nColumn == o.m_nColumn; }
};

class CBCGPGridItem;
struct BCGPGRID_ITEM_INFO {
  CBCGPGridItem* pItem = nullptr;
  int nRow = -1;
  int nCol = -1;
  DWORD_PTR dwResultCode = 0;
};

class CBCGPGridItem : public CCmdTarget {
  DECLARE_DYNCREATE(CBCGPGridItem)
  friend class CBCGPGridCtrl;
  friend class CBCGPGridRow;

 public:
  CBCGPGridItem();
  explicit CBCGPGridItem(const _variant_t& value, DWORD_PTR data = 0, LPCTSTR editMask = nullptr,
                         LPCTSTR editTemplate = nullptr, LPCTSTR validChars = nullptr);
  ~CBCGPGridItem() override;

  const _variant_t& GetValue() const { return m_varValue; }
  virtual void SetValue(const _variant_t& value, BOOL redraw = TRUE);
  BOOL AllowEdit(BOOL allow = TRUE);
  BOOL IsAllowEdit() const { return m_bAllowEdit; }
  BOOL AddOption(LPCTSTR option, BOOL insertUnique = TRUE);
  void RemoveAllOptions();
  int GetOptionCount() const { return static_cast<int>(m_lstOptions.GetCount()); }
  LPCTSTR GetOption(int index) const;
  DWORD_PTR GetData() const { return m_dwData; }
  void SetData(DWORD_PTR data) { m_dwData = data; }
  CBCGPGridRow* GetParentRow() const { return m_pGridRow; }
  CBCGPGridCtrl* GetOwnerList() const;
  CBCGPGridItemID GetGridItemID() const;
  BOOL IsInPlaceEditing() const { return m_bInPlaceEdit; }
  CWnd* GetInPlaceWnd() const { return m_pWndInPlace; }
  CComboBox* GetComboWnd() const { return m_pWndCombo; }

  virtual CString FormatItem();
  virtual BOOL TextToVar(const CString& text);
  // Takes the editor's text; a changed value is reported to the owner (BCGM_GRID_ITEM_CHANGED).
  virtual BOOL OnUpdateValue();
  virtual BOOL OnEdit(LPPOINT click);
  virtual BOOL OnEndEdit();
  virtual CWnd* CreateInPlaceEdit(CRect rectEdit, BOOL& defaultFormat);
  virtual void AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin);
  // A choice in the drop-down list: its text goes into the editor and is taken.
  virtual void OnSelectCombo();
  virtual void OnDrawValue(CDC* dc, CRect rect);

 protected:
  void DestroyInPlace();
  _variant_t m_varValue;
  DWORD_PTR m_dwData = 0;
  DWORD m_dwFlags = 0;
  BOOL m_bAllowEdit = TRUE;
  BOOL m_bInPlaceEdit = FALSE;
  CStringList m_lstOptions;
  CWnd* m_pWndInPlace = nullptr;
  CComboBox* m_pWndCombo = nullptr;
  CBCGPGridRow* m_pGridRow = nullptr;
  int m_iColumn = -1;
  CRect m_Rect;
};

class CBCGPGridRow : public CCmdTarget {
  friend class CBCGPGridCtrl;

 public:
  explicit CBCGPGridRow(int columns = 0);
  ~CBCGPGridRow() override;
  CBCGPGridItem* GetItem(int column) const;
  int GetItemCount() const { return static_cast<int>(items_.size()); }
  void ReplaceItem(int column, CBCGPGridItem* item, BOOL redraw = FALSE, BOOL repos = FALSE);
  DWORD_PTR GetData() const { return m_dwData; }
  void SetData(DWORD_PTR data) { m_dwData = data; }
  int GetRowId() const { return id_; }
  CBCGPGridCtrl* GetOwnerList() const { return grid_; }

 private:
  std::vector<CBCGPGridItem*> items_;
  DWORD_PTR m_dwData = 0;
  int id_ = -1;
  CBCGPGridCtrl* grid_ = nullptr;
};

class CBCGPGlobalUtils {
 public:
  int ScaleByDPI(int value, CWnd* = nullptr) const { return value; }  // the emulated screen is 96 dpi
};
extern CBCGPGlobalUtils globalUtils;

#define SM_NONE 0x0000
#define SM_SINGE_SEL_GROUP 0x0001
#define SM_SINGLE_ITEM 0x0008

class CBCGPGridCtrl : public CWnd {
  DECLARE_DYNAMIC(CBCGPGridCtrl)
  friend class CBCGPGridRow;

 public:
  CBCGPGridCtrl();
  ~CBCGPGridCtrl() override;
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL Create(LPCTSTR, LPCTSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) override {
    return Create(style, rect, parent, id);
  }

  // Columns and look
  int InsertColumn(int position, LPCTSTR name, int width, int image = -1, BOOL hideNameWithImage = TRUE);
  int GetColumnCount() const { return static_cast<int>(columns_.size()); }
  CString GetColumnName(int column) const;
  int GetColumnWidth(int column) const;
  void SetWholeRowSel(BOOL set = TRUE) { wholeRow_ = set; }
  void EnableMarkSortedColumn(BOOL mark = TRUE, BOOL redraw = TRUE) { (void)redraw; markSorted_ = mark; }
  void EnableHeader(BOOL enable = TRUE, DWORD flags = 0) { header_ = enable; headerFlags_ = flags; }
  void EnableRowHeader(BOOL enable = TRUE, DWORD flags = 0, int width = 32) { (void)flags; rowHeader_ = enable; rowHeaderWidth_ = width; }
  void SetClearInplaceEditOnEnter(BOOL clear = TRUE) { clearOnEnter_ = clear; }
  void EnableInvertSelOnCtrl(BOOL enable = TRUE) { invertOnCtrl_ = enable; }
  void SetSingleSel(BOOL single = TRUE) { singleSel_ = single; }
  void SetSortColumn(int column, BOOL ascending = TRUE, BOOL add = FALSE);
  int GetSortColumn() const { return sortColumn_; }
  // Saved layouts live in the registry, which this layer does not keep: nothing is loaded.
  BOOL LoadState(LPCTSTR profileName = nullptr, int index = -1) { (void)profileName; (void)index; return FALSE; }
  BOOL SaveState(LPCTSTR profileName = nullptr, int index = -1) { (void)profileName; (void)index; return FALSE; }
  void AdjustLayout() {}

  // Rows (owned)
  virtual CBCGPGridRow* CreateRow(int columns);
  int AddRow(CBCGPGridRow* row, BOOL redraw = TRUE);
  void RemoveAll();
  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  CBCGPGridRow* GetRow(int index) const;
  // Grouping comparison; the base compares the items' texts.
  virtual int CompareGroup(const CBCGPGridRow* row1, const CBCGPGridRow* row2, int column);

  // The current cell
  CBCGPGridRow* GetCurSel() const { return GetRow(cur_.m_nRow); }
  CBCGPGridItemID GetCurSelItemID() const { return cur_; }
  CBCGPGridItem* GetCurSelItem() const;
  // Moving it tells the owner (BCGM_GRID_SEL_CHANGED) when it changed.
  void SetCurSel(CBCGPGridItemID id, DWORD flags = SM_SINGE_SEL_GROUP | SM_SINGLE_ITEM, BOOL redraw = TRUE);

  // Editing the current cell
  virtual BOOL EditItem(CBCGPGridRow* row, LPPOINT click = nullptr);
  virtual BOOL EndEditItem(BOOL updateData = TRUE);
  virtual void OnItemChanged(CBCGPGridItem* item, int row, int column);
  CBCGPGridItem* EditingItem() const { return editing_; }

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;

 private:
  struct Column {
    std::wstring name;
    int width;
  };
  std::vector<Column> columns_;
  std::vector<CBCGPGridRow*> rows_;
  CBCGPGridItemID cur_;
  CBCGPGridItem* editing_ = nullptr;
  int sortColumn_ = -1;
  BOOL sortAscending_ = TRUE;
  BOOL wholeRow_ = FALSE, markSorted_ = TRUE, header_ = TRUE, rowHeader_ = FALSE, clearOnEnter_ = TRUE,
       invertOnCtrl_ = FALSE, singleSel_ = FALSE;
  DWORD headerFlags_ = 0;
  int rowHeaderWidth_ = 32;
};
