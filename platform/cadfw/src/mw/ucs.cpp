// The view's user coordinate system and dynamic-input state, one per application.
#include <testkit/transcript.h>

#include "m4vInterfaceMgr.h"
#include "../internal.h"

void m4vDbCamera::GetWorkingPlane(m4vVector3d& normal, m4vVector3d& xAxis, m4vPoint3d& origin) const {
  normal = x_.CrossProduct(y_).Normal();
  xAxis = x_;
  origin = origin_;
}

void m4vDbCamera::GetUCS(m4vPoint3d& origin, m4vVector3d& xAxis, m4vVector3d& yAxis) const {
  origin = origin_;
  xAxis = x_;
  yAxis = y_;
}

bool m4vDbCamera::SetUCS(const m4vPoint3d& origin, const m4vVector3d& xAxis, const m4vVector3d& yAxis) {
  if (xAxis.IsZeroLength(1e-9) || yAxis.IsZeroLength(1e-9)) return false;
  m4vVector3d x = xAxis.Normal();
  m4vVector3d y = yAxis - x * yAxis.DotProduct(x);  // square to X within their plane
  if (y.IsZeroLength(1e-9 * yAxis.Length())) return false;
  origin_ = origin;
  x_ = x;
  y_ = y.Normal();
  world_ = false;
  return true;
}

void m4vDbCamera::SetWorldUCS() { *this = m4vDbCamera(); }

m4vPoint3d m4vDbCamera::ToUCS(const m4vPoint3d& p) const {
  m4vVector3d d = p - origin_, z = x_.CrossProduct(y_);
  return m4vPoint3d(d.DotProduct(x_), d.DotProduct(y_), d.DotProduct(z));
}

m4vPoint3d m4vDbCamera::FromUCS(const m4vPoint3d& p) const {
  return origin_ + x_ * p.x + y_ * p.y + x_.CrossProduct(y_) * p.z;
}

namespace zavplat::fw {
void ResetViewState(Workspace& w) {
  w.camera = m4vDbCamera();
  w.dynMode = w.dynMode2 = 0;
  w.dynLiveUcs = false;
  w.dynPts.clear();
  w.selectedColor = m4vDbColor();
  w.firstSelectDone = false;
  w.propertyBlock = nullptr;
}
}  // namespace zavplat::fw

bool m4vInterfaceMgr::setCurrentUCSBasePt(const m4vPoint3d& base, const m4vVector3d& xAxis,
                                          const m4vVector3d& yAxis) {
  if (!zavplat::fw::Current().camera.SetUCS(base, xAxis, yAxis)) {
    zavplat::Transcript::Instance().Record(L"fwlog", L"user coordinate system refused: the axes have no length or are parallel");
    return false;
  }
  return true;
}

void m4vInterfaceMgr::getCurrentUCSBasePt(m4vPoint3d& base, m4vVector3d& xAxis, m4vVector3d& yAxis) {
  zavplat::fw::Current().camera.GetUCS(base, xAxis, yAxis);
}

void m4vInterfaceMgr::setWorldUCS() { zavplat::fw::Current().camera.SetWorldUCS(); }
bool m4vInterfaceMgr::isWorldUCS() { return zavplat::fw::Current().camera.IsWorldUCS(); }
m4vDbCamera* m4vInterfaceMgr::GetCurrentCamera() { return &zavplat::fw::Current().camera; }

void m4vInterfaceMgr::setDynInputMode(int mode, int second) {
  zavplat::fw::Current().dynMode = mode;
  zavplat::fw::Current().dynMode2 = second;
}
int m4vInterfaceMgr::isDynInputMode() { return zavplat::fw::Current().dynMode; }
int m4vInterfaceMgr::getDynInputModeSecond() { return zavplat::fw::Current().dynMode2; }
void m4vInterfaceMgr::setDynInputLiveUCS(bool on) { zavplat::fw::Current().dynLiveUcs = on; }
bool m4vInterfaceMgr::isDynInputLiveUCS() { return zavplat::fw::Current().dynLiveUcs; }

void m4vInterfaceMgr::setDynInputUCSPts(const m4vPoint3d* points, int count) {
  auto& v = zavplat::fw::Current().dynPts;
  v.clear();
  if (points && count > 0) v.assign(points, points + count);
}
void m4vInterfaceMgr::setDynInputUCSPts(const std::vector<m4vPoint3d>& points) {
  zavplat::fw::Current().dynPts = points;
}
int m4vInterfaceMgr::getDynInputUCSPts(std::vector<m4vPoint3d>& points) {
  points = zavplat::fw::Current().dynPts;
  return static_cast<int>(points.size());
}
