#include "objects.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace zavplat::gdi {
namespace {

// Live handles, so that a stale or foreign handle is refused instead of dereferenced.
struct Registry {
  std::mutex mutex;
  std::unordered_set<const void*> objects;
  std::unordered_set<const void*> dcs;
};
Registry& registry() {
  static Registry r;
  return r;
}

GdiObject* Track(GdiObject* o) {
  std::lock_guard lock(registry().mutex);
  registry().objects.insert(o);
  return o;
}

GdiObject* MakeStock(int index) {
  auto* o = new GdiObject{};
  o->stock = true;
  switch (index) {
    case WHITE_PEN: case BLACK_PEN: case NULL_PEN:
      o->kind = ObjKind::Pen;
      o->pen.lopnStyle = index == NULL_PEN ? PS_NULL : PS_SOLID;
      o->pen.lopnColor = index == WHITE_PEN ? RGB(255, 255, 255) : RGB(0, 0, 0);
      break;
    case SYSTEM_FONT: case DEFAULT_GUI_FONT:
      o->kind = ObjKind::Font;
      o->font.lfHeight = index == SYSTEM_FONT ? 16 : -12;
      o->font.lfWeight = index == SYSTEM_FONT ? FW_BOLD : FW_NORMAL;
      wcsncpy(o->font.lfFaceName, index == SYSTEM_FONT ? L"System" : L"MS Shell Dlg", LF_FACESIZE - 1);
      break;
    default: {
      o->kind = ObjKind::Brush;
      static const BYTE grey[] = {255, 192, 128, 64, 0};
      if (index == NULL_BRUSH) {
        o->brush.lbStyle = BS_NULL;
      } else {
        BYTE g = grey[index >= 0 && index <= 4 ? index : 0];
        o->brush.lbStyle = BS_SOLID;
        o->brush.lbColor = RGB(g, g, g);
      }
    }
  }
  return Track(o);
}

}  // namespace

GdiObject* ToObject(HGDIOBJ handle) {
  std::lock_guard lock(registry().mutex);
  return registry().objects.count(handle) ? static_cast<GdiObject*>(handle) : nullptr;
}

DeviceContext* ToDc(HDC handle) {
  std::lock_guard lock(registry().mutex);
  return registry().dcs.count(handle) ? reinterpret_cast<DeviceContext*>(handle) : nullptr;
}

HDC NewDc(bool memory, int width, int height) {
  auto* dc = new DeviceContext{};
  dc->memory = memory;
  dc->list->width = width;
  dc->list->height = height;
  dc->state.pen = ToObject(GetStockObject(BLACK_PEN));
  dc->state.brush = ToObject(GetStockObject(WHITE_BRUSH));
  dc->state.font = ToObject(GetStockObject(SYSTEM_FONT));
  std::lock_guard lock(registry().mutex);
  registry().dcs.insert(dc);
  return reinterpret_cast<HDC>(dc);
}

HDC CreateRecordingDC(int width, int height) { return NewDc(false, width, height); }

HBITMAP CreatePlaceholderBitmap(int width, int height, int resourceId) {
  auto* o = new GdiObject{};
  o->kind = ObjKind::Bitmap;
  o->bmWidth = width;
  o->bmHeight = height;
  o->bmResourceId = resourceId;
  return reinterpret_cast<HBITMAP>(Track(o));
}

}  // namespace zavplat::gdi

using namespace zavplat::gdi;

HPEN CreatePen(int style, int width, COLORREF color) {
  LOGPEN p{static_cast<UINT>(style), {width, 0}, color};
  return CreatePenIndirect(&p);
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (!pen) return nullptr;
  auto* o = new GdiObject{};
  o->kind = ObjKind::Pen;
  o->pen = *pen;
  return reinterpret_cast<HPEN>(Track(o));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  LOGBRUSH b{BS_SOLID, color, 0};
  return CreateBrushIndirect(&b);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (!brush) return nullptr;
  auto* o = new GdiObject{};
  o->kind = ObjKind::Brush;
  o->brush = *brush;
  return reinterpret_cast<HBRUSH>(Track(o));
}

HFONT CreateFontIndirectW(const LOGFONTW* font) {
  if (!font) return nullptr;
  auto* o = new GdiObject{};
  o->kind = ObjKind::Font;
  o->font = *font;
  o->font.lfFaceName[LF_FACESIZE - 1] = 0;
  return reinterpret_cast<HFONT>(Track(o));
}

HFONT CreateFontW(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCWSTR face) {
  LOGFONTW f{};
  f.lfHeight = height;
  f.lfWidth = width;
  f.lfEscapement = escapement;
  f.lfOrientation = orientation;
  f.lfWeight = weight;
  f.lfItalic = static_cast<BYTE>(italic);
  f.lfUnderline = static_cast<BYTE>(underline);
  f.lfStrikeOut = static_cast<BYTE>(strikeOut);
  f.lfCharSet = static_cast<BYTE>(charSet);
  f.lfOutPrecision = static_cast<BYTE>(outPrecision);
  f.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  f.lfQuality = static_cast<BYTE>(quality);
  f.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  if (face) wcsncpy(f.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirectW(&f);
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  return CreatePlaceholderBitmap(width, height, 0);
}

HGDIOBJ GetStockObject(int index) {
  static GdiObject* stock[DEFAULT_GUI_FONT + 1] = {};
  static std::once_flag once;
  std::call_once(once, [] {
    for (int i : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH,
                  WHITE_PEN, BLACK_PEN, NULL_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT})
      stock[i] = MakeStock(i);
  });
  if (index < 0 || index > DEFAULT_GUI_FONT) return nullptr;
  return stock[index];
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  DeviceContext* d = ToDc(dc);
  GdiObject* o = ToObject(object);
  if (!d || !o) return nullptr;
  GdiObject** slot = nullptr;
  switch (o->kind) {
    case ObjKind::Pen: slot = &d->state.pen; break;
    case ObjKind::Brush: slot = &d->state.brush; break;
    case ObjKind::Font: slot = &d->state.font; break;
    case ObjKind::Bitmap:
      slot = &d->state.bitmap;
      d->list->width = o->bmWidth;
      d->list->height = o->bmHeight;
      break;
  }
  GdiObject* old = *slot;
  *slot = o;
  return old;
}

BOOL DeleteObject(HGDIOBJ object) {
  GdiObject* o = ToObject(object);
  if (!o || o->stock) return o ? TRUE : FALSE;
  {
    std::lock_guard lock(registry().mutex);
    registry().objects.erase(o);
  }
  delete o;
  return TRUE;
}

int GetObjectW(HGDIOBJ object, int size, LPVOID out) {
  GdiObject* o = ToObject(object);
  if (!o) return 0;
  auto copy = [&](const void* src, int n) {
    if (out) std::memcpy(out, src, static_cast<size_t>(std::min(n, size)));
    return n;
  };
  switch (o->kind) {
    case ObjKind::Pen: return copy(&o->pen, sizeof(LOGPEN));
    case ObjKind::Brush: return copy(&o->brush, sizeof(LOGBRUSH));
    case ObjKind::Font: return copy(&o->font, sizeof(LOGFONTW));
    case ObjKind::Bitmap: {
      BITMAP bm{0, o->bmWidth, o->bmHeight, o->bmWidth * 4, 1, 32, nullptr};
      return copy(&bm, sizeof(BITMAP));
    }
  }
  return 0;
}

HDC CreateCompatibleDC(HDC) { return NewDc(true, 1, 1); }

BOOL DeleteDC(HDC dc) {
  DeviceContext* d = ToDc(dc);
  if (!d) return FALSE;
  {
    std::lock_guard lock(registry().mutex);
    registry().dcs.erase(d);
  }
  delete d;
  return TRUE;
}

namespace zavplat::gdi {

const DisplayList* GetDisplayList(HDC dc) {
  DeviceContext* d = ToDc(dc);
  return d ? d->list.get() : nullptr;
}

// Starts a fresh list, so that a blit copied earlier keeps what it copied.
void ClearDisplayList(HDC dc) {
  if (DeviceContext* d = ToDc(dc)) {
    auto fresh = std::make_shared<DisplayList>();
    fresh->width = d->list->width;
    fresh->height = d->list->height;
    d->list = fresh;
  }
}

}  // namespace zavplat::gdi
