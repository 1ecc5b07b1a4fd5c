// The load's redraw: where the load sits (its target's geometry with the storey height and
// the elevation offsets) and which drawer draws its shape in the chosen display style.
#include <cmath>

#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <column/ZAVColumn.h>
#include <definitions/ZAVLoadDef.h>
#include <display/DisplayConfig.h>
#include <load/ZAVLoad.h>
#include <testkit/transcript.h>
#include <wall/ZAVWall.h>

#include "LoadDrawSupport.h"

using namespace loaddraw;

namespace {

enum { kPartMark = 1, kPartText = 2 };

// Drawers that this library does not have yet say so instead of drawing nothing silently.
void NotAvailable(const wchar_t* what, int code) {
  CString msg;
  msg.Format(L"load drawing: %ls %d not available", what, code);
  zavplat::Transcript::Instance().Record(L"log", msg.GetString());
}


// Shape 2 keeps the first, shape 3 the last `length` mm of the host; false for a zero-length
// straight host.
bool CutHost(int shape, double length, CZAVLoad::Host& h) {
  if (h.r >= 10) {
    const double sweep = length / h.r * kRadToDeg;
    if (shape == 2) h.y2 = h.x2 + sweep;
    else h.x2 = h.y2 - sweep;
    return true;
  }
  const double len = std::hypot(h.x2 - h.x1, h.y2 - h.y1);
  if (len <= 0) return false;
  const double t = length / len;
  if (shape == 2) {
    h.x2 = h.x1 + t * (h.x2 - h.x1);
    h.y2 = h.y1 + t * (h.y2 - h.y1);
    h.z2 = h.z1 + t * (h.z2 - h.z1);
  } else {
    h.x1 = t * h.x1 + (1 - t) * h.x2;
    h.y1 = t * h.y1 + (1 - t) * h.y2;
    h.z1 = t * h.z1 + (1 - t) * h.z2;
  }
  return true;
}

// The member vector for the 3-D drawers: end minus start; on an arc the chord's end to its start.
m4vVector3d HostVector(const CZAVLoad::Host& h) {
  if (h.r <= 10) return m4vVector3d(h.x2 - h.x1, h.y2 - h.y1, h.z2 - h.z1);
  double sx = h.x1, sy = h.y1, ex = h.x2, ey = h.y2;
  ArcToChord(sx, sy, h.r, ex, ey);
  return m4vVector3d(sx - ex, sy - ey, h.z1 - h.z2);
}

}  // namespace

void CZAVLoad::DrawMember3d(int shape, const double items[], Host h) {
  switch (shape) {
    case 1: case 81: case 2: case 3: case 11: case 21: case 61: {
      if ((shape == 2 || shape == 3) && !CutHost(shape, items[2] * 1000.0, h)) return;
      DrawMemberLoad3d(h.x1, h.y1, h.z1, h.r, h.x2, h.y2, h.z2, HostVector(h));
      return;
    }
    case 10:
      DrawTriangleLoad3d(h.x1, h.y1, h.z1, h.r, h.x2, h.y2, h.z2, HostVector(h));
      return;
    case 6:
      DrawFullTrapezoidLoad3d(h.x1, h.y1, h.z1, h.r, h.x2, h.y2, h.z2, HostVector(h));
      return;
    case 4: case 64: case 24:
      DrawConcentratedLoad3d(h.x1, h.y1, h.z1, h.r, h.x2, h.y2, h.z2, shape == 24 ? 0 : 1);
      return;
    case 75:
      DrawWallFaceLoad3d(h.x1, h.y1, h.z1, h.r, h.x2, h.y2, h.z2);
      return;
    default:
      NotAvailable(L"3-D member load shape", shape);
  }
}

void CZAVLoad::ReDraw() {
  if (!IsLiveBlock(this)) return;
  const CZAVLoadDef* def = GetLoadDef();
  const CZAVBzcInfo* storey = GetStdFloorInfo();
  if (!def || !storey) return;
  double items[CZAVLoadDef::kValueCount];
  def->GetParams(items);
  const int shape = def->GetLoadKind() == -1 ? -1 : def->GetSectionKind();
  const bool solid = zavdisp::IsShowLoadType() != 0;
  // No global elevation offset is kept by this project's settings: Zoff is 0.
  const int base = storey->GetHeight();

  if (static_cast<int>(rec_.ElementidNew) == -1 && shape == 78) {
    const auto& path = rec_.MovingLoadVertexVect;
    for (size_t i = 1; i < path.size(); ++i)
      DrawMemberLoadPlan(path[i - 1].x, path[i - 1].y, path[i - 1].z + base, 0, path[i].x, path[i].y,
                         path[i].z + base, 1);
    CZAVEntity::ReDraw();
    return;
  }
  CZAVEntity* target = GetTarget();
  if (!target || !IsLiveBlock(target)) return;
  const int kind = target->GetKind();

  if (kind == -1) {
    const auto* node = CZAVNode::Cast(target);
    if (!node) return;
    double x, y;
    node->GetXY(x, y);
    const double z = base + node->GetEon();
    if (solid) {
      DrawNodeLoad3d(x, y, z);
      DrawNodeLoadMark3d(x, y, z);
    } else {
      DrawNodeLoadPlan(x, y, z);
      if (target->getClassName().CompareNoCase(L"CZAVNode3D") != 0) {
        const int loadCase = GetLoadCase();
        AppendFullCircle(x, y, z, 30, LoadLayer(loadCase, kPartMark));
        DrawValueText(x, y + (GetListPosition() - 1) * 300.0, z, items[6], 0, LoadLayer(loadCase, kPartText));
      }
    }
    CZAVEntity::ReDraw();
    return;
  }
  if (kind == 11 && (shape == 5 || shape == 7 || shape == 8 || shape == 11)) {
    DrawColumnLoad(shape, solid, *static_cast<const CZAVColumn*>(target));
    CZAVEntity::ReDraw();
    return;
  }
  if (kind != 1 && kind != 12) {
    NotAvailable(L"target kind", kind);
    return;
  }
  const CZAVGrid* grid = CZAVGrid::Cast(GetEntityByIndexInOwnerDb(target, target->GetGridIndex()));
  if (!grid) return;
  CZAVLoad::Host h;
  grid->GetGeometry(h.x1, h.y1, h.r, h.x2, h.y2);
  int e1 = 0, e2 = 0;
  target->GetEndElevations(e1, e2, true);
  h.z1 = base + e1;
  h.z2 = base + e2;
  if (shape == 75 || shape == 79 || shape == 80) {
    const auto* wall = CZAVWall::Cast(target);
    h.z1 = h.z2 = wall ? wall->GetEZ() : 0;
  }
  if (shape == 79 || shape == 80) {
    DrawSlopingWallLoad(CZAVWall::Cast(target), h.x1, h.y1, h.z1, h.r, h.x2, h.y2, h.z2, 0);
    CZAVEntity::ReDraw();
    return;
  }
  if (solid) {
    DrawMember3d(shape, items, h);
    CZAVEntity::ReDraw();
    return;
  }
  switch (shape) {
    case 1: case 81: case 61:
      DrawMemberLoadPlan(h.x1, h.y1, h.z1, h.r, h.x2, h.y2, h.z2, 1);
      break;
    case 21: case 75:
      DrawMemberLoadPlan(h.x1, h.y1, h.z1, h.r, h.x2, h.y2, h.z2, 0);
      break;
    case 2: case 3:
      if (CutHost(shape, items[2] * 1000.0, h)) DrawMemberLoadPlan(h.x1, h.y1, h.z1, h.r, h.x2, h.y2, h.z2, 1);
      break;
    case 10:
      DrawTriangleLoadPlan(h.x1, h.y1, h.z1, h.r, h.x2, h.y2, h.z2);
      break;
    case 6:
      DrawFullTrapezoidLoadPlan(h.x1, h.y1, h.z1, h.r, h.x2, h.y2, h.z2);
      break;
    case 4: case 64: case 24:
      DrawConcentratedLoadPlan(h.x1, h.y1, h.z1, h.r, h.x2, h.y2, h.z2, shape == 24 ? 0 : 1);
      break;
    case 11: {
      if (h.r >= 10) ArcToChord(h.x1, h.y1, h.r, h.x2, h.y2);
      double ax, ay, bx, by, g;
      PointAlongSegment(h.x1, h.y1, h.x2, h.y2, items[3] * 1000.0, 0, ax, ay, g);
      PointAlongSegment(h.x1, h.y1, h.x2, h.y2, (items[3] + items[4]) * 1000.0, 0, bx, by, g);
      DrawMemberLoadPlan(ax, ay, h.z1, 0, bx, by, h.z2, 1);
      break;
    }
    default:
      NotAvailable(L"plan member load shape", shape);
      break;
  }
  CZAVEntity::ReDraw();
}

void CZAVLoad::DrawColumnLoad(int shape, bool solid, const CZAVColumn& column) {
  double xs[4], ys[4];
  if (!column.GetCorners(xs, ys)) return;
  // No global elevation offset is kept: the column's bottom offset alone, without the storey height.
  const double z = column.GetEZ(), theta = column.GetAG();
  if (!solid) {
    const CZAVLoadDef* def = GetLoadDef();
    if (!def) return;
    double items[CZAVLoadDef::kValueCount];
    def->GetParams(items);
    DrawColumnLoadPlan(shape, items, column, xs, ys, z);
    return;
  }
  switch (shape) {
    case 5:
      DrawColumnPointLoad3d((xs[0] + xs[1] + xs[2] + xs[3]) / 4, (ys[0] + ys[1] + ys[2] + ys[3]) / 4, z, theta);
      break;
    case 7:
      DrawColumnSideLoad3d(xs, ys, z, theta);
      break;
    case 8:
      DrawColumnHorizontalForce3d(xs, ys, z, theta);
      break;
    default:
      DrawColumnTrapezoidLoad3d(xs, ys, z, theta);
      break;
  }
}
