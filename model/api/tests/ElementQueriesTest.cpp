// Elements found at plan points and members' end elevations on the two-storey model's first
// storey (nodes at the corners of 6000 x 4000, walls on the long sides, beams on the short).
#include <gtest/gtest.h>

#include <vector>

#include "TwoStoreyProject.h"
#include "api/ElementQueries.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"
#include "core/PlaoCreators.h"
#include "plao/ZAVPlao.h"
#include "plao/ZAVPlaoDef.h"

namespace {

class ElementQueries : public zavtest::TwoStoreyProject {
 protected:
  void SetUp() override {
    TwoStoreyProject::SetUp();
    SetCurrentBzcIdStored(storeys[0].bzc->GetID());
  }
  std::vector<int> At(int kind, double x, double y, double t) {
    int count = -1;
    std::vector<int> ids(8, 0);
    FindEntitiesAtPoint(kind, x, y, t, &count, ids.data());
    ids.resize(static_cast<std::size_t>(count));
    return ids;
  }
};

TEST_F(ElementQueries, ElementsAtAPoint) {
  zavtest::StoreyParts& s = storeys[0];
  // A second beam on the grid line of the first.
  AddBeam(s.bzc, 0, GetBlockIdIndex(beamDef), s.grids[1], 0, 0, 0, 0.0, 1);
  // An arc grid line of 90 degrees centred on node 0 from (1000, 0) to (0, 1000).
  CZAVNode* a = AddNode(s.bzc, 0, 1000, 0, 0, 0, 1);
  CZAVNode* b = AddNode(s.bzc, 0, 0, 1000, 0, 0, 1);
  CZAVGrid* arc = AddGrid(s.bzc, 0, a, b, s.nodes[0], nullptr, 1);
  const double r = 1000 / std::sqrt(2.0);
  std::vector<CZAVEntity*> onGrid;
  s.grids[1]->GetMembers(12, onGrid);
  ASSERT_EQ(onGrid.size(), 2u);
  double cx = 0, cy = 0;
  s.slab->GetInsidePoint(cx, cy);
  struct Row {
    int kind;
    double x, y, t;
    std::vector<int> ids;
  } rows[] = {
      {-1, 6040, 0, 50, {s.nodes[1]->GetID()}},
      {-1, 6060, 0, 50, {}},
      {-2, r, r, 5, {arc->GetID()}},
      {-2, -1000, 0, 5, {}},                    // on the circle, off the arc
      {12, 6000, 2000, 5, {onGrid[0]->GetID(), onGrid[1]->GetID()}},  // both beams of the grid line
      {1, 3000, 3, 5, {s.walls[0]->GetID()}},
      {11, 3, 3998, 10, {s.columns[3]->GetID()}},
      {65, cx + 60, cy, 0, {s.slab->GetID()}},
      {65, cx + 100, cy, 0, {}},
  };
  for (const Row& row : rows) EXPECT_EQ(At(row.kind, row.x, row.y, row.t), row.ids) << row.kind << " " << row.x;
}

TEST_F(ElementQueries, CantileverSlabsRingBeamsAndEndElevations) {
  int count = -1;
  zavJPlo(1, &count, nullptr);
  EXPECT_EQ(count, 0);
  auto* def = new CZAVPlaoDef(1, 0, 1200, 100, 6, NormaliseNewId(0), 0, {});
  AddToDatabase(def);
  g_pModelProject->IndexBlock(def);
  CZAVPlao* plao = AddPlao(storeys[0].bzc, 0, GetBlockIdIndex(def), GetBlockIdIndex(storeys[0].grids[3]), 0, 0, 0, 1);
  int numbers[2] = {};
  zavJPlo(1, &count, numbers);  // node 1 ends grid 4
  ASSERT_EQ(count, 1);
  EXPECT_EQ(numbers[0], plao->GetNo());
  count = -1;
  zavJPlo(0, &count, nullptr);
  EXPECT_EQ(count, -1);  // out of range: nothing written
  zavJQul(1, &count, nullptr);
  EXPECT_EQ(count, 0);
  zavSetGjHh(12, 1, -100, 250);
  int first = 0, second = 0;
  zavGetGjHh(12, 1, &first, &second);
  EXPECT_EQ((std::vector<int>{first, second}), (std::vector<int>{-100, 250}));
  first = 7;
  zavGetGjHh(12, 9, &first, &second);
  EXPECT_EQ(first, 7);
}

}  // namespace
