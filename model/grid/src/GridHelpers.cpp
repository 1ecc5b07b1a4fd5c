#include "grid/GridHelpers.h"

#include <algorithm>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVInsert.h>
#include <ZAVNode.h>
#include <column/ZAVColumn.h>

#include "grid/GridTolerances.h"

GridTolerancePair GridTolerances;

void ResetGridTolerances() { GridTolerances = GridTolerancePair{}; }

int RoundToInt(double x) { return x > 0 ? static_cast<int>(x + 0.5) : static_cast<int>(x - 0.5); }

void RectOutline(int, double width, double height, int* count, double xs[4], double ys[4], double* xmin,
                 double* xmax, double* ymin, double* ymax) {
  const double px[4] = {0, 0, width, width}, py[4] = {height, 0, 0, height};
  for (int i = 0; i < 4; ++i) {
    xs[i] = px[i];
    ys[i] = py[i];
  }
  if (count) *count = 4;
  if (xmin) *xmin = *std::min_element(px, px + 4);
  if (xmax) *xmax = *std::max_element(px, px + 4);
  if (ymin) *ymin = *std::min_element(py, py + 4);
  if (ymax) *ymax = *std::max_element(py, py + 4);
}

int GetNodeEon(const CZAVNode* node) { return node ? node->GetEon() : 0; }

CLayerGJ* GetBzcLayerGJ(const CZAVBzcInfo* storey) { return storey ? storey->GetLayerGJ() : nullptr; }

void GetGridNodeIndices(const CZAVGrid* grid, int* start, int* end) {
  if (start) *start = grid ? grid->GetNode1idNew() : -1;
  if (end) *end = grid ? grid->GetNode2idNew() : -1;
}

void SetPoint3D(lqGeo::lqPoint3D* p, double x, double y, double z) {
  if (!p) return;
  p->x = x;
  p->y = y;
  p->z = z;
}

int IsPointAfter(double x1, double y1, double x2, double y2, double tol) {
  const double dx = x1 - x2;
  if (dx > tol || dx < -tol) return x1 > x2 ? 1 : 0;
  return y1 > y2 ? 1 : 0;
}


int IsOn3DFloor(const CZAVEntity* e) {
  const CZAVBzcInfo* b = e ? e->GetStdFloorInfo() : nullptr;
  return b && b->Is3DFloor() ? 1 : 0;
}

int GetColumnCapDefId(const CZAVColumn* column) { return column ? column->GetCapDefID() : 0; }

int GetInsertZrcIndex(const CZAVInsert* insert) { return insert ? insert->GetZrcIndex() : -1; }

const std::vector<int>& GetNodeAttachedList(const CZAVNode* node) { return node->GetConnectedIDs(); }

const std::vector<unsigned>& GetGridMemberList(const CZAVGrid* grid) { return grid->GetMemberIDs(); }
