#include <LayerGJ.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVInsert.h>
#include <ZAVNode.h>

#include "ModelTestSupport.h"

using zavtest::KindEntity;
using zavtest::ProjectTest;

namespace {

class StoreyTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    bzc = Add(new CZAVBzcInfo(1002, 5.0, 2.0, nullptr));
    bzc->EnsureLayerGJ();
    layer = bzc->GetLayerGJ();
  }
  template <class T>
  T* Place(T* e) {
    Add(e);
    bzc->AddEntity(e);
    return e;
  }
  CZAVNode* Node(double x, double y, int eon = 0) { return Place(new CZAVNode(bzc, 0, x, y, eon)); }
  CZAVGrid* Grid(CZAVNode* a, CZAVNode* b, CZAVNode* c = nullptr) {
    auto* g = Place(new CZAVGrid(0, 0, bzc, a, b, c));
    a->AddConnectedID(GetBlockIdIndex(g));
    b->AddConnectedID(GetBlockIdIndex(g));
    return g;
  }
  CZAVBzcInfo* bzc = nullptr;
  CLayerGJ* layer = nullptr;
};

}  // namespace

TEST_F(StoreyTest, GroupsByKindFollowTheFixedPositions) {
  for (int pos = 0; pos < 33; ++pos) {
    const int kind = zavKind::KindAtStoreyPosition(pos);
    ASSERT_NE(layer->GetGroupAt(pos), nullptr);
    EXPECT_EQ(layer->GetGroupByKind(kind), layer->GetGroupAt(pos)) << kind;
    EXPECT_EQ(layer->GetKindOfGroup(layer->GetGroupAt(pos)), kind);
  }
  EXPECT_NE(layer->GetGroupByKind(15), nullptr);
  for (int kind : {0, 42, 66, 67, 181}) EXPECT_EQ(layer->GetGroupByKind(kind), nullptr) << kind;
  EXPECT_EQ(layer->GetKindOfGroup(nullptr), 0);
  EXPECT_EQ(layer->GetKindOfGroup(project->GetGroupByKind(12)), 0);
  EXPECT_TRUE(CLayerGJ::GetGroupLabel(33).IsEmpty());
  EXPECT_TRUE(CLayerGJ::GetGroupLabel(-1).IsEmpty());
  EXPECT_EQ(CLayerGJ::GetGroupLabel(6), CString(L"圈梁"));
}

TEST_F(StoreyTest, FindNodeAtIsStrictlyCloser) {
  CZAVNode* n = Node(3000, 4000);
  EXPECT_EQ(layer->FindNodeAt(0, 0, 5000), nullptr);  // exactly at the distance
  EXPECT_EQ(layer->FindNodeAt(0, 0, 5000.001), n);
  EXPECT_EQ(layer->FindNodeAt(3000, 4000, 1), n);
  n->Destroy();
  EXPECT_EQ(layer->FindNodeAt(3000, 4000, 1), nullptr);  // an erased node is no node
}

TEST_F(StoreyTest, FindNodeNearMeasuresSpatialNodesInSpace) {
  auto* spatial = Place(new CZAVNode3D(-1, 0, 1, 0, 100));
  EXPECT_EQ(layer->FindNodeNear(0, 0, 0, 10), nullptr);
  auto* plain = Node(1, 0, 100);
  EXPECT_EQ(layer->FindNodeNear(0, 0, 0, 10), plain);
  EXPECT_EQ(layer->FindNodeNear(0, 0, 100, 10), spatial);
}

TEST_F(StoreyTest, FindGridBetweenTellsArcsFromStraightLines) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  CZAVNode* c = Node(3000, -3000);
  CZAVNode* other = Node(0, 6000);
  CZAVGrid* arc = Grid(a, b, c);
  EXPECT_EQ(CLayerGJ::FindGridBetween(a, b), nullptr);  // no centre: never the arc
  EXPECT_EQ(CLayerGJ::FindGridBetween(a, b, c), arc);
  CZAVGrid* line = Grid(a, b);
  EXPECT_EQ(CLayerGJ::FindGridBetween(b, a), line);
  EXPECT_EQ(CLayerGJ::FindGridBetween(a, b, c), arc);
  EXPECT_EQ(CLayerGJ::FindGridBetween(a, b, other), nullptr);
  EXPECT_EQ(CLayerGJ::FindGridBetween(a, b, nullptr, line), nullptr);  // not the pattern itself
  EXPECT_EQ(CLayerGJ::FindGridBetween(a, other), nullptr);
  EXPECT_EQ(CLayerGJ::FindGridBetween(nullptr, b), nullptr);
}

TEST_F(StoreyTest, RestoreFromAShortIndexListCreatesTheSevenLaterGroups) {
  int ids[33];
  layer->SaveGroupIds(ids);
  for (int i = 26; i < 33; ++i) ids[i] = -1;
  CLayerGJ restored(0);
  restored.RestoreGroups(ids);
  for (int i = 0; i < 26; ++i) EXPECT_EQ(restored.GetGroupAt(i), layer->GetGroupAt(i));
  for (int i = 26; i < 33; ++i) {
    ASSERT_NE(restored.GetGroupAt(i), nullptr);
    EXPECT_NE(restored.GetGroupAt(i), layer->GetGroupAt(i));
    EXPECT_EQ(restored.GetGroupAt(i)->GetCount(), 0);
  }
  int saved[33];
  restored.SaveGroupIds(saved);
  for (int i = 0; i < 33; ++i) EXPECT_GE(saved[i], 0) << i;
}

TEST_F(StoreyTest, DestroyMembersTakesEveryGroupAlong) {
  std::vector<CZAVEntity*> members;
  for (int kind : {-1, 12, 15, 99, 200, -6, 106, 105, 108, 65})
    members.push_back(Place(new KindEntity(kind)));
  layer->DestroyMembers();
  for (CZAVEntity* e : members) EXPECT_TRUE(e->isErased()) << e->GetKind();
  EXPECT_FALSE(bzc->isErased());
}

TEST_F(StoreyTest, RemovingTheStoreyDestroysItsMembers) {
  auto* ring = Place(new KindEntity(15));
  bzc->Remove();
  EXPECT_TRUE(ring->isErased());
  EXPECT_TRUE(bzc->isErased());
  EXPECT_EQ(bzc->GetLayerGJ(), nullptr);
}

TEST_F(StoreyTest, ReferencesOfMembersByNaturalStorey) {
  CZAVNode* n = Node(0, 0);
  auto* beam = Place(new KindEntity(12));
  m4vMatrix3d m;
  std::vector<CZAVInsert*> refs;
  for (CZAVEntity* e : {static_cast<CZAVEntity*>(n), static_cast<CZAVEntity*>(beam)})
    for (int zrc : {70, 71}) {
      CZAVInsert* r = project->AddInsert(e, m4vUniqueID(), m);
      r->SetZrcIndex(zrc);
      refs.push_back(r);
    }
  int ids[33];
  layer->SaveGroupIds(ids);
  std::vector<m4vDbInsert*> found;
  layer->CollectReferencesInZrc(70, ids, &found);
  EXPECT_EQ(found.size(), 2u);

  CLayerGJ::SetShownTest([](const CZAVEntity* e) { return e->GetKind() != 12; });
  layer->ShowReferencesInZrc(71, ids, 1);
  EXPECT_TRUE(refs[1]->IsVisible());
  EXPECT_FALSE(refs[3]->IsVisible());
  CLayerGJ::SetShownTest(nullptr);

  layer->EraseReferencesInZrc(70, ids);
  EXPECT_TRUE(refs[0]->isErased());
  EXPECT_FALSE(refs[1]->isErased());
  layer->EraseAllReferences(ids);
  for (auto* r : refs) EXPECT_TRUE(r->isErased());
}
