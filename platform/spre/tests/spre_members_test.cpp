// Contract of the member families and storey data: a fixture with a wall column, an arc beam,
// rigid offsets and a brace, and the example's file (which has none of them).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <testkit/utf8.h>

#include "zavSPre.h"
#include "zavSPreMembers.h"

namespace {

const char* const kFixture = R"({
  "storeys": [{"number": 1, "towers": [{"tower": 1, "nodes": [3, 1, 2], "loads": [[1.5, 2.0], [3.0, 0.5]],
                                        "outline": [[0, 0], [6, 0], [6, 4]], "marker": 2},
                                       {"tower": 2, "nodes": [7]}]},
              {"number": 2, "towers": [{"tower": 1, "nodes": [4, 5]}]}],
  "nodes": [{"number": 1, "x": 0, "y": 0, "z": 0}, {"number": 9, "x": 1, "y": 0, "z": 3.6, "storey": 2}],
  "beams": [{"number": 4, "storey": 2, "tower": 1, "noInStorey": 2, "modelNo": 6, "modelPos": 11, "nodes": [4, 5],
             "arcCentre": [2.0, 3.0, 3.6], "rigidOffsets": [0.1, 0, 0, -0.2, 0, 0.05]}],
  "columns": [{"number": 2, "storey": 1, "tower": 1, "noInStorey": 1, "modelNo": 3, "nodes": [4, 1],
               "eccentricity": [0.05, -0.1]}],
  "braces": [{"number": 1, "storey": 1, "tower": 2, "noInStorey": 1, "modelNo": 1, "nodes": [7, 0]}],
  "wallBeams": [{"number": 3, "storey": 2, "tower": 1, "noInStorey": 1, "nodes": [4, 5, 9]}],
  "wallColumns": [{"number": 5, "storey": 1, "tower": 1, "noInStorey": 4, "modelNo": 2, "nodes": [1, 2, 4, 5],
                   "upperNodes": [4, 5], "lowerNodes": [1, 2], "walls": [[2, 1], [3, 2]],
                   "arcCentre": [0, 5, 0], "exterior": 1, "civilDefenceFree": 1, "civilDefenceLoad": 50.0}]
})";

class SPreMembersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = "/tmp/zavspre-members-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir_);
    zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_));
  }
  void TearDown() override {
    zavplat::SPreSetFolder(L"");
    std::filesystem::remove_all(dir_);
  }
  FP* Load(const std::string& text) {
    std::ofstream(dir_ + "/spre.json") << text;
    return GetFP();
  }
  std::string dir_;
};

}  // namespace

// One row per element: family, number, storey, tower, number in storey, model number, ends.
TEST_F(SPreMembersTest, ElementsOfEveryFamily) {
  FP* fp = Load(kFixture);
  ASSERT_NE(fp, nullptr);
  struct Row {
    int family, number, storey, tower, noInStorey, modelNo, first, second, bothEnds;
  };
  const Row rows[] = {
      {SPreBeam, 4, 2, 1, 2, 6, 4, 5, 1},        {SPreColumn, 2, 1, 1, 1, 3, 4, 1, 1},
      {SPreBrace, 1, 1, 2, 1, 1, 7, 0, 0},       // node 0: no second node
      {SPreWallBeam, 3, 2, 1, 1, 0, 4, 5, 1},    {SPreWallColumn, 5, 1, 1, 4, 2, 1, 2, 1},
      {SPreBeam, 99, 0, 0, 0, 0, 0, 0, 0},       // no such element
      {SPreColumn, 4, 0, 0, 0, 0, 0, 0, 0},      // a beam's number is not a column
      {9, 4, 0, 0, 0, 0, 0, 0, 0},               // no such family
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("family " + std::to_string(r.family) + " number " + std::to_string(r.number));
    EXPECT_EQ(fp->GetMemberStorey(r.family, r.number), r.storey);
    EXPECT_EQ(fp->GetMemberTower(r.family, r.number), r.tower);
    EXPECT_EQ(fp->GetMemberNoInStorey(r.family, r.number), r.noInStorey);
    EXPECT_EQ(fp->GetMemberIndex(r.family, r.number), r.noInStorey);
    EXPECT_EQ(fp->GetMemberModelNo(r.family, r.number), r.modelNo);
    int first = -1, second = -1;
    EXPECT_EQ(fp->GetMemberEnds(r.family, r.number, first, second), r.bothEnds);
    EXPECT_EQ(first, r.first);
    EXPECT_EQ(second, r.second);
  }
  EXPECT_EQ(fp->GetMemberModelPos(SPreBeam, 4), 11);
  int* numbers = nullptr;
  ASSERT_EQ(fp->GetStoreyMembers(SPreWallColumn, 1, numbers), 1);
  EXPECT_EQ(numbers[0], 5);
  EXPECT_EQ(fp->GetStoreyMembers(SPreBrace, 2, numbers), 0);
  EXPECT_EQ(numbers, nullptr);
}

TEST_F(SPreMembersTest, WallColumnNodeListsWallsAndTests) {
  FP* fp = Load(kFixture);
  ASSERT_NE(fp, nullptr);
  int* nodes = nullptr;
  ASSERT_EQ(fp->GetMemberNodes(SPreWallBeam, 3, nodes), 3);
  EXPECT_EQ(nodes[2], 9);
  ASSERT_EQ(fp->GetWallColumnUpperNodes(5, nodes), 2);
  EXPECT_EQ(nodes[0], 4);
  ASSERT_EQ(fp->GetWallColumnLowerNodes(5, nodes), 2);
  EXPECT_EQ(nodes[1], 2);
  int *walls = nullptr, *positions = nullptr;
  ASSERT_EQ(fp->GetWallColumnWalls(5, walls, positions), 2);
  EXPECT_EQ(walls[1], 3);
  EXPECT_EQ(positions[1], 2);
  EXPECT_EQ(fp->IsWallColumnExterior(5), 1);
  EXPECT_EQ(fp->IsWallColumnCivilDefenceFree(5), 1);
  EXPECT_DOUBLE_EQ(fp->GetWallColumnCivilDefenceLoad(5), 50.0);
  EXPECT_EQ(fp->IsWallColumnExterior(6), 0);
  EXPECT_EQ(fp->GetWallColumnWalls(6, walls, positions), 0);
}

TEST_F(SPreMembersTest, ArcsOffsetsAndEccentricities) {
  FP* fp = Load(kFixture);
  ASSERT_NE(fp, nullptr);
  double x = 0, y = 0, z = 0;
  ASSERT_EQ(fp->GetMemberArc(SPreBeam, 4, x, y, z), 1);
  EXPECT_DOUBLE_EQ(y, 3.0);
  EXPECT_EQ(fp->GetMemberArc(SPreWallColumn, 5, x, y, z), 1);
  EXPECT_EQ(fp->GetMemberArc(SPreWallBeam, 3, x, y, z), 0);  // straight
  double a[3], b[3];
  ASSERT_EQ(fp->GetBeamRigidOffsets(4, a, b), 1);
  EXPECT_DOUBLE_EQ(a[0], 0.1);
  EXPECT_DOUBLE_EQ(b[0], -0.2);
  EXPECT_DOUBLE_EQ(b[2], 0.05);
  double e1 = 0, e2 = 0;
  ASSERT_EQ(fp->GetColumnEccentricity(2, e1, e2), 1);
  EXPECT_DOUBLE_EQ(e2, -0.1);
  EXPECT_EQ(fp->GetColumnEccentricity(7, e1, e2), 0);
  EXPECT_DOUBLE_EQ(e1, 0.0);
}

TEST_F(SPreMembersTest, StoreyNodesNodeStoreysAndLoadItems) {
  FP* fp = Load(kFixture);
  ASSERT_NE(fp, nullptr);
  int* nodes = nullptr;
  ASSERT_EQ(fp->GetStoreyNodeList(1, nodes), 4);  // both towers, ascending
  EXPECT_EQ(nodes[0], 1);
  EXPECT_EQ(nodes[3], 7);
  EXPECT_EQ(fp->GetNodeStorey(3), 1);
  EXPECT_EQ(fp->GetNodeStorey(9), 2);   // its own field
  EXPECT_EQ(fp->GetNodeStorey(0), 0);   // node 0: no node
  double* values = nullptr;
  ASSERT_EQ(fp->GetStoreyLoadItems(1, 1, values), 2);
  EXPECT_DOUBLE_EQ(values[3], 0.5);
  EXPECT_EQ(fp->GetStoreyLoadItems(1, 2, values), 0);
  EXPECT_EQ(values, nullptr);
}

TEST_F(SPreMembersTest, TheExampleHasBeamsAndColumnsOnly) {
  std::filesystem::copy_file(std::string(ZAV_SOURCE_DIR) + "/examples/frame2/analysis/spre.json", dir_ + "/spre.json");
  FP* fp = GetFP();
  ASSERT_NE(fp, nullptr);
  int* numbers = nullptr;
  int* columns = nullptr;
  ASSERT_EQ(fp->GetStoreyMembers(SPreColumn, 2, numbers), fp->GetStoreyColumns(2, columns));
  const int column = numbers[0];
  int upper = 0, lower = 0, first = 0, second = 0;
  fp->GetColumnNodes(column, upper, lower);
  EXPECT_EQ(fp->GetMemberEnds(SPreColumn, column, first, second), 1);
  EXPECT_EQ(first, upper);
  EXPECT_EQ(second, lower);
  EXPECT_EQ(fp->GetStoreyMembers(SPreWallColumn, 1, numbers), 0);
  EXPECT_EQ(fp->GetStoreyMembers(SPreBrace, 1, numbers), 0);
}

TEST_F(SPreMembersTest, TowerDescriptionHoldsOutlineAndMarker) {
  ASSERT_NE(Load(kFixture), nullptr);
  const STow* t = StructureTowerInfo::GetSTow(1, 1);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->outline.size(), 3u);
  EXPECT_DOUBLE_EQ(t->outline[2].second, 4.0);
  EXPECT_EQ(t->marker, 2);
  t = StructureTowerInfo::GetSTow(1, 2);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->marker, 0);
  EXPECT_TRUE(t->outline.empty());
  EXPECT_EQ(StructureTowerInfo::GetSTow(2, 2), nullptr);
}
