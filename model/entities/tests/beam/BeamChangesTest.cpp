// Change requests left on a beam, copies to another storey and placement on other grids.
#include "BeamTestSupport.h"

using beamtest::BeamProject;

namespace {

class BeamChanges : public BeamProject {
 protected:
  bool HasProp(const CZAVBeam* b, const wchar_t* name) {
    for (const auto& p : b->GetProperties())
      if (p.GetName().CompareNoCase(name) == 0) return true;
    return false;
  }
};

}  // namespace

TEST_F(BeamChanges, ASectionRequestSetsARectangleOrCircleAndLeavesOthers) {
  struct Case {
    std::vector<double> v;
    bool consumed;
    int kind, b, h, material;
  } cases[] = {
      {{1, 300, 600, 0, 6, 0}, true, 1, 300, 600, 6},
      {{3, 500}, true, 3, 500, 0, 0},
      {{2, 300, 600, 0, 6, 0}, false, 0, 0, 0, 0},     // another kind stays
      {{1, -300, 600, 0, 6, 0}, false, 0, 0, 0, 0},    // a negative size stays
      {{1, 300, 1e12, 0, 6, 0}, false, 0, 0, 0, 0},    // an absurd size stays
      {{1, 300}, false, 0, 0, 0, 0},                   // too short stays
  };
  for (const Case& c : cases) {
    CZAVBeam* beam = Place(Grid(Node(0, 0), Node(6000, 0)));
    beam->GetPropertiesRef().emplace_back(CString(L"chg_sect"), c.v);
    int changed = 0;
    beam->ApplyChangeKeys(changed, 0);
    EXPECT_EQ(changed, c.consumed ? 1 : 0) << c.v[0] << " " << c.v[1];
    EXPECT_EQ(HasProp(beam, L"CHG_SECT"), !c.consumed);
    if (!c.consumed) {
      EXPECT_EQ(beam->GetDef(), def);
      continue;
    }
    int kind, b, h, u, t, d, f, l, m, p, id;
    CZAVColumnDef::GetSectionParams(beam->GetDef(), kind, b, h, u, t, d, f, l, m, p, id);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(m, c.material);
    EXPECT_EQ(beam->GetDefinitionID(), beam->GetDef()->GetID());
  }
}

TEST_F(BeamChanges, OffsetAndElevationRequestsAndTheEditBracketCloses) {
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)));
  b->GetPropertiesRef().emplace_back(CString(L"CHG_EA"), 150.7);
  b->GetPropertiesRef().emplace_back(CString(L"CHG_EZ1"), -300);
  b->GetPropertiesRef().emplace_back(CString(L"keep"), 1);
  b->GetPropertiesRef().emplace_back(CString(L"CHG_EZ2"), -450.9);
  int changed = 0;
  b->ApplyChangeKeys(changed, 0);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(b->GetOffset(), 150);
  EXPECT_EQ(b->GetElevation1(), -300);
  EXPECT_EQ(b->GetElevation2(), -450);
  ASSERT_EQ(b->GetProperties().size(), 1u);
  EXPECT_EQ(b->GetProperties()[0].GetName(), CString(L"keep"));
  EXPECT_FALSE(project->GetDatabase()->IsEditEntityOpen()) << "the bracket a real offset opened is closed";
  // A precast request cannot be served yet: it stays for later.
  b->GetPropertiesRef().emplace_back(CString(L"MPC_BEM"), std::vector<double>{1, 2, 3, 4, 5});
  b->ApplyChangeKeys(changed, 1);
  EXPECT_TRUE(HasProp(b, L"MPC_BEM"));
}

TEST_F(BeamChanges, ACopyOnAnotherStoreyKeepsDefinitionPlacementAndProperties) {
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)), 50, -100, -200, 15.0);
  b->GetPropertiesRef().emplace_back(CString(L"beamjy1"), std::vector<double>{0, 600, 200, 0, 0, 1, 0, 0});
  CZAVBzcInfo* other = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
  CZAVGrid* g = AddGrid(other, 0, AddNode(other, 0, 0, 0, 0, 0, 1), AddNode(other, 0, 6000, 0, 0, 0, 1), nullptr,
                        nullptr, 1);
  CZAVBeam* copy = b->CopyToFloor(other, g);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetFloorID(), other->GetID());
  EXPECT_EQ(copy->GetDef(), def);
  EXPECT_EQ(copy->GetOffset(), 50);
  EXPECT_EQ(copy->GetElevation2(), -200);
  EXPECT_TRUE(HasProp(copy, L"beamjy1"));
}

TEST_F(BeamChanges, PlacementOnAnotherGridNegatesTheOffsetByMode) {
  struct Case {
    int mode, reverse, ea, ez1;
  } cases[] = {{4, 0, -100, -10}, {4, 1, 100, -20}, {3, 1, -100, -20}, {3, 0, 100, -10}};
  for (const Case& c : cases) {
    CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)), 100, -10, -20);
    CZAVGrid* target = Grid(Node(0, 3000), Node(6000, 3000));
    CZAVBeam* placed = b->PlaceOnGrid(target, c.mode, c.reverse, {0, 0}, {6000, 0}, {0, 3000}, {6000, 3000});
    ASSERT_NE(placed, nullptr);
    EXPECT_NE(placed, b);
    EXPECT_EQ(placed->GetGrid(), target);
    EXPECT_EQ(placed->GetOffset(), c.ea) << c.mode << c.reverse;
    EXPECT_EQ(placed->GetElevation1(), c.ez1);
  }
}

TEST(BeamTaper, EndHeightsAreRefittedToTheTargetPiece) {
  CZAVBeamDef d(21, 300, 800, 500, 0, 0, 0, 0, 6, 0, 1);
  // The target starts 1000 further along a 6000 source and ends where it ends.
  CZAVBeam::RefitTaperedDefinition(&d, {0, 0}, {6000, 0}, {1000, 0}, {6000, 0});
  int kind, b, h, u, t, dd, f, l, m, p, id;
  CZAVColumnDef::GetSectionParams(&d, kind, b, h, u, t, dd, f, l, m, p, id);
  EXPECT_EQ(h, 750);
  EXPECT_EQ(u, 500);
  // Lengths within 10 mm: nothing changes.
  CZAVBeam::RefitTaperedDefinition(&d, {0, 0}, {6000, 0}, {5, 0}, {6000, 0});
  CZAVColumnDef::GetSectionParams(&d, kind, b, h, u, t, dd, f, l, m, p, id);
  EXPECT_EQ(h, 750);
}
