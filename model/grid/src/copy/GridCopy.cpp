// The copy algorithm's frame: construction, settings, the curves and node points built from
// source members and grids, the run (CarryMembers) and the writing it replaces (pieces of cut
// grids reported by mode, coinciding grids listed as touched, the data mode's pairs).
#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <testkit/transcript.h>

#include "grid/GridEntityOps.h"
#include "grid/GridHelpers.h"
#include "grid/copy/AlgorithmGridCopy.h"

namespace {

// Grid entities keep degrees; the engine converts with this factor.
constexpr double kDegToRad = 3.14159265358979 / 180;

CZAVGrid* GridOf(CZAVEntity* member) {
  if (!member) return nullptr;
  if (CZAVGrid* g = CZAVGrid::Cast(member)) return g;
  return g_pModelProject ? g_pModelProject->GetByIndex<CZAVGrid>(member->GetGridIndex()) : nullptr;
}

lqGeo::lqPoint3D NodePoint(const CZAVNode* n) {
  double x, y, e;
  n->GetXYEon(x, y, e);
  return lqGeo::lqPoint3D(x, y, e);
}

}  // namespace

CAlgorithmGrid_Copy::CAlgorithmGrid_Copy() = default;

CAlgorithmGrid_Copy::CAlgorithmGrid_Copy(CZAVBzcInfo* storey) : CAlgorithmGrid(storey, 0, GridTolerances.second) {
  InitNodes(1);
  SetClearResults(1);
}

CAlgorithmGrid_Copy::~CAlgorithmGrid_Copy() = default;

void CAlgorithmGrid_Copy::SetMode(int mode) {
  mode_ = mode;
  if (mode == kDataMode) SetNoTrack(1);
  if (mode == kBreakMode) SetNoTrack(0);
}

void CAlgorithmGrid_Copy::ReportUnavailable(const std::wstring& kind) {
  if (!reported_.insert(kind).second) return;
  zavplat::Transcript::Instance().Record(L"log", L"copy grid algorithm: " + kind + L": not available");
}

// --- curves and node points from sources ---

CGridCurve* CAlgorithmGrid_Copy::Remember(CGridCurve* c, int added, int* result, int record, CZAVEntity* source) {
  if (result) *result = c ? added : 0;
  if (!c) return nullptr;
  if (added != 0 && record != 0) addResults_[c] = added;
  curveSources_[c] = source;
  return c;
}

CGridCurve* CAlgorithmGrid_Copy::AddCurveFromMember(CZAVEntity* member, int* result, int record) {
  CZAVGrid* g = GridOf(member);
  CGridCurve* c = nullptr;
  int added = 0;
  if (g && g->GetNode1() && g->GetNode2()) {
    if (g->IsArc()) {
      CZAVNode* centre = g->GetCenNode();
      if (arcs_ && centre) {
        double cx, cy, r, sa, ea;
        g->GetGeometry(cx, cy, r, sa, ea, 1);
        m4vPoint3d cp(cx, cy, GetNodeEon(centre));
        added = AddArc(&cp, r, sa * kDegToRad, ea * kDegToRad, &c);
      }
    } else {
      lqGeo::lqPoint3D a = NodePoint(g->GetNode1()), b = NodePoint(g->GetNode2());
      added = AddLine(&a, &b, &c);
      NoteDirection(c, added, a);
    }
  }
  if (c) c->SetSourceGrid(g);
  return Remember(c, added, result, record, member);
}

CGridCurve* CAlgorithmGrid_Copy::AddCurveFromGrid(m4vDbBlock* object, const double matrix[16], int* result,
                                                  int record) {
  CZAVGrid* g = CZAVGrid::Cast(object);
  CGridCurve* c = nullptr;
  int added = 0;
  if (g && g->GetNode1() && g->GetNode2()) {
    const lqGeo::lqMatrix3D m(matrix);
    lqGeo::lqPoint3D a = NodePoint(g->GetNode1()), b = NodePoint(g->GetNode2());
    a.TransformBy(m);
    b.TransformBy(m);
    if (!g->IsArc()) {
      added = AddLine(&a, &b, &c);
      NoteDirection(c, added, a);
    } else if (arcs_ && g->GetCenNode()) {
      lqGeo::lqPoint3D centre = NodePoint(g->GetCenNode());
      centre.TransformBy(m);
      added = AddArcPts(&a, &b, &centre, &c);
    }
  }
  if (c) {
    c->SetSourceGrid(g);
    c->SetChanged(1);
  }
  return Remember(c, added, result, record, g);
}

void CAlgorithmGrid_Copy::NoteDirection(CGridCurve* c, int added, const lqGeo::lqPoint3D& sourceStart) {
  if (!c || added != 0 || !c->GetStart() || !c->GetEnd()) return;
  const lqGeo::lqPoint2D p = sourceStart.To2D();
  if (c->GetEnd()->GetPoint2D().DistanceTo(p) < c->GetStart()->GetPoint2D().DistanceTo(p)) againstSource_.insert(c);
}

CNodePt* CAlgorithmGrid_Copy::NodePointAt(CZAVNode* n, const lqGeo::lqPoint3D& at) {
  if (!n) return nullptr;
  lqGeo::lqPoint3D q = at;
  int created = 0;
  CNodePt* p = FindOrCreateNodePoint(&q, &created, GridTolerances.second);
  if (p) nodeSources_[p] = n;
  return p;
}

namespace {
CZAVNode* NodeOfEntity(CZAVEntity* e) {
  if (!e) return nullptr;
  if (CZAVNode* n = CZAVNode::Cast(e)) return n;
  return g_pModelProject ? CZAVNode::Cast(g_pModelProject->GetObjectById(e->GetNodeID())) : nullptr;
}
}  // namespace

CNodePt* CAlgorithmGrid_Copy::AddNodePointFromMember(CZAVEntity* entity) {
  CZAVNode* n = NodeOfEntity(entity);
  return n ? NodePointAt(n, NodePoint(n)) : nullptr;
}

CNodePt* CAlgorithmGrid_Copy::AddNodePointFromMemberXform(CZAVEntity* entity, const double matrix[16]) {
  CZAVNode* n = NodeOfEntity(entity);
  if (!n) return nullptr;
  lqGeo::lqPoint3D q = NodePoint(n);
  q.TransformBy(lqGeo::lqMatrix3D(matrix));
  return NodePointAt(n, q);
}

CNodePt* CAlgorithmGrid_Copy::FindNodePointOfNode(m4vDbBlock* entity) const {
  if (!entity) return nullptr;
  const int idx = GetBlockIdIndex(entity);
  for (CNodePt* p : nodes_)
    if (p->GetLinkedEntity() && GetBlockIdIndex(p->GetLinkedEntity()) == idx) return p;
  return nullptr;
}

// --- look-ups ---

int CAlgorithmGrid_Copy::FindCurveGrids(const CGridCurve* c, std::vector<CZAVGrid*>& out) {
  out.clear();
  if (!c) return 0;
  CZAVNode* s = c->GetStart() ? c->GetStart()->GetNode() : nullptr;
  CZAVNode* e = c->GetEnd() ? c->GetEnd()->GetNode() : nullptr;
  const double snap = GridTolerances.first;
  if (c->IsArc()) {
    CZAVNode* centre = c->GetCentre() ? c->GetCentre()->GetNode() : nullptr;
    if (!centre) return 0;
    std::vector<CZAVEntity*> grids;
    centre->GetConnectedEntities(-2, grids, 0);
    const lqGeo::lqPoint3D p = c->GetStart()->GetPoint3D(), q = c->GetEnd()->GetPoint3D();
    for (CZAVEntity* x : grids) {
      CZAVGrid* g = CZAVGrid::Cast(x);
      if (!g || !g->IsArc() || !g->GetCenNode() || !g->GetNode1() || !g->GetNode2()) continue;
      if (GetBlockIdIndex(g->GetCenNode()) != GetBlockIdIndex(centre)) continue;
      const lqGeo::lqPoint3D a = NodePoint(g->GetNode1()), b = NodePoint(g->GetNode2());
      const bool same = (a.DistanceTo(p) <= snap && b.DistanceTo(q) <= snap) ||
                        (a.DistanceTo(q) <= snap && b.DistanceTo(p) <= snap);
      if (same) {
        out.push_back(g);
        break;
      }
    }
    return 1;
  }
  if (!s || !e) return 0;
  // The chain of straight grids from s to e whose ends lie on the segment, each step nearer e.
  const lqGeo::lqPoint2D from = NodePoint(s).To2D(), to = NodePoint(e).To2D();
  const double len = from.DistanceTo(to);
  if (len <= 0) return 1;
  const double ux = (to.x - from.x) / len, uy = (to.y - from.y) / len;
  auto along = [&](CZAVNode* n, double& t) {
    const lqGeo::lqPoint2D p = NodePoint(n).To2D();
    t = (p.x - from.x) * ux + (p.y - from.y) * uy;
    return std::fabs((p.x - from.x) * uy - (p.y - from.y) * ux) <= snap;
  };
  CZAVNode* at = s;
  double atT = 0.0;
  for (std::size_t guard = 0; at != e && guard < 100000; ++guard) {
    std::vector<CZAVEntity*> grids;
    at->GetConnectedEntities(-2, grids, 1);
    CZAVGrid* step = nullptr;
    CZAVNode* next = nullptr;
    double nextT = 0.0;
    for (CZAVEntity* x : grids) {
      CZAVGrid* g = CZAVGrid::Cast(x);
      if (!g || g->IsArc() || !g->GetNode1() || !g->GetNode2()) continue;
      CZAVNode* other = g->GetNode1() == at ? g->GetNode2() : g->GetNode1();
      double t = 0.0;
      if (!along(other, t) || t <= atT + snap || t > len + snap) continue;
      if (!step || t < nextT) step = g, next = other, nextT = t;
    }
    if (!step) {
      out.clear();
      return 1;
    }
    out.push_back(step);
    at = next;
    atT = nextT;
  }
  return 1;
}

// --- the run ---

void CAlgorithmGrid_Copy::ExecuteCurve(CGridCurve* c) { CAlgorithmGrid::ExecuteCurve(c); }

void CAlgorithmGrid_Copy::Execute() {
  CAlgorithmGrid::Execute();
  if (mode_ == kDataMode) CreateBracesFromData();
  for (auto* pairs : {&createdPairs_, &reusedPairs_}) {
    for (auto& [grid, curve] : *pairs) curve->SetData(0);
    pairs->clear();
  }
}

void CAlgorithmGrid_Copy::CreateBracesFromData() {
  bool wanted = false;
  for (auto* pairs : {&createdPairs_, &reusedPairs_})
    for (auto& pc : *pairs) wanted = wanted || pc.second->GetData() != 0;
  for (CGridCurve* c : curves_) wanted = wanted || (!c->GetChanged() && c->GetGrid() && c->GetData() != 0);
  // Braces have no entity class here: lines added with a brace definition become bare grids.
  if (wanted) ReportUnavailable(L"braces");
}

void CAlgorithmGrid_Copy::CarryMembers(CGridCurve* c, int isNew) {
  if (!c || !c->GetStart() || !c->GetEnd()) return;
  // The carry works on a copy with its own end points: the run may cut, reverse or re-end c.
  CNodePt s(*c->GetStart()), e(*c->GetEnd()), centre;
  if (c->GetCentre()) centre = *c->GetCentre();
  CGridCurve k(*c);
  k.SetStart(&s);
  k.SetEnd(&e);
  k.SetCentre(c->GetCentre() ? &centre : nullptr);
  k.ClearSplitPoints();
  if (!isNew) {
    std::vector<CZAVGrid*> grids;
    FindCurveGrids(c, grids);
    const auto src = curveSources_.find(c);
    for (CZAVGrid* g : grids) {
      if (src != curveSources_.end()) {
        PieceSpan span;
        const bool on = PieceOnCurve(g, &k, span);
        if (againstSource_.count(c)) span.reversed = !span.reversed;
        span_ = on ? &span : nullptr;
        CopyGridMembers(g, src->second);
        span_ = nullptr;
      }
      CarryNodeMembers(g, c);
    }
    return;
  }
  ExecuteCurve(c);
  BlockList N = newGrids_, T = touchedGrids_;
  for (int kind : kinds_) {
    switch (kind) {
      case 1: CarryWalls(N, &k), CarryWalls(T, &k); break;
      case 11: CarryColumns(N, &k), CarryColumns(T, &k); break;
      case 12: CarryBeams(N, &k), CarryBeams(T, &k); break;
      case 13: CarryBraces(N, &k), CarryBraces(T, &k); break;
      case 21: {
        BlockList all = N;
        all.insert(all.end(), T.begin(), T.end());
        CarryWindows(all, &k);
        break;
      }
      case 62: CarryPlaos(N, &k), CarryPlaos(T, &k); break;
      case 169: CarryFillerWalls(N, &k), CarryFillerWalls(T, &k); break;
      default: break;
    }
  }
}

// --- writing ---

CAlgorithmGrid::BlockList& CAlgorithmGrid_Copy::ListForPieces(BlockList& newGrids, BlockList& touched) {
  return mode_ == kBreakMode ? touched : newGrids;
}

int CAlgorithmGrid_Copy::WriteCurve(CGridCurve* c, CZAVBzcInfo* storey, BlockList& newGrids, BlockList& touched) {
  CZAVGrid* g = c->GetChanged() ? CZAVGrid::Cast(c->GetGrid()) : nullptr;
  const int code = CAlgorithmGrid::WriteCurve(c, storey, newGrids, touched);
  // Outside break mode a re-written grid is listed as touched whatever the code.
  if (g && code == 0 && mode_ != kBreakMode && IsLiveBlock(g)) touched.push_back(g);
  return code;
}

// An overlapping piece that already exists is listed as touched (and paired in data mode).
void CAlgorithmGrid_Copy::OnExistingPiece(CZAVGrid* grid, CGridCurve* c) {
  touchedGrids_.push_back(grid);
  if (mode_ == kDataMode) reusedPairs_.emplace_back(grid, c);
}

void CAlgorithmGrid_Copy::OnNewPiece(CZAVGrid* grid, CGridCurve* c) {
  if (mode_ == kDataMode) createdPairs_.emplace_back(grid, c);
}
