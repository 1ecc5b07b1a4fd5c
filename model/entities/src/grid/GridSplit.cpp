// Cutting a grid line at a node and carrying its members onto the new piece, with the
// elevations of the node and of the members at the cut re-interpolated.
#include <algorithm>
#include <tuple>
#include <cmath>
#include <cstdio>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <core/BeamCreators.h>
#include <core/WallOpeningCreators.h>
#include <opening/ZAVWallYMJ.h>
#include <opening/ZAVWindow.h>
#include <plao/ZAVPlao.h>
#include <wall/ZAVWall.h>
#include <core/EntityFactory.h>
#include <definitions/DefinitionFrame.h>
#include <grid/GridPieces.h>

namespace {

int RoundToInt(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

m4vPoint3d NodePoint(const CZAVNode* n) {
  double x = 0, y = 0, z = 0;
  if (n) n->GetXYEon(x, y, z);
  return {x, y, z};
}

double PlanDistance(const m4vPoint3d& a, const m4vPoint3d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

void NotCarried(int kind) {
  std::fprintf(stderr, "CopyMembersOntoGrid: members of kind %d not available, not carried\n", kind);
}

// The beam's copy on the target: same record and properties, a new ID, its own (empty)
// load list; the copy takes the target's grid link.
void CopyBeamOnto(const CZAVBeam* beam, CZAVBzcInfo* floor, CZAVGrid* target) {
  auto* copy = CZAVBeam::Cast(beam->Duplicate());
  if (!copy) return;
  copy->GetLoadList()->clear();
  RegisterNewBeam(floor, target, 0, copy);
  InsertBlockIntoZrcs(floor, 12, copy);
}

// An opening or embedded part duplicated onto the target as a new member (no loads of its own).
void CopyOpeningOnto(const CZAVWindow* opening, CZAVBzcInfo* floor, CZAVGrid* target) {
  auto* copy = CZAVWindow::Cast(opening->Duplicate());
  if (!copy) return;
  if (copy->GetLoadList()) copy->GetLoadList()->clear();
  copy->SetGridIndex(GetBlockIdIndex(target));
  copy->SetGridID(target->GetID());
  if (auto* part = CZAVWallYMJ::Cast(copy))
    RegisterNewWallYmj(floor, target, 0, part);
  else
    RegisterNewWindow(floor, target, 0, copy);
  InsertBlockIntoZrcs(floor, copy->GetKind(), copy);
}

}  // namespace

void CopyMembersOntoGrid(const CZAVGrid* source, CZAVBzcInfo* floor, CZAVGrid* target, int withOpenings) {
  if (!source || !target) return;
  for (unsigned idx : std::vector<unsigned>(source->GetMemberIDs())) {
    const CZAVEntity* m = GetEntityByIndexInOwnerDb(source, static_cast<int>(idx));
    if (!IsLiveBlock(m)) continue;
    switch (m->GetKind()) {
      case 12:
        if (const CZAVBeam* b = CZAVBeam::Cast(m)) CopyBeamOnto(b, floor, target);
        break;
      case 1:
        if (const CZAVWall* w = CZAVWall::Cast(m))
          if (CZAVWall* copy = w->CopyTo(floor, target)) InsertBlockIntoZrcs(floor, 1, copy);
        break;
      case 62:
        if (const CZAVPlao* p = CZAVPlao::Cast(m)) const_cast<CZAVPlao*>(p)->CopyToGrid(floor, target);
        break;
      case 169:
        NotCarried(m->GetKind());
        break;
      case 21: case 99:
        if (const CZAVWindow* o = CZAVWindow::Cast(m); o && withOpenings) CopyOpeningOnto(o, floor, target);
        break;
      default:
        break;  // secondary beams, slabs, mid-slabs, axis and nodes are not carried
    }
  }
}

void CZAVGrid::CopyMembersFrom(CZAVBzcInfo* floor, const CZAVGrid* source, int, int withOpenings) {
  if (!source) return;
  {
    zavdef::WriteBracket bracket(this);
    CopyCustomProperties(source);
  }
  CopyMembersOntoGrid(source, floor, this, withOpenings);
  CopyLoads(source, true, true, true);
}

void InterpolateNodeEon(const CZAVGrid*, CZAVNode* node, const m4vPoint3d& p, const m4vPoint3d& q) {
  if (!node) return;
  const m4vPoint3d n = NodePoint(node);
  double value = n.z;
  if (p.z == q.z) {
    if (RoundToInt(n.z) != p.z) value = p.z;
  } else if (std::fabs(q.z - p.z) > 1e-7) {
    const double len = PlanDistance(p, q);
    // A line without plan length has no position along it: the node keeps its own value.
    if (len > 0) value = PlanDistance(p, n) * (q.z - p.z) / len + p.z;
  }
  zavdef::WriteBracket bracket(node);
  node->SetEon(static_cast<int>(value));
}

namespace {

struct PieceEnd {
  m4vPoint3d at;
  bool start;
};

// Top line from the start top to the end top, bottom line from EZ to EZ3, each re-read at the
// new ends. A start point sets EZ1 and EZ; the end bottom (EZ3, which SetEZ also writes) is
// kept unless the end is set as well, so a sloping bottom survives a cut at the start.
void InterpolateWallElevations(CZAVWall* wall, const m4vPoint3d& p, const m4vPoint3d& q, double len,
                               const std::vector<PieceEnd>& ends) {
  const double top0 = p.z + wall->GetEZ1(), topRise = q.z + wall->GetEZ2() - top0;
  const double bottom0 = p.z + wall->GetEZ(), bottomRise = q.z + wall->GetEZ3() - bottom0;
  zavdef::WriteBracket bracket(wall);
  for (const PieceEnd& e : ends) {
    const double v = PlanDistance(p, e.at);
    const int top = RoundToInt(v * topRise / len + top0 - e.at.z);
    const int bottom = RoundToInt(v * bottomRise / len + bottom0 - e.at.z);
    if (e.start) {
      const int endBottom = wall->GetEZ3();
      wall->SetEZ1(top);
      wall->SetEZ(bottom);
      wall->SetEZ3(endBottom);
    } else {
      wall->SetEZ2(top);
      wall->SetEZ3(bottom);
    }
  }
}

}  // namespace

void CZAVGrid::InterpolateMemberElevations(const m4vPoint3d& p, const m4vPoint3d& q, int endType) {
  const double len = PlanDistance(p, q);
  if (len <= 0) return;  // no plan length: the members keep their elevations
  using End = PieceEnd;
  std::vector<End> ends;
  if (endType == 0 || endType == 2) ends.push_back({NodePoint(GetNode1()), true});
  if (endType == 1 || endType == 2) ends.push_back({NodePoint(GetNode2()), false});
  for (unsigned idx : std::vector<unsigned>(rec_.ConnectedEnt)) {
    CZAVEntity* m = GetEntityByIndexInOwnerDb(this, static_cast<int>(idx));
    if (!m) continue;
    if (m->GetKind() == 169) {
      NotCarried(m->GetKind());
      continue;
    }
    if (CZAVWall* wall = CZAVWall::Cast(m)) {
      InterpolateWallElevations(wall, p, q, len, ends);
      continue;
    }
    CZAVBeam* beam = CZAVBeam::Cast(m);
    if (!beam) continue;
    const double top0 = p.z + beam->GetElevation1();
    const double rise = q.z + beam->GetElevation2() - top0;
    zavdef::WriteBracket bracket(beam);
    for (const End& e : ends) {
      const double top = PlanDistance(p, e.at) * rise / len + top0;
      if (e.start)
        beam->SetElevation1(RoundToInt(top - e.at.z));
      else
        beam->SetElevation2(RoundToInt(top - e.at.z));
    }
  }
}

int NeedsElevationInterpolation(const CZAVGrid* source, const std::vector<CZAVNode*>& nodes) {
  if (!source) return 0;
  for (unsigned idx : source->GetMemberIDs()) {
    const CZAVEntity* m = GetEntityByIndexInOwnerDb(source, static_cast<int>(idx));
    if (!m) continue;
    const int k = m->GetKind();
    if (k == 12 || k == 1 || k == 169) {
      int e1 = 0, e2 = 0;
      m->GetEndElevations(e1, e2, false);
      if (e1 != e2) return 1;
    }
  }
  bool first = true;
  int eon = 0;
  for (const CZAVNode* n : nodes) {
    if (!n) continue;
    if (!first && n->GetEon() != eon) return 1;
    eon = n->GetEon();
    first = false;
  }
  return 0;
}

namespace {

// The openings and embedded parts of a grid line in member order, with their spans (whole mm
// from the start node) as they were before a cut.
struct OpeningSpan {
  CZAVWindow* opening;
  int start, end;
};

// The live members of g of class T that keep accepts, in member order.
template <class T, class Keep>
std::vector<T*> LiveMembersOf(const CZAVGrid* g, Keep keep) {
  std::vector<T*> out;
  for (unsigned idx : g->GetMemberIDs()) {
    auto* m = T::Cast(GetEntityByIndexInOwnerDb(g, static_cast<int>(idx)));
    if (m && IsLiveBlock(m) && keep(m)) out.push_back(m);
  }
  return out;
}

std::vector<CZAVWindow*> OpeningsOf(const CZAVGrid* g) {
  return LiveMembersOf<CZAVWindow>(g, [](const CZAVWindow* o) { return o->GetKind() == 21 || o->GetKind() == 99; });
}

std::vector<OpeningSpan> OpeningSpans(const CZAVGrid* g) {
  std::vector<OpeningSpan> out;
  for (CZAVWindow* o : OpeningsOf(g)) {
    OpeningSpan sp{o, 0, 0};
    o->GetSpanOnGrid(sp.start, sp.end);
    out.push_back(sp);
  }
  return out;
}

// A member that starts at s, wholly beyond a cut at L, moves to the new piece: its copy there
// starts at s - L from the new start and the member itself goes. A distance of 0 would centre
// the copy: a member starting right at the cut keeps 1 mm.
template <class T>
void MoveBeyondCut(T* member, T* copy, double s, double L) {
  zavdef::WriteBracket bracket(copy);
  copy->SetEC(std::max(RoundToInt(s - L), 1));
  member->Remove(nullptr, 1);
}

// After the cut each opening stays on the piece that holds its start: wholly beyond the cut it
// moves to the new piece, otherwise the copy goes. Every opening is shared by its own span, not
// only the first.
void ShareOpenings(const CZAVGrid* g, const std::vector<OpeningSpan>& before, const CZAVGrid* n) {
  const std::vector<CZAVWindow*> copies = OpeningsOf(n);
  const double L = g->GetLength(1);
  for (std::size_t i = 0; i < before.size() && i < copies.size(); ++i) {
    const OpeningSpan& sp = before[i];
    if (L <= sp.start) {
      MoveBeyondCut(sp.opening, copies[i], sp.start, L);
    } else {
      copies[i]->Remove(nullptr, 1);
      // Centred (EC 0) and end-measured (EC < 0) openings would slide on the shorter line:
      // the kept one is placed by its old start.
      zavdef::WriteBracket bracket(sp.opening);
      sp.opening->SetEC(std::max(sp.start, 1));
    }
  }
}

// Cantilever slabs with a width, with their starts along the line before a cut.
struct SlabStart {
  CZAVPlao* slab;
  double start;
};

std::vector<CZAVPlao*> SlabsWithWidthOf(const CZAVGrid* g) {
  return LiveMembersOf<CZAVPlao>(g, [](const CZAVPlao* p) { return p->GetDefWidth() > 0; });
}

std::vector<SlabStart> SlabStarts(const CZAVGrid* g) {
  std::vector<SlabStart> out;
  const double L = g->GetLength(1);
  for (CZAVPlao* p : SlabsWithWidthOf(g)) out.push_back({p, p->GetStartOffset(L)});
  return out;
}

// As the openings: a slab with a width stays on the piece that holds its start, measured from
// that piece's start; one along the whole line (no width) stands on both pieces.
void ShareCantileverSlabs(const CZAVGrid* g, const std::vector<SlabStart>& before, const CZAVGrid* n) {
  const std::vector<CZAVPlao*> copies = SlabsWithWidthOf(n);
  const double L = g->GetLength(1);
  for (std::size_t i = 0; i < before.size() && i < copies.size(); ++i) {
    const SlabStart& sp = before[i];
    if (L <= sp.start) {
      MoveBeyondCut(sp.slab, copies[i], sp.start, L);
    } else {
      copies[i]->Remove(nullptr, 1);
      zavdef::WriteBracket bracket(sp.slab);
      sp.slab->SetEC(std::max(RoundToInt(sp.start), 1));
    }
  }
}

// Beams, then walls, of a grid line in member order.
std::vector<CZAVEntity*> BeamsAndWalls(const CZAVGrid* g, int kind) {
  std::vector<CZAVEntity*> out;
  g->GetMembersOfKind(kind, out);
  return out;
}

// The loads of the members cut in two are shared by length: the copies on the new piece take
// the share of the second piece, the members of the shortened line keep the first one's.
// Members and copies pair up in member order; a kind whose copies do not match one for one
// keeps its loads where they are (logged).
void ShareMemberLoads(const CZAVGrid* g, const std::vector<CZAVEntity*> before[2], const CZAVGrid* n) {
  const std::vector<double> lengths{g->GetLength(1) / 1000, n->GetLength(1) / 1000};
  const double total = lengths[0] + lengths[1];
  const int kinds[2] = {12, 1};
  for (int k = 0; k < 2; ++k) {
    const std::vector<CZAVEntity*> copies = BeamsAndWalls(n, kinds[k]);
    if (copies.size() != before[k].size()) {
      std::fprintf(stderr, "SplitAtNode: loads of kind %d kept on the first piece (copies do not pair)\n", kinds[k]);
      continue;
    }
    for (std::size_t i = 0; i < copies.size(); ++i) {
      copies[i]->DeleteLoads();
      before[k][i]->DistributeLoadsToPiece(total, lengths, 1, copies[i], 0, 0);
      before[k][i]->DistributeLoadsToPiece(total, lengths, 0, before[k][i], 0, 0);
    }
  }
}

}  // namespace

CZAVGrid* CZAVGrid::SplitAtNode(CZAVNode* m) {
  CZAVNode* a = GetNode1();
  CZAVNode* b = GetNode2();
  if (!m || !b) return nullptr;
  const std::vector<OpeningSpan> openings = OpeningSpans(this);
  const std::vector<SlabStart> slabs = SlabStarts(this);
  const std::vector<CZAVEntity*> members[2] = {BeamsAndWalls(this, 12), BeamsAndWalls(this, 1)};
  const m4vPoint3d pA = NodePoint(a), pB = NodePoint(b);
  const int self = GetBlockIdIndex(this);
  b->RemoveConnectedID(self);
  m->AddConnectedID(self);
  {
    zavdef::WriteBracket bracket(this);
    SetEndNodeByIndex(1, GetBlockIdIndex(m));
    cacheValid_ = 0;
  }
  CZAVBzcInfo* floor = GetStdFloorInfo();
  CZAVGrid* n = AddGrid(floor, 0, m, b, IsArc() ? GetCenNode() : nullptr, nullptr, 1);
  if (!n) return nullptr;
  InsertBlockIntoZrcs(floor, -2, n);
  n->CopyMembersFrom(floor, this, 1, 1);
  double v[5];
  n->GetGeometry(v[0], v[1], v[2], v[3], v[4], 0);
  ShareMemberLoads(this, members, n);
  if (HasNoFloor()) return n;
  InterpolateNodeEon(this, m, pA, pB);
  InterpolateMemberElevations(pA, pB, 1);
  n->InterpolateMemberElevations(pA, pB, 0);
  const m4vPoint3d pM = NodePoint(m);
  if (HasSlopingWall())
    for (const CZAVGrid* piece : {static_cast<const CZAVGrid*>(this), static_cast<const CZAVGrid*>(n)}) {
      std::vector<CZAVEntity*> walls;
      piece->GetMembersOfKind(1, walls);
      for (CZAVEntity* e : walls)
        if (CZAVWall* w = CZAVWall::Cast(e)) w->FitExtensionToGridPiece(pA, pB, pM);
    }
  ShareOpenings(this, openings, n);
  ShareCantileverSlabs(this, slabs, n);
  // Variable-section beams take the section of their piece of the old span.
  const m4vPoint2d a2{pA.x, pA.y}, b2{pB.x, pB.y}, m2{pM.x, pM.y};
  for (const auto& [piece, from, to] : {std::tuple{static_cast<CZAVGrid*>(this), a2, m2}, std::tuple{n, m2, b2}}) {
    std::vector<CZAVEntity*> beams;
    piece->GetMembersOfKind(12, beams);
    for (CZAVEntity* e : beams)
      if (CZAVBeam* bm = CZAVBeam::Cast(e)) FitBeamSectionToGridPiece(bm, a2, b2, from, to);
  }
  return n;
}
