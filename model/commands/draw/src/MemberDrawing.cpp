// Member drawing: walls and beams drawn as segments by two points or arcs through three
// points. Each finished curve goes into the current standard storey's grid network and the
// prototype is put on every grid line that the run made along it.
#include <cmath>

#include <LayerGJ.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <cadfw.h>
#include <commands/CmdServices.h>
#include <core/ModelInput.h>
#include <grid/AlgorithmGrid.h>
#include <registration/CommandRegistration.h>

#include "arrange/ArrangeParameters.h"
#include "arrange/PlacementRun.h"
#include "arrange/Prototype.h"
#include "draw/MemberDrawing.h"

namespace {

CZAVBzcInfo* CurrentStorey() { return CModelProject::GetCurrentBzc(); }

// The work-tree node a drawing command refreshes: walls 4099, beams 4097.
int WorkTreeNodeOf(int kind) { return kind == 1 ? 4099 : kind == 12 ? 4097 : 0; }

// Straight grid lines the run made whose two ends lie on the drawn segment within 50 mm.
bool EndsOnSegment(const CZAVGrid* g, const lqGeo::lqPoint3D& a, const lqGeo::lqPoint3D& b) {
  double x1, y1, e1, x2, y2, e2;
  if (g->IsArc() || !g->GetEndPoints(x1, y1, e1, x2, y2, e2)) return false;
  lqGeo::lqLine2D l(a.To2D(), b.To2D());
  return l.DisTo({x1, y1}) <= 50.0 && l.DisTo({x2, y2}) <= 50.0;
}

}  // namespace

void BeginMemberDrawing(int kind) {
  GetOrCreateKindLayer(-2, 0, 0);
  // The user snaps to nodes, grid lines, walls, filler walls and the underlay.
  zavcmd::Services().LockLayersExceptCodes({-1, -2, 1, 169, -1000}, 1, 0);
  EnsureDefinitionManagerWindow();
  CreatePrototypeEntity(kind, 1);
  if (kind != 14) ShowArrParaDialog(kind, 0);
}

void EndMemberDrawing() {
  zavcmd::Services().LockLayersByMode(0);
  if (g_prototypeEntity) {
    CloseArrParaDialog();
    DestroyPrototypeEntity();
  }
  HideDefinitionManagerBar(nullptr);
}

int PlaceDrawnMemberOnGrid(CZAVGrid* grid) { return PlacePrototypeAt(grid, nullptr); }

int AddLineMemberBetweenPoints(const m4vPoint3d& p1, const m4vPoint3d& p2) {
  CZAVEntity* proto = g_prototypeEntity;
  CZAVBzcInfo* storey = CurrentStorey();
  if (!proto || proto->GetDefinitionIndex() == -1 || !storey) return 0;
  lqGeo::lqPoint3D a(p1.x, p1.y, 0), b(p2.x, p2.y, 0);  // flattened outside the spatial module
  CAlgorithmGrid alg(storey, 0, GridTolerances.second);
  alg.InitNodes(0);
  alg.AddLine(&a, &b);
  alg.Execute();
  int placed = 0;
  for (m4vDbBlock* blk : alg.GetNewGrids())
    if (CZAVGrid* g = CZAVGrid::Cast(blk); g && EndsOnSegment(g, a, b)) placed += PlaceDrawnMemberOnGrid(g);
  if (placed) return placed;
  // Along existing grid lines: the grid lines of the path between the nodes at the two ends.
  CLayerGJ* layer = storey->GetLayerGJ();
  CZAVNode* n1 = layer ? layer->FindNodeAt(a.x, a.y, GridTolerances.second) : nullptr;
  CZAVNode* n2 = layer ? layer->FindNodeAt(b.x, b.y, GridTolerances.second) : nullptr;
  if (!n1 || !n2) return 0;
  if (m4vDbGroup* grids = storey->GetGroup(-2))
    for (const m4vUniqueID& uid : grids->zIds())
      if (CZAVGrid* g = g_pModelProject->GetById<CZAVGrid>(uid); IsLiveBlock(g) && EndsOnSegment(g, a, b))
        placed += PlaceDrawnMemberOnGrid(g);
  return placed;
}

int AddDrawnArc(const m4vPoint3d& centre, double radius, double startRad, double endRad) {
  CZAVEntity* proto = g_prototypeEntity;
  CZAVBzcInfo* storey = CurrentStorey();
  if (!proto || proto->GetDefinitionIndex() == -1 || !storey) return 0;
  double sweep = std::fmod((endRad - startRad) * 180.0 / M_PI, 360.0);
  if (sweep < 0) sweep += 360.0;
  if (sweep < 0.01 || sweep > 360.0 - 0.01) return 0;
  m4vPoint3d c{centre.x, centre.y, 0};
  CAlgorithmGrid alg(storey, 0, GridTolerances.second);
  alg.InitNodes(0);
  alg.AddArc(&c, radius, startRad, endRad);
  alg.Execute();
  int placed = 0;
  for (m4vDbBlock* blk : alg.GetNewGrids()) {
    CZAVGrid* g = CZAVGrid::Cast(blk);
    if (!g || !g->IsArc() || !g->GetCenNode()) continue;
    double x, y, z;
    g->GetCenNode()->GetXYEon(x, y, z);
    if (std::hypot(x - c.x, y - c.y) <= GridTolerances.second) placed += PlaceDrawnMemberOnGrid(g);
  }
  return placed;
}

// ---------------------------------------------------------------- shape bases

int CZAVCmdAddLine2P::IsCommandValid() { return CZAVCmd().IsCommandValid(); }

void CZAVCmdAddLine2P::Do() {
  if (!IsCommandValid()) return;
  if (memberKind_) {
    BeginMemberDrawing(memberKind_);
    if (!AskArrangeParameters(g_prototypeEntity)) {
      EndMemberDrawing();
      return;
    }
  }
  m4vSegLineCmd::Do();
  EndMemberDrawing();
  m4vInterfaceMgr::Regen();
  RebuildWorkTreeNode(WorkTreeNodeOf(memberKind_));
}

void CZAVCmdAddLine2P::OnEntityDrawn(vDrawDbCurve* e, const m4vUniqueID&) {
  if (auto* l = dynamic_cast<vDrawDbLine*>(e)) AddLineMemberBetweenPoints(l->GetVertexAt(0), l->GetVertexAt(1));
  delete e;
}

int CZAVCmdAddArc3P::IsCommandValid() { return CZAVCmd().IsCommandValid(); }

void CZAVCmdAddArc3P::Do() {
  if (!IsCommandValid()) return;
  if (memberKind_) {
    BeginMemberDrawing(memberKind_);
    if (!AskArrangeParameters(g_prototypeEntity)) {
      EndMemberDrawing();
      return;
    }
  }
  m4v3PArcCmd::Do();
  EndMemberDrawing();
  m4vInterfaceMgr::Regen();
  RebuildWorkTreeNode(WorkTreeNodeOf(memberKind_));
}

void CZAVCmdAddArc3P::OnEntityDrawn(vDrawDbCurve* e, const m4vUniqueID&) {
  if (auto* a = dynamic_cast<vDrawDbArc*>(e)) {
    double sa = a->GetStartAngle(), ea = a->GetEndAngle();
    if (a->GetClock() == 1) std::swap(sa, ea);
    AddDrawnArc(a->GetCenter(), a->GetRadius(), sa, ea);
  }
  delete e;
}

// ---------------------------------------------------------------- drawing commands

#define ZAV_DRAW_COMMAND(Cls, Base, Name, Kind) \
  class Cls : public Base {                     \
    ZAV_COMMAND_DECLARE(Cls)                    \
   public:                                      \
    Cls() { memberKind_ = Kind; }               \
  };                                            \
  ZAV_COMMAND_DEFINE(Cls)                       \
  ZAV_REGISTER_COMMAND(Cls, Name)

ZAV_DRAW_COMMAND(CZAVCmdWall2P, CZAVCmdAddLine2P, L"zav_wall_line2p", 1)
ZAV_DRAW_COMMAND(CZAVCmdBeam2P, CZAVCmdAddLine2P, L"zav_Beam_line2p", 12)
ZAV_DRAW_COMMAND(CZAVCmdWallArc3P, CZAVCmdAddArc3P, L"zav_wall_arc3p", 1)
ZAV_DRAW_COMMAND(CZAVCmdBeamArc3P, CZAVCmdAddArc3P, L"zav_Beam_arc3p", 12)
