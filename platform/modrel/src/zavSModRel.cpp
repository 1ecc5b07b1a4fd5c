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
// a missing file gives no joints, one that cannot be read as that is refused whole (an `error`
// entry naming it and its first wrong value): no joints.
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
  std::map<std::pair<int, int>, int> joints;
  const auto read = [&](const zavplat::JsonIn& root) {
    for (const zavplat::JsonIn j : root["joints"]) joints[{j["standard"].Int(), j["node"].Int()}] = j["joint"].Int();
  };
  if (!zavplat::ReadOutsideJsonFile(path, read)) return;
  r.joints = std::move(joints);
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
