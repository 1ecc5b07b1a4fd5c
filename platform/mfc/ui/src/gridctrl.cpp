// The MFC Grid Control kit: cells, fixed rows and columns, in-place editing.
#include <GridCtrl.h>

#include <algorithm>

#include "internal.h"

using namespace zavplat::ui;

namespace {
constexpr int kDefaultWidth = 64;
constexpr int kDefaultHeight = 20;
constexpr UINT kEndEdit = WM_USER + 0x7F02;
}  // namespace

IMPLEMENT_DYNAMIC(CGridCellBase, CCmdTarget)
IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)
IMPLEMENT_DYNCREATE(CGridCellCheck, CGridCell)
IMPLEMENT_DYNCREATE(CGridCellCombo, CGridCell)
IMPLEMENT_DYNCREATE(CGridCtrl, CWnd)

void CGridCellBase::operator=(const CGridCellBase& cell) {
  m_strText = cell.m_strText;
  m_nState = cell.m_nState;
  m_nFormat = cell.m_nFormat;
  m_crBkClr = cell.m_crBkClr;
  m_crFgClr = cell.m_crFgClr;
  m_lParam = cell.m_lParam;
  m_nImage = cell.m_nImage;
  m_pGrid = cell.m_pGrid;
}

BOOL CGridCellCheck::SetCheck(BOOL checked) {
  BOOL old = m_bChecked;
  m_bChecked = checked;
  return old;
}

void CGridCellCombo::SetOptions(const CStringArray& options) {
  m_Strings.RemoveAll();
  for (INT_PTR i = 0; i < options.GetSize(); ++i) m_Strings.Add(options[i]);
}

CGridCtrl::CGridCtrl(int rows, int cols, int fixedRows, int fixedCols) {
  SetColumnCount(cols);
  SetRowCount(rows);
  SetFixedRowCount(fixedRows);
  SetFixedColumnCount(fixedCols);
}

CGridCtrl::~CGridCtrl() = default;

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
  return CWnd::Create(L"MFCGridCtrl", L"", style, rect, parent, id);
}

std::unique_ptr<CGridCellBase> CGridCtrl::NewCell() const {
  CObject* made = defaultCell_ ? defaultCell_->CreateObject() : nullptr;
  std::unique_ptr<CGridCellBase> cell(dynamic_cast<CGridCellBase*>(made));
  if (!cell) {
    delete made;
    cell = std::make_unique<CGridCell>();
  }
  cell->m_pGrid = const_cast<CGridCtrl*>(this);
  return cell;
}

BOOL CGridCtrl::SetRowCount(int rows) {
  if (rows < 0) return FALSE;
  if (editing_.IsValid() && editing_.row >= rows) EndEditing(true);
  while (GetRowCount() > rows) {
    cells_.pop_back();
    heights_.pop_back();
  }
  while (GetRowCount() < rows) {
    std::vector<std::unique_ptr<CGridCellBase>> row;
    for (int c = 0; c < cols_; ++c) row.push_back(NewCell());
    cells_.push_back(std::move(row));
    heights_.push_back(kDefaultHeight);
  }
  fixedRows_ = std::min(fixedRows_, rows);
  if (focus_.row >= rows) focus_ = CCellID();
  return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int cols) {
  if (cols < 0) return FALSE;
  if (editing_.IsValid() && editing_.col >= cols) EndEditing(true);
  for (auto& row : cells_) {
    while (static_cast<int>(row.size()) > cols) row.pop_back();
    while (static_cast<int>(row.size()) < cols) row.push_back(NewCell());
  }
  widths_.resize(static_cast<size_t>(cols), kDefaultWidth);
  cols_ = cols;
  fixedCols_ = std::min(fixedCols_, cols);
  if (focus_.col >= cols) focus_ = CCellID();
  return TRUE;
}

BOOL CGridCtrl::SetFixedRowCount(int rows) {
  if (rows < 0) return FALSE;
  if (rows > GetRowCount()) SetRowCount(rows);
  fixedRows_ = rows;
  return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int cols) {
  if (cols < 0) return FALSE;
  if (cols > cols_) SetColumnCount(cols);
  fixedCols_ = cols;
  return TRUE;
}

BOOL CGridCtrl::SetColumnWidth(int col, int width) {
  if (col < 0 || col >= cols_) return FALSE;
  widths_[col] = width;
  return TRUE;
}

int CGridCtrl::GetColumnWidth(int col) const { return col >= 0 && col < cols_ ? widths_[col] : 0; }

BOOL CGridCtrl::SetRowHeight(int row, int height) {
  if (row < 0 || row >= GetRowCount()) return FALSE;
  heights_[row] = height;
  return TRUE;
}

int CGridCtrl::GetRowHeight(int row) const { return row >= 0 && row < GetRowCount() ? heights_[row] : 0; }

int CGridCtrl::InsertRow(LPCTSTR heading, int before) {
  if (cols_ < 1) return -1;
  int at = before < 0 || before > GetRowCount() ? GetRowCount() : before;
  std::vector<std::unique_ptr<CGridCellBase>> row;
  for (int c = 0; c < cols_; ++c) row.push_back(NewCell());
  row[0]->SetText(heading);
  cells_.insert(cells_.begin() + at, std::move(row));
  heights_.insert(heights_.begin() + at, kDefaultHeight);
  return at;
}

BOOL CGridCtrl::DeleteRow(int row) {
  if (row < 0 || row >= GetRowCount()) return FALSE;
  if (editing_.row == row) EndEditing(true);
  cells_.erase(cells_.begin() + row);
  heights_.erase(heights_.begin() + row);
  if (row < fixedRows_) --fixedRows_;
  if (focus_.row == row) focus_ = CCellID();
  return TRUE;
}

BOOL CGridCtrl::DeleteNonFixedRows() {
  SetRowCount(fixedRows_);
  return TRUE;
}

BOOL CGridCtrl::DeleteAllItems() {
  EndEditing(true);
  cells_.clear();
  heights_.clear();
  widths_.clear();
  cols_ = fixedRows_ = fixedCols_ = 0;
  focus_ = CCellID();
  return TRUE;
}

CGridCellBase* CGridCtrl::GetCell(int row, int col) const {
  return IsValid(row, col) ? cells_[row][col].get() : nullptr;
}

// The new cell takes over the old one's text, state, format and colours.
BOOL CGridCtrl::SetCellType(int row, int col, CRuntimeClass* cellClass) {
  if (!IsValid(row, col) || !cellClass || !cellClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return FALSE;
  CObject* made = cellClass->CreateObject();
  std::unique_ptr<CGridCellBase> cell(dynamic_cast<CGridCellBase*>(made));
  if (!cell) {
    delete made;
    return FALSE;
  }
  *cell = *cells_[row][col];
  cell->m_pGrid = this;
  cells_[row][col] = std::move(cell);
  return TRUE;
}

BOOL CGridCtrl::SetDefaultCellType(CRuntimeClass* cellClass) {
  if (cellClass && !cellClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return FALSE;
  defaultCell_ = cellClass;
  return TRUE;
}

BOOL CGridCtrl::SetItemText(int row, int col, LPCTSTR text) {
  CGridCellBase* c = GetCell(row, col);
  if (!c) return FALSE;
  c->SetText(text);
  return TRUE;
}

CString CGridCtrl::GetItemText(int row, int col) const {
  CGridCellBase* c = GetCell(row, col);
  return c ? CString(c->GetText()) : CString();
}

BOOL CGridCtrl::SetItemState(int row, int col, UINT state) {
  CGridCellBase* c = GetCell(row, col);
  if (!c) return FALSE;
  c->SetState(state);
  return TRUE;
}

UINT CGridCtrl::GetItemState(int row, int col) const {
  CGridCellBase* c = GetCell(row, col);
  return c ? c->GetState() : 0;
}

BOOL CGridCtrl::SetItemFormat(int row, int col, UINT format) {
  CGridCellBase* c = GetCell(row, col);
  if (!c) return FALSE;
  c->SetFormat(format);
  return TRUE;
}

UINT CGridCtrl::GetItemFormat(int row, int col) const {
  CGridCellBase* c = GetCell(row, col);
  return c ? c->GetFormat() : 0;
}

BOOL CGridCtrl::SetItemBkColour(int row, int col, COLORREF colour) {
  CGridCellBase* c = GetCell(row, col);
  if (!c) return FALSE;
  c->SetBackClr(colour);
  return TRUE;
}

COLORREF CGridCtrl::GetItemBkColour(int row, int col) const {
  CGridCellBase* c = GetCell(row, col);
  return c ? c->GetBackClr() : CLR_DEFAULT;
}

BOOL CGridCtrl::SetItemFgColour(int row, int col, COLORREF colour) {
  CGridCellBase* c = GetCell(row, col);
  if (!c) return FALSE;
  c->SetTextClr(colour);
  return TRUE;
}

COLORREF CGridCtrl::GetItemFgColour(int row, int col) const {
  CGridCellBase* c = GetCell(row, col);
  return c ? c->GetTextClr() : CLR_DEFAULT;
}

BOOL CGridCtrl::SetItemData(int row, int col, LPARAM data) {
  CGridCellBase* c = GetCell(row, col);
  if (!c) return FALSE;
  c->SetData(data);
  return TRUE;
}

LPARAM CGridCtrl::GetItemData(int row, int col) const {
  CGridCellBase* c = GetCell(row, col);
  return c ? c->GetData() : 0;
}

BOOL CGridCtrl::SetItem(const GV_ITEM* item) {
  CGridCellBase* c = item ? GetCell(item->row, item->col) : nullptr;
  if (!c) return FALSE;
  if (item->mask & GVIF_TEXT) c->SetText(item->strText);
  if (item->mask & GVIF_STATE) c->SetState(item->nState);
  if (item->mask & GVIF_FORMAT) c->SetFormat(item->nFormat);
  if (item->mask & GVIF_BKCLR) c->SetBackClr(item->crBkClr);
  if (item->mask & GVIF_FGCLR) c->SetTextClr(item->crFgClr);
  if (item->mask & GVIF_PARAM) c->SetData(item->lParam);
  if (item->mask & GVIF_IMAGE) c->SetImage(item->iImage);
  return TRUE;
}

BOOL CGridCtrl::GetItem(GV_ITEM* item) const {
  CGridCellBase* c = item ? GetCell(item->row, item->col) : nullptr;
  if (!c) return FALSE;
  if (item->mask & GVIF_TEXT) item->strText = c->GetText();
  if (item->mask & GVIF_STATE) item->nState = c->GetState();
  if (item->mask & GVIF_FORMAT) item->nFormat = c->GetFormat();
  if (item->mask & GVIF_BKCLR) item->crBkClr = c->GetBackClr();
  if (item->mask & GVIF_FGCLR) item->crFgClr = c->GetTextClr();
  if (item->mask & GVIF_PARAM) item->lParam = c->GetData();
  if (item->mask & GVIF_IMAGE) item->iImage = c->GetImage();
  return TRUE;
}

BOOL CGridCtrl::IsCellFixed(int row, int col) const {
  return row < fixedRows_ || col < fixedCols_ || (GetItemState(row, col) & GVIS_FIXED) ? TRUE : FALSE;
}

BOOL CGridCtrl::IsCellEditable(int row, int col) const {
  if (!IsValid(row, col) || !editable_ || IsCellFixed(row, col)) return FALSE;
  return (GetItemState(row, col) & GVIS_READONLY) ? FALSE : TRUE;
}

void CGridCtrl::SetModified(BOOL modified, int row, int col) {
  auto mark = [&](int r, int c) {
    UINT s = GetItemState(r, c);
    SetItemState(r, c, modified ? (s | GVIS_MODIFIED) : (s & ~GVIS_MODIFIED));
  };
  if (row >= 0 && col >= 0) {
    if (IsValid(row, col)) mark(row, col);
    return;
  }
  for (int r = 0; r < GetRowCount(); ++r)
    for (int c = 0; c < cols_; ++c) mark(r, c);
}

void CGridCtrl::SetFocusCell(int row, int col) {
  if (focus_.IsValid() && IsValid(focus_)) SetItemState(focus_.row, focus_.col, GetItemState(focus_.row, focus_.col) & ~GVIS_FOCUSED);
  focus_ = IsValid(row, col) ? CCellID(row, col) : CCellID();
  if (focus_.IsValid()) SetItemState(row, col, GetItemState(row, col) | GVIS_FOCUSED);
  m_idCurrentCell = focus_;
}

BOOL CGridCtrl::GetCellRect(int row, int col, LPRECT rect) const {
  if (!IsValid(row, col) || !rect) return FALSE;
  int x = 0, y = 0;
  for (int c = 0; c < col; ++c) x += widths_[c];
  for (int r = 0; r < row; ++r) y += heights_[r];
  *rect = RECT{x, y, x + widths_[col], y + heights_[row]};
  return TRUE;
}

CCellID CGridCtrl::GetCellFromPt(CPoint point) const {
  if (point.x < 0 || point.y < 0) return CCellID();
  int row = -1, col = -1;
  for (int y = 0, r = 0; r < GetRowCount(); y += heights_[r], ++r)
    if (point.y < y + heights_[r]) {
      row = r;
      break;
    }
  for (int x = 0, c = 0; c < cols_; x += widths_[c], ++c)
    if (point.x < x + widths_[c]) {
      col = c;
      break;
    }
  return row >= 0 && col >= 0 ? CCellID(row, col) : CCellID();
}

LRESULT CGridCtrl::SendMessageToParent(int row, int col, int code) const {
  if (!m_hWnd) return 0;
  NM_GRIDVIEW nm{};
  nm.hdr.hwndFrom = m_hWnd;
  nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  nm.hdr.code = static_cast<UINT>(code);
  nm.iRow = row;
  nm.iColumn = col;
  CWnd* owner = GetOwner();
  return owner && owner->m_hWnd ? owner->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm)) : 0;
}

void CGridCtrl::OnEditCell(int row, int col, CPoint, UINT ch) {
  if (!IsCellEditable(row, col)) return;
  if (inPlace_ && editing_ == CCellID(row, col)) return;  // already being edited
  EndEditing();
  SetFocusCell(row, col);
  if (SendMessageToParent(row, col, GVN_BEGINLABELEDIT) < 0) return;
  CRect r;
  GetCellRect(row, col, &r);
  inPlace_ = std::make_unique<CEdit>();
  std::wstring text = GetItemText(row, col).GetString();
  // A typed character replaces the text, as when the user starts typing on a cell.
  if (ch >= 0x20 && ch != VK_LBUTTON) text = std::wstring(1, static_cast<wchar_t>(ch));
  inPlace_->Create(L"Edit", text.c_str(), WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, r, this, IDC_INPLACE_CONTROL);
  editing_ = CCellID(row, col);
  cells_[row][col]->m_bEditing = TRUE;
  inPlace_->SetFocus();
}

void CGridCtrl::OnEndEditCell(int row, int col, CString text) {
  CString current = GetItemText(row, col);
  if (current != text) {
    SetItemText(row, col, text);
    if (ValidateEdit(row, col, text) && SendMessageToParent(row, col, GVN_ENDLABELEDIT) >= 0) {
      SetModified(TRUE, row, col);
      RedrawCell(row, col);
    } else {
      SetItemText(row, col, current);
    }
  }
  if (CGridCellBase* c = GetCell(row, col)) c->OnEndEdit();
}

void CGridCtrl::EndEditing(bool cancel) {
  if (!inPlace_ || !editing_.IsValid()) return;
  CString text;
  inPlace_->GetWindowText(text);
  CCellID cell = editing_;
  editing_ = CCellID();
  inPlace_.reset();
  if (cancel) {
    if (CGridCellBase* c = GetCell(cell.row, cell.col)) c->OnEndEdit();
    return;
  }
  OnEndEditCell(cell.row, cell.col, text);
}

LRESULT CGridCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  switch (message) {
    case WM_LBUTTONDOWN: {
      EndEditing();
      SetFocus();
      CCellID cell = GetCellFromPt(pt);
      m_LeftClickDownCell = cell;
      if (!cell.IsValid()) return 0;
      // A click on the cell that has the focus already starts editing it.
      if (cell == focus_ && IsCellEditable(cell)) {
        OnEditCell(cell.row, cell.col, pt, VK_LBUTTON);
        return 0;
      }
      if (!IsCellFixed(cell.row, cell.col)) SetFocusCell(cell);
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      CCellID cell = GetCellFromPt(pt);
      if (cell.IsValid() && IsCellEditable(cell)) OnEditCell(cell.row, cell.col, pt, VK_LBUTTON);
      return 0;
    }
    case WM_CHAR:
      if (focus_.IsValid() && !inPlace_ && IsCellEditable(focus_)) OnEditCell(focus_.row, focus_.col, CPoint(-1, -1), static_cast<UINT>(wParam));
      return 0;
    case WM_COMMAND:
      if (HIWORD(wParam) == EN_KILLFOCUS && inPlace_ && reinterpret_cast<HWND>(lParam) == inPlace_->m_hWnd)
        PostMessage(kEndEdit, 0, 0);
      return 0;
    case kEndEdit:
      EndEditing();
      return 0;
    case WM_PAINT: {
      // Cells with their colours; fixed cells in the fixed colour, read-only ones as set.
      CPaintDC dc(this);
      dc.SetBkMode(TRANSPARENT);
      for (int r = 0; r < GetRowCount(); ++r)
        for (int c = 0; c < cols_; ++c) {
          CRect rect;
          GetCellRect(r, c, &rect);
          CGridCellBase* cell = cells_[r][c].get();
          COLORREF bk = cell->GetBackClr() != CLR_DEFAULT ? cell->GetBackClr() : IsCellFixed(r, c) ? fixedBk_ : textBk_;
          dc.FillSolidRect(&rect, bk);
          dc.Draw3dRect(&rect, RGB(192, 192, 192), RGB(192, 192, 192));
          COLORREF fg = cell->GetTextClr() != CLR_DEFAULT ? cell->GetTextClr() : RGB(0, 0, 0);
          dc.SetTextColor(fg);
          CRect text = rect;
          text.DeflateRect(2, 0);
          dc.DrawText(cell->GetText(), &text, cell->GetFormat());
        }
      return 0;
    }
    case WM_NCDESTROY:
      inPlace_.reset();
      editing_ = CCellID();
      break;
    default: break;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}
