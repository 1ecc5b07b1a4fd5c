// The standard-storey copy: grid lines of the listed members copied with their members, then
// the columns at the listed nodes.
#include <algorithm>
#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <column/ZAVColumn.h>
#include <core/ColumnCreators.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>

#include "grid/NodeSplitting.h"
#include "grid/copy/AlgorithmGridCopyBzc.h"

CAlgorithmGrid_CopyBzc::CAlgorithmGrid_CopyBzc(CZAVBzcInfo* target) : CAlgorithmGrid_Copy(target) {}

CAlgorithmGrid_CopyBzc::CAlgorithmGrid_CopyBzc(CZAVBzcInfo* target, CZAVBzcInfo* source, std::vector<int> kinds)
    : CAlgorithmGrid_Copy(target), source_(source), owned_(std::make_unique<EntityList>()) {
  kinds_ = std::move(kinds);
  entities_ = owned_.get();
  CollectSourceEntities();
}

CAlgorithmGrid_CopyBzc::CAlgorithmGrid_CopyBzc(CZAVBzcInfo* target, EntityList* entities)
    : CAlgorithmGrid_Copy(target), entities_(entities) {}

bool CAlgorithmGrid_CopyBzc::HasKind(int kind) const {
  return std::find(kinds_.begin(), kinds_.end(), kind) != kinds_.end();
}

void CAlgorithmGrid_CopyBzc::CollectMembers(const std::vector<int>& selected) {
  kinds_.assign(1, -2);
  for (int kind : {12, 1, 169, 21, 62, -1, 11, 13})
    if (std::find(selected.begin(), selected.end(), kind) != selected.end()) kinds_.push_back(kind);
}

void CAlgorithmGrid_CopyBzc::CollectSourceEntities() {
  if (!entities_) return;
  entities_->clear();
  if (!source_ || !g_pModelProject) return;
  for (int kind : kinds_) {
    m4vDbGroup* group = source_->GetGroup(kind);
    if (!group) continue;
    for (const m4vUniqueID& uid : group->zIds())
      if (CZAVEntity* e = g_pModelProject->GetById<CZAVEntity>(uid)) entities_->push_back(e);
  }
}

int CAlgorithmGrid_CopyBzc::Run() {
  IndexGridMembers();
  CopyIndexedGrids();
  return 1;
}

void CAlgorithmGrid_CopyBzc::IndexGridMembers() {
  if (!entities_) return;
  for (CZAVEntity* e : *entities_) {
    if (!e || !HasKind(e->GetKind())) continue;
    const int key = e->GetKind() == -2 ? e->GetID() : e->GetGridID();
    if (key != 0) gridIndex_[key] = e;
  }
}

void CAlgorithmGrid_CopyBzc::CopyIndexedGrids() {
  for (const auto& [key, e] : gridIndex_) {
    int result = 0;
    CGridCurve* c = AddCurveFromMember(e, &result, 1);
    CarryMembers(c, result);
  }
}

void CAlgorithmGrid_CopyBzc::IndexNodes() {
  if (!entities_ || !g_pModelProject) return;
  for (CZAVEntity* e : *entities_) {
    if (!e) continue;
    const int key = e->GetKind() == -1 ? e->GetID() : e->GetNodeID();
    if (CZAVNode* n = key ? CZAVNode::Cast(g_pModelProject->GetObjectById(key)) : nullptr) nodeIndex_[key] = n;
  }
}

void CAlgorithmGrid_CopyBzc::CopyNodeMembers() {
  IndexNodes();
  std::vector<int> nodeKinds;
  for (int kind : {11, 13})
    if (HasKind(kind)) nodeKinds.push_back(kind);
  if (nodeKinds.empty()) return;
  // Braces have no entity class here; the columns are copied.
  if (HasKind(13)) ReportUnavailable(L"braces");
  for (const auto& [key, node] : nodeIndex_) {
    std::vector<CZAVEntity*> columns;
    if (HasKind(11)) node->GetConnectedEntities(11, columns, 1);
    for (CZAVEntity* e : columns)
      if (auto* c = CZAVColumn::Cast(e)) CopyColumn(c);
  }
}

void CAlgorithmGrid_CopyBzc::CopyColumn(CZAVColumn* c) {
  CZAVNode* n = c->GetNode();
  if (!n || !storey_) return;
  double x, y, eon;
  n->GetXYEon(x, y, eon);
  int created = 0;
  CZAVNode* t = FindOrAddNodeSplittingGrids(storey_, x, y, static_cast<int>(eon), GridTolerances.first, created);
  if (!t) return;
  std::vector<CZAVEntity*> there;
  t->GetConnectedEntities(11, there, 1);
  CZAVColumn* into = there.empty() ? nullptr : CZAVColumn::Cast(there.front());
  if (into == c) return;
  if (into) {
    EntityWriteScope w(into);
    into->SetEX(c->GetEX());
    into->SetEY(c->GetEY());
    into->SetAG(c->GetAG());
    into->SetDefinition(c->GetDefinitionIndex(), c->GetDefinitionID());
    if (c->GetCapDef()) into->SetCapDef(c->GetCapDefIndex());
  } else {
    into = AddColumn(storey_, 0, c->GetDefinitionIndex(), t, c->GetEX(), c->GetEY(), c->GetEZ(), c->GetAG(), 1);
    if (!into) return;
    {
      EntityWriteScope w(into);
      into->SetCapDef(c->GetCapDefIndex());
    }
    InsertBlockIntoZrcs(storey_, 11, into, nullptr);
  }
  EntityWriteScope w(into);
  into->CopyLoads(c, true, true, true);
  into->CopyCustomProperties(c);
}
