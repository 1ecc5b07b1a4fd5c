// Message boxes, the process window and the monitor section.
#include <algorithm>

#include <afxwin.h>
#include <mfc/ui/window.h>

#include "state.h"
#include "VPropertyProcess.h"
#include "testkit/scripted_input.h"

namespace zavplat::host {

const MessageBoxRecord& LastMessageBox() { return S().lastBox; }

int ShowMessageBox(const std::wstring& text, unsigned type) {
  State& s = S();
  MessageBoxRecord box;
  box.text = text;
  box.caption = L"提示";
  box.type = type;
  box.owner = QGetMainhWnd();
  // One message-box service for the host, the framework and the dialogs.
  int id = ::MessageBoxW(box.owner, text.c_str(), box.caption.c_str(), type);
  box.answer = id;
  s.lastBox = box;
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
  static HWND window = zavplat::ui::CreateWindowRec(L"VPropertyProcess", L"", WS_POPUP, 0, RECT{0, 0, 400, 300},
                                                    nullptr, 0);
  S().processOpen = true;
  Record(L"process", L"start");
  return window;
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
