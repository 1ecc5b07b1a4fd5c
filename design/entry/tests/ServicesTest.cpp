// The service object: folders by sub-model state, folder helpers, translation, parameters.
#include <zav_spara/zavspara.h>

#include "DesignTestSupport.h"
#include "ghLanguage.h"
#include "ghMethod.h"
#include <win32/files.h>

namespace fs = std::filesystem;
using dsntest::DesignTest;

namespace {

std::wstring Path(int type) {
  CString p;
  ghMethod::Instance().GetCurProPath(type, p);
  return p.GetString();
}

const char kSPre[] = R"({"storeys": [{"number": 1, "towers": [{"tower": 1}, {"tower": 2}]}],
  "subModels": [{"number": 1, "folder": "tw1"}, {"number": 2, "folder": "tw2"}],
  "kindFolders": [{"level": 1, "kind": 2, "folder": "env1"}, {"level": 2, "kind": 1, "folder": "big"},
                  {"level": 0, "kind": 2, "folder": "damp"}, {"level": 0, "kind": 1, "folder": "noniso"}],
  "fewWallFolder": "fewwall", "undergroundFolder": "ugs"})";

}  // namespace

TEST_F(DesignTest, FolderTypesWithoutProject) {
  wchar_t cwd[1024] = {};
  GetCurrentDirectoryW(1024, cwd);  // the process's current folder in the platform's form
  const std::wstring c = cwd;
  EXPECT_EQ(Path(1), c);
  EXPECT_EQ(Path(2), c + L"\\中间数据");
  EXPECT_EQ(Path(3), c + L"\\设计结果");
  EXPECT_EQ(Path(4), c + L"\\计算书");
  EXPECT_EQ(Path(5), c + L"\\计算书\\上部");
  EXPECT_EQ(Path(9), c);
}

TEST_F(DesignTest, SubModelFolderPrecedence) {
  const std::string folder = NewProject(3000);
  dsntest::WriteFile(folder + "spre.json", kSPre);
  const std::wstring p = zavplat::WideFromUtf8(folder);
  ghDesignRun& run = DesignRun();
  run.m_Tower.m_nCur = 2;
  EXPECT_EQ(Path(1), p + L"tw2");
  run.m_Pool.m_nCur = 1;
  EXPECT_EQ(Path(2), p + L"ugs/中间数据");  // the pool wins over the tower
  run.m_Damp.m_nCur = 1;
  EXPECT_EQ(Path(1), p + L"damp");
  run.m_Iso.m_nCur = 11;
  EXPECT_EQ(Path(1), p + L"noniso");
  run.m_Env.m_nCur = 1;
  EXPECT_EQ(Path(1), p + L"env1");
  run.m_Single.m_nCur = 1;
  EXPECT_EQ(Path(1), p + L"tw1");
  run.m_Portal.m_nCur = 2;
  EXPECT_EQ(Path(1), p + L"tw2");
  run.m_nSQKJRunning = 1;
  EXPECT_EQ(Path(1), p + L"fewwall");
  run.m_nCalcFlag = 2;
  run.m_strCalcPath = L"/masonry/x";
  EXPECT_EQ(Path(3), L"/masonry/x/设计结果");
  run.m_nOptRunning = 1;  // the optimisation folder lies under the project folder, even in a tower run
  EXPECT_EQ(Path(2), p + L"dsnOpt/中间数据");
}

TEST_F(DesignTest, SubModelFolderOutsideTheProjectIsRefused) {
  const std::string folder = NewProject(3000);
  dsntest::WriteFile(folder + "spre.json",
                     R"({"subModels": [{"number": 1, "folder": "/etc"}, {"number": 2, "folder": "a/../../x"}]})");
  const std::wstring p = zavplat::WideFromUtf8(folder);
  for (int n : {1, 2}) {
    DesignRun().m_Tower.m_nCur = n;
    EXPECT_EQ(Path(1), p) << n;
  }
  EXPECT_TRUE(dsntest::Has(L"log", L"sub-model folder refused (not inside the project folder): /etc"));
}

TEST_F(DesignTest, CopyFolderGoesOnAfterAnEmptySubFolderAndDeleteKeepsLinkedTrees) {
  const std::string src = dir_ + "/src", dst = dir_ + "/dst", outside = dir_ + "/outside";
  fs::create_directories(src + "/a_empty");
  dsntest::WriteFile(src + "/z/file.txt", "z");
  dsntest::WriteFile(src + "/top.txt", "t");
  dsntest::WriteFile(outside + "/keep.txt", "k");
  fs::create_directory_symlink(outside, src + "/link");
  ghMethod& m = ghMethod::Instance();
  EXPECT_TRUE(m.CopyFolder(CString(zavplat::WideFromUtf8(src).c_str()), CString(zavplat::WideFromUtf8(dst).c_str()), FALSE));
  EXPECT_TRUE(fs::is_directory(dst + "/a_empty"));
  EXPECT_EQ(dsntest::ReadFile(dst + "/z/file.txt"), "z");
  EXPECT_EQ(dsntest::ReadFile(dst + "/top.txt"), "t");
  EXPECT_FALSE(m.CopyFolder(CString(), CString(L"/tmp"), FALSE));
  EXPECT_TRUE(m.DeleteFolder(CString(zavplat::WideFromUtf8(src).c_str())));
  EXPECT_FALSE(fs::exists(src));
  EXPECT_EQ(dsntest::ReadFile(outside + "/keep.txt"), "k");
}

TEST_F(DesignTest, TranslationTable) {
  const std::string file = dir_ + "/lang.txt";
  std::u16string rows = u"\uFEFFa$a&中文$中文$Chinese\r\n"
                        u"a$a&中文$重复$Again\r\n"     // a repeated key adds nothing
                        u"b$b&短\r\n"                  // fewer than four fields: skipped
                        u"$$c$c&二$二$$Two$x\r\n";     // runs of separators count as one
  std::string bytes(reinterpret_cast<const char*>(rows.data()), rows.size() * 2);
  dsntest::WriteFile(file, bytes);
  ghLanguage& lang = DesignRun().m_Language;
  ASSERT_TRUE(lang.ReadFileAt(CString(zavplat::WideFromUtf8(file).c_str())));
  ghMethod& m = ghMethod::Instance();
  struct Row {
    int kind;
    const wchar_t* text;
    const wchar_t* result;
  };
  const Row rows2[] = {
      {1, L"a&中文", L"中文"}, {2, L"a&中文", L"Chinese"}, {2, L"c&二", L"Two"}, {2, L"b&短", L"短"},
      {2, L"A&中文", L"中文"},  // case matters
      {2, L"无键", L"无键"},    {2, L"k&", L""},          {2, L"", L""},   {2, L"k&x&y", L"x&y"},
      {3, L"a&中文", L"中文"},
  };
  for (const Row& r : rows2) {
    lang.m_nKind = r.kind;
    EXPECT_EQ(std::wstring(m.TranWord(L"k", r.text).GetString()), r.result) << r.text;
  }
  lang.m_nKind = 2;
  EXPECT_EQ(lang.m_mapEnglish.count(L"b&短"), 1u);  // a miss is remembered
  EXPECT_EQ(lang.m_mapChinese.count(L"b&短"), 0u);
  EXPECT_EQ(m.GetYesNoStr(1), L"yes");
  lang.m_nKind = 1;
  EXPECT_EQ(m.GetYesNoStr(0), L"否");
  EXPECT_FALSE(lang.ReadFileAt(L"/nonexistent/dsnLang.txt"));
}

TEST_F(DesignTest, TranslationFileInUtf8WithMarkAndInstalledBesideTheLibrary) {
  const std::string file = dir_ + "/lang8.txt";
  dsntest::WriteFile(file, "\xEF\xBB\xBFk$k&数据$数据$Data\n");
  ghLanguage& lang = DesignRun().m_Language;
  lang.ReadFileAt(CString(zavplat::WideFromUtf8(file).c_str()));
  lang.m_nKind = 2;
  EXPECT_EQ(lang.Translate(L"k&数据"), L"Data");
  lang.Clear();
  lang.ReadFile();  // Language/dsnLang.txt beside libZAVDESIGN.so
  EXPECT_EQ(ghMethod::Instance().Tran(L"dsn_other", L"数据准备"), L"Data preparation");
}

TEST_F(DesignTest, ParameterValuesByType) {
  EXPECT_EQ(ghMethod::GetIntVariant(nullptr), 0);
  VARIANT v{};
  v.vt = VT_R4;
  v.fltVal = 2.5f;
  EXPECT_EQ(ghMethod::GetIntVariant(&v), 0);
  EXPECT_FLOAT_EQ(ghMethod::GetFloatVariant(&v), 2.5f);
  v.vt = VT_I4;
  v.lVal = 7;
  EXPECT_EQ(ghMethod::GetIntVariant(&v), 7);
  EXPECT_EQ(ghMethod::GetFloatVariant(&v), 0.0f);
  EXPECT_TRUE(ghMethod::GetCharVariant(&v).IsEmpty());
}

TEST_F(DesignTest, SubModelNamesAndHostEditions) {
  EXPECT_EQ(ghMethod::GetXNSJBLNoByStr(L"大震不屈服"), 3);
  EXPECT_EQ(ghMethod::GetXNSJGZNoByStr(L"大震不屈服"), 3);
  EXPECT_EQ(ghMethod::GetXNSJGZNoByStr(L"非隔震"), 11);
  EXPECT_EQ(ghMethod::GetXNSJBLNoByStr(L"非隔震"), 0);
  EXPECT_EQ(ghMethod::GetPoolNoByStr(L"线性模型 "), 0);
  EXPECT_EQ(ghMethod::GetJZStrByNo(1), L"减震小震模型");
  zavplat::host::Config().edition = L"zavpool";
  EXPECT_EQ(ghMethod::IsPoolHost(), 0);  // compared with case
  zavplat::host::Config().edition = ghMethod::kPoolEdition;
  EXPECT_EQ(ghMethod::IsPoolHost(), 1);
  EXPECT_EQ(ghMethod::IsQuirelHost(), 0);
}

TEST_F(DesignTest, ThreadCountRule) {
  zavplat::SetProcessorCountSource([]() -> DWORD { return 8; });
  struct Row {
    int maxThread, threads;
    bool dynamic;
  };
  for (const Row& r : {Row{0, 8, true}, Row{4, 4, false}, Row{16, 8, false}, Row{-3, 1, false}}) {
    DesignRun().m_ParaCtrl.m_nMaxThread = r.maxThread;
    DesignRun().SetThreadCount();
    EXPECT_EQ(DesignRun().m_nThreadsUsed, r.threads) << r.maxThread;
    EXPECT_EQ(DesignRun().m_bDynamicThreads, r.dynamic) << r.maxThread;
  }
  zavplat::SetProcessorCountSource(nullptr);
  DesignRun().m_ParaCtrl.m_nCodeYear = 2002;
  DesignRun().SetThreadCount();
  EXPECT_EQ(DesignRun().m_ParaCtrl.m_fCoverAdd, 0.0f);
}

TEST_F(DesignTest, StoreyTextOfTheCustomDesign) {
  EXPECT_EQ(ghDesignRun::ParseFloorText(L"1-3, 5 7-7"), (std::set<int>{1, 2, 3, 5, 7}));
  EXPECT_EQ(ghDesignRun::ParseFloorText(L"4"), (std::set<int>{4}));
}
