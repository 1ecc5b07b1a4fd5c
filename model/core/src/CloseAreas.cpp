#include "core/CloseAreas.h"
#include <string>

#include <testkit/transcript.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace drwGeo {

namespace {

struct HalfEdge {
  int from, to;  // 0-based point indices
  int edge;      // 0-based edge index
  double angle;
  int slot;      // position in the sorted fan of `from`
};

}  // namespace

int FormCloseAreaOutline(const std::vector<std::pair<float, float>>& points,
                         const std::vector<std::pair<int, int>>& edges, int mode,
                         std::vector<CloseArea>& areas) {
  areas.clear();
  if (mode != 1) {
    zavplat::Transcript::Instance().Record(L"log", L"FormCloseAreaOutline: mode " + std::to_wstring(mode) + L" not available");
    return -1;
  }
  const int np = static_cast<int>(points.size());
  const int ne = static_cast<int>(edges.size());

  // Valid, distinct segments only; a repeated point pair is kept once.
  std::vector<char> alive(ne, 0);
  std::vector<int> degree(np, 0);
  {
    std::vector<std::pair<long long, int>> keys;
    keys.reserve(ne);
    for (int e = 0; e < ne; ++e) {
      int a = edges[e].first - 1, b = edges[e].second - 1;
      if (a < 0 || b < 0 || a >= np || b >= np || a == b) continue;
      if (points[a] == points[b]) continue;
      if (a > b) std::swap(a, b);
      keys.emplace_back(static_cast<long long>(a) * np + b, e);
    }
    std::sort(keys.begin(), keys.end());
    for (size_t k = 0; k < keys.size(); ++k) {
      if (k > 0 && keys[k].first == keys[k - 1].first) continue;
      const int e = keys[k].second;
      alive[e] = 1;
      ++degree[edges[e].first - 1];
      ++degree[edges[e].second - 1];
    }
  }

  // Adjacency by point, for peeling off chains that end in a free point.
  std::vector<int> start(np + 1, 0);
  for (int e = 0; e < ne; ++e)
    if (alive[e]) { ++start[edges[e].first]; ++start[edges[e].second]; }
  for (int p = 0; p < np; ++p) start[p + 1] += start[p];
  std::vector<int> adj(start[np]);
  {
    std::vector<int> fill(start.begin(), start.end() - 1);
    for (int e = 0; e < ne; ++e)
      if (alive[e]) { adj[fill[edges[e].first - 1]++] = e; adj[fill[edges[e].second - 1]++] = e; }
  }
  std::vector<int> stack;
  for (int p = 0; p < np; ++p)
    if (degree[p] == 1) stack.push_back(p);
  while (!stack.empty()) {
    const int p = stack.back();
    stack.pop_back();
    if (degree[p] != 1) continue;
    for (int k = start[p]; k < start[p + 1]; ++k) {
      const int e = adj[k];
      if (!alive[e]) continue;
      alive[e] = 0;
      const int a = edges[e].first - 1, b = edges[e].second - 1;
      const int other = a == p ? b : a;
      --degree[p];
      if (--degree[other] == 1) stack.push_back(other);
      break;
    }
  }

  // Half-edges 2e (first -> second) and 2e+1 (second -> first), fanned by angle at their start.
  std::vector<HalfEdge> he(2 * static_cast<size_t>(ne));
  std::vector<std::vector<int>> fan(np);
  for (int e = 0; e < ne; ++e) {
    if (!alive[e]) continue;
    const int a = edges[e].first - 1, b = edges[e].second - 1;
    const double dx = static_cast<double>(points[b].first) - points[a].first;
    const double dy = static_cast<double>(points[b].second) - points[a].second;
    he[2 * e] = {a, b, e, std::atan2(dy, dx), 0};
    he[2 * e + 1] = {b, a, e, std::atan2(-dy, -dx), 0};
    fan[a].push_back(2 * e);
    fan[b].push_back(2 * e + 1);
  }
  for (int p = 0; p < np; ++p) {
    auto& f = fan[p];
    std::sort(f.begin(), f.end(), [&](int l, int r) {
      if (he[l].angle != he[r].angle) return he[l].angle < he[r].angle;
      return l < r;
    });
    for (int k = 0; k < static_cast<int>(f.size()); ++k) he[f[k]].slot = k;
  }

  // Walk each face once: after arriving at v along u->v, leave by the half-edge that comes
  // next clockwise from v->u, which keeps the face on the left.
  std::vector<char> used(he.size(), 0);
  std::vector<int> loop;
  for (int h0 = 0; h0 < 2 * ne; ++h0) {
    if (!alive[h0 / 2] || used[h0]) continue;
    loop.clear();
    double twiceArea = 0.0;
    int h = h0;
    while (!used[h]) {
      used[h] = 1;
      loop.push_back(h);
      const auto& pa = points[he[h].from];
      const auto& pb = points[he[h].to];
      twiceArea += static_cast<double>(pa.first) * pb.second - static_cast<double>(pb.first) * pa.second;
      const int twin = h ^ 1;
      const auto& f = fan[he[h].to];
      const int n = static_cast<int>(f.size());
      h = f[(he[twin].slot + n - 1) % n];
    }
    if (twiceArea <= 0.0) continue;  // an outer boundary (or a degenerate sliver)
    CloseArea area;
    area.edges.reserve(loop.size());
    area.nodes.reserve(loop.size());
    for (int k : loop) {
      area.edges.push_back(he[k].edge + 1);
      area.nodes.push_back(he[k].from + 1);
    }
    areas.push_back(std::move(area));
  }
  return static_cast<int>(areas.size());
}

void GetAreaPoints(const CloseArea& area, std::vector<int>& ring) { ring = area.nodes; }

}  // namespace drwGeo
