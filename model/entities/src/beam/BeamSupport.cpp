#include "beam/BeamSupport.h"

#include <cmath>
#include <vector>

#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "beam/ZAVBeam.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
}

bool BeamSupportWidth::Crosses(double otherDeg, double ownDeg) {
  double d = std::fmod(otherDeg, 360.0);
  if (d < 0) d += 360.0;
  const double diff = d - ownDeg;
  long long a = static_cast<long long>(diff < 0 ? -std::floor(-diff + 0.5) : std::floor(diff + 0.5));
  a = std::llabs(a) % 180;
  return std::min<long long>(a, 180 - a) > 15;
}

double BeamSupportWidth::WidthAt(const CZAVNode* node) const {
  if (!node) return 0.0;
  std::vector<CZAVEntity*> grids;
  node->GetConnectedEntities(-2, grids);
  const CZAVGrid* crossing = nullptr;
  for (CZAVEntity* e : grids) {
    const CZAVGrid* g = CZAVGrid::Cast(e);
    if (!g || g == grid_ || g->isErased()) continue;
    const CZAVNode* a = g->GetNode1();
    const CZAVNode* b = g->GetNode2();
    if (!a || !b) continue;
    double x1, y1, x2, y2;
    a->GetXY(x1, y1);
    b->GetXY(x2, y2);
    if (Crosses(std::atan2(y2 - y1, x2 - x1) * 180.0 / kPi, gridDeg_)) {
      crossing = g;
      break;
    }
  }
  if (!crossing) return 0.0;
  // Members of the crossing grid, in its list order. Only a higher beam supports this one; the
  // result does not depend on which beams were measured before.
  bool anyBeam = false;
  for (unsigned idx : crossing->GetMemberIDs()) {
    const CZAVBeam* other = CZAVBeam::Cast(GetEntityByIndexInOwnerDb(crossing, static_cast<int>(idx)));
    if (!other || other->isErased() || other->GetKind() != 12) continue;
    anyBeam = true;
    if (other->GetSectionHeight() > height_) return other->GetSectionWidth();
  }
  if (anyBeam) return 0.0;
  for (unsigned idx : crossing->GetMemberIDs()) {
    const CZAVEntity* wall = GetEntityByIndexInOwnerDb(crossing, static_cast<int>(idx));
    if (!wall || wall->isErased() || wall->GetKind() != 1) continue;
    const int t = WallThickness(wall);
    if (t > 0) return t;
  }
  return 0.0;
}
