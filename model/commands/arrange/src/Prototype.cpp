#include "arrange/Prototype.h"

#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <column/ZAVColumn.h>
#include <core/BeamCreators.h>
#include <core/ColumnCreators.h>
#include <core/WallOpeningCreators.h>
#include <opening/ZAVWindow.h>
#include <testkit/transcript.h>
#include <wall/ZAVWall.h>

CZAVEntity* g_prototypeEntity = nullptr;
int g_axisAngleRef = 0;

CZAVEntity* CreatePrototypeEntity(int kind, int) {
  DestroyPrototypeEntity();
  switch (kind) {
    case 1: g_prototypeEntity = AddWall(nullptr, 0, -1, nullptr, 0, 0, 0, 0, 0); break;
    case 11: g_prototypeEntity = AddColumn(nullptr, 0, -1, nullptr, 0, 0, 0, 0.0, 0); break;
    case 12: g_prototypeEntity = AddBeam(nullptr, 0, -1, nullptr, 0, 0, 0, 0.0, 0); break;
    case 21: g_prototypeEntity = AddWindow(nullptr, 0, -1, nullptr, 0, 0, 0, 0); break;
    default:
      zavplat::Transcript::Instance().Record(L"log", L"placement prototype of kind " + std::to_wstring(kind) +
                                                      L": not available");
      break;
  }
  return g_prototypeEntity;
}

void DestroyPrototypeEntity() {
  delete g_prototypeEntity;
  g_prototypeEntity = nullptr;
}

void ResetPlacementState() {
  DestroyPrototypeEntity();
  g_axisAngleRef = 0;
}

namespace {
// The grid line a pick designates: the grid itself, or the grid of a member on one.
CZAVGrid* GridOfPick(CZAVEntity* e) {
  if (CZAVGrid* g = CZAVGrid::Cast(e)) return g;
  if (!e) return nullptr;
  const int k = e->GetKind();
  if (k != 1 && k != 12 && k != 21) return nullptr;
  return CZAVGrid::Cast(GetEntityByIndexInOwnerDb(e, e->GetGridIndex()));
}
}  // namespace

int PlacePrototypeAt(CZAVEntity* target, const m4vPoint3d* pick, CZAVGrid* axisGrid) {
  CZAVEntity* p = g_prototypeEntity;
  if (!p || !IsLiveBlock(target)) return 0;
  if (p->GetDefinitionIndex() == -1) return 0;  // no definition chosen
  switch (p->GetKind()) {
    case 11: {
      CZAVNode* node = CZAVNode::Cast(target);
      if (!node && target->GetKind() == 11) node = GetNodeByIndexInOwnerDb(target, CZAVColumn::Cast(target)->GetNodeIndex());
      return node ? PlaceColumnAtNode(node, pick, axisGrid) : 0;
    }
    case 12: return PlaceBeamOnGrid(GridOfPick(target), pick);
    case 1: return PlaceWallOnGrid(GridOfPick(target), pick);
    case 21: return PlaceWindowOnGrid(GridOfPick(target));
    default: return 0;
  }
}
