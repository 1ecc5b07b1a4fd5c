// Corners of the grid ring in both walking directions, a straight run simplified away, the
// reference edge near a point, ring membership, buffer copies and the load text.
#include <api/ModelAccess.h>
#include <base/ChangeRecording.h>
#include <testkit/transcript.h>

#include "SlabGeometryFixture.h"

namespace {

class SlabCorners : public slabtest::SlabGeometry {
 protected:
  std::vector<int> NodesOf(const std::vector<int>& ids) {
    std::vector<int> xy;
    for (int id : ids) {
      double x, y;
      GetNodeByIndexInOwnerDb(floor, id)->GetXY(x, y);
      xy.push_back(static_cast<int>(x) * 100000 + static_cast<int>(y));
    }
    return xy;
  }
  static int Key(int x, int y) { return x * 100000 + y; }
};

TEST_F(SlabCorners, CornerIsWhereEachGridLineBeginsInEitherDirection) {
  CZAVSlab* s = Rect();
  std::vector<int> all, simplified;
  ASSERT_TRUE(s->GetOutlineCorners(all, simplified, 5));
  EXPECT_EQ(NodesOf(all), (std::vector<int>{Key(0, 0), Key(6000, 0), Key(6000, 4000), Key(0, 4000)}));
  EXPECT_EQ(simplified.size(), 4u);
  // The same ring stored the other way round: the same nodes reversed, shifted by one.
  std::vector<int> ring = s->GetOutlineGridList();
  std::reverse(ring.begin(), ring.end());
  s->GetRecordRef().GridIndices = ring;
  ASSERT_TRUE(s->GetOutlineCorners(all, simplified, 5));
  EXPECT_EQ(NodesOf(all), (std::vector<int>{Key(0, 0), Key(0, 4000), Key(6000, 4000), Key(6000, 0)}));
  int count = 0;
  std::vector<int> ids(4);
  EXPECT_EQ(s->GetOutlineCornerIds(count, nullptr, 5, 1), 4);
  EXPECT_EQ(s->GetOutlineCornerIds(count, ids.data(), 5, 0), 4);
  EXPECT_EQ(ids, all);
}

TEST_F(SlabCorners, StraightRunIsSimplifiedAwayAndMissingPiecesEmptyTheLists) {
  CZAVSlab* s = Room({{0, 0}, {2000, 0}, {4000, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
  std::vector<int> all, simplified;
  ASSERT_TRUE(s->GetOutlineCorners(all, simplified, 5));
  EXPECT_EQ(all.size(), 6u);
  EXPECT_EQ(NodesOf(simplified).size(), 4u);
  for (int k : NodesOf(simplified)) EXPECT_TRUE(k != Key(2000, 0) && k != Key(4000, 0));
  int count = 0;
  std::vector<int> ids(6);
  EXPECT_EQ(s->GetOutlineCornerIds(count, ids.data(), 5, 1), 4);
  s->GetRecordRef().GridIndices[3] = 99999;
  EXPECT_FALSE(s->GetOutlineCorners(all, simplified, 5));
  EXPECT_TRUE(all.empty());
  EXPECT_TRUE(simplified.empty());
  EXPECT_EQ(s->GetOutlineCornerIds(count, ids.data(), 5, 1), 0);
  EXPECT_EQ(s->GetFirstRoomNode(), 0);
}

TEST_F(SlabCorners, ReferenceEdgeDependsOnTheRoomShape) {
  CZAVSlab* s = Rect();
  int node = -1;
  m4vPoint3d a, b;
  ASSERT_EQ(s->FindEdgeAtPoint(5900, 100, node, a, b), 1);
  EXPECT_EQ(NodesOf({node}), std::vector<int>{Key(6000, 0)});
  // Rectangular room: corners 1 and 2; at the global height plus the node's offset plus 10.
  EXPECT_DOUBLE_EQ(a.x, 6000);
  EXPECT_DOUBLE_EQ(b.y, 4000);
  int height = 0;
  GetGlobalXYOffset(height);
  EXPECT_DOUBLE_EQ(a.z, height + 10);
  s->SetRoomShape(4);
  ASSERT_EQ(s->GetNearestNode(5900, 100, node, a, b), 1);
  EXPECT_DOUBLE_EQ(a.x, 0);
  EXPECT_DOUBLE_EQ(b.x, 6000);
  EXPECT_DOUBLE_EQ(b.y, 0);
  EXPECT_EQ(NodesOf({s->GetFirstRoomNode()}), std::vector<int>{Key(0, 0)});
  s->GetRecordRef().GridIndices.resize(1);
  EXPECT_EQ(s->FindEdgeAtPoint(5900, 100, node, a, b), 0);
  EXPECT_EQ(node, 0);
  EXPECT_DOUBLE_EQ(a.x, 0);
}

TEST_F(SlabCorners, RingMembershipOfASet) {
  CZAVSlab* s = Rect();
  std::set<int> indexes(s->GetOutlineGridList().begin(), s->GetOutlineGridList().end());
  std::set<const m4vDbBlock*> blocks(grids.begin(), grids.end());
  EXPECT_TRUE(s->AreOutlineGridIndicesInSet(indexes));
  EXPECT_TRUE(s->AreOutlineGridsInSet(blocks));
  indexes.erase(indexes.begin());
  blocks.erase(grids[2]);
  EXPECT_FALSE(s->AreOutlineGridIndicesInSet(indexes));
  EXPECT_FALSE(s->AreOutlineGridsInSet(blocks));
  s->GetRecordRef().GridIndices.clear();
  EXPECT_TRUE(s->AreOutlineGridsInSet({}));
}

TEST_F(SlabCorners, BufferCopiesAreBoundedAndLoadTextUsesTheSlabsOwnStorey) {
  CZAVSlab* s = Rect();
  s->SetLoadTransFlags(3, std::vector<int>{1, 0, 1}.data());
  int buffer[2] = {-1, -1};
  EXPECT_EQ(s->CopyLoadTransFlags(buffer, 2), 3);
  EXPECT_EQ(buffer[1], 0);
  int ids[4] = {};
  EXPECT_EQ(s->CopyRoomGridIDs(ids, 4), 4);
  EXPECT_EQ(ids[3], grids[3]->GetID());
  SlabBasicValues v;
  s->GetBasicValues(v);
  EXPECT_EQ(v.EdgeLoadTrans, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(v.Thick, 120);
  // Another storey on screen with other defaults: the slab's own storey answers (5.0, 2.0).
  CZAVBzcInfo* other = AddBzcInfo(0, 7.5, 3.5, nullptr, 0);
  project->SetCurrentBzcId(other->GetID());
  CString text;
  s->FormatLoadText(1, text);
  EXPECT_EQ(text, CString(L"5.00"));
  s->SetDeadLive(9999.0, 4.25);
  s->FormatLoadText(2, text);
  EXPECT_EQ(text, CString(L"(4.25)"));
}

TEST_F(SlabCorners, StairAndDivisionRefuseWhileNotBuilt) {
  CZAVSlab* s = Rect();
  zavplat::Transcript::Instance().Clear();
  EXPECT_EQ(s->GetStairInRoom(), nullptr);
  EXPECT_EQ(s->DrawLoadDivision(3000), 0);
  EXPECT_EQ(zavplat::Transcript::Instance().Count(L"log"), 2u);
}

}  // namespace
