// What a device context drew: one record per drawing call, with the logical coordinates given,
// the device coordinates they mapped to, and the pen, brush, font and colours in effect.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

namespace zavplat::gdi {

struct PointD {
  double x = 0, y = 0;
  bool operator==(const PointD&) const = default;
};

struct PenState {
  int style = 0;          // PS_*
  double width = 1;       // device pixels (a logical width of 0 draws one pixel)
  COLORREF color = 0;
  bool operator==(const PenState&) const = default;
};

struct BrushState {
  int style = 1;          // BS_*; BS_NULL draws no fill
  COLORREF color = 0;
  bool operator==(const BrushState&) const = default;
};

struct FontState {
  std::wstring face;
  double height = 16;     // device pixels (character height)
  int escapement = 0;     // tenths of a degree, counter-clockwise
  int weight = 400;
  bool operator==(const FontState&) const = default;
};

enum class OpKind { Line, Polyline, Polygon, Rectangle, Ellipse, Arc, Fill, Frame, Pixel, Text, Blit };

struct DisplayList;

struct Op {
  OpKind kind = OpKind::Line;
  std::vector<POINT> logical;   // the coordinates as the caller gave them
  std::vector<PointD> device;   // the same, mapped to device pixels (arcs: sampled outline)
  PenState pen;
  BrushState brush;
  FontState font;
  std::wstring text;
  COLORREF textColor = 0;
  int bkMode = 2;               // OPAQUE or TRANSPARENT
  UINT textAlign = 0;
  int bitmapId = 0;             // a bitmap placeholder's resource id, for blits
  std::shared_ptr<const DisplayList> source;  // what a blit copied
};

struct DisplayList {
  int width = 0, height = 0;    // device size in pixels
  std::vector<Op> ops;

  // A stable text form, one line per record (device coordinates to two decimals), for golden
  // comparisons in tests.
  std::wstring Dump() const;
};

const wchar_t* OpKindName(OpKind kind);

}  // namespace zavplat::gdi
