// Readers and actors for list, tree, tab, grid, property-grid, sheet and rich-edit controls.
#include "mfc/ui/control_views.h"

#include <QControlBar.h>

#include <functional>

#include "internal.h"

namespace zavplat::ui {
namespace {

template <class T>
T* Bound(DialogDriver& d, int id, const wchar_t* kind) {
  WindowRec* r = Rec(::GetDlgItem(d.Handle(), id));
  if (!r) {
    ReportUiFailure(L"the dialog has no control " + Wide(id));
    return nullptr;
  }
  T* c = dynamic_cast<T*>(r->attached);
  if (!c) ReportUiFailure(L"control " + Wide(id) + L" is not bound to a " + kind);
  return c;
}

bool Usable(CWnd* c, int id) {
  if (!c || !c->m_hWnd) return false;
  if (!IsWindowVisible(c->m_hWnd)) {
    ReportUiFailure(L"control " + Wide(id) + L" is hidden");
    return false;
  }
  if (!IsWindowEnabled(c->m_hWnd)) {
    ReportUiFailure(L"control " + Wide(id) + L" is disabled");
    return false;
  }
  return true;
}

LPARAM Pack(POINT p) { return MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y)); }

}  // namespace

void SendInput(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
  DeliverInput(target, message, wParam, lParam);
  DrainPostedMessages();
}

void MouseClick(HWND target, POINT at) {
  SendInput(target, WM_LBUTTONDOWN, MK_LBUTTON, Pack(at));
  SendInput(target, WM_LBUTTONUP, 0, Pack(at));
}

void MouseDoubleClick(HWND target, POINT at) {
  MouseClick(target, at);
  SendInput(target, WM_LBUTTONDBLCLK, MK_LBUTTON, Pack(at));
  SendInput(target, WM_LBUTTONUP, 0, Pack(at));
}

// ---- ListView --------------------------------------------------------------------------------

ListView::ListView(DialogDriver& dialog, int id) : dialog_(dialog), id_(id), list_(Bound<CListCtrl>(dialog, id, L"list control")) {}

bool ListView::Act() const { return Usable(list_, id_); }
int ListView::Rows() const { return list_ ? list_->GetItemCount() : 0; }
int ListView::Columns() const { return list_ ? static_cast<int>(list_->Columns().size()) : 0; }

std::vector<std::wstring> ListView::Headings() const {
  std::vector<std::wstring> out;
  if (list_)
    for (const auto& c : list_->Columns()) out.push_back(c.heading);
  return out;
}

int ListView::ColumnWidth(int column) const { return list_ ? list_->GetColumnWidth(column) : 0; }
std::wstring ListView::Cell(int row, int column) const {
  return list_ ? std::wstring(list_->GetItemText(row, column).GetString()) : std::wstring();
}

std::vector<std::wstring> ListView::Row(int row) const {
  std::vector<std::wstring> out;
  for (int c = 0; c < std::max(1, Columns()); ++c) out.push_back(Cell(row, c));
  return out;
}

std::vector<std::wstring> ListView::Column(int column) const {
  std::vector<std::wstring> out;
  for (int r = 0; r < Rows(); ++r) out.push_back(Cell(r, column));
  return out;
}

DWORD_PTR ListView::Data(int row) const { return list_ ? list_->GetItemData(row) : 0; }

std::vector<int> ListView::Selected() const {
  std::vector<int> out;
  for (int i = list_ ? list_->GetNextItem(-1, LVNI_SELECTED) : -1; i >= 0; i = list_->GetNextItem(i, LVNI_SELECTED))
    out.push_back(i);
  return out;
}

bool ListView::Checked(int row) const { return list_ && list_->GetCheck(row); }

POINT ListView::CellPoint(int row, int column) {
  if (row < 0 || row >= Rows()) {
    ReportUiFailure(L"list " + Wide(id_) + L" has no row " + Wide(row));
    return POINT{-1, -1};
  }
  list_->EnsureVisible(row, FALSE);
  CRect r;
  list_->GetSubItemRect(row, column, column == 0 ? LVIR_LABEL : LVIR_BOUNDS, r);
  return POINT{r.left + 5, r.top + 5};
}

void ListView::Click(int row, int column) {
  if (!Act()) return;
  POINT p = CellPoint(row, column);
  if (p.x >= 0) MouseClick(list_->m_hWnd, p);
}

void ListView::DoubleClick(int row, int column) {
  if (!Act()) return;
  POINT p = CellPoint(row, column);
  if (p.x >= 0) MouseDoubleClick(list_->m_hWnd, p);
}

void ListView::RightClick(int row, int column) {
  if (!Act()) return;
  POINT p = CellPoint(row, column);
  if (p.x < 0) return;
  SendInput(list_->m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, Pack(p));
  SendInput(list_->m_hWnd, WM_RBUTTONUP, 0, Pack(p));
}

void ListView::ClickCheck(int row) {
  if (!Act()) return;
  if (!(list_->GetExtendedStyle() & LVS_EX_CHECKBOXES)) {
    ReportUiFailure(L"list " + Wide(id_) + L" has no check boxes");
    return;
  }
  POINT p = CellPoint(row, 0);
  if (p.x >= 0) MouseClick(list_->m_hWnd, POINT{4, p.y});
}

void ListView::ClickHeader(int column) {
  if (!Act()) return;
  if (column < 0 || column >= Columns() || (list_->GetStyle() & LVS_NOCOLUMNHEADER)) {
    ReportUiFailure(L"list " + Wide(id_) + L" has no header column " + Wide(column));
    return;
  }
  int x = 0;
  for (int c = 0; c < column; ++c) x += list_->GetColumnWidth(c);
  MouseClick(list_->m_hWnd, POINT{x + 2, CListCtrl::kHeaderHeight / 2});
}

void ListView::Key(UINT vk) {
  if (!Act()) return;
  list_->SetFocus();
  dialog_.Key(vk);
}

void ListView::EditLabel(int row, std::wstring_view text, bool cancel) {
  if (!Act()) return;
  if (!(list_->GetStyle() & LVS_EDITLABELS)) {
    ReportUiFailure(L"list " + Wide(id_) + L" does not edit labels");
    return;
  }
  CEdit* edit = list_->EditLabel(row);
  DrainPostedMessages();
  if (!edit) return;
  edit->SetWindowText(std::wstring(text).c_str());
  list_->EndLabelEdit(cancel);
  DrainPostedMessages();
}

// ---- TreeView --------------------------------------------------------------------------------

TreeView::TreeView(DialogDriver& dialog, int id) : dialog_(dialog), id_(id), tree_(Bound<CTreeCtrl>(dialog, id, L"tree control")) {}

bool TreeView::Act(HTREEITEM item) const {
  if (!Usable(tree_, id_)) return false;
  if (!tree_->IsItem(item)) {
    ReportUiFailure(L"tree " + Wide(id_) + L" has no such item");
    return false;
  }
  return true;
}

HTREEITEM TreeView::Find(std::wstring_view text) const {
  if (!tree_) return nullptr;
  std::function<HTREEITEM(HTREEITEM)> walk = [&](HTREEITEM first) -> HTREEITEM {
    for (HTREEITEM h = first; h; h = tree_->GetNextSiblingItem(h)) {
      if (std::wstring_view(tree_->GetItemText(h).GetString()) == text) return h;
      if (HTREEITEM found = walk(tree_->GetChildItem(h))) return found;
    }
    return nullptr;
  };
  return walk(tree_->GetRootItem());
}

HTREEITEM TreeView::Find(const std::vector<std::wstring>& path) const {
  if (!tree_) return nullptr;
  HTREEITEM level = tree_->GetRootItem(), found = nullptr;
  for (const std::wstring& part : path) {
    found = nullptr;
    for (HTREEITEM h = level; h; h = tree_->GetNextSiblingItem(h))
      if (tree_->GetItemText(h).GetString() == part) {
        found = h;
        break;
      }
    if (!found) return nullptr;
    level = tree_->GetChildItem(found);
  }
  return found;
}

std::wstring TreeView::Text(HTREEITEM item) const { return tree_ ? std::wstring(tree_->GetItemText(item).GetString()) : L""; }
int TreeView::CheckState(HTREEITEM item) const {
  return tree_ ? static_cast<int>(tree_->GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) : 0;
}
HTREEITEM TreeView::Selected() const { return tree_ ? tree_->GetSelectedItem() : nullptr; }

std::wstring TreeView::Dump() const {
  std::wstring out;
  if (!tree_) return out;
  std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM first, int level) {
    for (HTREEITEM h = first; h; h = tree_->GetNextSiblingItem(h)) {
      out += std::wstring(static_cast<size_t>(level) * 2, L' ');
      if (int s = CheckState(h)) out += L"[" + std::to_wstring(s) + L"] ";
      out += tree_->GetItemText(h).GetString();
      out += L"\n";
      walk(tree_->GetChildItem(h), level + 1);
    }
  };
  walk(tree_->GetRootItem(), 0);
  return out;
}

void TreeView::Click(HTREEITEM item) {
  if (!Act(item)) return;
  tree_->EnsureVisible(item);
  MouseClick(tree_->m_hWnd, tree_->LabelPoint(item));
}

void TreeView::ClickCheck(HTREEITEM item) {
  if (!Act(item)) return;
  tree_->EnsureVisible(item);
  CPoint p = tree_->StateIconPoint(item);
  if (p.x < 0) {
    ReportUiFailure(L"tree " + Wide(id_) + L" item \"" + Text(item) + L"\" shows no check box");
    return;
  }
  MouseClick(tree_->m_hWnd, p);
}

void TreeView::DoubleClick(HTREEITEM item) {
  if (!Act(item)) return;
  tree_->EnsureVisible(item);
  MouseDoubleClick(tree_->m_hWnd, tree_->LabelPoint(item));
}

void TreeView::RightClick(HTREEITEM item) {
  if (!Act(item)) return;
  tree_->EnsureVisible(item);
  CPoint p = tree_->LabelPoint(item);
  SendInput(tree_->m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, Pack(p));
  SendInput(tree_->m_hWnd, WM_RBUTTONUP, 0, Pack(p));
}

void TreeView::Key(UINT vk) {
  if (!Usable(tree_, id_)) return;
  tree_->SetFocus();
  dialog_.Key(vk);
}

void TreeView::Drag(HTREEITEM from, HTREEITEM to) {
  if (!Act(from) || !Act(to)) return;
  if (tree_->GetStyle() & TVS_DISABLEDRAGDROP) {
    ReportUiFailure(L"tree " + Wide(id_) + L" does not drag");
    return;
  }
  CPoint start = tree_->LabelPoint(from);
  SendInput(tree_->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, Pack(start));
  NMTREEVIEWW nm{};
  nm.action = 0;
  nm.itemNew.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
  nm.itemNew.hItem = from;
  nm.itemNew.state = tree_->GetItemState(from, 0xFFFF);
  nm.itemNew.lParam = static_cast<LPARAM>(tree_->GetItemData(from));
  nm.ptDrag = start;
  SendNotify(tree_, nm.hdr, TVN_BEGINDRAGW);
  DrainPostedMessages();
  CPoint end = tree_->LabelPoint(to);
  SendInput(tree_->m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, Pack(end));
  SendInput(tree_->m_hWnd, WM_LBUTTONUP, 0, Pack(end));
}

void TreeView::EditLabel(HTREEITEM item, std::wstring_view text, bool cancel) {
  if (!Act(item)) return;
  CEdit* edit = tree_->EditLabel(item);
  DrainPostedMessages();
  if (!edit) return;
  edit->SetWindowText(std::wstring(text).c_str());
  tree_->EndLabelEdit(cancel);
  DrainPostedMessages();
}

// ---- TabView ---------------------------------------------------------------------------------

TabView::TabView(DialogDriver& dialog, int id) : dialog_(dialog), id_(id), tab_(Bound<CTabCtrl>(dialog, id, L"tab control")) {}
int TabView::Count() const { return tab_ ? tab_->GetItemCount() : 0; }
std::wstring TabView::Text(int index) const { return tab_ ? std::wstring(tab_->TabText(index).GetString()) : L""; }
int TabView::Selected() const { return tab_ ? tab_->GetCurSel() : -1; }

void TabView::Click(int index) {
  if (!Usable(tab_, id_)) return;
  CRect r;
  if (!tab_->GetItemRect(index, &r)) {
    ReportUiFailure(L"tab control " + Wide(id_) + L" has no tab " + Wide(index));
    return;
  }
  MouseClick(tab_->m_hWnd, r.CenterPoint());
}

// ---- GridView --------------------------------------------------------------------------------

GridView::GridView(DialogDriver& dialog, int id) : dialog_(dialog), id_(id), grid_(Bound<CGridCtrl>(dialog, id, L"grid control")) {}
int GridView::Rows() const { return grid_ ? grid_->GetRowCount() : 0; }
int GridView::Columns() const { return grid_ ? grid_->GetColumnCount() : 0; }
std::wstring GridView::Text(int row, int column) const {
  return grid_ ? std::wstring(grid_->GetItemText(row, column).GetString()) : L"";
}
UINT GridView::State(int row, int column) const { return grid_ ? grid_->GetItemState(row, column) : 0; }
bool GridView::ReadOnly(int row, int column) const { return (State(row, column) & GVIS_READONLY) != 0; }
COLORREF GridView::BackColour(int row, int column) const { return grid_ ? grid_->GetItemBkColour(row, column) : CLR_DEFAULT; }

void GridView::Click(int row, int column) {
  if (!Usable(grid_, id_)) return;
  CRect r;
  if (!grid_->GetCellRect(row, column, &r)) {
    ReportUiFailure(L"grid " + Wide(id_) + L" has no cell " + Wide(row) + L"," + Wide(column));
    return;
  }
  MouseClick(grid_->m_hWnd, r.CenterPoint());
}

bool GridView::EditCell(int row, int column, std::wstring_view text) {
  if (!Usable(grid_, id_)) return false;
  CRect r;
  if (!grid_->GetCellRect(row, column, &r)) {
    ReportUiFailure(L"grid " + Wide(id_) + L" has no cell " + Wide(row) + L"," + Wide(column));
    return false;
  }
  MouseDoubleClick(grid_->m_hWnd, r.CenterPoint());
  CEdit* edit = grid_->GetInPlaceEdit();
  if (!edit || grid_->EditingCell() != CCellID(row, column)) return false;
  edit->SetWindowText(std::wstring(text).c_str());
  DrainPostedMessages();
  grid_->EndEditing(false);
  DrainPostedMessages();
  return true;
}

// ---- PropGridView ----------------------------------------------------------------------------

PropGridView::PropGridView(DialogDriver& dialog, int id)
    : dialog_(dialog), id_(id), grid_(Bound<CMFCPropertyGridCtrl>(dialog, id, L"property grid")) {}

std::vector<PropGridView::Row> PropGridView::Rows() const {
  std::vector<Row> out;
  if (!grid_) return out;
  for (CMFCPropertyGridProperty* p : grid_->VisibleRows()) {
    Row r;
    r.name = p->GetName().GetString();
    r.value = p->HasValueField() ? std::wstring(p->FormatProperty().GetString()) : L"";
    r.level = p->GetHierarchyLevel();
    r.group = p->IsGroup() != FALSE;
    r.enabled = p->IsEnabled() != FALSE;
    r.modified = p->IsModified() != FALSE;
    out.push_back(r);
  }
  return out;
}

int PropGridView::Find(std::wstring_view name) const {
  auto rows = Rows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].name == name) return static_cast<int>(i);
  return -1;
}

CMFCPropertyGridProperty* PropGridView::Property(int row) const {
  if (!grid_) return nullptr;
  auto rows = grid_->VisibleRows();
  return row >= 0 && row < static_cast<int>(rows.size()) ? rows[row] : nullptr;
}

bool PropGridView::Act(int row) const {
  if (!Usable(grid_, id_)) return false;
  if (!Property(row)) {
    ReportUiFailure(L"property grid " + Wide(id_) + L" shows no row " + Wide(row));
    return false;
  }
  return true;
}

POINT PropGridView::NamePoint(CMFCPropertyGridProperty* p) const {
  CRect r = p->GetRect();
  int x = grid_->GetListRect().left + (p->GetHierarchyLevel() + 1) * grid_->GetRowHeight() + 4;
  return POINT{x, r.top + r.Height() / 2};
}

POINT PropGridView::ValuePoint(CMFCPropertyGridProperty* p) const {
  CRect r = p->GetRect();
  return POINT{grid_->GetListRect().left + grid_->GetLeftColumnWidth() + 4, r.top + r.Height() / 2};
}

bool PropGridView::EditorOpen() const {
  CMFCPropertyGridProperty* sel = grid_ ? grid_->GetCurSel() : nullptr;
  return sel && sel->IsInPlaceEditing() && sel->GetInPlaceWnd();
}

std::wstring PropGridView::EditorText() const {
  if (!EditorOpen()) return L"";
  CString t;
  grid_->GetCurSel()->GetInPlaceWnd()->GetWindowText(t);
  return t.GetString();
}

void PropGridView::ClickName(int row) {
  if (!Act(row)) return;
  MouseClick(grid_->m_hWnd, NamePoint(Property(row)));
}

void PropGridView::ClickValue(int row) {
  if (!Act(row)) return;
  MouseClick(grid_->m_hWnd, ValuePoint(Property(row)));
}

void PropGridView::Click(int row, POINT offset) {
  if (!Act(row)) return;
  CRect r = Property(row)->GetRect();
  MouseClick(grid_->m_hWnd, POINT{r.left + offset.x, r.top + offset.y});
}

bool PropGridView::EditProperty(int row, std::wstring_view text) {
  if (!Act(row)) return false;
  CMFCPropertyGridProperty* p = Property(row);
  if (!(grid_->GetCurSel() == p && EditorOpen())) ClickValue(row);
  if (!EditorOpen() || grid_->GetCurSel() != p) {
    ReportUiFailure(L"property \"" + std::wstring(p->GetName().GetString()) + L"\" opened no editor");
    return false;
  }
  CWnd* editor = p->GetInPlaceWnd();
  if (editor->GetStyle() & ES_READONLY) {
    ReportUiFailure(L"property \"" + std::wstring(p->GetName().GetString()) + L"\" does not take typing");
    return false;
  }
  editor->SetFocus();
  editor->SetWindowText(std::wstring(text).c_str());
  DrainPostedMessages();
  dialog_.Key(VK_RETURN);
  return !(p->IsInPlaceEditing() && p->GetInPlaceWnd());
}

void PropGridView::ChooseOption(int row, std::wstring_view option) {
  if (!Act(row)) return;
  CMFCPropertyGridProperty* p = Property(row);
  if (!(grid_->GetCurSel() == p && EditorOpen())) ClickValue(row);
  CComboBox* combo = p->GetComboWnd();
  if (!EditorOpen() || !combo) {
    ReportUiFailure(L"property \"" + std::wstring(p->GetName().GetString()) + L"\" has no option list");
    return;
  }
  int index = combo->FindStringExact(-1, std::wstring(option).c_str());
  if (index < 0) {
    ReportUiFailure(L"property \"" + std::wstring(p->GetName().GetString()) + L"\" has no option \"" + std::wstring(option) + L"\"");
    return;
  }
  // The drop button opens the list; the choice is confirmed and the list closes.
  CRect button = p->ButtonRect();
  if (!button.IsRectEmpty()) MouseClick(grid_->m_hWnd, button.CenterPoint());
  combo = p->GetComboWnd();
  if (!combo) return;
  combo->SetCurSel(index);
  NotifyParent(Rec(combo->m_hWnd), CBN_SELCHANGE);
  if ((combo = p->GetComboWnd())) NotifyParent(Rec(combo->m_hWnd), CBN_SELENDOK);
  if ((combo = p->GetComboWnd())) {
    Rec(combo->m_hWnd)->dropped = false;
    NotifyParent(Rec(combo->m_hWnd), CBN_CLOSEUP);
  }
  DrainPostedMessages();
  if (EditorOpen() && grid_->GetCurSel() == p && ::GetFocus() == p->GetInPlaceWnd()->m_hWnd) dialog_.Key(VK_RETURN);
}

void PropGridView::ClickButton(int row) {
  if (!Act(row)) return;
  CMFCPropertyGridProperty* p = Property(row);
  if (!p->HasButton()) {
    ReportUiFailure(L"property \"" + std::wstring(p->GetName().GetString()) + L"\" has no button");
    return;
  }
  if (grid_->GetCurSel() != p) ClickValue(row);
  p->AdjustButtonRect();
  CRect button = p->ButtonRect();
  MouseClick(grid_->m_hWnd, button.CenterPoint());
}

void PropGridView::DoubleClick(int row, std::optional<POINT> offset) {
  if (!Act(row)) return;
  CMFCPropertyGridProperty* p = Property(row);
  CRect r = p->GetRect();
  POINT at = offset ? POINT{r.left + offset->x, r.top + offset->y} : ValuePoint(p);
  MouseDoubleClick(grid_->m_hWnd, at);
}

void PropGridView::PushChar(int row, wchar_t ch) {
  if (!Act(row)) return;
  grid_->SetCurSel(Property(row));
  grid_->SetFocus();
  SendInput(grid_->m_hWnd, WM_CHAR, static_cast<WPARAM>(ch), 0);
}

void PropGridView::Key(UINT vk) {
  if (!Usable(grid_, id_)) return;
  dialog_.Key(vk);
}

// ---- BcgGridView -----------------------------------------------------------------------------

BcgGridView::BcgGridView(DialogDriver& dialog, int id)
    : dialog_(dialog), id_(id), grid_(Bound<CBCGPGridCtrl>(dialog, id, L"grid")) {}

int BcgGridView::Rows() const { return grid_ ? grid_->GetRowCount() : 0; }

std::wstring BcgGridView::Text(int row, int column) const {
  CBCGPGridRow* r = grid_ ? grid_->GetRow(row) : nullptr;
  CBCGPGridItem* i = r ? r->GetItem(column) : nullptr;
  return i ? std::wstring(i->FormatItem().GetString()) : L"";
}

void BcgGridView::Select(int row, int column) {
  if (!Usable(grid_, id_)) return;
  CBCGPGridRow* r = grid_->GetRow(row);
  if (!r || !r->GetItem(column)) {
    ReportUiFailure(L"grid " + Wide(id_) + L" has no cell " + Wide(row) + L"," + Wide(column));
    return;
  }
  grid_->SetFocus();
  grid_->SetCurSel(CBCGPGridItemID(row, column));
  DrainPostedMessages();
}

bool BcgGridView::Open(int row, int column) {
  Select(row, column);
  if (!grid_ || grid_->GetCurSelItemID() != CBCGPGridItemID(row, column)) return false;
  grid_->EditItem(grid_->GetRow(row));
  DrainPostedMessages();
  CBCGPGridItem* item = grid_->EditingItem();
  return item && item->GetInPlaceWnd();
}

bool BcgGridView::EditItem(int row, int column, std::wstring_view text) {
  if (!Open(row, column)) return false;
  CBCGPGridItem* item = grid_->EditingItem();
  item->GetInPlaceWnd()->SetWindowText(std::wstring(text).c_str());
  DrainPostedMessages();
  dialog_.Key(VK_RETURN);
  return true;
}

void BcgGridView::ChooseOption(int row, int column, std::wstring_view option) {
  if (!Open(row, column)) {
    ReportUiFailure(L"grid " + Wide(id_) + L" cell " + Wide(row) + L"," + Wide(column) + L" opened no editor");
    return;
  }
  CComboBox* combo = grid_->EditingItem()->GetComboWnd();
  int index = combo ? combo->FindStringExact(-1, std::wstring(option).c_str()) : -1;
  if (index < 0) {
    ReportUiFailure(L"grid " + Wide(id_) + L" cell has no option \"" + std::wstring(option) + L"\"");
    return;
  }
  combo->SetCurSel(index);
  NotifyParent(Rec(combo->m_hWnd), CBN_SELENDOK);
  DrainPostedMessages();
  if (grid_->EditingItem()) grid_->EndEditItem(TRUE);
  DrainPostedMessages();
}

// ---- SheetView, RichEditView -----------------------------------------------------------------

SheetView::SheetView(DialogDriver& sheet) : dialog_(sheet) {
  WindowRec* r = Rec(sheet.Handle());
  sheet_ = r ? dynamic_cast<CPropertySheet*>(r->attached) : nullptr;
  if (!sheet_) ReportUiFailure(L"the dialog is not a property sheet");
}

int SheetView::ActiveIndex() const { return sheet_ ? sheet_->GetActiveIndex() : -1; }
int SheetView::PageCount() const { return sheet_ ? sheet_->GetPageCount() : 0; }
bool SheetView::PageCreated(int index) const { return sheet_ && sheet_->GetPage(index) && sheet_->GetPage(index)->m_hWnd; }

void SheetView::ClickTab(int index) {
  TabView tabs(dialog_, AFX_IDC_TAB_CONTROL);
  tabs.Click(index);
}

DialogDriver SheetView::Page(int index) const {
  if (!PageCreated(index)) {
    ReportUiFailure(L"property page " + Wide(index) + L" has not been created");
    return DialogDriver(static_cast<HWND>(nullptr));
  }
  return DialogDriver(sheet_->GetPage(index)->m_hWnd);
}

RichEditView::RichEditView(DialogDriver& dialog, int id) : edit_(Bound<CRichEditCtrl>(dialog, id, L"rich edit control")) {}
std::wstring RichEditView::Text() const { return edit_ ? std::wstring(edit_->GetText().GetString()) : L""; }
CRichEditCtrl::Format RichEditView::FormatAt(long position) const {
  return edit_ ? edit_->FormatAt(position) : CRichEditCtrl::Format{};
}

std::vector<std::pair<long, long>> RichEditView::BoldRanges() const {
  std::vector<std::pair<long, long>> out;
  if (!edit_) return out;
  for (const auto& run : edit_->Runs())
    if (run.format.bold) {
      if (!out.empty() && out.back().second == run.start) out.back().second = run.end;
      else out.emplace_back(run.start, run.end);
    }
  return out;
}

// ---- Tool tips and control bars --------------------------------------------------------------

std::wstring Hover(DialogDriver& dialog, int id) {
  WindowRec* control = FindDescendant(dialog.Handle(), id);
  if (!control) {
    ReportUiFailure(L"the dialog has no control " + Wide(id));
    return L"";
  }
  // The nearest window above the control that switched tool tips on asks; without one, the
  // dialog does (a tool-tip control it owns).
  HWND owner = dialog.Handle();
  for (WindowRec* r = control->parent; r; r = r->parent)
    if (r->toolTips) {
      owner = r;
      break;
    }
  POINT at{(control->rect.right - control->rect.left) / 2, (control->rect.bottom - control->rect.top) / 2};
  CWnd::FromHandle(control)->ClientToScreen(&at);
  ::SetCursorPos(at.x, at.y);
  NMTTDISPINFOW nm{};
  nm.hdr.hwndFrom = nullptr;
  nm.hdr.idFrom = reinterpret_cast<UINT_PTR>(static_cast<HWND>(control));
  nm.hdr.code = TTN_NEEDTEXTW;
  nm.uFlags = TTF_IDISHWND;
  Dispatch(owner, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&nm));
  DrainPostedMessages();
  if (nm.lpszText && nm.lpszText != LPSTR_TEXTCALLBACKW) return nm.lpszText;
  return nm.szText;
}

int CloseBar(QControlBar& bar) {
  int r = bar.Close();
  DrainPostedMessages();
  return r;
}

int CloseBar(DialogDriver& childDialog) {
  for (WindowRec* r = Rec(childDialog.Handle()); r; r = r->parent)
    if (auto* bar = dynamic_cast<QControlBar*>(r->attached)) return CloseBar(*bar);
  ReportUiFailure(L"the dialog is not inside a control bar");
  return 0;
}

}  // namespace zavplat::ui
