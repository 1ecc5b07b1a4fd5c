#include "display/PlanView.h"

#include <cmath>
#include <vector>

#include <m4vEntities.h>
#include <m4vFilterView.h>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "PlanSymbols.h"

namespace zavview {

namespace {

constexpr double kPi = 3.14159265358979323846;

void DrawGrid(const CZAVGrid* grid, m4vFilterView& view) {
  const CZAVNode* n1 = grid->GetNode1();
  const CZAVNode* n2 = grid->GetNode2();
  if (!n1 || !n2) return;
  double x1, y1, x2, y2;
  n1->GetXY(x1, y1);
  n2->GetXY(x2, y2);
  const CZAVNode* c = grid->IsArc() ? grid->GetCenNode() : nullptr;
  if (!c) {
    view.DrawLine(m4vPoint3d(x1, y1, 0), m4vPoint3d(x2, y2, 0));
    return;
  }
  double cx, cy;
  c->GetXY(cx, cy);
  const double r = std::hypot(x1 - cx, y1 - cy);
  const double a1 = std::atan2(y1 - cy, x1 - cx);
  double a2 = std::atan2(y2 - cy, x2 - cx);
  if (a2 <= a1) a2 += 2 * kPi;
  const int pieces = std::max(2, static_cast<int>((a2 - a1) / (kPi / 36)) + 1);
  std::vector<m4vPoint3d> pts;
  for (int i = 0; i <= pieces; ++i) {
    const double a = a1 + (a2 - a1) * i / pieces;
    pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a), 0);
  }
  view.DrawPolyline(static_cast<int>(pts.size()), pts.data(), false);
}

// Members rebuilt for the picture make their kind's layer current; a picture leaves the
// database's current layer (which a save writes) as it found it.
class CurrentLayerKept {
 public:
  CurrentLayerKept() {
    m4vDataBase* db = g_pModelProject ? g_pModelProject->GetDatabase() : nullptr;
    layers_ = db ? db->GetLayertable() : nullptr;
    if (layers_) layer_ = layers_->GetCurrentLayer();
  }
  ~CurrentLayerKept() {
    if (layers_) layers_->SetCurrentLayer(layer_);
  }

 private:
  m4vDbLayerTable* layers_ = nullptr;
  m4vUniqueID layer_;
};

}  // namespace

int DrawStoreyPlan(CZAVBzcInfo* storey, m4vFilterView& view) {
  if (!storey) return 0;
  const CurrentLayerKept keep;
  zavplat::DisplayList* list = view.list();
  const std::size_t before = list ? list->Size() : 0;
  view.SetColor(kSlabColour);
  DrawSlabs(storey, view);
  view.SetColor(kCantileverColour);
  DrawCantileverSlabs(storey, view);
  view.SetColor(kGridColour);
  ForEachLive<CZAVGrid>(storey, -2, [&](CZAVGrid* g) { DrawGrid(g, view); });
  view.SetColor(kMemberColour);
  ForEachLive<CZAVEntity>(storey, 12, [&](CZAVEntity* beam) { DrawMeshesFromAbove(beam, view); });
  view.SetColor(kWallColour);
  ForEachLive<CZAVEntity>(storey, 1, [&](CZAVEntity* wall) { DrawMeshesFromAbove(wall, view); });
  view.SetColor(kOpeningColour);
  DrawOpenings(storey, view);
  view.SetColor(kColumnColour);
  DrawColumns(storey, view);
  view.SetColor(kAxisColour);
  DrawAxisLabels(storey, view);
  view.SetColor(kLoadColour);
  const double top = storey->GetHeight();
  auto lift = [top](m4vPoint3d p) {
    const double dz = (p.z - top) * kLoadLift;
    return m4vPoint3d(p.x + dz, p.y + dz, 0);
  };
  ForEachLive<CZAVEntity>(storey, 71, [&](CZAVEntity* load) {
    if (load->GetCountofEntities() == 0) load->ReDraw();
    for (int i = 0; i < load->GetCountofEntities(); ++i) {
      const vDrawDbEntity* e = load->GetEntities(i);
      if (const auto* t = dynamic_cast<const vDrawDbText*>(e)) {
        view.DrawText(lift(t->position), t->text);
        continue;
      }
      std::vector<std::vector<m4vPoint3d>> outl;
      e->GetOutlines(outl);
      for (auto& pl : outl) {
        for (auto& p : pl) p = lift(p);
        if (pl.size() >= 2) view.DrawPolyline(static_cast<int>(pl.size()), pl.data(), false);
      }
    }
  });
  view.SetColor(kNodeColour);
  ForEachLive<CZAVNode>(storey, -1, [&](CZAVNode* n) {
    double x, y;
    n->GetXY(x, y);
    view.DrawCircle(m4vPoint3d(x, y, 0), 50);
  });
  return list ? static_cast<int>(list->Size() - before) : 0;
}

}  // namespace zavview
