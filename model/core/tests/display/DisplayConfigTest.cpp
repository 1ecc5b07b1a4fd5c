#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <cadfw.h>
#include <host/host.h>
#include <win32/codepage.h>
#include <zavshost.h>

#include "display/DisplayConfig.h"
#include "display/SectionKindNames.h"

namespace {

class TempXml {
 public:
  TempXml() {
    char tmpl[] = "/tmp/zavdispXXXXXX";
    dir_ = ::mkdtemp(tmpl);
  }
  ~TempXml() {
    std::remove(path_.c_str());
    ::rmdir(dir_.c_str());
  }
  CString Write(const std::string& bytes) {
    path_ = dir_ + "/zavcad.xml";
    std::ofstream(path_, std::ios::binary) << bytes;
    return CString(zavplat::Utf8ToWide(path_).c_str());
  }
  const std::string& Dir() const { return dir_; }

 private:
  std::string dir_, path_;
};

std::string Utf8Bom(const std::wstring& text) { return "\xEF\xBB\xBF" + zavplat::WideToUtf8(text); }
std::string Utf16Bom(const std::wstring& text) { return "\xFF\xFE" + zavplat::WideToUtf16Le(text); }

const std::wstring kSample =
    L"<?xml version=\"1.0\"?>\n<Config>\n"
    L"<Layer>\n"
    L" <LayerItem><Name>Beam_Steel</Name><Color>4294967295</Color><Transparency>50</Transparency>"
    L"<Width>2</Width><Open>1</Open></LayerItem>\n"
    L" <LayerItem><Name>Beam_Concrete</Name><Width>3</Width><Open>0</Open></LayerItem>\n"
    L"</Layer>\n"
    L"<Component><ShowBeam>1</ShowBeam><ShowColumn>2</ShowColumn><ShowAsLine>1</ShowAsLine></Component>\n"
    L"<LoadComponent><ShowLoadDead>1</ShowLoadDead><Beam>1</Beam></LoadComponent>\n"
    L"<LoadFont><Width>300</Width><Height>400</Height></LoadFont>\n"
    L"<Other><LoadTextDist>10000</LoadTextDist><HideInnerSection>1</HideInnerSection></Other>\n"
    L"</Config>\n";

class DisplayConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { GetDisplayConfig().Reset(); }
  void TearDown() override { GetDisplayConfig().Reset(); }
  TempXml tmp;
};

}  // namespace

TEST_F(DisplayConfigTest, ReadsSectionsFromUtf8AndUtf16FilesWithByteOrderMarks) {
  for (const std::string& bytes : {Utf8Bom(kSample), Utf16Bom(kSample)}) {
    DisplayConfig cfg;
    ASSERT_TRUE(ReadDisplayConfig(tmp.Write(bytes), cfg));
    ASSERT_EQ(cfg.layers.size(), 2u);
    EXPECT_EQ(cfg.layers[0].Color, -1);  // an unsigned colour kept in 32 bits
    // A key that an item leaves out keeps the value of the item before.
    EXPECT_EQ(cfg.layers[1].Color, -1);
    EXPECT_EQ(cfg.layers[1].Transparency, 50);
    EXPECT_EQ(cfg.layers[1].Width, 3);
    EXPECT_EQ(cfg.component[6], 1);  // ShowBeam
    EXPECT_EQ(cfg.component[9], 2);  // ShowColumn stored as written
    EXPECT_EQ(cfg.loadFontWidth, 300);
    EXPECT_EQ(cfg.loadFontHeight, 400);
    EXPECT_EQ(cfg.loadComponent[18], 1);  // ShowLoadType
  }
}

TEST_F(DisplayConfigTest, Utf8FileOfMostlyChineseTextIsRead) {
  // Three bytes per character: a length check against bytes / 2 would refuse this file.
  std::wstring names;
  for (int i = 0; i < 200; ++i) names += L"<LayerItem><Name>梁钢筋混凝土构件图层</Name><Open>1</Open></LayerItem>";
  DisplayConfig cfg;
  ASSERT_TRUE(ReadDisplayConfig(tmp.Write(Utf8Bom(L"<根><Layer>" + names + L"</Layer></根>")), cfg));
  EXPECT_EQ(cfg.layers.size(), 200u);
  EXPECT_EQ(cfg.layers[0].Name, CString(L"梁钢筋混凝土构件图层"));
}

TEST_F(DisplayConfigTest, RejectedFilesKeepTheDefaults) {
  const std::string cases[] = {
      zavplat::WideToUtf16Le(kSample),            // UTF-16 without byte-order mark
      Utf8Bom(L"<Config><Component><ShowBeam>1"),  // broken
      Utf8Bom(L"<Config/>"),                       // no section
  };
  for (const std::string& bytes : cases) {
    DisplayConfig cfg;
    cfg.component[6] = 7;
    EXPECT_FALSE(ReadDisplayConfig(tmp.Write(bytes), cfg));
    EXPECT_EQ(cfg.component[6], 7);
  }
  DisplayConfig cfg;
  EXPECT_FALSE(ReadDisplayConfig(L"/nonexistent/zavcad.xml", cfg));
}

TEST_F(DisplayConfigTest, LaterSectionWinsAndLayerItemsAccumulate) {
  const std::wstring text =
      L"<C><Component><ShowBeam>1</ShowBeam></Component><Layer><LayerItem><Name>A</Name></LayerItem></Layer>"
      L"<Component><ShowWall>1</ShowWall></Component><Layer><LayerItem><Name>B</Name></LayerItem></Layer>"
      L"<LayerItem><Name>Outside</Name></LayerItem></C>";
  DisplayConfig cfg;
  ASSERT_TRUE(ReadDisplayConfig(tmp.Write(Utf8Bom(text)), cfg));
  EXPECT_EQ(cfg.component[3], 1);  // ShowWall of the later section
  EXPECT_EQ(cfg.component[6], 0);  // ShowBeam of the earlier one is gone
  ASSERT_EQ(cfg.layers.size(), 2u);
  EXPECT_EQ(cfg.layers[1].Name, CString(L"B"));
}

TEST_F(DisplayConfigTest, LoadsFromTheApplicationDataFolder) {
  zavplat::host::Config().appDataPath = zavplat::Utf8ToWide(tmp.Dir());
  tmp.Write(Utf8Bom(kSample));
  LoadDisplayConfig();
  int shown = -1;
  zavdisp::GetKindShown(12, shown);
  EXPECT_EQ(shown, 1);
  zavplat::host::Config().appDataPath.clear();
}

TEST_F(DisplayConfigTest, SwitchesAnswerOnOnlyForAStoredOne) {
  DisplayConfig& cfg = GetDisplayConfig();
  ASSERT_TRUE(ReadDisplayConfig(tmp.Write(Utf8Bom(kSample)), cfg));
  int shown = -1;
  zavdisp::GetKindShown(11, shown);
  EXPECT_EQ(shown, 0);  // stored 2
  zavdisp::SetKindShown(11, 2);
  EXPECT_EQ(cfg.component[9], 1);
  zavdisp::GetKindShown(4711, shown);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(zavdisp::IsShowAsLine(), 1);
  EXPECT_EQ(zavdisp::IsShowLoadDead(), 1);
  EXPECT_EQ(zavdisp::IsKindLoadComponentOn(12), 1);
  EXPECT_EQ(zavdisp::IsKindLoadComponentOn(14), 0);
  EXPECT_EQ(zavdisp::IsInnerSectionShown(), 0);
  zavdisp::SetKindLoadShown(65, 1);
  EXPECT_EQ(zavdisp::IsKindLoadShown(62), 1);  // slabs and cantilever slabs share one switch
}

TEST_F(DisplayConfigTest, LoadTextDistanceOutsideItsRangeBecomes200) {
  struct Case {
    int stored, read;
  } cases[] = {{0, 200}, {-5, 200}, {10001, 200}, {10000, 10000}, {1, 1}};
  for (const Case& c : cases) {
    GetDisplayConfig().other[4] = c.stored;
    EXPECT_EQ(zavdisp::GetLoadTextDist(), c.read) << c.stored;
    EXPECT_EQ(GetDisplayConfig().other[4], c.read);
  }
}

TEST(KindLayerNames, FollowKindSubKindAndVariant) {
  struct Case {
    int kind, sub, variant;
    const wchar_t* name;
  } cases[] = {
      {14, 6, 0, L"SubBeam_Concerte"}, {14, 5, 0, L"SubBeam_Steel"}, {12, 5, 6, L"yzgj"},
      {101, 0, 6, L"Raftslab"},        {1, 17, 0, L"Wall_Concrete_Brick"}, {1, 99, 0, L"Wall_Other"},
      {71, 3, 0, L"Load_dead"},        {71, -1, 0, L"Load_live"},   {71, 2, 0, L"Load_live"},
      {87, 4, 0, L"PetroDevice-4"},    {-2, -1, 0, L"Grid_Space"},  {-2, 7, 0, L"Grid_Aux"},
      {-1, 3, 0, L"NodeEon_Aux"},      {-1, 9, 0, L"keep"},         {4711, 0, 0, L"keep"},
      {67, 5, 0, L"Column_Steel"},     {183, 0, 6, L"SteelLadder"},
  };
  for (const Case& c : cases) {
    CString name = L"keep";
    GetKindLayerName(c.kind, c.sub, c.variant, name);
    EXPECT_EQ(name, CString(c.name)) << c.kind << "/" << c.sub << "/" << c.variant;
  }
}

TEST_F(DisplayConfigTest, LayerStyleIsFoundWithoutCaseAndMissingOnesGiveColourZero) {
  ASSERT_TRUE(ReadDisplayConfig(tmp.Write(Utf8Bom(kSample)), GetDisplayConfig()));
  CString name;
  int color = 9, width = 9, open = 9;
  float transparency = 9;
  GetKindLayerStyle(12, 5, 0, name, color, transparency, width, open);
  EXPECT_EQ(name, CString(L"Beam_Steel"));
  EXPECT_EQ(width, 2);
  EXPECT_FLOAT_EQ(transparency, 0.5f);
  SetLayerStyle(L"beam_steel", 7, 20, 4, 0);
  GetKindLayerStyle(12, 5, 0, name, color, transparency, width, open);
  EXPECT_EQ(color, 7);
  EXPECT_EQ(width, 4);

  name = L"key";
  color = width = open = 9;
  transparency = 9;
  GetKindLayerStyle(65, 0, 0, name, color, transparency, width, open);
  EXPECT_EQ(color, 0);
  EXPECT_EQ(width, 9);
  EXPECT_EQ(name, CString(L"key"));

  GetKindLayerStyle(-1, 2, 0, name, color, transparency, width, open);
  EXPECT_EQ(name, CString(L"NodeEon"));
  EXPECT_EQ(color, 4286945);
}

TEST(SectionKindNamesTable, ChineseAndEnglishTables) {
  ClearGIdNames();
  zavplat::host::Config().language = 0;
  BuildSectionKindNames();
  EXPECT_EQ(GetGIdName(11, 4), CString(L"4  正多边形"));
  EXPECT_EQ(GetGIdName(12, 4), CString(L"4   正多边形"));
  EXPECT_EQ(GetGIdName(12, 101), CString(L"101 不对称十工劲"));
  EXPECT_EQ(GetGIdName(11, 101), CString(L"101 不对称十字工劲"));
  EXPECT_EQ(GetGIdName(1, 32), CString(L"32 冷弯薄壁型钢组合墙"));
  EXPECT_EQ(GetGIdName(67, 2), CString(L"2 锥形柱帽"));
  for (int t : {102, 103, 104, 105, 301, 302, 50, 51}) EXPECT_FALSE(HasGIdName(12, t)) << t;
  EXPECT_FALSE(HasGIdName(13, 50));
  EXPECT_TRUE(HasGIdName(13, 301));

  ClearGIdNames();
  zavplat::host::Config().language = 1;
  BuildSectionKindNames();
  EXPECT_EQ(GetGIdName(11, 6), CString(L" 6 Four-winged"));
  EXPECT_EQ(GetGIdName(11, 26), CString(L"26 Steel"));
  EXPECT_EQ(GetGIdName(66, 1), CString(L"1 箱芯"));
  EXPECT_EQ(GetGIdName(67, 2), CString(L"2 锥形柱帽"));
  for (auto p : {std::pair{11, 50}, {11, 51}, {1, 31}, {11, 24}}) EXPECT_FALSE(HasGIdName(p.first, p.second));
  zavplat::host::Config().language = 0;
  ClearGIdNames();
}

TEST(LoadLayers, AnyVisibleLoadLayerCounts) {
  m4vDataBase* db = m4vDbAdministrator::GetWorkingDataBase();
  db->Clear();
  EXPECT_EQ(IsAnyLoadLayerVisible(), 0);
  m4vDbLayerTable* layers = db->GetLayertable();
  vDrawDbLayerTableRecord* dead = layers->GetLayer(layers->Add(L"Load_dead"));
  ASSERT_NE(dead, nullptr);
  EXPECT_EQ(IsAnyLoadLayerVisible(), 1);
  dead->setIsHidden(true);
  EXPECT_EQ(IsAnyLoadLayerVisible(), 0);
  // A layer named by its key counts when the named one is absent.
  layers->Add(L"81-0-1");
  EXPECT_EQ(IsAnyLoadLayerVisible(), 1);
  db->Clear();
  // The layers the loads are drawn on count too.
  layers = db->GetLayertable();
  layers->Add(L"ZAV_71_1_1");
  EXPECT_EQ(IsAnyLoadLayerVisible(), 1);
  db->Clear();
}

TEST(ModuleFolder, IsTheLibraryFolderWithItsSeparator) {
  CString folder;
  GetModuleFolder(folder);
  ASSERT_FALSE(folder.IsEmpty());
  EXPECT_EQ(folder[folder.GetLength() - 1], L'\\');
}
