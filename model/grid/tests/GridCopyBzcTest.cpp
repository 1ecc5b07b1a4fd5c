// The standard-storey copy on two storeys: grid lines of the listed members with every member
// of the chosen kinds on them, columns node by node.
#include <column/ZAVColumn.h>
#include <core/ColumnCreators.h>
#include <core/EntityFactory.h>

#include "GridFixture.h"
#include "GridMembers.h"
#include "grid/copy/AlgorithmGridCopyBzc.h"

namespace {

class GridCopyBzc : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    target = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
  }
  CZAVColumn* Column(CZAVBzcInfo* s, CZAVNode* n, int ex, int ez, double ag) {
    return AddColumn(s, 0, -1, n, ex, 0, ez, ag, 1);
  }
  std::vector<CZAVEntity*> On(CZAVBzcInfo* s, int kind) const {
    std::vector<CZAVEntity*> out;
    if (m4vDbGroup* g = s->GetGroup(kind))
      for (const m4vUniqueID& uid : g->zIds())
        if (auto* e = project->GetById<CZAVEntity>(uid); e && !e->isErased()) out.push_back(e);
    return out;
  }
  CZAVBzcInfo* target = nullptr;
};

TEST_F(GridCopyBzc, CollectMembersKeepsItsOwnOrderAndAlwaysGrids) {
  struct Row {
    std::vector<int> selected, kinds;
  };
  for (const Row& r : {Row{{}, {-2}}, Row{{99, 14}, {-2}}, Row{{13, 62, 11, 12, 99, 1, -1}, {-2, 12, 1, 62, -1, 11, 13}}}) {
    CAlgorithmGrid_CopyBzc alg(target);
    alg.CollectMembers(r.selected);
    EXPECT_EQ(alg.GetKinds(), r.kinds);
  }
}

// Two picked beams of one grid line give one entry; every beam on that line is carried, the
// unpicked one too; without the beam kind the grid comes bare.
TEST_F(GridCopyBzc, PickedBeamsCarryTheirWholeGridLine) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  CZAVBeam* b1 = Beam(g, 0, 0, 0);
  CZAVBeam* b2 = Beam(g, 0, -1000, -1000);
  Beam(g, 0, -2000, -2000);
  for (bool withBeams : {true, false}) {
    SCOPED_TRACE(withBeams);
    std::vector<CZAVEntity*> picked{b1, b2};
    CAlgorithmGrid_CopyBzc alg(target, &picked);
    alg.CollectMembers(withBeams ? std::vector<int>{12} : std::vector<int>{});
    if (!withBeams) picked.push_back(g);
    alg.Run();
    EXPECT_EQ(alg.GetGridIndex().size(), 1u);
    EXPECT_EQ(On(target, -2).size(), 1u);
    EXPECT_EQ(On(target, 12).size(), 3u);  // the first run's beams; the second adds none
  }
}

// Columns go node by node: a picked node and its picked column are handled once; a column onto
// a node that has one updates it and keeps its bottom offset; neither kind chosen: nothing.
TEST_F(GridCopyBzc, ColumnsAreCopiedNodeByNode) {
  CZAVNode* n = Node(1000, 2000);
  CZAVColumn* c = Column(floor, n, 50, -300, 10.0);
  CZAVNode* m = Node(4000, 2000);
  CZAVColumn* d = Column(floor, m, 0, 0, 0.0);
  CZAVColumn* existing = Column(target, AddNode(target, 0, 4000, 2000, 0, 0, 1), 0, -700, 0.0);
  d->SetEX(25);
  std::vector<CZAVEntity*> picked{n, c, d};
  {
    CAlgorithmGrid_CopyBzc none(target, &picked);
    none.CollectMembers({12});
    none.CopyNodeMembers();
    EXPECT_EQ(On(target, 11).size(), 1u);
  }
  CAlgorithmGrid_CopyBzc alg(target, &picked);
  alg.CollectMembers({11});
  alg.CopyNodeMembers();
  EXPECT_EQ(alg.GetNodeIndex().size(), 2u);
  const auto columns = On(target, 11);
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(existing->GetEX(), 25);
  EXPECT_EQ(existing->GetEZ(), -700);
  auto* made = CZAVColumn::Cast(columns[0] == existing ? columns[1] : columns[0]);
  EXPECT_EQ(made->GetEX(), 50);
  EXPECT_EQ(made->GetEZ(), -300);
  EXPECT_DOUBLE_EQ(made->GetAG(), 10.0);
  EXPECT_EQ(made->GetStdFloorInfo(), target);
}

// A whole source storey collected by kind: its grids, beams and columns come across.
TEST_F(GridCopyBzc, CollectedStoreyIsCopiedWhole) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  Beam(Grid(a, b), 0, 0, 0);
  Beam(Grid(b, Node(6000, 4000)), 0, 0, 0);
  CAlgorithmGrid_CopyBzc alg(target, floor, {-2, 12});
  alg.Run();
  EXPECT_EQ(On(target, -2).size(), 2u);
  EXPECT_EQ(On(target, 12).size(), 2u);
  EXPECT_EQ(On(target, -1).size(), 3u);
}

// The natural storeys built from a standard storey, and the look-up of one by unique ID.
TEST_F(GridCopyBzc, NaturalStoreyCountAndLookUp) {
  floor->ClearZrcList();  // the storeys come with a default natural storey
  target->ClearZrcList();
  CZAVZrcInfo* z1 = AddZrcInfo(floor, 0, 3000, 0, 0, L"1", 1);
  AddZrcInfo(floor, 0, 3000, 3000, 0, L"2", 1);
  EXPECT_EQ(floor->GetZrcCount(), 2);
  EXPECT_EQ(target->GetZrcCount(), 0);
  EXPECT_EQ(project->GetZrcByUid(z1->Getid()), z1);
  EXPECT_EQ(project->GetZrcByUid(Node(0, 0)->Getid()), nullptr);
  EXPECT_EQ(project->GetZrcByUid(m4vUniqueID()), nullptr);
}

}  // namespace
