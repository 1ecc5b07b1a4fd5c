#include "controls/ModelessKeyHook.h"

namespace {

HWND g_hookedDialog = nullptr;
HHOOK g_keyHook = nullptr;

}  // namespace

// Key messages (256 to 265) only.
LRESULT ModelessDialogKeyHook(int code, WPARAM wParam, LPARAM lParam) {
  if (code >= 0 && wParam == PM_REMOVE && lParam) {
    MSG* msg = reinterpret_cast<MSG*>(lParam);
    if (msg->message >= 256 && msg->message <= 265 && g_hookedDialog &&
        ::IsWindow(g_hookedDialog) && ::IsDialogMessageW(g_hookedDialog, msg)) {
      msg->message = WM_NULL;
      msg->wParam = 0;
      msg->lParam = 0;
    }
  }
  return ::CallNextHookEx(g_keyHook, code, wParam, lParam);
}

namespace zavctl {

void InstallModelessKeyHook(HWND dialog) {
  g_hookedDialog = dialog;
  // A second hook would only run the same test twice; one is kept for all dialogs.
  if (!g_keyHook) g_keyHook = ::SetWindowsHookExW(WH_GETMESSAGE, &ModelessDialogKeyHook, nullptr, ::GetCurrentThreadId());
}

void RemoveModelessKeyHook(HWND dialog) {
  if (g_hookedDialog && g_hookedDialog != dialog) return;
  if (g_keyHook) ::UnhookWindowsHookEx(g_keyHook);
  g_keyHook = nullptr;
  g_hookedDialog = nullptr;
}

HWND GetModelessHookedWindow() { return g_hookedDialog; }
HHOOK GetModelessKeyHookHandle() { return g_keyHook; }

}  // namespace zavctl
