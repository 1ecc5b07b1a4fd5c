// One thread message hook for the modeless dialogs that need Tab and arrow keys while the host
// owns the message loop: key messages the hooked dialog accepts as dialog navigation become
// null messages. One hooked dialog at a time: the most recent one.
#pragma once
#include <afxwin.h>

LRESULT ModelessDialogKeyHook(int code, WPARAM wParam, LPARAM lParam);

namespace zavctl {

// Makes the dialog the hooked one, installing the hook on the current thread when none is.
void InstallModelessKeyHook(HWND dialog);
// Removes the hook when this dialog is the hooked one (another dialog's hook stays).
void RemoveModelessKeyHook(HWND dialog);
HWND GetModelessHookedWindow();
HHOOK GetModelessKeyHookHandle();

}  // namespace zavctl
