#include "definitions/SectionLibrary.h"

#include <map>



namespace zavdef {

namespace {

std::map<int, std::vector<int>>& IdLists() {
  static std::map<int, std::vector<int>> m;
  return m;
}

std::string Narrow(const CString& s) {
  std::string out;
  for (wchar_t c : s.str()) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
  return out;
}

}  // namespace

SSCS SectionFromBlockList(const std::vector<int>& list) {
  SSCS s;
  if (list.size() < 40) return s;
  unsigned char block[zavplat::kSscsBlockBytes];
  zavplat::SscsBlockFrom40Ints(list.data(), block);
  if (!SSCS_Convert::DataBlock160ToSSCS(s, block)) s.Release();
  return s;
}

bool SameLibraryBlocks(const std::vector<int>& a, const std::vector<int>& b) {
  SSCS sa = SectionFromBlockList(a);
  SSCS sb = SectionFromBlockList(b);
  if (!sa || !sb) return false;
  return sa == sb;
}

SSCS GetDefSectionObject(int sectionKind, const std::vector<int>& list, const CString& name) {
  SSCS s;
  if (sectionKind == 26 && list.size() < 40) {
    if (!list.empty()) s = SSCS_QueryEx::GetNormal(list[0], 0, Narrow(name), 0);
    if (!s && !name.IsEmpty()) s = SSCS_Query::GetSSCS(Narrow(name));
    return s;
  }
  if (list.size() == 40 || sectionKind == 26) {
    s = SectionFromBlockList(list);
  } else if (!list.empty() && list.size() <= 80) {
    unsigned char block[zavplat::kSscsBlockBytes];
    zavplat::SscsBlockFrom80Values(list.data(), static_cast<int>(list.size()), block);
    if (!SSCS_Convert::DataBlock160ToSSCS(s, block)) s.Release();
  }
  if (!s && !name.IsEmpty()) s = SSCS_Query::GetSSCS(Narrow(name));
  return s;
}

void SetIdListByKey(int key, const std::vector<int>& list) {
  if (list.empty())
    IdLists().erase(key);
  else
    IdLists()[key] = list;
}

std::vector<int> GetIdListByKey(int key) {
  auto it = IdLists().find(key);
  return it == IdLists().end() ? std::vector<int>() : it->second;
}

std::vector<int> CurrentLibraryIdList() { return GetIdListByKey(0); }

}  // namespace zavdef
