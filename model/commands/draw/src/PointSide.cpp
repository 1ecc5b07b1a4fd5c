#include "draw/PointSide.h"

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <grid/NodeSplitting.h>

void GetPointSideOfCurve(double x1, double y1, double r, double x2, double y2, double px, double py, int& side) {
  const double v[5] = {x1, y1, r, x2, y2};
  GetPointSideOfLine(v, px, py, side);
}

void GetPointSideOfGrid(const CZAVGrid* grid, const m4vPoint3d& p, int& side) {
  side = 0;
  if (!grid) return;
  double a, b, r, c, d;
  grid->GetGeometry(a, b, r, c, d, 0);
  GetPointSideOfCurve(a, b, r, c, d, p.x, p.y, side);
}

void GetPointSideOfGridById(int gridId, const m4vPoint3d& p, int& side) {
  side = 0;
  CZAVGrid* g = g_pModelProject ? CZAVGrid::Cast(g_pModelProject->GetObjectById(gridId)) : nullptr;
  if (!IsLiveBlock(g)) return;
  GetPointSideOfGrid(g, p, side);
}
