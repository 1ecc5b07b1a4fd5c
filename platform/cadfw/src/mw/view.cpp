#include <cstdio>

#include "m4vFilterView.h"

namespace zavplat {

std::wstring DisplayList::Dump() const {
  std::wstring out;
  wchar_t buf[96];
  for (auto& it : items_) {
    out += it.kind;
    std::swprintf(buf, 96, L" c=%d", it.color);
    out += buf;
    if (it.closed) out += L" closed";
    if (it.radius != 0) {
      std::swprintf(buf, 96, L" r=%.2f", it.radius);
      out += buf;
    }
    for (auto& p : it.points) {
      std::swprintf(buf, 96, L" (%.2f,%.2f,%.2f)", p.x, p.y, p.z);
      out += buf;
    }
    if (!it.text.empty()) out += L" \"" + it.text + L"\"";
    if (it.centred) out += L" centred";
    out += L"\n";
  }
  return out;
}

}  // namespace zavplat

void m4vFilterView::SetPen(int, int width, int color, double, int) {
  width_ = width;
  color_ = color;
}

void m4vFilterView::DrawPolyline(int count, const m4vPoint3d* pts, bool closed) {
  if (!list_ || count <= 0 || !pts) return;
  zavplat::DisplayItem it;
  it.kind = L"polyline";
  it.color = color_;
  it.width = width_;
  it.closed = closed;
  it.points.assign(pts, pts + count);
  list_->Add(std::move(it));
}

void m4vFilterView::DrawLine(const m4vPoint3d& a, const m4vPoint3d& b) {
  m4vPoint3d p[2] = {a, b};
  DrawPolyline(2, p, false);
}

void m4vFilterView::DrawCircle(const m4vPoint3d& centre, double radius) {
  if (!list_) return;
  zavplat::DisplayItem it;
  it.kind = L"circle";
  it.color = color_;
  it.width = width_;
  it.radius = radius;
  it.points = {centre};
  list_->Add(std::move(it));
}

void m4vFilterView::AddText(const m4vPoint3d& at, const CString& text, bool centred) {
  if (!list_) return;
  zavplat::DisplayItem it;
  it.kind = L"text";
  it.color = color_;
  it.points = {at};
  it.text = text.str();
  it.centred = centred;
  list_->Add(std::move(it));
}

void m4vFilterView::DrawText(const m4vPoint3d& at, const CString& text) { AddText(at, text, false); }

void m4vFilterView::DrawCentredText(const m4vPoint3d& at, const CString& text) { AddText(at, text, true); }

void m4vFilterView::DrawPoint(const m4vPoint3d& p) {
  if (!list_) return;
  zavplat::DisplayItem it;
  it.kind = L"point";
  it.color = color_;
  it.points = {p};
  list_->Add(std::move(it));
}
