#include "ghLDCase.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <testkit/utf8.h>
#include <win32/files.h>
#include <zavfea.h>

#include "FeaLibraryBinding.h"
#include "ghLDCaseEnv.h"
#include "ghLDCaseKinds.h"
#include "ghMethod.h"
#include "ghParaSPre.h"
#include "ghResultIO.h"

// ---- building ----

int ghLDCase::Slot(int kind) {
  for (int i = 0; i < 14; ++i)
    if (kListKinds[i] == kind) return i;
  return -1;
}

void ghLDCase::DeleteAllData() { m_mapData.clear(); }

void ghLDCase::ClearLists() {
  for (List& l : m_arrLists) l.clear();
  m_mapLDCase2Ana.clear();
  m_mapAna2LDCase.clear();
  m_mapOld2LDCase.clear();
}

void ghLDCase::Clear() {
  DeleteAllData();
  ClearLists();
}

ghLDCaseData* ghLDCase::Add(std::unique_ptr<ghLDCaseData> rec) {
  const int number = static_cast<int>(m_mapData.size()) + 1;
  rec->m_nLDCase = number;
  ghLDCaseData* raw = rec.get();
  m_mapData[number] = std::move(rec);
  return raw;
}

void ghLDCase::Reload(FeaResultsInterface* reader) {
  Clear();
  ReadFromResult(reader);
  BuildLists();
}

void ghLDCase::ReadFromResult(FeaResultsInterface* reader) {
  if (!reader) return;
  // The lists point into the records: they go with them (never left dangling).
  Clear();
  const bool bidir = ghMethod::IsBiDirSeis() != 0;
  const int count = reader->GetCaseCount();
  if (count < 1) return;
  const std::vector<ghModelLoadCase> userCases = ghGetModelLoadCases();
  const ghLDCaseKinds::Context ctx = ghLDCaseKinds::Context::FromRun(false, &userCases);
  for (int i = 0; i < count; ++i) {
    int ana = 0;
    const char* kw = nullptr;
    const char* name = nullptr;
    if (!reader->GetCase(i, ana, kw, name)) continue;
    const CString keyword = zavplat::WideFromUtf8(kw ? kw : "").c_str();
    const CString caseName = zavplat::WideFromUtf8(name ? name : "").c_str();
    auto rec = ghLDCaseKinds::Classify(keyword, caseName, ctx);
    if (!rec) continue;
    rec->m_nAnaLDCase = ana;
    ghLDCaseData* made = Add(std::move(rec));
    if (bidir && (made->m_nLDCaseOld == 1 || made->m_nLDCaseOld == 21)) {
      // The bidirectional case: a copy of the case just made under its own number and names.
      auto bi = std::make_unique<ghLDCaseData>(*made);
      const bool x = made->m_nLDCaseOld == 1;
      bi->m_nLDCaseOld = x ? 7 : 27;
      bi->m_nAnaLDCase = 0;
      bi->m_strName = x ? L"X双向地震" : L"Y双向地震";
      bi->m_strRptName = x ? L"   EXD" : L"   EYD";
      bi->m_strName_EN.Empty();
      Add(std::move(bi));
    }
  }
  PublishNames();
}

namespace {

// Splits a case line at runs of spaces (a tab belongs to its field).
std::vector<CString> CaseFields(CString line) {
  line.Trim();
  return ghMethod::SplitTokens(line, L" ");
}

// Whole lines of a text file in the ANSI code page, converted to wide text.
bool ReadLines(const CString& path, std::vector<CString>& lines) {
  const std::string host = zavplat::ToHostPath(path.GetString());
  FILE* f = host.empty() ? nullptr : std::fopen(host.c_str(), "rb");
  if (!f) return false;
  std::string text;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  std::fclose(f);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(ghMethod::ToWideStr(line.c_str()));
    start = end + 1;
  }
  return true;
}

struct FeaCase {
  int ana;
  CString name, type;
};

}  // namespace

int ghLDCase::ReadFeaDat() {
  CString folder;
  ghMethod::Instance().GetCurProPath(1, folder);
  return ReadFeaDatFile(ghMethod::JoinPath(folder, L"fea.dat"));
}

int ghLDCase::ReadFeaDatFile(const CString& path) {
  Clear();
  std::vector<CString> lines;
  if (path.GetLength() > 1023 || !ReadLines(path, lines)) return 0;
  std::vector<FeaCase> cases;
  bool inSection = false;
  for (const CString& line : lines) {
    if (!inSection) {
      inSection = line.Find(L"*STATIC_LDCASE") >= 0;
      continue;
    }
    if (line.Find(L'*') >= 0) break;
    const std::vector<CString> f = CaseFields(line);
    // A line without number, name and type would put names and types out of step: skipped.
    if (f.size() < 3) continue;
    cases.push_back({static_cast<int>(std::wcstol(f[0].GetString(), nullptr, 10)), f[1].Mid(2), f[2].Mid(2)});
  }
  if (ghCurSPre().m_nCraneLoad == 1) {
    for (const CString& line : lines) {
      if (line.Find(L"*CRANE_CTRL") < 0 && line.Find(L"*MOVING_CTRL") < 0) continue;
      int ana = 100100;
      auto add = [&](const wchar_t* format, int k) {
        CString name;
        name.Format(format, k);
        cases.push_back({ana++, name, name});
      };
      for (int k = 1; k <= 4; ++k) add(L"CRNB%d", k), add(L"CRNBS%d", k);
      for (int k = 1; k <= 14; ++k) add(L"CRNC%d", k), add(L"CRNCS%d", k);
      break;
    }
  }
  if (cases.empty()) return 0;
  const std::vector<ghModelLoadCase> userCases = ghGetModelLoadCases();
  const ghLDCaseKinds::Context ctx = ghLDCaseKinds::Context::FromRun(true, &userCases);
  for (const FeaCase& c : cases) {
    auto rec = ghLDCaseKinds::Classify(c.type, c.name, ctx);
    if (!rec) continue;
    rec->m_nAnaLDCase = c.ana;
    Add(std::move(rec));
  }
  BuildLists();
  return GetCount();
}

namespace {

// Preferred orders of the standard numbers of kinds 1 to 10.
const std::vector<int>& PreferredOrder(int kind) {
  static const std::vector<int> orders[11] = {
      {},
      {100, 319, 320, 321, 322, 111},
      {101, 102, 103, 323, 324, 325, 326},
      {41, 42, 43, 311, 312, 47, 48, 61, 62, 63, 73, 74, 75, 44, 45, 46, 313, 314, 49, 50, 64, 65, 66, 76, 77, 78,
       51, 52, 53, 315, 316, 57, 58, 79, 80, 81, 67, 68, 69, 54, 55, 56, 317, 318, 59, 60, 82, 83, 84, 70, 71, 72},
      {1, 3, 5, 7, 21, 23, 25, 27, 8, 11, 12, 13, 14, 15, 28, 31, 32, 33, 34, 35, 2, 4, 6, 22, 24, 26, 9, 10, 29, 30,
       327, 328, 329, 330},
      {104},
      {105},
      [] {
        std::vector<int> v = {141, 142, 143, 144, 121, 122, 123, 124};
        for (int s = 145; s <= 158; ++s) v.push_back(s);
        for (int s = 125; s <= 138; ++s) v.push_back(s);
        return v;
      }(),
      {107, 108},
      {109},
      {110},
  };
  return orders[kind];
}

void OrderList(std::vector<ghLDCaseData*>& list, int kind) {
  std::map<int, ghLDCaseData*> numbered;  // a later record with the same number replaces the earlier
  std::vector<ghLDCaseData*> unnumbered;
  for (ghLDCaseData* r : list) {
    if (r->m_nLDCaseOld != 0) numbered[r->m_nLDCaseOld] = r;
    else unnumbered.push_back(r);
  }
  list.clear();
  for (int s : PreferredOrder(kind)) {
    const auto it = numbered.find(s);
    if (it == numbered.end()) continue;
    list.push_back(it->second);
    numbered.erase(it);
  }
  for (const auto& [s, r] : numbered) list.push_back(r);
  list.insert(list.end(), unnumbered.begin(), unnumbered.end());
}

}  // namespace

void ghLDCase::BuildLists() {
  ClearLists();
  for (const auto& [number, rec] : m_mapData) {
    m_mapLDCase2Ana[number] = rec->m_nAnaLDCase;
    m_mapAna2LDCase[rec->m_nAnaLDCase] = number;
    m_mapOld2LDCase[rec->m_nLDCaseOld] = number;
    const int slot = Slot(rec->m_nKind);
    if (slot >= 0) m_arrLists[slot].push_back(rec.get());
  }
  for (int kind = 1; kind <= 10; ++kind) OrderList(m_arrLists[Slot(kind)], kind);
  for (int kind : {21, 31, 41, 51}) {
    List& l = m_arrLists[Slot(kind)];
    std::stable_sort(l.begin(), l.end(), [](const ghLDCaseData* a, const ghLDCaseData* b) {
      return a->m_nCombNo != b->m_nCombNo ? a->m_nCombNo < b->m_nCombNo : a->m_nLDCase < b->m_nLDCase;
    });
  }
}

std::map<int, CString> ghLDCase::NameTable() const {
  std::map<int, CString> names;
  for (const auto& [number, rec] : m_mapData) names.emplace(rec->m_nAnaLDCase, rec->m_strName);
  return names;
}

void ghLDCase::PublishNames() {
  if (!ghMethod::IsUnderGroundHost()) return;
  if (KRT2ZAVInterface* krt = LoadKRT2ZAVInterface()) krt->SetLoadCases(NameTable());
}

// ---- result file ----

int ghLDCase::Write(CFile& f) const {
  ghResultIO::Put(f, GetCount());
  for (const auto& [number, rec] : m_mapData) {
    ghResultIO::Put(f, number);
    rec->Write(f);
  }
  return 1;
}

int ghLDCase::Read(CFile& f) {
  Clear();
  int count = 0;
  // Every entry holds at least its number.
  if (!ghResultIO::GetCount(f, count, sizeof(int))) return 0;
  for (int i = 0; i < count; ++i) {
    int number = 0;
    if (!ghResultIO::Get(f, number)) {
      Clear();
      return 0;
    }
    if (number == 0) continue;
    auto rec = std::make_unique<ghLDCaseData>();
    if (!rec->Read(f)) {
      Clear();
      return 0;
    }
    m_mapData[number] = std::move(rec);
  }
  BuildLists();
  return 1;
}

// ---- look-ups ----

ghLDCaseData* ghLDCase::GetLDCaseData(int ldcase) const {
  const auto it = m_mapData.find(ldcase);
  return it == m_mapData.end() ? nullptr : it->second.get();
}

int ghLDCase::GetAnaLDCaseByLDCaseOld(int old) const {
  const int ldcase = GetLDCaseByLDCaseOld(old);
  return ldcase ? GetAnaLDCaseByLDCase(ldcase) : 0;
}

const ghLDCase::List* ghLDCase::GetKindList(int kind) const {
  const int slot = Slot(kind);
  return slot >= 0 ? &m_arrLists[slot] : nullptr;
}
