#include "jsonfile/JsonFile.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <win32/files.h>

namespace zavplat {

bool ReadJsonObject(const std::string& path, Json::Value& root, std::string& error) {
  root = Json::Value();
  error.clear();
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  if (in) text << in.rdbuf();
  const std::string t = text.str();
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  const bool parsed = reader->parse(t.data(), t.data() + t.size(), &root, &errors);
  if (parsed && root.isObject()) return true;
  error = errors.substr(0, errors.find('\n'));
  root = Json::Value();
  return false;
}

std::vector<double> JsonDoubles(const Json::Value& v) {
  std::vector<double> out;
  for (const auto& x : v) out.push_back(x.asDouble());
  return out;
}

std::vector<int> JsonInts(const Json::Value& v) {
  std::vector<int> out;
  for (const auto& x : v) out.push_back(x.asInt());
  return out;
}

std::string JsonFileInFolder(const std::wstring& folder, const std::string& name) {
  if (folder.empty()) return std::string();
  std::string path = ToHostPath(folder);
  if (path.back() != '/') path += '/';
  return path + name;
}

}  // namespace zavplat
