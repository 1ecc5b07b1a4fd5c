// Drawing calls: each becomes one record of the device context's display list.
#include <cmath>
#include <numbers>

#include "objects.h"

namespace zavplat::gdi {
namespace {

PenState ResolvePen(const DcState& s) {
  PenState p;
  if (!s.pen) return p;
  p.style = static_cast<int>(s.pen->pen.lopnStyle);
  p.color = s.pen->pen.lopnColor;
  int w = s.pen->pen.lopnWidth.x;
  p.width = w <= 0 ? 1.0 : w * LogicalScale(s);
  return p;
}

BrushState ResolveBrush(const DcState& s) {
  BrushState b;
  if (s.brush) {
    b.style = static_cast<int>(s.brush->brush.lbStyle);
    b.color = s.brush->brush.lbColor;
  }
  return b;
}

double FontHeightLogical(const DcState& s) {
  if (!s.font) return 16;
  LONG h = s.font->font.lfHeight;
  return h == 0 ? 16 : std::abs(h);
}

FontState ResolveFont(const DcState& s) {
  FontState f;
  if (s.font) {
    f.face = s.font->font.lfFaceName;
    f.escapement = s.font->font.lfEscapement;
    f.weight = s.font->font.lfWeight;
  }
  f.height = FontHeightLogical(s) * LogicalScale(s);
  return f;
}

Op& Begin(DeviceContext* d, OpKind kind, std::initializer_list<POINT> pts) {
  Op op;
  op.kind = kind;
  op.pen = ResolvePen(d->state);
  op.brush = ResolveBrush(d->state);
  for (const POINT& p : pts) {
    op.logical.push_back(p);
    op.device.push_back(LogicalToDevice(d->state, p.x, p.y));
  }
  d->list->ops.push_back(std::move(op));
  return d->list->ops.back();
}

// Rectangles map through their four corners so that a rotated world transform keeps its shape.
Op& BeginRect(DeviceContext* d, OpKind kind, int l, int t, int r, int b) {
  Op& op = Begin(d, kind, {{l, t}, {r, b}});
  op.device = {LogicalToDevice(d->state, l, t), LogicalToDevice(d->state, r, t),
               LogicalToDevice(d->state, r, b), LogicalToDevice(d->state, l, b)};
  return op;
}

// Samples an elliptic arc of the logical bounding box, from the ray through the start point to
// the ray through the end point, in the drawing direction; the samples are mapped to the device.
void SampleArc(const DcState& s, double l, double t, double r, double b, double xs, double ys,
               double xe, double ye, bool fullTurn, std::vector<PointD>& out) {
  double cx = (l + r) / 2, cy = (t + b) / 2, rx = std::fabs(r - l) / 2, ry = std::fabs(b - t) / 2;
  // Windows judges the direction on a y-down plane: the device plane in the compatible mode, the
  // logical plane itself in the advanced mode. Counter-clockwise on a y-down plane is a falling
  // mathematical angle there; a mapping that turns logical y upwards mirrors that.
  double a0 = std::atan2(ys - cy, xs - cx), a1 = std::atan2(ye - cy, xe - cx);
  bool falling = s.arcDirection == AD_COUNTERCLOCKWISE;
  bool mapsYUp = LogicalToDevice(s, 0, 1).y < LogicalToDevice(s, 0, 0).y;
  if (s.graphicsMode != GM_ADVANCED && mapsYUp) falling = !falling;
  bool ccwInLogical = !falling;
  double sweep = a1 - a0;
  const double turn = 2 * std::numbers::pi;
  if (ccwInLogical) { while (sweep <= 0) sweep += turn; }
  else { while (sweep >= 0) sweep -= turn; }
  if (fullTurn) sweep = ccwInLogical ? turn : -turn;
  int steps = std::max(8, static_cast<int>(std::ceil(std::fabs(sweep) / (std::numbers::pi / 36))));
  for (int i = 0; i <= steps; ++i) {
    double a = a0 + sweep * i / steps;
    out.push_back(LogicalToDevice(s, cx + rx * std::cos(a), cy + ry * std::sin(a)));
  }
}

}  // namespace

double TextAdvance(std::wstring_view text, double height) {
  double w = 0;
  for (wchar_t c : text) w += (c >= 0 && c < 0x80) ? height / 2 : height;
  return w;
}

}  // namespace zavplat::gdi

using namespace zavplat::gdi;

COLORREF SetTextColor(HDC dc, COLORREF color) {
  DeviceContext* d = ToDc(dc);
  if (!d) return CLR_INVALID;
  COLORREF old = d->state.textColor;
  d->state.textColor = color;
  return old;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  DeviceContext* d = ToDc(dc);
  if (!d) return CLR_INVALID;
  COLORREF old = d->state.bkColor;
  d->state.bkColor = color;
  return old;
}

int SetBkMode(HDC dc, int mode) {
  DeviceContext* d = ToDc(dc);
  if (!d || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int old = d->state.bkMode;
  d->state.bkMode = mode;
  return old;
}

UINT SetTextAlign(HDC dc, UINT align) {
  DeviceContext* d = ToDc(dc);
  if (!d) return 0xFFFFFFFF;
  UINT old = d->state.textAlign;
  d->state.textAlign = align;
  return old;
}

int SetArcDirection(HDC dc, int direction) {
  DeviceContext* d = ToDc(dc);
  if (!d || (direction != AD_CLOCKWISE && direction != AD_COUNTERCLOCKWISE)) return 0;
  int old = d->state.arcDirection;
  d->state.arcDirection = direction;
  return old;
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext* d = ToDc(dc);
  if (!d) return 0;
  RECT r{left, top, right, bottom};
  if (d->state.clipped) {
    RECT& c = d->state.clip;
    r = {std::max(c.left, r.left), std::max(c.top, r.top), std::min(c.right, r.right),
         std::min(c.bottom, r.bottom)};
  }
  d->state.clip = r;
  d->state.clipped = true;
  return (r.right > r.left && r.bottom > r.top) ? 2 /*SIMPLEREGION*/ : 1 /*NULLREGION*/;
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* old) {
  DeviceContext* d = ToDc(dc);
  if (!d) return FALSE;
  if (old) *old = d->state.current;
  d->state.current = {x, y};
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  DeviceContext* d = ToDc(dc);
  if (!d) return FALSE;
  Begin(d, OpKind::Line, {d->state.current, {x, y}});
  d->state.current = {x, y};
  return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
  DeviceContext* d = ToDc(dc);
  if (!d || !points || count < 2) return FALSE;
  Op& op = Begin(d, OpKind::Polyline, {});
  for (int i = 0; i < count; ++i) {
    op.logical.push_back(points[i]);
    op.device.push_back(LogicalToDevice(d->state, points[i].x, points[i].y));
  }
  return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
  DeviceContext* d = ToDc(dc);
  if (!d || !points || count < 2) return FALSE;
  Op& op = Begin(d, OpKind::Polygon, {});
  for (int i = 0; i < count; ++i) {
    op.logical.push_back(points[i]);
    op.device.push_back(LogicalToDevice(d->state, points[i].x, points[i].y));
  }
  return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext* d = ToDc(dc);
  if (!d) return FALSE;
  BeginRect(d, OpKind::Rectangle, left, top, right, bottom);
  return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  DeviceContext* d = ToDc(dc);
  if (!d) return FALSE;
  Op& op = Begin(d, OpKind::Ellipse, {{left, top}, {right, bottom}});
  op.device.clear();
  SampleArc(d->state, left, top, right, bottom, right, (top + bottom) / 2.0, right,
            (top + bottom) / 2.0, true, op.device);
  return TRUE;
}

BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) {
  DeviceContext* d = ToDc(dc);
  if (!d) return FALSE;
  Op& op = Begin(d, OpKind::Arc, {{left, top}, {right, bottom}, {xStart, yStart}, {xEnd, yEnd}});
  op.device.clear();
  bool full = xStart == xEnd && yStart == yEnd;
  SampleArc(d->state, left, top, right, bottom, xStart, yStart, xEnd, yEnd, full, op.device);
  return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DeviceContext* d = ToDc(dc);
  GdiObject* b = ToObject(brush);
  if (!d || !rect || !b || b->kind != ObjKind::Brush) return 0;
  Op& op = BeginRect(d, OpKind::Fill, rect->left, rect->top, rect->right, rect->bottom);
  op.brush = {static_cast<int>(b->brush.lbStyle), b->brush.lbColor};
  return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  DeviceContext* d = ToDc(dc);
  GdiObject* b = ToObject(brush);
  if (!d || !rect || !b || b->kind != ObjKind::Brush) return 0;
  Op& op = BeginRect(d, OpKind::Frame, rect->left, rect->top, rect->right, rect->bottom);
  op.brush = {static_cast<int>(b->brush.lbStyle), b->brush.lbColor};
  return 1;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  DeviceContext* d = ToDc(dc);
  if (!d) return CLR_INVALID;
  Op& op = Begin(d, OpKind::Pixel, {{x, y}});
  op.pen = {PS_SOLID, 1, color};
  return color;
}

static int TextLength(LPCWSTR text, int count) {
  if (!text) return 0;
  return count < 0 ? static_cast<int>(wcslen(text)) : count;
}

BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count) {
  DeviceContext* d = ToDc(dc);
  if (!d || !text) return FALSE;
  POINT at{x, y};
  if (d->state.textAlign & TA_UPDATECP) at = d->state.current;
  Op& op = Begin(d, OpKind::Text, {at});
  op.text.assign(text, static_cast<size_t>(TextLength(text, count)));
  op.font = ResolveFont(d->state);
  op.textColor = d->state.textColor;
  op.bkMode = d->state.bkMode;
  op.textAlign = d->state.textAlign;
  if (d->state.textAlign & TA_UPDATECP)
    d->state.current.x += static_cast<LONG>(std::lround(TextAdvance(op.text, FontHeightLogical(d->state))));
  return TRUE;
}

BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, SIZE* size) {
  DeviceContext* d = ToDc(dc);
  if (!d || !size || (!text && count)) return FALSE;
  double h = FontHeightLogical(d->state);
  std::wstring_view view(text ? text : L"", static_cast<size_t>(TextLength(text, count)));
  size->cx = static_cast<LONG>(std::lround(TextAdvance(view, h)));
  size->cy = static_cast<LONG>(std::lround(h));
  return TRUE;
}

BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* tm) {
  DeviceContext* d = ToDc(dc);
  if (!d || !tm) return FALSE;
  LONG h = static_cast<LONG>(std::lround(FontHeightLogical(d->state)));
  LONG descent = h / 5;
  *tm = {h, h - descent, descent, 0, 0, h / 2, h, d->state.font ? d->state.font->font.lfWeight : FW_NORMAL};
  return TRUE;
}

// Single-line layout with the alignment flags; several lines split at '\n' without DT_SINGLELINE.
// DT_END_ELLIPSIS cuts each line so that it and "..." fit the rectangle's width.
int DrawTextW(HDC dc, LPCWSTR text, int count, RECT* rect, UINT format) {
  DeviceContext* d = ToDc(dc);
  if (!d || !text || !rect) return 0;
  std::wstring all(text, static_cast<size_t>(TextLength(text, count)));
  double h = FontHeightLogical(d->state);
  std::vector<std::wstring> lines;
  if (format & DT_SINGLELINE) {
    lines.push_back(all);
  } else {
    size_t start = 0;
    for (size_t pos; (pos = all.find(L'\n', start)) != std::wstring::npos; start = pos + 1)
      lines.push_back(all.substr(start, pos - start));
    lines.push_back(all.substr(start));
  }
  for (auto& line : lines) {
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    double width = std::abs(rect->right - rect->left);
    if ((format & DT_END_ELLIPSIS) && TextAdvance(line, h) > width) {
      while (!line.empty() && TextAdvance(line + L"...", h) > width) line.pop_back();
      line += L"...";
    }
  }
  LONG lineHeight = static_cast<LONG>(std::lround(h));
  LONG total = lineHeight * static_cast<LONG>(lines.size());
  if (format & DT_CALCRECT) {
    double widest = 0;
    for (auto& line : lines) widest = std::max(widest, TextAdvance(line, h));
    rect->right = rect->left + static_cast<LONG>(std::lround(widest));
    rect->bottom = rect->top + total;
    return total;
  }
  LONG top = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    else if (format & DT_BOTTOM) top = rect->bottom - lineHeight;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    LONG w = static_cast<LONG>(std::lround(TextAdvance(lines[i], h)));
    LONG x = rect->left;
    if (format & DT_CENTER) x = rect->left + (rect->right - rect->left - w) / 2;
    else if (format & DT_RIGHT) x = rect->right - w;
    Op& op = Begin(d, OpKind::Text, {{x, top + lineHeight * static_cast<LONG>(i)}});
    op.text = lines[i];
    op.font = ResolveFont(d->state);
    op.textColor = d->state.textColor;
    op.bkMode = d->state.bkMode;
    op.textAlign = TA_LEFT | TA_TOP;
  }
  return total;
}

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc,
                int wSrc, int hSrc, DWORD) {
  DeviceContext* d = ToDc(dst);
  DeviceContext* s = ToDc(src);
  if (!d || !s) return FALSE;
  Op& op = BeginRect(d, OpKind::Blit, x, y, x + width, y + height);
  op.logical.push_back({xSrc, ySrc});
  op.logical.push_back({xSrc + wSrc, ySrc + hSrc});
  op.bitmapId = s->state.bitmap ? s->state.bitmap->bmResourceId : 0;
  op.source = std::make_shared<DisplayList>(*s->list);
  return TRUE;
}

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop) {
  return StretchBlt(dst, x, y, width, height, src, xSrc, ySrc, width, height, rop);
}
