// Openings on their line: start offsets and spans of odd widths, copies onto pieces of a split
// line, placing a copy that replaces only the opening it overlaps, the walls listing an opening.
#include <opening/ZAVWindow.h>
#include <opening/ZAVWindowDef.h>

#include "wall/WallFixture.h"

namespace {

class OpeningCopies : public zavtest::WallFixture {
 protected:
  CZAVWindow* Opening(int width, int ec, CZAVGrid* g = nullptr) {
    int id = 0;
    return AddWindow(floor, 0, GetBlockIdIndex(FindOrAddWindowDef(1, width, 2000, id, 1)), g ? g : grid, ec, 0, 0, 1);
  }
};

}  // namespace

TEST_F(OpeningCopies, StartOffsetsAndSpans) {
  struct Case {
    int ec;
    double offset;
  };
  for (const Case& c : {Case{0, 2500}, Case{500, 500}, Case{-500, 4500}})
    EXPECT_DOUBLE_EQ(Opening(1000, c.ec)->GetStartOffsetOnGrid(), c.offset) << c.ec;
  CZAVWindow* odd = Opening(999, 1);
  int s = 0, e = 0;
  odd->GetSpanOnGrid(s, e);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(e, 999);
  double rs = 0, re = 0;
  ASSERT_TRUE(odd->GetSpan(rs, re));
  EXPECT_DOUBLE_EQ(rs, 0.5);
  EXPECT_DOUBLE_EQ(re, 999.5);
  std::vector<m4vPoint3d> outline{{1, 1, 1}};
  GetOpeningOutline3D(odd, outline);
  EXPECT_EQ(outline.size(), 4u);
}

TEST_F(OpeningCopies, CopyGoesOnlyToThePieceHoldingItsStart) {
  CZAVNode* mid = AddNode(floor, 0, 3000, 0, 0, 0, 1);
  CZAVGrid* first = AddGrid(floor, 0, a, mid, nullptr, nullptr, 1);
  CZAVGrid* second = AddGrid(floor, 0, mid, b, nullptr, nullptr, 1);
  CZAVWindow* w = Opening(1000, 3500);
  EXPECT_EQ(w->CopyToGrid(floor, first), nullptr);
  CZAVWindow* copy = w->CopyToGrid(floor, second);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetEC(), 500);
  EXPECT_EQ(copy->GetGridIndex(), GetBlockIdIndex(second));
  EXPECT_EQ(w->CopyToGrid(nullptr, second), nullptr);
}

TEST_F(OpeningCopies, PlacedCopyReplacesOnlyTheOverlappedOpening) {
  CZAVNode* c = AddNode(floor, 0, 0, 6000, 0, 0, 1);
  CZAVGrid* target = AddGrid(floor, 0, a, c, nullptr, nullptr, 1);
  CZAVWindow* near = Opening(1000, 500, target);
  CZAVWindow* far = Opening(1000, -1000, target);
  const int nearId = near->GetID();
  CZAVWindow* source = Opening(1000, 0);
  int replaced = 0;
  CZAVWindow* copy = source->PlaceCopyOnGrid(floor, target, replaced, 1, 700);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(copy->GetID(), nearId);
  EXPECT_FALSE(IsLiveBlock(near));
  EXPECT_TRUE(IsLiveBlock(far));
  source->PlaceCopyOnGrid(floor, target, replaced, 1, 2600);  // overlaps nothing
  EXPECT_EQ(replaced, 0);
  EXPECT_TRUE(IsLiveBlock(far));
}

TEST_F(OpeningCopies, WallsListingAnOpening) {
  CZAVWall* wall = AddWall(floor, 0, defIndex, grid, 0, 0, 0, 0, 1);
  CZAVWindow* w = Opening(1000, 0);
  std::vector<int> ids;
  FindWallsOfOpening(w->GetID(), ids);
  EXPECT_EQ(ids, std::vector<int>{wall->GetID()});
  ids.clear();
  FindWallsOfOpening(4711, ids);
  EXPECT_TRUE(ids.empty());
}
