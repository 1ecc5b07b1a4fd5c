// Result sets over the results library stand-in, and the library's contract.
#include <win32/modules.h>
#include <zavfea.h>

#include "DesignTestSupport.h"
#include "FeaLibraryBinding.h"
#include "ghFeaData.h"
#include "ghMethod.h"

namespace {

const char kResults[] = R"({
  "cases": [{"number": 1, "keyword": "DEAD", "name": "DEAD"}, {"number": 3, "keyword": "WIND", "name": "WX1"}],
  "tables": {"0": [0, 1, 4], "1": [1]},
  "members": [{"member": 5, "case": 1, "sections": [[1,2,3,4,5,6],[7,8,9,10,11,12]]}],
  "nodes": [{"node": 2, "case": 3, "disp": [0.001, 0, 0, 0, 0, 0]}],
  "periods": [0.5, 0.4, 0.3], "maxSeismicAngle": 15})";

class FeaDataTest : public dsntest::DesignTest {
 protected:
  CString Folder() const { return CString(zavplat::WideFromUtf8(dir_).c_str()); }
};

}  // namespace

TEST_F(FeaDataTest, ReadersOfTheKindsTheFileListsWithTheirFallbacks) {
  dsntest::WriteFile(dir_ + "/fea.results.json", kResults);
  ghFeaData set;
  ASSERT_EQ(set.Load(L"zavdesign", 0), 1);
  EXPECT_EQ(set.Load(L"zavdesign", 0), 1);  // kept
  ASSERT_EQ(set.OpenFiles(L"fea.dat", Folder()), 1);
  FeaResultsInterface* r = set.Results();
  EXPECT_EQ(r->ReadResults(0), 2);
  EXPECT_EQ(r->GetReader(0, 9), nullptr);  // a kind the file lacks
  ASSERT_EQ(set.SelectResults(0, 1), 1);
  EXPECT_NE(set.Reader(0), nullptr);
  EXPECT_EQ(set.Reader(3), set.Reader(0));  // kinds 9 and 6 absent: slot 2, then slot 0
  EXPECT_EQ(set.Reader(5), r->GetReader(1, 1));
  EXPECT_EQ(set.Reader(7), r->GetReader(0, 4));
  EXPECT_EQ(set.Reader(10), set.Reader(4));  // kind 8 absent in both groups: slot 9, then slot 4
  double forces[12] = {};
  ASSERT_TRUE(set.Reader(0)->GetLineMemberForce(5, 1, 2, forces));
  EXPECT_EQ(forces[0], 1);
  EXPECT_EQ(forces[11], 12);
  EXPECT_FALSE(set.Reader(0)->GetLineMemberForce(5, 1, 51, forces));
  double disp[6] = {};
  EXPECT_TRUE(set.Reader(0)->GetNodeDisp(2, 3, disp));
  EXPECT_EQ(disp[0], 0.001);
  EXPECT_EQ(set.Reader(0)->GetMaxSeismicAngle(), 15);
  int number = 0;
  const char *keyword = nullptr, *name = nullptr;
  ASSERT_TRUE(r->GetCase(1, number, keyword, name));
  EXPECT_EQ(number, 3);
  EXPECT_STREQ(keyword, "WIND");
  EXPECT_STREQ(name, "WX1");
}

TEST_F(FeaDataTest, BrokenFileGivesNoResultsAndNamesFileAndLine) {
  dsntest::WriteFile(dir_ + "/fea.results.json", "{\n \"cases\": [\n");
  ghFeaData set;
  ASSERT_EQ(set.Load(L"zavdesign", 0), 1);
  EXPECT_EQ(set.OpenFiles(L"fea.dat", Folder()), 0);
  EXPECT_EQ(set.Results()->ReadResults(0), 0);
  bool named = false;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    named |= e.category == L"error" && e.text.find(L"fea.results.json") != std::wstring::npos &&
             e.text.find(L"Line") != std::wstring::npos;
  EXPECT_TRUE(named);
}

TEST_F(FeaDataTest, NoSolverHere) {
  ghFeaData set;
  ASSERT_EQ(set.Load(L"zavdesign", 0), 1);
  set.OpenFiles(L"fea.dat", Folder());
  EXPECT_LT(set.Results()->RunAnalysis("fea.dat"), 0);
  EXPECT_NE(dsntest::ReadFile(set.Results()->GetLogFile()).find("no finite-element solver is available here"),
            std::string::npos);
}

TEST_F(FeaDataTest, MissingLibraryFailsTheBinding) {
  zavplat::UnregisterModule(L"zavfea64.dll");
  ghFeaDataMap map;
  CreateFeaResultReaders(map);
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(dsntest::CountOf(L"msgbox", L"Load zavfea.dll failed!"), 4);
  zavplat::RegisterFeaModule();
  CreateFeaResultReaders(map);
  EXPECT_EQ(map.size(), 4u);
  EXPECT_EQ(map[4]->Name(), L"zavsolid");
  DeleteFeaResultReaders(map);
}

TEST_F(FeaDataTest, BindingFileNamesAndAModuleWithoutTheEntry) {
  EXPECT_EQ(FeaLibraryBinding::FileName(3), L"zavfea64-3.dll");
  EXPECT_EQ(FeaLibraryBinding::FileName(0), L"zavfea64.dll");
  EXPECT_EQ(FeaLibraryBinding::FileName(-1), L"zavfea64.dll");
  zavplat::RegisterModule(L"zavfea64-7.dll", {});
  FeaLibraryBinding b;
  b.Bind("zavdesign", 7);
  EXPECT_NE(b.m_hModule, nullptr);
  EXPECT_EQ(b.m_pResults, nullptr);
  b.Release();
  zavplat::UnregisterModule(L"zavfea64-7.dll");
}

namespace {
class FakeReader : public FeaResultReaderInterface {
 public:
  explicit FakeReader(double value) : value_(value) {}
  int GetEigenInfo(int& n, double*, int) override { return n = 0; }
  bool GetNodeDisp(int, int, double* d) override {
    d[0] = value_;
    return true;
  }
  bool GetLineMemberForce(int, int, int, double* f) override {
    f[0] = value_;
    return true;
  }
  bool GetStoreyForceCQC(int, int, int, double*) override { return false; }
  double GetMaxSeismicAngle() override { return value_; }
  int GetMemberSectionCount(int, int) override { return 0; }

 private:
  double value_;
};
}  // namespace

TEST_F(FeaDataTest, AdapterRoutesHeldCasesToTheGeneralModuleInUndergroundMode) {
  FakeReader base(1), krt(2);
  KRTFeaResultReaderInterface a;
  a.Set(&base, &krt, {{1, 1}, {2, 0}});
  double d[6] = {};
  struct Row {
    const wchar_t* edition;
    int loadCase;
    double from;
  };
  for (const Row& r : {Row{ghMethod::kUndergroundEdition, 1, 2}, Row{ghMethod::kUndergroundEdition, 2, 1},
                       Row{ghMethod::kUndergroundEdition, 3, 1}, Row{L"", 1, 1}}) {
    zavplat::host::Config().edition = r.edition;
    a.GetNodeDisp(1, r.loadCase, d);
    EXPECT_EQ(d[0], r.from) << r.loadCase;
  }
}

TEST_F(FeaDataTest, ConverterFailureIsRemembered) {
  ResetKRT2ZAVBindingForTests();
  zavplat::host::Config().pluginFolder = L"/opt/zav/";
  EXPECT_EQ(LoadKRT2ZAVInterface(), nullptr);
  EXPECT_NE(KRT2ZAVErrorCode(), 0);
  zavplat::RegisterModule(L"KRT2ZAV.dll", {});
  EXPECT_EQ(LoadKRT2ZAVInterface(), nullptr);  // not tried again
  EXPECT_EQ(zavplat::ModuleLoadCount(L"KRT2ZAV.dll"), 0);
  zavplat::UnregisterModule(L"KRT2ZAV.dll");
  ResetKRT2ZAVBindingForTests();
}

TEST_F(FeaDataTest, RunObjectOpensTheMainAndCombinedSeismicResults) {
  dsntest::WriteFile(dir_ + "/fea.results.json", kResults);
  ghDesignRun& run = DesignRun();
  run.CreateResultReaders();
  EXPECT_EQ(run.OpenMainResults(nullptr, Folder()), 0);
  ASSERT_EQ(run.OpenMainResults(run.m_pFeaData, Folder()), 1);
  EXPECT_EQ(run.m_pReader[0], run.m_pFeaData->Reader(0));
  EXPECT_EQ(run.m_pReader[5], run.m_pFeaData->Reader(4));
  EXPECT_EQ(run.m_pReader[2], nullptr);
  EXPECT_EQ(run.OpenCombSeisResults(run.m_pFeaDataCombSeis, Folder()), 0);  // no "fea_cb.results.json"
  dsntest::WriteFile(dir_ + "/fea_cb.results.json", kResults);
  ASSERT_EQ(run.OpenCombSeisResults(run.m_pFeaDataCombSeis, Folder()), 1);
  EXPECT_NE(run.m_pReader[2], nullptr);
  run.ClearResultTables();
  run.DestroyResultReaders();
}
