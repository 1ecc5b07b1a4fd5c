#include "PlanSymbols.h"

#include <cmath>
#include <string>
#include <vector>

#include <m4vEntities.h>

#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "axis/ZAVAxis.h"
#include "column/ZAVColumn.h"
#include "opening/CarrierLine.h"
#include "opening/ZAVWindow.h"
#include "plao/ZAVPlao.h"
#include "slab/SlabLayout.h"
#include "slab/ZAVSlab.h"
#include "wall/ZAVWall.h"

namespace zavview {

namespace {

// Axis bubbles: radius and clear distance from the axis's end node (mm).
constexpr double kBubbleRadius = 400;
constexpr double kBubbleGap = 600;

m4vPoint3d At(double x, double y) { return m4vPoint3d(x, y, 0); }

}  // namespace

void DrawMeshesFromAbove(CZAVEntity* member, m4vFilterView& view) {
  if (member->GetCountofEntities() == 0) member->ReDraw();
  for (int i = 0; i < member->GetCountofEntities(); ++i) {
    std::vector<std::vector<m4vPoint3d>> outlines;
    member->GetEntities(i)->GetOutlines(outlines);
    for (auto& pl : outlines) {
      for (auto& p : pl) p.z = 0;
      if (pl.size() >= 2) view.DrawPolyline(static_cast<int>(pl.size()), pl.data(), false);
    }
  }
}

void DrawCantileverSlabs(CZAVBzcInfo* storey, m4vFilterView& view) {
  ForEachLive<CZAVPlao>(storey, 62, [&](CZAVPlao* slab) {
    int count = 0;
    if (!slab->GetOutline(0, count, nullptr, nullptr, nullptr) || count < 3) return;
    std::vector<double> x(count), y(count), z(count);
    if (!slab->GetOutline(0, count, x.data(), y.data(), z.data())) return;
    std::vector<m4vPoint3d> outline;
    for (int i = 0; i < count; ++i) outline.emplace_back(x[i], y[i], 0);
    view.DrawPolyline(count, outline.data(), true);
  });
}

void DrawSlabs(CZAVBzcInfo* storey, m4vFilterView& view) {
  ForEachLive<CZAVSlab>(storey, 65, [&](CZAVSlab* slab) {
    const std::vector<int>& ring = slab->GetOutlineGridIndices();
    std::vector<double> x, y;
    if (BuildRoomPolygon(1, static_cast<int>(ring.size()), ring.data(), x, y, storey) == 0) {
      std::vector<m4vPoint2d> outline;
      if (!slab->GetOutlinePoints(outline)) return;
      for (const m4vPoint2d& p : outline) x.push_back(p.x), y.push_back(p.y);
    }
    if (x.size() < 3) return;
    std::vector<m4vPoint3d> pts;
    double cx = 0, cy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
      pts.push_back(At(x[i], y[i]));
      cx += x[i], cy += y[i];
    }
    view.DrawPolyline(static_cast<int>(pts.size()), pts.data(), true);
    const std::wstring text = L"h=" + std::to_wstring(slab->GetThickness());
    view.DrawCentredText(At(cx / x.size(), cy / y.size()), CString(text.c_str()));
  });
}

void DrawOpenings(CZAVBzcInfo* storey, m4vFilterView& view) {
  ForEachLive<CZAVWindow>(storey, 21, [&](CZAVWindow* opening) {
    double start, end, px, py, qx, qy;
    if (!opening->GetSpanPoints(start, end, px, py, qx, qy)) return;
    const CarrierLine line = GetCarrierLine(opening->GetGrid());
    double cs = qx - px, sn = qy - py;
    const double len = std::hypot(cs, sn);
    if (len <= 0) return;
    cs /= len, sn /= len;
    // The wall's own direction carries its offset's side (a near-vertical line runs up).
    if (!line.arc) line.Direction(cs, sn);
    const double nx = -sn, ny = cs;
    const CZAVWall* wall = opening->GetWall();
    const bool inWall = wall && !wall->isErased();
    const double offset = inWall ? wall->GetEA() : 0, half = inWall ? wall->GetThickness() / 2.0 : 0;
    const double a = offset - half, b = offset + half;
    const m4vPoint3d box[4] = {At(px + a * nx, py + a * ny), At(qx + a * nx, qy + a * ny), At(qx + b * nx, qy + b * ny),
                               At(px + b * nx, py + b * ny)};
    view.DrawPolyline(4, box, true);
  });
}

void DrawColumns(CZAVBzcInfo* storey, m4vFilterView& view) {
  ForEachLive<CZAVColumn>(storey, 11, [&](CZAVColumn* column) {
    double xs[4], ys[4];
    if (!column->GetCorners(xs, ys)) return;
    const m4vPoint3d corners[4] = {At(xs[0], ys[0]), At(xs[1], ys[1]), At(xs[2], ys[2]), At(xs[3], ys[3])};
    view.DrawPolyline(4, corners, true);
    view.DrawLine(corners[0], corners[2]);
    view.DrawLine(corners[1], corners[3]);
  });
}

void DrawAxisLabels(CZAVBzcInfo* storey, m4vFilterView& view) {
  ForEachLive<CZAVAxis>(storey, -3, [&](CZAVAxis* axis) {
    const CString name = axis->GetName();
    const CZAVNode* first = CZAVNode::Cast(GetEntityByIndexInOwnerDb(storey, axis->GetNode1Index()));
    const CZAVNode* second = CZAVNode::Cast(GetEntityByIndexInOwnerDb(storey, axis->GetNode2Index()));
    if (name.IsEmpty() || !first || !second) return;
    double x1, y1, x2, y2;
    first->GetXY(x1, y1);
    second->GetXY(x2, y2);
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (len <= 0) return;
    // Beyond each end along the chord (an arc axis too: its ends are what is labelled).
    const double ux = (x2 - x1) / len, uy = (y2 - y1) / len, d = kBubbleGap + kBubbleRadius;
    for (const m4vPoint3d& c : {At(x1 - d * ux, y1 - d * uy), At(x2 + d * ux, y2 + d * uy)}) {
      view.DrawCircle(c, kBubbleRadius);
      view.DrawCentredText(c, name);
    }
  });
}

}  // namespace zavview
