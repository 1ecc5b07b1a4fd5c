// Node entity: attached list, queries through the grid lines, loads, consistency check and
// the data model.
#include <memory>

#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <base/EntityProperties.h>
#include <base/KindDispatch.h>
#include <zavND/elements.h>

#include "RemovalRecorder.h"
#include "beam/BeamTestSupport.h"

namespace {

// A point-like member (column, brace, load...) naming its node by model ID.
class AtNode : public CZAVEntity {
 public:
  AtNode(int kind, int nodeId, const m4vDbBlock* floor) : CZAVEntity(floor), kind_(kind), node_(nodeId) {}
  int GetKind() const override { return kind_; }
  int GetNodeID() const override { return node_; }

 private:
  int kind_, node_;
};

class NodeTest : public beamtest::BeamProject {
 protected:
  void TearDown() override {
    CZAVNode::SetRemovalQueue(nullptr);
    queued().clear();
    BeamProject::TearDown();
  }
  static std::vector<m4vDbBlock*>& queued() { return gridtest::Queued(); }
  static constexpr auto Queue = gridtest::Queue;
  CZAVEntity* Attach(CZAVNode* n, int kind, int nodeId) {
    CZAVEntity* e = Register(new AtNode(kind, nodeId, floor));
    n->AddConnectedID(GetBlockIdIndex(e));
    return e;
  }
};

TEST_F(NodeTest, AttachedListDedupesAndRemovesFirstOccurrence) {
  CZAVNode* n = Node(0, 0);
  n->AddConnectedID(5);
  n->AddConnectedID(5);
  EXPECT_EQ(n->GetConnectedIDs(), ZavIndexList{5});
  n->AddLoadIndex(9, false);
  n->AddLoadIndex(8, false);
  n->AddLoadIndex(9, false);
  n->RemoveLoadID(9);
  EXPECT_EQ(*n->GetLoadList(), ZavIndexList{8});
  EXPECT_TRUE(n->FindLoad(8));
  EXPECT_EQ(n->HasLoad(9), 0);
}

TEST_F(NodeTest, BeamsOfEveryGridButArcsCentredHere) {
  CZAVNode* n = Node(0, 0);
  CZAVBeam* b1 = Place(Grid(n, Node(6000, 0)));
  CZAVBeam* b2 = Place(Grid(Node(0, 5000), n));
  CZAVGrid* arc = Grid(Node(1000, 0), Node(0, 1000), n);
  CZAVBeam* onArc = Place(arc);
  std::vector<CZAVEntity*> all, skipped, grids;
  n->GetConnectedEntities(12, all, 0);
  EXPECT_EQ(all, (std::vector<CZAVEntity*>{b1, b2, onArc}));
  n->GetConnectedEntities(12, skipped, 1);
  EXPECT_EQ(skipped, (std::vector<CZAVEntity*>{b1, b2}));
  n->GetConnectedEntities(0, grids, 0);
  EXPECT_EQ(grids.size(), 3u);
  for (CZAVEntity* g : grids) EXPECT_EQ(g->GetKind(), -2);
  std::set<CZAVEntity*> set;
  n->GetConnectedEntitySet(0, set);
  EXPECT_EQ(set.size(), 6u);  // three grid lines and their three beams
  EXPECT_TRUE(set.count(onArc));
}

TEST_F(NodeTest, KindQueriesAndColumn) {
  CZAVNode* n = Node(0, 0);
  EXPECT_EQ(n->GetColumn(), nullptr);
  CZAVEntity* col = Attach(n, 11, n->GetID());
  Attach(n, 22, n->GetID());
  EXPECT_EQ(n->GetColumn(), col);
  EXPECT_TRUE(n->HasConnectedKind({13, 22}));
  EXPECT_FALSE(n->HasConnectedKind({87}));
  const int kinds[2] = {22, 11};
  std::vector<CZAVEntity*> lists[2];
  n->SortConnectedByKinds(2, kinds, lists);
  EXPECT_EQ(lists[0].size(), 1u);
  EXPECT_EQ(lists[1], std::vector<CZAVEntity*>{col});
}

TEST_F(NodeTest, CheckKeepsOneColumnAndQueuesStrangers) {
  CZAVNode::SetRemovalQueue(Queue);
  CZAVNode* n = Node(0, 0);
  Grid(n, Node(6000, 0));
  Attach(n, 11, n->GetID());
  EXPECT_EQ(n->CheckBeforeChange(0), 1);
  CZAVEntity* second = Attach(n, 11, n->GetID());
  EXPECT_EQ(n->CheckBeforeChange(0), 0);
  EXPECT_TRUE(queued().empty());  // checked only: nothing queued
  EXPECT_EQ(n->CheckBeforeChange(1), 0);
  EXPECT_FALSE(n->IsConnected(GetBlockIdIndex(second)));
  EXPECT_EQ(queued(), std::vector<m4vDbBlock*>{second});
  EXPECT_EQ(n->CheckBeforeChange(0), 1);
  CZAVEntity* hole = Attach(n, 22, n->GetID() + 1);
  EXPECT_EQ(n->CheckBeforeChange(1), 0);
  EXPECT_TRUE(n->IsConnected(GetBlockIdIndex(hole)));  // queued, not dropped
  EXPECT_EQ(queued().back(), hole);
}

TEST_F(NodeTest, ArcCentredHereStaysOtherGridsDrop) {
  CZAVNode* n = Node(0, 0);
  CZAVGrid* arc = Grid(Node(1000, 0), Node(0, 1000), n);
  CZAVGrid* away = Grid(Node(5000, 0), Node(6000, 0));
  n->AddConnectedID(GetBlockIdIndex(away));
  EXPECT_EQ(n->CheckBeforeChange(1), 0);
  EXPECT_TRUE(n->IsConnected(GetBlockIdIndex(arc)));
  EXPECT_FALSE(n->IsConnected(GetBlockIdIndex(away)));
  EXPECT_EQ(n->CheckBeforeChange(0), 1);
}

TEST_F(NodeTest, LoadOfAnotherElementFailsTheCheck) {
  CZAVNode::SetRemovalQueue(Queue);
  CZAVNode* n = Node(0, 0);
  CZAVEntity* own = Register(new AtNode(71, n->GetID(), floor));
  CZAVEntity* foreign = Register(new AtNode(71, n->GetID() + 5, floor));
  n->AddLoadIndex(GetBlockIdIndex(own));
  EXPECT_EQ(n->CheckBeforeChange(0), 1);
  n->AddLoadIndex(GetBlockIdIndex(foreign));
  EXPECT_EQ(n->CheckBeforeChange(0), 0);
  EXPECT_EQ(queued(), std::vector<m4vDbBlock*>{foreign});
  n->AddLoadIndex(999999);
  EXPECT_EQ(n->CheckBeforeChange(1), 0);
  EXPECT_EQ(n->GetLoadList()->size(), 2u);  // the missing one dropped
}

TEST_F(NodeTest, RemoveAllLoadsRemovesEachLoad) {
  CZAVNode* n = Node(0, 0);
  CZAVEntity* l = Register(new AtNode(71, n->GetID(), floor));
  n->AddLoadIndex(GetBlockIdIndex(l));
  n->AddLoadIndex(999999);
  n->RemoveAllLoads(nullptr);
  EXPECT_TRUE(l->isErased());
  EXPECT_TRUE(n->GetLoadList()->empty());
}

TEST_F(NodeTest, DataModelRoundTripLeavesTheAttachedList) {
  CZAVNode* n = Node(1500.5, -20.25, -300);
  Grid(n, Node(6000, 0));
  n->AddLoadIndex(44);
  SetIntProperty(n, L"support", 1);
  std::unique_ptr<zavND::CZavData_Node> data(n->ToDataModel());
  EXPECT_EQ(data->GetX(), 1500.5);
  EXPECT_EQ(data->GetGJListRef().size(), 1u);
  EXPECT_EQ(data->GetLoadListRef(), std::vector<unsigned>{44});
  CZAVNode other;
  other.AddConnectedID(3);
  EXPECT_EQ(other.ReadFromData(data.get()), 1);
  double x, y, z;
  other.GetXYEon(x, y, z);
  EXPECT_EQ(x, 1500.5);
  EXPECT_EQ(y, -20.25);
  EXPECT_EQ(z, -300);
  EXPECT_EQ(other.GetConnectedIDs(), ZavIndexList{3});
  EXPECT_TRUE(other.IsSupport());
  zavND::CZavData_Grid notANode(1, 2, 3, 4);
  EXPECT_EQ(other.ReadFromData(&notANode), 1);
}

}  // namespace

namespace {

TEST_F(NodeTest, KindDispatchConvertsNodesAndGridLines) {
  CZAVNode* n = Node(100, 200);
  CZAVGrid* g = Grid(n, Node(6000, 0));
  std::unique_ptr<zavND::CZavData_Base> nd(EntityToDataModel(n, nullptr, false));
  ASSERT_NE(zavND::CZavData_Node::Cast(nd.get()), nullptr);
  EXPECT_EQ(zavND::CZavData_Node::Cast(nd.get())->GetX(), 100);
  std::unique_ptr<zavND::CZavData_Base> gd(EntityToDataModel(g, nullptr, false));
  ASSERT_NE(zavND::CZavData_Grid::Cast(gd.get()), nullptr);
  EXPECT_EQ(zavND::CZavData_Grid::Cast(gd.get())->GetNode1idNew(), static_cast<unsigned>(GetBlockIdIndex(n)));
}

}  // namespace
