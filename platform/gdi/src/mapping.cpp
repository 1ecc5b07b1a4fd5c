// Map modes, world transforms and the conversion between logical and device coordinates.
#include <cmath>

#include "objects.h"

namespace zavplat::gdi {
namespace {

// Fixed extents of the metric and imperial map modes at 96 dpi: logical units per inch against
// pixels per inch; y grows upwards in all of them.
bool FixedExtents(int mode, SIZE& window, SIZE& viewport) {
  int perInch = 0;
  switch (mode) {
    case MM_LOMETRIC: perInch = 254; break;
    case MM_HIMETRIC: perInch = 2540; break;
    case MM_LOENGLISH: perInch = 100; break;
    case MM_HIENGLISH: perInch = 1000; break;
    case MM_TWIPS: perInch = 1440; break;
    default: return false;
  }
  window = {perInch, perInch};
  viewport = {kDpi, -kDpi};
  return true;
}

void ApplyMapMode(DcState& s) {
  if (s.mapMode == MM_TEXT) {
    s.windowExt = {1, 1};
    s.viewportExt = {1, 1};
  } else if (!FixedExtents(s.mapMode, s.windowExt, s.viewportExt) && s.mapMode == MM_ISOTROPIC) {
    s.windowExt = {1, 1};
    s.viewportExt = {1, 1};
  }
}

// Isotropic mode keeps one unit the same size on both axes by shrinking the larger ratio.
void AdjustIsotropic(DcState& s) {
  if (s.mapMode != MM_ISOTROPIC || !s.windowExt.cx || !s.windowExt.cy) return;
  double rx = static_cast<double>(s.viewportExt.cx) / s.windowExt.cx;
  double ry = static_cast<double>(s.viewportExt.cy) / s.windowExt.cy;
  if (std::fabs(rx) > std::fabs(ry)) {
    s.viewportExt.cx = static_cast<LONG>(std::lround(std::copysign(std::fabs(ry) * s.windowExt.cx, rx)));
  } else {
    s.viewportExt.cy = static_cast<LONG>(std::lround(std::copysign(std::fabs(rx) * s.windowExt.cy, ry)));
  }
}

PointD PageToDevice(const DcState& s, double x, double y) {
  double sx = static_cast<double>(s.viewportExt.cx) / s.windowExt.cx;
  double sy = static_cast<double>(s.viewportExt.cy) / s.windowExt.cy;
  return {(x - s.windowOrg.x) * sx + s.viewportOrg.x, (y - s.windowOrg.y) * sy + s.viewportOrg.y};
}

}  // namespace

PointD LogicalToDevice(const DcState& s, double x, double y) {
  if (s.graphicsMode == GM_ADVANCED) {
    const XFORM& w = s.world;
    double px = w.eM11 * x + w.eM21 * y + w.eDx;
    double py = w.eM12 * x + w.eM22 * y + w.eDy;
    return PageToDevice(s, px, py);
  }
  return PageToDevice(s, x, y);
}

PointD DeviceToLogical(const DcState& s, double x, double y) {
  double sx = static_cast<double>(s.viewportExt.cx) / s.windowExt.cx;
  double sy = static_cast<double>(s.viewportExt.cy) / s.windowExt.cy;
  double px = (x - s.viewportOrg.x) / sx + s.windowOrg.x;
  double py = (y - s.viewportOrg.y) / sy + s.windowOrg.y;
  if (s.graphicsMode != GM_ADVANCED) return {px, py};
  const XFORM& w = s.world;
  double det = static_cast<double>(w.eM11) * w.eM22 - static_cast<double>(w.eM12) * w.eM21;
  if (det == 0) return {px, py};
  double dx = px - w.eDx, dy = py - w.eDy;
  return {(dx * w.eM22 - dy * w.eM21) / det, (dy * w.eM11 - dx * w.eM12) / det};
}

double LogicalScale(const DcState& s) {
  PointD o = LogicalToDevice(s, 0, 0);
  PointD ex = LogicalToDevice(s, 1, 0);
  PointD ey = LogicalToDevice(s, 0, 1);
  return (std::hypot(ex.x - o.x, ex.y - o.y) + std::hypot(ey.x - o.x, ey.y - o.y)) / 2;
}

void ResetMapMode(DcState& s) { ApplyMapMode(s); }
void Isotropic(DcState& s) { AdjustIsotropic(s); }

}  // namespace zavplat::gdi

using namespace zavplat::gdi;

int SetMapMode(HDC dc, int mode) {
  DeviceContext* d = ToDc(dc);
  if (!d || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
  int old = d->state.mapMode;
  d->state.mapMode = mode;
  ResetMapMode(d->state);
  return old;
}

int GetMapMode(HDC dc) {
  DeviceContext* d = ToDc(dc);
  return d ? d->state.mapMode : 0;
}

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old) {
  DeviceContext* d = ToDc(dc);
  if (!d) return FALSE;
  if (old) *old = d->state.windowOrg;
  d->state.windowOrg = {x, y};
  return TRUE;
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old) {
  DeviceContext* d = ToDc(dc);
  if (!d) return FALSE;
  if (old) *old = d->state.viewportOrg;
  d->state.viewportOrg = {x, y};
  return TRUE;
}

// Extents change only in the isotropic and anisotropic modes, as on Windows.
BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* old) {
  DeviceContext* d = ToDc(dc);
  if (!d) return FALSE;
  if (old) *old = d->state.windowExt;
  if (d->state.mapMode == MM_ISOTROPIC || d->state.mapMode == MM_ANISOTROPIC) {
    if (!x || !y) return FALSE;
    d->state.windowExt = {x, y};
    Isotropic(d->state);
  }
  return TRUE;
}

BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* old) {
  DeviceContext* d = ToDc(dc);
  if (!d) return FALSE;
  if (old) *old = d->state.viewportExt;
  if (d->state.mapMode == MM_ISOTROPIC || d->state.mapMode == MM_ANISOTROPIC) {
    if (!x || !y) return FALSE;
    d->state.viewportExt = {x, y};
    Isotropic(d->state);
  }
  return TRUE;
}

BOOL GetWindowOrgEx(HDC dc, POINT* out) {
  DeviceContext* d = ToDc(dc);
  if (!d || !out) return FALSE;
  *out = d->state.windowOrg;
  return TRUE;
}

BOOL GetViewportOrgEx(HDC dc, POINT* out) {
  DeviceContext* d = ToDc(dc);
  if (!d || !out) return FALSE;
  *out = d->state.viewportOrg;
  return TRUE;
}

int SetGraphicsMode(HDC dc, int mode) {
  DeviceContext* d = ToDc(dc);
  if (!d || (mode != GM_COMPATIBLE && mode != GM_ADVANCED)) return 0;
  int old = d->state.graphicsMode;
  d->state.graphicsMode = mode;
  return old;
}

int GetGraphicsMode(HDC dc) {
  DeviceContext* d = ToDc(dc);
  return d ? d->state.graphicsMode : 0;
}

// The world transform only exists in the advanced mode; elsewhere the call fails.
BOOL SetWorldTransform(HDC dc, const XFORM* xf) {
  DeviceContext* d = ToDc(dc);
  if (!d || !xf || d->state.graphicsMode != GM_ADVANCED) return FALSE;
  d->state.world = *xf;
  return TRUE;
}

BOOL GetWorldTransform(HDC dc, XFORM* xf) {
  DeviceContext* d = ToDc(dc);
  if (!d || !xf) return FALSE;
  *xf = d->state.world;
  return TRUE;
}

BOOL ModifyWorldTransform(HDC dc, const XFORM* xf, DWORD mode) {
  DeviceContext* d = ToDc(dc);
  if (!d || d->state.graphicsMode != GM_ADVANCED) return FALSE;
  XFORM& w = d->state.world;
  if (mode == MWT_IDENTITY) {
    w = {1, 0, 0, 1, 0, 0};
    return TRUE;
  }
  if (!xf) return FALSE;
  // Row-vector convention: a point is transformed by the left matrix first.
  auto mul = [](const XFORM& a, const XFORM& b) {
    return XFORM{a.eM11 * b.eM11 + a.eM12 * b.eM21, a.eM11 * b.eM12 + a.eM12 * b.eM22,
                 a.eM21 * b.eM11 + a.eM22 * b.eM21, a.eM21 * b.eM12 + a.eM22 * b.eM22,
                 a.eDx * b.eM11 + a.eDy * b.eM21 + b.eDx, a.eDx * b.eM12 + a.eDy * b.eM22 + b.eDy};
  };
  if (mode == MWT_LEFTMULTIPLY) w = mul(*xf, w);
  else if (mode == MWT_RIGHTMULTIPLY) w = mul(w, *xf);
  else return FALSE;
  return TRUE;
}

BOOL LPtoDP(HDC dc, POINT* points, int count) {
  DeviceContext* d = ToDc(dc);
  if (!d || (!points && count)) return FALSE;
  for (int i = 0; i < count; ++i) {
    PointD p = LogicalToDevice(d->state, points[i].x, points[i].y);
    points[i] = {static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y))};
  }
  return TRUE;
}

BOOL DPtoLP(HDC dc, POINT* points, int count) {
  DeviceContext* d = ToDc(dc);
  if (!d || (!points && count)) return FALSE;
  for (int i = 0; i < count; ++i) {
    PointD p = DeviceToLogical(d->state, points[i].x, points[i].y);
    points[i] = {static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y))};
  }
  return TRUE;
}

int SaveDC(HDC dc) {
  DeviceContext* d = ToDc(dc);
  if (!d) return 0;
  d->saved.push_back(d->state);
  return static_cast<int>(d->saved.size());
}

// A positive level restores that saved state; a negative one counts back from the latest.
BOOL RestoreDC(HDC dc, int level) {
  DeviceContext* d = ToDc(dc);
  if (!d) return FALSE;
  int n = static_cast<int>(d->saved.size());
  int index = level < 0 ? n + level : level - 1;
  if (index < 0 || index >= n) return FALSE;
  d->state = d->saved[static_cast<size_t>(index)];
  d->saved.resize(static_cast<size_t>(index));
  return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
  DeviceContext* d = ToDc(dc);
  if (!d) return 0;
  switch (index) {
    case LOGPIXELSX: case LOGPIXELSY: return kDpi;
    case HORZRES: return d->list->width;
    case VERTRES: return d->list->height;
    case HORZSIZE: return static_cast<int>(std::lround(d->list->width * 25.4 / kDpi));
    case VERTSIZE: return static_cast<int>(std::lround(d->list->height * 25.4 / kDpi));
    default: return 0;
  }
}
