// Whether the pre-processing data that numbers the analysis results fits the open model: the
// small model has three natural storeys on two standard storeys, each with four columns and two
// beams.
#include <string>
#include <vector>

#include "DesignModel.h"
#include "ResultsOfModel.h"

namespace {

// One storey of the pre-processing data: the model numbers of its beams and columns.
struct Storey {
  std::vector<int> beams, columns;
};

// Pre-processing data of the storeys; element numbers run on over the building (beams from 101).
// An excluded beam gets the model number given by `excluded`.
std::string SPre(const std::vector<Storey>& storeys, int excluded = 0) {
  std::string s = R"({"storeys": [)", beams, columns;
  int beam = 100, column = 0;
  for (std::size_t c = 1; c <= storeys.size(); ++c) {
    const std::string storey = std::to_string(c);
    s += (c > 1 ? "," : "") + std::string(R"({"number": )") + storey + R"(, "towers": [{"tower": 1}]})";
    for (int no : storeys[c - 1].beams)
      beams += (beams.empty() ? "" : ",") + std::string(R"({"number": )") + std::to_string(++beam) +
               R"(, "storey": )" + storey + R"(, "modelNo": )" + std::to_string(no) + "}";
    for (int no : storeys[c - 1].columns)
      columns += (columns.empty() ? "" : ",") + std::string(R"({"number": )") + std::to_string(++column) +
                 R"(, "storey": )" + storey + R"(, "modelNo": )" + std::to_string(no) + "}";
  }
  if (excluded)
    beams += R"(,{"number": 999, "storey": 1, "excluded": 1, "modelNo": )" + std::to_string(excluded) + "}";
  return s + R"(], "beams": [)" + beams + R"(], "columns": [)" + columns + "]}";
}

class ResultsOfModelTest : public dsntest::DesignModelTest {};

TEST_F(ResultsOfModelTest, TheFirstMismatchIsNamed) {
  const Storey whole{{1, 2}, {1, 2, 3, 4}};
  struct Case {
    const char* what;
    std::string spre;
    std::wstring mismatch;
  };
  const std::vector<Case> cases = {
      {"the model's own building", SPre({whole, whole, whole}), L""},
      {"an excluded element is not designed", SPre({whole, whole, whole}, 7), L""},
      {"fewer storeys", SPre({whole, whole}), L"they hold 2 storeys, the model has 3"},
      {"one storey", SPre({whole}), L"they hold 1 storey, the model has 3"},
      {"a beam past the standard storey's table", SPre({whole, whole, {{1, 3}, {1}}}),
       L"beam 106 of storey 3 is model beam 3; standard storey 2 holds 2 beams"},
      {"a column without a model number", SPre({{{1}, {1, 0}}, whole, whole}),
       L"column 2 of storey 1 is model column 0; standard storey 1 holds 4 columns"},
      {"beams before columns, storey by storey", SPre({whole, {{5}, {9}}, {{6}, {1}}}),
       L"beam 103 of storey 2 is model beam 5; standard storey 1 holds 2 beams"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // A folder per case: the module reads a file again only when its path or time changes.
    const std::string folder = dir_ + "/case" + std::to_string(++n);
    dsntest::WriteFile(folder + "/spre.json", c.spre);
    zavplat::SPreSetFolder(zavplat::WideFromUtf8(folder));
    FP* fp = GetFP();
    ASSERT_NE(fp, nullptr) << c.what;
    EXPECT_EQ(std::wstring(FirstMismatchWithModel(*fp).GetString()), c.mismatch) << c.what;
  }
  zavplat::SPreSetFolder(L"");
}

}  // namespace
