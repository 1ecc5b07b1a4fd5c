// Cantilever slab copies onto other grid lines and the transfer after a grid edit.
#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <core/EntityFactory.h>
#include <core/PlaoCreators.h>
#include <definitions/DefinitionFrame.h>
#include <lqGeo.h>
#include <plao/ZAVPlao.h>

namespace {

int RoundToInt(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

// Arc length about the grid line's centre node from p1 (its radius) counter-clockwise to p2.
double ArcLengthAbout(const CZAVGrid* g, const m4vPoint2d& p1, const m4vPoint2d& p2) {
  const CZAVNode* c = g->GetCenNode();
  if (!c) return std::hypot(p2.x - p1.x, p2.y - p1.y);
  double cx, cy;
  c->GetXY(cx, cy);
  lqGeo::lqArc arc;
  MakeArcFromCentre(lqGeo::lqPoint2D(cx, cy), lqGeo::lqPoint2D(p1.x, p1.y), lqGeo::lqPoint2D(p2.x, p2.y), arc);
  return arc.Length();
}

}  // namespace

double CZAVPlao::GetStartOffset(double L) const {
  const int w = GetDefWidth();
  if (w == 0) return 0;
  if (rec_.EC > 0) return rec_.EC;
  if (rec_.EC == 0) return L / 2 - w / 2.0;
  return L - w - std::abs(rec_.EC);
}

CZAVPlao* CZAVPlao::CopyOntoGrid(CZAVBzcInfo* floor, CZAVGrid* target, int& replaced, int replace) {
  replaced = 0;
  if (!target) return nullptr;
  if (GetBlockIdIndex(target) == rec_.GrididNew) {
    replaced = 1;
    return nullptr;
  }
  if (replace) {
    std::vector<CZAVEntity*> there;
    target->GetMembersOfKind(62, there);
    if (!there.empty()) {
      there.front()->Remove(nullptr, 1, -1);
      replaced = 1;
    }
  }
  CZAVPlao* made = AddPlao(floor, 0, defIndex_, GetBlockIdIndex(target), rec_.EC, rec_.EZ, rec_.DR, 1);
  if (made) InsertBlockIntoZrcs(floor, 62, made);
  return made;
}

CZAVPlao* CZAVPlao::CopyToGrid(CZAVBzcInfo* floor, CZAVGrid* target) {
  if (!target) return nullptr;
  CZAVPlao* made = AddPlao(floor, 0, defIndex_, GetBlockIdIndex(target), rec_.EC, rec_.EZ, rec_.DR, 1);
  if (!made) return nullptr;
  InsertBlockIntoZrcs(floor, 62, made);
  zavdef::WriteBracket bracket(made);
  made->CopyCustomProperties(this);
  made->CopyLoads(this, true, true, true);
  return made;
}

CZAVPlao* CZAVPlao::TransferToGrid(CZAVGrid* target, int operation, int reversed, const m4vPoint2d& p1,
                                   const m4vPoint2d& p2) {
  if (!GetDef() || !target) return nullptr;
  const int w = GetDefWidth();
  int ec = rec_.EC, dr = rec_.DR;
  if (!target->IsArc() && ((operation == 4 && !reversed) || (operation == 3 && reversed))) dr = -dr;
  if (w != 0 && rec_.EC != 0) {
    const CZAVGrid* own = GetGrid();
    double L = std::hypot(p2.x - p1.x, p2.y - p1.y);
    if (own && own->IsArc()) L = operation == 4 ? own->GetLength(1) : ArcLengthAbout(own, p1, p2);
    double start = GetStartOffset(L);
    if (reversed) start = L - start - w;
    if (std::fabs(L - (start + w)) - 1 < 0.1) {
      ec = -1;
    } else {
      ec = RoundToInt(start);
      if (ec == 0) ec = 1;
    }
  }
  int replaced = 0;
  CZAVPlao* copy = CopyOntoGrid(target->GetStdFloorInfo(), target, replaced, 0);
  CZAVPlao* result = copy ? copy : this;
  zavdef::WriteBracket bracket(result);
  result->SetDR(dr);
  if (w > 0) result->SetEC(ec);
  return result;
}
