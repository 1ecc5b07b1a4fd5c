#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "catalogue.h"
#include "sscs/sscs.h"

using namespace zavplat;

namespace {

std::string Normalise(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == ' ' || c == '\t') continue;
    if (c == '*') c = 'X';
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

// The catalogue's names, normalised once (index as in SscsCatalogue).
const std::string& NormalisedName(std::size_t i) {
  static const std::vector<std::string> names = [] {
    std::size_t n = 0;
    const SscsCatalogueEntry* e = SscsCatalogue(n);
    std::vector<std::string> v;
    for (std::size_t k = 0; k < n; ++k) v.push_back(Normalise(e[k].name));
    return v;
  }();
  return names[i];
}

int FamilyOf(const SSCS_RTTI& cls) {
  // Same table as SSCS_Object::GetFamily, by class.
  switch (cls.GetID()) {
    case 10: return 39;
    case 14: return 40;
    case 12: return 31;
    case 20: return 32;
    case 30: case 31: return 33;
    case 50: case 62: return 34;
    default: return 0;
  }
}

SSCS Make(const SscsCatalogueEntry& e) {
  const SSCS_RTTI* cls = SSCS_RTTI::FromID(e.classId);
  std::array<double, 10> dims{};
  for (int i = 0; i < 10; ++i) dims[i] = e.d[i];
  return SSCS_Factory::Create(*cls, e.subKind, dims, e.name);
}

// The nine-value short record that describes an entry (s2..s6 rounded to whole mm).
void ShortRecord(const SscsCatalogueEntry& e, int family, int rec[9]) {
  const SSCS_RTTI* cls = SSCS_RTTI::FromID(e.classId);
  for (int i = 0; i < 9; ++i) rec[i] = 0;
  rec[0] = family;
  rec[1] = e.subKind;
  auto mm = [](double x) { return static_cast<int>(std::lround(x)); };
  switch (cls->Form()) {
    case kFormH:
    case kFormChannel:
      rec[2] = mm(e.d[0]); rec[4] = mm(e.d[1]); rec[5] = mm(e.d[3]); rec[6] = mm(e.d[2]);
      break;
    case kFormAngle:
      rec[2] = mm(e.d[0]); rec[4] = mm(e.d[1]); rec[5] = rec[6] = mm(e.d[2]);
      break;
    case kFormPipe:
      rec[2] = mm(e.d[0]); rec[5] = rec[6] = mm(e.d[1]);
      break;
    default:
      break;
  }
}

// The designation without the family's leading letters ("L", "I", "[", "D"); H series keep
// theirs, since the series tells sections of equal size apart.
std::string StripPrefix(const std::string& n, int family) {
  if (family == 39 || family == 40) return n;
  std::size_t i = 0;
  while (i < n.size() && !std::isdigit(static_cast<unsigned char>(n[i]))) ++i;
  return n.substr(i);
}

}  // namespace

namespace zavplat {

std::string SscsShortRecordText(const int s[9]) {
  if (!s) return {};
  char buf[96] = {};
  const int f = s[0], k = s[1];
  if ((f == 33 && k == 1) || (f == 34 && (k == 1 || k == 4))) {
    std::snprintf(buf, sizeof buf, "%dx%d", s[2], s[5] > s[6] ? s[5] : s[6]);
  } else if ((f == 33 && k == 2) || (f == 34 && (k == 2 || k == 3 || k == 5 || k == 6))) {
    std::snprintf(buf, sizeof buf, "%dx%dx%d", s[2], s[4], s[6]);
  } else if (f == 31 || f == 32 || (f >= 35 && f <= 40) || f == 66) {
    std::snprintf(buf, sizeof buf, "%dx%dx%dx%d", s[2], s[4], s[6], s[5]);
  }
  return buf;
}

}  // namespace zavplat

namespace {
// A look-up that finds nothing is never silent: the callers' fallbacks stay, but the name asked
// for goes to the log.
void LogMiss(const char* query, const std::string& asked, const std::string& scope) {
  std::fprintf(stderr, "%s: no catalogue section \"%s\"%s%s\n", query, asked.c_str(), scope.empty() ? "" : " ",
               scope.c_str());
}
}  // namespace

SSCS SSCS_Query::GetSSCS(const std::string& nameKey) {
  const std::string key = Normalise(nameKey);
  if (key.empty()) return {};
  std::size_t n = 0;
  const SscsCatalogueEntry* e = SscsCatalogue(n);
  for (std::size_t i = 0; i < n; ++i)
    if (NormalisedName(i) == key) return Make(e[i]);
  LogMiss("SSCS_Query::GetSSCS", nameKey, "");
  return {};
}

SSCS SSCS_Query::GetSSCS(const std::string& rttiName, const std::string& nameKey) {
  const SSCS_RTTI* cls = SSCS_RTTI::FromName(rttiName);
  const std::string key = Normalise(nameKey);
  if (cls && key.empty()) return {};
  if (cls) {
    std::size_t n = 0;
    const SscsCatalogueEntry* e = SscsCatalogue(n);
    for (std::size_t i = 0; i < n; ++i)
      if (e[i].classId == cls->GetID() && NormalisedName(i) == key) return Make(e[i]);
  }
  LogMiss("SSCS_Query::GetSSCS", nameKey, "(class " + rttiName + (cls ? ")" : ", not a known class)"));
  return {};
}

namespace {
SSCS FindNormal(int family, int subKind, const std::string& key) {
  std::size_t n = 0;
  const SscsCatalogueEntry* e = SscsCatalogue(n);
  for (std::size_t i = 0; i < n; ++i) {
    const int f = FamilyOf(*SSCS_RTTI::FromID(e[i].classId));
    if (f != family) continue;
    // Angles and tubes share a family; the sub-kind tells them apart.
    if ((family == 33 || family == 34) && e[i].subKind != subKind) continue;
    const std::string& full = NormalisedName(i);
    int rec[9];
    ShortRecord(e[i], f, rec);
    if (key == full || key == StripPrefix(full, f) || key == Normalise(SscsShortRecordText(rec)))
      return Make(e[i]);
  }
  return {};
}
}  // namespace

SSCS SSCS_QueryEx::GetNormal(int family, int subKind, const std::string& name, int /*code*/) {
  const std::string key = Normalise(name);
  if (key.empty()) return {};
  SSCS found = FindNormal(family, subKind, key);
  if (!found)
    LogMiss("SSCS_QueryEx::GetNormal", name,
            "(family " + std::to_string(family) + ", sub-kind " + std::to_string(subKind) + ")");
  return found;
}

bool SSCS_QueryEx::HasNewSection(const SSCS&) { return false; }

SSCS SSCS_Data::Default() { return SSCS_Query::GetSSCS("L20x3"); }

namespace {
std::vector<SSCS> ListOf(int classId) {
  std::vector<SSCS> out;
  std::size_t n = 0;
  const SscsCatalogueEntry* e = SscsCatalogue(n);
  for (std::size_t i = 0; i < n; ++i)
    if (classId == 0 || e[i].classId == classId) out.push_back(Make(e[i]));
  return out;
}
}  // namespace

std::vector<SSCS> SSCS_Data::H_HotRolledChina() { return ListOf(SSCS_H_HotRolledChina::RTTI.GetID()); }
std::vector<SSCS> SSCS_Data::H_HFWL() { return ListOf(SSCS_H_HFWL::RTTI.GetID()); }
std::vector<SSCS> SSCS_Data::C_HotRolledNormal() { return ListOf(SSCS_C_HotRolledNormal::RTTI.GetID()); }
std::vector<SSCS> SSCS_Data::L_HotRolledEquilateral() {
  return ListOf(SSCS_L_HotRolledEquilateral::RTTI.GetID());
}
std::vector<SSCS> SSCS_Data::All() { return ListOf(0); }
