// Removal of columns, walls, wall openings and loads with what depends on them: the loads on a
// member, the openings on a wall's grid line, the member's place in its node's or grid line's
// list. Every host is opened before its list changes, so that undo gives the lists back.
#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <column/ZAVColumn.h>
#include <definitions/DefinitionFrame.h>
#include <load/ZAVLoad.h>
#include <opening/ZAVWindow.h>
#include <wall/ZAVWall.h>

namespace {

// The loads on the member go (their removal leaves the member's list alone); the list empties.
void RemoveLoadsOf(CZAVEntity* member, std::vector<CZAVEntity*>* removed) {
  ZavIndexList* list = member->GetLoadList();
  if (!list) return;
  const int self = GetBlockIdIndex(member);
  for (int index : ZavIndexList(*list))
    if (CZAVEntity* l = GetEntityByIndexInOwnerDb(member, index); IsLiveBlock(l)) l->Remove(removed, 1, self);
  list->clear();
}

void RemovePrefabPart(CZAVEntity* member, std::vector<CZAVEntity*>* removed) {
  const int index = member->GetPrefabIndex();
  if (index < 0) return;
  if (CZAVEntity* part = GetEntityByIndexInOwnerDb(member, index); IsLiveBlock(part)) part->Remove(removed, 0, -1);
}

void LeaveGridLine(CZAVGrid* grid, const CZAVEntity* member, int keptHost) {
  if (!IsLiveBlock(grid) || GetBlockIdIndex(grid) == keptHost) return;
  zavdef::WriteBracket bracket(grid);
  grid->RemoveMemberID(GetBlockIdIndex(member));
}

}  // namespace

void CZAVLoad::Remove(std::vector<CZAVEntity*>*, int detach, int keptHost) {
  if (isErased()) return;
  CZAVEntity* element = GetTarget();
  if (detach && IsLiveBlock(element) && GetBlockIdIndex(element) != keptHost) {
    zavdef::WriteBracket bracket(element);
    element->RemoveLoadIndex(GetBlockIdIndex(this));
  }
  Destroy();
}

void CZAVColumn::Remove(std::vector<CZAVEntity*>* removed, int detach, int keptHost) {
  if (isErased()) return;
  {
    zavdef::WriteBracket bracket(this);
    RemoveLoadsOf(this, removed);
    if (CZAVNode* node = GetNode(); detach && IsLiveBlock(node) && GetBlockIdIndex(node) != keptHost) {
      zavdef::WriteBracket nb(node);
      node->RemoveConnectedID(GetBlockIdIndex(this));
    }
    RemovePrefabPart(this, removed);
  }
  Destroy();
}

void CZAVWall::Remove(std::vector<CZAVEntity*>* removed, int detach, int keptHost) {
  if (isErased()) return;
  {
    zavdef::WriteBracket bracket(this);
    RemoveLoadsOf(this, removed);
    CZAVGrid* grid = GetGrid();
    std::vector<CZAVEntity*> walls;
    if (grid) grid->GetMembersOfKind(1, walls);
    // A sloping wall that shares its line with another wall leaves the openings to that one.
    if (grid && !(IsSloping() && walls.size() >= 2))
      for (int kind : {21, 99}) {
        std::vector<CZAVEntity*> parts;
        grid->GetMembersOfKind(kind, parts);
        for (CZAVEntity* p : parts)
          if (IsLiveBlock(p)) p->Remove(removed, 1, -1);
      }
    if (detach) LeaveGridLine(grid, this, keptHost);
    RemovePrefabPart(this, removed);
  }
  Destroy();
}

void CZAVWindow::Remove(std::vector<CZAVEntity*>* removed, int detach, int keptHost) {
  if (isErased()) return;
  {
    zavdef::WriteBracket bracket(this);
    RemoveLoadsOf(this, removed);
    CZAVGrid* grid = GetGrid();
    if (detach && grid) {
      LeaveGridLine(grid, this, keptHost);
      std::vector<CZAVEntity*> walls;
      grid->GetMembersOfKind(1, walls);
      if (removed)
        for (CZAVEntity* w : walls)
          if (IsLiveBlock(w)) removed->push_back(w);
    }
  }
  Destroy();
}
