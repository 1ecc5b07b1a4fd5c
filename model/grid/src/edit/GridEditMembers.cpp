// The members that no written grid or node carries: the room slabs whose outline is edited as
// a whole, free moving loads, and the kinds this library has no class for yet (braces, stairs,
// mid-slabs, secondary beams, piles, filler walls), which are reported "not available" when
// an edit meets one instead of being passed over in silence.
#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <core/EntityFactory.h>
#include <core/LoadCreators.h>
#include <core/ModelInput.h>
#include <load/ZAVLoad.h>
#include <slab/ZAVSlab.h>

#include "grid/edit/AlgorithmGridEdit.h"

namespace {

template <class T>
std::vector<T*> GroupOf(CZAVBzcInfo* storey, int kind) {
  std::vector<T*> out;
  m4vDbGroup* group = storey ? storey->GetGroup(kind) : nullptr;
  if (!group || !g_pModelProject) return out;
  for (const m4vUniqueID& uid : group->zIds())
    if (T* e = g_pModelProject->GetById<T>(uid); e && IsLiveBlock(e)) out.push_back(e);
  return out;
}

bool StoreyHasKind(CZAVBzcInfo* storey, int kind) {
  m4vDbGroup* group = storey ? storey->GetGroup(kind) : nullptr;
  return group && !group->zIds().empty();
}

}  // namespace

// ------------------------------------------------------------------ braces

void CAlgorithmGrid_Edit::CollectBraces() {
  for (CNodePt* p : editNodes_) {
    if (!p) continue;
    const bool own = op_ == kMove || op_ == kRotate || op_ == kStretchNode;
    auto* n = CZAVNode::Cast(own ? p->GetNode() : p->GetLinkedEntity());
    if (!n) continue;
    std::vector<CZAVEntity*> braces;
    n->GetConnectedEntities(13, braces, 1);
    if (!braces.empty()) ReportUnavailable(13, L"braces at the edited nodes");
  }
}

void CAlgorithmGrid_Edit::CollectBracesAtNodes(const std::map<int, CNodePt*>& byIndex) {
  for (CZAVNode* n : selNodes_) {
    if (!byIndex.count(GetBlockIdIndex(n))) continue;
    std::vector<CZAVEntity*> braces;
    n->GetConnectedEntities(13, braces, 1);
    if (!braces.empty()) ReportUnavailable(13, L"braces at the edited nodes");
  }
}

void CAlgorithmGrid_Edit::UpdateBraces() {
  if (!braces_.empty()) ReportUnavailable(13, L"braces at the edited nodes");
}

// ------------------------------------------------------------------ slabs and stairs

void CAlgorithmGrid_Edit::CollectSlabs() {
  std::set<int> selected;
  for (CZAVGrid* g : selGrids_) selected.insert(GetBlockIdIndex(g));
  for (CZAVSlab* s : GroupOf<CZAVSlab>(storey_, 65)) {
    const std::vector<int>& grids = s->GetOutlineGridList();
    if (grids.empty()) continue;
    bool all = true;
    for (int g : grids)
      if (!selected.count(g)) all = false;
    if (all) slabs_.push_back(s);
  }
  CollectMidSlabs();
  CollectStairs();
}

void CAlgorithmGrid_Edit::CollectMidSlabs() {
  if (StoreyHasKind(storey_, 95)) ReportUnavailable(95, L"mid-slabs");
}

void CAlgorithmGrid_Edit::CollectStairs() {
  if (!slabs_.empty() && StoreyHasKind(storey_, 41)) ReportUnavailable(41, L"stairs");
}

// A room slab keeps its values through the edit: its inside point follows the transform, so
// that the storey's slab forming finds it in the moved room.
void CAlgorithmGrid_Edit::TransformSlabs() {
  for (CZAVSlab* s : slabs_) {
    if (!IsLiveBlock(s)) continue;
    double x, y;
    s->GetInsidePoint(x, y);
    const m4vPoint3d q = frame_.Apply(m4vPoint3d{x, y, 0.0});
    EntityWriteScope w(s);
    s->SetInsidePoint(q.x, q.y);
  }
}

// The copy stands on the source's outline grids until the slab forming bounds it anew in the
// copied room (found by its transformed inside point); it takes the source's values and loads.
void CAlgorithmGrid_Edit::CopySlabs(std::map<CZAVSlab*, CZAVSlab*>& copied) {
  for (CZAVSlab* s : slabs_) {
    if (!IsLiveBlock(s)) continue;
    const std::vector<int>& grids = s->GetOutlineGridList();
    CZAVSlab* n = AddSlab(storey_, 0, static_cast<int>(grids.size()), grids.data(), s->GetOwnThickness(), s->GetCC(),
                          s->GetRoomShape(), 1, -1, -1, 0);
    if (!n) continue;
    double x, y;
    s->GetInsidePoint(x, y);
    const m4vPoint3d q = frame_.Apply(m4vPoint3d{x, y, 0.0});
    {
      EntityWriteScope w(n);
      n->CopyRecordFrom(*s);
      n->SetInsidePoint(q.x, q.y);
      if (ZavIndexList* loads = n->GetLoadList()) loads->clear();
    }
    InsertBlockIntoZrcs(storey_, 65, n, nullptr);
    EntityWriteScope w(n);
    n->CopyLoads(s, false, true, true);
    n->CopyCustomProperties(s);
    copied[s] = n;
  }
}

void CAlgorithmGrid_Edit::CopyMidSlabs() {
  if (!midSlabs_.empty()) ReportUnavailable(95, L"mid-slabs");
}

void CAlgorithmGrid_Edit::FixCopiedSlabLoadTransfer(const std::map<CZAVSlab*, CZAVSlab*>& copied) {
  for (auto [s, n] : copied) {
    if (!IsLiveBlock(s) || !IsLiveBlock(n)) continue;
    EntityWriteScope w(n);
    switch (s->GetLoadTransWay()) {
      case 1: n->SetLoadTransWay(n->GetRoomShape() == 1 ? 1 : 0); break;
      case 2: n->SetLoadTransWay(2); break;
      case 3: {
        // The receiving edges are flags per outline grid: the copy's outline runs as the
        // source's did only when the forming kept the same number of edges.
        const std::vector<int>& flags = s->GetLoadTransList();
        n->SetLoadTransWay(3);
        if (flags.size() == n->GetOutlineGridList().size()) n->SetLoadTransList(flags);
        break;
      }
      default: n->SetLoadTransWay(0); break;
    }
  }
}

void CAlgorithmGrid_Edit::RefreshSlabLayouts() {
  for (CZAVSlab* s : GroupOf<CZAVSlab>(storey_, 65))
    if (s->GetRecord().HasPrecastLayout(0)) ReportUnavailable(651, L"precast layouts of the edited slabs");
}

void CAlgorithmGrid_Edit::UpdateStairs(const std::map<CZAVSlab*, CZAVSlab*>&) {
  if (!slabs_.empty() && StoreyHasKind(storey_, 41)) ReportUnavailable(41, L"stairs");
}

// ------------------------------------------------------------------ free members

void CAlgorithmGrid_Edit::CollectSecondaryBeams() {
  for (CZAVGrid* g : selGrids_) {
    std::vector<CZAVEntity*> beams;
    g->GetMembersOfKind(14, beams);
    subBeams_.insert(subBeams_.end(), beams.begin(), beams.end());
  }
}

void CAlgorithmGrid_Edit::UpdateSecondaryBeams(const lqGeo::lqMatrix3D&, int) {
  if (!subBeams_.empty()) ReportUnavailable(14, L"secondary beams");
}

void CAlgorithmGrid_Edit::UpdateLoads(int copy) {
  for (int index : freeLoads_) {
    CZAVLoad* l = g_pModelProject ? g_pModelProject->GetLoadByIndex(index) : nullptr;
    if (!l || !IsLiveBlock(l)) continue;
    std::vector<zavND::clsPoint3d> path;
    l->GetMovingLoadVertices(path);
    for (zavND::clsPoint3d& v : path) {
      const m4vPoint3d q = frame_.Apply(m4vPoint3d{v.x, v.y, v.z});
      v.x = q.x, v.y = q.y, v.z = q.z;
    }
    if (!copy) {
      EntityWriteScope w(l);
      l->SetMovingLoadVertices(path);
      continue;
    }
    CZAVLoad* n = AddLoad(storey_, 0, l->GetLoadCase(), l->GetDefinitionIndex(), l->GetElementidNew(), 1);
    if (!n) continue;
    {
      EntityWriteScope w(n);
      n->SetMovingLoadVertices(path);
    }
    InsertBlockIntoZrcs(storey_, 71, n, nullptr);
  }
}

void CAlgorithmGrid_Edit::UpdatePiles() {
  if (!selPiles_.empty() && (op_ == kMove || op_ == kRotate || op_ == kMirror)) ReportUnavailable(103, L"piles");
}

void CAlgorithmGrid_Edit::UpdateFillerWalls(const vDrawDbCurve*) {
  if (!freeFillerWalls_.empty()) ReportUnavailable(169, L"free filler walls");
}
