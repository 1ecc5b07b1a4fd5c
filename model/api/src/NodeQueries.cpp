// Node queries of the current standard storey: the grid lines meeting at a node in angle
// order, the columns, walls, beams and braces at it, the members of a kind at a node or on a
// grid line, the support marking and the elevation offset; and the length and direction of a
// grid line from its five geometry values. Nodes are given by 1-based position in the node
// group (or by model id in the ById forms).
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "api/ModelAccess.h"
#include "base/EntityProperties.h"
#include "core/ModelInput.h"
#include "api/zavModelApi.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

CZAVNode* NodeAt(int n) {
  CZAVEntity* e = GetBzcMemberByNo(-1, n);
  return e && IsLiveBlock(e) ? CZAVNode::Cast(e) : nullptr;
}

// Live entities of the kind at the node (on-grid kinds through its grid lines), arc grid
// lines centred on the node left out.
std::vector<CZAVEntity*> LiveAtNode(const CZAVNode* node, int kind) {
  std::vector<CZAVEntity*> found;
  node->GetConnectedEntities(kind, found, 1);
  found.erase(std::remove_if(found.begin(), found.end(), [](CZAVEntity* e) { return !IsLiveBlock(e); }),
              found.end());
  return found;
}

// Writes the count and, with an array, the entity numbers.
void WriteNumbers(const std::vector<CZAVEntity*>& found, int* count, int* numbers) {
  if (count) *count = static_cast<int>(found.size());
  if (!numbers) return;
  for (std::size_t i = 0; i < found.size(); ++i) numbers[i] = found[i]->GetNo();
}

void MembersAtNode(int n, int kind, int* count, int* numbers) {
  const CZAVNode* node = NodeAt(n);
  if (!node) {
    if (count) *count = 0;
    return;
  }
  WriteNumbers(LiveAtNode(node, kind), count, numbers);
}

// Kinds 11, 13 and -2 are asked of a node; every other kind of a grid line.
bool AskedOfNode(int kind) { return kind == 11 || kind == 13 || kind == -2; }

// The live entities of the kind at the node or on the grid line; null for a place that names
// nothing (a position outside its group, an id of no live node or grid line).
bool MembersOfKindAt(int kind, CZAVEntity* place, std::vector<CZAVEntity*>& found) {
  if (!place || !IsLiveBlock(place)) return false;
  if (AskedOfNode(kind)) {
    const CZAVNode* node = CZAVNode::Cast(place);
    if (!node) return false;
    found = LiveAtNode(node, kind);
    return true;
  }
  const CZAVGrid* grid = CZAVGrid::Cast(place);
  if (!grid) return false;
  grid->GetMembers(kind, found);
  found.erase(std::remove_if(found.begin(), found.end(), [](CZAVEntity* e) { return !IsLiveBlock(e); }),
              found.end());
  return true;
}

CZAVEntity* PlaceByPosition(int kind, int n) { return GetBzcMemberByNo(AskedOfNode(kind) ? -1 : -2, n); }

CZAVNode* LiveNodeById(int id) {
  CZAVEntity* e = GetModelBlockById(id);
  return e && IsLiveBlock(e) ? CZAVNode::Cast(e) : nullptr;
}

}  // namespace

// Grid lines at the node sorted by the direction to their other end; a direction a hair below
// east (above -0.01 rad) stays first, one further below wraps to the end. A stable sort keeps
// equal directions in attachment order.
static std::vector<CZAVGrid*> GridsByAngle(const CZAVNode* node) {
  const std::vector<CZAVEntity*> grids = LiveAtNode(node, -2);
  std::vector<std::pair<double, CZAVGrid*>> keyed;
  double x0 = 0, y0 = 0;
  node->GetXY(x0, y0);
  for (CZAVEntity* e : grids) {
    auto* g = CZAVGrid::Cast(e);
    if (!g) continue;
    const CZAVNode* a = g->GetNode1();
    const CZAVNode* b = g->GetNode2();
    const CZAVNode* other = a == node ? b : b == node ? a : nullptr;
    if (!other) {
      if (grids.size() == 1) keyed.emplace_back(0.0, g);
      continue;
    }
    double x = 0, y = 0;
    other->GetXY(x, y);
    double angle = std::atan2(y - y0, x - x0);
    if (angle < -0.01) angle += 6.28318530717958;
    keyed.emplace_back(angle, g);
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
  std::vector<CZAVGrid*> out;
  for (const auto& k : keyed) out.push_back(k.second);
  return out;
}

ZAV_EXPORT void zavJGrd(int n, int* count, int* numbers) {
  const CZAVNode* node = NodeAt(n);
  std::vector<CZAVEntity*> found;
  if (node)
    for (CZAVGrid* g : GridsByAngle(node)) found.push_back(g);
  WriteNumbers(found, count, numbers);
}

ZAV_EXPORT int zavJDWG(int n) {
  int count = 0;
  zavJGrd(n, &count, nullptr);
  return count;
}

ZAV_EXPORT void zavJCol(int n, int* number) {
  const CZAVNode* node = NodeAt(n);
  const std::vector<CZAVEntity*> columns = node ? LiveAtNode(node, 11) : std::vector<CZAVEntity*>();
  if (number) *number = columns.empty() ? 0 : columns.front()->GetNo();
}

ZAV_EXPORT void zavJWal(int n, int* count, int* numbers) { MembersAtNode(n, 1, count, numbers); }

ZAV_EXPORT void zavJBem(int n, int* count, int* numbers) { MembersAtNode(n, 12, count, numbers); }

ZAV_EXPORT void zavJC3d(int n, int* count, int* numbers) {
  // Outside the node group the caller's count stays as it was.
  if (NodeAt(n)) MembersAtNode(n, 13, count, numbers);
}

ZAV_EXPORT void zavGetd12(double g1, double g2, double g3, double g4, double g5, double* length, double* sine,
                          double* cosine) {
  if (g3 >= 1e-5) {
    // An arc: centre, radius and the two directions; the sine and cosine stay as they were.
    const double end = g4 > g5 ? g5 + 360 : g5;
    if (length) *length = (end - g4) * g3 * 0.0174533;
    return;
  }
  const double len = std::sqrt((g5 - g2) * (g5 - g2) + (g4 - g1) * (g4 - g1));
  double s = 0, c = 1;
  if (len == 0) {
    s = 0, c = 1;
  } else if (std::fabs(g1 - g4) <= 5) {
    s = 1, c = 0;  // within 5 mm of vertical: upward whatever the sign
  } else {
    s = std::clamp((g5 - g2) / len, -1.0, 1.0);
    c = std::clamp((g4 - g1) / len, -1.0, 1.0);
  }
  if (length) *length = len;
  if (sine) *sine = s;
  if (cosine) *cosine = c;
}

ZAV_EXPORT void zavGetJJWGJ(int kind, int n, int* number) {
  std::vector<CZAVEntity*> found;
  MembersOfKindAt(kind, PlaceByPosition(kind, n), found);
  if (number) *number = found.empty() ? 0 : found.front()->GetNo();
}

ZAV_EXPORT void zavGetJJWGJEx(int kind, int n, int* count, int* numbers) {
  // Outside its group the caller's count stays as it was.
  std::vector<CZAVEntity*> found;
  if (MembersOfKindAt(kind, PlaceByPosition(kind, n), found)) WriteNumbers(found, count, numbers);
}

ZAV_EXPORT void zavGetJJWGJExbyID(int kind, int id, int* count, int* ids) {
  std::vector<CZAVEntity*> found;
  MembersOfKindAt(kind, GetModelBlockById(id), found);
  if (count) *count = static_cast<int>(found.size());
  if (!ids) return;
  for (std::size_t i = 0; i < found.size(); ++i) ids[i] = found[i]->GetID();
}

// The node's "support" property: its type and integer value (type 0 when it has none).
static void SupportOf(const CZAVNode* node, int& type, int& value) {
  int inherit = 0;
  double r = 0;
  type = value = 0;
  if (node) GetProperty(node, L"support", type, value, r, inherit);
}

ZAV_EXPORT void zavJDIsSupportById(int id, int* flag) {
  int type = 0, value = 0;
  SupportOf(LiveNodeById(id), type, value);
  if (flag) *flag = type == 3 && (value == 1 || value == 2) ? 1 : 0;
}

ZAV_EXPORT void zavJDIsSupportById1(int id, int* flag) {
  int type = 0, value = 0;
  SupportOf(LiveNodeById(id), type, value);
  if (flag) *flag = type == 3 ? 1 : 0;
}

ZAV_EXPORT void zavJDIsSupport(int n, int* flag) {
  const CZAVNode* node = NodeAt(n);
  if (!node) {
    if (flag) *flag = 0;
    return;
  }
  zavJDIsSupportById(node->GetID(), flag);
}

// The elevation offset is written inside an edit bracket, so the change is recorded for undo
// and marks the model changed, as the other setters of the interface do.
static void SetEonOf(CZAVNode* node, int eon) {
  if (!node) return;
  EntityWriteScope w(node);
  node->SetEon(eon);
}

ZAV_EXPORT void zavSetEon(int n, int eon) { SetEonOf(NodeAt(n), eon); }

ZAV_EXPORT void zavSetEonById(int id, int eon) { SetEonOf(LiveNodeById(id), eon); }
