// Members refitted to their piece after a grid line is cut: a sloping wall's extension at the
// cut, a variable-section beam's definition.
#include <cmath>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <definitions/DefinitionFrame.h>
#include <definitions/ZAVColumnDef.h>
#include <defservices/DefinitionReuse.h>
#include <grid/GridPieces.h>
#include <wall/ZAVWall.h>

namespace {

int RoundToInt(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

double PlanDistance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

}  // namespace

int CZAVWall::FitExtensionToGridPiece(const m4vPoint3d& p1, const m4vPoint3d& p2, const m4vPoint3d& q) {
  const CZAVGrid* grid = GetGrid();
  if (!IsSloping() || !grid || grid->IsArc()) return 0;
  const CZAVNode* a = grid->GetNode1();
  const CZAVNode* b = grid->GetNode2();
  if (!a || !b) return 0;
  double ax, ay, bx, by;
  a->GetXY(ax, ay);
  b->GetXY(bx, by);
  const bool start = PlanDistance(ax, ay, q.x, q.y) < 50;
  if (!start && PlanDistance(bx, by, q.x, q.y) >= 50) return 0;
  const double d = PlanDistance(p1.x, p1.y, q.x, q.y), L = PlanDistance(p1.x, p1.y, p2.x, p2.y);
  const double lo = -GetEX1(), hi = L + GetEX2();
  const int v = d > hi ? RoundToInt(hi - d) : (d < lo ? RoundToInt(lo - d) : 0);
  zavdef::WriteBracket bracket(this);
  if (start)
    SetEX1(-v);
  else
    SetEX2(v);
  return 1;
}

int FitBeamSectionToGridPiece(CZAVBeam* beam, const m4vPoint2d& a, const m4vPoint2d& b, const m4vPoint2d& c,
                              const m4vPoint2d& d) {
  const CZAVColumnDef* def = beam ? beam->GetDef() : nullptr;
  if (!def) return 0;
  const int kind = def->GetSectionKind();
  if (kind < 21 || kind > 25) return 0;
  CZAVBeamDef copy;
  copy.Assign(def);
  CZAVBeam::RefitTaperedDefinition(&copy, a, b, c, d);
  int k, w, h, u, t, dd, f, l, m, p, id = 0;
  CZAVColumnDef::GetSectionParams(&copy, k, w, h, u, t, dd, f, l, m, p, id);
  int newId = 0;
  CZAVBeamDef* found = FindOrAddBeamDef(k, w, h, u, t, dd, f, l, m, p, newId, 1, CString());
  if (!found) return 0;
  zavdef::WriteBracket bracket(beam);
  beam->SetDefinition(GetBlockIdIndex(found), found->GetID());
  return 1;
}
