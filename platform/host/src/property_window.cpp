#include "host/property_window.h"

#include <testkit/transcript.h>

namespace {
bool g_shown = false;
}  // namespace

// Only a change of state is recorded (commands hide the window at every start).
void QShowPropertyWnd(int show, int, const RECT*) {
  if (g_shown == (show != 0)) return;
  g_shown = show != 0;
  zavplat::Transcript::Instance().Record(L"ui", g_shown ? L"property window shown" : L"property window hidden");
}

bool QIsPropertyWndShown() { return g_shown; }
