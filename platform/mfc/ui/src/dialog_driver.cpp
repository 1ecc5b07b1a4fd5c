#include "mfc/ui/dialog_driver.h"

#include <sstream>

#include <testkit/scripted_input.h>

#include "W_Cls_ListCtrl.h"
#include "gdi/recording.h"
#include "internal.h"

namespace zavplat::ui {

DialogDriver::DialogDriver(CWnd& dialog) : dialog_(dialog.m_hWnd) {}
DialogDriver::DialogDriver(HWND dialog) : dialog_(dialog) {}

DialogDriver DialogDriver::TopModal() {
  const auto& stack = ModalStack();
  if (stack.empty()) {
    ReportUiFailure(L"no modal dialog is open");
    return DialogDriver(static_cast<HWND>(nullptr));
  }
  return DialogDriver(*stack.back());
}

bool DialogDriver::IsOpen() const {
  WindowRec* r = Rec(dialog_);
  if (!r) return false;
  if (auto* d = dynamic_cast<CDialog*>(r->attached); d && d->IsModalLoopRunning()) return !d->EndRequested();
  return IsWindowVisible(dialog_) != FALSE;
}

std::optional<INT_PTR> DialogDriver::Result() const {
  WindowRec* r = Rec(dialog_);
  auto* d = r ? dynamic_cast<CDialog*>(r->attached) : nullptr;
  if (!d || !d->EndRequested()) return std::nullopt;
  return d->ResultCode();
}

WindowRec* DialogDriver::Control(int id, bool acting) const {
  WindowRec* c = id == 0 ? Rec(dialog_) : Rec(::GetDlgItem(dialog_, id));
  if (!c) {
    ReportUiFailure(L"the dialog has no control " + Wide(id));
    return nullptr;
  }
  if (acting && (!IsWindowVisible(c) || !IsWindowEnabled(c))) {
    ReportUiFailure(L"control " + Wide(id) + (IsWindowVisible(c) ? L" is disabled" : L" is hidden"));
    return nullptr;
  }
  return c;
}

bool DialogDriver::Exists(int id) const { return ::GetDlgItem(dialog_, id) != nullptr; }

std::wstring DialogDriver::Text(int id) const {
  WindowRec* c = Control(id, false);
  return c ? c->text : std::wstring();
}

int DialogDriver::CheckState(int id) const {
  WindowRec* c = Control(id, false);
  return c ? c->check : BST_UNCHECKED;
}

bool DialogDriver::Enabled(int id) const {
  WindowRec* c = Control(id, false);
  return c && IsWindowEnabled(c);
}

bool DialogDriver::Visible(int id) const {
  WindowRec* c = Control(id, false);
  return c && IsWindowVisible(c);
}

std::vector<std::wstring> DialogDriver::Items(int id) const {
  std::vector<std::wstring> out;
  if (WindowRec* c = Control(id, false))
    for (const ListItem& i : c->items) out.push_back(i.text);
  return out;
}

int DialogDriver::Selection(int id) const {
  WindowRec* c = Control(id, false);
  return c ? c->curSel : -1;
}

bool DialogDriver::HasFocus(int id) const { return ::GetFocus() == ::GetDlgItem(dialog_, id); }

void DialogDriver::Type(int id, std::wstring_view text) {
  WindowRec* c = Control(id, true);
  if (!c) return;
  if (c->cls == L"Edit" && (c->style & ES_READONLY)) {
    ReportUiFailure(L"control " + Wide(id) + L" is read-only");
    return;
  }
  ::SetFocus(c);
  std::wstring t(text);
  if (c->cls == L"ComboBox") {
    c->text = t;
    c->curSel = -1;
    NotifyParent(c, CBN_EDITCHANGE);
  } else {
    ::SetWindowTextW(c, t.c_str());
  }
  DrainPostedMessages();
}

void DialogDriver::Leave(int id) {
  WindowRec* c = Control(id, false);
  if (!c) return;
  if (::GetFocus() != static_cast<HWND>(c)) ::SetFocus(c);
  if (auto* d = dynamic_cast<CDialog*>(Rec(dialog_)->attached)) d->NextDlgCtrl();
  if (::GetFocus() == static_cast<HWND>(c)) ::SetFocus(nullptr);
  DrainPostedMessages();
}

void DialogDriver::EditCell(int id, int row, int column, std::wstring_view text) {
  WindowRec* c = Control(id, true);
  if (!c) return;
  auto* list = dynamic_cast<W_Cls_ListCtrl_*>(c->attached);
  if (!list) {
    ReportUiFailure(L"control " + Wide(id) + L" has no editable cells");
    return;
  }
  CWnd* editor = list->OpenCellEditor(row, column);
  if (!editor) {
    ReportUiFailure(L"cell " + Wide(row) + L"," + Wide(column) + L" of control " + Wide(id) + L" is not editable");
    return;
  }
  const std::wstring t(text);
  if (auto* combo = dynamic_cast<CComboBox*>(editor)) {
    const int n = combo->FindStringExact(-1, t.c_str());
    if (n < 0) {
      ReportUiFailure(L"control " + Wide(id) + L" has no entry \"" + t + L"\"");
      list->CancelCellEditor();
      return;
    }
    combo->SetCurSel(n);
  } else {
    editor->SetWindowText(t.c_str());
  }
  list->SetFocus();
  DrainPostedMessages();
}

void DialogDriver::SelectRow(int id, int row) {
  WindowRec* c = Control(id, true);
  if (!c) return;
  auto* list = dynamic_cast<CListCtrl*>(c->attached);
  if (!list) {
    ReportUiFailure(L"control " + Wide(id) + L" is not a list view");
    return;
  }
  if (row < 0 || row >= list->GetItemCount()) {
    ReportUiFailure(L"control " + Wide(id) + L" has no row " + Wide(row));
    return;
  }
  for (int i = list->GetNextItem(-1, LVNI_SELECTED); i >= 0; i = list->GetNextItem(i, LVNI_SELECTED))
    if (i != row) list->SetItemState(i, 0, LVIS_SELECTED);
  list->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  DrainPostedMessages();
}

void DialogDriver::Click(int id) {
  WindowRec* c = Control(id, true);
  if (!c) return;
  POINT at{(c->rect.right - c->rect.left) / 2, (c->rect.bottom - c->rect.top) / 2};
  LPARAM point = MAKELONG(static_cast<WORD>(at.x), static_cast<WORD>(at.y));
  bool pressed = DeliverInput(c, WM_LBUTTONDOWN, MK_LBUTTON, point);
  bool released = pressed && Rec(c) && DeliverInput(c, WM_LBUTTONUP, 0, point);
  if (released && Rec(c) && IsWindowVisible(c) && IsWindowEnabled(c)) ClickButton(c);
  DrainPostedMessages();
}

void DialogDriver::ChooseIndex(int id, int index) {
  WindowRec* c = Control(id, true);
  if (!c) return;
  if (index < 0 || index >= static_cast<int>(c->items.size())) {
    ReportUiFailure(L"control " + Wide(id) + L" has no entry " + Wide(index));
    return;
  }
  bool combo = c->cls == L"ComboBox";
  Dispatch(c, combo ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  NotifyParent(c, combo ? CBN_SELCHANGE : LBN_SELCHANGE);
  if (combo) NotifyParent(c, CBN_SELENDOK);
  DrainPostedMessages();
}

void DialogDriver::Choose(int id, std::wstring_view item) {
  WindowRec* c = Control(id, true);
  if (!c) return;
  for (size_t i = 0; i < c->items.size(); ++i)
    if (c->items[i].text == item) return ChooseIndex(id, static_cast<int>(i));
  ReportUiFailure(L"control " + Wide(id) + L" has no entry \"" + std::wstring(item) + L"\"");
}

void DialogDriver::Pick(int id, std::wstring_view item) {
  WindowRec* c = Control(id, true);
  if (!c) return;
  if (c->cls != L"ListBox" || (c->style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) == 0) {
    ReportUiFailure(L"control " + Wide(id) + L" is not a list box of several choices");
    return;
  }
  for (size_t i = 0; i < c->items.size(); ++i)
    if (c->items[i].text == item) {
      Dispatch(c, LB_SETSEL, TRUE, static_cast<LPARAM>(i));
      NotifyParent(c, LBN_SELCHANGE);
      DrainPostedMessages();
      return;
    }
  ReportUiFailure(L"control " + Wide(id) + L" has no entry \"" + std::wstring(item) + L"\"");
}

void DialogDriver::Key(UINT vk, bool ctrl) {
  if (ctrl) KeyMessage(WM_KEYDOWN, VK_CONTROL, 1);
  KeyMessage(WM_KEYDOWN, vk, ctrl ? 1 : 0);
  if (ctrl) KeyMessage(WM_KEYUP, VK_CONTROL, 1);
}

void DialogDriver::KeyUp(UINT vk) { KeyMessage(WM_KEYUP, vk, 1); }

void DialogDriver::KeyMessage(UINT message, UINT vk, LPARAM lParam) {
  HWND target = ::GetFocus();
  if (!target) target = dialog_;
  MSG msg{target, message, vk, lParam, 0, {0, 0}};
  if (!RunMessageHooks(msg)) return DrainPostedMessages();
  for (WindowRec* r = Rec(msg.hwnd); r; r = r->parent)
    if (r->attached && r->attached->PreTranslateMessage(&msg)) return DrainPostedMessages();
  if (Rec(dialog_) && !IsDialogMessageW(dialog_, &msg)) Dispatch(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  DrainPostedMessages();
}

void DialogDriver::Wheel(int overId, int delta) {
  WindowRec* c = Control(overId, false);
  if (!c) return;
  MSG msg{c, WM_MOUSEWHEEL, static_cast<WPARAM>(MAKELONG(0, static_cast<short>(delta))), 0, 0, {0, 0}};
  if (!RunMessageHooks(msg)) return DrainPostedMessages();
  for (WindowRec* r = c; r; r = r->parent)
    if (r->attached && r->attached->PreTranslateMessage(&msg)) return DrainPostedMessages();
  Dispatch(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  DrainPostedMessages();
}

void DialogDriver::FireTimer(UINT_PTR timerId, int id) {
  WindowRec* c = Control(id, false);
  if (!c) return;
  if (!c->timers.count(timerId)) {
    ReportUiFailure(L"timer " + Wide(static_cast<int>(timerId)) + L" is not set");
    return;
  }
  Dispatch(c, WM_TIMER, timerId, 0);
  DrainPostedMessages();
}

LRESULT DialogDriver::Send(int id, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRec* c = Control(id, false);
  LRESULT r = c ? Dispatch(c, message, wParam, lParam) : 0;
  DrainPostedMessages();
  return r;
}

const gdi::DisplayList* DialogDriver::Paint(int id) {
  WindowRec* c = Control(id, false);
  if (!c) return nullptr;
  gdi::ClearDisplayList(c->surface);
  Dispatch(c, WM_PAINT, 0, 0);
  c->invalid = false;
  DrainPostedMessages();
  return gdi::GetDisplayList(c->surface);
}

bool DialogDriver::SavePng(const std::string& file) {
  WindowRec* dlg = Rec(dialog_);
  if (!dlg) return false;
  RECT client{};
  ::GetClientRect(dialog_, &client);
  HDC dc = gdi::CreateRecordingDC(client.right, client.bottom);
  HBRUSH face = ::CreateSolidBrush(RGB(240, 240, 240));
  ::FillRect(dc, &client, face);
  ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
  ::SetBkMode(dc, TRANSPARENT);
  for (WindowRec* c : dlg->children) {
    if (!IsWindowVisible(c)) continue;
    ::SetTextColor(dc, IsWindowEnabled(c) ? RGB(0, 0, 0) : RGB(128, 128, 128));
    ::Rectangle(dc, c->rect.left, c->rect.top, c->rect.right, c->rect.bottom);
    std::wstring text = c->text;
    if (c->cls == L"Button" && (c->style & BS_TYPEMASK) != BS_PUSHBUTTON && (c->style & BS_TYPEMASK) != BS_DEFPUSHBUTTON)
      text = (c->check == BST_CHECKED ? L"[x] " : L"[ ] ") + text;
    if (c->curSel >= 0 && c->curSel < static_cast<int>(c->items.size())) text = c->items[c->curSel].text;
    RECT r = c->rect;
    ::DrawTextW(dc, text.c_str(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS);
  }
  gdi::DisplayList picture = *gdi::GetDisplayList(dc);
  if (const gdi::DisplayList* own = Paint()) picture.ops.insert(picture.ops.end(), own->ops.begin(), own->ops.end());
  ::DeleteDC(dc);
  ::DeleteObject(face);
  return gdi::WritePng(picture, file);
}

bool DialogDriver::RunActions(std::wstring_view script) {
  std::wstringstream all{std::wstring(script)};
  std::wstring action;
  while (std::getline(all, action, L';')) {
    std::wstringstream in(action);
    std::wstring verb;
    in >> verb;
    if (verb.empty()) continue;
    std::size_t before = ScriptedInput::Instance().Failures().size();
    const std::size_t refusalsBefore = ScriptedInput::Instance().Refusals();
    int id = 0;
    if (verb == L"ok") {
      Click(IDOK);
    } else if (verb == L"cancel") {
      Click(IDCANCEL);
    } else if (verb == L"click" || verb == L"check") {
      in >> id;
      Click(id);
    } else if (verb == L"type" || verb == L"choose" || verb == L"pick") {
      in >> id;
      std::wstring rest;
      std::getline(in, rest);
      if (!rest.empty() && rest[0] == L' ') rest.erase(0, 1);
      if (verb == L"type") Type(id, rest);
      else if (verb == L"pick") Pick(id, rest);
      else Choose(id, rest);
    } else if (verb == L"cell") {
      int row = -1, column = -1;
      in >> id >> row >> column;
      std::wstring rest;
      std::getline(in, rest);
      if (!rest.empty() && rest[0] == L' ') rest.erase(0, 1);
      EditCell(id, row, column, rest);
    } else if (verb == L"select") {
      int row = -1;
      in >> id >> row;
      SelectRow(id, row);
    } else if (verb == L"leave") {
      in >> id;
      Leave(id);
    } else if (verb == L"key") {
      UINT vk = 0;
      in >> vk;
      Key(vk);
    } else {
      ReportUiFailure(L"unknown dialog action \"" + verb + L"\"");
      return false;
    }
    if (ScriptedInput::Instance().Failures().size() != before) return false;
    // A refused value ends the person's actions: the rest was meant for a dialog that took it.
    if (ScriptedInput::Instance().Refusals() != refusalsBefore) return false;
  }
  return true;
}

}  // namespace zavplat::ui
