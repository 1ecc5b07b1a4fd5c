// The BCGControlBar Pro grid subset: rows of variant items, the current cell, in-place edits.
#include <BCGPGridCtrl.h>

#include <algorithm>

#include "internal.h"

using namespace zavplat::ui;

const UINT BCGM_GRID_SEL_CHANGED = RegisterWindowMessageW(L"BCGM_GRID_SEL_CHANGED");
const UINT BCGM_GRID_ITEM_CHANGED = RegisterWindowMessageW(L"BCGM_GRID_ITEM_CHANGED");
CBCGPGlobalUtils globalUtils;

// ---- CBCGPGridItem ---------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CBCGPGridItem, CCmdTarget)

CBCGPGridItem::CBCGPGridItem() = default;

CBCGPGridItem::CBCGPGridItem(const _variant_t& value, DWORD_PTR data, LPCTSTR, LPCTSTR, LPCTSTR)
    : m_varValue(value), m_dwData(data) {}

CBCGPGridItem::~CBCGPGridItem() { DestroyInPlace(); }

void CBCGPGridItem::DestroyInPlace() {
  delete m_pWndInPlace;
  m_pWndInPlace = nullptr;
  delete m_pWndCombo;
  m_pWndCombo = nullptr;
}

void CBCGPGridItem::SetValue(const _variant_t& value, BOOL) { m_varValue = value; }

BOOL CBCGPGridItem::AllowEdit(BOOL allow) {
  BOOL old = m_bAllowEdit;
  m_bAllowEdit = allow;
  return old;
}

BOOL CBCGPGridItem::AddOption(LPCTSTR option, BOOL insertUnique) {
  if (!option) return FALSE;
  if (insertUnique && m_lstOptions.Find(option)) return FALSE;
  m_lstOptions.AddTail(option);
  m_dwFlags = 1;
  return TRUE;
}

void CBCGPGridItem::RemoveAllOptions() {
  m_lstOptions.RemoveAll();
  m_dwFlags = 0;
}

LPCTSTR CBCGPGridItem::GetOption(int index) const {
  POSITION p = index >= 0 ? m_lstOptions.FindIndex(index) : nullptr;
  return p ? m_lstOptions.GetAt(p).GetString() : nullptr;
}

CBCGPGridCtrl* CBCGPGridItem::GetOwnerList() const { return m_pGridRow ? m_pGridRow->GetOwnerList() : nullptr; }

CBCGPGridItemID CBCGPGridItem::GetGridItemID() const {
  return CBCGPGridItemID(m_pGridRow ? m_pGridRow->GetRowId() : -1, m_iColumn);
}

CString CBCGPGridItem::FormatItem() {
  CString s;
  switch (m_varValue.vt) {
    case VT_BSTR: s = m_varValue.bstrVal ? m_varValue.bstrVal : L""; break;
    case VT_I2: s.Format(L"%d", static_cast<int>(m_varValue.iVal)); break;
    case VT_I4: case VT_INT: s.Format(L"%ld", static_cast<long>(m_varValue.lVal)); break;
    case VT_R4: s.Format(L"%g", static_cast<double>(m_varValue.fltVal)); break;
    case VT_R8: s.Format(L"%g", m_varValue.dblVal); break;
    case VT_BOOL: s = m_varValue.boolVal ? L"True" : L"False"; break;
    default: break;
  }
  return s;
}

BOOL CBCGPGridItem::TextToVar(const CString& text) {
  switch (m_varValue.vt) {
    case VT_BSTR: m_varValue = _variant_t(text); return TRUE;
    case VT_I2: m_varValue = _variant_t(static_cast<short>(_wtoi(text))); return TRUE;
    case VT_I4: case VT_INT: {
      VARTYPE keep = m_varValue.vt;
      m_varValue = _variant_t(static_cast<long>(_wtol(text)));
      m_varValue.vt = keep;
      return TRUE;
    }
    case VT_R4: m_varValue = _variant_t(static_cast<float>(_wtof(text))); return TRUE;
    case VT_R8: m_varValue = _variant_t(_wtof(text)); return TRUE;
    case VT_EMPTY: m_varValue = _variant_t(text); return TRUE;
    default: return FALSE;
  }
}

BOOL CBCGPGridItem::OnUpdateValue() {
  if (!m_pWndInPlace) return TRUE;
  CString text;
  m_pWndInPlace->GetWindowText(text);
  BOOL changed = FormatItem() != text;
  if (!TextToVar(text)) return FALSE;
  if (changed)
    if (CBCGPGridCtrl* grid = GetOwnerList()) grid->OnItemChanged(this, GetGridItemID().m_nRow, m_iColumn);
  return TRUE;
}

void CBCGPGridItem::AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin) {
  rectEdit = m_Rect;
  rectSpin.SetRectEmpty();
}

CWnd* CBCGPGridItem::CreateInPlaceEdit(CRect rectEdit, BOOL& defaultFormat) {
  auto* edit = new CEdit;
  edit->Create(L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | (m_bAllowEdit ? 0 : ES_READONLY), rectEdit,
               GetOwnerList(), 1);
  defaultFormat = TRUE;
  return edit;
}

BOOL CBCGPGridItem::OnEdit(LPPOINT) {
  CBCGPGridCtrl* grid = GetOwnerList();
  if (!grid || !m_bAllowEdit) return FALSE;
  DestroyInPlace();
  CRect rectEdit, rectSpin;
  AdjustInPlaceEditRect(rectEdit, rectSpin);
  BOOL defaultFormat = FALSE;
  m_pWndInPlace = CreateInPlaceEdit(rectEdit, defaultFormat);
  if (!m_pWndInPlace) return FALSE;
  if (defaultFormat) m_pWndInPlace->SetWindowText(FormatItem());
  if (m_dwFlags) {
    m_pWndCombo = new CComboBox;
    m_pWndCombo->Create(L"ComboBox", L"", WS_CHILD | CBS_DROPDOWNLIST, rectEdit, grid, 2);
    for (POSITION p = m_lstOptions.GetHeadPosition(); p;) m_pWndCombo->AddString(m_lstOptions.GetNext(p));
  }
  m_pWndInPlace->SetFocus();
  m_bInPlaceEdit = TRUE;
  return TRUE;
}

BOOL CBCGPGridItem::OnEndEdit() {
  m_bInPlaceEdit = FALSE;
  DestroyInPlace();
  return TRUE;
}

void CBCGPGridItem::OnSelectCombo() {
  if (!m_pWndCombo) return;
  int sel = m_pWndCombo->GetCurSel();
  if (sel < 0) return;
  CString text;
  m_pWndCombo->GetLBText(sel, text);
  if (m_pWndInPlace) m_pWndInPlace->SetWindowText(text);
  OnUpdateValue();
}

void CBCGPGridItem::OnDrawValue(CDC* dc, CRect rect) {
  dc->DrawText(FormatItem(), &rect, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// ---- CBCGPGridRow ----------------------------------------------------------------------------

CBCGPGridRow::CBCGPGridRow(int columns) {
  for (int c = 0; c < columns; ++c) {
    auto* item = new CBCGPGridItem;
    item->m_pGridRow = this;
    item->m_iColumn = c;
    items_.push_back(item);
  }
}

CBCGPGridRow::~CBCGPGridRow() {
  for (CBCGPGridItem* i : items_) delete i;
}

CBCGPGridItem* CBCGPGridRow::GetItem(int column) const {
  return column >= 0 && column < GetItemCount() ? items_[column] : nullptr;
}

void CBCGPGridRow::ReplaceItem(int column, CBCGPGridItem* item, BOOL, BOOL) {
  if (!item || column < 0) return;
  if (column >= GetItemCount()) items_.resize(column + 1, nullptr);
  if (grid_ && grid_->editing_ == items_[column]) grid_->editing_ = nullptr;
  delete items_[column];
  item->m_pGridRow = this;
  item->m_iColumn = column;
  items_[column] = item;
}

// ---- CBCGPGridCtrl ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CBCGPGridCtrl, CWnd)

CBCGPGridCtrl::CBCGPGridCtrl() = default;
CBCGPGridCtrl::~CBCGPGridCtrl() {
  editing_ = nullptr;
  for (CBCGPGridRow* r : rows_) delete r;
}

BOOL CBCGPGridCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"BCGPGridCtrl", L"", style, rect, parent, id);
}

int CBCGPGridCtrl::InsertColumn(int position, LPCTSTR name, int width, int, BOOL) {
  int at = std::clamp(position, 0, GetColumnCount());
  columns_.insert(columns_.begin() + at, Column{name ? name : L"", width});
  return at;
}

CString CBCGPGridCtrl::GetColumnName(int column) const {
  return column >= 0 && column < GetColumnCount() ? CString(columns_[column].name.c_str()) : CString();
}

int CBCGPGridCtrl::GetColumnWidth(int column) const {
  return column >= 0 && column < GetColumnCount() ? columns_[column].width : 0;
}

void CBCGPGridCtrl::SetSortColumn(int column, BOOL ascending, BOOL) {
  sortColumn_ = column;
  sortAscending_ = ascending;
}

CBCGPGridRow* CBCGPGridCtrl::CreateRow(int columns) { return new CBCGPGridRow(columns); }

int CBCGPGridCtrl::AddRow(CBCGPGridRow* row, BOOL) {
  if (!row) return -1;
  row->grid_ = this;
  row->id_ = GetRowCount();
  rows_.push_back(row);
  return row->id_;
}

void CBCGPGridCtrl::RemoveAll() {
  editing_ = nullptr;
  for (CBCGPGridRow* r : rows_) delete r;
  rows_.clear();
  cur_ = CBCGPGridItemID();
}

CBCGPGridRow* CBCGPGridCtrl::GetRow(int index) const {
  return index >= 0 && index < GetRowCount() ? rows_[index] : nullptr;
}

int CBCGPGridCtrl::CompareGroup(const CBCGPGridRow* a, const CBCGPGridRow* b, int column) {
  CBCGPGridItem* x = a ? a->GetItem(column) : nullptr;
  CBCGPGridItem* y = b ? b->GetItem(column) : nullptr;
  if (!x || !y) return 0;
  return x->FormatItem().Compare(y->FormatItem());
}

CBCGPGridItem* CBCGPGridCtrl::GetCurSelItem() const {
  CBCGPGridRow* r = GetRow(cur_.m_nRow);
  return r ? r->GetItem(cur_.m_nColumn) : nullptr;
}

void CBCGPGridCtrl::SetCurSel(CBCGPGridItemID id, DWORD, BOOL) {
  if (id == cur_) return;
  EndEditItem();
  cur_ = id;
  CWnd* owner = GetOwner();
  if (owner && m_hWnd) owner->SendMessage(BCGM_GRID_SEL_CHANGED, static_cast<WPARAM>(GetDlgCtrlID()), 0);
}

BOOL CBCGPGridCtrl::EditItem(CBCGPGridRow* row, LPPOINT click) {
  CBCGPGridItem* item = row ? row->GetItem(cur_.m_nColumn) : nullptr;
  if (!item || row->GetRowId() != cur_.m_nRow) return FALSE;
  if (!EndEditItem()) return FALSE;
  if (!item->OnEdit(click)) return FALSE;
  editing_ = item;
  return TRUE;
}

BOOL CBCGPGridCtrl::EndEditItem(BOOL updateData) {
  if (!editing_) return TRUE;
  if (updateData && !editing_->OnUpdateValue()) return FALSE;
  CBCGPGridItem* item = editing_;
  editing_ = nullptr;
  item->OnEndEdit();
  return TRUE;
}

void CBCGPGridCtrl::OnItemChanged(CBCGPGridItem* item, int row, int column) {
  BCGPGRID_ITEM_INFO info;
  info.pItem = item;
  info.nRow = row;
  info.nCol = column;
  CWnd* owner = GetOwner();
  if (owner && m_hWnd)
    owner->SendMessage(BCGM_GRID_ITEM_CHANGED, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&info));
}

// Enter takes the edited text, Esc drops it.
BOOL CBCGPGridCtrl::PreTranslateMessage(MSG* msg) {
  if (msg && msg->message == WM_KEYDOWN && editing_ && editing_->m_pWndInPlace &&
      msg->hwnd == editing_->m_pWndInPlace->m_hWnd) {
    if (msg->wParam == VK_RETURN) {
      EndEditItem(TRUE);
      return TRUE;
    }
    if (msg->wParam == VK_ESCAPE) {
      EndEditItem(FALSE);
      return TRUE;
    }
  }
  return CWnd::PreTranslateMessage(msg);
}

LRESULT CBCGPGridCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && editing_ && editing_->m_pWndCombo &&
      reinterpret_cast<HWND>(lParam) == editing_->m_pWndCombo->m_hWnd) {
    if (HIWORD(wParam) == CBN_SELENDOK) editing_->OnSelectCombo();
    return 0;
  }
  if (message == WM_NCDESTROY && editing_) {
    editing_->m_bInPlaceEdit = FALSE;
    editing_->DestroyInPlace();
    editing_ = nullptr;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}
