// The results library stand-in: each table reads what the result file holds; a table the file
// lacks answers the failure answer and is logged as not available.
#include <zavfea.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include <testkit/transcript.h>
#include <testkit/utf8.h>
#include <win32/modules.h>

namespace {

using zavplat::Transcript;

std::size_t Lines(const std::wstring& part) {
  std::size_t n = 0;
  for (const auto& e : Transcript::Instance().Entries())
    if (e.category == L"fea" && e.text.find(part) != std::wstring::npos) ++n;
  return n;
}

class FeaReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zavplat::RegisterFeaModule();
    HMODULE m = LoadLibraryW(L"zavfea64.dll");
    get_ = reinterpret_cast<GetZAVFeaInterfaceExFn>(GetProcAddress(m, "GetZAVFeaInterfaceEx"));
    release_ = reinterpret_cast<ReleaseZAVFeaInterfaceFn>(GetProcAddress(m, "ReleaseZAVFeaInterface"));
    results_ = get_("zavdesign");
    Transcript::Instance().Clear();
  }
  void TearDown() override { release_(results_); }

  // Reader of kind 1 over the fixture, or over a file written from `text` in a temporary folder.
  FeaResultReaderInterface* Open(const std::string& text = std::string()) {
    std::string folder = ZAV_TEST_FIXTURES, job = "small.dat";
    if (!text.empty()) {
      folder = (std::filesystem::temp_directory_path() / ("zav_fea_" + std::to_string(getpid()))).string();
      std::filesystem::create_directories(folder);
      std::ofstream(folder + "/other.results.json") << text;
      job = "other.dat";
    }
    if (results_->OpenFiles(job.c_str(), folder.c_str()) != 1) return nullptr;
    return results_->GetReader(0, 1);
  }

  GetZAVFeaInterfaceExFn get_ = nullptr;
  ReleaseZAVFeaInterfaceFn release_ = nullptr;
  FeaResultsInterface* results_ = nullptr;
};

TEST_F(FeaReaderTest, ForcesOfWallsAndModesComeBackAsStoredWithTheirSectionCount) {
  FeaResultReaderInterface* r = Open();
  ASSERT_NE(r, nullptr);
  struct Row {
    const char* what;
    std::function<bool(int&, double*)> read;
    int sections;
    double first, last;  // first value, last value of the last section
  } rows[] = {
      {"line member mode", [&](int& n, double* f) { return r->GetLineMemberModalForce(9, 7, 2, n, f); }, 2, 1, 0},
      {"wall beam", [&](int& n, double* f) { return r->GetWallBeamForce(3, 1, n, f); }, 1, 11, 16},
      {"wall beam mode", [&](int& n, double* f) { return r->GetWallBeamModalForce(3, 7, 1, n, f); }, 1, 21, 26},
      {"wall column", [&](int& n, double* f) { return r->GetWallColumnForce(6, 1, n, f); }, 2, 31, 46},
      {"wall column mode", [&](int& n, double* f) { return r->GetWallColumnModalForce(6, 7, 2, n, f); }, 1, 51, 56},
      {"brace element", [&](int& n, double* f) { return r->GetElementForceByKind(900, 17, 7, 0, n, f); }, 1, 61, 66},
  };
  for (const Row& row : rows) {
    double forces[300];
    std::fill(std::begin(forces), std::end(forces), -99.0);
    int n = -1;
    ASSERT_TRUE(row.read(n, forces)) << row.what;
    EXPECT_EQ(n, row.sections) << row.what;
    EXPECT_EQ(forces[0], row.first) << row.what;
    EXPECT_EQ(forces[6 * n - 1], row.last) << row.what;  // a short section is padded with 0
    EXPECT_EQ(forces[6 * n], -99.0) << row.what;         // nothing written beyond
  }
  int n = -1;
  double forces[300];
  EXPECT_FALSE(r->GetWallColumnForce(6, 7, n, forces));  // a case the member lacks
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(r->GetElementForceByKind(900, 17, 7, 1, n, forces));  // a mode it lacks
  EXPECT_EQ(Lines(L"not available"), 0u);
}

TEST_F(FeaReaderTest, NodeStoreyAndAxisTablesReadTheirRows) {
  FeaResultReaderInterface* r = Open();
  ASSERT_NE(r, nullptr);
  double v[12] = {};
  ASSERT_TRUE(r->GetNodeModeDisp(4, 2, v));
  EXPECT_EQ(v[5], 0.6);
  EXPECT_FALSE(r->GetNodeModeDisp(4, 1, v));
  ASSERT_TRUE(r->GetNodeCaseModeDisp(4, 7, 1, v));
  EXPECT_EQ(v[2], 3);
  ASSERT_TRUE(r->GetStoreyForceOfMode(7, 1, 2, 1, v));
  EXPECT_EQ(v[0], 100);
  EXPECT_EQ(v[2], 30);
  EXPECT_FALSE(r->GetStoreyForceOfMode(7, 2, 2, 1, v));
  ASSERT_TRUE(r->GetLineMemberAxes(9, v));
  EXPECT_EQ(v[8], 1);
  ASSERT_TRUE(r->GetWallColumnAxes(6, v));
  EXPECT_EQ(v[3], -1);
  ASSERT_TRUE(r->GetWallBeamAxes(3, v));
  EXPECT_EQ(v[7], -1);
  double a1[3], a2[3], a3[3], origin[3];
  ASSERT_TRUE(r->GetElementAxesEx(100, 17, a1, a2, a3, origin));
  EXPECT_EQ(origin[0], 5);
  EXPECT_EQ(origin[2], 7);
  ASSERT_TRUE(r->GetElementAxes(100, 17, v, 0));
  EXPECT_EQ(v[4], 1);
  double mc[3], sc[3], mass[3], stiff[3], ecc[3];
  ASSERT_TRUE(r->GetStoreyMassStiff(2, 1, mc, sc, mass, stiff, ecc));
  EXPECT_EQ(mc[0], 3.5);
  EXPECT_EQ(mc[1], 4.5);
  EXPECT_EQ(stiff[2], 3e7);
  EXPECT_EQ(ecc[1], 0.03);
  double t[4] = {};
  ASSERT_TRUE(r->GetTransferStoreyStiff(2, 1, &t[0], &t[1], &t[2], &t[3]));
  EXPECT_EQ(t[3], 1.2);
  EXPECT_FALSE(r->GetTransferStoreyStiff(3, 1, &t[0], &t[1], &t[2], &t[3]));
  int storeys[10], towers[10];
  double values[30];
  EXPECT_EQ(r->GetStoreyTable(20, nullptr, nullptr, nullptr), 2);
  ASSERT_EQ(r->GetStoreyTable(20, storeys, towers, values), 2);
  EXPECT_EQ(storeys[1], 2);
  EXPECT_EQ(values[5], 1.0);
  EXPECT_EQ(r->GetStoreyTable(21, storeys, towers, values), 0);
  EXPECT_EQ(r->GetBaseShear(7, 1, 0, v), 1);
  EXPECT_EQ(v[0], 1500);
  EXPECT_EQ(r->GetBaseShear(1, 1, 0, v), 0);
  int record[20] = {};
  ASSERT_EQ(r->GetGlobalInfo(record), 1);
  EXPECT_EQ(record[1], 2);
  EXPECT_EQ(record[6], 0);
}

TEST_F(FeaReaderTest, TheReaderListsTheLoadCasesOfItsResults) {
  FeaResultReaderInterface* r = Open(R"({"cases": [{"number": 1, "keyword": "DEAD", "name": "恒载"},
                                                   {"number": 8, "keyword": "SY", "name": "SY"}],
                                         "tables": {"0": [1]}})");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetCaseCount(), 2);
  int numbers[2] = {};
  ASSERT_EQ(r->GetCaseNumbers(numbers), 2);
  EXPECT_EQ(numbers[1], 8);
  wchar_t keyword[256], name[256];
  ASSERT_TRUE(r->GetCaseNames(1, keyword, name));
  EXPECT_STREQ(keyword, L"DEAD");
  EXPECT_STREQ(name, L"恒载");
  EXPECT_FALSE(r->GetCaseNames(2, keyword, name));
}

TEST_F(FeaReaderTest, ModalBucklingAndLocalVibrationLists) {
  FeaResultReaderInterface* r = Open();
  ASSERT_NE(r, nullptr);
  double ratios[1000], factors[1000], critical[1000];
  EXPECT_EQ(r->GetDampingRatios(ratios), 2);
  EXPECT_EQ(ratios[1], 0.05);
  ASSERT_EQ(r->GetBucklingEigen(factors, critical), 2);
  EXPECT_EQ(factors[0], 12.5);
  EXPECT_EQ(critical[1], 2000);
  double d[6];
  ASSERT_TRUE(r->GetNodeBucklingDisp(4, 1, d));
  EXPECT_EQ(d[5], 0.002);
  EXPECT_FALSE(r->GetNodeBucklingDisp(4, 2, d));
  int modes[1000], storeys[10], towers[10];
  ASSERT_EQ(r->GetLocalVibrationInfo(modes), 1);
  EXPECT_EQ(modes[0], 5);
  ASSERT_EQ(r->GetLocalVibrationStoreys(5, storeys, towers), 2);
  EXPECT_EQ(towers[1], 2);
  EXPECT_EQ(r->GetLocalVibrationStoreys(1, storeys, towers), 0);
}

TEST_F(FeaReaderTest, PartsAnswerCountsFirstThenTheirPoints) {
  FeaResultReaderInterface* r = Open();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->GetPartNodeCoord(500, 2, nullptr, nullptr), 4);
  double xyz[12];
  int codes[4];
  ASSERT_EQ(r->GetPartNodeCoord(500, 2, xyz, codes), 4);
  EXPECT_EQ(xyz[3], 1);
  EXPECT_EQ(codes[3], 0);
  EXPECT_EQ(r->GetPartElements(500, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
  int ids[1], counts[1], nodes[4], gaussCounts[1], gauss[4], centres[1];
  double thickness[1];
  ASSERT_EQ(r->GetPartElements(500, 2, ids, counts, nodes, gaussCounts, gauss, centres, thickness), 1);
  EXPECT_EQ(ids[0], 41);
  EXPECT_EQ(counts[0], 3);
  EXPECT_EQ(nodes[2], 2);
  EXPECT_EQ(gaussCounts[0], 1);
  EXPECT_EQ(centres[0], 3);
  EXPECT_EQ(thickness[0], 0.12);
  double values[48];
  ASSERT_EQ(r->GetPartNodeStress(500, 2, 1, values), 4);
  EXPECT_EQ(values[1], 2);
  EXPECT_EQ(values[12], 3);
  ASSERT_EQ(r->GetPartNodeDisp(500, 2, 1, values), 4);
  EXPECT_EQ(values[18], 4);
  ASSERT_EQ(r->GetPartNodeStressSigma(500, 2, 1, 2, values), 4);
  EXPECT_EQ(values[30], 6);
  EXPECT_EQ(r->GetPartNodeStressSigma(500, 2, 1, 0, values), 0);  // another layer
  EXPECT_EQ(r->GetPartNodeCoord(500, 3, nullptr, nullptr), 0);     // another part
  // Case 7 of the stresses holds one record for four points: left out, and named when read.
  EXPECT_EQ(r->GetPartNodeStress(500, 2, 7, values), 0);
  double records[24];
  ASSERT_EQ(r->GetElementStress(41, 0, 1, 0, records), 2);
  EXPECT_EQ(records[11], 12);
  EXPECT_EQ(records[12], 13);
  EXPECT_EQ(r->GetElementStress(41, 1, 1, 0, records), 0);
}

TEST_F(FeaReaderTest, AMismatchedPartTableIsLeftOutAndNamed) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(Lines(L"part 500/2 stress: not one record per point"), 1u);
}

// A result file with a value of the wrong kind anywhere, or nested beyond the parser's depth, is
// refused whole: no results, one `error` entry naming the file and the first wrong value. Whole
// numbers are never cast from reals (a storey of 1e300, a point code of 2.5).
TEST_F(FeaReaderTest, AWrongFileIsRefusedWithItsNameAndFirstWrongValue) {
  const std::string deep = std::string(1001, '[') + std::string(1001, ']');
  struct Row {
    std::string text;
    const char* why;
  } rows[] = {
      {R"({"cases": [{"number": "one"}]})", "cases[0].number: a whole number within the int range is expected, not text"},
      {R"({"members": [{"member": 1, "case": 1, "sections": [[1, 2], {"c": 3}]}]})", "members[0].sections[1]: a list"},
      {R"({"storeyTables": [{"kind": 20, "rows": [[1e300, 1, 0, 0, 0]]}]})", "storeyTables[0].rows[0][0]: a whole number"},
      {R"({"parts": [{"group": 1, "part": 1, "points": [[0, 0, 0, 2.5]]}]})", "parts[0].points[0][3]: a whole number"},
      {R"({"tables": {"x": [1]}})", "tables: \"x\" is not a case set number"},
      {R"({"periods": )" + deep + "}", "stackLimit"},
  };
  for (const Row& row : rows) {
    Transcript::Instance().Clear();
    EXPECT_EQ(Open(row.text), nullptr) << row.why;
    EXPECT_EQ(results_->ReadResults(0), 0) << row.why;
    ASSERT_EQ(Transcript::Instance().Count(L"error"), 1u) << row.why;
    const std::wstring text = Transcript::Instance().Entries().back().text;
    EXPECT_NE(text.find(L"other.results.json: "), std::wstring::npos) << text;
    EXPECT_NE(text.find(zavplat::WideFromUtf8(row.why)), std::wstring::npos) << text;
  }
}

TEST_F(FeaReaderTest, TimeHistoryWalkOverRecordsStepsAndStoreys) {
  FeaResultReaderInterface* r = Open();
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->GetRecordCount(), 2);
  char name[256];
  ASSERT_TRUE(r->GetRecordName(2, name));
  EXPECT_STREQ(name, "RH2 [0.2]+[COMB 1]");
  EXPECT_FALSE(r->GetRecordName(3, name));
  EXPECT_FALSE(r->GetRecordName(0, name));
  int count = -1;
  double info[5], six[6];
  EXPECT_FALSE(r->GetStepCount(count, info));  // nothing selected yet
  ASSERT_TRUE(r->GetRecordName(1, name));
  ASSERT_TRUE(r->SelectRecord(name));
  ASSERT_TRUE(r->GetStepCount(count, info));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(info[1], 0.02);
  ASSERT_TRUE(r->GetStoreyStepValues(2, 1, 1, six));
  EXPECT_EQ(six[0], -3);
  EXPECT_FALSE(r->GetStoreyStepValues(2, 1, 2, six));
  EXPECT_FALSE(r->GetStoreyStepValues(1, 1, 0, six));
  r->EndRecords();
  EXPECT_FALSE(r->GetStoreyStepValues(2, 1, 0, six));
  EXPECT_FALSE(r->SelectRecord("RH9 [1]"));
}

// GB 50011 5.2.3 by hand, two modes T = 1.0 s and 0.8 s, damping 0.05 each:
// lambda = 0.8; rho12 = 8 * 0.05 * 0.09 * 0.8^1.5 / ((1 - 0.64)^2 + 4 * 0.0025 * 1.64 * 0.8
// + 4 * 0.005 * 0.64) = 0.0257595 / 0.15552 = 0.165635; for S = (100, 50):
// sqrt(100^2 + 50^2 + 2 * 0.165635 * 100 * 50) = sqrt(14156.35) = 118.9804.
TEST_F(FeaReaderTest, CombineCQCAgainstAHandCalculation) {
  FeaResultReaderInterface* r = Open();
  ASSERT_NE(r, nullptr);
  const double values[] = {100, 50};
  EXPECT_NEAR(r->CombineCQC(7, values), 118.9804, 1e-4);
  const double negative[] = {-100, 50};  // opposite signs: the cross term subtracts
  EXPECT_NEAR(r->CombineCQC(7, negative), std::sqrt(12500 - 1656.3466), 1e-3);
  EXPECT_EQ(r->CombineCQC(99, values), 0.0);   // a case the results lack
  EXPECT_EQ(r->CombineCQC(7, nullptr), 0.0);
  // Far apart periods leave the modes nearly uncorrelated (close to the square root of squares).
  r = Open(R"({"cases": [{"number": 7}], "tables": {"0": [1]}, "periods": [2.0, 0.2],
              "dampingRatios": [0.05, 0.05]})");
  ASSERT_NE(r, nullptr);
  EXPECT_NEAR(r->CombineCQC(7, values), std::hypot(100.0, 50.0), 0.1);
  r = Open(R"({"cases": [{"number": 7}], "tables": {"0": [1]}, "periods": [1.0, 0.0], "dampingRatios": [0.05, 0.05]})");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->CombineCQC(7, values), 0.0);
  EXPECT_EQ(Lines(L"CombineCQC: not available (periods and damping ratios must be positive"), 1u);
}

TEST_F(FeaReaderTest, TablesTheFileLacksFailAndAreLoggedOncePerOperation) {
  FeaResultReaderInterface* r = Open(R"({"cases": [{"number": 7}], "tables": {"0": [1]}, "periods": [1.0]})");
  ASSERT_NE(r, nullptr);
  double v[64] = {};
  int ints[64] = {};
  int n = -1;
  char name[256];
  struct Row {
    const wchar_t* op;
    std::function<bool()> failed;  // true when the answer is the failure answer
  } rows[] = {
      {L"GetGlobalInfo", [&] { return r->GetGlobalInfo(ints) == 0; }},
      {L"GetNodeModeDisp", [&] { return !r->GetNodeModeDisp(1, 1, v); }},
      {L"GetNodeCaseModeDisp", [&] { return !r->GetNodeCaseModeDisp(1, 7, 1, v); }},
      {L"GetLineMemberModalForce", [&] { return !r->GetLineMemberModalForce(1, 7, 1, n, v) && n == 0; }},
      {L"GetWallBeamForce", [&] { return !r->GetWallBeamForce(1, 7, n, v) && n == 0; }},
      {L"GetWallBeamModalForce", [&] { return !r->GetWallBeamModalForce(1, 7, 1, n, v) && n == 0; }},
      {L"GetWallColumnForce", [&] { return !r->GetWallColumnForce(1, 7, n, v) && n == 0; }},
      {L"GetWallColumnModalForce", [&] { return !r->GetWallColumnModalForce(1, 7, 1, n, v) && n == 0; }},
      {L"GetStoreyForceOfMode", [&] { return !r->GetStoreyForceOfMode(7, 1, 1, 1, v); }},
      {L"GetLineMemberAxes", [&] { return !r->GetLineMemberAxes(1, v); }},
      {L"GetStoreyMassStiff", [&] { return !r->GetStoreyMassStiff(1, 1, v, v, v, v, v); }},
      {L"GetTransferStoreyStiff", [&] { return !r->GetTransferStoreyStiff(1, 1, v, v, v, v); }},
      {L"CombineCQC", [&] { return r->CombineCQC(7, v) == 0.0; }},
      {L"GetLocalVibrationInfo", [&] { return r->GetLocalVibrationInfo(ints) == 0; }},
      {L"GetLocalVibrationStoreys", [&] { return r->GetLocalVibrationStoreys(1, ints, ints) == 0; }},
      {L"GetWallColumnAxes", [&] { return !r->GetWallColumnAxes(1, v); }},
      {L"GetWallBeamAxes", [&] { return !r->GetWallBeamAxes(1, v); }},
      {L"GetDampingRatios", [&] { return r->GetDampingRatios(v) == 0; }},
      {L"GetPartNodeCoord", [&] { return r->GetPartNodeCoord(500, 1, nullptr, nullptr) == 0; }},
      {L"GetPartNodeStress", [&] { return r->GetPartNodeStress(500, 1, 7, v) == 0; }},
      {L"GetPartNodeStressSigma", [&] { return r->GetPartNodeStressSigma(500, 1, 7, 0, v) == 0; }},
      {L"GetPartNodeDisp", [&] { return r->GetPartNodeDisp(500, 1, 7, v) == 0; }},
      {L"GetPartElements",
       [&] { return r->GetPartElements(500, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) == 0; }},
      {L"GetElementAxesEx", [&] { return !r->GetElementAxesEx(100, 1, v, v, v, v); }},
      {L"GetElementAxes", [&] { return !r->GetElementAxes(100, 1, v, 0); }},
      {L"GetBucklingEigen", [&] { return r->GetBucklingEigen(v, v) == 0; }},
      {L"GetNodeBucklingDisp", [&] { return !r->GetNodeBucklingDisp(1, 1, v); }},
      {L"GetElementStress", [&] { return r->GetElementStress(1, 0, 7, 0, v) == 0; }},
      {L"GetElementForceByKind", [&] { return !r->GetElementForceByKind(900, 1, 7, 0, n, v) && n == 0; }},
      {L"GetStoreyTable", [&] { return r->GetStoreyTable(20, ints, ints, v) == 0; }},
      {L"GetBaseShear", [&] { return r->GetBaseShear(7, 1, 0, v) == 0; }},
      {L"GetRecordCount", [&] { return r->GetRecordCount() == 0; }},
      {L"GetRecordName", [&] { return !r->GetRecordName(1, name); }},
      {L"SelectRecord", [&] { return !r->SelectRecord("RH1"); }},
      {L"GetStepCount", [&] { return !r->GetStepCount(n, v) && n == 0; }},
      {L"GetStoreyStepValues", [&] { return !r->GetStoreyStepValues(1, 1, 0, v); }},
  };
  for (const Row& row : rows) {
    n = -1;
    EXPECT_TRUE(row.failed()) << row.op;
    EXPECT_TRUE(row.failed()) << row.op;  // asked twice, logged once
    EXPECT_EQ(Lines(std::wstring(row.op) + L": not available"), 1u) << row.op;
  }
  r->EndRecords();
}

}  // namespace
