#include "core/SlabGeneration.h"

#include <testkit/transcript.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include <lqGeo.h>

using lqGeo::lqPoint2D;
using lqGeo::lqPolygon2D;
using lqGeo::lqUtil;

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "core/PlanPolygon.h"
#include "slab/ZAVSlab.h"
#include <VPropertyProcess.h>

namespace {

constexpr double kMatchDistance = 50.0;
constexpr double kTwoPi = 6.28318530717958;

CModelProject* Project() { return g_pModelProject; }

long long CellKey(long long cx, long long cy) { return (cx << 32) ^ (cy & 0xFFFFFFFFLL); }

// Slabs of the storey by inside point (cells of the match distance) and by grid loop.
class SlabIndex {
 public:
  void Add(CZAVSlab* s, int position) {
    double x, y;
    s->GetInsidePoint(x, y);
    pos_[s] = position;
    if (std::isnan(x) || std::isnan(y)) return;
    cells_[CellKey(Cell(x), Cell(y))].push_back(s);
    loops_[LoopKey(s->GetOutlineGridList())].push_back(s);
  }
  // Slabs whose inside point lies within the match distance of (x, y).
  void Near(double x, double y, std::vector<CZAVSlab*>& out) const {
    const long long cx = Cell(x), cy = Cell(y);
    for (long long i = cx - 1; i <= cx + 1; ++i)
      for (long long j = cy - 1; j <= cy + 1; ++j) {
        auto it = cells_.find(CellKey(i, j));
        if (it == cells_.end()) continue;
        for (CZAVSlab* s : it->second) {
          double sx, sy;
          s->GetInsidePoint(sx, sy);
          if (std::hypot(sx - x, sy - y) <= kMatchDistance) out.push_back(s);
        }
      }
  }
  void SameLoop(const std::vector<int>& grids, std::vector<CZAVSlab*>& out) const {
    auto it = loops_.find(LoopKey(grids));
    if (it != loops_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
  }
  int Position(CZAVSlab* s) const {
    auto it = pos_.find(s);
    return it == pos_.end() ? 1 << 30 : it->second;
  }

 private:
  static long long Cell(double v) { return static_cast<long long>(std::floor(v / kMatchDistance)); }
  // The loop read from its smallest grid index on: rotations of one loop share a key.
  static std::vector<int> LoopKey(const std::vector<int>& g) {
    if (g.empty()) return g;
    const size_t start = static_cast<size_t>(std::min_element(g.begin(), g.end()) - g.begin());
    std::vector<int> key;
    key.reserve(g.size());
    for (size_t k = 0; k < g.size(); ++k) key.push_back(g[(start + k) % g.size()]);
    return key;
  }
  std::unordered_map<long long, std::vector<CZAVSlab*>> cells_;
  std::map<std::vector<int>, std::vector<CZAVSlab*>> loops_;
  std::unordered_map<const CZAVSlab*, int> pos_;
};

// Outlines of the storey's slabs before the generation, by CAD index, bucketed by cell for
// the centre look-up.
class OldOutlines {
 public:
  void Add(int index, const CZAVSlab* slab, lqPolygon2D poly) {
    if (poly.GetCount() < 3) return;
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const auto& p : poly.m_pts) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    items_.push_back({index, slab, std::move(poly), x0, y0, x1, y1});
  }
  void Build() {
    if (items_.empty()) return;
    double sum = 0;
    for (const auto& it : items_) sum += std::max(it.x1 - it.x0, it.y1 - it.y0);
    cell_ = std::max(1.0, sum / items_.size());
    for (size_t k = 0; k < items_.size(); ++k) {
      const auto& it = items_[k];
      for (long long i = Cell(it.x0); i <= Cell(it.x1); ++i)
        for (long long j = Cell(it.y0); j <= Cell(it.y1); ++j) buckets_[CellKey(i, j)].push_back(k);
    }
  }
  // The slab of the first outline (ascending CAD index) that holds the point.
  const CZAVSlab* Containing(double x, double y) const {
    auto b = buckets_.find(CellKey(Cell(x), Cell(y)));
    if (b == buckets_.end()) return nullptr;
    const Item* best = nullptr;
    for (size_t k : b->second) {
      const Item& it = items_[k];
      if (best && it.index >= best->index) continue;
      if (it.poly.PtIn(lqPoint2D(x, y), lqUtil::GetPrecision()) != 0) best = &it;
    }
    return best ? best->slab : nullptr;
  }

 private:
  struct Item {
    int index;
    const CZAVSlab* slab;
    lqPolygon2D poly;
    double x0, y0, x1, y1;
  };
  long long Cell(double v) const { return static_cast<long long>(std::floor(v / cell_)); }
  std::vector<Item> items_;
  std::unordered_map<long long, std::vector<size_t>> buckets_;
  double cell_ = 1.0;
};

void Refresh(CZAVSlab* s, int shape, const std::vector<int>& grids, double cx, double cy) {
  EntityWriteScope w(s);
  s->SetShape(shape);
  s->SetOutlineGrids(grids, true, false);
  s->SetInsidePoint(cx, cy);
  s->ClearLayoutArrays();
  s->MarkHolesModified();
}

void Rebound(CZAVSlab* s, int shape, const std::vector<int>& grids) {
  EntityWriteScope w(s);
  s->SetShape(shape);
  s->SetOutlineGrids(grids, true, false);
  s->SetLoadTransfer(0, 0, 0);
  s->SetLayoutCounts(0, 0);
  s->ClearLayoutArrays();
}

void MoveToCentre(CZAVSlab* s, double cx, double cy) {
  EntityWriteScope w(s);
  s->ClearLayoutArrays();
  s->SetInsidePoint(cx, cy);
  s->MarkHolesModified();
  s->ResetLayoutIds();
  s->ClearHollowSlabDef();
}

}  // namespace

void PolygonCentroid(int n, const double* x, const double* y, double& cx, double& cy) {
  cx = cy = 0.0;
  if (n <= 0) return;
  double a = 0.0, sx = 0.0, sy = 0.0;
  for (int i = 0; i < n; ++i) {
    const int k = (i + 1) % n;
    const double c = x[i] * y[k] - x[k] * y[i];
    a += c;
    sx += (x[i] + x[k]) * c;
    sy += (y[i] + y[k]) * c;
  }
  if (std::fabs(a) < 1e-9) {
    for (int i = 0; i < n; ++i) {
      cx += x[i];
      cy += y[i];
    }
    cx /= n;
    cy /= n;
    return;
  }
  cx = sx / (3.0 * a);
  cy = sy / (3.0 * a);
}

int CollectFloorGridNetwork(CZAVBzcInfo* floor, FloorGridNetwork& net) {
  net = FloorGridNetwork();
  CModelProject* p = Project();
  if (!floor || !p) return 1;
  const int floorIndex = GetBlockIdIndex(floor);
  std::unordered_map<int, int> number;  // node CAD index -> point number
  auto addPoint = [&](const CZAVNode* node) {
    const int idx = GetBlockIdIndex(node);
    auto it = number.find(idx);
    if (it != number.end()) return it->second;
    double x, y;
    node->GetXY(x, y);
    net.points.emplace_back(static_cast<float>(x), static_cast<float>(y));
    net.nodeIndex.push_back(idx);
    const int k = static_cast<int>(net.points.size());
    number.emplace(idx, k);
    return k;
  };
  if (m4vDbGroup* nodes = floor->GetGroup(-1)) {
    net.points.reserve(nodes->GetCount());
    for (const m4vUniqueID& uid : nodes->zIds())
      if (CZAVNode* n = p->GetById<CZAVNode>(uid)) addPoint(n);
  }
  std::unordered_set<long long> keys;
  for (int kind : {12, 1}) {
    m4vDbGroup* group = floor->GetGroup(kind);
    if (!group) continue;
    for (const m4vUniqueID& uid : group->zIds()) {
      CZAVEntity* member = p->GetById<CZAVEntity>(uid);
      if (!member || member->isErased() || member->GetKind() != kind) continue;
      CZAVGrid* grid = p->GetByIndex<CZAVGrid>(member->GetGridIndex());
      // An erased grid line or end node bounds no room.
      if (!grid || grid->isErased()) continue;
      CZAVNode* a = grid->GetNode1();
      CZAVNode* b = grid->GetNode2();
      if (!a || !b || a->isErased() || b->isErased()) continue;
      if (grid->GetFloorIndex() != floorIndex || a->GetFloorIndex() != floorIndex) DebugHook(L"网格错误");
      const int na = addPoint(a), nb = addPoint(b);
      const long long key = static_cast<long long>(std::min(na, nb)) * (1LL << 31) + std::max(na, nb);
      if (!keys.insert(key).second) continue;
      net.edges.emplace_back(na, nb);
      net.members.push_back(member);
    }
  }
  return 1;
}

int SlabMatchesArea(const CZAVSlab* slab, const std::vector<int>& g) {
  const std::vector<int>& l = slab->GetOutlineGridList();
  const size_t n = l.size();
  if (n != g.size() || n == 0) return 0;
  size_t j = 0;
  while (j < n && l[j] != g[0]) ++j;
  if (j == n) return 0;
  for (size_t k = 1; k < n; ++k)
    if (l[(k + j) % n] != g[k]) return 0;
  return 1;
}

void DetectRectangularRoom(int n, double* x, double* y, const std::vector<int>& ring, const FloorGridNetwork& net,
                           const drwGeo::CloseArea& area, int& shape, std::vector<int>& grids) {
  shape = 0;
  int m = n;
  SimplifyPolygon(&m, x, y, 5);
  if (m != 4) return;
  double len[4], ang[4], d02, d13, dummy;
  for (int k = 0; k < 4; ++k) SegmentLengthAndAngle(4, x, y, k, (k + 1) % 4, len[k], ang[k]);
  SegmentLengthAndAngle(4, x, y, 0, 2, d02, dummy);
  SegmentLengthAndAngle(4, x, y, 1, 3, d13, dummy);
  const auto agree = [](double p, double q) { return std::fabs(p - q) <= 0.05 * std::max(p, q); };
  if (!agree(len[0], len[2]) || !agree(len[1], len[3]) || !agree(d02, d13)) return;
  int corner = -1;
  for (int k = 0; k < 4; ++k) {
    double a = ang[k];
    if (a > 0.05) a -= kTwoPi;
    if (a > -2.3661944901923424 && a <= -0.7753981633974475) {
      corner = k;
      break;
    }
  }
  if (corner < 0) return;
  shape = 1;
  const size_t rn = ring.size();
  const size_t an = area.edges.size();
  for (size_t r = 0; r < rn; ++r) {
    const auto& pt = net.points[static_cast<size_t>(ring[r] - 1)];
    if (std::hypot(pt.first - x[corner], pt.second - y[corner]) >= kMatchDistance) continue;
    const int e1 = ring[r], e2 = ring[(r + 1) % rn];
    const std::vector<int> original = grids;
    for (size_t f = 0; f < an; ++f) {
      const auto& e = net.edges[static_cast<size_t>(area.edges[f] - 1)];
      if (!((e.first == e1 && e.second == e2) || (e.first == e2 && e.second == e1))) continue;
      for (size_t g = 0; g < an && g < grids.size(); ++g) grids[g] = original[(g + f) % an];
    }
    break;
  }
}

void FormFloorSlabs(int update, CZAVBzcInfo* floor, int editMode) {
  CModelProject* p = Project();
  if (!p) return;
  if (!floor) floor = CModelProject::GetCurrentBzc();
  if (!floor || floor->Is3DFloor()) return;
  const bool byLoop = editMode == 5 || editMode == 10;

  m4vDbGroup* slabs = floor->GetGroup(65);
  OldOutlines old;
  SlabIndex index;
  if (slabs) {
    int position = 0;
    for (const m4vUniqueID& uid : slabs->zIds()) {
      CZAVSlab* s = p->GetById<CZAVSlab>(uid);
      const int pos = position++;
      if (!s || s->isErased()) continue;
      std::vector<m4vPoint2d> pts;
      if (s->GetOutlinePoints(pts)) {
        lqPolygon2D poly;
        for (const auto& q : pts) poly.AddPt(lqPoint2D(q.x, q.y));
        old.Add(GetBlockIdIndex(s), s, std::move(poly));
      }
      index.Add(s, pos);
    }
  }
  old.Build();

  EntityEditScope edit;
  FloorGridNetwork net;
  CollectFloorGridNetwork(floor, net);
  std::vector<drwGeo::CloseArea> areas;
  drwGeo::FormCloseAreaOutline(net.points, net.edges, 1, areas);

  std::unordered_set<const CZAVSlab*> retained;
  std::vector<int> ring;
  std::vector<double> x, y;
  std::vector<int> grids;
  std::vector<CZAVSlab*> candidates;
  for (const drwGeo::CloseArea& area : areas) {
    drwGeo::GetAreaPoints(area, ring);
    const int n = static_cast<int>(ring.size());
    x.resize(n);
    y.resize(n);
    for (int k = 0; k < n; ++k) {
      x[k] = net.points[static_cast<size_t>(ring[k] - 1)].first;
      y[k] = net.points[static_cast<size_t>(ring[k] - 1)].second;
    }
    grids.clear();
    for (int e : area.edges) grids.push_back(net.members[static_cast<size_t>(e - 1)]->GetGridIndex());
    double cx, cy;
    PolygonCentroid(n, x.data(), y.data(), cx, cy);
    int shape = 0;
    DetectRectangularRoom(n, x.data(), y.data(), ring, net, area, shape, grids);

    // Candidates in group order: slabs near the centre and, while stretching, slabs of the
    // same loop. A slab already kept by another area is not taken twice.
    candidates.clear();
    index.Near(cx, cy, candidates);
    if (byLoop) index.SameLoop(grids, candidates);
    std::sort(candidates.begin(), candidates.end(),
              [&](CZAVSlab* a, CZAVSlab* b) { return index.Position(a) < index.Position(b); });
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&](CZAVSlab* s) { return s->isErased() || retained.count(s) != 0; }),
                     candidates.end());

    CZAVSlab* kept = nullptr;
    if (byLoop) {
      if (!candidates.empty()) {
        kept = candidates.front();
        double sx, sy;
        kept->GetInsidePoint(sx, sy);
        if (std::hypot(sx - cx, sy - cy) > kMatchDistance) MoveToCentre(kept, cx, cy);
        if (update) Refresh(kept, shape, grids, cx, cy);
      }
    } else if (!candidates.empty()) {
      // One slab per room: the one whose loop is the area's, else the first near the centre,
      // bounded anew.
      for (CZAVSlab* s : candidates)
        if (SlabMatchesArea(s, grids)) {
          kept = s;
          break;
        }
      if (kept) {
        if (update) Refresh(kept, shape, grids, cx, cy);
      } else {
        kept = candidates.front();
        Rebound(kept, shape, grids);
      }
    }
    if (kept) {
      retained.insert(kept);
      continue;
    }
    if (grids.empty()) continue;
    const CZAVSlab* source = old.Containing(cx, cy);
    CZAVSlab* s = AddSlab(floor, 0, static_cast<int>(grids.size()), grids.data(), 9999, 0, shape, 1, -1, -1, 0);
    if (!s) continue;
    {
      EntityWriteScope w(s);
      s->SetInsidePoint(cx, cy);
      s->SetDeadLive(9999, 9999);
      s->SetLoadTransfer(0, 0, 0);
      s->SetLayoutCounts(0, 0);
      if (source) s->CopyRecordFrom(*source);
    }
    InsertBlockIntoZrcs(floor, 65, s);
    retained.insert(s);
  }

  // Entries that no longer give a slab, and slabs no area kept.
  std::vector<int> dead;
  std::vector<std::pair<int, CZAVSlab*>> stale;
  slabs = floor->GetGroup(65);
  if (slabs) {
    int position = 0;
    for (const m4vUniqueID& uid : slabs->zIds()) {
      CZAVSlab* s = p->GetById<CZAVSlab>(uid);
      if (!s) dead.push_back(position);
      else if (!retained.count(s)) stale.emplace_back(position, s);
      ++position;
    }
  }
  for (auto& st : stale) {
    st.second->DetachFromGrids(-1);
    st.second->Remove(nullptr, 1, -1);
  }
  // Erase exactly the recorded entries: from the last one back, so positions stay valid.
  if (slabs && (!dead.empty() || !stale.empty())) {
    std::vector<int> positions = dead;
    for (auto& st : stale) positions.push_back(st.first);
    std::sort(positions.begin(), positions.end());
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
      const int pos = *it;
      if (pos < slabs->GetCount()) slabs->Erase(pos);
    }
  }

  // Every bounding grid lists each remaining slab once.
  if (slabs) {
    for (const m4vUniqueID& uid : slabs->zIds()) {
      CZAVSlab* s = p->GetById<CZAVSlab>(uid);
      if (!s || s->isErased()) continue;
      const std::vector<int> own = s->GetOutlineGridList();
      s->SetOutlineGrids(own, true, true);
    }
  }
}

void FormFloorMidSlabs(int, CZAVBzcInfo*, int) {
  zavplat::Transcript::Instance().Record(L"log", L"FormFloorMidSlabs: mid-slabs not available");
}

int IsBzcAssembled(const CZAVBzcInfo* floor) { return floor && floor->IsAssembled() ? 1 : 0; }

// With progress, the host's process window shows the stage, one log line per assembled floor
// (numbered by the floors met, not by their own numbers) and the bar.
void FormAllFloorSlabs(int progress) {
  CModelProject* p = Project();
  m4vDbGroup* floors = p ? p->GetGroupByKind(-4) : nullptr;
  m4vDataBase* db = p ? p->GetDatabase() : nullptr;
  if (!floors || !db) return;
  const std::vector<m4vUniqueID> ids = floors->zIds();
  if (progress) {
    QProcessUI_SetStageInfo(L"生成全楼楼板");
    QUpdateProcessUI();
    QProcessUI_SetProcessBar(1, static_cast<int>(ids.size()), 1);
  }
  db->BeginEditEntity();
  int counter = 1;
  for (const m4vUniqueID& uid : ids) {
    CZAVBzcInfo* f = p->GetById<CZAVBzcInfo>(uid);
    if (!f || f->isErased() || !IsBzcAssembled(f)) continue;
    if (progress) {
      CString line;
      line.Format(L"正在生成第%d层楼板", counter);
      QProcessUI_AddLogStr(line);
      ++counter;
      QProcessUI_SetPos(counter);
      QUpdateProcessUI();
    }
    FormFloorSlabs(1, f, 0);
  }
  db->EndEditEntity();
  if (progress) {
    QProcessUI_SetStageInfo(L"生成全楼楼板完毕");
    QProcessUI_SetPos(0);
  }
}

extern "C" __attribute__((visibility("default"))) void zavFormSlab() { FormFloorSlabs(0, nullptr, 0); }

CZAVSlab* AddSlabOnGrids(int floorId, int slabId, int n, const int* gridIds, int thick, int drop, int shape, int add,
                         int hollowId) {
  CModelProject* p = Project();
  if (n < 1 || !p || !gridIds) return nullptr;
  CZAVBzcInfo* floor = CZAVBzcInfo::Cast(p->GetObjectById(floorId));
  if (!floor) {
    DebugHook(L"标准层为空,Add_Slab");
    return nullptr;
  }
  std::vector<int> indices;
  for (int k = 0; k < n; ++k) {
    CZAVEntity* g = p->GetObjectById(gridIds[k]);
    if (!g) {
      DebugHook(L"网格线为空,Add_Slab");
      return nullptr;
    }
    indices.push_back(GetBlockIdIndex(g));
  }
  CZAVEntity* hollow = hollowId != 0 ? p->GetObjectById(hollowId) : nullptr;
  const int hollowIndex = hollow ? GetBlockIdIndex(hollow) : -1;
  return AddSlab(floor, slabId, n, indices.data(), thick, drop, shape, add, hollowIndex, -1, 1);
}

void zavAddSlabSteelData(int, int, int, double, double, double) {
  zavplat::Transcript::Instance().Record(L"log", L"zavAddSlabSteelData: profiled-deck definitions not available");
}
