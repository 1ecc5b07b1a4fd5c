// Grid-line queries of the current standard storey: geometry, end nodes and axis of a grid line
// by position, geometry with the end nodes' elevation offsets by model id, the model ids of all
// nodes or grid lines, and the project's node-merge distance.
#include <algorithm>
#include <cmath>
#include <list>
#include <vector>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "api/ModelAccess.h"
#include "api/NodeGridExports.h"
#include "api/zavModelApi.h"
#include "common/InputRanges.h"
#include "core/ModelInput.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Model ids of the live members of a kind group of the current standard storey, group order.
void IdsOfGroup(int kind, std::list<int>& ids) {
  ids.clear();
  for (int n = 1;; ++n) {
    // Positions follow the group; an erased entry answers null and is skipped until the end.
    m4vDbGroup* g = nullptr;
    if (CZAVBzcInfo* bzc = GetCurrentBzcBlock()) g = bzc->GetGroup(kind);
    if (!g || n > g->GetCount()) return;
    if (CZAVEntity* e = GetBzcMemberByNo(kind, n)) ids.push_back(e->GetID());
  }
}

}  // namespace

ZAV_EXPORT void zavNetcoo(int n, int* axis, int* node1, int* node2, double* geometry, int* id) {
  CZAVEntity* e = GetBzcMemberByNo(-2, n);
  const CZAVGrid* g = e && IsLiveBlock(e) ? CZAVGrid::Cast(e) : nullptr;
  if (!g) return;
  const int axisIndex = g->GetAxisidNew();
  if (axis) *axis = axisIndex == static_cast<int>(CZAVGrid::kNone) ? 0 : NumberOfIndex(axisIndex);
  const CZAVNode* a = g->GetNode1();
  const CZAVNode* b = g->GetNode2();
  if (node1) *node1 = a ? a->GetNo() : 0;
  if (node2) *node2 = b ? b->GetNo() : 0;
  if (geometry) g->GetGeometry(geometry[0], geometry[1], geometry[2], geometry[3], geometry[4]);
  if (id) *id = g->GetID();
}

ZAV_EXPORT void zavGetGridInfoById(int id, double* values) {
  CZAVEntity* e = GetModelBlockById(id);
  const CZAVGrid* g = e && IsLiveBlock(e) ? CZAVGrid::Cast(e) : nullptr;
  if (!g || !values) return;
  int eon1 = 0, eon2 = 0;
  double a = 0, b = 0, r = 0, c = 0, d = 0;
  g->GetGeometryAndEons(a, b, eon1, r, c, d, eon2);
  const double out[7] = {a, b, static_cast<double>(eon1), r, c, d, static_cast<double>(eon2)};
  for (int i = 0; i < 7; ++i) values[i] = out[i];
}

ZAV_EXPORT void zavGetNodeListID(std::list<int>* ids) {
  if (ids) IdsOfGroup(-1, *ids);
}

ZAV_EXPORT void zavGetGdListID(std::list<int>* ids) {
  if (ids) IdsOfGroup(-2, *ids);
}

ZAV_EXPORT void zavGetArcWallBasedGrid(int, std::vector<int>* gridIds) {
  // Architectural filler walls are not built: no id names one, so the list stays empty.
  if (gridIds) gridIds->clear();
}

ZAV_EXPORT void zavGetDE(double* distance) {
  if (distance) *distance = std::max(GetNodeMergeDistance(), 3);
}

ZAV_EXPORT void zavSetDE(double distance) {
  // Not a number changes nothing; a value beyond the coordinate limit is that limit.
  if (std::isnan(distance)) return;
  const double raised = std::min(std::max(distance, 3.0), zavrange::kCoordinateLimit);
  SetNodeMergeDistance(static_cast<int>(raised));
}
