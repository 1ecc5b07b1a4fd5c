#include "DrwData.h"

#include <filesystem>
#include <memory>

#include <jsonfile/JsonFile.h>

#include <zavshost.h>
#include <testkit/transcript.h>
#include <testkit/utf8.h>
#include <win32/files.h>

namespace {
struct DrwState {
  int precast = 0;
  int codeFamily = 0;
  int mergeByFloor = 0;
  int loaded = 0;
  std::vector<std::unique_ptr<drwModelFloor>> floors;
};
DrwState& S() {
  static DrwState s;
  return s;
}
std::function<std::wstring()>& FolderSource() {
  static std::function<std::wstring()> source;
  return source;
}
void Note(const std::wstring& text) { zavplat::Transcript::Instance().Record(L"drwdata", text); }

// Reads "drwdata.json" of the project folder: {"floors": [{"state": 1, "beams": [precast marks],
// "columns": [precast marks]}]}. A missing file gives no floors; a file that cannot be read as
// that is refused whole (an `error` entry naming it and its first wrong value): no floors.
void LoadFloors() {
  S().floors.clear();
  const std::wstring folder = FolderSource() ? FolderSource()() : std::wstring();
  if (folder.empty()) return;
  const std::string path = zavplat::JsonFileInFolder(folder, "drwdata.json");
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  std::vector<std::unique_ptr<drwModelFloor>> floors;
  const auto read = [&](const zavplat::JsonIn& root) {
    for (const zavplat::JsonIn f : root["floors"]) {
      auto floor = std::make_unique<drwModelFloor>();
      floor->m_nIndex = static_cast<int>(floors.size());
      floor->m_nState = f["state"].Int(1);
      floor->m_BeamPrecast = f["beams"].Ints();
      floor->m_ColumnPrecast = f["columns"].Ints();
      floors.push_back(std::move(floor));
    }
  };
  if (!zavplat::ReadOutsideJsonFile(path, read)) return;
  S().floors = std::move(floors);
}
}  // namespace

void drwModelFloor::Rebuild() {
  m_nState = 1;
  Note(L"Rebuild floor " + std::to_wstring(m_nIndex));
}
void drwModelFloor::Refresh(unsigned flags) {
  Note(L"Refresh floor " + std::to_wstring(m_nIndex) + L" " + std::to_wstring(flags));
}
void drwMGColCalcLen::RegenAllFrameData() { Note(L"RegenAllFrameData"); }
void vovRcCntCol::SetMegerByFloor(int merge) {
  S().mergeByFloor = merge;
  Note(L"SetMegerByFloor " + std::to_wstring(merge));
}
int vovRcCntCol::MegerByFloor() { return S().mergeByFloor; }
void drwCntBeam::SetDefaultGenMethod(int method) { Note(L"SetDefaultGenMethod " + std::to_wstring(method)); }

namespace zavplat {
void DrwSetFolderSource(std::function<std::wstring()> source) {
  FolderSource() = std::move(source);
  S().floors.clear();
}
}  // namespace zavplat

CString vivIduvazaVazi::GetAppConfigPath() { return QGetAppDataPath(); }

void drwProjectInfo::ClearData() {
  S().precast = 0;
  S().codeFamily = 0;
  S().floors.clear();
  S().loaded = 0;
  Note(L"ClearData");
}
int drwProjectInfo::LoadProjectInfo(const wchar_t* path) {
  Note(std::wstring(L"LoadProjectInfo ") + (path ? path : L"(current)"));
  LoadFloors();
  S().loaded = 1;
  return 1;
}
void drwProjectInfo::SetUsePrecastModule(int on) {
  S().precast = on;
  Note(L"SetUsePrecastModule " + std::to_wstring(on));
}
int drwProjectInfo::IsProjectLoaded() { return S().loaded; }
int drwProjectInfo::NumFloor() { return static_cast<int>(S().floors.size()); }
int drwProjectInfo::LoadOrRegenRcCntColBrace() { return 1; }
void drwProjectInfo::InitRcBeamFlrs(int flag) { Note(L"InitRcBeamFlrs " + std::to_wstring(flag)); }
drwModelFloor* drwProjectInfo::FloorAt(int index) {
  return index >= 0 && index < NumFloor() ? S().floors[static_cast<std::size_t>(index)].get() : nullptr;
}
void drwProjectInfo::SetCodeFamily(int family) {
  S().codeFamily = family;
  Note(L"SetCodeFamily " + std::to_wstring(family));
}
int drwProjectInfo::UsePrecastModule() { return S().precast; }
int drwProjectInfo::CodeFamily() { return S().codeFamily; }
