// The pieces of a copied curve and the members of its data-model grid re-created on them: the
// first opening on the piece that holds its start, beams (haunches and end values kept only at
// the ends of the whole line), walls, and on an uncut grid its cantilever slab. A reused
// existing grid gives up its own beams (and plain walls) where the copy brings that kind.
#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <base/EntityProperties.h>
#include <beam/ZAVBeam.h>
#include <core/BeamCreators.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <core/PlaoCreators.h>
#include <core/WallOpeningCreators.h>
#include <grid/GridPieces.h>
#include <opening/ZAVWindow.h>
#include <opening/ZAVWindowDef.h>
#include <plao/ZAVPlao.h>
#include <wall/ZAVWall.h>
#include <zavND/elements.h>
#include <zavND/plao.h>
#include <zavND/project.h>
#include <zavND/wall.h>

#include "grid/GridEntityOps.h"
#include "grid/GridHelpers.h"
#include "grid/edit/AlgorithmGridEditCopy.h"
#include "grid/edit/DataModelLookups.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

double PlanLength(const CNodePt* a, const CNodePt* b, const CZAVGrid* piece) {
  const lqGeo::lqPoint2D p = a->GetPoint2D(), q = b->GetPoint2D();
  const CZAVNode* c = piece && piece->IsArc() ? piece->GetCenNode() : nullptr;
  if (!c) return p.DistanceTo(q);
  double cx, cy;
  c->GetXY(cx, cy);
  const lqGeo::lqPoint2D cc(cx, cy);
  double sweep = cc.RadianTo(q) - cc.RadianTo(p);
  if (sweep <= 0) sweep += kTwoPi;
  return cc.DistanceTo(p) * sweep;
}

// Length of the data-model grid: its arc about the centre node counter-clockwise from the
// start to the end, or the distance of its ends.
double DataGridLength(const zavND::CZavData_Grid* d) {
  const zavND::CZavData_Node* s = d->GetNode1Ptr();
  const zavND::CZavData_Node* e = d->GetNode2Ptr();
  if (!s || !e) return 0.0;
  const bool space = d->GetLayerID() == -1;
  const double dz = space ? e->GetEon() - s->GetEon() : 0.0;
  if (const zavND::CZavData_Node* c = d->IsArc() ? d->GetCenNodePtr() : nullptr) {
    const lqGeo::lqPoint2D cc(c->GetX(), c->GetY()), p(s->GetX(), s->GetY()), q(e->GetX(), e->GetY());
    double sweep = cc.RadianTo(q) - cc.RadianTo(p);
    if (sweep <= 0) sweep += kTwoPi;
    return cc.DistanceTo(p) * sweep;
  }
  return std::sqrt(std::pow(e->GetX() - s->GetX(), 2) + std::pow(e->GetY() - s->GetY(), 2) + dz * dz);
}

// Start of an opening along a line of length L: centred (EC 0), from the start (EC > 0) or
// with its far edge EC from the end (EC < 0).
double OpeningStart(int ec, int width, double L) {
  if (ec == 0) return L * 0.5 - width * 0.5;
  if (ec > 0) return ec;
  return L - width + ec;
}

int WindowWidth(const zavND::CZavData_Window* w) {
  auto* def = g_pModelProject ? g_pModelProject->GetByIndex<CZAVWindowDef>(static_cast<int>(w->GetDefidNew())) : nullptr;
  return def ? def->GetWidth() : 0;
}

std::vector<CZAVEntity*> MembersOfKind(CZAVGrid* g, int kind) {
  std::vector<CZAVEntity*> out;
  g->GetMembersOfKind(kind, out);
  return out;
}

}  // namespace

int CAlgorithmGrid_Edit_Copy::CreateGrids(CGridCurve* c, CZAVBzcInfo*, BlockList& newGrids) {
  std::vector<m4vDbBlock*> made;
  const int any = WritePieces(c, 1, made);
  newGrids.insert(newGrids.end(), made.begin(), made.end());
  return any;
}

int CAlgorithmGrid_Edit_Copy::ModifyGrid(CGridCurve* c, std::vector<m4vDbBlock*>& pieces, m4vDbBlock** duplicate) {
  if (c->GetSplitPoints().empty()) return WritePieces(c, 2, pieces);
  CarryGridMembers(c->GetSourceGrid(), c->GetGrid());
  return SplitGrid(c, pieces, duplicate);
}

int CAlgorithmGrid_Edit_Copy::WritePieces(CGridCurve* c, int mode, std::vector<m4vDbBlock*>& list) {
  std::vector<CNodePt*> pts;
  pts.push_back(c->GetStart());
  for (CNodePt* p : c->GetSplitPoints()) pts.push_back(p);
  pts.push_back(c->GetEnd());
  for (std::size_t i = 0; i + 1 < pts.size();) {
    if (pts[i] && pts[i + 1] && pts[i]->GetNode() == pts[i + 1]->GetNode())
      pts.erase(pts.begin() + static_cast<long>(i));
    else
      ++i;
  }
  if (pts.size() < 2) return 0;
  const bool splits = !c->GetSplitPoints().empty();
  CGridSplit r(nullptr, static_cast<int>(pts.size()) - 1);
  r.flag = c->GetChanged();
  r.reversed = c->GetReversed();
  r.nodePoints = pts;
  CZAVNode* centre = c->IsArc() && c->GetCentre() ? c->GetCentre()->GetNode() : nullptr;
  int made = 0;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    if (splits || mode != 2) {
      if (CZAVGrid* g = WriteEditPiece(c, storey_, r, i, centre, splits)) {
        list.push_back(g);
        made = 1;
      }
    } else {
      r.pieceGrids[i] = c->GetGrid();
      r.pieceValues[i] = 0;
    }
  }
  const std::int64_t data = c->GetData();
  if (data > 0) PlaceCopiedMembers(&r, FindDataGrid(project_, static_cast<int>(data - 1)));
  return made;
}

void CAlgorithmGrid_Edit_Copy::PlaceCopiedMembers(CGridSplit* r, zavND::CZavData_Grid* D) {
  if (!D || !project_) return;
  const int n = static_cast<int>(r->pieceGrids.size());
  r->flag = 0;
  r->mode = op_;
  const double L = DataGridLength(D);

  // The data-model elements on the grid, in list order.
  std::vector<zavND::CZavData_Base*> elements;
  bool beams = false, walls = false, varying = false, sloping = false;
  for (zavND::IdNew id : D->GetConnectedEntRef()) {
    zavND::CZavData_Base* x = project_->FindEnt(id);
    elements.push_back(x);
    if (!x) continue;
    if (auto* b = zavND::CZavData_Beam::Cast(x)) {
      beams = true;
      varying = varying || b->GetDataRef().EZ1 != b->GetDataRef().EZ2;
    }
    if (auto* w = zavND::CZavData_Wall::Cast(x)) {
      walls = true;
      varying = varying || w->GetDataRef().EZ1 != w->GetDataRef().EZ2;
      sloping = sloping || w->GetDataRef().Sloping != 0;
    }
  }
  const zavND::CZavData_Window* W = nullptr;
  for (zavND::CZavData_Base* x : elements)
    if ((W = zavND::CZavData_Window::Cast(x)) != nullptr) break;

  // The opening's piece and its distance from that piece's start.
  int target = -1;
  double d = 0.0;
  if (W && r->nodePoints.size() == 2) {
    target = 0;
    d = W->GetDataRef().EC;
  } else if (W) {
    const int B = WindowWidth(W);
    d = OpeningStart(W->GetDataRef().EC, B, L);
    if (r->reversed && (op_ == kMirror || op_ == kRotate)) d = L - d - B;
    if (d < 0) d = d - L + B;
    d /= 1000.0;
  }
  std::vector<double> lengths;
  double S = 0.0;
  for (int i = 0; i < n; ++i) {
    const double len = PlanLength(r->nodePoints[i], r->nodePoints[i + 1], CZAVGrid::Cast(r->pieceGrids[i])) / 1000.0;
    lengths.push_back(len);
    S += len;
    if (W && r->nodePoints.size() > 2 && target < 0 && S > d) {
      target = i;
      d = (d - (S - len)) * 1000.0;
    }
  }

  for (int j = 0; j < n; ++j) {
    auto* P = CZAVGrid::Cast(r->pieceGrids[j]);
    if (!P || !IsLiveBlock(P) || static_cast<int>(D->GetidNew()) == GetBlockIdIndex(P)) continue;
    std::vector<CZAVWall*> slopingWalls;
    if (r->pieceValues[j] == 0) {
      if (beams)
        for (CZAVEntity* b : MembersOfKind(P, 12)) b->Remove(nullptr, 1, -1);
      if (walls)
        for (CZAVEntity* e : MembersOfKind(P, 1))
          if (auto* w = CZAVWall::Cast(e)) {
            if (w->IsSloping())
              slopingWalls.push_back(w);
            else
              w->Remove(nullptr, 1, -1);
          }
    }
    if (W && j == target) {
      int ec = static_cast<int>(d);
      if (r->nodePoints.size() > 2) {
        ec = RoundToInt(d);
        if (ec == 0) ec = 1;  // 0 would mean centred
      }
      const zavND::clsAppWindow& w = W->GetDataRef();
      if (CZAVWindow* o = AddWindow(storey_, 0, static_cast<int>(W->GetDefidNew()), P, ec, w.EZ, w.DR, 1)) {
        EntityWriteScope ow(o);
        o->SetDR(w.DR);
        InsertBlockIntoZrcs(storey_, 21, o, nullptr);
        MergePropertiesFromData(o, W);
        o->CopyLoadsFromData(W, true, true, true);
      }
    }
    {
      EntityWriteScope pw(P);
      MergePropertiesFromData(P, D);
    }
    for (zavND::CZavData_Base* X : elements) {
      if (!X) {
        DebugHook(L"CopyGj __");
        continue;
      }
      CZAVEntity* made = nullptr;
      switch (X->GetKind()) {
        case 12: {
          CZAVBeam* b = CZAVBeam::CreateFromData(X);
          if (!b) break;
          if (ZavIndexList* loads = b->GetLoadList()) loads->clear();
          if (!RegisterNewBeam(storey_, P, 0, b)) break;
          InsertBlockIntoZrcs(storey_, 12, b, nullptr);
          EntityWriteScope bw(b);
          if (r->reversed) {
            const int e1 = b->GetElevation1(), e2 = b->GetElevation2();
            b->SetElevation1(e2);
            b->SetElevation2(e1);
            b->ReverseEnds();
          }
          if (n > 1) {
            const bool haunched = b->HasHaunch() != 0;
            if (j == 0) {
              if (haunched) b->ClearHaunch(1), b->ClearHaunch(3);
              b->SetSpBeamItem(1, 0);
            } else if (j == n - 1) {
              if (haunched) b->ClearHaunch(0), b->ClearHaunch(2);
              b->SetSpBeamItem(0, 0);
            } else {
              if (haunched) b->ClearHaunch(-1);
              b->SetSpBeamItem(0, 0);
              b->SetSpBeamItem(1, 0);
            }
          }
          made = b;
          break;
        }
        case 1: {
          CZAVWall* v = AddWallFromData(storey_, P, X);
          if (!v) break;
          InsertBlockIntoZrcs(storey_, 1, v, nullptr);
          std::erase_if(slopingWalls, [&](CZAVWall* y) {
            const long long s = static_cast<long long>(y->GetEA1()) * v->GetEA1();
            return !(s > 0 || (y->GetEA1() == 0 && v->GetEA1() == 0));
          });
          made = v;
          break;
        }
        case 62:
          if (n == 1)
            if (auto* p = zavND::CZavData_Plao::Cast(X)) {
              const zavND::clsAppPlao& rec = p->GetDataRef();
              if (CZAVPlao* s = AddPlao(storey_, 0, static_cast<int>(p->GetDefidNew()), GetBlockIdIndex(P), rec.EC,
                                        rec.EZ, rec.DR, 1)) {
                InsertBlockIntoZrcs(storey_, 62, s, nullptr);
                MergePropertiesFromData(s, p);
              }
            }
          break;
        case 169:
          ReportUnavailable(169, L"filler walls of a copied grid");
          break;
        default:
          break;  // openings: the first one is placed above
      }
      if (!made) continue;
      // The whole member's loads go with a copy that stays in one piece; the share of each
      // piece of a cut copy needs the load split by length, which the load entity lacks.
      if (n == 1) {
        EntityWriteScope mw(made);
        made->CopyLoadsFromData(X, false, true, true);
      } else {
        ReportUnavailable(-12, L"loads cut to the pieces of a copied grid");
      }
    }
    for (CZAVWall* y : slopingWalls)
      if (IsLiveBlock(y)) y->Remove(nullptr, 1, -1);
  }
  if (n > 1) {
    std::vector<GridNodePoint> points;
    std::vector<CZAVGrid*> pieces;
    for (CNodePt* p : r->nodePoints) points.push_back({p->GetNode(), {p->Pos().x, p->Pos().y, p->GetElevation()}});
    for (m4vDbBlock* b : r->pieceGrids) pieces.push_back(CZAVGrid::Cast(b));
    CZAVGrid* first = pieces.front();
    if (varying && first) InterpolatePieceElevations(first, points, pieces);
    if (sloping && first) FitSlopingWallsOnPieces(first, points, pieces);
  }
}
