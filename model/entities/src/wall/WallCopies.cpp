// Copies of a wall onto another storey or grid line, and its move along a grid edit.
#include <ModelProject.h>
#include <core/EntityFactory.h>
#include <core/WallOpeningCreators.h>

#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "opening/CarrierLine.h"
#include "wall/ZAVWall.h"
#include "wall/ZAVWallDef.h"

namespace {

CZAVWall* PlaceLike(const CZAVWall& w, CZAVBzcInfo* floor, CZAVGrid* grid, int id) {
  const CZAVWall::Placement p = w.GetPlacementValues();
  return AddWall(floor, id, w.GetDefinitionIndex(), grid, p.EA, p.EZ, p.EZ1, p.EZ2, 1, p.EA1, p.EX1, p.EX2, p.EZ3,
                 p.sloping);
}

}  // namespace

CZAVWall* CZAVWall::CopyTo(CZAVBzcInfo* floor, CZAVGrid* grid) const {
  CZAVWall* w = PlaceLike(*this, floor, grid, 0);
  if (!w) return nullptr;
  w->CopyCustomProperties(this);
  w->CopyLoads(this, true, true, true);
  w->CopyPrefabFrom(this);
  return w;
}

CZAVWall* CZAVWall::CopyToGrid(CZAVBzcInfo* floor, CZAVGrid* grid, int replace, int copy, int& placed) const {
  if (!grid) return nullptr;
  if (GetBlockIdIndex(grid) == gridIndex_ && (!sloping_ || !copy)) {
    placed = 1;
    return nullptr;
  }
  int id = 0;
  if (replace && !sloping_) {
    for (unsigned m : grid->GetMemberIDs()) {
      auto* other = CZAVWall::Cast(GetEntityByIndexInOwnerDb(grid, static_cast<int>(m)));
      if (!other || other->GetKind() != 1 || !IsLiveBlock(other) || other->IsSloping()) continue;
      id = other->GetID();
      other->Remove(nullptr, 1);
      placed = 1;
      break;
    }
  }
  CZAVWall* w = PlaceLike(*this, floor, grid, id);
  if (w && floor) InsertBlockIntoZrcs(floor, 1, w);
  return w;
}

CZAVWall* CZAVWall::MoveToGrid(CZAVGrid* grid, int mode, int reversed, int copy) {
  if (!GetWallDef()) return nullptr;
  int ea = ea_, ea1 = ea1_, ez1 = ez1_, ez2 = ez2_, ex1 = ex1_, ex2 = ex2_;
  if (reversed) {
    std::swap(ez1, ez2);
    std::swap(ex1, ex2);
  }
  const bool straight = !GetCarrierLine(grid).arc;
  if ((mode == 4 && straight && !reversed) || (mode != 4 && reversed)) {
    ea = -ea;
    ea1 = -ea1;
  }
  int placed = 0;
  CZAVWall* target = CopyToGrid(GetStdFloorInfo(), grid, 1, copy, placed);
  if (!target) target = this;
  const bool opened = !IsBlockOpenForWrite(target) && target->OpenforWrite();
  target->SetEA(ea);
  target->SetEA1(ea1);
  target->SetEZ1(ez1);
  target->SetEZ2(ez2);
  target->SetEX1(ex1);
  target->SetEX2(ex2);
  if (opened) target->Close();
  return target;
}
