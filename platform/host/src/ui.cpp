// Ribbon, ribbon elements, the combo boxes and the status-line progress bar.
#include "state.h"
#include "drwCmdMng.h"

namespace zavplat::host {

bool IsElementShown(const std::wstring& element) {
  auto it = S().hidden.find(Lower(element));
  return it == S().hidden.end() || !it->second;
}

bool IsElementEnabled(const std::wstring& element) {
  auto it = S().disabled.find(Lower(element));
  return it == S().disabled.end() || !it->second;
}

void AddComboElement(const std::wstring& name) {
  auto& slot = S().combos[Lower(name)];
  if (!slot) slot = std::make_unique<QCuiComboBoxEdit>(CString(name));
}

bool SelectComboItem(const std::wstring& element, int index) {
  QCuiComboBoxEdit* combo = QCuiComboBoxEdit::LoadElement(element);
  if (!combo || index < 0 || index >= combo->GetCount()) return false;
  combo->SetCurSel(index);
  Record(L"combo", element + L" " + std::to_wstring(index) + L" (data " +
                       std::to_wstring(combo->GetItemData(index)) + L")");
  std::wstring name = W(combo->GetName());
  Broadcast(51, const_cast<wchar_t*>(name.c_str()), nullptr, 0);
  return true;
}

bool SelectComboItemByData(const std::wstring& element, intptr_t data) {
  QCuiComboBoxEdit* combo = QCuiComboBoxEdit::LoadElement(element);
  if (!combo) return false;
  for (int i = 0; i < combo->GetCount(); ++i)
    if (combo->GetItemData(i) == data) return SelectComboItem(element, i);
  return false;
}

}  // namespace zavplat::host

using namespace zavplat::host;

void QSetCurrentRibbonLabel(const CString& label, int notify) {
  State& s = S();
  const std::wstring from = s.ribbonLabel;
  const std::wstring to = W(label);
  if (!notify) {
    s.ribbonLabel = to;
    Record(L"ribbon", L"label " + to);
    return;
  }
  Record(L"ribbon", L"switch " + from + L" -> " + to);
  wchar_t* a = const_cast<wchar_t*>(from.c_str());
  wchar_t* b = const_cast<wchar_t*>(to.c_str());
  // Any plug-in may keep the ribbon where it is.
  if (Broadcast(80, a, b, 0) != 0) {
    Record(L"ribbon", L"stays " + from);
    return;
  }
  PluginEventArgs out{a, nullptr, 0, 0};
  SendEntryEvent(kPluginRibbonSwitchOut, &out);
  Broadcast(81, a, b, 0);
  s.ribbonLabel = to;
  Broadcast(82, nullptr, b, 0);
  PluginEventArgs in{a, b, 0, 0};
  SendEntryEvent(kPluginRibbonSwitchIn, &in);
  Record(L"ribbon", L"label " + to);
}

CString QGetCurrentRibbonLabel() { return CString(S().ribbonLabel); }

void QUpdateUiElement() { Record(L"ui", L"update ribbon"); }

void QShowElement(const CString& element, int show) {
  S().hidden[Lower(W(element))] = !show;
  Record(L"ui", (show ? L"show " : L"hide ") + W(element));
}

void QEnableElement(const CString& element, int enable) {
  S().disabled[Lower(W(element))] = !enable;
  Record(L"ui", (enable ? L"enable " : L"disable ") + W(element));
}

void QAddRibbonCommandOverload(const std::vector<CString>& ribbonCommands, const std::vector<CString>& commands) {
  for (std::size_t i = 0; i < ribbonCommands.size(); ++i)
    Record(L"ui", L"overload " + W(ribbonCommands[i]) + L" -> " + (i < commands.size() ? W(commands[i]) : L""));
}

void QAddToolbar(const CString& name) { Record(L"ui", L"add toolbar " + W(name)); }
void QRemoveToolbar(const CString& name) { Record(L"ui", L"remove toolbar " + W(name)); }
void QResetToolWnd() { Record(L"ui", L"reset tool windows"); }
void QUpdateToolWnd() { Record(L"ui", L"update tool windows"); }
void QShowFixPanel(int show) { Record(L"ui", show ? L"show fixed panel" : L"hide fixed panel"); }

QCuiComboBoxEdit* QCuiComboBoxEdit::LoadElement(const CString& name) {
  auto it = S().combos.find(Lower(W(name)));
  return it == S().combos.end() ? nullptr : it->second.get();
}

int QCuiComboBoxEdit::SetCurSel(int index) {
  if (index < -1 || index >= GetCount()) return -1;
  cur_ = index;
  return index;
}

intptr_t QCuiComboBoxEdit::GetItemData(int index) const {
  if (index < 0 || index >= GetCount()) return -1;
  return items_[static_cast<std::size_t>(index)].data;
}

int QCuiComboBoxEdit::SetItemData(int index, intptr_t data) {
  if (index < 0 || index >= GetCount()) return -1;
  items_[static_cast<std::size_t>(index)].data = data;
  return 0;
}

int QCuiComboBoxEdit::AddString(const CString& text) {
  items_.push_back({text, 0});
  return GetCount() - 1;
}

CString QCuiComboBoxEdit::GetItemText(int index) const {
  if (index < 0 || index >= GetCount()) return CString();
  return items_[static_cast<std::size_t>(index)].text;
}

void QCuiComboBoxEdit::ResetContent() {
  items_.clear();
  cur_ = -1;
}

void QProgressBarSetPrompt(const CString& prompt) { Record(L"progress", L"prompt " + W(prompt)); }
void QProgressBarStart() { Record(L"progress", L"start"); }
void QProgressBarSetRange(int low, int high) {
  Record(L"progress", L"range " + std::to_wstring(low) + L" " + std::to_wstring(high));
}
void QProgressBarOffsetPos(int pos) { Record(L"progress", L"pos " + std::to_wstring(pos)); }
void QProgressBarEnd() { Record(L"progress", L"end"); }
