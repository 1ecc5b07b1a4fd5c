// The plug-in entry: registry, command table, ribbon hooks, code and language kinds, app object.
#include <host/host.h>
#include <zavshost.h>

#include "DesignTestSupport.h"
#include "dsnInterfaceImp.h"

using dsntest::DesignTest;

TEST_F(DesignTest, RegistryRefusesAnyNullPointerAndWritesNothing) {
  for (int mask = 0; mask < 8; ++mask) {
    int version = -5, flag = -5;
    wchar_t* name = nullptr;
    const int r = zavPluginRegistry(mask & 1 ? &version : nullptr, mask & 2 ? &flag : nullptr, mask & 4 ? &name : nullptr);
    if (mask == 7) {
      EXPECT_EQ(r, 0);
      EXPECT_EQ(version, 20110101);
      EXPECT_EQ(flag, 0);
      EXPECT_STREQ(name, L"zavdesign");
    } else {
      EXPECT_EQ(r, 0x20000007) << mask;
      EXPECT_EQ(version, -5) << mask;
      EXPECT_EQ(flag, -5) << mask;
      EXPECT_EQ(name, nullptr) << mask;
    }
  }
  EXPECT_EQ(zavVMCL(), 20180101);
}

TEST_F(DesignTest, CommandsAreRegisteredInTableOrderAndRemovedWithTheGroup) {
  const wchar_t* const expected[] = {
      L"dsndesign", L"dsnCalculatingPool_All", L"dsnCalculating_All", L"dsnCalculating_Cal_Design",
      L"dsnCalculating_Cal", L"dsnCalculating_Design", L"dsnCalculating_DesignByPara", L"dsnCalculating_DesignEnv",
      L"dsnCalculating_CalByParaZAVA", L"dsnCalculating_Cal_DesignByParaZAVA", L"dsnCalKXB", L"dsnPara",
      L"dsnCompare", L"dsnMidas", L"dsnEigenDis", L"dsnEigenNodeDis", L"dsnWriteMassJ", L"dsnWriteFlrMassCoe",
      L"dsndesignbystdnl", L"dsndesignbydsnnl", L"dsnctrl", L"dsntest", L"dsnExportDB"};
  int count = 0;
  const DsnCommand* commands = DesignCommands(count);
  ASSERT_EQ(count, 23);
  for (int i = 0; i < count; ++i) EXPECT_STREQ(commands[i].name, expected[i]) << i;
  EXPECT_EQ(PluginEntryDsn::Instance().RegisterCommands(), 1);
  EXPECT_TRUE(zavplat::host::HasCommand(L"zavdesign_dsnCalculating_Design"));
  EXPECT_EQ(PluginEntryDsn::Instance().UnregisterCommands(), 23);
  EXPECT_FALSE(zavplat::host::HasCommand(L"dsnCalculating_Design"));
}

TEST_F(DesignTest, RibbonHooksRememberTheAnalysisRibbon) {
  struct Step {
    bool in;
    const wchar_t* label;
    const wchar_t* remembered;
  };
  const Step steps[] = {
      {true, L"IDSPRE_ROOT", L"IDSPRE_ROOT"}, {true, L"IDOTHER", L"IDSPRE_ROOT"},
      {false, L"IDQT_MASONRY", L""},  // the label left is not compared with the remembered one
      {false, L"IDSPRE_ROOT", L""},   {true, L"IDQT_MASONRY", L"IDQT_MASONRY"},
      {false, L"IDOTHER", L"IDQT_MASONRY"},
  };
  PluginEntryDsn& p = PluginEntryDsn::Instance();
  for (const Step& s : steps) {
    if (s.in)
      p.OnRibbonSwitchIn(L"x", s.label);
    else
      p.OnRibbonSwitchOut(s.label);
    EXPECT_EQ(std::wstring(DesignRun().m_strRibbonLabel.GetString()), s.remembered) << s.label;
  }
}

TEST_F(DesignTest, CodeKindAndLanguageKindFollowTheHost) {
  const int types[][2] = {{0, 1}, {1, 2}, {2, 3}, {5, 1}};
  for (const auto& t : types) {
    zavplat::host::Config().codeType = t[0];
    DesignRun().m_ParaCtrl.m_nCodeKind = 3;
    DesignRun().ApplyHostSettings();
    EXPECT_EQ(dsnGetCodeKind(), t[1]) << t[0];
  }
  EXPECT_EQ(dsnGetLangKind(), 1);
  zavplat::host::Config().language = 1;
  DesignRun().ApplyHostSettings();
  EXPECT_EQ(dsnGetLangKind(), 2);
  zavplat::host::Config().language = 0;
  DesignRun().m_ParaCtrl.m_nSign_Language_English = 1;
  DesignRun().ApplyHostSettings();
  EXPECT_EQ(dsnGetLangKind(), 2);
}

TEST_F(DesignTest, SecondInitKeepsTheInterfaceObjectAndExitThenInitMakesAFreshOne) {
  CZAVDESIGNApp& app = CZAVDESIGNApp::Instance();
  dsnInterfaceImp* first = app.InterfaceObject();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(app.InitInstance());
  EXPECT_EQ(app.InterfaceObject(), first);
  EXPECT_EQ(dsnInterfaceImp::LiveCount(), 1);
  app.ExitInstance();
  EXPECT_EQ(app.InterfaceObject(), nullptr);
  EXPECT_EQ(dsnInterfaceImp::LiveCount(), 0);
  app.InitInstance();
  EXPECT_NE(app.InterfaceObject(), nullptr);
  EXPECT_EQ(dsnInterfaceImp::LiveCount(), 1);
}

TEST_F(DesignTest, UnloadReleasesEveryResultSet) {
  DesignRun().CreateResultReaders();
  EXPECT_EQ(DesignRun().m_mapFeaData.size(), 4u);
  PluginEntryDsn::Instance().OnUnload();
  EXPECT_TRUE(DesignRun().m_mapFeaData.empty());
  EXPECT_EQ(DesignRun().m_pFeaData, nullptr);
}

TEST_F(DesignTest, ControlDialogAndSpreadsheetTestChangeNothing) {
  dsnControl();
  EXPECT_TRUE(dsntest::Has(L"log", L"dialog ghDlgInnerPara (dsnctrl): not available"));
  zavplat::Transcript::Instance().Clear();
  int count = 0;
  const DsnCommand* commands = DesignCommands(count);
  commands[21].callback();  // "dsntest": the spreadsheet library is absent
  EXPECT_TRUE(zavplat::Transcript::Instance().Entries().empty());
}
