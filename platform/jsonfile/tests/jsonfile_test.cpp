#include <jsonfile/JsonFile.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

std::string TempFile(const std::string& name, const std::string& text) {
  const auto dir = std::filesystem::temp_directory_path() / ("zav_jsonfile_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / name).string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(JsonFile, ReadsOneObjectAndRefusesEverythingElse) {
  const std::string deep = std::string(1001, '[') + std::string(1001, ']');
  struct Row {
    std::string text;
    bool ok;
    const char* errorPart;  // in the error's first line; "" for an empty error
  } rows[] = {
      {"{\"a\": [1, 2.5]}", true, ""},
      {"{\"a\": [1,\n 2,, 3]}", false, "Line 2"},
      {"[1, 2]", false, "not a JSON object"},
      {"", false, "Line 1"},
      {"{\"a\": " + deep + "}", false, "stackLimit"},  // the parser throws here: never out of the reader
  };
  int i = 0;
  for (const Row& r : rows) {
    Json::Value root;
    std::string error;
    const std::string path = TempFile("f" + std::to_string(i++) + ".json", r.text);
    EXPECT_EQ(zavplat::ReadJsonObject(path, root, error), r.ok) << r.text;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    if (*r.errorPart) EXPECT_NE(error.find(r.errorPart), std::string::npos) << error;
    else EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(root.isObject(), r.ok);
  }
  Json::Value root;
  std::string error;
  EXPECT_FALSE(zavplat::ReadJsonObject("/nonexistent/zav/none.json", root, error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

// Every typed read checks the kind of its value; the first wrong one refuses the file with its
// path. Missing values and null give the fallback.
TEST(JsonFile, TypedReadsNameTheFirstWrongValue) {
  using Read = std::function<void(const zavplat::JsonIn&)>;
  struct Row {
    const char* text;
    Read read;
    const char* error;  // "" when the read succeeds
  } rows[] = {
      {R"({"floors": [{"state": 1}, {"state": "x"}]})",
       [](const zavplat::JsonIn& r) { for (const auto f : r["floors"]) f["state"].Int(); },
       "floors[1].state: a whole number within the int range is expected, not text"},
      {R"({"floors": {"state": 1}})", [](const zavplat::JsonIn& r) { r["floors"].Size(); },
       "floors: a list is expected, not an object"},
      {R"({"n": [1, 2.5]})", [](const zavplat::JsonIn& r) { r["n"].Ints(); }, "n[1]: a whole number"},
      {R"({"n": 3000000000})", [](const zavplat::JsonIn& r) { r["n"].Int(); }, "n: a whole number"},
      {R"({"n": [0.5, "1"]})", [](const zavplat::JsonIn& r) { r["n"].Doubles(); }, "n[1]: a finite number is expected"},
      {R"({"n": [[1, 2], 3]})", [](const zavplat::JsonIn& r) { r["n"][1u][0u].Int(); }, "n[1]: a list is expected"},
      {R"({"a": 1})", [](const zavplat::JsonIn& r) { r["a"]["b"].Int(); }, "a: an object is expected, not a number"},
      {R"({"s": true})", [](const zavplat::JsonIn& r) { r["s"].String(); }, "s: text is expected, not true or false"},
      {R"({"a": null, "t": 3.0})",
       [](const zavplat::JsonIn& r) {
         EXPECT_EQ(r["a"].Int(7), 7);
         EXPECT_EQ(r["missing"]["deeper"][2u].Double(1.5), 1.5);
         EXPECT_TRUE(r["missing"].Doubles().empty());
         EXPECT_EQ(r["t"].Int(), 3);
         EXPECT_FALSE(r.Has("missing"));
       },
       ""},
  };
  int i = 0;
  for (const Row& row : rows) {
    std::string error;
    const bool ok = zavplat::ReadJsonFile(TempFile("t" + std::to_string(i++) + ".json", row.text), row.read, error);
    EXPECT_EQ(ok, !*row.error) << row.text;
    EXPECT_EQ(error.rfind(row.error, 0), 0u) << row.text << " -> " << error;
  }
}

TEST(JsonFile, NumbersAndFolderPaths) {
  std::string error;
  ASSERT_TRUE(zavplat::ReadJsonFile(TempFile("n.json", "{\"d\": [1, 2.5, -3], \"i\": [4, 5]}"),
                                    [](const zavplat::JsonIn& r) {
                                      EXPECT_EQ(r["d"].Doubles(), (std::vector<double>{1, 2.5, -3}));
                                      EXPECT_EQ(r["i"].Ints(), (std::vector<int>{4, 5}));
                                    },
                                    error));
  EXPECT_EQ(zavplat::JsonFileInFolder(L"", "x.json"), "");
  EXPECT_EQ(zavplat::JsonFileInFolder(L"/tmp/p", "x.json"), "/tmp/p/x.json");
  EXPECT_EQ(zavplat::JsonFileInFolder(L"/tmp/p/", "x.json"), "/tmp/p/x.json");
}

}  // namespace
