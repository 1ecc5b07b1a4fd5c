#include "ResultsOfModel.h"

#include <unordered_map>
#include <vector>

#include <api/zavModelApi.h>
#include <zavSPre.h>

namespace {

CString Counted(int n, const wchar_t* one, const wchar_t* many) {
  CString text;
  text.Format(L"%d %s", n, n == 1 ? one : many);
  return text;
}

struct StandardStoreyCounts {
  int beams = 0;
  int columns = 0;
};

StandardStoreyCounts ReadCounts(int bzc) {
  zavClrNLyEx();  // a standard storey that cannot be read holds nothing, not the previous one's members
  zavRedlyr(bzc);
  int* beams = nullptr;
  int* columns = nullptr;
  zavGetNBeam(&beams);  // the members of the standard storey (Bem and Col hold the definitions)
  zavGetNColm(&columns);
  return {beams ? *beams : 0, columns ? *columns : 0};
}

// The first element of the list whose model number the standard storey does not hold.
CString FirstForeign(FP& fp, int storey, int bzc, int* elements, int n, int held, bool beams) {
  const std::vector<int> list(elements, elements + n);  // the provider's array lives until its next call
  for (int element : list) {
    if (fp.IsElemExcluded(element)) continue;
    const int modelNo = beams ? fp.GetBeamModelNo(element) : fp.GetColumnModelNo(element);
    if (modelNo >= 1 && modelNo <= held) continue;
    CString text;
    text.Format(L"%s %d of storey %d is model %s %d; standard storey %d holds %s", beams ? L"beam" : L"column",
                element, storey, beams ? L"beam" : L"column", modelNo, bzc,
                Counted(held, beams ? L"beam" : L"column", beams ? L"beams" : L"columns").GetString());
    return text;
  }
  return CString();
}

}  // namespace

CString FirstMismatchWithModel(FP& fp) {
  int* count = nullptr;
  zavGetLayer(nullptr, nullptr, &count, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  const int modelStoreys = count ? *count : 0;
  const int storeys = fp.GetStoreyCount();
  if (storeys != modelStoreys) {
    CString text;
    text.Format(L"they hold %s, the model has %d", Counted(storeys, L"storey", L"storeys").GetString(),
                modelStoreys);
    return text;
  }
  std::unordered_map<int, StandardStoreyCounts> read;  // standard storeys shared by storeys are read once
  for (int storey = 1; storey <= storeys; ++storey) {
    int bzc = 0;
    zavBzcByZrc(storey, &bzc);
    auto it = read.find(bzc);
    if (it == read.end()) it = read.emplace(bzc, ReadCounts(bzc)).first;
    int* members = nullptr;
    int n = fp.GetStoreyBeams(storey, members);
    CString foreign = FirstForeign(fp, storey, bzc, members, n, it->second.beams, true);
    if (!foreign.IsEmpty()) return foreign;
    n = fp.GetStoreyColumns(storey, members);
    foreign = FirstForeign(fp, storey, bzc, members, n, it->second.columns, false);
    if (!foreign.IsEmpty()) return foreign;
  }
  return CString();
}
