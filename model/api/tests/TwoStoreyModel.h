// A two-storey project built through the factory, the way a user's modelling leaves it: each
// standard storey a 6000 x 4000 bay on four nodes and grid lines with an axis, columns at the
// corners (storey 1 with a column cap on the first), beams on the short sides, walls on the
// long sides, a door and a window in the first wall, a room slab, and a beam load; three
// natural storeys (storey 1 twice, storey 2 on top). Built into the current project.
#pragma once
#include <string>
#include <vector>


#include <cadfw.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "api/ReadBuffers.h"
#include "axis/ZAVAxis.h"
#include "beam/ZAVBeam.h"
#include "column/ZAVColumn.h"
#include "core/BeamCreators.h"
#include "core/CaseCapCreators.h"
#include "core/ColumnCreators.h"
#include "core/EntityFactory.h"
#include "core/LoadCreators.h"
#include "core/ModelInput.h"
#include "core/WallOpeningCreators.h"
#include "definitions/ZAVColumnDef.h"
#include "definitions/ZAVLoadDef.h"
#include "defservices/DefinitionReuse.h"
#include "defservices/ZAVCapSlabDefs.h"
#include "opening/ZAVWindow.h"
#include "opening/ZAVWindowDef.h"
#include "plugin/ProjectServices.h"
#include "project/ProjectCommands.h"
#include "slab/ZAVSlab.h"
#include "wall/ZAVWall.h"
#include "wall/ZAVWallDef.h"

namespace zavtest {

struct StoreyParts {
  CZAVBzcInfo* bzc = nullptr;
  std::vector<CZAVNode*> nodes;
  std::vector<CZAVGrid*> grids;
  std::vector<CZAVColumn*> columns;
  std::vector<CZAVBeam*> beams;
  std::vector<CZAVWall*> walls;
  std::vector<CZAVWindow*> openings;
  CZAVAxis* axis = nullptr;
  CZAVSlab* slab = nullptr;
};

struct TwoStoreyModel {
  void Build() {
    int id = 0;
    auto fresh = [&id]() -> int& { return id = 0; };
    colDef = FindOrAddColumnDef(1, 500, 500, 0, 0, 0, 0, 0, 6, 0, fresh(), 1, L"");
    circleDef = FindOrAddColumnDef(3, 600, 700, 10, 0, 0, 0, 0, 6, 0, fresh(), 1, L"");
    beamDef = FindOrAddBeamDef(1, 250, 600, 0, 0, 0, 0, 0, 6, 0, fresh(), 1, L"");
    wallDef = FindOrAddWallDef(1, 200, 0, 6, fresh(), 1);
    doorDef = FindOrAddWindowDef(1, 1000, 2100, fresh(), 1);
    windowDef = FindOrAddWindowDef(1, 1500, 1500, fresh(), 1);
    capDef = FindOrAddColCapDef(1, 1200, 1200, 300, 0, 0, 0, fresh(), 1);
    const double beamLoad[7] = {1, 12.5, 7, 8, 9, 10, 11};
    int created = 0;
    loadDef = FindOrAddLoadDef(12, fresh(), beamLoad, 0, created, CString(), 0.001);

    // The new project's first standard storey (the project also holds the spatial storey).
    storeys[0].bzc = CZAVBzcInfo::Cast(g_pModelProject->GetItemByNo(-4, 1));
    storeys[1].bzc = AddBzcInfo(0, 6.0, 3.5, nullptr, 0);
    for (int s = 0; s < 2; ++s) BuildStorey(storeys[s], s == 0);
    // A new standard storey lists a default natural storey of its own; the assembly below
    // replaces them.
    for (auto& s : storeys) {
      std::vector<CZAVZrcInfo*> defaults;
      s.bzc->GetZrcList(defaults);
      EntityWriteScope w(s.bzc);
      s.bzc->ClearZrcList();
      for (CZAVZrcInfo* z : defaults) z->Remove();
    }
    zrcs.push_back(AddZrcInfo(storeys[0].bzc, 0, 3300, 0, 0, L"1F", 1));
    zrcs.push_back(AddZrcInfo(storeys[0].bzc, 0, 3300, 3300, 0, L"2F", 1));
    zrcs.push_back(AddZrcInfo(storeys[1].bzc, 0, 3600, 6600, 0, L"屋面层", 1));
    for (auto& s : storeys) s.bzc->SetAssembled(1);
  }

  void BuildStorey(StoreyParts& s, bool first) {
    const double xy[4][2] = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
    for (int i = 0; i < 4; ++i) s.nodes.push_back(AddNode(s.bzc, 0, xy[i][0], xy[i][1], first ? 0 : 10 * i, 0, 1));
    s.axis = AddAxis(s.bzc, 0, s.nodes[0], s.nodes[1], 0, L"A1-12");
    for (int i = 0; i < 4; ++i)
      s.grids.push_back(AddGrid(s.bzc, 0, s.nodes[i], s.nodes[(i + 1) % 4], nullptr, i == 0 ? s.axis : nullptr, 1));
    for (int i = 0; i < 4; ++i) {
      const int def = GetBlockIdIndex(i == 3 ? circleDef : colDef);
      s.columns.push_back(AddColumn(s.bzc, 0, def, s.nodes[i], 10 * i, -5 * i, 0, 15.0 * i, 1));
    }
    if (first) {
      EntityWriteScope w(s.columns[0]);
      s.columns[0]->SetCapDef(GetBlockIdIndex(capDef));
    }
    s.walls.push_back(AddWall(s.bzc, 0, GetBlockIdIndex(wallDef), s.grids[0], 50, -100, 0, 0, 1));
    s.walls.push_back(AddWall(s.bzc, 0, GetBlockIdIndex(wallDef), s.grids[2], 0, 0, 20, 30, 1));
    s.beams.push_back(AddBeam(s.bzc, 0, GetBlockIdIndex(beamDef), s.grids[1], 100, -50, -60, 2.5, 1));
    s.beams.push_back(AddBeam(s.bzc, 0, GetBlockIdIndex(beamDef), s.grids[3], 0, 0, 0, 0.0, 1));
    s.openings.push_back(AddWindow(s.bzc, 0, GetBlockIdIndex(doorDef), s.grids[0], 600, 0, 0, 1));
    s.openings.push_back(AddWindow(s.bzc, 0, GetBlockIdIndex(windowDef), s.grids[0], -800, 900, 1, 1));
    int gridIdx[4];
    for (int i = 0; i < 4; ++i) gridIdx[i] = GetBlockIdIndex(s.grids[i]);
    s.slab = AddSlab(s.bzc, 0, 4, gridIdx, 120, 0, 0, 1, -1, -1, 1);
    AddLoad(s.bzc, 0, 1, GetBlockIdIndex(loadDef), GetBlockIdIndex(s.beams[0]), 1);
  }

  StoreyParts storeys[2];
  std::vector<CZAVZrcInfo*> zrcs;
  CZAVColumnDef* colDef = nullptr;
  CZAVColumnDef* circleDef = nullptr;
  CZAVBeamDef* beamDef = nullptr;
  CZAVWallDef* wallDef = nullptr;
  CZAVWindowDef* doorDef = nullptr;
  CZAVWindowDef* windowDef = nullptr;
  CZAVColCapDef* capDef = nullptr;
  CZAVLoadDef* loadDef = nullptr;
};

}  // namespace zavtest
