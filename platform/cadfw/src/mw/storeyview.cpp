// Work plane and storey of the view.
#include "m4vInterfaceMgr.h"
#include "vDrawInterfaceMgr.h"

#include <string>

#include <testkit/transcript.h>

namespace {

struct StoreyView {
  double workPlane = 0.0;
  int floor = 0;
  int cameraFits = 0;
  int cameraState = 0;
  int renderSdk = 0;
};

void RecordCamera(const wchar_t* call, int value) {
  zavplat::Transcript::Instance().Record(L"camera", std::wstring(call) + L" " + std::to_wstring(value));
}

StoreyView& V() {
  static StoreyView v;
  return v;
}

}  // namespace

void m4vInterfaceMgr::SetWorkPlane(double level) { V().workPlane = level; }
double m4vInterfaceMgr::GetWorkPlane() { return V().workPlane; }
bool m4vInterfaceMgr::ISNeadRedraw() { return false; }

void m4vInterfaceMgr::CameraModelToFit(int flag) {
  ++V().cameraFits;
  RecordCamera(L"CameraModelToFit", flag);
}
int m4vInterfaceMgr::GetCameraFitCount() { return V().cameraFits; }
void m4vInterfaceMgr::SetCameraState(int state) {
  V().cameraState = state;
  RecordCamera(L"SetCameraState", state);
}
int m4vInterfaceMgr::GetCameraState() { return V().cameraState; }
void m4vInterfaceMgr::SetRenderSDK(int sdk) {
  V().renderSdk = sdk;
  RecordCamera(L"SetRenderSDK", sdk);
}
int m4vInterfaceMgr::GetRenderSDK() { return V().renderSdk; }

void vDrawInterfaceMgr::switchFloor(int storeyNumber) { V().floor = storeyNumber; }
int vDrawInterfaceMgr::GetCurrentFloor() { return V().floor; }
