// System colours and metrics, mouse capture and the cursor of the headless window layer.
#pragma once
#include <wingdi.h>
#include "mfc/ui/messages.h"

// System colour indices. The colours are fixed (the standard light scheme of a current desktop
// at 96 DPI) so that drawings do not depend on the machine: see the table in src/user.cpp.
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWTEXT 8
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_3DFACE COLOR_BTNFACE
#define COLOR_BTNSHADOW 16
#define COLOR_3DSHADOW COLOR_BTNSHADOW
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DHILIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DHIGHLIGHT COLOR_BTNHIGHLIGHT
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22

// An index outside the table is logged as not available and answers 0.
COLORREF GetSysColor(int index);

#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
// Scroll-bar sizes only; any other index is logged as not available and answers 0.
int GetSystemMetrics(int index);

// Mouse capture: while a window holds it, the driver's mouse messages go to that window.
// Taking or releasing it sends WM_CAPTURECHANGED to the window that loses it.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();

// The cursor is emulated: it starts at (0, 0) and moves where the driver's mouse actions happen
// (screen coordinates).
BOOL GetCursorPos(LPPOINT point);
BOOL SetCursorPos(int x, int y);
