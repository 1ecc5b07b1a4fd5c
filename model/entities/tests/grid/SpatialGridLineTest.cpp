// Spatial grid line: drawn once in space between its nodes' elevations, coincident only in space.
#include <m4vEntities.h>

#include <core/ModelInput.h>
#include <defservices/ZAVGrid3D.h>

#include "beam/BeamTestSupport.h"

namespace {

class SpatialGridLine : public beamtest::BeamProject {
 protected:
  CZAVGrid3D* Spatial(CZAVNode* a, CZAVNode* b, CZAVNode* centre = nullptr) {
    return Register(new CZAVGrid3D(NormaliseNewId(0), 0, floor, a, b, centre));
  }
  static std::vector<std::vector<m4vPoint3d>> Drawn(CZAVGrid* g) {
    g->ClearEntities();
    g->ReDraw();
    std::vector<std::vector<m4vPoint3d>> out;
    for (int i = 0; i < g->GetCountofEntities(); ++i) {
      EXPECT_EQ(g->GetEntities(i)->GetLayerId(), GetOrCreateKindLayer(-2, -1, 1));
      g->GetEntities(i)->GetOutlines(out);
    }
    return out;
  }
};

TEST_F(SpatialGridLine, OneSegmentBetweenTheNodeElevations) {
  using Segments = std::vector<std::vector<m4vPoint3d>>;
  CZAVGrid3D* sloping = Spatial(Node(0, 0, 0), Node(6000, 0, 3000));
  EXPECT_EQ(Drawn(sloping), (Segments{{{0, 0, 0}, {6000, 0, 3000}}}));
  CZAVGrid3D* arc = Spatial(Node(1000, 0, 200), Node(0, 1000, 400), Node(0, 0));
  EXPECT_EQ(Drawn(arc), (Segments{{{1000, 0, 200}, {0, 1000, 400}}}));  // the chord

  CZAVGrid3D* noEnd = Spatial(Node(0, 0), Node(0, 5000));
  noEnd->GetRecordRef().Node2idNew = 999999;
  EXPECT_TRUE(Drawn(noEnd).empty());
  CZAVGrid3D* erased = Spatial(Node(0, 0), Node(0, -5000));
  erased->SetState(kDbErased, true);
  EXPECT_TRUE(Drawn(erased).empty());
}

TEST_F(SpatialGridLine, CoincidentOnlyInSpace) {
  CZAVNode *a0 = Node(0, 0, 0), *b0 = Node(6000, 0, 0), *a5 = Node(0, 0, 500), *b5 = Node(6000, 0, 500);
  EXPECT_EQ(Spatial(a0, b0)->IsCoincidentWith(Spatial(a5, b5), 5), 0);
  EXPECT_EQ(Spatial(a0, b0)->IsCoincidentWith(Spatial(b0, a0), 5), 1);
  EXPECT_EQ(Grid(a0, b0)->IsCoincidentWith(Grid(a5, b5), 5), 1);
}

}  // namespace
