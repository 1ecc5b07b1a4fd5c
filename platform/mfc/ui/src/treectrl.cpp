// CTreeCtrl: items as nodes owned by the control; handles are the nodes' addresses, checked
// against the control's own set before use.
#include <afxcmn.h>

#include <algorithm>

#include "internal.h"

using namespace zavplat::ui;

namespace {
constexpr UINT kEndLabelEdit = WM_USER + 0x7F01;
}

struct CTreeCtrl::Node {
  std::wstring text;
  int image = 0, selectedImage = 0;
  UINT state = 0;
  LPARAM data = 0;
  Node* parent = nullptr;
  std::vector<Node*> children;
};

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

CTreeCtrl::CTreeCtrl() = default;
CTreeCtrl::~CTreeCtrl() = default;

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"SysTreeView32", L"", style, rect, parent, id);
}

void CTreeCtrl::ResetState() {
  roots_.clear();
  all_.clear();
  caret_ = drop_ = nullptr;
  firstVisible_ = nullptr;
  labelEdit_.reset();
  labelItem_ = nullptr;
}

bool CTreeCtrl::IsItem(HTREEITEM item) const { return N(item) != nullptr; }

CTreeCtrl::Node* CTreeCtrl::N(HTREEITEM item) const {
  if (!item) return nullptr;
  auto* n = reinterpret_cast<Node*>(item);
  for (const auto& p : all_)
    if (p.get() == n) return n;
  return nullptr;
}

static HTREEITEM H(const void* n) { return reinterpret_cast<HTREEITEM>(const_cast<void*>(n)); }

std::vector<CTreeCtrl::Node*>& CTreeCtrl::Siblings(Node* parent) { return parent ? parent->children : roots_; }
const std::vector<CTreeCtrl::Node*>& CTreeCtrl::Siblings(Node* parent) const { return parent ? parent->children : roots_; }

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
  return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent, after);
}

HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* ins) {
  if (!ins) return nullptr;
  const TVITEMW& i = ins->item;
  return InsertItem(i.mask, i.pszText, i.iImage, i.iSelectedImage, i.state, i.stateMask, i.lParam, ins->hParent,
                    ins->hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                                LPARAM data, HTREEITEM parent, HTREEITEM after) {
  if (!m_hWnd) return nullptr;
  Node* p = nullptr;
  if (parent && parent != TVI_ROOT) {
    p = N(parent);
    if (!p) return nullptr;
  }
  auto node = std::make_unique<Node>();
  Node* n = node.get();
  n->text = (mask & TVIF_TEXT) && text ? text : L"";
  if (mask & TVIF_IMAGE) n->image = image;
  if (mask & TVIF_SELECTEDIMAGE) n->selectedImage = selectedImage;
  if (mask & TVIF_STATE) n->state = state & stateMask & ~TVIS_SELECTED;
  if (mask & TVIF_PARAM) n->data = data;
  if ((GetStyle() & TVS_CHECKBOXES) && !(n->state & TVIS_STATEIMAGEMASK)) n->state |= INDEXTOSTATEIMAGEMASK(1);
  n->parent = p;
  auto& sib = Siblings(p);
  if (after == TVI_FIRST) {
    sib.insert(sib.begin(), n);
  } else if (after == TVI_SORT) {
    auto it = std::find_if(sib.begin(), sib.end(), [&](Node* s) { return s->text > n->text; });
    sib.insert(it, n);
  } else if (after == TVI_LAST || !after) {
    sib.push_back(n);
  } else {
    auto it = std::find(sib.begin(), sib.end(), reinterpret_cast<Node*>(after));
    sib.insert(it == sib.end() ? sib.end() : it + 1, n);
  }
  all_.push_back(std::move(node));
  return H(n);
}

void CTreeCtrl::FreeNode(Node* n) {
  while (!n->children.empty()) {
    Node* c = n->children.back();
    FreeNode(c);
  }
  NMTREEVIEWW nm{};
  FillItem(n, nm.itemOld);
  SendNotify(this, nm.hdr, TVN_DELETEITEMW);
  auto& sib = Siblings(n->parent);
  sib.erase(std::remove(sib.begin(), sib.end(), n), sib.end());
  if (caret_ == H(n)) caret_ = nullptr;
  if (drop_ == H(n)) drop_ = nullptr;
  if (firstVisible_ == n) firstVisible_ = nullptr;
  if (labelItem_ == H(n)) {
    labelEdit_.reset();
    labelItem_ = nullptr;
  }
  std::erase_if(all_, [&](const std::unique_ptr<Node>& p) { return p.get() == n; });
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
  if (item == TVI_ROOT || !item) return DeleteAllItems();
  Node* n = N(item);
  if (!n) return FALSE;
  // Deleting the caret moves it on, as the common control does (with notifications).
  if (caret_ == item) {
    auto& sib = Siblings(n->parent);
    auto it = std::find(sib.begin(), sib.end(), n);
    Node* next = it + 1 != sib.end() ? *(it + 1) : (it != sib.begin() ? *(it - 1) : n->parent);
    if (!MoveCaret(next, TVC_UNKNOWN)) caret_ = nullptr;
  }
  FreeNode(n);
  return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
  caret_ = nullptr;
  while (!roots_.empty()) FreeNode(roots_.back());
  return TRUE;
}

UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(all_.size()); }

HTREEITEM CTreeCtrl::GetRootItem() const { return roots_.empty() ? nullptr : H(roots_.front()); }

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
  const auto& kids = item == TVI_ROOT || !item ? roots_ : (N(item) ? N(item)->children : roots_);
  if (item && item != TVI_ROOT && !N(item)) return nullptr;
  return kids.empty() ? nullptr : H(kids.front());
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
  Node* n = N(item);
  if (!n) return nullptr;
  const auto& sib = Siblings(n->parent);
  auto it = std::find(sib.begin(), sib.end(), n);
  return it + 1 == sib.end() ? nullptr : H(*(it + 1));
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
  Node* n = N(item);
  if (!n) return nullptr;
  const auto& sib = Siblings(n->parent);
  auto it = std::find(sib.begin(), sib.end(), n);
  return it == sib.begin() ? nullptr : H(*(it - 1));
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
  Node* n = N(item);
  return n && n->parent ? H(n->parent) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const {
  switch (code) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(item);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(item);
    case TVGN_PARENT: return GetParentItem(item);
    case TVGN_CHILD: return GetChildItem(item);
    case TVGN_FIRSTVISIBLE: return GetFirstVisibleItem();
    case TVGN_NEXTVISIBLE: return GetNextVisibleItem(item);
    case TVGN_PREVIOUSVISIBLE: return GetPrevVisibleItem(item);
    case TVGN_DROPHILITE: return drop_;
    case TVGN_CARET: return caret_;
    case TVGN_LASTVISIBLE: return GetLastVisibleItem();
    default: return nullptr;
  }
}

// Items reachable through expanded parents, in display order.
std::vector<CTreeCtrl::Node*> CTreeCtrl::VisibleNodes() const {
  std::vector<Node*> out;
  std::vector<std::pair<const std::vector<Node*>*, size_t>> stack{{&roots_, 0}};
  while (!stack.empty()) {
    auto& [list, i] = stack.back();
    if (i >= list->size()) {
      stack.pop_back();
      continue;
    }
    Node* n = (*list)[i++];
    out.push_back(n);
    if ((n->state & TVIS_EXPANDED) && !n->children.empty()) stack.push_back({&n->children, 0});
  }
  return out;
}

HTREEITEM CTreeCtrl::GetFirstVisibleItem() const {
  auto v = VisibleNodes();
  if (v.empty()) return nullptr;
  if (firstVisible_ && std::find(v.begin(), v.end(), firstVisible_) != v.end()) return H(firstVisible_);
  return H(v.front());
}

HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const {
  auto v = VisibleNodes();
  auto it = std::find(v.begin(), v.end(), N(item));
  return it == v.end() || it + 1 == v.end() ? nullptr : H(*(it + 1));
}

HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM item) const {
  auto v = VisibleNodes();
  auto it = std::find(v.begin(), v.end(), N(item));
  return it == v.end() || it == v.begin() ? nullptr : H(*(it - 1));
}

HTREEITEM CTreeCtrl::GetLastVisibleItem() const {
  auto v = VisibleNodes();
  return v.empty() ? nullptr : H(v.back());
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const {
  Node* n = N(item);
  return n && !n->children.empty() ? TRUE : FALSE;
}

void CTreeCtrl::FillItem(Node* n, TVITEMW& out) const {
  out.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
  out.hItem = n ? H(n) : nullptr;
  out.state = n ? n->state : 0;
  out.stateMask = 0xFFFF;
  out.lParam = n ? n->data : 0;
}

bool CTreeCtrl::MoveCaret(Node* to, UINT action) {
  Node* from = N(caret_);
  if (from == to) return true;
  NMTREEVIEWW nm{};
  nm.action = action;
  FillItem(from, nm.itemOld);
  FillItem(to, nm.itemNew);
  if (SendNotify(this, nm.hdr, TVN_SELCHANGINGW) != 0) return false;
  if (from && N(H(from))) from->state &= ~TVIS_SELECTED;
  if (to && N(H(to))) to->state |= TVIS_SELECTED;
  caret_ = to ? H(to) : nullptr;
  FillItem(N(H(from)) ? from : nullptr, nm.itemOld);
  if (from) nm.itemOld.hItem = H(from);
  FillItem(to, nm.itemNew);
  SendNotify(this, nm.hdr, TVN_SELCHANGEDW);
  return true;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
  Node* n = item ? N(item) : nullptr;
  if (item && !n) return FALSE;
  if (n) EnsureVisible(item);
  return MoveCaret(n, TVC_UNKNOWN) ? TRUE : FALSE;
}

BOOL CTreeCtrl::Select(HTREEITEM item, UINT code) {
  if (code == TVGN_CARET) return SelectItem(item);
  if (code == TVGN_DROPHILITE) return SelectDropTarget(item);
  if (code == TVGN_FIRSTVISIBLE) return SelectSetFirstVisible(item);
  return FALSE;
}

BOOL CTreeCtrl::SelectDropTarget(HTREEITEM item) {
  if (Node* old = N(drop_)) old->state &= ~TVIS_DROPHILITED;
  Node* n = N(item);
  drop_ = n ? item : nullptr;
  if (n) n->state |= TVIS_DROPHILITED;
  return TRUE;
}

BOOL CTreeCtrl::SelectSetFirstVisible(HTREEITEM item) {
  Node* n = N(item);
  if (!n) return FALSE;
  firstVisible_ = n;
  return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const {
  Node* n = N(item);
  return n ? CString(n->text.c_str()) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) {
  Node* n = N(item);
  if (!n) return FALSE;
  n->text = text ? text : L"";
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  Node* n = N(item);
  return n ? static_cast<DWORD_PTR>(n->data) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  Node* n = N(item);
  if (!n) return FALSE;
  n->data = static_cast<LPARAM>(data);
  return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
  Node* n = N(item);
  return n ? n->state & mask : 0;
}

// The selected bit goes with the caret; expanding through the state sends no notification.
BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
  Node* n = N(item);
  if (!n) return FALSE;
  n->state = (n->state & ~mask) | (state & mask);
  return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  Node* n = N(item);
  if (!n) return FALSE;
  image = n->image;
  selectedImage = n->selectedImage;
  return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  Node* n = N(item);
  if (!n) return FALSE;
  n->image = image;
  n->selectedImage = selectedImage;
  return TRUE;
}

BOOL CTreeCtrl::GetItem(TVITEM* info) const {
  Node* n = info ? N(info->hItem) : nullptr;
  if (!n) return FALSE;
  if ((info->mask & TVIF_TEXT) && info->pszText && info->cchTextMax > 0) {
    size_t k = std::min(n->text.size(), static_cast<size_t>(info->cchTextMax - 1));
    std::copy_n(n->text.begin(), k, info->pszText);
    info->pszText[k] = 0;
  }
  if (info->mask & TVIF_IMAGE) info->iImage = n->image;
  if (info->mask & TVIF_SELECTEDIMAGE) info->iSelectedImage = n->selectedImage;
  if (info->mask & TVIF_STATE) info->state = n->state & (info->stateMask ? info->stateMask : 0xFFFF);
  if (info->mask & TVIF_PARAM) info->lParam = n->data;
  if (info->mask & TVIF_CHILDREN) info->cChildren = n->children.empty() ? 0 : 1;
  return TRUE;
}

BOOL CTreeCtrl::SetItem(TVITEM* info) {
  Node* n = info ? N(info->hItem) : nullptr;
  if (!n) return FALSE;
  if (info->mask & TVIF_TEXT) n->text = info->pszText ? info->pszText : L"";
  if (info->mask & TVIF_IMAGE) n->image = info->iImage;
  if (info->mask & TVIF_SELECTEDIMAGE) n->selectedImage = info->iSelectedImage;
  if (info->mask & TVIF_STATE) n->state = (n->state & ~info->stateMask) | (info->state & info->stateMask);
  if (info->mask & TVIF_PARAM) n->data = info->lParam;
  return TRUE;
}

BOOL CTreeCtrl::GetCheck(HTREEITEM item) const {
  return static_cast<BOOL>(GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) - 1;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM item, BOOL check) {
  return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), TVIS_STATEIMAGEMASK);
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
  Node* n = N(item);
  if (!n) return FALSE;
  bool expanded = (n->state & TVIS_EXPANDED) != 0;
  bool want = code == TVE_EXPAND ? true : code == TVE_COLLAPSE ? false : code == TVE_TOGGLE ? !expanded : expanded;
  if (want == expanded) return TRUE;
  NMTREEVIEWW nm{};
  nm.action = want ? TVE_EXPAND : TVE_COLLAPSE;
  FillItem(n, nm.itemNew);
  if (!n->children.empty() && SendNotify(this, nm.hdr, TVN_ITEMEXPANDINGW) != 0) return FALSE;
  if (want) n->state |= TVIS_EXPANDED;
  else n->state &= ~TVIS_EXPANDED;
  // A caret hidden by collapsing moves to the collapsed item.
  if (!want && caret_) {
    for (Node* p = N(caret_) ? N(caret_)->parent : nullptr; p; p = p->parent)
      if (p == n) {
        MoveCaret(n, TVC_UNKNOWN);
        break;
      }
  }
  FillItem(n, nm.itemNew);
  if (!n->children.empty()) SendNotify(this, nm.hdr, TVN_ITEMEXPANDEDW);
  return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
  Node* n = N(item);
  if (!n) return FALSE;
  for (Node* p = n->parent; p; p = p->parent)
    if (!(p->state & TVIS_EXPANDED)) Expand(H(p), TVE_EXPAND);
  auto v = VisibleNodes();
  int at = static_cast<int>(std::find(v.begin(), v.end(), n) - v.begin());
  int first = static_cast<int>(std::find(v.begin(), v.end(), N(GetFirstVisibleItem())) - v.begin());
  int page = static_cast<int>(GetVisibleCount());
  if (at < first) firstVisible_ = n;
  else if (page > 0 && at >= first + page) firstVisible_ = v[at - page + 1];
  return TRUE;
}

UINT CTreeCtrl::GetVisibleCount() const {
  CRect client;
  GetClientRect(&client);
  return static_cast<UINT>(std::max(0, client.Height() / itemHeight_));
}

int CTreeCtrl::SetItemHeight(int height) {
  int old = itemHeight_;
  itemHeight_ = height > 0 ? height : 18;
  return old;
}

int CTreeCtrl::Level(const Node* n) const {
  int level = 0;
  for (const Node* p = n->parent; p; p = p->parent) ++level;
  return level;
}

bool CTreeCtrl::HasStateIcon(const Node* n) const {
  return ((GetStyle() & TVS_CHECKBOXES) || GetImageList(TVSIL_STATE)) && (n->state & TVIS_STATEIMAGEMASK);
}

int CTreeCtrl::ItemLeft(const Node* n) const {
  bool rootLines = (GetStyle() & TVS_LINESATROOT) != 0;
  return (Level(n) + (rootLines ? 1 : 0)) * indent_;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const {
  Node* n = N(item);
  if (!n || !rect) return FALSE;
  auto v = VisibleNodes();
  auto it = std::find(v.begin(), v.end(), n);
  if (it == v.end()) return FALSE;
  int first = static_cast<int>(std::find(v.begin(), v.end(), N(GetFirstVisibleItem())) - v.begin());
  int row = static_cast<int>(it - v.begin()) - first;
  CRect client;
  GetClientRect(&client);
  CRect r(0, row * itemHeight_, client.right, (row + 1) * itemHeight_);
  if (textOnly) {
    int x = ItemLeft(n) + (HasStateIcon(n) ? 16 : 0) + (GetImageList(TVSIL_NORMAL) ? 16 : 0);
    r.left = x;
    r.right = x + TextWidth(n->text) + 4;
  }
  *rect = r;
  return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* info) const {
  if (!info) return nullptr;
  info->hItem = nullptr;
  info->flags = TVHT_NOWHERE;
  auto v = VisibleNodes();
  int first = static_cast<int>(std::find(v.begin(), v.end(), N(GetFirstVisibleItem())) - v.begin());
  if (info->pt.y < 0) return nullptr;
  int row = first + info->pt.y / itemHeight_;
  if (row < 0 || row >= static_cast<int>(v.size())) return nullptr;
  Node* n = v[row];
  int x = info->pt.x;
  int left = ItemLeft(n);
  int stateEnd = left + (HasStateIcon(n) ? 16 : 0);
  int iconEnd = stateEnd + (GetImageList(TVSIL_NORMAL) ? 16 : 0);
  int labelEnd = iconEnd + TextWidth(n->text) + 4;
  info->hItem = H(n);
  if (x < left) {
    bool button = (GetStyle() & TVS_HASBUTTONS) && !n->children.empty() && x >= left - indent_;
    info->flags = button ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
  } else if (x < stateEnd) {
    info->flags = TVHT_ONITEMSTATEICON;
  } else if (x < iconEnd) {
    info->flags = TVHT_ONITEMICON;
  } else if (x < labelEnd) {
    info->flags = TVHT_ONITEMLABEL;
  } else {
    info->flags = TVHT_ONITEMRIGHT;
  }
  return info->hItem;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const {
  TVHITTESTINFO info{};
  info.pt = point;
  HTREEITEM h = HitTest(&info);
  if (flags) *flags = info.flags;
  return h;
}

CPoint CTreeCtrl::LabelPoint(HTREEITEM item) const {
  CRect r;
  if (!GetItemRect(item, &r, TRUE)) return CPoint(-1, -1);
  return CPoint(r.left + 2, r.top + itemHeight_ / 2);
}

CPoint CTreeCtrl::StateIconPoint(HTREEITEM item) const {
  Node* n = N(item);
  CRect r;
  if (!n || !HasStateIcon(n) || !GetItemRect(item, &r, FALSE)) return CPoint(-1, -1);
  return CPoint(ItemLeft(n) + 8, r.top + itemHeight_ / 2);
}

CImageList* CTreeCtrl::SetImageList(CImageList* list, int which) {
  CImageList* old = GetImageList(which);
  imageLists_[which] = list;
  return old;
}

CImageList* CTreeCtrl::GetImageList(int which) const {
  auto it = imageLists_.find(which);
  return it == imageLists_.end() ? nullptr : it->second;
}

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM item) {
  if (!N(item)) return nullptr;
  auto* list = new CImageList;
  list->Create(16, itemHeight_, 0, 1, 0);
  return list;
}

BOOL CTreeCtrl::SortChildren(HTREEITEM item) {
  auto& kids = item == TVI_ROOT || !item ? roots_ : (N(item) ? N(item)->children : roots_);
  std::stable_sort(kids.begin(), kids.end(), [](Node* a, Node* b) { return a->text < b->text; });
  return TRUE;
}

BOOL CTreeCtrl::SortChildrenCB(const TVSORTCB* sort) {
  if (!sort || !sort->lpfnCompare) return FALSE;
  auto& kids = sort->hParent == TVI_ROOT || !sort->hParent ? roots_ : (N(sort->hParent) ? N(sort->hParent)->children : roots_);
  std::vector<Node*> copy = kids;
  std::stable_sort(copy.begin(), copy.end(), [&](Node* a, Node* b) { return sort->lpfnCompare(a->data, b->data, sort->lParam) < 0; });
  kids = copy;
  return TRUE;
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM item) {
  Node* n = N(item);
  if (!n) return nullptr;
  if (labelEdit_) EndLabelEdit(false);
  NMTVDISPINFOW nm{};
  FillItem(n, nm.item);
  nm.item.mask |= TVIF_TEXT;
  std::wstring text = n->text;
  nm.item.pszText = text.data();
  if (SendNotify(this, nm.hdr, TVN_BEGINLABELEDITW) != 0) return nullptr;
  CRect r;
  GetItemRect(item, &r, TRUE);
  labelEdit_ = std::make_unique<CEdit>();
  labelEdit_->Create(L"Edit", n->text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, r, this, 1);
  labelItem_ = item;
  labelEdit_->SetFocus();
  return labelEdit_.get();
}

// The edit stays alive while the parent hears TVN_ENDLABELEDIT, so the parent may read it.
void CTreeCtrl::EndLabelEdit(bool cancel) {
  if (!labelEdit_) return;
  Node* n = N(labelItem_);
  CString text;
  labelEdit_->GetWindowText(text);
  std::wstring t = text.GetString();
  NMTVDISPINFOW nm{};
  FillItem(n, nm.item);
  nm.item.mask |= TVIF_TEXT;
  nm.item.pszText = cancel ? nullptr : t.data();
  LRESULT accept = SendNotify(this, nm.hdr, TVN_ENDLABELEDITW);
  if (!cancel && accept && N(labelItem_)) N(labelItem_)->text = t;
  labelEdit_.reset();
  labelItem_ = nullptr;
}

LRESULT CTreeCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (labelEdit_) EndLabelEdit(false);
      SetFocus();
      TVHITTESTINFO hit{};
      hit.pt = pt;
      HTREEITEM item = HitTest(&hit);
      if (item && hit.flags == TVHT_ONITEMBUTTON && message == WM_LBUTTONDOWN) {
        Expand(item, TVE_TOGGLE);
        return 0;
      }
      // The parent hears the click before the selection moves, as with the common control;
      // a non-zero answer stops the control's own handling.
      NMHDR nm{};
      UINT code = message == WM_LBUTTONDOWN ? NM_CLICK : message == WM_RBUTTONDOWN ? NM_RCLICK : NM_DBLCLK;
      if (SendNotify(this, nm, code) != 0 || !N(item)) return 0;
      if (message == WM_LBUTTONDOWN && hit.flags == TVHT_ONITEMSTATEICON && (GetStyle() & TVS_CHECKBOXES)) {
        SetCheck(item, !GetCheck(item));
      } else if (message == WM_LBUTTONDOWN && (hit.flags & (TVHT_ONITEMLABEL | TVHT_ONITEMICON))) {
        MoveCaret(N(item), TVC_BYMOUSE);
      } else if (message == WM_LBUTTONDBLCLK && (hit.flags & TVHT_ONITEM)) {
        Expand(item, TVE_TOGGLE);
      }
      return 0;
    }
    case WM_KEYDOWN: {
      NMTVKEYDOWN nm{};
      nm.wVKey = static_cast<WORD>(wParam);
      SendNotify(this, nm.hdr, TVN_KEYDOWN);
      Node* c = N(caret_);
      if (wParam == VK_SPACE && c && (GetStyle() & TVS_CHECKBOXES)) {
        SetCheck(caret_, !GetCheck(caret_));
      } else if (wParam == VK_DOWN || wParam == VK_UP) {
        HTREEITEM to = !c ? GetRootItem() : wParam == VK_DOWN ? GetNextVisibleItem(caret_) : GetPrevVisibleItem(caret_);
        if (to) {
          MoveCaret(N(to), TVC_BYKEYBOARD);
          EnsureVisible(to);
        }
      } else if ((wParam == VK_RIGHT || wParam == VK_LEFT) && c) {
        Expand(caret_, wParam == VK_RIGHT ? TVE_EXPAND : TVE_COLLAPSE);
      }
      return 0;
    }
    case WM_COMMAND:
      if (HIWORD(wParam) == EN_KILLFOCUS && labelEdit_ && reinterpret_cast<HWND>(lParam) == labelEdit_->m_hWnd)
        PostMessage(kEndLabelEdit, 0, 0);
      return 0;
    case kEndLabelEdit:
      EndLabelEdit(false);
      return 0;
    case WM_PAINT: {
      // Rows from the first visible item: state picture (a box, ticked with a mark), label.
      CPaintDC dc(this);
      dc.SetBkMode(TRANSPARENT);
      auto v = VisibleNodes();
      auto first = std::find(v.begin(), v.end(), N(GetFirstVisibleItem()));
      int y = 0;
      for (auto it = first; it != v.end() && y < 4000; ++it, y += itemHeight_) {
        Node* n = *it;
        int x = ItemLeft(n);
        if (HasStateIcon(n)) {
          CRect box(x + 2, y + 2, x + 14, y + 14);
          dc.Rectangle(&box);
          int image = static_cast<int>((n->state & TVIS_STATEIMAGEMASK) >> 12);
          if (image >= 2) dc.DrawText(image == 2 ? CString(L"v") : CString(L"-"), &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
          x += 16;
        }
        if (GetImageList(TVSIL_NORMAL)) x += 16;
        CRect label(x, y, x + TextWidth(n->text) + 4, y + itemHeight_);
        bool selected = (n->state & (TVIS_SELECTED | TVIS_DROPHILITED)) != 0;
        if (selected) dc.FillSolidRect(&label, RGB(51, 153, 255));
        dc.SetTextColor(selected ? RGB(255, 255, 255) : RGB(0, 0, 0));
        dc.DrawText(n->text.c_str(), &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      }
      return 0;
    }
    case WM_NCDESTROY:
      ResetState();
      break;
    default: break;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}
