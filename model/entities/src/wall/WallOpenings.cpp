// Openings along a wall: those of its own grid line and of the collinear grid lines of its
// storey that reach into it, clipped to the wall.
#include <algorithm>
#include <cmath>
#include <optional>

#include <ModelProject.h>

#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "opening/CarrierLine.h"
#include "opening/ZAVWallYMJ.h"
#include "opening/ZAVWallYMJDef.h"
#include "opening/ZAVWindow.h"
#include "opening/ZAVWindowDef.h"
#include "wall/ZAVWall.h"

namespace {

// Straight grid lines of the storey on the same line as the wall's (the wall's own first).
std::vector<const CZAVGrid*> CollinearGrids(const CZAVWall& wall, const CZAVGrid* own, const CarrierLine& line) {
  std::vector<const CZAVGrid*> out{own};
  const CZAVBzcInfo* floor = wall.GetStdFloorInfo();
  m4vDbGroup* g = floor ? floor->GetGroup(-2) : nullptr;
  if (!g || !g_pModelProject) return out;
  const double len = line.Length();
  const double ux = (line.x2 - line.x1) / len, uy = (line.y2 - line.y1) / len;
  auto offLine = [&](double x, double y) { return std::fabs((x - line.x1) * uy - (y - line.y1) * ux); };
  for (const m4vUniqueID& uid : g->zIds()) {
    const CZAVGrid* other = g_pModelProject->GetById<CZAVGrid>(uid);
    if (!other || other == own || !IsLiveBlock(other)) continue;
    const CarrierLine l = GetCarrierLine(other);
    if (!l.valid || l.arc) continue;
    if (offLine(l.x1, l.y1) <= 0.5 && offLine(l.x2, l.y2) <= 0.5) out.push_back(other);
  }
  return out;
}

}  // namespace

void CZAVWall::CollectOpeningsOnGrid(std::vector<CZAVWindow*>& out, const CZAVGrid* grid) const {
  if (!grid) grid = GetGrid();
  if (!grid) return;
  for (unsigned idx : grid->GetMemberIDs()) {
    auto* w = CZAVWindow::Cast(GetEntityByIndexInOwnerDb(this, static_cast<int>(idx)));
    if (w && w->GetKind() == 21) out.push_back(w);
  }
}

void CZAVWall::CollectOpenings(std::vector<WallOpening>& out, int withEmbedded, int face) const {
  out.clear();
  const CZAVGrid* own = GetGrid();
  const CarrierLine line = GetCarrierLine(own);
  if (!line.valid || line.arc || line.Length() <= 0) return;  // arc walls come with arc walls
  const double L = line.Length();
  const double ux = (line.x2 - line.x1) / L, uy = (line.y2 - line.y1) / L;
  const bool vertical = std::fabs(line.x2 - line.x1) <= 5;
  const double gxMin = std::min(line.x1, line.x2), gxMax = std::max(line.x1, line.x2);
  const double gyMin = std::min(line.y1, line.y2), gyMax = std::max(line.y1, line.y2);

  for (const CZAVGrid* g : CollinearGrids(*this, own, line)) {
    std::vector<CZAVWindow*> openings;
    CollectOpeningsOnGrid(openings, g);
    const CarrierLine gl = GetCarrierLine(g);
    const bool ownGrid = g == own;
    const double Lr = ownGrid ? L : gl.Length();
    for (const CZAVWindow* w : openings) {
      const CZAVWindowDef* def = w->GetDefinition();
      if (!def || !IsLiveBlock(w)) continue;
      WallOpening o{def->GetWidth(), def->GetHeight(), 0, w->GetEZ(), w->GetID()};
      const double wRef = std::fabs(o.length) < 0.01 ? Lr : o.length;
      const int ec = w->GetEC();
      std::optional<int> firstEc;
      if (ec >= 1) {
        firstEc = ownGrid ? ec : 1;
        o.position = ec + static_cast<int>(wRef / 2);
      } else if (ec < 0) {
        firstEc = ownGrid ? ec : -1;
        o.position = static_cast<int>(Lr + ec - wRef / 2);
      } else {
        o.position = static_cast<int>(Lr / 2);
      }
      if (def->GetSectionKind() == 1 && def->GetWidth() == 0) {
        o.length = static_cast<int>(0.999 * Lr);
        o.position = static_cast<int>(Lr / 2);
      }
      const double span = o.length ? o.length : wRef;
      // The opening's segment along the line, from the start of its own grid line.
      const double cx = gl.x1 + o.position * ux, cy = gl.y1 + o.position * uy;
      double sx = cx - span / 2 * ux, sy = cy - span / 2 * uy, ex = cx + span / 2 * ux, ey = cy + span / 2 * uy;
      const double oxMin = std::min(sx, ex), oxMax = std::max(sx, ex), oyMin = std::min(sy, ey),
                   oyMax = std::max(sy, ey);
      if (oxMin - 0.5 > gxMax + 0.5 || gxMin - 0.5 > oxMax + 0.5 || oyMin - 0.5 > gyMax + 0.5 ||
          gyMin - 0.5 > oyMax + 0.5)
        continue;
      const bool overlaps = vertical ? (oyMin < gyMax && oyMax > gyMin) : (oxMin < gxMax && oxMax > gxMin);
      if (!overlaps) continue;
      // Clip the segment to the wall's grid segment: distances along the wall.
      double a = (sx - line.x1) * ux + (sy - line.y1) * uy, b = (ex - line.x1) * ux + (ey - line.y1) * uy;
      if (a > b) std::swap(a, b);
      a = std::clamp(a, 0.0, L);
      b = std::clamp(b, 0.0, L);
      if (b - a <= 0) continue;
      const int clipped = static_cast<int>(std::lround(b - a));
      o.length = clipped;
      if (firstEc)
        o.position = *firstEc < 1 ? static_cast<int>(L + *firstEc - clipped / 2.0) : *firstEc + clipped / 2;
      else
        o.position = static_cast<int>((a + b) / 2);
      out.push_back(o);
    }
  }
  for (WallOpening& o : out)
    if (o.position < 0) o.position = static_cast<int>(L + o.position - o.length / 2);
  if (!withEmbedded) return;
  // Embedded parts of the wall's own line shown on this face: not clipped, not tested.
  std::vector<CZAVWallYMJ*> parts;
  CollectEmbeddedPartsOnGrid(parts, own);
  for (const CZAVWallYMJ* p : parts) {
    const CZAVWallYMJDef* def = p->GetPartDefinition();
    if (!def || !IsLiveBlock(p)) continue;
    if ((p->GetSide() == 1 && face == 0) || (p->GetSide() == -1 && face == 1)) continue;
    WallOpening o{def->GetDim1(), def->GetDim2(), 0, p->GetEZ(), p->GetID()};
    const int ec = p->GetEC();
    const double w = std::abs(o.length) < 0.01 ? L : o.length;
    o.position = ec >= 1 ? ec + static_cast<int>(w / 2) : ec < 0 ? static_cast<int>(L + ec - w / 2) : static_cast<int>(L / 2);
    out.push_back(o);
  }
}

void CZAVWall::CollectEmbeddedPartsOnGrid(std::vector<CZAVWallYMJ*>& out, const CZAVGrid* grid) const {
  if (!grid) grid = GetGrid();
  if (!grid) return;
  for (unsigned idx : grid->GetMemberIDs()) {
    auto* p = CZAVWallYMJ::Cast(GetEntityByIndexInOwnerDb(this, static_cast<int>(idx)));
    if (p && p->GetKind() == 99) out.push_back(p);
  }
}

double CZAVWall::GetOpeningArea() const {
  std::vector<WallOpening> openings;
  CollectOpenings(openings, 0, 0);
  double area = 0;
  for (const WallOpening& o : openings) area += static_cast<double>(o.length) * o.height;
  return area;
}
