// The project's parameter set: missing versus 0, setters, the record layout, the JSON file.
#include <afx.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "testkit/file_size_limit.h"
#include "testkit/transcript.h"
#include "win32/codepage.h"
#include "zav_spara/zavspara.h"

namespace fs = std::filesystem;

namespace {

class SParaStore : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("spara_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    zavplat::SParaSetProjectFileSource(nullptr);
    zavplat::SParaResetToDefaults();
    zavplat::Transcript::Instance().Clear();
  }
  void TearDown() override {
    zavplat::SParaSetProjectFileSource(nullptr);
    zavplat::SParaResetToDefaults();
    fs::remove_all(dir_);
  }
  // The project file name (no extension) of a project in the test folder.
  std::wstring Project(const std::string& name) const {
    return zavplat::Utf8ToWide((dir_ / name).string());
  }
  void UseProject(const std::wstring& name) {
    zavplat::SParaSetProjectFileSource([name] { return name; });
  }
  bool Logged(const std::wstring& part) const {
    for (const auto& e : zavplat::Transcript::Instance().Entries())
      if (e.category == L"log" && e.text.find(part) != std::wstring::npos) return true;
    return false;
  }
  fs::path dir_;
};

}  // namespace

TEST_F(SParaStore, MissingIsNotZero) {
  zavplat::SParaRemove(601);
  EXPECT_EQ(zavGetSPara(601), nullptr);
  zavSetSPara(601, 0);
  const VARIANT* v = zavGetSPara(601);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->vt, VT_I4);
  EXPECT_EQ(v->lVal, 0);
  EXPECT_EQ(zavGetSPara(99999), nullptr);
}

TEST_F(SParaStore, SettersKeepTheirTypeAndTheValueSitsEightBytesIn) {
  struct Case {
    int number;
    VARTYPE vt;
    int32_t bits;  // the 4 bytes at offset 8
  };
  zavSetSPara(617, 1);
  zavSetSPara(202, 0.55f);
  zavSetSPara(109, -3.25);  // a double literal stores the float form
  float f055 = 0.55f, fm325 = -3.25f;
  int32_t b055, bm325;
  std::memcpy(&b055, &f055, 4);
  std::memcpy(&bm325, &fm325, 4);
  for (const Case& c : {Case{617, VT_I4, 1}, Case{202, VT_R4, b055}, Case{109, VT_R4, bm325}}) {
    const VARIANT* v = zavGetSPara(c.number);
    ASSERT_NE(v, nullptr) << c.number;
    uint16_t type;
    int32_t bits;
    std::memcpy(&type, v, 2);
    std::memcpy(&bits, reinterpret_cast<const char*>(v) + 8, 4);
    EXPECT_EQ(type, c.vt) << c.number;
    EXPECT_EQ(bits, c.bits) << c.number;
  }
  // a setter replaces the type too
  zavSetSPara(617, 2.0f);
  EXPECT_EQ(zavGetSPara(617)->vt, VT_R4);
}

TEST_F(SParaStore, ArraysTextsAndTheOrderedMap) {
  zavplat::SParaSet(1503, zavSParaEntry::IntArray({4, 5, 6}));
  zavplat::SParaSet(1507, zavSParaEntry::FloatArray({6, 1, 10, 20, 30, 45, 1, 0}));
  zavplat::SParaSet(1506, zavSParaEntry::TextArray({L"D:\\工程\\模型A", L""}));
  zavplat::SParaSet(1806, zavSParaEntry::Text(L"鉴定"));

  const auto* ints = static_cast<const int32_t*>(zavGetSPara(1503)->byref);
  EXPECT_EQ(ints[0], 3);
  EXPECT_EQ(ints[3], 6);
  const auto* m = static_cast<const float*>(zavGetSPara(1507)->byref);
  EXPECT_EQ(m[0], 8.0f);  // count of what follows
  EXPECT_EQ(m[1], 6.0f);  // columns
  EXPECT_EQ(m[2], 1.0f);  // rows
  EXPECT_EQ(m[3 + 3], 45.0f);
  EXPECT_STREQ(zavGetSPara(1806)->bstrVal, L"鉴定");

  CStringArray paths;
  paths.Add(L"stale");
  EXPECT_EQ(zavGetStringVectorSPara(1506, paths), 2);
  ASSERT_EQ(paths.GetSize(), 2);
  EXPECT_EQ(paths[0], CString(L"D:\\工程\\模型A"));
  EXPECT_EQ(zavGetStringVectorSPara(101, paths), 0);  // not a text vector
  EXPECT_EQ(paths.GetSize(), 0);

  const zavSParaMapType* map = zavSParaMap();
  ASSERT_NE(map, nullptr);
  int last = -1;
  for (const auto& [number, value] : *map) {
    EXPECT_LT(last, number);
    last = number;
  }
  EXPECT_EQ(map->at(1503).vt, SPARA_VT_I4_ARRAY);
}

TEST_F(SParaStore, JsonRoundTripKeepsEveryValueExactly) {
  zavSParaMapType set = zavplat::SParaDefaults();
  set[1806] = zavSParaEntry::Text(L"加固后 \"影响\"系数\n第二行");
  set[1506] = zavSParaEntry::TextArray({L"模型一", L"", L"model 2"});
  set[111] = zavSParaEntry::FloatArray({4.7f, 9.0f, 12.2f, 0.1f, -1e-7f, 3.4028235e38f});
  set[2234] = zavSParaEntry::IntArray({5, 6, -2147483647 - 1});
  set[541] = zavSParaEntry::Float(0.0002f);
  set[709] = zavSParaEntry::Int(2147483647);
  const std::string json = zavplat::SParaToJson(set);
  EXPECT_NE(json.find("加固后"), std::string::npos);  // Chinese stays readable in the file
  const zavSParaMapType back = zavplat::SParaFromJson(json);
  ASSERT_EQ(back.size(), set.size());
  for (const auto& [number, value] : set) {
    auto it = back.find(number);
    ASSERT_NE(it, back.end()) << number;
    EXPECT_TRUE(it->second == value) << number;
  }
  EXPECT_STREQ(back.at(1806).bstrVal, L"加固后 \"影响\"系数\n第二行");  // record re-pointed
}

TEST_F(SParaStore, JsonThatIsNotAParameterSetIsRefused) {
  const char* bad[] = {
      "",
      "[]",
      "{\"format\":\"other\",\"version\":1,\"parameters\":[]}",
      "{\"format\":\"zavSPara\",\"version\":1,\"parameters\":[{\"number\":1,\"type\":3,\"value\":\"x\"}]}",
      "{\"format\":\"zavSPara\",\"version\":1,\"parameters\":[{\"number\":1,\"type\":77,\"value\":1}]}",
      "{\"format\":\"zavSPara\",\"version\":1,\"parameters\":[{\"number\":1,\"type\":3,\"value\":1},"
      "{\"number\":1,\"type\":3,\"value\":2}]}",
      "{\"format\":\"zavSPara\",\"version\":1,\"parameters\":[{\"number\":1,\"type\":4,\"value\":1e39}]}",
      "{\"format\":\"zavSPara\",\"version\":1,\"parameters\":[{\"number\":1,\"type\":8196,\"value\":[1,-4e38]}]}",
  };
  for (const char* text : bad) EXPECT_THROW(zavplat::SParaFromJson(text), std::runtime_error) << text;
}

TEST_F(SParaStore, SaveAndReloadFollowTheProjectFile) {
  const std::wstring a = Project("工程A"), b = Project("projB");
  UseProject(a);
  ASSERT_EQ(zavSParaReload(), 1);  // no file yet: a new project
  zavSetSPara(709, 7);
  zavSetSPara(710, 0.5f);
  zavplat::SParaRemove(601);
  ASSERT_EQ(zavSParaSave(), 1);
  EXPECT_TRUE(fs::exists(dir_ / "工程A.spara.json"));

  UseProject(b);
  ASSERT_EQ(zavSParaReload(), 1);
  EXPECT_EQ(zavGetSPara(709), nullptr);  // B has its own (default) set
  EXPECT_NE(zavGetSPara(601), nullptr);

  UseProject(a);
  ASSERT_EQ(zavSParaReload(), 1);
  EXPECT_EQ(zavGetSPara(709)->lVal, 7);
  EXPECT_EQ(zavGetSPara(710)->fltVal, 0.5f);
  EXPECT_EQ(zavGetSPara(601), nullptr);  // still missing, not 0
  EXPECT_EQ(zavGetSPara(644)->lVal, 388977);
}

TEST_F(SParaStore, EveryChangeOfTheSetAdvancesTheGeneration) {
  // Readers keep values they read until the generation moves: every way of changing the set must
  // move it, and reading must not.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"int", [] { zavSetSPara(709, 7); }},
      {"float", [] { zavSetSPara(710, 0.5f); }},
      {"entry", [] { zavplat::SParaSet(316, zavSParaEntry::FloatArray({15, 30})); }},
      {"remove", [] { zavplat::SParaRemove(601); }},
      {"clear", [] { zavplat::SParaClear(); }},
      {"defaults", [] { zavplat::SParaResetToDefaults(); }},
      {"reload", [] { zavSParaReload(); }},
  };
  for (const auto& [name, change] : changes) {
    const uint64_t before = zavplat::SParaGeneration();
    zavGetSPara(709);
    EXPECT_EQ(zavplat::SParaGeneration(), before) << name;
    change();
    EXPECT_NE(zavplat::SParaGeneration(), before) << name;
  }
}

TEST_F(SParaStore, WithoutAProjectSaveRefuses) {
  EXPECT_EQ(zavSParaSave(), 0);
  EXPECT_TRUE(Logged(L"not saved"));
}

TEST_F(SParaStore, UnreadableFileGivesDefaultsAndIsKeptAside) {
  const std::wstring p = Project("broken");
  {
    std::ofstream out(dir_ / "broken.spara.json");
    out << "{ not json";
  }
  UseProject(p);
  zavSetSPara(101, 10102);
  EXPECT_EQ(zavSParaReload(), 0);
  EXPECT_EQ(zavGetSPara(101)->lVal, 10101);
  EXPECT_TRUE(Logged(L"cannot read"));
  ASSERT_EQ(zavSParaSave(), 1);
  std::ifstream kept(dir_ / "broken.spara.json.unreadable");
  std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "{ not json");
  EXPECT_EQ(zavSParaReload(), 1);
}

TEST_F(SParaStore, NamesBucklingAndWhatIsNotBuilt) {
  EXPECT_EQ(zavGetParaName(60301), CString(L"60301"));
  zavplat::SParaSetOptionName(10101, L"框架结构");
  EXPECT_EQ(zavGetParaName(10101), CString(L"框架结构"));

  CStringArray names;
  float factors[200] = {};
  EXPECT_EQ(GetBucklingLoadComb(names, factors), 0);
  zavplat::SParaSetBucklingLoadComb({{L"1.0恒+1.0活", 1.0f}, {L"1.0恒", 2.5f}});
  EXPECT_EQ(GetBucklingLoadComb(names, factors), 2);
  EXPECT_EQ(names[1], CString(L"1.0恒"));
  EXPECT_EQ(factors[1], 2.5f);
  EXPECT_EQ(GetBucklingLoadComb(names, factors, 1), 1);
  zavplat::SParaSetBucklingLoadComb({});

  EXPECT_EQ(zavSParaRefreshByModelChange(), 0);
  EXPECT_TRUE(Logged(L"not available"));
  EXPECT_EQ(zavShowParaDlg(1), 2);
}

// A float the file cannot hold is refused where it is set: the parameter keeps its value, the
// refusal is logged, and the set still saves and reads back.
TEST_F(SParaStore, AFloatBeyondTheFloatRangeIsNotSet) {
  UseProject(Project("range"));
  struct Row {
    const char* what;
    std::function<void()> set;
    int number;
  } rows[] = {
      {"double 1e39", [] { zavSetSPara(710, 1e39); }, 710},
      {"double -inf", [] { zavSetSPara(710, -std::numeric_limits<double>::infinity()); }, 710},
      {"double NaN", [] { zavSetSPara(710, std::numeric_limits<double>::quiet_NaN()); }, 710},
      {"float inf", [] { zavSetSPara(710, std::numeric_limits<float>::infinity()); }, 710},
      {"float list", [] { zavplat::SParaSet(111, zavSParaEntry::FloatArray({1.0f, std::numeric_limits<float>::infinity()})); }, 111},
  };
  zavSetSPara(710, 0.5f);
  zavplat::SParaSet(111, zavSParaEntry::FloatArray({4.7f}));
  for (const Row& row : rows) {
    const zavSParaEntry before = *zavplat::SParaFind(row.number);
    zavplat::Transcript::Instance().Clear();
    row.set();
    EXPECT_TRUE(*zavplat::SParaFind(row.number) == before) << row.what;
    EXPECT_TRUE(Logged(L"beyond the float range")) << row.what;
  }
  zavSetSPara(710, 3.4e38);  // within the range: set
  EXPECT_EQ(zavGetSPara(710)->fltVal, 3.4e38f);
  ASSERT_EQ(zavSParaSave(), 1);
  ASSERT_EQ(zavSParaReload(), 1);
  EXPECT_EQ(zavGetSPara(710)->fltVal, 3.4e38f);
  EXPECT_EQ(zavGetSPara(111)->vt, SPARA_VT_R4_ARRAY);
}

// A save that cannot be done whole leaves the old file byte for byte, no temporary beside it,
// answers 0 and says why. Its temporary has a name of its own: a link left where a fixed name
// would be is never written through.
TEST_F(SParaStore, AFailedSaveLeavesTheOldFileWholeAndSaysWhy) {
  const std::wstring p = Project("full");
  UseProject(p);
  ASSERT_EQ(zavSParaSave(), 1);
  const fs::path file = dir_ / "full.spara.json";
  const auto bytes = [](const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = bytes(file);
  ASSERT_GT(before.size(), 4096u);
  zavSetSPara(709, 8);
  {
    zavplat::ScopedFileSizeLimit disk(4096);
    EXPECT_EQ(zavSParaSave(), 0);
  }
  EXPECT_EQ(bytes(file), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), {}), 1);
  EXPECT_NE(zavplat::SParaLastSaveError().find(L"cannot write " + p + L".spara.json: "), std::wstring::npos)
      << zavplat::SParaLastSaveError();
  // An error entry (the run fails), not a log line.
  const auto& entries = zavplat::Transcript::Instance().Entries();
  EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const auto& e) {
    return e.category == L"error" && e.text == L"zavSPara: " + zavplat::SParaLastSaveError();
  }));

  std::ofstream(dir_ / "other.txt") << "keep";
  fs::create_symlink(dir_ / "other.txt", dir_ / "full.spara.json.part");
  ASSERT_EQ(zavSParaSave(), 1);
  EXPECT_TRUE(zavplat::SParaLastSaveError().empty());
  EXPECT_EQ(bytes(dir_ / "other.txt"), "keep");
  ASSERT_EQ(zavSParaReload(), 1);
  EXPECT_EQ(zavGetSPara(709)->lVal, 8);
}
