// Message boxes, the process window and the monitor section.
#include <algorithm>

#include "state.h"
#include "VPropertyProcess.h"
#include "testkit/scripted_input.h"

namespace zavplat::host {
namespace {

// Button ids: IDOK 1, IDCANCEL 2, IDABORT 3, IDRETRY 4, IDIGNORE 5, IDYES 6, IDNO 7.
std::vector<int> Buttons(unsigned type) {
  switch (type & 0xF) {
    case 1: return {1, 2};
    case 2: return {3, 4, 5};
    case 3: return {6, 7, 2};
    case 4: return {6, 7};
    case 5: return {4, 2};
    default: return {1};
  }
}

// What Esc (or closing the box) gives.
int EscapeAnswer(unsigned type) {
  switch (type & 0xF) {
    case 1: case 3: case 5: return 2;
    case 2: return 3;
    case 4: return 7;
    default: return 1;
  }
}

}  // namespace

const MessageBoxRecord& LastMessageBox() { return S().lastBox; }

int ShowMessageBox(const std::wstring& text, unsigned type) {
  State& s = S();
  MessageBoxRecord box;
  box.text = text;
  box.caption = L"提示";
  box.type = type;
  box.owner = QGetMainhWnd();
  Record(L"msgbox", text);
  auto answer = ScriptedInput::Instance().Take(AnswerKind::MessageBox, text);
  const auto buttons = Buttons(type);
  int id = answer ? answer->code : EscapeAnswer(type);
  if (answer && std::find(buttons.begin(), buttons.end(), id) == buttons.end()) {
    ScriptedInput::Instance().ReportFailure(L"message box \"" + text + L"\" has no button " +
                                            std::to_wstring(id));
    id = EscapeAnswer(type);
  }
  box.answer = id;
  s.lastBox = box;
  Record(L"msgbox-answer", std::to_wstring(id));
  return id;
}

}  // namespace zavplat::host

using namespace zavplat::host;

int QAfxMessageBox(const CString& text, UINT type, UINT helpId) {
  (void)helpId;
  return ShowMessageBox(W(text), type);
}

int QEnterMonitorSection(int (*cb)(void*), void* data) {
  State& s = S();
  if (!cb) return -1;
  s.sections.push_back(std::make_unique<MonitorSection>());
  MonitorSection* section = s.sections.back().get();
  section->data = data;
  section->open = true;
  Record(L"monitor", L"enter");
  const int r = cb(section);
  if (section->open) {
    // The callback must leave itself; a section left open would block the host.
    Record(L"monitor", L"left open by its callback: closed");
    section->open = false;
  }
  auto& v = s.sections;
  v.erase(std::remove_if(v.begin(), v.end(), [&](const auto& p) { return p.get() == section; }), v.end());
  return r;
}

void QLeaveMonitorSection(void* section) {
  for (auto& p : S().sections) {
    if (p.get() == section && p->open) {
      p->open = false;
      Record(L"monitor", L"leave");
      return;
    }
  }
  Record(L"monitor", L"leave of a section not entered: ignored");
}

void* QGetMonitorSectionData(void* section) {
  for (auto& p : S().sections)
    if (p.get() == section) return p->data;
  return nullptr;
}

HWND QStartProcessUI() {
  S().processOpen = true;
  Record(L"process", L"start");
  return reinterpret_cast<HWND>(&S().processWnd);
}

void QEndProcessUI() {
  S().processOpen = false;
  Record(L"process", L"end");
}

void QUpdateProcessUI() { Record(L"process", L"update"); }
void QForceUpdateProcessUI() { Record(L"process", L"force update"); }
void QProcessUI_SetStageInfo(const CString& text) { Record(L"process", L"stage " + W(text)); }
void QProcessUI_AddLogStr(const CString& text) { Record(L"process", L"log " + W(text)); }
void QProcessUI_SetTotalTime(const CString& text) { Record(L"process", L"time " + W(text)); }
void QProcessUI_SetPos(int pos) { Record(L"process", L"pos " + std::to_wstring(pos)); }
void QProcessUI_SetProcessBar(int low, int high, int step) {
  Record(L"process", L"bar " + std::to_wstring(low) + L" " + std::to_wstring(high) + L" " + std::to_wstring(step));
}
