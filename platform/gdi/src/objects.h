// Internal GDI object and device-context records behind the opaque handles.
#pragma once
#include <memory>
#include <vector>

#include "gdi/recording.h"

namespace zavplat::gdi {

enum class ObjKind { Pen, Brush, Font, Bitmap };

struct GdiObject {
  ObjKind kind;
  LOGPEN pen{};
  LOGBRUSH brush{};
  LOGFONTW font{};
  int bmWidth = 0, bmHeight = 0, bmResourceId = 0;
  bool stock = false;
};

GdiObject* ToObject(HGDIOBJ handle);  // null when the handle is not a live GDI object

struct DcState {
  int mapMode = MM_TEXT;
  int graphicsMode = GM_COMPATIBLE;
  POINT windowOrg{0, 0}, viewportOrg{0, 0};
  SIZE windowExt{1, 1}, viewportExt{1, 1};
  XFORM world{1, 0, 0, 1, 0, 0};
  GdiObject* pen = nullptr;
  GdiObject* brush = nullptr;
  GdiObject* font = nullptr;
  GdiObject* bitmap = nullptr;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  UINT textAlign = TA_LEFT | TA_TOP;
  int arcDirection = AD_COUNTERCLOCKWISE;
  POINT current{0, 0};
  RECT clip{0, 0, 0, 0};
  bool clipped = false;
};

struct DeviceContext {
  DcState state;
  std::vector<DcState> saved;
  std::shared_ptr<DisplayList> list = std::make_shared<DisplayList>();
  bool memory = false;
};

DeviceContext* ToDc(HDC handle);  // null when the handle is not a live device context

// Coordinate mapping of a device context's current state.
PointD LogicalToDevice(const DcState& s, double x, double y);
PointD DeviceToLogical(const DcState& s, double x, double y);
// How many device pixels one logical unit spans (average of both axes, always positive).
double LogicalScale(const DcState& s);

}  // namespace zavplat::gdi
