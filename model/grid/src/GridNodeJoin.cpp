// The node's removal with the join of two straight grid lines that continue each other
// through it.
#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <definitions/DefinitionFrame.h>

#include "grid/GridNodeCleanup.h"

namespace {

// Kinds whose member on the second grid line lends its far-end elevation to the joined one.
constexpr int kElevationKinds[] = {12, 1, 169};

bool CarriesLoads(const CZAVGrid* g) {
  std::vector<CZAVEntity*> members;
  g->GetMembersOfKind(0, members, 0);
  for (const CZAVEntity* m : members)
    if (const ZavIndexList* loads = m->GetLoadList(); loads && !loads->empty()) return true;
  return false;
}

void RemoveGridsAt(CZAVNode* node, std::vector<CZAVEntity*>& removed) {
  std::vector<CZAVEntity*> grids;
  node->GetConnectedEntities(-2, grids, 0);
  const int self = GetBlockIdIndex(node);
  for (CZAVEntity* g : grids)
    if (IsLiveBlock(g)) static_cast<CZAVGrid*>(g)->Remove(&removed, 1, self);
}

// The two grid lines through the node when they are straight and continue each other.
bool StraightPair(CZAVNode* node, CZAVGrid*& first, CZAVGrid*& second) {
  std::vector<CZAVEntity*> grids;
  node->GetConnectedEntities(-2, grids, 0);
  if (grids.size() != 2) return false;
  first = static_cast<CZAVGrid*>(grids[0]);
  second = static_cast<CZAVGrid*>(grids[1]);
  return !first->IsArc() && !second->IsArc() && IsCollinearGrids(first, second);
}

}  // namespace

bool RemoveNodeJoiningGrids(CZAVNode* node) {
  if (!IsLiveBlock(node)) return false;
  const int self = GetBlockIdIndex(node);
  std::vector<CZAVEntity*> removed;
  CZAVGrid* first = nullptr;
  CZAVGrid* second = nullptr;
  if (!StraightPair(node, first, second)) {
    std::vector<CZAVEntity*> grids;
    node->GetConnectedEntities(-2, grids, 0);
    // Two arcs about one centre stay: an arc's join is not built.
    if (grids.size() == 2 && IsCollinearGrids(static_cast<CZAVGrid*>(grids[0]), static_cast<CZAVGrid*>(grids[1])))
      return false;
    RemoveGridsAt(node, removed);
    node->Remove(&removed, 0, -1);
    return true;
  }
  if (CarriesLoads(first) || CarriesLoads(second) || !first->GetSlabIDs().empty() || !second->GetSlabIDs().empty())
    return false;
  const bool secondStartsHere = second->GetNode1idNew() == self;
  CZAVNode* far = secondStartsHere ? second->GetNode2() : second->GetNode1();
  if (!IsLiveBlock(far)) return false;
  const int position = first->GetNode1idNew() == self ? 0 : 1;
  for (int kind : kElevationKinds) {
    std::vector<CZAVEntity*> a, b;
    first->GetMembersOfKind(kind, a, 0);
    second->GetMembersOfKind(kind, b, 0);
    if (a.empty() || b.empty()) continue;
    int b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    b[0]->GetEndElevations(b1, b2, false);
    a[0]->GetEndElevations(a1, a2, false);
    const int atFar = secondStartsHere ? b2 : b1;
    zavdef::WriteBracket bracket(a[0]);
    if (position == 0)
      a[0]->SetEndElevations(atFar, a2);
    else
      a[0]->SetEndElevations(a1, atFar);
  }
  second->Remove(&removed, 1, self);
  first->ChangeNode(GetBlockIdIndex(far), position, 1);
  first->SetGeometryCacheValid(0);
  node->Remove(&removed, 0, -1);
  first->Update(0);
  first->UpdateConnected(0, 0);
  return true;
}
