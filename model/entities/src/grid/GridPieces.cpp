// Carrying a grid line's members onto the pieces of a cut or copy (see grid/GridPieces.h).
#include <grid/GridPieces.h>

#include <cmath>
#include <cstdio>

#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <core/EntityFactory.h>
#include <core/WallOpeningCreators.h>
#include <definitions/DefinitionFrame.h>
#include <grid/GridSupport.h>
#include <opening/ZAVWindow.h>
#include <plao/ZAVPlao.h>
#include <wall/ZAVWall.h>

namespace {

constexpr double kPi = 3.14159265358979323846;

int RoundToInt(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

double PlanDistance(const m4vPoint3d& a, const m4vPoint3d& b) { return std::hypot(b.x - a.x, b.y - a.y); }

m4vPoint3d NodeXYEon(const CZAVNode* n) {
  double x = 0, y = 0, z = 0;
  if (n) n->GetXYEon(x, y, z);
  return {x, y, z};
}

void NotAvailable(const char* what) { std::fprintf(stderr, "CopyGj: %s not available\n", what); }

// Plan length of the source in mm: the chord for a line, the arc about its centre node from the
// start point (its radius) counter-clockwise to the end point's direction for an arc.
double SourceLength(const CZAVGrid* s, const m4vPoint3d& a, const m4vPoint3d& b) {
  if (!s->IsArc() || !s->GetCenNode()) return PlanDistance(a, b);
  const m4vPoint3d c = NodeXYEon(s->GetCenNode());
  double sweep = std::atan2(b.y - c.y, b.x - c.x) - std::atan2(a.y - c.y, a.x - c.x);
  while (sweep <= 0) sweep += 2 * kPi;
  return std::hypot(a.x - c.x, a.y - c.y) * sweep;
}

// The piece whose stretch of the line (lengths in m, in order) holds the distance d (m) from the
// line's start, and d's offset in mm from that piece's start; piece stays as given beyond the end.
void PieceHolding(double d, const std::vector<double>& lengths, int& piece, double& offset) {
  double sum = 0;
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    sum += lengths[i];
    if (d < sum) {
      piece = static_cast<int>(i);
      offset = (d - (sum - lengths[i])) * 1000;
      return;
    }
  }
}

// Where an opening goes: the piece b (-1 beyond the total length) and its start there (mm).
struct OpeningMove {
  CZAVWindow* opening = nullptr;
  int piece = -1;
  double offset = 0;
};

OpeningMove LocateOpening(CZAVWindow* w, const GridPieceCopy& r, double c, const std::vector<double>& lengths) {
  OpeningMove mv{w, -1, 0};
  const double width = w->GetDefWidth();
  double d = w->GetStartOffset(c);
  // Mode 0, the engine's cut in place, is measured from the pieces' start as well: its pieces run
  // against the source when the line was drawn the other way.
  if (r.reversed && (r.mode == 3 || r.mode == 4 || r.mode == 0)) {
    d = c - d - width;
    if (std::fabs(d) < 0.1) d = 1;
  }
  if (d < 0) d = d - c + width;
  d /= 1000;
  PieceHolding(d, lengths, mv.piece, mv.offset);
  return mv;
}

// Positioning distance of a carried opening: 0 would centre it, so a start at the piece start is 1.
int OpeningEC(double offset) {
  const int ec = RoundToInt(offset);
  return ec == 0 ? 1 : ec;
}

void CreateOpeningOnPiece(const OpeningMove& mv, CZAVGrid* piece, const GridPieceCopy& r) {
  CZAVWindow* w = mv.opening;
  int dr = w->GetDR();
  if (r.mode == 4 && dr != 0 && !r.reversed) dr = -dr;
  CZAVBzcInfo* floor = piece->GetStdFloorInfo();
  CZAVWindow* copy = AddWindow(floor, 0, w->GetDefinitionIndex(), piece, OpeningEC(mv.offset), w->GetEZ(), dr, 1);
  if (!copy) return;
  InsertBlockIntoZrcs(floor, 21, copy);
  zavdef::WriteBracket bracket(copy);
  copy->CopyCustomProperties(w);
  copy->CopyLoads(w, true, true, true);
}

// The beam's placement onto a piece turns its offset only for the copy modes 3 and 4; a piece
// that runs against the source in any other edit (a right-to-left line cut by the engine) would
// put the beam on the other side of its line, so the offset turns there too, as a wall's does.
void KeepBeamSide(CZAVBeam* carried, const GridPieceCopy& r) {
  if (!r.reversed || r.mode == 3 || r.mode == 4) return;
  carried->SetOffset(-carried->GetOffset());
}

void TrimHaunches(CZAVBeam* beam, bool keepStart, bool keepEnd) {
  if (!keepStart) {
    beam->ClearHaunch(0);
    beam->ClearHaunch(2);
    beam->SetSpBeamItem(0, 0);
  }
  if (!keepEnd) {
    beam->ClearHaunch(1);
    beam->ClearHaunch(3);
    beam->SetSpBeamItem(1, 0);
  }
}

// The piece's own beams and plain walls give way to the source's.
void ClearPieceMembers(CZAVGrid* piece) {
  for (unsigned idx : std::vector<unsigned>(piece->GetMemberIDs())) {
    CZAVEntity* m = GetEntityByIndexInOwnerDb(piece, static_cast<int>(idx));
    if (!IsLiveBlock(m)) continue;
    if (m->GetKind() == 12 || (m->GetKind() == 1 && !IsSlopingWall(m))) m->Remove(nullptr, 1);
  }
}

// The piece lengths (m) and their sum that the members' loads are shared out by.
struct PieceLengths {
  std::vector<double> metres;
  double total = 0;
};

void ShareLoads(CZAVEntity* from, const PieceLengths& pl, int j, CZAVEntity* to, const GridPieceCopy& r) {
  from->DistributeLoadsToPiece(pl.total, pl.metres, j, to, r.reversed, r.mode);
}

// Where a cantilever slab with a width goes: the piece holding its start, like an opening.
struct SlabMove {
  CZAVPlao* slab = nullptr;
  int piece = -1;
  double offset = 0;
};

SlabMove LocateSlab(CZAVPlao* p, double c, const std::vector<double>& lengths, int reversed) {
  SlabMove mv{p, -1, 0};
  // On pieces that run against the source the slab's near end is measured from the other end.
  const double start = p->GetStartOffset(c);
  const double d = (reversed ? c - start - p->GetDefWidth() : start) / 1000;
  PieceHolding(d, lengths, mv.piece, mv.offset);
  return mv;
}

// A slab along the whole line (no width) goes onto every piece; one with a width only onto the
// piece that holds its start, measured from that piece's start.
void CarrySlabOntoPiece(CZAVPlao* p, CZAVGrid* piece, int j, const GridPieceCopy& r,
                        const std::vector<SlabMove>& slabs, const m4vPoint2d& p0, const m4vPoint2d& pn) {
  CZAVPlao* copy = nullptr;
  if (p->GetDefWidth() == 0) {
    copy = p->TransferToGrid(piece, r.mode, r.reversed, p0, pn);
  } else {
    for (const SlabMove& mv : slabs)
      if (mv.slab == p && mv.piece == j) {
        copy = p->TransferToGrid(piece, r.mode, r.reversed, p0, pn);
        if (copy && copy != p) {
          zavdef::WriteBracket bracket(copy);
          copy->SetEC(OpeningEC(mv.offset));
        }
      }
  }
  if (!copy || copy == p) return;
  zavdef::WriteBracket bracket(copy);
  copy->CopyCustomProperties(p);
  // As the source piece does, a copy on a piece running against the source turns its side
  // (the transfer turns it only for the copy modes 3 and 4).
  if (r.reversed && r.mode != 3 && r.mode != 4) copy->SetDR(-copy->GetDR());
}

void CarryOntoPiece(CZAVGrid* s, CZAVGrid* piece, int j, const GridPieceCopy& r, const PieceLengths& pl,
                    const std::vector<SlabMove>& slabs, const m4vPoint2d& p0, const m4vPoint2d& pn,
                    const m4vPoint2d& h, const m4vPoint2d& l) {
  const int n = static_cast<int>(r.pieces.size());
  for (unsigned idx : std::vector<unsigned>(s->GetMemberIDs())) {
    CZAVEntity* m = GetEntityByIndexInOwnerDb(s, static_cast<int>(idx));
    if (!m) {
      std::fprintf(stderr, "CopyGj __\n");
      continue;
    }
    switch (m->GetKind()) {
      case 1:
        if (CZAVWall* w = CZAVWall::Cast(m)) {
          CZAVWall* copy = w->MoveToGrid(piece, r.mode, r.reversed, r.wallValue);
          if (!copy || copy == w) break;
          zavdef::WriteBracket bracket(copy);
          copy->CopyCustomProperties(w);
          ShareLoads(w, pl, j, copy, r);
        }
        break;
      case 12:
        if (CZAVBeam* b = CZAVBeam::Cast(m)) {
          CZAVBeam* copy = b->PlaceOnGrid(piece, r.mode, r.reversed, p0, pn, h, l);
          if (!copy || copy == b) break;
          zavdef::WriteBracket bracket(copy);
          copy->CopyCustomProperties(b);
          KeepBeamSide(copy, r);
          // A beam placed anew has no haunches: it takes the source's, then the ends are trimmed.
          unsigned haunches[4];
          b->GetHaunchIds(haunches);
          copy->SetHaunchIds(haunches);
          if (r.reversed) copy->ReverseEnds();
          if (n != 1 && b->HasHaunch()) TrimHaunches(copy, false, j == n - 1);
          ShareLoads(b, pl, j, copy, r);
        }
        break;
      case 62:
        if (CZAVPlao* p = CZAVPlao::Cast(m)) CarrySlabOntoPiece(p, piece, j, r, slabs, p0, pn);
        break;
      case 169: NotAvailable("carrying filler walls onto a piece"); break;
      default: break;  // secondary beams, slabs, embedded parts are not carried
    }
  }
}

// The source, now piece 0, keeps its share: beams shortened in place, walls refitted.
void RefitSourceAsFirstPiece(CZAVGrid* s, const GridPieceCopy& r, const PieceLengths& pl,
                             const std::vector<SlabMove>& slabs, const m4vPoint2d& p0, const m4vPoint2d& pn,
                             const m4vPoint2d& h, const m4vPoint2d& l) {
  const int n = static_cast<int>(r.pieces.size());
  for (unsigned idx : std::vector<unsigned>(s->GetMemberIDs())) {
    CZAVEntity* m = GetEntityByIndexInOwnerDb(s, static_cast<int>(idx));
    if (!m) {
      std::fprintf(stderr, "修改构件\n");
      continue;
    }
    switch (m->GetKind()) {
      case 12:
        if (CZAVBeam* b = CZAVBeam::Cast(m)) {
          zavdef::WriteBracket bracket(b);
          CZAVBeam* kept = b->PlaceOnGrid(s, r.mode, r.reversed, p0, pn, h, l);
          if (kept != b) break;
          KeepBeamSide(b, r);
          if (r.reversed) b->ReverseEnds();
          if (n != 1) TrimHaunches(b, true, false);
          ShareLoads(b, pl, 0, b, r);
        }
        break;
      case 1:
        if (CZAVWall* w = CZAVWall::Cast(m)) {
          CZAVWall* kept = w->MoveToGrid(s, r.mode, r.reversed, r.wallValue);
          if (kept && kept != w) {
            zavdef::WriteBracket bracket(kept);
            kept->CopyCustomProperties(w);
          }
          if (kept) ShareLoads(w, pl, 0, kept, r);
        }
        break;
      case 62:
        if (CZAVPlao* p = CZAVPlao::Cast(m)) {
          for (const SlabMove& mv : slabs) {
            if (mv.slab != p) continue;
            if (mv.piece != 0) {
              p->Remove(nullptr, 1);  // its share went to a later piece, or beyond the line
              p = nullptr;
            } else {
              zavdef::WriteBracket bracket(p);
              p->SetEC(OpeningEC(mv.offset));
            }
          }
          if (p && r.reversed) {
            zavdef::WriteBracket bracket(p);
            p->SetDR(-p->GetDR());
          }
        }
        break;
      case 169: NotAvailable("refitting filler walls on the first piece"); break;
      default: break;
    }
  }
}

std::vector<CZAVWindow*> OpeningsOf(const CZAVGrid* g) {
  std::vector<CZAVEntity*> found;
  g->GetMembersOfKind(21, found);
  std::vector<CZAVWindow*> out;
  for (CZAVEntity* e : found)
    if (auto* w = CZAVWindow::Cast(e); w && IsLiveBlock(w)) out.push_back(w);
  return out;
}

std::vector<CZAVPlao*> SlabsWithWidthOf(const CZAVGrid* g) {
  std::vector<CZAVEntity*> found;
  g->GetMembersOfKind(62, found);
  std::vector<CZAVPlao*> out;
  for (CZAVEntity* e : found)
    if (auto* p = CZAVPlao::Cast(e); p && IsLiveBlock(p) && p->GetDefWidth() > 0) out.push_back(p);
  return out;
}

m4vPoint2d Plan(const m4vPoint3d& p) { return {p.x, p.y}; }

void StraightEnds(const CZAVGrid* piece, m4vPoint2d& h, m4vPoint2d& l) {
  h = l = m4vPoint2d();
  if (piece->IsArc()) return;
  const m4vPoint3d a = NodeXYEon(piece->GetNode1()), b = NodeXYEon(piece->GetNode2());
  h = {a.x, a.y};
  l = {b.x, b.y};
}

}  // namespace

void CopyGj(CZAVGrid* s, const GridPieceCopy& r) {
  const int n = static_cast<int>(r.pieces.size());
  if (!s || n < 1 || r.points.size() != r.pieces.size() + 1) return;
  const m4vPoint2d p0 = Plan(r.points.front().at), pn = Plan(r.points.back().at);

  // Piece lengths in metres.
  PieceLengths pl;
  std::vector<double>& lengths = pl.metres;
  for (int i = 0; i < n; ++i) {
    const CZAVGrid* piece = r.pieces[i];
    const double mm = piece && piece->IsArc() ? piece->GetLength(1) : PlanDistance(r.points[i].at, r.points[i + 1].at);
    lengths.push_back(mm / 1000);
    pl.total += mm / 1000;
  }
  // Every opening goes to the piece that holds its start (not only the first), and so does
  // every cantilever slab with a width.
  const double c = SourceLength(s, r.start, r.end);
  std::vector<OpeningMove> moves;
  for (CZAVWindow* w : OpeningsOf(s)) moves.push_back(LocateOpening(w, r, c, lengths));
  std::vector<SlabMove> slabs;
  for (CZAVPlao* p : SlabsWithWidthOf(s)) slabs.push_back(LocateSlab(p, c, lengths, r.reversed));

  for (int j = 0; j < n; ++j) {
    CZAVGrid* piece = r.pieces[j];
    if ((j == 0 && r.sourceIsFirstPiece) || !piece || piece == s) continue;
    m4vPoint2d h, l;
    StraightEnds(piece, h, l);
    if (j < static_cast<int>(r.newFlags.size()) && r.newFlags[j] == 0) ClearPieceMembers(piece);
    for (const OpeningMove& mv : moves)
      if (mv.piece == j) CreateOpeningOnPiece(mv, piece, r);
    {
      zavdef::WriteBracket bracket(piece);
      piece->CopyCustomProperties(s);
    }
    CarryOntoPiece(s, piece, j, r, pl, slabs, p0, pn, h, l);
  }

  if (r.sourceIsFirstPiece) {
    m4vPoint2d h, l;
    StraightEnds(r.pieces[0] ? r.pieces[0] : s, h, l);
    for (const OpeningMove& mv : moves) {
      if (mv.piece != 0) {
        mv.opening->Remove(nullptr, 1);
      } else {
        zavdef::WriteBracket bracket(mv.opening);
        mv.opening->SetEC(OpeningEC(mv.offset));
      }
    }
    RefitSourceAsFirstPiece(s, r, pl, slabs, p0, pn, h, l);
  }

  std::vector<CZAVNode*> nodes;
  for (const GridNodePoint& p : r.points) nodes.push_back(p.node);
  if (NeedsElevationInterpolation(s, nodes)) InterpolatePieceElevations(s, r.points, r.pieces);
  if (s->HasSlopingWall()) FitSlopingWallsOnPieces(s, r.points, r.pieces);
}

void InterpolatePieceElevations(CZAVGrid*, std::vector<GridNodePoint> points, const std::vector<CZAVGrid*>& pieces) {
  if (points.size() <= 2) return;
  const m4vPoint3d p = NodeXYEon(points.front().node), q = NodeXYEon(points.back().node);
  const std::size_t n = pieces.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!pieces[i]) continue;
    const int endType = i == 0 ? 1 : (i == n - 1 ? 0 : 2);
    zavdef::WriteBracket bracket(pieces[i]);
    pieces[i]->InterpolateMemberElevations(p, q, endType);
  }
}

void FitSlopingWallsOnPieces(CZAVGrid* s, std::vector<GridNodePoint> points, const std::vector<CZAVGrid*>& pieces) {
  const std::size_t n = pieces.size();
  if (!s || !s->HasSlopingWall() || n <= 1 || points.size() != n + 1) return;
  const m4vPoint3d a = points.front().at, b = points.back().at;
  for (std::size_t i = 0; i < n; ++i) {
    if (!pieces[i]) continue;
    // The inner ends of the piece: the first piece's end, the last one's start, both between.
    std::vector<m4vPoint3d> cuts;
    if (i == 0) cuts = {points[1].at};
    else if (i == n - 1) cuts = {points[n - 1].at};
    else cuts = {points[i].at, points[i + 1].at};
    std::vector<CZAVEntity*> walls;
    pieces[i]->GetMembersOfKind(1, walls);
    for (CZAVEntity* e : walls)
      if (CZAVWall* w = CZAVWall::Cast(e))
        for (const m4vPoint3d& m : cuts) w->FitExtensionToGridPiece(a, b, m);
  }
}

void CopyGridMembersToGrid(CZAVGrid* s, CZAVGrid* t, const std::vector<unsigned>* ids, int replace) {
  if (!s || !t || s == t) return;
  zavdef::WriteBracket bracket(t);
  CZAVBzcInfo* floor = t->GetStdFloorInfo();
  for (unsigned idx : ids ? *ids : std::vector<unsigned>(s->GetMemberIDs())) {
    CZAVEntity* m = GetEntityByIndexInOwnerDb(s, static_cast<int>(idx));
    if (!IsLiveBlock(m)) continue;
    switch (m->GetKind()) {
      case 1:
        if (const CZAVWall* w = CZAVWall::Cast(m)) {
          int placed = 0;
          w->CopyToGrid(floor, t, replace, 1, placed);
        }
        break;
      case 12:
        if (const CZAVBeam* b = CZAVBeam::Cast(m)) b->CopyToFloor(floor, t);  // properties and loads too
        break;
      case 21:
        if (const CZAVWindow* w = CZAVWindow::Cast(m)) {
          int replaced = 0;
          if (CZAVWindow* copy = w->PlaceCopyOnGrid(floor, t, replaced, replace, w->GetEC())) {
            zavdef::WriteBracket copyBracket(copy);
            copy->CopyCustomProperties(w);
            copy->CopyLoads(w, true, true, true);
          }
        }
        break;
      case 62:
        if (CZAVPlao* p = CZAVPlao::Cast(m)) {
          int replaced = 0;
          if (CZAVPlao* copy = p->CopyOntoGrid(floor, t, replaced, replace)) {
            zavdef::WriteBracket copyBracket(copy);
            copy->CopyCustomProperties(p);
            copy->CopyLoads(p, true, true, true);
          }
        }
        break;
      default: break;  // secondary beams, slabs, mid-slabs, filler walls, axis and nodes
    }
  }
}

void CZAVGrid::CarryMembersToPieces(const GridPieceCopy& record) { CopyGj(this, record); }

void CZAVGrid::CopyMembersToGrid(int editType, CZAVGrid* target) {
  if (!target) return;
  if (editType == 1 || editType == 6 || (editType == 4 && target != this))
    target->CopyMembersFrom(GetStdFloorInfo(), this, 0, 1);
}
