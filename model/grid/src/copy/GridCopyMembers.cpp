// The copy algorithm's members per kind: beams, walls, openings and cantilever slabs of a
// source grid put onto the target pieces that lie along the copied curve. A piece that is only
// part of the source line takes the members' loads shared by its length, an opening or a
// cantilever slab with a width goes to the piece that holds its start (measured from that
// piece's start), so nothing is repeated on every piece.
#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/PlacementCompare.h>
#include <beam/ZAVBeam.h>
#include <core/BeamCreators.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <core/PlaoCreators.h>
#include <core/WallOpeningCreators.h>
#include <load/ZAVLoad.h>
#include <opening/ZAVWindow.h>
#include <plao/ZAVPlao.h>
#include <wall/ZAVWall.h>

#include "grid/GridHelpers.h"
#include "grid/copy/AlgorithmGridCopy.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

std::vector<CZAVEntity*> MembersOf(m4vDbBlock* grid, int kind) {
  std::vector<CZAVEntity*> out;
  if (CZAVGrid* g = CZAVGrid::Cast(grid)) g->GetMembersOfKind(kind, out);
  return out;
}

bool Carries(m4vDbBlock* grid, int kind) { return !MembersOf(grid, kind).empty(); }

WallSlope SlopeOf(const CZAVWall* w) { return WallSlope{w->IsSloping() != 0, w->GetEA1()}; }

// Positioning distance of a member placed from a start offset: 0 would centre it.
int StartEC(double offset) {
  const int ec = RoundToInt(offset);
  return ec == 0 ? 1 : ec;
}

void Refresh(CZAVEntity* e) {
  EntityWriteScope w(e);
  e->Update(0);
}

}  // namespace

// --- where a piece lies along the copied curve ---

bool CAlgorithmGrid_Copy::PieceOnCurve(m4vDbBlock* listed, CGridCurve* k, PieceSpan& span) const {
  CZAVGrid* g = CZAVGrid::Cast(listed);
  if (!g || !IsLiveBlock(g) || !k || !k->GetSourceGrid()) return false;
  CGridCurve* pc = FindCurveByIndex(GetBlockIdIndex(g));
  if (!pc || !pc->GetStart() || !pc->GetEnd() || !k->ContainsInPlan(*pc)) return false;
  const lqGeo::lqPoint2D a = k->GetStart()->GetPoint2D(), b = k->GetEnd()->GetPoint2D();
  const lqGeo::lqPoint2D p = pc->GetStart()->GetPoint2D(), q = pc->GetEnd()->GetPoint2D();
  double f = 0.0, t = 0.0;
  if (k->IsArc() && k->GetCentre()) {
    const lqGeo::lqPoint2D c = k->GetCentre()->GetPoint2D();
    const double r = k->GetRadius(), sa = std::atan2(a.y - c.y, a.x - c.x);
    double sweep = std::fmod(std::atan2(b.y - c.y, b.x - c.x) - sa, kTwoPi);
    if (sweep <= 0) sweep += kTwoPi;
    auto at = [&](const lqGeo::lqPoint2D& x) {
      double d = std::fmod(std::atan2(x.y - c.y, x.x - c.x) - sa, kTwoPi);
      if (d < 0) d += kTwoPi;
      if (d > sweep + (kTwoPi - sweep) / 2) d -= kTwoPi;  // just before the start
      return d * r;
    };
    f = at(p), t = at(q);
    span.length = sweep * r;
  } else {
    const double len = a.DistanceTo(b);
    if (len <= 0) return false;
    const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
    f = (p.x - a.x) * ux + (p.y - a.y) * uy;
    t = (q.x - a.x) * ux + (q.y - a.y) * uy;
    span.length = len;
  }
  span.grid = g;
  span.reversed = f > t;
  span.from = std::max(0.0, std::min(f, t));
  span.to = std::min(span.length, std::max(f, t));
  return true;
}

void CAlgorithmGrid_Copy::CarryLoads(CZAVEntity* source, CZAVEntity* target, const PieceSpan* span) const {
  if (!source || !target || source == target) return;
  EntityWriteScope w(target);
  const double tol = GridTolerances.first;
  if (!span || span->Whole(tol)) {
    target->CopyLoads(source, true, true, true);
  } else {
    target->DeleteLoads();
    std::vector<double> metres;
    int piece = 0;
    if (span->from > tol) {
      metres.push_back(span->from / 1000.0);
      piece = 1;
    }
    metres.push_back((span->to - span->from) / 1000.0);
    if (span->to < span->length - tol) metres.push_back((span->length - span->to) / 1000.0);
    source->DistributeLoadsToPiece(span->length / 1000.0, metres, piece, target, 0, 0);
  }
  // On a piece running against the source the shares are measured from the piece's end.
  if (span && span->reversed)
    if (const ZavIndexList* list = target->GetLoadList())
      for (int idx : ZavIndexList(*list))
        if (CZAVLoad* l = GetLoadByIndex(target, idx)) l->Reverse();
}

bool CAlgorithmGrid_Copy::PlaceOnSpan(double start, int width, int& ec) const {
  if (start < span_->from || start >= span_->to) return false;
  double offset = start - span_->from;
  if (span_->reversed) offset = (span_->to - span_->from) - offset - width;
  ec = StartEC(offset);
  return true;
}

// --- beams ---

void CAlgorithmGrid_Copy::CarryBeams(BlockList& grids, CGridCurve* k) {
  for (m4vDbBlock* listed : grids) {
    PieceSpan span;
    if (!PieceOnCurve(listed, k, span)) continue;
    const std::vector<CZAVEntity*> sources = MembersOf(k->GetSourceGrid(), 12);
    const std::vector<CZAVEntity*> onPiece = MembersOf(span.grid, 12);
    for (CZAVEntity* m : sources) {
      auto* b = CZAVBeam::Cast(m);
      if (!b || !AcceptMember(b)) continue;
      bool matched = false;
      for (CZAVEntity* x : onPiece) {
        auto* e = CZAVBeam::Cast(x);
        if (!e || !BeamLevelsOverlap(e, b)) continue;
        matched = true;
        if (e == b) continue;
        {
          EntityWriteScope w(e);
          e->SetPlacementValues(b->GetOffset(), b->GetElevation1(), b->GetElevation2(), b->GetRotation());
          e->SetDefinition(b->GetDefinitionIndex(), b->GetDefinitionID());
          e->CopyCustomProperties(b);
        }
        CarryLoads(b, e, &span);
      }
      if (matched) continue;
      CZAVBeam* made = AddBeam(storey_, 0, b->GetDefinitionIndex(), span.grid, b->GetOffset(), b->GetElevation1(),
                               b->GetElevation2(), b->GetRotation(), 1);
      if (!made) continue;
      InsertBlockIntoZrcs(storey_, 12, made, nullptr);
      CarryLoads(b, made, &span);
      EntityWriteScope w(made);
      made->CopyCustomProperties(b);
    }
  }
}

int CAlgorithmGrid_Copy::CopyBeam(CZAVGrid* target, CZAVEntity* beam, int keepLevels) {
  auto* b = CZAVBeam::Cast(beam);
  if (!target || !b) return 0;
  const int ez1 = keepLevels ? b->GetElevation1() : 0, ez2 = keepLevels ? b->GetElevation2() : 0;
  for (CZAVEntity* x : MembersOf(target, 12)) {
    auto* e = CZAVBeam::Cast(x);
    if (!e || !BeamLevelsOverlap(b, e)) continue;
    if (e == b) return 1;
    {
      EntityWriteScope w(e);
      e->SetPlacementValues(b->GetOffset(), ez1, ez2, b->GetRotation());
      e->SetDefinition(b->GetDefinitionIndex(), b->GetDefinitionID());
      e->CopyCustomProperties(b);
    }
    CarryLoads(b, e, span_);
    return 1;
  }
  CZAVBeam* made = AddBeam(storey_, 0, b->GetDefinitionIndex(), target, b->GetOffset(), ez1, ez2, b->GetRotation(), 1);
  if (!made) return 1;
  InsertBlockIntoZrcs(storey_, 12, made, nullptr);
  CarryLoads(b, made, span_);
  EntityWriteScope w(made);
  made->CopyCustomProperties(b);
  return 1;
}

// --- walls ---

void CAlgorithmGrid_Copy::CarryWalls(BlockList& grids, CGridCurve* k) {
  for (m4vDbBlock* listed : grids) {
    PieceSpan span;
    if (!PieceOnCurve(listed, k, span)) continue;
    span_ = &span;
    for (CZAVEntity* w : MembersOf(k->GetSourceGrid(), 1)) CopyWall(span.grid, w);
    span_ = nullptr;
  }
}

void CAlgorithmGrid_Copy::CopyWall(CZAVGrid* target, CZAVEntity* wall) {
  auto* w = CZAVWall::Cast(wall);
  if (!target || !w) return;
  const CZAVWall::Placement v = w->GetPlacementValues();
  CZAVWall* into = nullptr;
  for (CZAVEntity* x : MembersOf(target, 1)) {
    auto* f = CZAVWall::Cast(x);
    if (f && WallSlopesMatch(SlopeOf(w), SlopeOf(f))) {
      into = f;
      break;
    }
  }
  if (into == w) return;
  if (into) {
    EntityWriteScope s(into);
    into->SetPlacement(v);
    into->SetDefinition(w->GetDefinitionIndex(), w->GetDefinitionID());
  } else {
    into = AddWall(storey_, 0, w->GetDefinitionIndex(), target, v.EA, v.EZ, v.EZ1, v.EZ2, 1, v.EA1, v.EX1, v.EX2, v.EZ3,
                   v.sloping);
    if (!into) return;
    InsertBlockIntoZrcs(storey_, 1, into, nullptr);
  }
  CarryLoads(w, into, span_);
  EntityWriteScope s(into);
  into->CopyCustomProperties(w);
}

// Filler walls have no entity class here.
void CAlgorithmGrid_Copy::CarryFillerWalls(BlockList&, CGridCurve*) { ReportUnavailable(L"filler walls"); }
void CAlgorithmGrid_Copy::CopyFillerWall(CZAVGrid*, CZAVEntity*) { ReportUnavailable(L"filler walls"); }

// --- wall openings ---

void CAlgorithmGrid_Copy::CarryWindows(BlockList& grids, CGridCurve* k) {
  for (m4vDbBlock* listed : grids) {
    if (!Carries(listed, 1) && !Carries(listed, 169)) continue;
    PieceSpan span;
    if (!PieceOnCurve(listed, k, span)) continue;
    span_ = &span;
    for (CZAVEntity* o : MembersOf(k->GetSourceGrid(), 21)) CopyWindow(span.grid, o);
    span_ = nullptr;
  }
}

void CAlgorithmGrid_Copy::CopyWindow(CZAVGrid* target, CZAVEntity* opening) {
  auto* o = CZAVWindow::Cast(opening);
  if (!target || !o) return;
  if (!Carries(target, 1) && !Carries(target, 169)) return;
  const int width = o->GetDefWidth();
  int ec = o->GetEC();
  if (span_ && !span_->Whole(GridTolerances.first) && !PlaceOnSpan(o->GetStartOffset(span_->length), width, ec))
    return;
  // An opening of the piece whose span overlaps the incoming one is reused.
  const double pieceLength = target->GetLength();
  const double from = span_ && !span_->Whole(GridTolerances.first) ? (ec == 1 ? 0.0 : ec) : o->GetStartOffset(pieceLength);
  CZAVWindow* into = nullptr;
  for (CZAVEntity* x : MembersOf(target, 21)) {
    auto* e = CZAVWindow::Cast(x);
    if (!e) continue;
    const double s = e->GetStartOffset(pieceLength);
    if (s < from + width && from < s + e->GetDefWidth()) {
      into = e;
      break;
    }
  }
  if (into == o) return;
  if (into) {
    EntityWriteScope w(into);
    into->SetPlacement(o->GetDefinitionIndex(), ec, o->GetEZ());
    into->SetDefinition(o->GetDefinitionIndex(), o->GetDefinitionID());
  } else {
    into = AddWindow(storey_, 0, o->GetDefinitionIndex(), target, ec, o->GetEZ(), o->GetDR(), 1);
    if (!into) return;
    InsertBlockIntoZrcs(storey_, 21, into, nullptr);
  }
  {
    EntityWriteScope w(into);
    into->CopyLoads(o, true, true, true);
  }
  for (int kind : {1, 169})
    for (CZAVEntity* m : MembersOf(target, kind)) Refresh(m);
}

// --- cantilever slabs ---

void CAlgorithmGrid_Copy::CarryPlaos(BlockList& grids, CGridCurve* k) {
  for (m4vDbBlock* listed : grids) {
    PieceSpan span;
    if (!PieceOnCurve(listed, k, span)) continue;
    span_ = &span;
    for (CZAVEntity* p : MembersOf(k->GetSourceGrid(), 62)) CopyPlao(span.grid, p);
    span_ = nullptr;
  }
}

void CAlgorithmGrid_Copy::CopyPlao(CZAVGrid* target, CZAVEntity* slab) {
  auto* p = CZAVPlao::Cast(slab);
  if (!target || !p) return;
  int ec = p->GetEC(), dr = p->GetDR();
  const int width = p->GetDefWidth();
  if (span_ && span_->reversed) dr = -dr;
  if (span_ && width > 0 && !span_->Whole(GridTolerances.first) &&
      !PlaceOnSpan(p->GetStartOffset(span_->length), width, ec))
    return;
  // A slab of the piece on the same side is reused.
  CZAVPlao* into = nullptr;
  for (CZAVEntity* x : MembersOf(target, 62)) {
    auto* e = CZAVPlao::Cast(x);
    if (e && (e->GetDR() >= 0) == (dr >= 0)) {
      into = e;
      break;
    }
  }
  if (into == p) return;
  if (into) {
    EntityWriteScope w(into);
    into->SetEC(ec);
    into->SetEZ(p->GetEZ());
    into->SetDR(dr);
    into->SetDefinition(p->GetDefinitionIndex(), p->GetDefinitionID());
    into->CopyCustomProperties(p);
    return;
  }
  into = AddPlao(storey_, 0, p->GetDefinitionIndex(), GetBlockIdIndex(target), ec, p->GetEZ(), dr, 1);
  if (!into) return;
  InsertBlockIntoZrcs(storey_, 62, into, nullptr);
  EntityWriteScope w(into);
  into->CopyCustomProperties(p);
}

// --- members of a grid copied onto one grid ---

void CAlgorithmGrid_Copy::CopyGridMembers(CZAVGrid* target, CZAVEntity* source) {
  if (!target || !source || source->GetKind() == 11 || source->GetKind() == 13) return;
  CZAVGrid* from = CZAVGrid::Cast(source);
  if (!from && g_pModelProject) from = g_pModelProject->GetByIndex<CZAVGrid>(source->GetGridIndex());
  if (!from) return;
  for (int kind : kinds_) {
    if (kind == 169) ReportUnavailable(L"filler walls");
    for (CZAVEntity* m : MembersOf(from, kind)) {
      switch (kind) {
        case 1: CopyWall(target, m); break;
        case 12: CopyBeam(target, m, 1); break;
        case 21: CopyWindow(target, m); break;
        case 62: CopyPlao(target, m); break;
        default: break;
      }
    }
  }
}

void CAlgorithmGrid_Copy::CarryNodeMembers(CZAVGrid* g, CGridCurve* c) {
  CarryNodeColumns(g, c);
  CarryNodeBraces(g, c);
}
