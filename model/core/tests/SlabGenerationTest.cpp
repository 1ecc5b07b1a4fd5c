#include <algorithm>
#include <cmath>
#include <set>

#include "ModelFixture.h"
#include "core/SlabGeneration.h"
#include "slab/ZAVSlab.h"
#include <testkit/transcript.h>

namespace {

using SlabGeneration = ModelFixture;

std::vector<CZAVSlab*> Slabs(ModelFixture& f, CModelProject* p, CZAVBzcInfo* floor) {
  (void)p;
  std::vector<CZAVSlab*> out;
  for (CZAVEntity* e : f.Live(floor, 65)) out.push_back(CZAVSlab::Cast(e));
  return out;
}

void SetThick(CZAVSlab* s, int thick) {
  s->OpenforWrite();
  s->SetThickDrop(thick, 0);
  s->SetDeadLive(6.5, 3.0);
  s->Close();
}

CZAVSlab* SlabAt(const std::vector<CZAVSlab*>& slabs, double x, double y) {
  for (CZAVSlab* s : slabs) {
    double sx, sy;
    s->GetInsidePoint(sx, sy);
    if (std::hypot(sx - x, sy - y) < 1) return s;
  }
  return nullptr;
}

class SlabGenerationT : public ModelFixture {
 public:
  std::vector<CZAVSlab*> Slabs(CZAVBzcInfo* floor) { return ::Slabs(*this, project, floor); }
  void RemoveBeamsOf(CZAVGrid* g) {
    for (unsigned m : std::vector<unsigned>(g->GetMemberIDs())) {
      CZAVEntity* e = project->GetByIndex<CZAVEntity>(static_cast<int>(m));
      if (e) e->Remove();
      g->RemoveMemberID(static_cast<int>(m));
    }
  }
};

TEST_F(SlabGenerationT, TwoByTwoBaysGiveFourRoomsWithFloorDefaults) {
  CZAVBzcInfo* floor = NewFloor();
  BuildBays(floor, 2, 2);
  FormFloorSlabs(0, floor, 0);
  auto slabs = Slabs(floor);
  ASSERT_EQ(slabs.size(), 4u);
  for (CZAVSlab* s : slabs) {
    EXPECT_EQ(s->GetRecord().Thick, 9999);
    EXPECT_EQ(s->GetRecord().Dead, 9999);
    EXPECT_EQ(s->GetRecord().Live, 9999);
    EXPECT_EQ(s->GetShape(), 1);
    EXPECT_EQ(s->GetOutlineGridList().size(), 4u);
    for (int g : s->GetOutlineGridList()) {
      const auto& list = project->GetByIndex<CZAVGrid>(g)->GetSlabIDs();
      EXPECT_EQ(std::count(list.begin(), list.end(), static_cast<unsigned>(GetBlockIdIndex(s))), 1);
    }
  }
  EXPECT_NE(SlabAt(slabs, 3000, 2500), nullptr);
  EXPECT_NE(SlabAt(slabs, 9000, 7500), nullptr);
  // The rectangular room starts its loop at the bottom side (leaving the top-left corner
  // downwards, the loop running counter-clockwise).
  CZAVSlab* first = SlabAt(slabs, 3000, 2500);
  EXPECT_EQ(first->GetOutlineGridList()[0], GetBlockIdIndex(GridBetween(0, 1, 0, 0)));
  // The new slabs show in the storey's natural storey.
  auto* z = project->GetByIndex<CZAVZrcInfo>(static_cast<int>(floor->GetZrcList()[0]));
  EXPECT_GE(z->GetSubIDs().size(), 4u);
}

TEST_F(SlabGenerationT, GeneratingTwiceKeepsOneSlabPerRoomAndItsValues) {
  CZAVBzcInfo* floor = NewFloor();
  BuildBays(floor, 2, 2);
  FormFloorSlabs(0, floor, 0);
  auto before = Slabs(floor);
  SetThick(SlabAt(before, 3000, 2500), 150);
  FormFloorSlabs(1, floor, 0);
  auto after = Slabs(floor);
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(std::set<CZAVSlab*>(before.begin(), before.end()), std::set<CZAVSlab*>(after.begin(), after.end()));
  EXPECT_EQ(SlabAt(after, 3000, 2500)->GetRecord().Thick, 150);
  EXPECT_EQ(floor->GetGroup(65)->GetCount(), 4);
}

TEST_F(SlabGenerationT, MergedRoomTakesTheOldSlabsValues) {
  CZAVBzcInfo* floor = NewFloor();
  BuildBays(floor, 2, 1);
  FormFloorSlabs(0, floor, 0);
  auto before = Slabs(floor);
  ASSERT_EQ(before.size(), 2u);
  // The merged room's centre lies on the removed line, inside both old outlines: the old slab
  // with the lower CAD index gives its values.
  CZAVSlab* left = SlabAt(before, 3000, 2500);
  CZAVSlab* right = SlabAt(before, 9000, 2500);
  SetThick(left, 180);
  SetThick(right, 220);
  const int expected = GetBlockIdIndex(left) < GetBlockIdIndex(right) ? 180 : 220;
  RemoveBeamsOf(GridBetween(1, 0, 1, 1));
  FormFloorSlabs(0, floor, 0);
  auto after = Slabs(floor);
  ASSERT_EQ(after.size(), 1u);
  CZAVSlab* merged = after[0];
  EXPECT_EQ(merged->GetRecord().Thick, expected);
  EXPECT_EQ(merged->GetRecord().Dead, 6.5);
  EXPECT_EQ(merged->GetOutlineGridList().size(), 6u);
  // Intermediate nodes on its sides: still a rectangular room.
  EXPECT_EQ(merged->GetShape(), 1);
  EXPECT_TRUE(before[0]->isErased());
  EXPECT_EQ(floor->GetGroup(65)->GetCount(), 1);
  // The middle grid no longer bounds a room.
  EXPECT_TRUE(GridBetween(1, 0, 1, 1)->GetSlabIDs().empty());
}

TEST_F(SlabGenerationT, AnOpeningInTheNetworkGivesNoSlabThere) {
  CZAVBzcInfo* floor = NewFloor();
  BuildBays(floor, 2, 2);
  RemoveBeamsOf(GridBetween(2, 0, 2, 1));  // outer side of the bottom-right bay
  FormFloorSlabs(0, floor, 0);
  auto slabs = Slabs(floor);
  EXPECT_EQ(slabs.size(), 3u);
  EXPECT_EQ(SlabAt(slabs, 9000, 2500), nullptr);
}

TEST_F(SlabGenerationT, NoClosedAreaRemovesEverySlab) {
  CZAVBzcInfo* floor = NewFloor();
  BuildBays(floor, 1, 1);
  FormFloorSlabs(0, floor, 0);
  ASSERT_EQ(Slabs(floor).size(), 1u);
  RemoveBeamsOf(GridBetween(0, 0, 1, 0));
  FormFloorSlabs(0, floor, 0);
  EXPECT_TRUE(Slabs(floor).empty());
  EXPECT_EQ(floor->GetGroup(65)->GetCount(), 0);
}

TEST_F(SlabGenerationT, TwoSlabsNearOneCentreLeaveOne) {
  CZAVBzcInfo* floor = NewFloor();
  BuildBays(floor, 1, 1);
  FormFloorSlabs(0, floor, 0);
  CZAVSlab* good = Slabs(floor)[0];
  // A second slab 20 mm off the centre with a different (reversed) loop, earlier in nothing.
  std::vector<int> loop = good->GetOutlineGridList();
  std::reverse(loop.begin(), loop.end());
  CZAVSlab* extra = AddSlab(floor, 0, 4, loop.data(), 9999, 0, 1, 1, -1, -1, 1);
  extra->OpenforWrite();
  extra->SetInsidePoint(3020, 2500);
  extra->Close();
  FormFloorSlabs(0, floor, 0);
  auto slabs = Slabs(floor);
  ASSERT_EQ(slabs.size(), 1u);
  EXPECT_EQ(slabs[0], good);
}

TEST_F(SlabGenerationT, NearSlabWithAnotherLoopIsBoundedAnew) {
  CZAVBzcInfo* floor = NewFloor();
  BuildBays(floor, 1, 1);
  const int g0 = GetBlockIdIndex(GridBetween(0, 0, 1, 0));
  CZAVSlab* s = AddSlab(floor, 0, 1, &g0, 9999, 0, 0, 1, -1, -1, 1);
  s->OpenforWrite();
  s->SetInsidePoint(3010, 2490);
  s->SetLoadTransfer(2, 1, 1);
  s->Close();
  FormFloorSlabs(0, floor, 0);
  auto slabs = Slabs(floor);
  ASSERT_EQ(slabs.size(), 1u);
  EXPECT_EQ(slabs[0], s);
  EXPECT_EQ(s->GetOutlineGridList().size(), 4u);
  EXPECT_EQ(s->GetRecord().LoadTransWay, 0);
  EXPECT_EQ(s->GetShape(), 1);
}

TEST_F(SlabGenerationT, StretchModesMatchByLoop) {
  CZAVBzcInfo* floor = NewFloor();
  BuildBays(floor, 1, 1);
  FormFloorSlabs(0, floor, 0);
  CZAVSlab* s = Slabs(floor)[0];
  s->OpenforWrite();
  s->SetInsidePoint(500, 500);  // far from the centre, same loop
  s->Close();
  FormFloorSlabs(0, floor, 5);
  auto slabs = Slabs(floor);
  ASSERT_EQ(slabs.size(), 1u);
  EXPECT_EQ(slabs[0], s);
  double x, y;
  s->GetInsidePoint(x, y);
  EXPECT_NEAR(x, 3000, 1e-6);
  EXPECT_NEAR(y, 2500, 1e-6);
  // Outside the stretch modes the far slab is not the room's: it goes and a new one comes.
  s->OpenforWrite();
  s->SetInsidePoint(500, 500);
  s->Close();
  FormFloorSlabs(0, floor, 0);
  slabs = Slabs(floor);
  ASSERT_EQ(slabs.size(), 1u);
  EXPECT_NE(slabs[0], s);
}

TEST_F(SlabGenerationT, NodeGroupOrderDoesNotMatter) {
  CZAVBzcInfo* floor = NewFloor();
  // Nodes that bound nothing, some of them erased, before the real ones.
  CZAVNode* stray = AddNode(floor, 0, -500, -500, 0, 0, 1);
  AddNode(floor, 0, -900, -500, 0, 0, 1);
  BuildBays(floor, 2, 1);
  stray->Remove();
  floor->GetGroup(-1)->Erase(0);
  FormFloorSlabs(0, floor, 0);
  auto slabs = Slabs(floor);
  ASSERT_EQ(slabs.size(), 2u);
  EXPECT_NE(SlabAt(slabs, 3000, 2500), nullptr);
  EXPECT_NE(SlabAt(slabs, 9000, 2500), nullptr);
}

TEST_F(SlabGenerationT, CurrentStoreyAndWholeBuilding) {
  CZAVBzcInfo* a = NewFloor();
  BuildBays(a, 1, 1);
  zavFormSlab();
  EXPECT_EQ(Slabs(a).size(), 1u);
  CZAVBzcInfo* b = NewFloor();
  BuildBays(b, 2, 1);
  FormAllFloorSlabs(0);
  EXPECT_EQ(Slabs(b).size(), 0u);  // not assembled
  b->OpenforWrite();
  b->SetAssembled(1);
  b->Close();
  FormAllFloorSlabs(0);
  EXPECT_EQ(Slabs(b).size(), 2u);
}

TEST_F(SlabGenerationT, WholeBuildingWithProgressCountsTheAssembledFloorsMet) {
  CZAVBzcInfo* a = NewFloor();
  BuildBays(a, 1, 1);
  CZAVBzcInfo* skipped = NewFloor();  // not assembled: no line, no number
  BuildBays(skipped, 1, 1);
  CZAVBzcInfo* c = NewFloor();
  BuildBays(c, 1, 1);
  for (CZAVBzcInfo* f : {a, c}) {
    f->OpenforWrite();
    f->SetAssembled(1);
    f->Close();
  }
  zavplat::Transcript::Instance().Clear();
  FormAllFloorSlabs(1);
  std::vector<std::wstring> process;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    if (e.category == L"process") process.push_back(e.text);
  EXPECT_EQ(process.front(), L"stage 生成全楼楼板");
  EXPECT_NE(std::find(process.begin(), process.end(), L"log 正在生成第1层楼板"), process.end());
  EXPECT_NE(std::find(process.begin(), process.end(), L"log 正在生成第2层楼板"), process.end());
  EXPECT_EQ(std::find(process.begin(), process.end(), L"log 正在生成第3层楼板"), process.end());
  EXPECT_EQ(process.back(), L"pos 0");
  EXPECT_EQ(Slabs(c).size(), 1u);
  EXPECT_TRUE(Slabs(skipped).empty());
}

TEST_F(SlabGenerationT, SpaceStoreyGetsNoSlabs) {
  CZAVBzcInfo* space = AddBzcInfo(0, 5, 2, nullptr, 1);
  BuildBays(space, 1, 1);
  FormFloorSlabs(0, space, 0);
  EXPECT_TRUE(Slabs(space).empty());
}

TEST_F(SlabGenerationT, UnrefreshedMatchingSlabIsLeftAlone) {
  CZAVBzcInfo* floor = NewFloor();
  BuildBays(floor, 1, 1);
  FormFloorSlabs(0, floor, 0);
  CZAVSlab* s = Slabs(floor)[0];
  s->OpenforWrite();
  s->SetInsidePoint(3030, 2480);
  s->Close();
  FormFloorSlabs(0, floor, 0);
  double x, y;
  s->GetInsidePoint(x, y);
  EXPECT_EQ(x, 3030);
  FormFloorSlabs(1, floor, 0);
  s->GetInsidePoint(x, y);
  EXPECT_NEAR(x, 3000, 1e-6);
}

TEST_F(SlabGenerationT, SlabWithoutAnInsidePointIsReplaced) {
  CZAVBzcInfo* floor = NewFloor();
  BuildBays(floor, 1, 1);
  FormFloorSlabs(0, floor, 0);
  CZAVSlab* s = Slabs(floor)[0];
  s->OpenforWrite();
  s->SetInsidePoint(std::nan(""), 2500);
  s->SetThickDrop(200, 0);
  s->Close();
  FormFloorSlabs(0, floor, 0);
  auto slabs = Slabs(floor);
  ASSERT_EQ(slabs.size(), 1u);
  EXPECT_NE(slabs[0], s);
  EXPECT_EQ(slabs[0]->GetRecord().Thick, 200);  // taken over from the old outline
}

TEST(SlabGeometry, RectangleNeedsEqualDiagonals) {
  struct Case { std::vector<double> x, y; int shape; };
  const Case cases[] = {
      {{0, 6000, 6000, 0}, {0, 0, 5000, 5000}, 1},
      {{0, 6000, 7000, 1000}, {0, 0, 5000, 5000}, 0},   // parallelogram
      {{0, 3000, 6000, 6000, 0}, {0, 2, 0, 5000, 5000}, 1},  // side node within 5
  };
  for (const auto& c : cases) {
    std::vector<double> x = c.x, y = c.y;
    const int n = static_cast<int>(x.size());
    FloorGridNetwork net;
    std::vector<int> ring;
    drwGeo::CloseArea area;
    for (int k = 0; k < n; ++k) {
      net.points.emplace_back(static_cast<float>(x[k]), static_cast<float>(y[k]));
      net.edges.emplace_back(k + 1, (k + 1) % n + 1);
      ring.push_back(k + 1);
      area.edges.push_back(k + 1);
      area.nodes.push_back(k + 1);
    }
    std::vector<int> grids;
    for (int k = 0; k < n; ++k) grids.push_back(100 + k);
    int shape = -1;
    DetectRectangularRoom(n, x.data(), y.data(), ring, net, area, shape, grids);
    EXPECT_EQ(shape, c.shape);
    if (shape == 1) {
      EXPECT_EQ(grids[0], 100 + n - 1);  // the side leaving the top-left corner
    }
  }
}

}  // namespace

TEST_F(SlabGenerationT, AMemberOnAnErasedGridLineOrNodeBoundsNoRoom) {
  CZAVBzcInfo* floor = NewFloor();
  BuildBays(floor, 2, 1);
  // The middle line's beam stays, its grid line goes: the two bays become one room.
  GridBetween(1, 0, 1, 1)->Destroy();
  FormFloorSlabs(0, floor, 0);
  EXPECT_EQ(Slabs(floor).size(), 1u);
}
