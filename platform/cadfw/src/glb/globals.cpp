// Global switches of the framework and the command hook.
#include <testkit/transcript.h>

#include "VGlobals.h"
#include "../internal.h"

namespace {

struct Snaps {
  int object = 1, track = 1, polar = 1;
};

struct Globals {
  CString appData;
  CString (*appDataSource)() = nullptr;
  Snaps now, recorded;
};

Globals& G() {
  static Globals g;
  return g;
}

int Hook(UINT msg, WPARAM w, LPARAM) {
  if (msg == 256) return w == 27 && zavplat::fw::RequestHookKey(27) ? 1 : 0;
  if (msg == 517) return zavplat::fw::RequestHookKey(2) ? 1 : 0;
  return 0;
}

}  // namespace

int GlobalVariable::s_intCountofArcSegMent = 36;

CString GlobalVariable::GetApplicationDataPath() {
  CString p = G().appData;
  if (p.IsEmpty() && G().appDataSource) p = G().appDataSource();
  if (p.IsEmpty()) {
    zavplat::Transcript::Instance().Record(L"fwlog", L"application data path not available");
    return p;
  }
  wchar_t last = p[p.GetLength() - 1];
  if (last != L'\\' && last != L'/') p += L"\\";
  return p;
}

void GlobalVariable::SetApplicationDataPath(const CString& path) { G().appData = path; }
void GlobalVariable::SetApplicationDataPathSource(CString (*source)()) { G().appDataSource = source; }

int GlobalVariable::IsObjectSnapOn() { return G().now.object; }
void GlobalVariable::SetObjectSnapOn(int on) { G().now.object = on ? 1 : 0; }
int GlobalVariable::IsObjectSnapTrackOn() { return G().now.track; }
void GlobalVariable::SetObjectSnapTrackOn(int on) { G().now.track = on ? 1 : 0; }
int GlobalVariable::IsPolorTrackOn() { return G().now.polar; }
void GlobalVariable::SetPolorTrackOn(int on) { G().now.polar = on ? 1 : 0; }
void GlobalVariable::RecordSnapSwiths() { G().recorded = G().now; }
void GlobalVariable::ResumeSnapSwiths() { G().now = G().recorded; }

m4vCmdHookMessageFunc VEDid_m4vCmdAdministratorHookMessageFunc() { return &Hook; }
m4vCmdHookMessageFunc VGGet_m4vCmdAdministratorHookMessageFunc() { return &Hook; }

namespace zavplat::fw {
void ResetGlobals() {
  CString keep = G().appData;
  G() = Globals();
  G().appData = keep;
  GlobalVariable::s_intCountofArcSegMent = 36;
}
}  // namespace zavplat::fw
