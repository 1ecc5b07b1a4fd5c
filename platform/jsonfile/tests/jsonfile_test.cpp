#include <jsonfile/JsonFile.h>

#include <filesystem>
#include <fstream>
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
  struct Row {
    const char* text;
    bool ok;
    const char* errorPart;  // in the error's first line; "" for an empty error
  } rows[] = {
      {"{\"a\": [1, 2.5]}", true, ""},
      {"{\"a\": [1,\n 2,, 3]}", false, "Line 2"},
      {"[1, 2]", false, ""},
      {"", false, "Line 1"},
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
}

TEST(JsonFile, NumbersAndFolderPaths) {
  Json::Value root;
  std::string error;
  ASSERT_TRUE(zavplat::ReadJsonObject(TempFile("n.json", "{\"d\": [1, 2.5, -3], \"i\": [4, 5]}"), root, error));
  EXPECT_EQ(zavplat::JsonDoubles(root["d"]), (std::vector<double>{1, 2.5, -3}));
  EXPECT_EQ(zavplat::JsonInts(root["i"]), (std::vector<int>{4, 5}));
  EXPECT_TRUE(zavplat::JsonInts(root["missing"]).empty());
  EXPECT_EQ(zavplat::JsonFileInFolder(L"", "x.json"), "");
  EXPECT_EQ(zavplat::JsonFileInFolder(L"/tmp/p", "x.json"), "/tmp/p/x.json");
  EXPECT_EQ(zavplat::JsonFileInFolder(L"/tmp/p/", "x.json"), "/tmp/p/x.json");
}

}  // namespace
