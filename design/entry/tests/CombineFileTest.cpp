// The solver control file: golden files (GBK, CRLF) and the switches from parameters and files.
#include <zav_spara/zavspara.h>

#include "CombineFile.h"
#include "DesignTestSupport.h"
#include "ghMethod.h"

namespace {

std::string Golden(const char* name) {
  return dsntest::ReadFile(std::string(DSN_TEST_FIXTURES) + "/combine/" + name);
}

class CombineFileTest : public dsntest::DesignTest {
 protected:
  std::string Written(const CombineInputs& in, const wchar_t* master) {
    const CString path(zavplat::WideFromUtf8(dir_ + "/combine.dat").c_str());
    EXPECT_TRUE(WriteCombineControlFile(path, FormCombineText(in, master)));
    return dsntest::ReadFile(dir_ + "/combine.dat");
  }
  void TearDown() override {
    zavSParaReload();
    DesignTest::TearDown();
  }
};

}  // namespace

TEST_F(CombineFileTest, MinimalFileHasFiveLines) {
  EXPECT_EQ(Written(CombineInputs{}, L"fea.dat"), Golden("minimal.dat"));
}

TEST_F(CombineFileTest, EveryRecord) {
  CombineInputs in;
  in.linkedElements = in.basement = in.optimisation = in.solidData = true;
  in.portal = 1;
  in.mem = 512;
  in.spec = 0;
  in.thread = 8;
  in.param = L"-fast";
  in.isolation = true;
  in.nonlinear = true;
  in.cases = {{1, 1}, {2, 2}, {3, 3}};
  CombineEntry a{true, true, 11, {1.3f, 0.0004f, 1.5f}};
  CombineEntry skipped{true, false, 12, {1.0f}};
  CombineEntry tiny{true, true, 13, {0.0009f, -0.0005f}};
  in.lists[0] = {a, skipped, tiny};
  in.lists[3] = {CombineEntry{true, true, 41, {0.0f, -0.5f}}, CombineEntry{false, true, 42, {1.0f}}};
  EXPECT_EQ(Written(in, L"fea.dat"), Golden("full.dat"));
}

TEST_F(CombineFileTest, SecondPortalFrameWithTheElasticSlabMaster) {
  CombineInputs in;
  in.portal = 2;
  EXPECT_EQ(Written(in, L"fea_esb.dat"), Golden("portal2_esb.dat"));
}

TEST_F(CombineFileTest, SwitchesFromParametersAndFiles) {
  const CString folder(zavplat::WideFromUtf8(dir_).c_str());
  bool missing = false;
  zavSetSPara(2301, 0);
  zavSetSPara(2302, 8);
  CombineInputs in = ReadCombineSwitches(folder, missing);
  EXPECT_EQ(in.thread, -1);
  EXPECT_EQ(in.spec, -1);
  EXPECT_FALSE(missing);
  zavSetSPara(124, 1);
  dsntest::WriteFile(dir_ + "/fea_ghopt.dat", "x");
  in = ReadCombineSwitches(folder, missing);
  EXPECT_TRUE(missing);
  EXPECT_FALSE(in.optimisation);  // outside the section optimisation
  dsntest::WriteFile(dir_ + "/basement.dat", "x");
  DesignRun().m_nOptRunning = 1;
  in = ReadCombineSwitches(folder, missing);
  DesignRun().m_nOptRunning = 0;
  EXPECT_FALSE(missing);
  EXPECT_TRUE(in.basement);
  EXPECT_TRUE(in.optimisation);
  EXPECT_FALSE(in.solidData);  // the solid-model library is absent
}

TEST_F(CombineFileTest, ALineBreakInTheUsersSolverParametersIsRefused) {
  const std::string folder = NewProject(3000);
  struct Row {
    const char* text;
    const wchar_t* param;
  };
  for (const Row& r : {Row{"-a -b", L"-a -b"}, Row{"-a\\r\\n*INPUT FILE=evil.dat", L""}}) {
    dsntest::WriteFile(folder + "demo.spara.json", std::string(R"({"format": "zavSPara", "version": 1,
      "parameters": [{"number": 2303, "type": 8, "value": ")") + r.text + R"("}]})");
    ASSERT_EQ(zavSParaReload(), 1);
    bool missing = false;
    const CombineInputs in = ReadCombineSwitches(CString(zavplat::WideFromUtf8(folder).c_str()), missing);
    EXPECT_EQ(in.param, r.param);
    EXPECT_EQ(FormCombineText(in, L"fea.dat").Find(L"evil"), -1);
  }
  EXPECT_TRUE(dsntest::Has(L"log", L"custom solver parameters (2303) refused: they hold a line break"));
}

TEST_F(CombineFileTest, AControlFileThatCannotBeWrittenIsGoneAndReported) {
  const CString path(zavplat::WideFromUtf8(dir_ + "/no/such/folder/combine.dat").c_str());
  EXPECT_FALSE(WriteCombineControlFile(path, L"x"));
  bool logged = false;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    logged |= e.category == L"log" && e.text.rfind(L"cannot write the solver control file", 0) == 0;
  EXPECT_TRUE(logged);
}
