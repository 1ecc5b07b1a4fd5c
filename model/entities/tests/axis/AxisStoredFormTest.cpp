#include <gtest/gtest.h>

#include <memory>

#include "axis/ZAVAxis.h"

namespace {

TEST(AxisStoredForm, CopyAndStreamKeepEveryField) {
  CZAVAxis a(1500, nullptr, nullptr, nullptr, 0);
  a.SetName(CString(L"A"));
  a.AddGridID(5);
  a.AddGridID(9);
  a.AddGridID(5);
  EXPECT_EQ(a.GetGridList().size(), 2u);

  std::unique_ptr<CZAVEntity> copy(a.Duplicate());
  auto* c = CZAVAxis::Cast(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetID(), 1500);
  EXPECT_EQ(c->GetName(), CString(L"A"));
  EXPECT_EQ(c->GetGridList(), a.GetGridList());
  EXPECT_EQ(c->GetNode1Index(), -1);

  m4vSerializeFilter f(true);
  a.serialize(f);
  f.SetToRead();
  CZAVAxis r;
  r.serialize(f);
  EXPECT_FALSE(f.IsBad());
  EXPECT_EQ(r.GetGridList(), a.GetGridList());
  EXPECT_EQ(r.GetID(), 1500);
}

TEST(AxisStoredForm, SpatialAxisKeepsItsPoints) {
  CZAVAxis3D a(1600, nullptr, m4vPoint3d(1, 2, 3), m4vPoint3d(4, 5, 6));
  std::unique_ptr<CZAVEntity> copy(a.Duplicate());
  auto* c = CZAVAxis3D::Cast(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetKind(), -6);
  EXPECT_TRUE(c->GetEnd().IsEqualTo(m4vPoint3d(4, 5, 6)));
  EXPECT_TRUE(c->GetStart().IsEqualTo(m4vPoint3d(1, 2, 3)));
  // A spatial axis is an axis, not the other way round.
  EXPECT_NE(CZAVAxis::Cast(c), nullptr);
  CZAVAxis plain;
  EXPECT_EQ(CZAVAxis3D::Cast(&plain), nullptr);
}

}  // namespace
