#include "StoreyCopy.h"

#include <cmath>
#include <vector>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "axis/ZAVAxis.h"
#include "beam/ZAVBeam.h"
#include "column/ZAVColumn.h"
#include "core/ColumnCreators.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "core/SlabGeneration.h"
#include "core/WallOpeningCreators.h"
#include "plugin/ProjectServices.h"
#include "opening/ZAVWindow.h"
#include "slab/ZAVSlab.h"
#include "wall/ZAVWall.h"

bool StoreyIdMap::RemapIndex(int& index) const {
  const auto it = map_.find(index);
  if (it == map_.end()) return false;
  index = it->second;
  return true;
}

namespace {

constexpr double kSlabMatchDistance = 50.0;  // mm between inside points

// The live members of a storey's group of one kind, of class T.
template <class T>
std::vector<T*> Members(CZAVBzcInfo* storey, int kind) {
  std::vector<T*> out;
  m4vDbGroup* g = storey->GetGroup(kind);
  if (!g || !g_pModelProject) return out;
  for (const m4vUniqueID& uid : g->zIds()) {
    T* e = g_pModelProject->GetById<T>(uid);
    if (e && !e->isErased()) out.push_back(e);
  }
  return out;
}

// Custom properties, then the loads, of the source onto its copy.
void CopyData(CZAVEntity* copy, const CZAVEntity* source) {
  copy->CopyCustomProperties(source);
  copy->CopyLoads(source, true, false, true);
}

// The common tail of every copied element: data, placement into the target's natural
// storeys, the id map.
void Finish(CZAVBzcInfo* target, StoreyIdMap& map, const CZAVEntity* source, CZAVEntity* copy, bool withData = true) {
  if (withData) CopyData(copy, source);
  InsertBlockIntoZrcs(target, copy->GetKind(), copy);
  map.Add(GetBlockIdIndex(source), GetBlockIdIndex(copy));
}

template <class T>
T* Mapped(const StoreyIdMap& map, int index) {
  if (index < 0 || !map.RemapIndex(index)) return nullptr;
  return g_pModelProject->GetByIndex<T>(index);
}

void CopyGridNetwork(CZAVBzcInfo* source, CZAVBzcInfo* target, StoreyIdMap& map) {
  for (CZAVNode* n : Members<CZAVNode>(source, -1)) {
    double x = 0, y = 0;
    int id = 0, eon = 0;
    n->GetData(x, y, id, eon);
    if (CZAVNode* copy = AddNode(target, 0, x, y, eon, 0, 1)) Finish(target, map, n, copy);
  }
  for (CZAVGrid* g : Members<CZAVGrid>(source, -2)) {
    int axis = -1, n1 = -1, n2 = -1;
    g->GetAxisAndNodeidNew(axis, n1, n2);
    CZAVNode* start = Mapped<CZAVNode>(map, n1);
    CZAVNode* end = Mapped<CZAVNode>(map, n2);
    CZAVNode* centre = nullptr;
    if (g->IsArc()) {
      CZAVNode* c = g->GetCenNode();
      centre = c ? Mapped<CZAVNode>(map, GetBlockIdIndex(c)) : nullptr;
      if (!centre) continue;
    }
    if (!start || !end) continue;
    if (CZAVGrid* copy = AddGrid(target, 0, start, end, centre, nullptr, 1)) Finish(target, map, g, copy);
  }
  for (CZAVAxis* a : Members<CZAVAxis>(source, -3)) {
    CZAVNode* first = Mapped<CZAVNode>(map, a->GetNode1Index());
    CZAVNode* second = Mapped<CZAVNode>(map, a->GetNode2Index());
    if (!first || !second) continue;
    CZAVAxis* copy = AddAxis(target, 0, first, second, a->IsArc() ? 1 : 0, CString());
    if (!copy) continue;
    {
      EntityWriteScope w(copy);
      copy->SetName(a->GetName());
    }
    Finish(target, map, a, copy);
    EntityWriteScope w(copy);
    for (unsigned gi : a->GetGridList()) {
      int index = static_cast<int>(gi);
      if (map.RemapIndex(index)) copy->AddGridID(index);
    }
  }
}

void CopyMembers(CZAVBzcInfo* source, CZAVBzcInfo* target, StoreyIdMap& map, int slabFlag) {
  for (CZAVWall* w : Members<CZAVWall>(source, 1)) {
    CZAVGrid* grid = Mapped<CZAVGrid>(map, w->GetGridIndex());
    if (!grid) continue;
    const CZAVWall::Placement p = w->GetPlacementValues();
    CZAVWall* copy = AddWall(target, 0, w->GetDefinitionIndex(), grid, p.EA, p.EZ, p.EZ1, p.EZ2, 1, p.EA1, p.EX1,
                             p.EX2, p.EZ3, p.sloping);
    if (!copy) continue;
    Finish(target, map, w, copy);
    copy->CopyPrefabFrom(w);
  }
  for (CZAVWindow* o : Members<CZAVWindow>(source, 21)) {
    if (o->GetGridIndex() == -1) continue;
    CZAVGrid* grid = Mapped<CZAVGrid>(map, o->GetGridIndex());
    if (!grid) continue;
    int def = 0, gridId = 0, ec = 0, ez = 0;
    o->GetPlacement(def, gridId, ec, ez);
    CZAVWindow* copy = AddWindow(target, 0, o->GetDefinitionIndex(), grid, ec, ez, o->GetDR(), 1);
    if (!copy) continue;
    {
      EntityWriteScope w(copy);
      copy->SetDR(o->GetDR());
    }
    Finish(target, map, o, copy);
  }
  for (CZAVBeam* b : Members<CZAVBeam>(source, 12)) {
    CZAVGrid* grid = Mapped<CZAVGrid>(map, b->GetGridIndex());
    if (!grid) continue;
    if (CZAVBeam* copy = b->CopyToFloor(target, grid)) Finish(target, map, b, copy, false);
  }
  if (!Members<CZAVEntity>(source, 14).empty()) zavsvc::NotAvailable(L"storey copy of secondary beams");
  for (CZAVColumn* c : Members<CZAVColumn>(source, 11)) {
    CZAVNode* node = Mapped<CZAVNode>(map, c->GetNodeIndex());
    if (!node) continue;
    int def = 0, nodeId = 0, ex = 0, ey = 0, ez = 0;
    double ag = 0;
    c->GetPlacementNoId(def, nodeId, ex, ey, ez, ag);
    CZAVColumn* copy = AddColumn(target, 0, c->GetDefinitionIndex(), node, ex, ey, ez, ag, 1);
    if (!copy) continue;
    Finish(target, map, c, copy);
    copy->CopyPrefabFrom(c);
  }
  if (slabFlag == 1) {
    FormFloorSlabs(0, target, 0);
    const std::vector<CZAVSlab*> sources = Members<CZAVSlab>(source, 65);
    for (CZAVSlab* s : Members<CZAVSlab>(target, 65)) {
      double x = 0, y = 0;
      s->GetInsidePoint(x, y);
      for (CZAVSlab* from : sources) {
        double fx = 0, fy = 0;
        from->GetInsidePoint(fx, fy);
        if (std::hypot(fx - x, fy - y) > kSlabMatchDistance) continue;
        EntityWriteScope w(s);
        s->CopyRecordFrom(*from);
        s->SetInsidePoint(x, y);
        CopyData(s, from);
        break;
      }
    }
  }
  // Kinds whose entities are not built yet say so rather than vanish without a word.
  const struct {
    int kind;
    const wchar_t* what;
  } absent[] = {{13, L"storey copy of braces"}, {62, L"storey copy of cantilever slabs"},
                {71, L"storey copy of moving loads"}, {81, L"storey copy of crane loads"},
                {41, L"storey copy of stairs"}, {169, L"storey copy of filler walls"},
                {101, L"storey copy of rafts"}, {103, L"storey copy of piles"},
                {104, L"storey copy of foundation beams"}, {105, L"storey copy of pile caps"},
                {106, L"storey copy of footings"}};
  for (const auto& a : absent)
    if (!Members<CZAVEntity>(source, a.kind).empty()) zavsvc::NotAvailable(a.what);
}

}  // namespace

CZAVBzcInfo* AddStandardFloor(CZAVBzcInfo* source, int mode, int& id, int height, int slabFlag) {
  if (!source || source->GetKind() != -4 || !g_pModelProject) return nullptr;
  CZAVBzcInfo* target = nullptr;
  if (id != 0) {
    // A caller's storey: it must be a standard storey (nothing is created otherwise).
    target = CZAVBzcInfo::Cast(g_pModelProject->GetObjectById(id));
    if (!target || target->isErased()) return nullptr;
  }
  EntityEditScope edit;
  double dead = 0, live = 0;
  int params[CZAVBzcInfo::kParams] = {};
  int sourceId = 0;
  source->GetData(dead, live, params, sourceId);
  if (height == 0) height = source->GetHeight();
  if (!target) {
    const int newId = GetProjectIdCounter();
    target = AddBzcInfo(newId, dead, live, params, 0);
    if (!target) return nullptr;
    id = target->GetID();
    EntityWriteScope w(target);
    target->SetHeight(height);
    target->SetLLReduce(source->GetLLReduce());
    // The default natural storey takes the new height.
    std::vector<CZAVZrcInfo*> zrcs;
    target->GetZrcList(zrcs);
    for (CZAVZrcInfo* z : zrcs) {
      EntityWriteScope wz(z);
      int h = 0, l = 0;
      z->GetHeightLevel(h, l);
      z->SetHeightLevel(height, l);
    }
  }
  g_pModelProject->SetCurrentBzcId(id);
  StoreyIdMap map;
  CopyGridNetwork(source, target, map);
  if (mode == 0) CopyMembers(source, target, map, slabFlag);
  return target;
}
