// The host's property window: shown or hidden (mode and rectangle kept as given); headless it is
// a state; a change is recorded as "ui: property window shown|hidden".
#pragma once
#include <windows.h>

void QShowPropertyWnd(int show, int mode, const RECT* rect);
bool QIsPropertyWndShown();
