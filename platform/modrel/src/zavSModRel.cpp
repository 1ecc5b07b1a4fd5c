#include "zavSModRel.h"

#include <filesystem>
#include <map>
#include <utility>

#include <jsonfile/JsonFile.h>

#include <testkit/transcript.h>
#include <testkit/utf8.h>
#include <win32/files.h>

namespace {

struct Relations {
  std::function<std::wstring()> source;
  std::string path;
  std::filesystem::file_time_type stamp{};
  std::map<std::pair<int, int>, int> joints;  // (standard storey, model node) -> joint
};
Relations& R() {
  static Relations r;
  return r;
}

// Reads "modrel.json" ({"joints": [{"standard": 1, "node": 12, "joint": 3}]}) when it changed;
// a missing file gives no joints, a broken one is logged.
void Load() {
  Relations& r = R();
  const std::wstring folder = r.source ? r.source() : std::wstring();
  const std::string path = zavplat::JsonFileInFolder(folder, "modrel.json");
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) {
    r.joints.clear();
    r.path.clear();
    return;
  }
  const auto stamp = std::filesystem::last_write_time(path, ec);
  if (path == r.path && stamp == r.stamp) return;
  r.path = path;
  r.stamp = stamp;
  r.joints.clear();
  Json::Value root;
  std::string error;
  if (!zavplat::ReadJsonObject(path, root, error)) {
    zavplat::Transcript::Instance().Record(L"modrel", zavplat::WideFromUtf8("cannot read " + path));
    return;
  }
  for (const auto& j : root["joints"])
    r.joints[{j.get("standard", 0).asInt(), j.get("node", 0).asInt()}] = j.get("joint", 0).asInt();
}

}  // namespace

int StructModelRelationExport::RelUpFlr(int, void** out) {
  if (out) *out = nullptr;
  zavplat::Transcript::Instance().Record(L"log", L"member relations to the storeys above (zavSModRel): not available");
  return 0;
}

int StructModelRelationExport::JColumn(int standardStorey, int modelNode) {
  Load();
  const auto it = R().joints.find({standardStorey, modelNode});
  return it == R().joints.end() ? 0 : it->second;
}

namespace zavplat {
void ModRelSetFolderSource(std::function<std::wstring()> source) {
  R().source = std::move(source);
  R().path.clear();
  R().joints.clear();
}
}  // namespace zavplat
