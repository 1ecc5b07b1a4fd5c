// Plan end points of analysis beams and wall beams from the pre-processing data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <testkit/utf8.h>
#include <zavSPre.h>

#include "ghNL.h"

namespace {

class AnaComEndPointsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = "/tmp/dsn-endpoints-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ + "/spre.json") << R"({
      "nodes": [{"number": 1, "x": 0, "y": 0, "z": 0}, {"number": 2, "x": 6, "y": 0, "z": 0},
                {"number": 3, "x": 6, "y": 4, "z": 0}, {"number": 4, "x": 1, "y": 2, "z": 3}],
      "beams": [{"number": 1, "storey": 1, "tower": 1, "nodes": [1, 2]},
                {"number": 2, "storey": 1, "tower": 1, "nodes": [1, 0]}],
      "wallBeams": [{"number": 1, "storey": 1, "tower": 1, "nodes": [1, 2, 3]},
                    {"number": 2, "storey": 1, "tower": 1, "nodes": [4]}]})";
    zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_));
  }
  void TearDown() override {
    zavplat::SPreSetFolder(L"");
    std::filesystem::remove_all(dir_);
  }
  std::string dir_;
};

}  // namespace

TEST_F(AnaComEndPointsTest, BeamsAndWallBeams) {
  struct Row {
    int member, kind;
    double x1, y1, x2, y2;
  };
  const Row rows[] = {
      {1, 1, 0, 0, 6, 0},  // beam: its two ends
      {1, 6, 0, 0, 6, 4},  // wall beam: first and last node of its list
      {2, 6, 0, 0, 0, 0},  // a wall beam of one node: no points
      {2, 1, 0, 0, 0, 0},  // node 0: no node
      {3, 6, 0, 0, 0, 0},  // no such wall beam
      {1, 3, 0, 0, 0, 0},  // other kinds: none
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("member " + std::to_string(r.member) + " kind " + std::to_string(r.kind));
    double p1[2] = {9, 9}, p2[2] = {9, 9};
    GetAnaComEndPoints(p1, p2, r.member, r.kind);
    EXPECT_DOUBLE_EQ(p1[0], r.x1);
    EXPECT_DOUBLE_EQ(p1[1], r.y1);
    EXPECT_DOUBLE_EQ(p2[0], r.x2);
    EXPECT_DOUBLE_EQ(p2[1], r.y2);
  }
}
