// Placement of the prototype's copies: columns at nodes, beams and walls on grid lines, wall
// openings on grid lines that carry a wall.
#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <base/EntityProperties.h>
#include <beam/ZAVBeam.h>
#include <column/ZAVColumn.h>
#include <definitions/ZAVColumnDef.h>
#include <core/BeamCreators.h>
#include <core/ColumnCreators.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <core/WallOpeningCreators.h>
#include <opening/ZAVWindow.h>
#include <wall/ZAVWall.h>
#include <cadfw.h>

#include "arrange/Prototype.h"
#include "draw/PointSide.h"

namespace {

template <class T>
std::vector<T*> MembersOfKind(const CZAVGrid* g, int kind) {
  std::vector<CZAVEntity*> all;
  g->GetMembersOfKind(kind, all, 0);
  std::vector<T*> out;
  for (CZAVEntity* e : all)
    if (T* t = T::Cast(e); t && IsLiveBlock(t)) out.push_back(t);
  return out;
}

// The offset magnitude towards the picked side; a window pick keeps the signed value.
int SidedOffset(const CZAVGrid* g, int offset, const m4vPoint3d* pick) {
  if (!pick) return offset;
  int side = 1;
  GetPointSideOfGrid(g, *pick, side);
  return std::abs(offset) * side;
}

// The model ID of the prototype's definition, read from the definition block by its index
// (column and beam prototypes keep only the index).
int DefIdOf(const CZAVEntity* proto) {
  const CZAVEntity* d = g_pModelProject ? g_pModelProject->GetByIndex<CZAVEntity>(proto->GetDefinitionIndex()) : nullptr;
  return d ? d->GetID() : proto->GetDefinitionID();
}

// The integer property "ZAV_PV_SEG" = 1 with the inherit flag: the member follows its
// prototype's segment in the photovoltaic module.
void MarkInherited(CZAVEntity* e) {
  EntityWriteScope w(e);
  SetIntProperty(e, L"ZAV_PV_SEG", 1, 1);
}

}  // namespace

bool ColumnAngleOnGrid(const CZAVGrid* grid, double nx, double ny, const m4vPoint3d* pick, int ex, int ey,
                       double& ag) {
  constexpr double kPi = 3.14159265358979;
  double a, b, r, c, d;
  grid->GetGeometry(a, b, r, c, d, 1);
  if (!grid->IsArc()) {
    ag = grid->GetAngle() * 180.0 / kPi;
    return true;
  }
  if (!pick) return false;  // inside or outside is unknown without a point
  double theta = std::atan2(ny - b, nx - a) * 180.0 / kPi;
  if (theta < 0) theta += 360.0;
  const double A = theta * kPi / 180.0 + ex / (r + ey);
  ag = A * 180.0 / kPi + (std::hypot(pick->x - a, pick->y - b) <= r ? 90.0 : -90.0);
  if (ag > 360.0) ag -= 360.0;
  if (ag < 0.0) ag += 360.0;
  return true;
}

void SetVerticalProperty(CZAVEntity* column, int value) { SetIntProperty(column, L"Vertical", value, 1); }

void RemoveVerticalProperty(CZAVEntity* column) { RemoveProperty(column, L"Vertical"); }

int PlaceColumnAtNode(CZAVNode* node, const m4vPoint3d* pick, CZAVGrid* axisGrid, const int* vertical) {
  auto* proto = CZAVColumn::Cast(g_prototypeEntity);
  if (!proto || !node || proto->GetDefinitionIndex() == -1) return 0;
  CZAVBzcInfo* storey = node->GetStdFloorInfo();
  if (!storey) return 0;
  const int ex = proto->GetEX(), ey = proto->GetEY(), ez = proto->GetEZ();
  double ag = proto->GetAG();
  CZAVGrid* ref = g_axisAngleRef > 1 && g_pModelProject ? CZAVGrid::Cast(g_pModelProject->GetObjectById(g_axisAngleRef))
                                                       : axisGrid;
  if (IsLiveBlock(ref)) {
    double x, y;
    node->GetXY(x, y);
    if (!ColumnAngleOnGrid(ref, x, y, pick, ex, ey, ag)) return 0;
  }
  const CZAVColumnDef* def = proto->GetSectionDef();
  const int shape = def ? def->GetSectionKind() : 0;
  const bool tapered = shape == 21 || shape == 22 || shape == 23 || shape == 50;
  std::vector<CZAVEntity*> at;
  node->GetConnectedEntities(11, at, 0);
  if (auto* c = at.empty() ? nullptr : CZAVColumn::Cast(at.front()); c && IsLiveBlock(c)) {
    {
      EntityWriteScope w(c);
      c->SetDefinition(proto->GetDefinitionIndex(), DefIdOf(proto));
      c->SetEX(ex);
      c->SetEY(ey);
      c->SetEZ(ez);
      c->SetAG(ag);
      if (!tapered) RemoveVerticalProperty(c);
      else if (vertical) SetVerticalProperty(c, *vertical);
    }
    if (c->GetCiteCount() > 0) return 1;
    c->Remove(nullptr, 1, -1);  // placed in no natural storey: made again below
  }
  CZAVColumn* c = AddColumn(storey, 0, proto->GetDefinitionIndex(), node, ex, ey, ez, ag, 1);
  if (!c) return 0;
  InsertBlockIntoZrcs(storey, 11, c, nullptr);
  MarkInherited(c);
  if (tapered && vertical) SetVerticalProperty(c, *vertical);
  return 1;
}

int PlaceBeamOnGrid(CZAVGrid* grid, const m4vPoint3d* pick) {
  auto* proto = CZAVBeam::Cast(g_prototypeEntity);
  if (!proto || !IsLiveBlock(grid)) return 0;
  // A grid line of no storey that is straight and shorter than 5 mm takes nothing.
  if (grid->GetFloorID() == -1 && grid->IsShorterThan(5.0)) return 0;
  CZAVBzcInfo* storey = grid->GetStdFloorInfo();
  const int H = std::abs(proto->GetSectionHeight());
  const int O = SidedOffset(grid, proto->GetOffset(), pick);
  const int S = proto->GetElevation1(), E = proto->GetElevation2();
  int updated = 0;
  for (CZAVBeam* b : MembersOfKind<CZAVBeam>(grid, 12)) {
    const int Sb = b->GetElevation1(), Eb = b->GetElevation2(), Hb = std::abs(b->GetSectionHeight());
    const bool match = S == E ? (S >= Sb - Hb && S - H <= Sb && E >= Eb - Hb && E - H <= Eb) : (Sb == S && Eb == E);
    if (!match) continue;
    EntityWriteScope w(b);
    b->SetPlacementValues(O, S, E, proto->GetRotation());
    b->SetDefinition(proto->GetDefinitionIndex(), DefIdOf(proto));
    ++updated;
  }
  if (updated) return 1;
  if (!storey) return 0;
  CZAVBeam* b = AddBeam(storey, 0, proto->GetDefinitionIndex(), grid, O, S, E, proto->GetRotation(), 1);
  if (!b) return 0;
  InsertBlockIntoZrcs(storey, 12, b, nullptr);
  MarkInherited(b);
  return 1;
}

int PlaceWallOnGrid(CZAVGrid* grid, const m4vPoint3d* pick) {
  auto* proto = CZAVWall::Cast(g_prototypeEntity);
  if (!proto || !IsLiveBlock(grid)) return 0;
  CZAVBzcInfo* storey = grid->GetStdFloorInfo();
  if (!storey) return 0;
  // The bottom may not lie above the top at either end (equal passes).
  const int H = storey->GetHeight();
  const int ez = proto->GetEZ(), ez3 = proto->GetEZ3(), top1 = H + proto->GetEZ1(), top2 = H + proto->GetEZ2();
  if (ez > top1 || ez > top2 || ez3 > top1 || ez3 > top2) {
    m4vInterfaceMgr::SetCmdLinePrompt(L"墙布置参数错误，不能布置");
    return 0;
  }
  const int O = SidedOffset(grid, proto->GetEA(), pick);
  CZAVWall::Placement p;
  p.EA = O;
  p.EZ = proto->GetEZ();
  p.EZ1 = proto->GetEZ1();
  p.EZ2 = proto->GetEZ2();
  p.sloping = proto->IsSloping();
  p.EA1 = proto->GetEA1();
  p.EX1 = proto->GetEX1();
  p.EX2 = proto->GetEX2();
  p.EZ3 = proto->GetEZ3();
  for (CZAVWall* w : MembersOfKind<CZAVWall>(grid, 1)) {
    // Vertical meets vertical; two sloping walls when they lean the same way (or neither).
    const bool match = proto->IsSloping() != w->IsSloping()
                           ? false
                           : !proto->IsSloping() || proto->GetEA1() * w->GetEA1() > 0 ||
                                 (proto->GetEA1() == 0 && w->GetEA1() == 0);
    if (!match) continue;
    {
      EntityWriteScope scope(w);
      w->SetPlacement(p);
      w->SetDefinition(proto->GetDefinitionIndex(), DefIdOf(proto));
    }
    // A sloping wall takes no openings.
    if (proto->IsSloping())
      for (CZAVWindow* o : MembersOfKind<CZAVWindow>(grid, 21)) o->Remove(nullptr, 1, -1);
    return 1;
  }
  CZAVWall* w = AddWall(storey, 0, proto->GetDefinitionIndex(), grid, p.EA, p.EZ, p.EZ1, p.EZ2, 1, p.EA1, p.EX1,
                        p.EX2, p.EZ3, p.sloping);
  if (!w) return 0;
  InsertBlockIntoZrcs(storey, 1, w, nullptr);
  MarkInherited(w);
  return 1;
}

int PlaceWindowOnGrid(CZAVGrid* grid) {
  auto* proto = CZAVWindow::Cast(g_prototypeEntity);
  if (!proto || !IsLiveBlock(grid)) return 0;
  CZAVBzcInfo* storey = grid->GetStdFloorInfo();
  if (!storey || MembersOfKind<CZAVWall>(grid, 1).empty()) return 0;  // openings go into walls
  CZAVWindow* w = AddWindow(storey, 0, proto->GetDefinitionIndex(), grid, proto->GetEC(), proto->GetEZ(),
                            proto->GetDR(), 1);
  if (!w) return 0;
  InsertBlockIntoZrcs(storey, 21, w, nullptr);
  return 1;
}
