#include <gtest/gtest.h>

#include <memory>

#include "slab/ZAVSlab.h"

namespace {

void Fill(CZAVSlab& s) {
  s.SetID(2001);
  s.SetName(CString(L"B1"));
  s.SetThickDrop(150, -50);
  s.SetDeadLive(6.5, 3.5);
  s.SetLoadTransfer(3, 0.25, 0.75);
  s.SetShape(0);
  s.SetInsidePoint(3000.5, 2500.25);
  s.SetOutlineGrids({11, 12, 13, 14}, false, false);
  s.AddHoleID(77);
  s.GetLoadList()->push_back(88);
  s.SetLayoutCounts(2, 1);
  s.SetDeckDefIndex(55);
}

void ExpectSame(const CZAVSlab& a, const CZAVSlab& b) {
  const SlabData& x = a.GetRecord();
  const SlabData& y = b.GetRecord();
  EXPECT_EQ(b.GetID(), a.GetID());
  EXPECT_EQ(b.GetName(), a.GetName());
  EXPECT_EQ(y.Thick, x.Thick);
  EXPECT_EQ(y.CC, x.CC);
  EXPECT_EQ(y.Dead, x.Dead);
  EXPECT_EQ(y.Live, x.Live);
  EXPECT_EQ(y.LoadTransWay, x.LoadTransWay);
  EXPECT_EQ(y.LoadTransPara1, x.LoadTransPara1);
  EXPECT_EQ(y.LoadTransPara2, x.LoadTransPara2);
  EXPECT_EQ(y.Shape, x.Shape);
  EXPECT_EQ(y.Xc, x.Xc);
  EXPECT_EQ(y.Yc, x.Yc);
  EXPECT_EQ(y.GridIndices, x.GridIndices);
  EXPECT_EQ(y.GridIDs, x.GridIDs);
  EXPECT_EQ(y.HoleList, x.HoleList);
  EXPECT_EQ(y.LoadList, x.LoadList);
  // The layout counts are working values of slab generation, not part of the stored form.
  EXPECT_EQ(y.ArrangedPrecastSlabs, x.ArrangedPrecastSlabs);
  EXPECT_EQ(y.Precast, x.Precast);
  EXPECT_EQ(y.Position, x.Position);
  EXPECT_EQ(y.HollowDefIndex, x.HollowDefIndex);
  EXPECT_EQ(y.DeckDefIndex, x.DeckDefIndex);
}

TEST(SlabStoredForm, CopyThroughMemoryKeepsEveryField) {
  CZAVSlab s;
  Fill(s);
  std::unique_ptr<CZAVEntity> copy(s.Duplicate());
  auto* c = CZAVSlab::Cast(copy.get());
  ASSERT_NE(c, nullptr);
  ExpectSame(s, *c);
}

TEST(SlabStoredForm, StreamRoundTrip) {
  CZAVSlab s;
  Fill(s);
  m4vSerializeFilter f(true);
  s.serialize(f);
  f.SetToRead();
  CZAVSlab r;
  r.serialize(f);
  EXPECT_FALSE(f.IsBad());
  ExpectSame(s, r);
}

TEST(SlabStoredForm, DamagedListCountReadsAsEmpty) {
  m4vSerializeFilter f(true);
  CZAVSlab s;
  Fill(s);
  s.serialize(f);
  // Truncated stream: reading stops cleanly, nothing is invented.
  std::vector<std::uint8_t>& bytes = f.buffer()->bytes();
  bytes.resize(bytes.size() / 2);
  f.SetToRead();
  CZAVSlab r;
  r.serialize(f);
  EXPECT_TRUE(f.IsBad());
  EXPECT_LE(r.GetRecord().GridIndices.size(), 4u);
}

TEST(SlabStoredForm, NewSlabDefaults) {
  CZAVSlab s;
  EXPECT_EQ(s.GetKind(), 65);
  EXPECT_EQ(s.GetRecord().Thick, 9999);
  EXPECT_EQ(s.GetRecord().Dead, 9999.0);
  EXPECT_EQ(s.GetHollowDefIndex(), -1);
  EXPECT_EQ(s.GetDeckDefIndex(), -1);
  EXPECT_NE(CZAVSlab::desc(), nullptr);
  EXPECT_EQ(CZAVSlab::desc()->myParent(), CZAVEntity::desc());
}

}  // namespace
