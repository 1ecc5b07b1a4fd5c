#include "W_Cls_ListCtrl.h"

#include <cwctype>

namespace {
constexpr UINT kCommitCellEditor = WM_USER + 0x7F01;
constexpr UINT kCellEditorId = 1;
}  // namespace

void W_Cls_ListCtrl_::SetColumnEditor(int column, EditorKind kind, int limit) {
  if (column < 0) return;
  if (static_cast<int>(editors_.size()) <= column) editors_.resize(column + 1);
  editors_[column] = ColumnEditor{kind, limit};
}

W_Cls_ListCtrl_::EditorKind W_Cls_ListCtrl_::GetColumnEditor(int column) const {
  return column >= 0 && column < static_cast<int>(editors_.size()) ? editors_[column].kind : EditorKind::None;
}

CString W_Cls_ListCtrl_::FilterCellText(EditorKind kind, int limit, const CString& text) {
  std::wstring out;
  bool point = false;
  for (wchar_t c : std::wstring(text.GetString())) {
    const bool digit = c >= L'0' && c <= L'9';
    if (kind == EditorKind::Digits && !digit) continue;
    if (kind == EditorKind::Numeric && !digit) {
      // A sign only in front, one decimal point.
      if (c == L'-' && out.empty()) { out += c; continue; }
      if (c == L'.' && !point) { point = true; out += c; continue; }
      continue;
    }
    out += c;
  }
  if (limit > 0 && static_cast<int>(out.size()) > limit) out.resize(limit);
  return CString(out.c_str());
}

CWnd* W_Cls_ListCtrl_::OpenCellEditor(int row, int column) {
  if (row < 0 || row >= GetItemCount()) return nullptr;
  const EditorKind kind = GetColumnEditor(column);
  if (kind == EditorKind::None) return nullptr;
  if (editor_) CommitEditor();
  CRect r;
  GetSubItemRect(row, column, column == 0 ? LVIR_LABEL : LVIR_BOUNDS, r);
  const CString text = GetItemText(row, column);
  if (kind == EditorKind::DropDown) {
    auto combo = std::make_unique<CComboBox>();
    CRect list = r;
    list.bottom += 200;
    combo->Create(L"ComboBox", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, list, this, kCellEditorId);
    CStringArray items;
    if (itemSource_) itemSource_(items);
    for (INT_PTR i = 0; i < items.GetSize(); ++i) combo->AddString(items[i]);
    combo->SetCurSel(combo->FindStringExact(-1, text));
    editor_ = std::move(combo);
  } else {
    auto edit = std::make_unique<CEdit>();
    edit->Create(L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, r, this, kCellEditorId);
    edit->SetLimitText(static_cast<UINT>(editors_[column].limit));
    edit->SetWindowText(text);
    editor_ = std::move(edit);
  }
  editRow_ = row;
  editColumn_ = column;
  editor_->SetFocus();
  return editor_.get();
}

void W_Cls_ListCtrl_::CancelCellEditor() {
  std::unique_ptr<CWnd> editor = std::move(editor_);
  editRow_ = editColumn_ = -1;
}

void W_Cls_ListCtrl_::CommitEditor() {
  if (!editor_) return;
  std::unique_ptr<CWnd> editor = std::move(editor_);
  const int row = editRow_, column = editColumn_;
  editRow_ = editColumn_ = -1;
  if (row >= GetItemCount()) return;
  const ColumnEditor& spec = editors_[column];
  UINT message = kCellEdited;
  if (auto* combo = dynamic_cast<CComboBox*>(editor.get())) {
    const int n = combo->GetCurSel();
    if (n < 0) return;  // nothing chosen: the cell keeps its text
    CString item;
    combo->GetLBText(n, item);
    chosen_ = n;
    SetItemText(row, column, item);
    message = kCellComboChosen;
  } else {
    CString text;
    editor->GetWindowText(text);
    SetItemText(row, column, FilterCellText(spec.kind, spec.limit, text));
  }
  editor.reset();
  if (CWnd* parent = GetParent()) parent->SendMessage(message, static_cast<WPARAM>(row), static_cast<LPARAM>(column));
}

LRESULT W_Cls_ListCtrl_::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: {
      LRESULT r = CListCtrl::DefWindowProc(message, wParam, lParam);
      LVHITTESTINFO hit{};
      hit.pt = CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
      if (SubItemHitTest(&hit) >= 0) OpenCellEditor(hit.iItem, hit.iSubItem);
      return r;
    }
    case WM_COMMAND:
      // The editor ends when it loses the focus; after the focus change has run.
      if (editor_ && reinterpret_cast<HWND>(lParam) == editor_->m_hWnd &&
          (HIWORD(wParam) == EN_KILLFOCUS || HIWORD(wParam) == CBN_KILLFOCUS)) {
        PostMessage(kCommitCellEditor, 0, 0);
        return 0;
      }
      break;
    case kCommitCellEditor:
      CommitEditor();
      return 0;
    case WM_NCDESTROY:
      editor_.reset();
      break;
    default: break;
  }
  return CListCtrl::DefWindowProc(message, wParam, lParam);
}
