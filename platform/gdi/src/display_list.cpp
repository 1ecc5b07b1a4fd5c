#include <cstdio>

#include "gdi/display_list.h"

namespace zavplat::gdi {
namespace {

std::wstring Num(double v) {
  char buf[32];
  if (v > -0.005 && v < 0.005) v = 0;  // no "-0.00"
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return std::wstring(buf, buf + std::char_traits<char>::length(buf));
}

std::wstring Color(COLORREF c) {
  wchar_t buf[16];
  std::swprintf(buf, 16, L"#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
  return buf;
}

std::wstring Pt(const PointD& p) { return L"(" + Num(p.x) + L"," + Num(p.y) + L")"; }
std::wstring Pt(const POINT& p) { return L"(" + std::to_wstring(p.x) + L"," + std::to_wstring(p.y) + L")"; }

void DumpList(const DisplayList& list, const std::wstring& indent, std::wstring& out) {
  for (const Op& op : list.ops) {
    out += indent;
    out += OpKindName(op.kind);
    switch (op.kind) {
      case OpKind::Text:
        out += L" \"" + op.text + L"\" font(" + op.font.face + L"," + Num(op.font.height) + L"," +
               std::to_wstring(op.font.escapement) + L"," + std::to_wstring(op.font.weight) +
               L") color " + Color(op.textColor) + (op.bkMode == 1 ? L" transparent" : L" opaque") +
               L" align " + std::to_wstring(op.textAlign);
        break;
      case OpKind::Fill:
      case OpKind::Frame:
        out += L" brush(" + std::to_wstring(op.brush.style) + L"," + Color(op.brush.color) + L")";
        break;
      case OpKind::Blit:
        out += L" bitmap " + std::to_wstring(op.bitmapId);
        break;
      default:
        out += L" pen(" + std::to_wstring(op.pen.style) + L"," + Num(op.pen.width) + L"," +
               Color(op.pen.color) + L")";
        if (op.kind == OpKind::Polygon || op.kind == OpKind::Rectangle || op.kind == OpKind::Ellipse)
          out += L" brush(" + std::to_wstring(op.brush.style) + L"," + Color(op.brush.color) + L")";
    }
    out += L" at";
    for (const POINT& p : op.logical) out += L" " + Pt(p);
    out += L" dev";
    if ((op.kind == OpKind::Arc || op.kind == OpKind::Ellipse) && !op.device.empty()) {
      out += L" " + Pt(op.device.front()) + L".." + Pt(op.device.back()) + L" in " +
             std::to_wstring(op.device.size()) + L" points";
    } else {
      for (const PointD& p : op.device) out += L" " + Pt(p);
    }
    out += L"\n";
    if (op.source) DumpList(*op.source, indent + L"  ", out);
  }
}

}  // namespace

const wchar_t* OpKindName(OpKind kind) {
  switch (kind) {
    case OpKind::Line: return L"line";
    case OpKind::Polyline: return L"polyline";
    case OpKind::Polygon: return L"polygon";
    case OpKind::Rectangle: return L"rectangle";
    case OpKind::Ellipse: return L"ellipse";
    case OpKind::Arc: return L"arc";
    case OpKind::Fill: return L"fill";
    case OpKind::Frame: return L"frame";
    case OpKind::Pixel: return L"pixel";
    case OpKind::Text: return L"text";
    case OpKind::Blit: return L"blit";
  }
  return L"?";
}

std::wstring DisplayList::Dump() const {
  std::wstring out = L"surface " + std::to_wstring(width) + L"x" + std::to_wstring(height) + L"\n";
  DumpList(*this, L"  ", out);
  return out;
}

}  // namespace zavplat::gdi
