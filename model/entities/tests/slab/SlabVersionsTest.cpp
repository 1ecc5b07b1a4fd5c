// The slab's stored form at the versions whose layout differs, hollow slab and precast layout
// included, and streams whose counts do not fit the record.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ModelTestSupport.h"
#include "slab/ZAVSlab.h"

namespace {

using zavtest::Load;
using zavtest::Store;

// A stream of the given version: the entity part, the items every version holds, then what
// the caller writes.
vDrawBinaryData Older(int version, const std::function<void(m4vSerializeFilter&)>& rest, int gridIds = 2) {
  CZAVSlab shell;
  vDrawBinaryData b;
  m4vSerializeFilter f(&b, true, version);
  shell.m4vDbBlockMesh::Serialize_basic(f);
  shell.CZAVEntity::Serialize(f);
  f << std::int32_t(150) << std::int32_t(-50) << std::int32_t(1) << 0.5 << 0.5 << 3.5 << 6.5 << std::int32_t(0)
    << std::int32_t(0) << std::int32_t(0) << 100.0 << 200.0;
  std::vector<int> ids(static_cast<size_t>(gridIds), 7);
  f << std::int32_t(gridIds);
  if (gridIds > 0) f.WriteBytes(ids.data(), ids.size() * 4);
  f << std::int32_t(0);  // EdgeLoadTrans
  rest(f);
  return b;
}

void Vec(m4vSerializeFilter& f, double x, double y, double z) { f << x << y << z; }

// The common tail from version 32 on: precast values, deck values, then (from 101) the indexes.
void Tail(m4vSerializeFilter& f, int version, int deckId, int angle, double beginOffset, int gridCount) {
  f << std::int32_t(0) << std::int32_t(3) << std::int32_t(0) << std::int32_t(0) << std::int32_t(0);
  for (int i = 0; i < 7; ++i) f << std::int32_t(0);
  Vec(f, 1, 0, 0);
  Vec(f, 0, 1, 0);
  f << std::int32_t(0) << 1.0 << std::int32_t(0) << beginOffset << std::int32_t(0);
  if (version <= 101) f << std::int32_t(0) << std::int32_t(0) << 0.0 << 0.0 << 0.0 << std::int32_t(0) << std::int32_t(0) << std::int32_t(0);
  if (version >= 33) f << std::int32_t(deckId) << std::int32_t(angle) << std::int32_t(deckId) << 25.0 << 1.5 << 100.0;
  if (version >= 101) {
    f << std::uint32_t(0xFFFFFFFFu) << std::uint32_t(0xFFFFFFFFu) << std::uint32_t(0xFFFFFFFFu)
      << std::uint32_t(0xFFFFFFFFu) << std::uint32_t(0xFFFFFFFFu);
    if (version >= 104) f << std::int32_t(gridCount);
    std::vector<int> idx(static_cast<size_t>(gridCount));
    for (int i = 0; i < gridCount; ++i) idx[static_cast<size_t>(i)] = 30 + i;
    if (gridCount > 0) f.WriteBytes(idx.data(), idx.size() * 4);
    f << std::int32_t(1) << std::uint32_t(55) << std::int32_t(0);
  }
  if (version >= 102) f << std::int32_t(0) << std::int32_t(0) << 0.0 << 0.0 << 0.0 << std::int32_t(0) << std::int32_t(0) << std::int32_t(0);
}

TEST(SlabVersions, NoHollowSlabWritesNoBoxValues) {
  CZAVSlab plain, hollow;
  hollow.GetRecordRef().HollowDefIndex = 4;
  hollow.GetRecordRef().BoxXRightMargin = 120;
  hollow.GetRecordRef().BoxList = {300, 400};
  auto a = Store(plain);
  auto b = Store(hollow);
  CZAVSlab back;
  ASSERT_TRUE(Load(back, a));
  EXPECT_EQ(back.GetRecord().HollowDefIndex, 0xFFFFFFFFu);
  EXPECT_EQ(back.GetRecord().BoxEdgeX, -2);
  EXPECT_EQ(back.GetRecord().BoxOption, 4);
  CZAVSlab h2;
  ASSERT_TRUE(Load(h2, b));
  EXPECT_EQ(h2.GetRecord().BoxXRightMargin, 120);
  EXPECT_EQ(h2.GetRecord().BoxList, (std::vector<int>{300, 400}));
  EXPECT_GT(b.size(), a.size());
}

TEST(SlabVersions, GridIndexCountFromVersion104) {
  for (int version : {101, 103, 104, 117}) {
    auto bytes = Older(version, [&](m4vSerializeFilter& f) {
      if (version > 107) f << std::uint32_t(0xFFFFFFFFu);  // HollowDefIndex: none
      else f << std::int32_t(0);                          // HollowDefID: none
      Tail(f, version, 0, 0, 0.0, version >= 104 ? 3 : 2);
      if (version >= 117) f << std::int32_t(2);
    });
    CZAVSlab s;
    ASSERT_TRUE(Load(s, bytes, version)) << version;
    EXPECT_EQ(s.GetRecord().GridIndices.size(), version >= 104 ? 3u : 2u) << version;
    EXPECT_EQ(s.GetRecord().HoleList, std::vector<unsigned>{55}) << version;
    EXPECT_EQ(s.GetRecord().Position, version >= 117 ? 2 : 0) << version;
    EXPECT_EQ(s.GetRecord().Thick, 150);
    EXPECT_EQ(s.GetRecord().GridIDs, (std::vector<int>{7, 7}));
  }
}

TEST(SlabVersions, Version25HollowSlabNeedsItsAxes) {
  auto bytes = Older(25, [](m4vSerializeFilter& f) {
    f << std::int32_t(9) << std::int32_t(100) << std::int32_t(1) << std::int32_t(200) << std::int32_t(0);
    Vec(f, 10, 20, 0);
    Vec(f, 1, 0, 0);
    Vec(f, 0, 1, 0);
    f << std::int32_t(1) << std::int32_t(0) << std::int32_t(500) << std::int32_t(600);
  });
  CZAVSlab s;
  ASSERT_TRUE(Load(s, bytes, 25));
  const SlabData& r = s.GetRecord();
  EXPECT_EQ(r.HollowDefID, 9);
  EXPECT_EQ(r.BoxXLeftMargin, 100);
  EXPECT_EQ(r.BoxOrigin.x, 10);
  EXPECT_EQ(r.BoxXStart, 1);
  EXPECT_EQ(r.BoxEdgeX, 500);
  EXPECT_EQ(r.BoxEdgeY, 600);
  EXPECT_EQ(r.BoxXRightMargin, 0);
  EXPECT_EQ(s.NeedBoxAxes(), 1);
}

TEST(SlabVersions, Version28TakesTheAxesFromThePoints) {
  auto bytes = Older(28, [](m4vSerializeFilter& f) {
    f << std::int32_t(9) << std::int32_t(0) << std::int32_t(0) << std::int32_t(0) << std::int32_t(0);
    Vec(f, 0, 0, 0);
    Vec(f, 0.6, 0.8, 0);
    Vec(f, -0.8, 0.6, 0);
    f << std::int32_t(0) << std::int32_t(0) << std::int32_t(1) << std::int32_t(2) << std::int32_t(3)
      << std::int32_t(4) << std::int32_t(2);
  });
  CZAVSlab s;
  ASSERT_TRUE(Load(s, bytes, 28));
  EXPECT_EQ(s.GetRecord().BoxXAxis.y, 0.8);
  EXPECT_EQ(s.GetRecord().BoxYAxis.x, -0.8);
  EXPECT_EQ(s.GetRecord().BoxOption, 2);
  EXPECT_EQ(s.NeedBoxAxes(), 0);
}

TEST(SlabVersions, DeckAngleAndBeginOffset) {
  struct Case { int deck; int angle; double begin; int swap; int flag; };
  const Case cases[] = {{0, 5, 0.0, 0, 0}, {0, 1, 0.5, 1, 1}, {12, 1, 0.0, 0, 0}};
  for (const Case& c : cases) {
    auto bytes = Older(40, [&](m4vSerializeFilter& f) {
      f << std::int32_t(0);
      Tail(f, 40, c.deck, c.angle, c.begin, 0);
    });
    CZAVSlab s;
    ASSERT_TRUE(Load(s, bytes, 40)) << c.angle;
    EXPECT_EQ(s.PrecastDirectionSwap(), c.swap) << c.deck << "," << c.angle;
    EXPECT_EQ(s.PrecastBeginOffsetFlag(), c.flag) << c.begin;
    EXPECT_EQ(s.GetRecord().DeckDefID, c.deck);
  }
}

TEST(SlabVersions, OldestVersionsHoldNoHollowPart) {
  for (int version : {7, 8, 10, 11}) {
    auto bytes = Older(version, [&](m4vSerializeFilter& f) {
      if (version >= 8) f << std::int32_t(3);
      if (version == 8) f << std::int32_t(99);
      if (version >= 10) f << std::int32_t(1) << std::int32_t(2) << std::int32_t(3) << std::int32_t(4);
      if (version == 11) {
        Vec(f, 1, 2, 3);
        Vec(f, 4, 5, 6);
        Vec(f, 7, 8, 9);
      }
    });
    CZAVSlab s;
    ASSERT_TRUE(Load(s, bytes, version)) << version;
    EXPECT_EQ(s.GetRecord().HollowDefID, version >= 8 ? 3 : 0) << version;
    EXPECT_EQ(s.GetRecord().BoxYRemainder, version >= 10 ? 4 : 0) << version;
    EXPECT_EQ(s.GetRecord().PtEnd.x, version == 11 ? 7 : 0) << version;
  }
}

TEST(SlabVersions, PrecastLayoutRoundTripThroughCopy) {
  CZAVSlab s;
  SlabData& r = s.GetRecordRef();
  r.Shape = 2;
  r.PrecastDefIDs[1] = 40;
  r.PrecastDefIndices[1] = 41;
  PrecastPiece p;
  p.Values[0] = 1, p.Values[1] = 2, p.Values[2] = 3, p.DefIndex = 41;
  r.ArrangedPrecastSlabs = {p, p};
  r.Precast.I[2] = 5;
  r.Precast.D[1] = 2.5;
  r.PrecastSlabStyle_PK = 3;
  r.PtBeg = {1, 2, 3};
  r.PtEnd = {4, 5, 6};
  r.PrecastSlabSteelDrct = 1;
  r.EdgeLoadTrans = {1, 0, 1};
  r.Position = 1;
  std::unique_ptr<CZAVEntity> copy(s.Duplicate());
  const SlabData& c = CZAVSlab::Cast(copy.get())->GetRecord();
  EXPECT_EQ(c.ArrangedPrecastSlabs, r.ArrangedPrecastSlabs);
  EXPECT_EQ(c.Precast, r.Precast);
  EXPECT_EQ(c.PrecastSlabStyle_PK, 3);
  EXPECT_EQ(c.PtEnd.z, 6);
  EXPECT_EQ(c.PrecastSlabSteelDrct, 1);
  EXPECT_EQ(c.EdgeLoadTrans, r.EdgeLoadTrans);
  EXPECT_EQ(c.PrecastDefIndices[1], 41u);
  EXPECT_EQ(c.Position, 1);
}

TEST(SlabVersions, LongPrecastIdListKeepsThreeAndDamagedCountsFail) {
  auto bytes = Older(40, [](m4vSerializeFilter& f) {
    f << std::int32_t(0);
    f << std::int32_t(0) << std::int32_t(5);
    for (int i = 0; i < 5; ++i) f << std::int32_t(10 + i);
    for (int i = 0; i < 7; ++i) f << std::int32_t(0);
    Vec(f, 1, 0, 0);
    Vec(f, 0, 1, 0);
    f << std::int32_t(0) << 1.0 << std::int32_t(0) << 0.0 << std::int32_t(0);
    f << std::int32_t(0) << std::int32_t(0) << 0.0 << 0.0 << 0.0 << std::int32_t(0) << std::int32_t(0) << std::int32_t(0)
      << std::int32_t(0) << std::int32_t(0);
    f << std::int32_t(0) << std::int32_t(0) << std::int32_t(0) << 25.0 << 1.5 << 100.0;
  });
  CZAVSlab s;
  ASSERT_TRUE(Load(s, bytes, 40));
  EXPECT_EQ(s.GetRecord().PrecastDefIDs[2], 12);

  auto damaged = Older(40, [](m4vSerializeFilter& f) {
    f << std::int32_t(0) << std::int32_t(0) << std::int32_t(1 << 28);
  });
  CZAVSlab keep;
  keep.SetThickDrop(222, 0);
  EXPECT_FALSE(Load(keep, damaged, 40));
  EXPECT_EQ(keep.GetRecord().Thick, 222);  // a damaged stream leaves the slab as it was
}

}  // namespace
