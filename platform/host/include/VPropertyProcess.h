// The process window of the host's property library: a run shows its stage, log lines, progress
// bar and elapsed time there. Headless it is a recorder: every call is a transcript entry of
// category "process".
#pragma once
#include <windows.h>
#include <afxstr.h>

// Opens the process window and gives its handle (the same record while it is open).
HWND QStartProcessUI();
void QEndProcessUI();
void QUpdateProcessUI();
void QForceUpdateProcessUI();
void QProcessUI_SetStageInfo(const CString& text);
void QProcessUI_AddLogStr(const CString& text);
void QProcessUI_SetTotalTime(const CString& text);
void QProcessUI_SetPos(int pos);
void QProcessUI_SetProcessBar(int low, int high, int step);
