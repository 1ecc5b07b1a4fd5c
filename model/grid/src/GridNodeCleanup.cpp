// Clean-up of unused grid lines and nodes of a standard storey, and the join of two collinear
// grid lines through a free node.
#include "grid/GridNodeCleanup.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <ModelProject.h>
#include <VPropertyProcess.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <core/ModelInput.h>
#include <core/SlabGeneration.h>
#include <load/ZAVLoad.h>
#include <plao/ZAVPlao.h>
#include <wall/ZAVWall.h>
#include <m4vInterfaceMgr.h>
#include <mfc/format.h>
#include <testkit/transcript.h>

int WallNodeCleanMode = 1;

namespace {

// Members whose grid line keeps its nodes: beam, wall, wall opening, ring beam, cantilever
// slab, filler wall.
const std::vector<int> kSupportingMembers = {12, 1, 21, 15, 62, 169};
const std::vector<int> kColumnOrBrace = {11, 13};

template <class T>
std::vector<T*> LiveOfStorey(const CZAVBzcInfo* floor, int kind) {
  std::vector<T*> out;
  m4vDbGroup* g = floor->GetGroup(kind);
  if (!g || !g_pModelProject) return out;
  for (const m4vUniqueID& uid : g->zIds())
    if (T* e = g_pModelProject->GetById<T>(uid); IsLiveBlock(e)) out.push_back(e);
  return out;
}

std::vector<CZAVGrid*> GridsAt(const CZAVNode* node) {
  std::vector<CZAVEntity*> found;
  node->GetConnectedEntities(-2, found, 0);
  std::vector<CZAVGrid*> out;
  for (CZAVEntity* e : found)
    if (IsLiveBlock(e)) out.push_back(static_cast<CZAVGrid*>(e));
  return out;
}

bool HasAttached(const CZAVNode* node, const std::vector<int>& kinds) {
  for (int k : kinds) {
    std::vector<CZAVEntity*> found;
    node->GetConnectedEntities(k, found, 0);
    if (!found.empty()) return true;
  }
  return false;
}

bool CarriesOfKinds(const CZAVGrid* g, const std::vector<int>& kinds) {
  for (int k : kinds) {
    std::vector<CZAVEntity*> found;
    g->GetMembersOfKind(k, found, 0);
    if (!found.empty()) return true;
  }
  return false;
}

bool AnyGridCarries(const CZAVNode* node, const std::vector<int>& kinds) {
  for (const CZAVGrid* g : GridsAt(node))
    if (CarriesOfKinds(g, kinds)) return true;
  return false;
}

CZAVNode* FarNode(const CZAVGrid* g, const CZAVNode* from) {
  return g->GetNode1idNew() == GetBlockIdIndex(from) ? g->GetNode2() : g->GetNode1();
}

bool IsArcCentre(const CZAVBzcInfo* floor, const CZAVNode* node) {
  const int self = GetBlockIdIndex(node);
  for (const CZAVGrid* g : LiveOfStorey<CZAVGrid>(floor, -2))
    if (g->IsArc() && g->GetCenidNew() == self) return true;
  return false;
}

bool HasNodeLoad(const CZAVNode* node) {
  const ZavIndexList* loads = node->GetLoadList();
  return loads && !loads->empty();
}

// No custom property, or only the integer "support".
bool HasOnlySupportProperty(const CZAVNode* node) {
  const zavND::PropertyList& props = node->GetProperties();
  return props.empty() || (props.size() == 1 && props[0].IsInt() && props[0].GetName() == L"support");
}

// Model IDs named by the loads acting on slabs (first parameter, values above 0).
std::set<int> SlabLoadModelIds(const CZAVBzcInfo* floor) {
  std::set<int> ids;
  for (const CZAVLoad* l : LiveOfStorey<CZAVLoad>(floor, 71)) {
    const CZAVEntity* target = l->GetTarget();
    if (!target || target->GetKind() != 65) continue;
    const int id = static_cast<int>(std::lround(l->GetFPara(0)));
    if (id > 0) ids.insert(id);
  }
  return ids;
}

// Kept grid lines and crossing nodes: the chains from a supported point to another.
void CollectKeptChains(CZAVBzcInfo* floor, std::set<CZAVGrid*>& keptGrids, std::set<CZAVNode*>& keptCrossings) {
  std::vector<CZAVNode*> passedNodes;
  std::vector<CZAVGrid*> passedGrids;
  for (CZAVNode* node : LiveOfStorey<CZAVNode>(floor, -1)) {
    const std::vector<CZAVGrid*> grids = GridsAt(node);
    const bool supported = HasAttached(node, kColumnOrBrace) || AnyGridCarries(node, kSupportingMembers);
    if (supported) {
      for (CZAVGrid* g : grids)
        if (TraceGridChain(node, g, kColumnOrBrace, passedNodes, passedGrids))
          keptGrids.insert(passedGrids.begin(), passedGrids.end());
      continue;
    }
    if (grids.size() <= 2) continue;
    std::map<int, int> countsByAxis;
    std::vector<CZAVGrid*> gathered;
    for (CZAVGrid* g : grids) {
      if (!TraceGridChain(node, g, kColumnOrBrace, passedNodes, passedGrids)) continue;
      ++countsByAxis[g->GetAxisidNew()];
      gathered.insert(gathered.end(), passedGrids.begin(), passedGrids.end());
    }
    const bool someAxisTwice =
        std::any_of(countsByAxis.begin(), countsByAxis.end(), [](const auto& c) { return c.second > 1; });
    if (countsByAxis.size() > 1 && someAxisTwice) {
      keptCrossings.insert(node);
      keptGrids.insert(gathered.begin(), gathered.end());
    }
  }
}

void RemoveDanglingGrids(CZAVBzcInfo* floor, const std::set<CZAVGrid*>& keptGrids) {
  static const std::vector<int> endKinds = {11, 13, 1, 169};
  std::vector<CZAVGrid*> dangling;
  for (CZAVGrid* g : LiveOfStorey<CZAVGrid>(floor, -2)) {
    if (g->HasMembers() || keptGrids.count(g)) continue;
    const CZAVNode* n1 = g->GetNode1();
    const CZAVNode* n2 = g->GetNode2();
    if ((n1 && HasAttached(n1, endKinds)) || (n2 && HasAttached(n2, endKinds))) continue;
    dangling.push_back(g);
  }
  for (CZAVGrid* g : dangling)
    if (IsLiveBlock(g)) g->Remove(nullptr, 1, -1);
}

bool NodeStays(CZAVBzcInfo* floor, CZAVNode* node, const std::set<int>& equipment,
               const std::set<CZAVNode*>& keptCrossings, const std::set<int>& slabLoadIds) {
  if (HasAttached(node, kColumnOrBrace)) return true;
  if (equipment.count(GetBlockIdIndex(node)) || keptCrossings.count(node)) return true;
  if (AnyGridCarries(node, kSupportingMembers)) return true;
  if (IsArcCentre(floor, node) || slabLoadIds.count(node->GetID())) return true;
  if (HasAttached(node, {22, 96})) return true;  // a hole or an embedded part
  return HasNodeLoad(node) || !node->GetProperties().empty();
}

// Both grid lines straight and their lengths adding up to the plan distance of the far nodes.
bool FormsStraightLine(const CZAVNode* node, const CZAVGrid* a, const CZAVGrid* b) {
  if (a->IsArc() || b->IsArc()) return false;
  const CZAVNode* fa = FarNode(a, node);
  const CZAVNode* fb = FarNode(b, node);
  if (!fa || !fb) return false;
  double x1, y1, x2, y2;
  fa->GetXY(x1, y1);
  fb->GetXY(x2, y2);
  return std::abs(a->GetLength() + b->GetLength() - std::hypot(x2 - x1, y2 - y1)) <= 1.0;
}

std::vector<CZAVEntity*> MembersOf(const CZAVGrid* g, int kind) {
  std::vector<CZAVEntity*> out;
  g->GetMembersOfKind(kind, out, 0);
  return out;
}

bool BeamsJoinable(const CZAVGrid* a, const CZAVGrid* b) {
  const auto ba = MembersOf(a, 12);
  const auto bb = MembersOf(b, 12);
  if (ba.size() != bb.size() || ba.size() > 1) return false;
  if (ba.empty()) return WallNodeCleanMode != 1;
  return ba[0]->GetDefinitionIndex() == bb[0]->GetDefinitionIndex() && AreBeamsMergeable(ba[0], bb[0], a, b);
}

bool WallsJoinable(const CZAVGrid* a, const CZAVGrid* b) {
  for (int kind : {1, 169}) {
    const auto wa = MembersOf(a, kind);
    const auto wb = MembersOf(b, kind);
    if (wa.size() != wb.size()) return false;
    if (wa.empty()) continue;
    if (a->GetLength() + b->GetLength() > 50000.0 || !AreWallsMergeable(wa[0], wb[0])) return false;
  }
  return true;
}

bool NodeJoinable(CZAVBzcInfo* floor, CZAVNode* node, const std::set<int>& equipment,
                  const std::set<int>& slabLoadIds) {
  if (equipment.count(GetBlockIdIndex(node))) return false;
  const std::vector<CZAVGrid*> grids = GridsAt(node);
  if (grids.size() != 2 || grids[0]->IsArc() || grids[1]->IsArc()) return false;
  if (!FormsStraightLine(node, grids[0], grids[1])) return false;
  if (HasAttached(node, kColumnOrBrace) || IsArcCentre(floor, node) || slabLoadIds.count(node->GetID()) ||
      HasNodeLoad(node))
    return false;
  if (!BeamsJoinable(grids[0], grids[1]) || !WallsJoinable(grids[0], grids[1])) return false;
  if (!HasOnlySupportProperty(node)) return false;
  return !HasAttached(node, {22}) && GridsHaveNoOpening(grids[0], grids[1]) &&
         AreCantileverSlabsMergeable(grids[0], grids[1]);
}

}  // namespace

int TraceGridChain(CZAVNode* start, CZAVGrid* grid, const std::vector<int>& stopKinds, std::vector<CZAVNode*>& nodes,
                   std::vector<CZAVGrid*>& grids) {
  nodes.assign(1, start);
  grids.assign(1, grid);
  CZAVNode* left = start;
  CZAVGrid* current = grid;
  // Each grid line is passed at most once, so a chain cannot run longer than the storey has grids.
  for (;;) {
    CZAVNode* far = FarNode(current, left);
    if (!IsLiveBlock(far)) return 0;
    nodes.push_back(far);
    if (far == start) return 0;
    if (HasAttached(far, stopKinds)) return 1;
    const std::vector<CZAVGrid*> at = GridsAt(far);
    if (at.size() <= 1) return 0;
    CZAVGrid* next = nullptr;
    for (CZAVGrid* g : at)
      if (g != current && IsCollinearGrids(g, current)) {
        next = g;
        break;
      }
    if (!next) return 0;
    if (next->HasMembers()) return 1;
    if (std::find(grids.begin(), grids.end(), next) != grids.end()) return 0;
    grids.push_back(next);
    current = next;
    left = far;
  }
}

void CollectUnusedGrids(CZAVBzcInfo* floor, std::vector<CZAVGrid*>& out) {
  if (floor->Is3DFloor()) return;
  for (CZAVGrid* g : LiveOfStorey<CZAVGrid>(floor, -2)) {
    if (g->HasMembers()) continue;
    CZAVNode* n1 = g->GetNode1();
    CZAVNode* n2 = g->GetNode2();
    if (!IsLiveBlock(n1) || !IsLiveBlock(n2) || n1->GetColumn() || n2->GetColumn()) continue;
    out.push_back(g);
  }
}

int AreWallsMergeable(const CZAVEntity* a, const CZAVEntity* b) {
  const auto* wa = dynamic_cast<const CZAVWall*>(a);
  const auto* wb = dynamic_cast<const CZAVWall*>(b);
  if (!wa || !wb) return 0;  // filler walls have no class here
  return wa->GetDefinitionIndex() == wb->GetDefinitionIndex() && wa->GetEA() == wb->GetEA() &&
         wa->GetEZ() == wb->GetEZ() && !wa->IsSloping() && !wb->IsSloping();
}

int GridsHaveNoOpening(const CZAVGrid* a, const CZAVGrid* b) {
  return !CarriesOfKinds(a, {21}) && !CarriesOfKinds(b, {21});
}

// Elevations are compared at the node the two grid lines share, and rises along the joined line,
// whichever way each grid line runs.
int AreBeamsMergeable(const CZAVEntity* a, const CZAVEntity* b, const CZAVGrid* ga, const CZAVGrid* gb) {
  const int shared = ga->GetNode1idNew() == gb->GetNode1idNew() || ga->GetNode1idNew() == gb->GetNode2idNew()
                         ? ga->GetNode1idNew()
                         : ga->GetNode2idNew();
  int a1, a2, b1, b2;
  a->GetEndElevations(a1, a2, true);
  b->GetEndElevations(b1, b2, true);
  const bool aStarts = ga->GetNode1idNew() == shared, bStarts = gb->GetNode1idNew() == shared;
  const int nearA = aStarts ? a1 : a2, farA = aStarts ? a2 : a1;
  const int nearB = bStarts ? b1 : b2, farB = bStarts ? b2 : b1;
  if (std::abs(nearA - nearB) > 5) return 0;
  const int riseA = nearA - farA, riseB = farB - nearB;
  if (riseA == riseB) return 1;
  const double la = std::hypot(ga->GetLength(), riseA), lb = std::hypot(gb->GetLength(), riseB);
  if (la <= 0 || lb <= 0) return 0;
  return std::abs(riseA / la - riseB / lb) <= 0.01 ? 1 : 0;
}

int AreCantileverSlabsMergeable(const CZAVGrid* a, const CZAVGrid* b) {
  const auto ca = MembersOf(a, 62);
  const auto cb = MembersOf(b, 62);
  if (ca.size() != cb.size() || ca.size() > 1) return 0;
  if (ca.empty()) return 1;
  const auto* pa = dynamic_cast<const CZAVPlao*>(ca[0]);
  const auto* pb = dynamic_cast<const CZAVPlao*>(cb[0]);
  return pa && pb && pa->GetEZ() == pb->GetEZ() && pa->GetDefinitionIndex() == pb->GetDefinitionIndex();
}

void MergeThroughNodes(CZAVBzcInfo* floor, const std::set<int>& equipmentNodes) {
  const std::set<int> slabLoadIds = SlabLoadModelIds(floor);
  std::vector<CZAVNode*> joinable;
  for (CZAVNode* node : LiveOfStorey<CZAVNode>(floor, -1))
    if (NodeJoinable(floor, node, equipmentNodes, slabLoadIds)) joinable.push_back(node);
  for (CZAVNode* node : joinable) RemoveNodeJoiningGrids(node);
}

void CleanStoreyNodes(int mergeBraces, CZAVBzcInfo* floor, int removeUnusedGrids) {
  if (!floor) return;
  EntityEditScope edit;
  if (mergeBraces == 1)
    zavplat::Transcript::Instance().Record(L"log", L"merging collinear braces: not available");
  if (removeUnusedGrids) {
    std::vector<CZAVGrid*> unused;
    CollectUnusedGrids(floor, unused);
    for (CZAVGrid* g : unused)
      if (IsLiveBlock(g)) g->Remove(nullptr, 1, -1);
  }
  std::set<CZAVGrid*> keptGrids;
  std::set<CZAVNode*> keptCrossings;
  CollectKeptChains(floor, keptGrids, keptCrossings);
  RemoveDanglingGrids(floor, keptGrids);
  const std::set<int> slabLoadIds = SlabLoadModelIds(floor);
  const std::set<int> equipment;  // equipment (kind 87) has no class: no node is used by one
  std::vector<CZAVNode*> unneeded;
  for (CZAVNode* node : LiveOfStorey<CZAVNode>(floor, -1))
    if (!NodeStays(floor, node, equipment, keptCrossings, slabLoadIds)) unneeded.push_back(node);
  for (CZAVNode* node : unneeded) RemoveNodeJoiningGrids(node);
  m4vInterfaceMgr::SetCmdLinePrompt(L"清理无用节点");
  if (!floor->Is3DFloor()) MergeThroughNodes(floor, equipment);
}

void CleanUnusedGridNodes(int showProgress, int mode, int mergeBraces, int removeUnusedGrids) {
  WallNodeCleanMode = mode;
  if (!g_pModelProject) return;
  const std::vector<CZAVBzcInfo*> storeys = g_pModelProject->GetLiveOfKind<CZAVBzcInfo>(-4);
  if (showProgress) {
    QProcessUI_SetStageInfo(L"清理无用的网格节点");
    QUpdateProcessUI();
    QProcessUI_SetProcessBar(1, static_cast<int>(storeys.size()), 1);
  }
  int cleaned = 0;
  for (size_t i = 0; i < storeys.size(); ++i) {
    if (!IsBzcAssembled(storeys[i])) continue;
    if (showProgress) {
      QProcessUI_AddLogStr(zavplat::FormatW(L"正在清理第%d层无用节点", ++cleaned).c_str());
      QProcessUI_SetPos(static_cast<int>(i) + 1);
      QUpdateProcessUI();
    }
    CleanStoreyNodes(mergeBraces, storeys[i], removeUnusedGrids);
  }
  if (showProgress) {
    QProcessUI_SetStageInfo(L"清理无用的网格节点完毕");
    QProcessUI_SetPos(0);
  }
}
