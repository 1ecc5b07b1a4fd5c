// Storey-aware pick forms for scripted input, so that a script can pick what the plan shows by
// its position: "node@X,Y" is the current standard storey's node within 50 mm of (X, Y) and
// "grid@X,Y" the first grid line of the storey passing within 50 mm; "column@X,Y" the column at
// that node; "wall@", "beam@", "window@", "plao@X,Y" the first member of the kind on that grid
// line; "room@X,Y" the slab of the room whose outline holds the point inside; "load@X,Y" the
// loads on what stands there. Each is answered as its first live reference (insert).
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <LayerGJ.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <cadfw.h>
#include <column/ZAVColumn.h>
#include <lqGeo.h>
#include <slab/ZAVSlab.h>

namespace {

constexpr double kReach = 50.0;

bool FirstInsert(m4vDbBlock* b, std::vector<vDrawDbEntity*>& out) {
  std::vector<m4vDbInsert*> ins;
  b->Enum(ins);
  for (m4vDbInsert* i : ins)
    if (i && !i->isErased()) {
      out.push_back(i);
      return true;
    }
  return false;
}

bool OnGrid(const CZAVGrid* g, double x, double y) {
  double a, b, r, c, d;
  g->GetGeometry(a, b, r, c, d, 1);
  if (r < 1.0) return lqGeo::lqLine2D({a, b}, {c, d}).DisTo({x, y}) <= kReach;
  return lqGeo::lqMath::PtOnArc({x, y}, {a, b}, r, c * M_PI / 180, d * M_PI / 180, kReach) != 0 &&
         std::fabs(std::hypot(x - a, y - b) - r) <= kReach;
}

// The loads of what stands there: the node within 50 mm or else its column, else the first member
// carrying loads on the first grid line passing within 50 mm (beams, walls, openings).
bool FirstLoadOf(const CZAVEntity* e, std::vector<vDrawDbEntity*>& out) {
  bool any = false;
  if (const ZavIndexList* list = e ? e->GetLoadList() : nullptr)
    for (int index : *list)
      if (auto* l = g_pModelProject->GetByIndex<CZAVEntity>(index); IsLiveBlock(l) && FirstInsert(l, out)) any = true;
  return any;
}

bool ResolveLoad(CZAVBzcInfo* storey, double x, double y, std::vector<vDrawDbEntity*>& out) {
  if (CZAVNode* n = storey->GetLayerGJ() ? storey->GetLayerGJ()->FindNodeAt(x, y, kReach) : nullptr) {
    if (FirstLoadOf(n, out)) return true;
    std::vector<CZAVEntity*> columns;
    n->GetConnectedEntities(11, columns, 0);
    for (CZAVEntity* c : columns)
      if (FirstLoadOf(c, out)) return true;
  }
  if (m4vDbGroup* grids = storey->GetGroup(-2))
    for (const m4vUniqueID& uid : grids->zIds())
      if (CZAVGrid* g = g_pModelProject->GetById<CZAVGrid>(uid); IsLiveBlock(g) && OnGrid(g, x, y))
        for (int kind : {12, 1, 21}) {
          std::vector<CZAVEntity*> members;
          g->GetMembersOfKind(kind, members);
          for (CZAVEntity* m : members)
            if (FirstLoadOf(m, out)) return true;
        }
  return false;
}

bool Resolve(const std::wstring& token, std::vector<vDrawDbEntity*>& out) {
  const auto at = token.find(L'@');
  if (at == std::wstring::npos || !g_pModelProject) return false;
  const std::wstring form = token.substr(0, at);
  double x = 0, y = 0;
  if (std::swscanf(token.c_str() + at + 1, L"%lf,%lf", &x, &y) != 2) return false;
  CZAVBzcInfo* storey = CModelProject::GetCurrentBzc();
  if (!storey) return false;
  if (form == L"node") {
    CZAVNode* n = storey->GetLayerGJ() ? storey->GetLayerGJ()->FindNodeAt(x, y, kReach) : nullptr;
    return n && FirstInsert(n, out);
  }
  if (form == L"column") {
    CZAVNode* n = storey->GetLayerGJ() ? storey->GetLayerGJ()->FindNodeAt(x, y, kReach) : nullptr;
    if (!n) return false;
    if (m4vDbGroup* columns = storey->GetGroup(11))
      for (const m4vUniqueID& uid : columns->zIds())
        if (auto* c = CZAVColumn::Cast(g_pModelProject->GetById<CZAVEntity>(uid));
            IsLiveBlock(c) && c->GetNodeIndex() == GetBlockIdIndex(n))
          return FirstInsert(c, out);
    return false;
  }
  if (form == L"load") return ResolveLoad(storey, x, y, out);
  if (form == L"room") {
    if (m4vDbGroup* slabs = storey->GetGroup(65))
      for (const m4vUniqueID& uid : slabs->zIds())
        if (auto* s = CZAVSlab::Cast(g_pModelProject->GetById<CZAVEntity>(uid)); IsLiveBlock(s) && s->ContainsPoint(x, y) == 1)
          return FirstInsert(s, out);
    return false;
  }
  // Members on grid lines: the first of the kind on the first grid line passing there.
  static const std::map<std::wstring, int> onGrid = {{L"wall", 1}, {L"beam", 12}, {L"window", 21}, {L"plao", 62}};
  const auto member = onGrid.find(form);
  if (form != L"grid" && member == onGrid.end()) return false;
  if (m4vDbGroup* grids = storey->GetGroup(-2))
    for (const m4vUniqueID& uid : grids->zIds())
      if (CZAVGrid* g = g_pModelProject->GetById<CZAVGrid>(uid); IsLiveBlock(g) && OnGrid(g, x, y)) {
        if (member == onGrid.end()) return FirstInsert(g, out);
        std::vector<CZAVEntity*> members;
        g->GetMembersOfKind(member->second, members);
        for (CZAVEntity* e : members)
          if (IsLiveBlock(e)) return FirstInsert(e, out);
      }
  return false;
}

// Geometric picks (point, window, crossing, polygon) meet rooms by their outline, a point inside
// included, and nodes by their position: neither draws anything in plan.
bool PlanOutline(const m4vDbBlock* block, std::vector<std::vector<m4vPoint3d>>& outlines, bool& area) {
  if (const auto* slab = CZAVSlab::Cast(const_cast<m4vDbBlock*>(block))) {
    std::vector<m4vPoint2d> points;
    if (!slab->GetOutlinePoints(points) || points.size() < 3) return false;
    std::vector<m4vPoint3d> ring;
    for (const m4vPoint2d& p : points) ring.emplace_back(p.x, p.y, 0.0);
    ring.push_back(ring.front());
    outlines.push_back(std::move(ring));
    area = true;
    return true;
  }
  if (const auto* node = CZAVNode::Cast(const_cast<m4vDbBlock*>(block))) {
    double x = 0, y = 0;
    node->GetXY(x, y);
    outlines.push_back({m4vPoint3d(x, y, 0.0)});
    return true;
  }
  return false;
}

const bool registered = [] {
  zavplat::SetPickRefResolver(Resolve);
  zavplat::SetPickOutlineProvider(PlanOutline);
  return true;
}();

}  // namespace
