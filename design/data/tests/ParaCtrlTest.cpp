// The design control parameters and "dsnctrl.ini".
#include <win32/codepage.h>

#include "DesignTestSupport.h"
#include "ghParaCtrl.h"

namespace {

class ParaCtrlTest : public dsntest::DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    project_ = NewProject(3000);
  }
  std::string ProjectIni() const { return project_ + "dsnctrl.ini"; }
  std::string ConfigIni() const { return dir_ + "/config/dsnctrl.ini"; }
  static void WriteGbk(const std::string& path, const std::wstring& text) {
    dsntest::WriteFile(path, zavplat::WideToAnsi(text));
  }
  std::string project_;
};

}  // namespace

TEST_F(ParaCtrlTest, NoFileAnywhereGivesTheDefaultsAndSaveWritesTheFourSections) {
  ghParaCtrl p;
  p.m_nSign_ColPJWithRelM = 0;
  p.ReadIni();
  EXPECT_EQ(p.m_nSign_ColPJWithRelM, 1);
  EXPECT_EQ(p.m_nMaxThread, 1);
  EXPECT_FLOAT_EQ(p.m_nJointConColCoe, 1.0f);
  EXPECT_FALSE(std::filesystem::exists(ProjectIni()));
  p.SaveIni(0);
  const std::wstring text = zavplat::AnsiToWide(dsntest::ReadFile(ProjectIni()));
  // Sections in order, 210 keys in table order.
  std::vector<std::wstring> sections, keys;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    start = end + 1;
    if (line.empty()) continue;
    if (line[0] == L'[') sections.push_back(line);
    else keys.push_back(line.substr(0, line.find(L'=')));
  }
  EXPECT_EQ(sections, (std::vector<std::wstring>{L"[dsn]", L"[dsp]", L"[Spre]", L"[Detail]"}));
  ASSERT_EQ(keys.size(), 210u);
  const ghParaCtrl::Key* table = ghParaCtrl::Keys();
  for (int i = 0; i < 210; ++i) EXPECT_EQ(keys[i], table[i].key) << i;
  EXPECT_NE(text.find(L"m_nJointConColCoe=1.000"), std::wstring::npos);
  EXPECT_NE(text.find(L"m_xtol_ProCompare=50.000"), std::wstring::npos);
  EXPECT_NE(text.find(L"空间层网架下连多塔=0"), std::wstring::npos);
  EXPECT_FALSE(std::filesystem::exists(ConfigIni()));
}

TEST_F(ParaCtrlTest, FirstReadCopiesTheConfigurationFileAndMissingKeysDefault) {
  WriteGbk(ConfigIni(), L"[dsn]\r\nm_nMaxThread=4\r\n[dspShowOption_ComProperty]\r\nx=1\r\n");
  ghParaCtrl p;
  p.ReadIni();
  EXPECT_EQ(p.m_nMaxThread, 4);
  EXPECT_EQ(p.m_nSign_ColPJWithRelM, 1);
  const std::string copied = dsntest::ReadFile(ProjectIni());
  EXPECT_NE(copied.find("dspShowOption_ComProperty"), std::string::npos);
  // Once present, the project's file is never replaced by the copy.
  WriteGbk(ConfigIni(), L"[dsn]\r\nm_nMaxThread=9\r\n");
  p.ReadIni();
  EXPECT_EQ(p.m_nMaxThread, 4);
  // Writing keeps other sections.
  p.SaveIni(0);
  EXPECT_NE(dsntest::ReadFile(ProjectIni()).find("dspShowOption_ComProperty"), std::string::npos);
}

TEST_F(ParaCtrlTest, ValuesReadWithTheConversionRules) {
  WriteGbk(ProjectIni(), L"[dsn]\r\nm_nSign_ColPJWithRelM=\r\nm_nKTAdjustMaxFlr=12.7\r\nm_fColMinJKB=abc\r\n"
                         L"m_nCodeKind=3\r\n[Analysis]\r\nm_nCal_MassHasBase=3\r\n");
  ghParaCtrl p;
  p.ReadIni();
  EXPECT_EQ(p.m_nSign_ColPJWithRelM, 0);  // present and empty
  EXPECT_EQ(p.m_nKTAdjustMaxFlr, 12);
  EXPECT_EQ(p.m_fColMinJKB, 0.0f);
  EXPECT_EQ(p.m_nCal_MassHasBase, 1);  // "Analysis" is not read by ReadIni
  p.ReadAnalysisIni();
  EXPECT_EQ(p.m_nCal_MassHasBase, 3);
  // The run overwrites the code kind from the host.
  DesignRun().m_ParaCtrl = p;
  zavplat::host::Config().codeType = 0;
  DesignRun().ApplyHostSettings();
  EXPECT_EQ(DesignRun().m_ParaCtrl.m_nCodeKind, 1);
}

TEST_F(ParaCtrlTest, WrittenFormats) {
  ghParaCtrl p;
  p.m_fSingleWallPJ = 12.6f;
  p.m_xtol_ProCompare.SetA(0.0004);
  p.SaveIni(1);
  const std::string text = dsntest::ReadFile(ProjectIni());
  EXPECT_NE(text.find("m_fSingleWallPJ=13\r\n"), std::string::npos);
  EXPECT_NE(text.find("m_xtol_ProCompare=0.000\r\n"), std::string::npos);
  EXPECT_EQ(dsntest::ReadFile(ConfigIni()), text);  // both files hold the same values
  ghParaCtrl back;
  back.ReadIni();
  EXPECT_EQ(back.m_xtol_ProCompare.A(), 0.0);
  EXPECT_EQ(back.m_xtol_ProCompare.R(), 0.01);
  EXPECT_FLOAT_EQ(back.m_fSingleWallPJ, 13.0f);
}

TEST_F(ParaCtrlTest, EdgeMemberDefaultFollowsTheCustomisationSwitch) {
  ghParaCtrl p;
  p.m_nEdgeTextSwitch = 1;
  p.ReadIni();
  EXPECT_EQ(p.m_nSign_Edge, 1);
  p.SetDefault();
  EXPECT_EQ(p.m_nSign_Edge, 0);
}

TEST_F(ParaCtrlTest, SubModelFolderGetsTheConfigurationCopy) {
  WriteGbk(ConfigIni(), L"[dsn]\r\nm_nMaxThread=6\r\n");
  WriteGbk(ProjectIni(), L"[dsn]\r\nm_nMaxThread=2\r\n");
  dsntest::WriteFile(project_ + "spre.json", R"({"subModels": [{"number": 1, "folder": "tw1"}]})");
  std::filesystem::create_directories(project_ + "tw1");
  DesignRun().m_Tower.m_nCur = 1;
  ghParaCtrl p;
  p.ReadIni();
  EXPECT_EQ(p.m_nMaxThread, 6);
  EXPECT_TRUE(std::filesystem::exists(project_ + "tw1/dsnctrl.ini"));
}

TEST_F(ParaCtrlTest, FailedCopyAndWriteAreLogged) {
  dsntest::WriteFile(project_ + "spre.json", R"({"subModels": [{"number": 1, "folder": "missing"}]})");
  WriteGbk(ConfigIni(), L"[dsn]\r\nm_nMaxThread=6\r\n");
  DesignRun().m_Tower.m_nCur = 1;
  ghParaCtrl p;
  p.ReadIni();
  bool copyLogged = false;
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    copyLogged |= e.category == L"log" && e.text.rfind(L"dsnctrl.ini: cannot copy ", 0) == 0;
  EXPECT_TRUE(copyLogged);
}
