// CListCtrl (report view) and the helpers every common control shares.
#include <afxcmn.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "gdi/recording.h"
#include "internal.h"
#include "mfc/ui/templates.h"

using namespace zavplat::ui;

namespace {
constexpr UINT kEndLabelEdit = WM_USER + 0x7F00;
}

namespace zavplat::ui {

LRESULT SendNotify(CWnd* control, NMHDR& header, UINT code) {
  header.hwndFrom = control ? control->m_hWnd : nullptr;
  header.idFrom = static_cast<UINT_PTR>(control ? control->GetDlgCtrlID() : 0);
  header.code = code;
  HWND parent = ::GetParent(header.hwndFrom);
  if (!parent) return 0;
  return Dispatch(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// The recording device context's metric in the default GUI font, 12 pixels high.
int TextWidth(const std::wstring& text) { return static_cast<int>(std::lround(gdi::TextAdvance(text, 12))); }

}  // namespace zavplat::ui

// ---- CImageList ------------------------------------------------------------------------------

BOOL CImageList::Create(int w, int h, UINT, int, int) {
  cx = w;
  cy = h;
  created_ = true;
  count_ = 0;
  return TRUE;
}

BOOL CImageList::Create(UINT bitmapId, int w, int, COLORREF) {
  int bw = 0, bh = 0;
  created_ = true;
  cx = w;
  cy = 16;
  if (FindBitmapSize(static_cast<int>(bitmapId), bw, bh)) {
    cy = bh;
    count_ = w > 0 ? bw / w : 0;
  }
  return TRUE;
}

int CImageList::Add(CBitmap*, COLORREF) { return created_ ? count_++ : -1; }
int CImageList::Add(HICON) { return created_ ? count_++ : -1; }
BOOL CImageList::DeleteImageList() {
  bool was = created_;
  created_ = false;
  count_ = 0;
  return was;
}

int CHeaderCtrl::GetItemCount() const { return list ? static_cast<int>(list->Columns().size()) : 0; }

// ---- CListCtrl -------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

CListCtrl::CListCtrl() { header_.list = this; }
CListCtrl::~CListCtrl() = default;

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"SysListView32", L"", style, rect, parent, id);
}

void CListCtrl::ResetState() {
  columns_.clear();
  items_.clear();
  top_ = 0;
  selectionMark_ = -1;
  labelEdit_.reset();
  labelItem_ = -1;
}

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int) {
  Column c;
  c.heading = heading ? heading : L"";
  c.format = format;
  c.width = width < 0 ? TextWidth(c.heading) + 12 : width;
  int at = std::clamp(column, 0, static_cast<int>(columns_.size()));
  columns_.insert(columns_.begin() + at, c);
  for (Item& i : items_)
    if (static_cast<int>(i.texts.size()) > at && at > 0) i.texts.insert(i.texts.begin() + at, L"");
  return at;
}

int CListCtrl::InsertColumn(int column, const LVCOLUMN* info) {
  if (!info) return -1;
  return InsertColumn(column, (info->mask & LVCF_TEXT) ? info->pszText : L"",
                      (info->mask & LVCF_FMT) ? info->fmt : LVCFMT_LEFT, (info->mask & LVCF_WIDTH) ? info->cx : -1);
}

BOOL CListCtrl::DeleteColumn(int column) {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return FALSE;
  columns_.erase(columns_.begin() + column);
  for (Item& i : items_)
    if (column < static_cast<int>(i.texts.size())) i.texts.erase(i.texts.begin() + column);
  return TRUE;
}

int CListCtrl::GetColumnWidth(int column) const {
  return column >= 0 && column < static_cast<int>(columns_.size()) ? columns_[column].width : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return FALSE;
  if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
    int w = width == LVSCW_AUTOSIZE_USEHEADER ? TextWidth(columns_[column].heading) + 12 : 0;
    for (const Item& i : items_)
      if (column < static_cast<int>(i.texts.size())) w = std::max(w, TextWidth(i.texts[column]) + 12);
    width = w;
  }
  columns_[column].width = width;
  return TRUE;
}

BOOL CListCtrl::GetColumn(int column, LVCOLUMN* info) const {
  if (!info || column < 0 || column >= static_cast<int>(columns_.size())) return FALSE;
  const Column& c = columns_[column];
  if (info->mask & LVCF_FMT) info->fmt = c.format;
  if (info->mask & LVCF_WIDTH) info->cx = c.width;
  if ((info->mask & LVCF_TEXT) && info->pszText && info->cchTextMax > 0) {
    size_t n = std::min(c.heading.size(), static_cast<size_t>(info->cchTextMax - 1));
    std::copy_n(c.heading.begin(), n, info->pszText);
    info->pszText[n] = 0;
  }
  if (info->mask & LVCF_SUBITEM) info->iSubItem = column;
  return TRUE;
}

BOOL CListCtrl::SetColumn(int column, const LVCOLUMN* info) {
  if (!info || column < 0 || column >= static_cast<int>(columns_.size())) return FALSE;
  Column& c = columns_[column];
  if (info->mask & LVCF_FMT) c.format = info->fmt;
  if (info->mask & LVCF_WIDTH) c.width = info->cx;
  if (info->mask & LVCF_TEXT) c.heading = info->pszText ? info->pszText : L"";
  return TRUE;
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() { return &header_; }

int CListCtrl::InsertItem(int item, LPCTSTR text) { return InsertItem(LVIF_TEXT, item, text, 0, 0, 0, 0); }
int CListCtrl::InsertItem(int item, LPCTSTR text, int image) {
  return InsertItem(LVIF_TEXT | LVIF_IMAGE, item, text, 0, 0, image, 0);
}

int CListCtrl::InsertItem(const LVITEM* info) {
  if (!info) return -1;
  return InsertItem(info->mask, info->iItem, info->pszText, info->state, info->stateMask, info->iImage, info->lParam);
}

int CListCtrl::InsertItem(UINT mask, int item, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM data) {
  if (!m_hWnd) return -1;
  Item it;
  it.texts.push_back((mask & LVIF_TEXT) && text ? text : L"");
  if (mask & LVIF_STATE) it.state = state & stateMask;
  if (mask & LVIF_IMAGE) it.image = image;
  if (mask & LVIF_PARAM) it.data = data;
  if (extendedStyle_ & LVS_EX_CHECKBOXES) {
    if (!(it.state & LVIS_STATEIMAGEMASK)) it.state |= INDEXTOSTATEIMAGEMASK(1);
  }
  int at = std::clamp(item, 0, GetItemCount());
  items_.insert(items_.begin() + at, std::move(it));
  if (selectionMark_ >= at) ++selectionMark_;
  NMLISTVIEW nm{};
  nm.iItem = at;
  nm.lParam = items_[at].data;
  SendNotify(this, nm.hdr, LVN_INSERTITEM);
  return at;
}

BOOL CListCtrl::DeleteItem(int item) {
  if (item < 0 || item >= GetItemCount()) return FALSE;
  NMLISTVIEW nm{};
  nm.iItem = item;
  nm.lParam = items_[item].data;
  SendNotify(this, nm.hdr, LVN_DELETEITEM);
  if (item >= GetItemCount()) return FALSE;
  items_.erase(items_.begin() + item);
  if (selectionMark_ == item) selectionMark_ = -1;
  else if (selectionMark_ > item) --selectionMark_;
  if (top_ > 0 && top_ >= GetItemCount()) top_ = std::max(0, GetItemCount() - 1);
  return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
  if (!m_hWnd) return FALSE;
  NMLISTVIEW nm{};
  nm.iItem = -1;
  // Answering TRUE spares the parent one LVN_DELETEITEM per item.
  bool each = SendNotify(this, nm.hdr, LVN_DELETEALLITEMS) == 0;
  if (each)
    for (int i = 0; i < GetItemCount(); ++i) {
      NMLISTVIEW one{};
      one.iItem = i;
      one.lParam = items_[i].data;
      SendNotify(this, one.hdr, LVN_DELETEITEM);
    }
  items_.clear();
  top_ = 0;
  selectionMark_ = -1;
  return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const {
  if (item < 0 || item >= GetItemCount() || subItem < 0) return CString();
  const Item& i = items_[item];
  return subItem < static_cast<int>(i.texts.size()) ? CString(i.texts[subItem].c_str()) : CString();
}

int CListCtrl::GetItemText(int item, int subItem, LPTSTR buffer, int max) const {
  if (!buffer || max <= 0) return 0;
  CString t = GetItemText(item, subItem);
  std::wstring s = t.GetString();
  size_t n = std::min(s.size(), static_cast<size_t>(max - 1));
  std::copy_n(s.begin(), n, buffer);
  buffer[n] = 0;
  return static_cast<int>(n);
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text) {
  if (item < 0 || item >= GetItemCount() || subItem < 0) return FALSE;
  // A sub-item beyond the columns cannot be set, as in the common control.
  if (subItem > 0 && subItem >= static_cast<int>(columns_.size())) return FALSE;
  Item& i = items_[item];
  if (static_cast<int>(i.texts.size()) <= subItem) i.texts.resize(subItem + 1);
  i.texts[subItem] = text ? text : L"";
  return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const {
  return item >= 0 && item < GetItemCount() ? static_cast<DWORD_PTR>(items_[item].data) : 0;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data) {
  if (item < 0 || item >= GetItemCount()) return FALSE;
  items_[item].data = static_cast<LPARAM>(data);
  return TRUE;
}

BOOL CListCtrl::GetItem(LVITEM* info) const {
  if (!info || info->iItem < 0 || info->iItem >= GetItemCount()) return FALSE;
  const Item& i = items_[info->iItem];
  if (info->mask & LVIF_TEXT) GetItemText(info->iItem, info->iSubItem, info->pszText, info->cchTextMax);
  if (info->mask & LVIF_STATE) info->state = i.state & info->stateMask;
  if (info->mask & LVIF_IMAGE) info->iImage = i.image;
  if (info->mask & LVIF_PARAM) info->lParam = i.data;
  return TRUE;
}

BOOL CListCtrl::SetItem(const LVITEM* info) {
  if (!info || info->iItem < 0 || info->iItem >= GetItemCount()) return FALSE;
  if ((info->mask & LVIF_TEXT) && !SetItemText(info->iItem, info->iSubItem, info->pszText)) return FALSE;
  if (info->mask & LVIF_IMAGE) items_[info->iItem].image = info->iImage;
  if (info->mask & LVIF_PARAM) items_[info->iItem].data = info->lParam;
  if (info->mask & LVIF_STATE) ChangeState(info->iItem, info->state, info->stateMask);
  return TRUE;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const {
  return item >= 0 && item < GetItemCount() ? items_[item].state & mask : 0;
}

bool CListCtrl::ChangeState(int item, UINT state, UINT mask) {
  UINT old = items_[item].state;
  UINT now = (old & ~mask) | (state & mask);
  if (now == old) return true;
  NMLISTVIEW nm{};
  nm.iItem = item;
  nm.uOldState = old;
  nm.uNewState = now;
  nm.uChanged = LVIF_STATE;
  nm.lParam = items_[item].data;
  if (SendNotify(this, nm.hdr, LVN_ITEMCHANGING) != 0) return false;
  if (item >= GetItemCount()) return false;
  items_[item].state = now;
  // A single-selection list keeps at most one selected item.
  if ((now & LVIS_SELECTED) && !(old & LVIS_SELECTED) && (GetStyle() & LVS_SINGLESEL))
    for (int i = 0; i < GetItemCount(); ++i)
      if (i != item && (items_[i].state & LVIS_SELECTED)) ChangeState(i, 0, LVIS_SELECTED);
  // Only one item carries the focus.
  if ((now & LVIS_FOCUSED) && !(old & LVIS_FOCUSED))
    for (int i = 0; i < GetItemCount(); ++i)
      if (i != item && (items_[i].state & LVIS_FOCUSED)) items_[i].state &= ~LVIS_FOCUSED;
  nm.uNewState = items_[item].state;
  SendNotify(this, nm.hdr, LVN_ITEMCHANGED);
  return true;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
  if (item == -1) {
    bool ok = true;
    for (int i = 0; i < GetItemCount(); ++i) ok = ChangeState(i, state, mask) && ok;
    return ok ? TRUE : FALSE;
  }
  if (item < 0 || item >= GetItemCount()) return FALSE;
  if ((state & mask & LVIS_SELECTED)) selectionMark_ = item;
  return ChangeState(item, state, mask) ? TRUE : FALSE;
}

int CListCtrl::GetNextItem(int start, int flags) const {
  for (int i = std::max(0, start + 1); i < GetItemCount(); ++i) {
    UINT s = items_[i].state;
    if ((flags & LVNI_SELECTED) && !(s & LVIS_SELECTED)) continue;
    if ((flags & LVNI_FOCUSED) && !(s & LVIS_FOCUSED)) continue;
    return i;
  }
  return -1;
}

// Positions are item index + 1, so that null ends the walk.
POSITION CListCtrl::GetFirstSelectedItemPosition() const {
  int i = GetNextItem(-1, LVNI_SELECTED);
  return i < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<intptr_t>(i + 1));
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const {
  int i = static_cast<int>(reinterpret_cast<intptr_t>(pos)) - 1;
  int next = GetNextItem(i, LVNI_SELECTED);
  pos = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<intptr_t>(next + 1));
  return i;
}

UINT CListCtrl::GetSelectedCount() const {
  return static_cast<UINT>(std::count_if(items_.begin(), items_.end(), [](const Item& i) { return (i.state & LVIS_SELECTED) != 0; }));
}

int CListCtrl::SetSelectionMark(int item) {
  int old = selectionMark_;
  selectionMark_ = item;
  return old;
}

BOOL CListCtrl::GetCheck(int item) const {
  UINT image = (GetItemState(item, LVIS_STATEIMAGEMASK) >> 12);
  return image == LVIS_CHECKED_IMAGE ? TRUE : FALSE;
}

BOOL CListCtrl::SetCheck(int item, BOOL check) {
  return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), LVIS_STATEIMAGEMASK);
}

int CListCtrl::FindItem(LVFINDINFO* find, int start) const {
  if (!find) return -1;
  for (int i = std::max(0, start + 1); i < GetItemCount(); ++i) {
    if ((find->flags & LVFI_PARAM) && items_[i].data == find->lParam) return i;
    if ((find->flags & LVFI_STRING) && find->psz && !items_[i].texts.empty()) {
      std::wstring a = items_[i].texts[0], b = find->psz;
      if (a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return towlower(x) == towlower(y); }))
        return i;
    }
  }
  return -1;
}

// The items keep their order while the callback runs (it may look them up); the new order is
// applied at the end.
BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data) {
  if (!compare) return FALSE;
  std::vector<int> order(items_.size());
  std::iota(order.begin(), order.end(), 0);
  std::vector<LPARAM> keys;
  for (const Item& i : items_) keys.push_back(i.data);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return compare(keys[a], keys[b], static_cast<LPARAM>(data)) < 0;
  });
  std::vector<Item> sorted;
  sorted.reserve(items_.size());
  for (int i : order) sorted.push_back(std::move(items_[i]));
  items_ = std::move(sorted);
  Invalidate();
  return TRUE;
}

BOOL CListCtrl::SortItemsEx(PFNLVCOMPARE compare, DWORD_PTR data) {
  if (!compare) return FALSE;
  std::vector<int> order(items_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return compare(a, b, static_cast<LPARAM>(data)) < 0;
  });
  std::vector<Item> sorted;
  for (int i : order) sorted.push_back(std::move(items_[i]));
  items_ = std::move(sorted);
  Invalidate();
  return TRUE;
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
  DWORD old = extendedStyle_;
  extendedStyle_ = style;
  if ((style & LVS_EX_CHECKBOXES) && !(old & LVS_EX_CHECKBOXES))
    for (Item& i : items_)
      if (!(i.state & LVIS_STATEIMAGEMASK)) i.state |= INDEXTOSTATEIMAGEMASK(1);
  return old;
}

CImageList* CListCtrl::SetImageList(CImageList* list, int which) {
  CImageList* old = GetImageList(which);
  imageLists_[which] = list;
  return old;
}

CImageList* CListCtrl::GetImageList(int which) const {
  auto it = imageLists_.find(which);
  return it == imageLists_.end() ? nullptr : it->second;
}

int CListCtrl::HeaderHeight() const { return (GetStyle() & LVS_NOCOLUMNHEADER) ? 0 : kHeaderHeight; }

int CListCtrl::GetCountPerPage() const {
  CRect client;
  GetClientRect(&client);
  return std::max(0, (client.Height() - HeaderHeight()) / kRowHeight);
}

BOOL CListCtrl::EnsureVisible(int item, BOOL partialOk) {
  if (item < 0 || item >= GetItemCount()) return FALSE;
  int page = GetCountPerPage();
  CRect client;
  GetClientRect(&client);
  int bottom = item - top_;
  if (item < top_) top_ = item;
  else if (page > 0 && bottom >= page) {
    // A partly visible last row is enough when the caller says so.
    int y = HeaderHeight() + bottom * kRowHeight;
    if (!(partialOk && y < client.bottom)) top_ = item - page + 1;
  } else if (page == 0) {
    top_ = item;
  }
  return TRUE;
}

BOOL CListCtrl::Scroll(CSize size) {
  if (size.cy == 0) return TRUE;
  int rows = size.cy / kRowHeight;
  top_ = std::clamp(top_ + rows, 0, std::max(0, GetItemCount() - 1));
  return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int area, CRect& rect) const {
  if (item < 0 || item >= GetItemCount() || subItem < 0 || subItem >= std::max(1, static_cast<int>(columns_.size())))
    return FALSE;
  int y = HeaderHeight() + (item - top_) * kRowHeight;
  int x = 0;
  for (int c = 0; c < subItem && c < static_cast<int>(columns_.size()); ++c) x += columns_[c].width;
  int total = 0;
  for (const Column& c : columns_) total += c.width;
  int w = columns_.empty() ? 0 : columns_[subItem].width;
  // The bounds of sub-item 0 span the whole row, as in the common control.
  if (subItem == 0 && area == LVIR_BOUNDS) w = total;
  rect = CRect(x, y, x + w, y + kRowHeight);
  if (subItem == 0 && area == LVIR_LABEL && (extendedStyle_ & LVS_EX_CHECKBOXES)) rect.left += 16;
  return TRUE;
}

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT code) const {
  CRect r;
  if (!rect || !GetSubItemRect(item, 0, static_cast<int>(code), r)) return FALSE;
  if (code == LVIR_BOUNDS) {
    int total = 0;
    for (const Column& c : columns_) total += c.width;
    r.right = r.left + total;
  }
  *rect = r;
  return TRUE;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const {
  if (!info) return -1;
  info->iItem = -1;
  info->iSubItem = 0;
  info->flags = LVHT_NOWHERE;
  int y = info->pt.y - HeaderHeight();
  if (y < 0 || info->pt.x < 0) return -1;
  int item = top_ + y / kRowHeight;
  if (item >= GetItemCount()) return -1;
  int x = 0;
  for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
    if (info->pt.x < x + columns_[c].width) {
      info->iItem = item;
      info->iSubItem = c;
      info->flags = (c == 0 && (extendedStyle_ & LVS_EX_CHECKBOXES) && info->pt.x < 16) ? LVHT_ONITEMSTATEICON
                                                                                           : LVHT_ONITEMLABEL;
      return item;
    }
    x += columns_[c].width;
  }
  return -1;
}

int CListCtrl::HitTest(LVHITTESTINFO* info) const { return SubItemHitTest(info); }

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
  LVHITTESTINFO info{};
  info.pt = point;
  int r = SubItemHitTest(&info);
  if (flags) *flags = info.flags;
  return r;
}

CEdit* CListCtrl::EditLabel(int item) {
  if (item < 0 || item >= GetItemCount()) return nullptr;
  if (labelEdit_) EndLabelEdit(false);
  NMLVDISPINFOW nm{};
  nm.item.iItem = item;
  nm.item.mask = LVIF_TEXT | LVIF_PARAM;
  std::wstring text = GetItemText(item, 0).GetString();
  nm.item.pszText = text.data();
  nm.item.lParam = items_[item].data;
  if (SendNotify(this, nm.hdr, LVN_BEGINLABELEDITW) != 0) return nullptr;
  CRect r;
  GetSubItemRect(item, 0, LVIR_LABEL, r);
  labelEdit_ = std::make_unique<CEdit>();
  labelEdit_->Create(L"Edit", text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, r, this, 1);
  labelItem_ = item;
  labelEdit_->SetFocus();
  return labelEdit_.get();
}

void CListCtrl::EndLabelEdit(bool cancel) {
  if (!labelEdit_) return;
  int item = labelItem_;
  CString text;
  labelEdit_->GetWindowText(text);
  std::wstring t = text.GetString();
  NMLVDISPINFOW nm{};
  nm.item.iItem = item;
  nm.item.mask = LVIF_TEXT | LVIF_PARAM;
  nm.item.pszText = cancel ? nullptr : t.data();
  nm.item.lParam = item >= 0 && item < GetItemCount() ? items_[item].data : 0;
  LRESULT accept = SendNotify(this, nm.hdr, LVN_ENDLABELEDITW);
  if (!cancel && accept && item >= 0 && item < GetItemCount()) SetItemText(item, 0, t.c_str());
  labelEdit_.reset();
  labelItem_ = -1;
}

// What a click does in the common control: focus, selection (the clicked item alone), the
// check box when the click is on it, and NM_CLICK / NM_DBLCLK / NM_RCLICK to the parent.
void CListCtrl::ClickAt(CPoint point, UINT code, bool toggleCheck) {
  if (labelEdit_) EndLabelEdit(false);
  SetFocus();
  LVHITTESTINFO hit{};
  hit.pt = point;
  int item = SubItemHitTest(&hit);
  if (item >= 0) {
    if (toggleCheck && hit.flags == LVHT_ONITEMSTATEICON) SetCheck(item, !GetCheck(item));
    for (int i = 0; i < GetItemCount(); ++i)
      if (i != item && (items_[i].state & LVIS_SELECTED)) ChangeState(i, 0, LVIS_SELECTED);
    if (item < GetItemCount()) ChangeState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    selectionMark_ = item;
  } else if (!(GetStyle() & LVS_SINGLESEL)) {
    // Empty space clears a multiple selection; a single-selection list keeps its item.
    for (int i = 0; i < GetItemCount(); ++i)
      if (items_[i].state & LVIS_SELECTED) ChangeState(i, 0, LVIS_SELECTED);
  }
  NMITEMACTIVATE nm{};
  nm.iItem = item;
  nm.iSubItem = item >= 0 ? hit.iSubItem : 0;
  nm.ptAction = point;
  nm.lParam = item >= 0 && item < GetItemCount() ? items_[item].data : 0;
  SendNotify(this, nm.hdr, code);
}

void CListCtrl::PaintItems() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  NMLVCUSTOMDRAW cd{};
  cd.nmcd.hdc = dc.GetSafeHdc();
  cd.nmcd.rc = client;
  cd.nmcd.dwDrawStage = CDDS_PREPAINT;
  LRESULT pre = SendNotify(this, cd.nmcd.hdr, NM_CUSTOMDRAW);
  int header = HeaderHeight();
  if (header > 0) {
    int x = 0;
    for (const Column& c : columns_) {
      CRect r(x, 0, x + c.width, header);
      dc.Draw3dRect(&r, RGB(255, 255, 255), RGB(160, 160, 160));
      r.DeflateRect(6, 0);
      dc.DrawText(c.heading.c_str(), &r, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
      x += c.width;
    }
  }
  int page = GetCountPerPage() + 1;
  for (int i = top_; i < GetItemCount() && i < top_ + page; ++i) {
    bool selected = (items_[i].state & LVIS_SELECTED) != 0;
    COLORREF text = selected ? RGB(255, 255, 255) : textColor_;
    COLORREF back = selected ? RGB(51, 153, 255) : textBkColor_;
    CRect row;
    GetItemRect(i, &row, LVIR_BOUNDS);
    LRESULT itemAnswer = 0;
    if (pre & CDRF_NOTIFYITEMDRAW) {
      cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
      cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(i);
      cd.nmcd.rc = row;
      cd.nmcd.uItemState = selected ? CDIS_SELECTED : 0;
      cd.nmcd.lItemlParam = items_[i].data;
      cd.iSubItem = 0;
      cd.clrText = text;
      cd.clrTextBk = back;
      itemAnswer = SendNotify(this, cd.nmcd.hdr, NM_CUSTOMDRAW);
      if (i >= GetItemCount()) break;
      if (itemAnswer & CDRF_SKIPDEFAULT) continue;
      text = cd.clrText == CLR_DEFAULT ? textColor_ : cd.clrText;
      back = cd.clrTextBk == CLR_DEFAULT ? textBkColor_ : cd.clrTextBk;
    }
    for (int c = 0; c < std::max(1, static_cast<int>(columns_.size())); ++c) {
      CRect cell;
      GetSubItemRect(i, c, c == 0 ? LVIR_LABEL : LVIR_BOUNDS, cell);
      if (c == 0 && !columns_.empty()) cell.right = cell.left + columns_[0].width;
      COLORREF ct = text, cb = back;
      if (itemAnswer & CDRF_NOTIFYSUBITEMDRAW) {
        cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT | CDDS_SUBITEM;
        cd.nmcd.dwItemSpec = static_cast<DWORD_PTR>(i);
        cd.nmcd.rc = cell;
        cd.iSubItem = c;
        cd.clrText = ct;
        cd.clrTextBk = cb;
        SendNotify(this, cd.nmcd.hdr, NM_CUSTOMDRAW);
        if (i >= GetItemCount()) return;
        ct = cd.clrText == CLR_DEFAULT ? textColor_ : cd.clrText;
        cb = cd.clrTextBk == CLR_DEFAULT ? textBkColor_ : cd.clrTextBk;
      }
      dc.FillSolidRect(&cell, cb);
      dc.SetTextColor(ct);
      dc.SetBkMode(TRANSPARENT);
      CRect t = cell;
      t.DeflateRect(6, 0);
      std::wstring s = c < static_cast<int>(items_[i].texts.size()) ? items_[i].texts[c] : L"";
      dc.DrawText(s.c_str(), &t, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
  }
}

LRESULT CListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  switch (message) {
    case WM_LBUTTONDOWN:
      if (pt.y >= 0 && pt.y < HeaderHeight()) {
        // The header row: a column click, not an item click.
        int left = 0;
        for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
          left += columns_[c].width;
          if (pt.x < left) {
            NMLISTVIEW nm{};
            nm.iItem = -1;
            nm.iSubItem = c;
            SendNotify(this, nm.hdr, LVN_COLUMNCLICK);
            break;
          }
        }
        return 0;
      }
      ClickAt(pt, NM_CLICK, true);
      return 0;
    case WM_LBUTTONDBLCLK:
      ClickAt(pt, NM_DBLCLK, false);
      return 0;
    case WM_RBUTTONDOWN:
      ClickAt(pt, NM_RCLICK, false);
      return 0;
    case WM_KEYDOWN: {
      NMLVKEYDOWN nm{};
      nm.wVKey = static_cast<WORD>(wParam);
      SendNotify(this, nm.hdr, LVN_KEYDOWN);
      int cur = GetNextItem(-1, LVNI_FOCUSED);
      int next = cur;
      if (wParam == VK_DOWN) next = std::min(cur + 1, GetItemCount() - 1);
      else if (wParam == VK_UP) next = std::max(cur - 1, 0);
      else if (wParam == VK_SPACE && cur >= 0 && (extendedStyle_ & LVS_EX_CHECKBOXES)) SetCheck(cur, !GetCheck(cur));
      if (next != cur && next >= 0) {
        for (int i = 0; i < GetItemCount(); ++i)
          if (i != next && (items_[i].state & LVIS_SELECTED)) ChangeState(i, 0, LVIS_SELECTED);
        ChangeState(next, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        EnsureVisible(next, FALSE);
      }
      return 0;
    }
    case WM_COMMAND:
      // The label edit ends when it loses the focus; after the focus change has run.
      if (HIWORD(wParam) == EN_KILLFOCUS && labelEdit_ && reinterpret_cast<HWND>(lParam) == labelEdit_->m_hWnd)
        PostMessage(kEndLabelEdit, 0, 0);
      return 0;
    case kEndLabelEdit:
      EndLabelEdit(false);
      return 0;
    case WM_PAINT:
      PaintItems();
      return 0;
    case WM_NCDESTROY:
      ResetState();
      break;
    default: break;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}
