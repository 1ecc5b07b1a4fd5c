// A project with one standard storey (height 3000) and a 6000 mm grid line along x from node a
// to node b, with a 200 mm concrete wall definition: what the wall tests build on.
#pragma once
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <core/EntityFactory.h>
#include <core/WallOpeningCreators.h>
#include <wall/ZAVWall.h>
#include <wall/ZAVWallDef.h>

#include "ModelTestSupport.h"

namespace zavtest {

class WallFixture : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    floor = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
    floor->SetHeight(3000);
    a = AddNode(floor, 0, 0, 0, 0, 0, 1);
    b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
    grid = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
    int id = 0;
    def = FindOrAddWallDef(1, 200, 0, 6, id, 1);
    defIndex = GetBlockIdIndex(def);
  }
  CZAVBzcInfo* floor = nullptr;
  CZAVNode *a = nullptr, *b = nullptr;
  CZAVGrid* grid = nullptr;
  CZAVWallDef* def = nullptr;
  int defIndex = -1;
};

}  // namespace zavtest
