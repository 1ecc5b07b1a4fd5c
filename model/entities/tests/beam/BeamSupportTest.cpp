// The width of the member crossing a beam end, the look-ups by CAD index and ID-list removal.
#include <base/BlockLookups.h>
#include <beam/BeamSupport.h>
#include <beam/ZAVBeamYDef.h>

#include "BeamTestSupport.h"

using beamtest::BeamProject;

TEST(BeamSupportWidthRule, AGridCrossesWhenTheFoldedAngleIsAbove15Degrees) {
  struct Case {
    double other, own;
    bool crosses;
  } cases[] = {{10, 0, false}, {90, 0, true}, {16, 0, true}, {15, 0, false},
               {170, 0, false},  // nearly collinear, running the other way
               {164, 0, true},  {-90, 0, true}, {350, 0, false}, {200, 10, false}};
  for (const Case& c : cases)
    EXPECT_EQ(BeamSupportWidth::Crosses(c.other, c.own), c.crosses) << c.other << " vs " << c.own;
}

TEST(IdLists, RemoveEveryOccurrenceKeepingOrder) {
  std::vector<int> v = {7, 3, 7, 2};
  IdListRemove(v, 7);
  EXPECT_EQ(v, (std::vector<int>{3, 2}));
  std::vector<unsigned> u = {1, 2};
  IdListRemove(u, 9);
  EXPECT_EQ(u, (std::vector<unsigned>{1, 2}));
}

namespace {

class BeamSupport : public BeamProject {
 protected:
  // A beam along x from (0,0) to (6000,0) and a grid across its end node at (6000,0).
  void SetUp() override {
    BeamProject::SetUp();
    end = Node(6000, 0);
    own = Grid(Node(0, 0), end);
    beam = Place(own, 0, 0, 0, 0.0, Def(300, 500));
  }
  CZAVBeamDef* Def(int b, int h) { return Register(new CZAVBeamDef(1, b, h, 0, 0, 0, 0, 0, 6, 0, NormaliseNewId(0))); }
  CZAVGrid* Across(double angleDeg) {
    const double a = angleDeg * 3.14159265358979323846 / 180;
    return Grid(end, Node(6000 + 4000 * std::cos(a), 4000 * std::sin(a)));
  }
  double Width() const { return BeamSupportWidth(beam, own, 0.0, 500).WidthAt(end); }
  CZAVNode* end = nullptr;
  CZAVGrid* own = nullptr;
  CZAVBeam* beam = nullptr;
};

}  // namespace

TEST_F(BeamSupport, AHigherCrossingBeamGivesItsWidth) {
  Place(Across(90), 0, 0, 0, 0.0, Def(300, 600));
  EXPECT_EQ(Width(), 300);
}

TEST_F(BeamSupport, ACrossingAt10DegreesIsIgnored) {
  Place(Across(10), 0, 0, 0, 0.0, Def(300, 600));
  EXPECT_EQ(Width(), 0);
}

TEST_F(BeamSupport, AnEquallyHighBeamGivesNoWidthWhateverWasMeasuredBefore) {
  CZAVBeam* other = Place(Across(90), 0, 0, 0, 0.0, Def(250, 500));
  EXPECT_EQ(Width(), 0);
  other->SetTag(250);  // a mark left by an earlier computation changes nothing
  EXPECT_EQ(Width(), 0);
}

TEST_F(BeamSupport, AWallWithADefinitionOnTheCrossingGridGivesItsThickness) {
  CZAVGrid* g = Across(90);
  auto* wall = Register(new beamtest::Hanger(1));
  g->OpenforWrite();
  g->AddMemberID(GetBlockIdIndex(wall));
  g->Close();
  EXPECT_EQ(Width(), 0) << "no wall definition reader";
  BeamSupportReaders r;
  r.wallThickness = [](const CZAVEntity*) { return 200; };
  SetBeamSupportReaders(r);
  EXPECT_EQ(Width(), 200);
}

TEST_F(BeamSupport, LookUpsFindTheBlockOfTheClassInTheOwnersDatabase) {
  auto* haunch = Register(new CZAVBeamYDef(NormaliseNewId(0), 0, {600, 200, 0}));
  EXPECT_EQ(GetBeamYDefByIndex(beam, GetBlockIdIndex(haunch)), haunch);
  EXPECT_EQ(GetBeamDefByIndex(beam, GetBlockIdIndex(haunch)), nullptr) << "another class";
  EXPECT_EQ(GetBeamDefByIndex(beam, GetBlockIdIndex(def)), def);
  EXPECT_EQ(GetStdFloorInfoByIndex(beam, GetBlockIdIndex(floor)), floor);
  EXPECT_EQ(GetBeamDefByIndex(beam, -1), nullptr);
  EXPECT_EQ(beam->GetBeamDef(db), beam->GetDef());
}
