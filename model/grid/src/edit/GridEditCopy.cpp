// The copy command's grid algorithm: the copy storey of the first copy, node points and curves
// rebuilt from it for every placement, and the nodes that take over the copied nodes' data.
// A node point made from a data-model node carries that node as its data (the linked entity
// of a node point is a model block); a copy curve carries the CAD index of its data-model grid
// (plus one, 0 for none) as its data.
#include <algorithm>
#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVInsert.h>
#include <ZAVNode.h>
#include <base/EntityProperties.h>
#include <base/KindDispatch.h>
#include <column/ZAVColumn.h>
#include <core/ColumnCreators.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <core/SlabGeneration.h>
#include <load/ZAVLoad.h>
#include <slab/ZAVSlab.h>
#include <zavND/column.h>
#include <zavND/elements.h>
#include <zavND/project.h>
#include <zavND/storey.h>

#include "grid/edit/AlgorithmGridEditCopy.h"
#include "grid/edit/DataModelLookups.h"

using lqGeo::lqPoint3D;

namespace {

CZAVEntity* LiveEntityOf(vDrawDbEntity* obj) {
  auto* ref = CZAVInsert::cast(obj);
  if (!ref || ref->isErased()) return nullptr;
  auto* e = dynamic_cast<CZAVEntity*>(ref->GetBlock());
  return e && IsLiveBlock(e) ? e : nullptr;
}

zavND::CZavData_Node* DataNodeOf(const CNodePt* p) {
  return p ? static_cast<zavND::CZavData_Node*>(const_cast<CNodePt*>(p)->GetData()) : nullptr;
}

}  // namespace

CAlgorithmGrid_Edit_Copy::CAlgorithmGrid_Edit_Copy(CZAVBzcInfo* storey, int clearResults)
    : CAlgorithmGrid_Edit(storey, clearResults) {}

CAlgorithmGrid_Edit_Copy::~CAlgorithmGrid_Edit_Copy() = default;

void CAlgorithmGrid_Edit_Copy::BuildCopyStorey(const Selection& sel) {
  {
    std::unique_ptr<zavND::CZavData_Bzc> record(storey_->ToDataModel());
    copyStorey_ = record ? zavND::CZavData_Bzc::Cast(project_->AddEntity(record.get(), 0, 1)) : nullptr;
  }
  if (!copyStorey_) return;
  std::set<int> copySet, kinds;
  for (vDrawDbEntity* obj : sel) {
    CZAVEntity* e = LiveEntityOf(obj);
    if (!e) continue;
    const int kind = e->GetKind();
    kinds.insert(kind);
    const int idx = GetBlockIdIndex(e);
    if (auto* n = CZAVNode::Cast(e); n && kind == -1) {
      copiedNodes_.insert(idx);
      copySet.insert(idx);
      for (int a : n->GetConnectedIDs()) copySet.insert(a);
    } else if (auto* g = CZAVGrid::Cast(e); g && kind == -2) {
      copiedGrids_.insert(idx);
      copySet.insert(idx);
      copySet.insert(g->GetNode1idNew());
      copySet.insert(g->GetNode2idNew());
      if (g->IsArc()) copySet.insert(g->GetCenidNew());
      for (unsigned m : g->GetMemberIDs()) copySet.insert(static_cast<int>(m));
      std::vector<CZAVEntity*> beams;
      g->GetMembersOfKind(14, beams);
      subBeams_.insert(subBeams_.end(), beams.begin(), beams.end());
    } else if (auto* l = CZAVLoad::Cast(e); l && kind == 71) {
      if (l->IsMovingLoad()) freeLoads_.push_back(idx);
    } else if (kind == 103) {
      selPiles_.insert(e);
    } else if (kind == 169) {
      freeFillerWalls_.insert(e);
    }
  }
  for (int k : kinds)
    if (m4vDbGroup* group = storey_->GetGroup(k)) copyStorey_->ResizeGj(k, static_cast<int>(group->zIds().size()), 1);
  for (int i : copySet) {
    auto* e = g_pModelProject ? g_pModelProject->GetByIndex<CZAVEntity>(i) : nullptr;
    if (!e || !IsLiveBlock(e)) continue;
    if (const ZavIndexList* loads = e->GetLoadList())
      for (int li : *loads)
        if (CZAVLoad* load = g_pModelProject->GetLoadByIndex(static_cast<unsigned>(li)); load && IsLiveBlock(load))
          copyStorey_->SetAtGrow(i, load->ToDataModel());
    if (e->GetKind() == 65) continue;
    if (zavND::CZavData_Base* data = EntityToDataModel(e, nullptr, false)) copyStorey_->SetAtGrow(i, data);
  }
  CollectBracesOfCopiedNodes();
  CollectSlabs();
}

void CAlgorithmGrid_Edit_Copy::Edit(const Selection& sel, int, int firstRun, int op, m4vMatrix3d* frame,
                                    const m4vPoint3d& p1, const m4vPoint3d& p2, double angle,
                                    const std::vector<m4vPoint3d>&, const vDrawDbCurve*,
                                    const std::vector<vDrawDbCurve*>&) {
  SetTransform(op, frame, p1, p2, angle);
  if (!project_) {
    ReportUnavailable(-4, L"edit copy without its data-model project");
    return;
  }
  if (firstRun) BuildCopyStorey(sel);
  if (!copyStorey_) return;
  BuildCopyCurves();
  PlaceCopiedNodePoints(frame, matrix_, 1);
  AddCopyCurves();
  ClearEditNodes();
  editCurves_.clear();
  Execute();
  copyNodes_.clear();
  copyCurves_.clear();
  DeleteInvalidGrids();
  for (m4vDbBlock* b : GetNewNodes()) {
    CNodePt* p = FindNodeByIndex(GetBlockIdIndex(b));
    if (!p) continue;
    if (auto* d = DataNodeOf(p)) CopyFromDataNode(CZAVNode::Cast(b), reinterpret_cast<m4vDbBlock*>(d));
    p->SetData(nullptr);
  }
  std::map<CZAVSlab*, CZAVSlab*> copied;
  UpdateBraces();
  CopySlabs(copied);
  CopyMidSlabs();
  UpdateSecondaryBeams(matrix_, 1);
  UpdateLoads(1);
  RefreshChangedEntities();
  if (!storey_->Is3DFloor()) {
    FormFloorSlabs(0, storey_, 0);
    FormFloorMidSlabs(0, storey_, 0);
    FixCopiedSlabLoadTransfer(copied);
    UpdateStairs(copied);
    RefreshSlabLayouts();
  }
  UpdatePiles();
  CopyFillerWalls();
}

void CAlgorithmGrid_Edit_Copy::BuildCopyCurves() {
  curvesAtNode_.clear();
  // Plan storeys compare node points in plan: the elevation stays the point's own value.
  auto newPoint = [&](double x, double y, double e, int is3D) {
    auto* p = new CNodePt(lqPoint3D(x, y, e), nullptr);
    if (!is3D_) p->SetPos(lqPoint3D(x, y, 0.0));
    p->Set3D(is3D);
    return p;
  };
  for (int n : copiedNodes_) {
    zavND::CZavData_Node* d = FindDataNode(project_, n);
    if (!d) continue;
    CNodePt* p = newPoint(d->GetX(), d->GetY(), d->GetEon(), d->Is3D());
    p->SetData(d);
    copyNodes_[n] = p;
  }
  auto pointFor = [&](int id, int is3D) -> CNodePt* {
    auto it = copyNodes_.find(id);
    if (it != copyNodes_.end()) return it->second;
    auto* node = g_pModelProject ? g_pModelProject->GetByIndex<CZAVNode>(id) : nullptr;
    if (!node || !IsLiveBlock(node)) return nullptr;
    double x, y, e;
    node->GetXYEon(x, y, e);
    CNodePt* p = newPoint(x, y, e, is3D);
    copyNodes_[id] = p;
    return p;
  };
  for (int g : copiedGrids_) {
    zavND::CZavData_Grid* G = FindDataGrid(project_, g);
    if (!G) continue;
    const int is3D = G->GetLayerID() == -1 ? 1 : 0;
    CNodePt* s = pointFor(static_cast<int>(G->GetNode1idNew()), is3D);
    CNodePt* e = pointFor(static_cast<int>(G->GetNode2idNew()), is3D);
    CNodePt* c = G->IsArc() ? pointFor(static_cast<int>(G->GetCenidNew()), is3D) : nullptr;
    if (!s || !e || (G->IsArc() && !c)) continue;
    auto* curve = new CGridCurve(s, e, is3D_, c);
    RegisterCurveAtNode(s, curve);
    RegisterCurveAtNode(e, curve);
    if (c) RegisterCurveAtNode(c, curve);
    curve->SetChanged(1);
    curve->SetData(static_cast<std::int64_t>(g) + 1);
    copyCurves_[g] = curve;
  }
  CollectBracesAtNodes(copyNodes_);
}

void CAlgorithmGrid_Edit_Copy::PlaceCopiedNodePoints(m4vMatrix3d*, const lqGeo::lqMatrix3D& m, int) {
  for (auto& [n, p] : copyNodes_) {
    p->TransformBy(m);
    void* d = p->GetData();
    CNodePt* q = AddNodePoint(p);
    if (q && q != p) {
      q->SetMoved(1);
      if (d) q->SetData(d);
      ReplaceNodePointInCurves(p, q, nullptr);
      delete p;
      p = q;
    }
  }
}

void CAlgorithmGrid_Edit_Copy::AddCopyCurves() {
  for (auto& [g, c] : copyCurves_) {
    if (CGridCurve* existing = AddCurve(c)) {
      existing->SetChanged(1);
      existing->SetData(c->GetData());
      delete c;
      c = existing;
    }
  }
}

CZAVNode* CAlgorithmGrid_Edit_Copy::WriteNode(CNodePt* p, CZAVBzcInfo* storey) {
  if (!p->GetNode()) return p->CreateNode(storey);
  if (p->GetMoved()) {
    if (m4vDbBlock* d = reinterpret_cast<m4vDbBlock*>(DataNodeOf(p))) CopyFromDataNode(p->GetNode(), d);
    p->SetData(nullptr);
  }
  return nullptr;
}

void CAlgorithmGrid_Edit_Copy::CopyFromDataNode(CZAVNode* node, m4vDbBlock* dataNode) {
  auto* d = reinterpret_cast<zavND::CZavData_Node*>(dataNode);
  if (!node || !d || op_ != kCopy) return;
  CZAVBzcInfo* storey = storey_ ? storey_ : node->GetStdFloorInfo();
  {
    EntityWriteScope w(node);
    node->CopyLoadsFromData(d, false, true, true);
    MergePropertiesFromData(node, d);
  }
  std::vector<zavND::IdNew> columns;
  d->GetConnectedEnt(11, columns, 1);
  for (zavND::IdNew id : columns) {
    const auto* rec = zavND::CZavData_Column::Cast(project_->FindEnt(id));
    if (!rec) continue;
    if (node->GetColumn()) {
      DebugHook(L"CopyFromDataNode: the node has a column");
      continue;
    }
    if (CZAVColumn* c = AddColumnFromData(storey, node, 0, rec)) {
      InsertBlockIntoZrcs(storey, 11, c, nullptr);
      EntityWriteScope w(c);
      if (ZavIndexList* loads = c->GetLoadList()) loads->clear();
      c->CopyLoadsFromData(rec, false, true, true);
    }
  }
}

void CAlgorithmGrid_Edit_Copy::CollectBracesOfCopiedNodes() {
  for (int n : copiedNodes_) {
    zavND::CZavData_Node* d = FindDataNode(project_, n);
    if (!d) continue;
    std::vector<zavND::IdNew> braces;
    d->GetConnectedEnt(13, braces, 1);
    if (!braces.empty()) ReportUnavailable(13, L"braces at the copied nodes");
  }
}

void CAlgorithmGrid_Edit_Copy::CollectBracesAtNodes(const std::map<int, CNodePt*>&) {}

void CAlgorithmGrid_Edit_Copy::UpdateBraces() {}

void CAlgorithmGrid_Edit_Copy::CollectSlabs() {
  for (CZAVSlab* s : [&] {
         std::vector<CZAVSlab*> out;
         if (m4vDbGroup* group = storey_->GetGroup(65))
           for (const m4vUniqueID& uid : group->zIds())
             if (CZAVSlab* e = g_pModelProject->GetById<CZAVSlab>(uid); e && IsLiveBlock(e)) out.push_back(e);
         return out;
       }()) {
    const std::vector<int>& grids = s->GetOutlineGridList();
    if (grids.empty()) continue;
    if (std::all_of(grids.begin(), grids.end(), [&](int g) { return copiedGrids_.count(g) != 0; }))
      slabs_.push_back(s);
  }
  CollectMidSlabs();
  CollectStairs();
}

void CAlgorithmGrid_Edit_Copy::CollectMidSlabs() { CAlgorithmGrid_Edit::CollectMidSlabs(); }

void CAlgorithmGrid_Edit_Copy::UpdatePiles() {
  if (!selPiles_.empty()) ReportUnavailable(103, L"piles");
}

void CAlgorithmGrid_Edit_Copy::CopyFillerWalls() {
  if (!freeFillerWalls_.empty()) ReportUnavailable(169, L"free filler walls");
}

void CAlgorithmGrid_Edit_Copy_Subbeam::Edit(const Selection& sel, int, int firstRun, int op, m4vMatrix3d* frame,
                                            const m4vPoint3d& p1, const m4vPoint3d& p2, double angle,
                                            const std::vector<m4vPoint3d>&, const vDrawDbCurve*,
                                            const std::vector<vDrawDbCurve*>&) {
  SetTransform(op, frame, p1, p2, angle);
  if (firstRun)
    for (vDrawDbEntity* obj : sel)
      if (CZAVEntity* e = LiveEntityOf(obj); e && e->GetKind() == 14) toPlace_.push_back(e);
  if (!toPlace_.empty()) ReportUnavailable(14, L"secondary beams");
}
