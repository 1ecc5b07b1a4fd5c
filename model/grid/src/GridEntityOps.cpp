#include "grid/GridEntityOps.h"

#include <cmath>

#include <LayerGJ.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <load/ZAVLoad.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <wall/ZAVWall.h>

#include "grid/GridCurve.h"
#include "grid/GridHelpers.h"

namespace {

std::vector<CZAVEntity*> MembersOf(const CZAVGrid* g) {
  std::vector<CZAVEntity*> out;
  for (unsigned m : g->GetMemberIDs())
    if (CZAVEntity* e = GetEntityByIndexInOwnerDb(g, static_cast<int>(m)); e && !e->isErased()) out.push_back(e);
  return out;
}

// Member end values exchanged and the side offset negated: the same member seen from the other
// end of its line.
void TurnMemberRound(CZAVEntity* e) {
  EntityWriteScope w(e);
  if (auto* b = CZAVBeam::Cast(e)) {
    const int e1 = b->GetElevation1(), e2 = b->GetElevation2();
    b->SetElevation1(e2);
    b->SetElevation2(e1);
    b->SetOffset(-b->GetOffset());
    b->ReverseEnds();
  } else if (auto* wl = CZAVWall::Cast(e)) {
    const int z1 = wl->GetEZ1(), z2 = wl->GetEZ2(), z = wl->GetEZ(), z3 = wl->GetEZ3();
    const int x1 = wl->GetEX1(), x2 = wl->GetEX2();
    wl->SetEZ1(z2);
    wl->SetEZ2(z1);
    wl->SetEZ(z3);
    wl->SetEZ3(z);
    wl->SetEX1(x2);
    wl->SetEX2(x1);
    wl->SetEA(-wl->GetEA());
  }
}

// A member's loads measured from the other end (by the length of its grid as it stands).
void ReverseMemberLoads(CZAVEntity* e) {
  if (!CZAVBeam::Cast(e) && !CZAVWall::Cast(e)) return;
  if (const ZavIndexList* list = e->GetLoadList())
    for (int idx : ZavIndexList(*list))
      if (CZAVLoad* l = GetLoadByIndex(e, idx)) l->Reverse();
}

}  // namespace

double GridRadius(const CZAVGrid* g) {
  if (!g || !g->IsArc()) return 0.0;
  double a, b, r, c, d;
  g->GetGeometry(a, b, r, c, d, 1);
  return r;
}

bool GridArcDegrees(const CZAVGrid* g, double& cx, double& cy, double& r, double& a1, double& a2) {
  if (!g || !g->IsArc() || !g->GetCenNode() || !g->GetNode1() || !g->GetNode2()) return false;
  g->GetGeometry(cx, cy, r, a1, a2, 1);
  return true;
}

bool GridEndPoints(const CZAVGrid* g, double& x1, double& y1, double& e1, double& x2, double& y2, double& e2) {
  return g && g->GetEndPoints(x1, y1, e1, x2, y2, e2);
}

void ChangeGridNode(CZAVGrid* g, int index, int which, int flag) {
  if (!g || which < 0 || which > 2) return;
  if (!GetNodeByIndexInOwnerDb(g, index)) {
    DebugHook(L"网格节点不对，改变失败");
    return;
  }
  g->ChangeNode(index, which, flag);
}

void ReverseGrid(CZAVGrid* g, int members) {
  if (!g) return;
  const std::vector<CZAVEntity*> turned = members ? MembersOf(g) : std::vector<CZAVEntity*>{};
  for (CZAVEntity* m : turned) ReverseMemberLoads(m);
  g->Reverse(0);
  for (CZAVEntity* m : turned) TurnMemberRound(m);
}

void EraseGridWithMembers(CZAVGrid* g) {
  if (g) g->EraseWithMembers(nullptr, 1, -1);
}

CZAVGrid* FindGridByNodes(CLayerGJ*, CZAVNode* n1, CZAVNode* n2, CZAVNode* centre, CZAVGrid* skip) {
  if (!n1 || !n2) return nullptr;
  const int i2 = GetBlockIdIndex(n2), ic = centre ? GetBlockIdIndex(centre) : -1;
  std::vector<CZAVEntity*> grids;
  n1->GetConnectedEntities(-2, grids, 0);
  for (CZAVEntity* e : grids) {
    CZAVGrid* g = CZAVGrid::Cast(e);
    if (!g || g->isErased() || g == skip) continue;
    if (skip && g->IsArc() != skip->IsArc()) continue;
    if (centre ? (!g->IsArc() || g->GetCenidNew() != ic) : g->IsArc()) continue;
    if (g->GetNode1idNew() == i2 || g->GetNode2idNew() == i2) return g;
  }
  return nullptr;
}

void MergeNodeInto(CZAVNode* dup, CZAVNode* kept, std::vector<CZAVEntity*>* voids) {
  if (!dup || !kept || dup == kept) return;
  const int from = GetBlockIdIndex(dup), to = GetBlockIdIndex(kept);
  const ZavIndexList attached = dup->GetConnectedIDs();
  for (int idx : attached) {
    CZAVEntity* e = GetEntityByIndexInOwnerDb(dup, idx);
    if (!e || e->isErased()) continue;
    if (CZAVGrid* g = CZAVGrid::Cast(e)) {
      if (g->GetNode1idNew() == from) ChangeGridNode(g, to, 0, 1);
      if (g->GetNode2idNew() == from) ChangeGridNode(g, to, 1, 1);
      if (g->GetCenidNew() == from) ChangeGridNode(g, to, 2, 1);
      if (g->GetNode1idNew() == g->GetNode2idNew()) {
        if (voids) voids->push_back(g);
        EraseGridWithMembers(g);
      }
      continue;
    }
    {
      EntityWriteScope w(e);
      e->SetNodeIndex(to);
    }
    EntityWriteScope w(kept);
    kept->AddConnectedID(idx);
  }
  dup->Remove(nullptr, 1, -1);
}

void SetNodePositionFromPoint(CZAVNode* node, const CNodePt& p) {
  if (node) node->SetPositionFromPoint(0, p);
}
