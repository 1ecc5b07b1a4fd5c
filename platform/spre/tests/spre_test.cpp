// Contract of the pre-processing data over the example's file and a two-tower fixture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <testkit/transcript.h>
#include <testkit/utf8.h>

#include "zavSPre.h"

namespace {

class SPreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = "/tmp/zavspre-" + std::to_string(::getpid());
    std::filesystem::create_directories(dir_);
    zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_));
  }
  void TearDown() override {
    zavplat::SPreSetFolder(L"");
    std::filesystem::remove_all(dir_);
  }
  void Write(const std::string& text) { std::ofstream(dir_ + "/spre.json") << text; }
  std::string dir_;
};

}  // namespace

TEST_F(SPreTest, NoFileNoData) { EXPECT_EQ(GetFP(), nullptr); }

TEST_F(SPreTest, TheExampleFrame) {
  std::filesystem::copy_file(std::string(ZAV_SOURCE_DIR) + "/examples/frame2/analysis/spre.json", dir_ + "/spre.json");
  FP* fp = GetFP();
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(fp->GetFloorNum(), 2);
  EXPECT_EQ(fp->GetTowerStructSystem(1), 10101);
  EXPECT_EQ(fp->GetNodeCount(), 12);
  EXPECT_DOUBLE_EQ(fp->GetStoreyHeight(2, 1), 3.6);
  EXPECT_DOUBLE_EQ(fp->GetStoreyBottomElev(2, 1), 3.6);
  int* columns = nullptr;
  ASSERT_EQ(fp->GetStoreyColumns(2, columns), 4);
  int upper = 0, lower = 0;
  fp->GetColumnNodes(columns[0], upper, lower);
  double x, y, zu, zl;
  fp->GetNodeXYZ(upper, x, y, zu);
  fp->GetNodeXYZ(lower, x, y, zl);
  EXPECT_GT(zu, zl);  // the upper end first
  int* beams = nullptr;
  EXPECT_EQ(fp->GetStoreyBeams(1, beams), 4);
  int* numbers = nullptr;
  EXPECT_EQ(fp->GetSubModelNumbers(numbers), 0);
}

TEST_F(SPreTest, TwoTowers) {
  Write(R"({"storeys": [{"number": 1, "towers": [{"tower": 1, "above": [[2, 1]]}, {"tower": 2, "above": [[2, 2]]}]},
    {"number": 2, "towers": [{"tower": 1, "below": [[1, 1]]}, {"tower": 2, "below": [[1, 2]]}]}],
    "subModels": [{"number": 1, "folder": "塔1"}, {"number": 2, "folder": "塔2"}],
    "kindFolders": [{"level": 2, "kind": 1, "folder": "rare"}], "undergroundFolder": "ugs"})");
  FP* fp = GetFP();
  ASSERT_NE(fp, nullptr);
  int* towers = nullptr;
  ASSERT_EQ(fp->GetFloorTowers(1, towers), 2);
  EXPECT_EQ(towers[1], 2);
  int n = 0;
  int *storeys = nullptr, *ts = nullptr;
  fp->GetStoreysAbove(1, 2, n, storeys, ts);
  ASSERT_EQ(n, 1);
  EXPECT_EQ(storeys[0], 2);
  EXPECT_EQ(ts[0], 2);
  fp->GetStoreysBelow(1, 1, n, storeys, ts);
  EXPECT_EQ(n, 0);
  int* numbers = nullptr;
  ASSERT_EQ(fp->GetSubModelNumbers(numbers), 2);
  EXPECT_STREQ(fp->GetSubModelFolder(2), L"塔2");
  EXPECT_EQ(fp->GetSubModelFolder(3), nullptr);
  EXPECT_STREQ(fp->GetSubModelFolderByKind(2, 1), L"rare");
  EXPECT_EQ(fp->GetSubModelFolderByKind(1, 1), nullptr);
  EXPECT_STREQ(fp->GetUndergroundFolder(), L"ugs");
  EXPECT_EQ(fp->GetFewWallFolder(), nullptr);
  EXPECT_NE(StructureTowerInfo::GetSTow(2, 2), nullptr);
  EXPECT_EQ(StructureTowerInfo::GetSTow(3, 1), nullptr);
}

// A file the module would not write is refused whole: no data, one `error` entry with the file's
// name and the first wrong value. The storeys are numbered 1 to their count, each once.
TEST_F(SPreTest, AWrongFileIsRefusedWithItsNameAndFirstWrongValue) {
  const std::string deep = std::string(1001, '[') + std::string(1001, ']');
  struct Row {
    std::string text;
    const char* why;
  } rows[] = {
      {R"({ "storeys": [)", "Line 1"},
      {R"({"storeys": [{"number": 2147483647}]})", "storeys[0].number: storey 2147483647 is not between 1 and 1"},
      {R"({"storeys": [{"number": 1}, {"number": 3}]})", "storeys[1].number: storey 3 is not between 1 and 2"},
      {R"({"storeys": [{"number": 0}]})", "storeys[0].number: storey 0 is not between 1 and 1"},
      {R"({"storeys": [{"number": 1}, {"number": 1}]})", "storeys[1].number: storey 1 is listed twice"},
      {R"({"storeys": [{"number": 1, "towers": [{"tower": "x"}]}]})", "storeys[0].towers[0].tower: a whole number"},
      {R"({"storeys": [], "beams": [{"number": 1, "props": {"b": "wide"}}]})", "beams[0].props.b: a finite number"},
      {R"({"storeys": [], "wallColumns": [{"number": 1, "walls": {"1": 2}}]})", "wallColumns[0].walls: a list"},
      {R"({"storeys": [], "nodes": )" + deep + "}", "stackLimit"},
  };
  for (const Row& row : rows) {
    Write(row.text);
    zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_));  // read again
    zavplat::Transcript::Instance().Clear();
    EXPECT_EQ(GetFP(), nullptr) << row.why;
    const auto& entries = zavplat::Transcript::Instance().Entries();
    ASSERT_EQ(entries.size(), 1u) << row.why;
    EXPECT_EQ(entries[0].category, L"error");
    const std::wstring text = entries[0].text;
    EXPECT_EQ(text.rfind(zavplat::WideFromUtf8("cannot read " + dir_ + "/spre.json: "), 0), 0u) << text;
    EXPECT_NE(text.find(zavplat::WideFromUtf8(row.why)), std::wstring::npos) << text;
  }
  // Storeys in another order are the same storeys.
  Write(R"({"storeys": [{"number": 2, "towers": [{"tower": 1}]}, {"number": 1, "towers": [{"tower": 1}]}]})");
  zavplat::SPreSetFolder(zavplat::WideFromUtf8(dir_));
  ASSERT_NE(GetFP(), nullptr);
  EXPECT_EQ(GetFP()->GetStoreyCount(), 2);
}

TEST_F(SPreTest, StoreyMassesSignsNodesAttributesAndParts) {
  Write(R"({"storeys": [{"number": 1, "towers": [{"tower": 1, "signs": [2], "nodes": [1, 2],
      "masses": {"add": 1, "dead": 40, "liveFull": 8, "live": 4}, "wind": [12.6, 11.0]}]}],
    "towers": [{"tower": 1, "system": 10101, "segments": [[1, 2]]}],
    "nodes": [{"number": 1, "x": 0, "y": 0, "z": 0, "modelNo": 31, "mass": [2.5, 1.0]}],
    "columns": [{"number": 1, "storey": 1, "tower": 1, "nodes": [2, 1], "attributes": [3]}],
    "elementParts": [[5, 2], [-9, 1]], "planarParts": [[4, 7]]})");
  FP* fp = GetFP();
  ASSERT_NE(fp, nullptr);
  EXPECT_EQ(fp->GetStoreySign(1, 1, 2), 1);
  EXPECT_EQ(fp->GetStoreySign(1, 1, 1), 0);
  int* nodes = nullptr;
  EXPECT_EQ(fp->GetStoreyNodes(1, 1, nodes), 2);
  EXPECT_DOUBLE_EQ(fp->GetStoreyDeadMass(1, 1), 40);
  EXPECT_DOUBLE_EQ(fp->GetStoreyLiveMassFull(1, 1), 8);
  EXPECT_DOUBLE_EQ(fp->GetStoreyWindLoad(1, 1, 1), 11.0);
  EXPECT_EQ(fp->GetNodeModelNo(1), 31);
  double m1 = 0, m2 = 0;
  EXPECT_EQ(fp->GetNodeMass(1, m1, m2), 1);
  EXPECT_DOUBLE_EQ(m1, 2.5);
  EXPECT_EQ(fp->IsColumnAttr(1, 3), 1);
  EXPECT_EQ(fp->GetElemPartNo(-9), 1);
  EXPECT_EQ(fp->GetPlanarPartNo(5), 0);
  int n = 0;
  int *first = nullptr, *last = nullptr;
  EXPECT_EQ(fp->GetTowerAdjustSegments(1, n, first, last), 1);
  EXPECT_EQ(last[0], 2);
}
