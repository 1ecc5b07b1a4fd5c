#include "assembly.h"

#include <algorithm>
#include <limits>

#include "lqGeo.h"

namespace zavplat {

namespace {

struct Piece {
  std::vector<geSectLoop> loops;  // outer first, then its holes
};

void Rebase(std::vector<geSectLoop>& loops, double dx, double dy) {
  double x0 = std::numeric_limits<double>::max(), y0 = x0;
  for (const auto& l : loops)
    for (const auto& p : l) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
    }
  for (auto& l : loops)
    for (auto& p : l) {
      p.x += dx - x0;
      p.y += dy - y0;
    }
}

bool PlacePart(const SSCS_Part& part, Piece& piece) {
  if (!part.section) return false;
  auto shape = part.section->MakeShape();
  if (!shape) return false;
  piece.loops = shape->Outline().loops;
  if (piece.loops.empty()) return false;
  for (auto& l : piece.loops)
    for (auto& p : l) {
      if (part.orient & 1) std::swap(p.x, p.y);
      if (part.orient & 2) p.x = -p.x;
      if (part.orient & 4) p.y = -p.y;
    }
  Rebase(piece.loops, part.dx, part.dy);
  return true;
}

// Union of two hole-free pieces through the shared polygon core; true when they make one.
bool Unite(const Piece& a, const Piece& b, Piece& out) {
  if (a.loops.size() != 1 || b.loops.size() != 1) return false;
  std::vector<lqGeo::lqPoint2D> pa, pb;
  for (const auto& p : a.loops[0]) pa.emplace_back(p.x, p.y);
  for (const auto& p : b.loops[0]) pb.emplace_back(p.x, p.y);
  std::vector<std::vector<lqGeo::lqPoint2D>> res;
  if (lqGeo::lqMath::PolygonOp(pa, pb, lqGeo::lqOpUnion, 1e-6, res) != 1) return false;
  geSectLoop loop;
  for (const auto& p : res[0]) loop.push_back({p.x, p.y});
  out.loops = {loop};
  return true;
}

}  // namespace

bool BuildAssemblyRegion(const std::vector<SSCS_Part>& parts, geSectRegion& region) {
  region = {};
  if (parts.empty()) return false;
  std::vector<Piece> pieces(parts.size());
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (!PlacePart(parts[i], pieces[i])) return false;
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < pieces.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < pieces.size() && !merged; ++j) {
        Piece u;
        if (Unite(pieces[i], pieces[j], u)) {
          pieces[i] = std::move(u);
          pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
        }
      }
  }
  for (const Piece& p : pieces)
    for (std::size_t k = 0; k < p.loops.size(); ++k) {
      region.loops.push_back(p.loops[k]);
      region.outer.push_back(k == 0);
    }
  Rebase(region.loops, 0, 0);
  return true;
}

}  // namespace zavplat
