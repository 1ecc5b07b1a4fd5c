// "zav_arrange_column", "zav_arrange_beam", "zav_arrange_wall", "zav_arrange_window".
#include <set>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <cadfw.h>
#include <commands/SelectionState.h>
#include <registration/CommandRegistration.h>

#include "arrange/ArrangeCommand.h"
#include "arrange/ArrangeParameters.h"
#include "arrange/Prototype.h"

void CZAVCmdArrange::Do() {
  CZAVCmd::Do();
  if (!CreatePrototypeEntity(kind_, 1)) return;
  if (AskArrangeParameters(g_prototypeEntity)) {
    SetPickLayerList(pickLayers_);
    RunSelection(nullptr, 1);
    m4vInterfaceMgr::Regen();
  }
  DestroyPrototypeEntity();
}

int CZAVCmdArrange::ProcessSelection(EntityList& entities, ObjectList shown, PointList& points) {
  const m4vPoint3d* pick = points.size() == 1 ? &points[0] : nullptr;
  // In axis mode the pick ran along a grid line: the column angle follows it.
  CZAVGrid* axis = nullptr;
  if (SelectMode == 1 && m_lastInsert && g_pModelProject)
    axis = CZAVGrid::Cast(g_pModelProject->GetBlockTable()->GetBlock(m_lastInsert->GetBlockId()));
  std::set<int> grids;  // an opening goes once into a grid line picked through it and its wall
  for (CZAVEntity* e : entities) {
    if (kind_ == 21) {
      const int g = CZAVGrid::Cast(e) ? GetBlockIdIndex(e) : e->GetGridIndex();
      if (!grids.insert(g).second) continue;
    }
    PlacePrototypeAt(e, pick, axis);
  }
  return CZAVSelectCmd::ProcessSelection(entities, std::move(shown), points);
}

#define ZAV_ARRANGE_COMMAND(Cls, Name, Kind, ...)          \
  class Cls : public CZAVCmdArrange {                      \
    ZAV_COMMAND_DECLARE(Cls)                               \
   public:                                                 \
    Cls() : CZAVCmdArrange(Kind, {__VA_ARGS__}) {}         \
  };                                                       \
  ZAV_COMMAND_DEFINE(Cls)                                  \
  ZAV_REGISTER_COMMAND(Cls, Name)

ZAV_ARRANGE_COMMAND(CZAVCmdArrangeColumn, L"zav_arrange_column", 11, 11, -1)
ZAV_ARRANGE_COMMAND(CZAVCmdArrangeBeam, L"zav_arrange_beam", 12, -2, 12)
ZAV_ARRANGE_COMMAND(CZAVCmdArrangeWall, L"zav_arrange_wall", 1, -2, 1)
ZAV_ARRANGE_COMMAND(CZAVCmdArrangeWindow, L"zav_arrange_window", 21, 1, -2)
