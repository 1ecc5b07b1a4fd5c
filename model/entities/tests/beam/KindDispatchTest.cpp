// Kind dispatch over real classes: class tests by kind and group, data-model objects.
#include <base/KindDispatch.h>
#include <zavND/elements.h>

#include "BeamTestSupport.h"

using beamtest::BeamProject;

TEST_F(BeamProject, ClassTestsByKindAndGroup) {
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)));
  EXPECT_TRUE(IsBlockOfKind(b, 1, 12));
  EXPECT_FALSE(IsBlockOfKind(b, 1, 14)) << "a beam is not a secondary beam";
  EXPECT_FALSE(IsBlockOfKind(b, 2, 12)) << "not a definition";
  EXPECT_TRUE(IsBlockOfKind(def, 2, 12));
  EXPECT_TRUE(IsBlockOfKind(def, 2, 14)) << "secondary beams use beam definitions";
  EXPECT_TRUE(IsBlockOfKind(b->GetGrid(), 1, -2));
  EXPECT_TRUE(IsBlockOfKind(b->GetGrid(), 2, -2)) << "grid lines pass in either group";
  EXPECT_FALSE(IsBlockOfKind(b, 3, 12));
  EXPECT_FALSE(IsBlockOfKind(nullptr, 1, 12));
}

TEST_F(BeamProject, DataModelObjectsOnlyForTheirGroupOfKinds) {
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)), 120);
  std::unique_ptr<zavND::CZavData_Base> data(EntityToDataModel(b, nullptr, false));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetID(), b->GetID());
  EXPECT_EQ(EntityToDataModel(b, nullptr, true), nullptr) << "a beam is no storey";
  EXPECT_EQ(EntityToDataModel(floor, nullptr, false), nullptr) << "a storey converts only with the floor flag";
  EXPECT_EQ(EntityToDataModel(def, nullptr, false), nullptr) << "definitions are not in the list";
}
