#include "DrwData.h"

#include <algorithm>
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

// A continuous beam of "drwdata.json": {"segments": [PMNo...], "reversed": [PMNo...],
// "supports": [code per boundary: 0, 2 beam, 3 column, 9 wall], "nonFrame": 0, "spans": [{"segments": [first, last],
// "cantilever": [mark, second mark]}]}.
drwCntBeam ReadCntBeam(const zavplat::JsonIn& c) {
  drwCntBeam b;
  b.m_nNonFrame = c["nonFrame"].Int(0);
  b.m_Segments = c["segments"].Ints();
  const std::vector<int> reversed = c["reversed"].Ints();
  for (int pm : b.m_Segments)
    b.m_Reversed.push_back(std::find(reversed.begin(), reversed.end(), pm) != reversed.end() ? 1 : 0);
  b.m_Supports = c["supports"].Ints();
  b.m_Supports.resize(b.m_Segments.size() + 1, 0);
  for (const zavplat::JsonIn s : c["spans"]) {
    const std::vector<int> range = s["segments"].Ints();
    const std::vector<int> marks = s["cantilever"].Ints();
    drwCntSpan span;
    span.m_nFirst = range.empty() ? 0 : range[0];
    span.m_nLast = range.size() > 1 ? range[1] : span.m_nFirst;
    span.m_nCantilever = marks.empty() ? 0 : marks[0];
    span.m_nCantilever2 = marks.size() > 1 ? marks[1] : 0;
    b.m_Spans.push_back(span);
  }
  return b;
}

// Reads "drwdata.json" of the project folder: {"floors": [{"state": 1, "beams": [precast marks],
// "columns": [precast marks], "cntBeams": [continuous beams]}]}. A missing file gives no floors; a
// file that cannot be read as that is refused whole (an `error` entry naming it and its first
// wrong value): no floors.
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
      for (const zavplat::JsonIn c : f["cntBeams"]) floor->m_CntBeams.push_back(ReadCntBeam(c));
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
const drwCntSpan* drwCntBeam::SpanOf(int position) const {
  for (const drwCntSpan& s : m_Spans)
    if (position >= s.m_nFirst && position <= s.m_nLast) return &s;
  return nullptr;
}

bool drwCntBeam::HasSupportAt(int position, int end) const {
  if (position < 0 || static_cast<std::size_t>(position) >= m_Segments.size()) return false;
  const bool reversed = static_cast<std::size_t>(position) < m_Reversed.size() && m_Reversed[position] == 1;
  // Boundary `position` is the segment's start along the beam, `position + 1` its end.
  const std::size_t boundary = static_cast<std::size_t>(position) + ((end == 1) != reversed ? 1 : 0);
  return boundary < m_Supports.size() && m_Supports[boundary] != 0;
}

const drwCntBeam* drwModelFloor::FindCntBeam(int pmNo, int& position) const {
  if (m_nIndexedBeams != m_CntBeams.size() || (m_CntIndex.empty() && !m_CntBeams.empty())) {
    m_CntIndex.clear();
    for (std::size_t b = 0; b < m_CntBeams.size(); ++b)
      for (std::size_t k = 0; k < m_CntBeams[b].m_Segments.size(); ++k)
        m_CntIndex.emplace(m_CntBeams[b].m_Segments[k], std::make_pair(static_cast<int>(b), static_cast<int>(k)));
    m_nIndexedBeams = m_CntBeams.size();
  }
  const auto it = m_CntIndex.find(pmNo);
  position = it == m_CntIndex.end() ? -1 : it->second.second;
  return it == m_CntIndex.end() ? nullptr : &m_CntBeams[static_cast<std::size_t>(it->second.first)];
}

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
