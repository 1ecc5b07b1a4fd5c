// Work plane and storey of the view.
#include "m4vInterfaceMgr.h"
#include "vDrawInterfaceMgr.h"

namespace {

struct StoreyView {
  double workPlane = 0.0;
  int floor = 0;
};

StoreyView& V() {
  static StoreyView v;
  return v;
}

}  // namespace

void m4vInterfaceMgr::SetWorkPlane(double level) { V().workPlane = level; }
double m4vInterfaceMgr::GetWorkPlane() { return V().workPlane; }
bool m4vInterfaceMgr::ISNeadRedraw() { return false; }

void vDrawInterfaceMgr::switchFloor(int storeyNumber) { V().floor = storeyNumber; }
int vDrawInterfaceMgr::GetCurrentFloor() { return V().floor; }
