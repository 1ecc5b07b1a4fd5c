// Grid line drawing: the plan line and its copy at storey height with the node offsets;
// grid lines that cannot draw themselves go to the repair's queue.
#include <m4vEntities.h>

#include <ZAVGrid.h>
#include <ZAVNode.h>

#include "RemovalRecorder.h"
#include "beam/BeamTestSupport.h"

namespace {

std::vector<m4vDbMeshEntity*> Lines(const CZAVGrid* g) {
  std::vector<m4vDbMeshEntity*> out;
  for (int i = 0; i < g->GetCountofEntities(); ++i)
    if (auto* m = dynamic_cast<m4vDbMeshEntity*>(g->GetEntities(i))) out.push_back(m);
  return out;
}

class GridDrawing : public beamtest::BeamProject {
 protected:
  void TearDown() override {
    CZAVGrid::SetRemovalQueue(nullptr);
    gridtest::Queued().clear();
    BeamProject::TearDown();
  }
  void Redraw(CZAVGrid* g) {
    g->ClearEntities();
    g->ReDraw();
  }
};

TEST_F(GridDrawing, PlanLineAndStoreyHeightCopy) {
  CZAVGrid* g = Grid(Node(0, 0, 0), Node(6000, 0, -300));
  Redraw(g);
  auto lines = Lines(g);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->points[0], m4vPoint3d(0, 0, 0));
  EXPECT_EQ(lines[0]->points[1], m4vPoint3d(6000, 0, 0));
  EXPECT_EQ(lines[1]->points[0], m4vPoint3d(0, 0, 3000));
  EXPECT_EQ(lines[1]->points[1], m4vPoint3d(6000, 0, 2700));
}

TEST_F(GridDrawing, BrokenGridsDrawNothingAndAreQueued) {
  CZAVNode* a = Node(0, 0);
  CZAVGrid* loop = Grid(a, a);
  CZAVGrid* far = Grid(a, Node(2e9, 0));
  CZAVGrid* tiny = Grid(Node(0.5, 0), Node(0, 0.5), a);  // an arc of radius below 1 mm
  CZAVGrid::SetRemovalQueue(gridtest::Queue);
  for (CZAVGrid* g : {loop, far, tiny}) Redraw(g);
  EXPECT_TRUE(Lines(loop).empty());
  EXPECT_TRUE(Lines(far).empty());
  EXPECT_TRUE(Lines(tiny).empty());
  EXPECT_EQ(gridtest::Queued(), (std::vector<m4vDbBlock*>{loop, far}));
}

}  // namespace
