#include "grid/GridEntityOps.h"

#include <cmath>

#include <LayerGJ.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <core/BeamCreators.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <core/WallOpeningCreators.h>
#include <opening/ZAVWindow.h>
#include <wall/ZAVWall.h>

#include "grid/GridCurve.h"
#include "grid/GridHelpers.h"
#include <core/ModelInput.h>

namespace {

constexpr double kPi = 3.14159265358979;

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

// Plan length of the piece of a grid between two node points (along the arc for an arc grid).
double PieceLength(const CZAVGrid* g, const CNodePt* a, const CNodePt* b) {
  const lqGeo::lqPoint2D p = a->GetPoint2D(), q = b->GetPoint2D();
  if (!g->IsArc()) return p.DistanceTo(q);
  const CZAVNode* c = g->GetCenNode();
  if (!c) return p.DistanceTo(q);
  double cx, cy;
  c->GetXY(cx, cy);
  const lqGeo::lqPoint2D cc(cx, cy);
  double sweep = cc.RadianTo(q) - cc.RadianTo(p);
  if (sweep <= 0) sweep += 2 * kPi;
  return cc.DistanceTo(p) * sweep;
}

CZAVEntity* CopyMemberOnto(CZAVEntity* m, CZAVBzcInfo* storey, CZAVGrid* piece) {
  CZAVEntity* d = m->Duplicate();
  if (!d) return nullptr;
  if (ZavIndexList* loads = d->GetLoadList()) loads->clear();  // loads stay with the original
  CZAVEntity* made = nullptr;
  if (auto* b = CZAVBeam::Cast(d)) made = RegisterNewBeam(storey, piece, 0, b);
  else if (auto* w = CZAVWall::Cast(d)) {
    w->SetGridIndex(GetBlockIdIndex(piece));
    made = RegisterNewWall(storey, piece, 0, w);
  }
  if (!made) {
    delete d;
    return nullptr;
  }
  InsertBlockIntoZrcs(storey, made->GetKind(), made, nullptr);
  return made;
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
  g->Reverse(0);
  if (members)
    for (CZAVEntity* m : MembersOf(g)) TurnMemberRound(m);
}

void EraseGridWithMembers(CZAVGrid* g) {
  if (g && !g->isErased()) g->Remove(nullptr, 1, -1);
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
  if (!node) return;
  EntityWriteScope w(node);
  node->SetXYEon(p.Pos().x, p.Pos().y, node->GetEon());
}

void SplitGridMembers(CZAVGrid* g, CGridSplit* r) {
  if (!g || !r || r->pieceGrids.empty()) return;
  CZAVBzcInfo* storey = g->GetStdFloorInfo();
  const int n = static_cast<int>(r->pieceGrids.size());
  const bool firstIsSource = r->pieceGrids[0] == g;
  const std::vector<CZAVEntity*> members = MembersOf(g);

  // The first opening goes to the piece on which it starts.
  CZAVWindow* W = nullptr;
  for (CZAVEntity* m : members)
    if ((W = CZAVWindow::Cast(m)) != nullptr) break;
  int b = -1;
  double offsetInPiece = 0.0;
  if (W) {
    double total = 0.0;
    std::vector<double> lens;
    for (int i = 0; i < n; ++i) {
      lens.push_back(PieceLength(g, r->nodePoints[i], r->nodePoints[i + 1]));
      total += lens.back();
    }
    const double d = W->GetStartOffset(total);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
      sum += lens[i];
      if (d < sum) {
        b = i;
        offsetInPiece = d - (sum - lens[i]);
        break;
      }
    }
  }
  if (r->reversed)
    for (CZAVEntity* m : members) TurnMemberRound(m);

  for (int j = 0; j < n; ++j) {
    auto* piece = CZAVGrid::Cast(r->pieceGrids[j]);
    if (!piece || piece == g) continue;
    for (CZAVEntity* m : members)
      if (CZAVBeam::Cast(m) || CZAVWall::Cast(m)) {
        CZAVEntity* c = CopyMemberOnto(m, storey, piece);
        // Haunches stay at the ends of the whole line only.
        if (auto* cb = CZAVBeam::Cast(c); cb && cb->HasHaunch()) {
          EntityWriteScope w(cb);
          if (j == n - 1) {
            cb->ClearHaunch(0);
            cb->ClearHaunch(2);
          } else {
            cb->ClearHaunch(-1);
          }
        }
      }
    if (W && j == b) {
      int ec = RoundToInt(offsetInPiece);
      if (ec == 0) ec = 1;  // 0 would mean centred
      if (CZAVWindow* c = AddWindow(storey, 0, W->GetDefinitionIndex(), piece, ec, W->GetEZ(), W->GetDR(), 1))
        InsertBlockIntoZrcs(storey, 21, c, nullptr);
    }
  }
  if (firstIsSource) {
    if (n != 1)
      for (CZAVEntity* m : members)
        if (auto* bm = CZAVBeam::Cast(m); bm && bm->HasHaunch()) {
          EntityWriteScope w(bm);
          bm->ClearHaunch(1);
          bm->ClearHaunch(3);
        }
    if (W) {
      if (b != 0) {
        W->Remove(nullptr, 1, -1);
        EntityWriteScope w(g);
        g->RemoveMemberID(GetBlockIdIndex(W));
      } else {
        int ec = RoundToInt(offsetInPiece);
        if (ec == 0) ec = 1;
        EntityWriteScope w(W);
        W->SetEC(ec);
      }
    }
  }
  std::vector<CZAVNode*> nodes;
  for (const CNodePt* p : r->nodePoints)
    if (p && p->GetNode()) nodes.push_back(p->GetNode());
  if (n > 1 && nodes.size() == r->nodePoints.size() && NeedsElevationInterpolation(g, nodes)) {
    auto pointOf = [](const CZAVNode* node) {
      double x, y, z;
      node->GetXYEon(x, y, z);
      return m4vPoint3d{x, y, z};
    };
    const m4vPoint3d P = pointOf(nodes.front()), Q = pointOf(nodes.back());
    for (int i = 0; i < n; ++i)
      if (auto* piece = CZAVGrid::Cast(r->pieceGrids[i]))
        piece->InterpolateMemberElevations(P, Q, i == 0 ? 1 : (i == n - 1 ? 0 : 2));
  }
}
