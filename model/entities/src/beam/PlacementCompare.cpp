#include "beam/PlacementCompare.h"

#include <cmath>
#include <cstdlib>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "beam/ZAVBeam.h"

int BeamBandsOverlap(int sA, int eA, int hA, int sB, int eB, int hB) {
  if (sA == eA)
    return (sB >= sA - hA && sB - hB <= sA && eB >= eA - hA && eB - hB <= eA) ? 1 : 0;
  if (sA == sB && eA == eB) return 1;
  return (std::abs(sA - sB) < hA && std::abs(eA - eB) < hA) ? 1 : 0;
}

int BeamLevelsOverlapWithin(const CZAVBeam* a, const CZAVBeam* b, int depthA, int depthB) {
  if (!a || !b) return 0;
  return BeamBandsOverlap(a->GetElevation1(), a->GetElevation2(), depthA, b->GetElevation1(), b->GetElevation2(),
                          depthB);
}

int BeamLevelsOverlap(const CZAVBeam* a, const CZAVBeam* b) {
  if (!a || !b) return 0;
  return BeamLevelsOverlapWithin(a, b, a->GetSectionHeight(), b->GetSectionHeight());
}

int WallSlopesMatch(const WallSlope& a, const WallSlope& b) {
  if (a.sloping && b.sloping) {
    if (a.bottomOffset == 0 && b.bottomOffset == 0) return 1;
    return static_cast<long long>(a.bottomOffset) * b.bottomOffset > 0 ? 1 : 0;
  }
  return a.sloping == b.sloping ? 1 : 0;
}

int ColumnsSamePlacement(const ColumnPlacement& a, const ColumnPlacement& b) {
  return (a.defIndex == b.defIndex && a.ex == b.ex && a.ey == b.ey && std::fabs(a.angle - b.angle) <= 1.0) ? 1 : 0;
}

int BracesSamePlacement(const BracePlacement& a, const BracePlacement& b, int sameNodes) {
  if (sameNodes && (a.node1 != b.node1 || a.node2 != b.node2)) return 0;
  auto near = [](int x, int y) { return std::abs(x - y) <= 5; };
  if (!near(a.offsetX, b.offsetX) || !near(a.ex1, b.ex1) || !near(a.ex2, b.ex2) || !near(a.ey1, b.ey1) ||
      !near(a.ey2, b.ey2))
    return 0;
  return (a.ez1 == b.ez1 && a.ez2 == b.ez2) ? 1 : 0;
}

void UpdateListedEntities(std::vector<int> indices) {
  if (!g_pModelProject) return;
  for (int idx : indices)
    if (CZAVEntity* e = g_pModelProject->GetByIndex<CZAVEntity>(idx)) e->Update(0);
}

namespace {

// Natural storeys built from one standard storey must share one storey height.
bool HasUniformZrcHeights(const CZAVBzcInfo* bzc) {
  bool first = true;
  int height = 0;
  for (zavND::IdNew idx : bzc->GetZrcList()) {
    auto* z = g_pModelProject->GetByIndex<CZAVZrcInfo>(static_cast<int>(idx));
    if (!IsLiveBlock(z)) continue;
    int h = 0, level = 0;
    z->GetHeightLevel(h, level);
    if (first) {
      height = h;
      first = false;
    } else if (h != height) {
      return false;
    }
  }
  return true;
}

}  // namespace

int AllStdFloorsUniformHeight() {
  if (!g_pModelProject) return 1;
  m4vDbGroup* g = g_pModelProject->GetGroupByKind(-4);
  if (!g) return 1;
  for (const m4vUniqueID& uid : g->zIds()) {
    auto* bzc = g_pModelProject->GetById<CZAVBzcInfo>(uid);
    if (IsLiveBlock(bzc) && !HasUniformZrcHeights(bzc)) return 0;
  }
  return 1;
}
