// Strengthening queries of the design library: the column and beam strengthening-method
// definitions (kinds 88 and 89) as fixed records, the strengthening entry of a member, the
// project's strengthening settings and storey influence factors.
// Neither the definitions nor the entries are built yet: the groups are empty, so the counts
// are 0, the records stay zero with a null answer, and a member has no entry.
#include <cstring>

#include <vector>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "api/ModelAccess.h"
#include "api/StrengtheningRecords.h"
#include "api/zavModelApi.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

int GroupCount(int kind) {
  m4vDbGroup* g = g_pModelProject ? g_pModelProject->GetGroupByKind(kind) : nullptr;
  return g ? g->GetCount() : 0;
}

}  // namespace

ZAV_EXPORT int zavGetColmJgzfDefCnt(int* count) {
  const int n = GroupCount(88);
  if (count) *count = n;
  return n;
}

ZAV_EXPORT int zavGetBeamJgzfDefCnt(int* count) {
  const int n = GroupCount(89);
  if (count) *count = n;
  return n;
}

// The definition classes are not built, so no position and no id names one: the record is
// zeroed and the answer is null.
ZAV_EXPORT ZavColumnJgRecord* zavGetColmJgzfDef(int, ZavColumnJgRecord* record) {
  if (record) std::memset(record, 0, sizeof *record);
  return nullptr;
}

ZAV_EXPORT ZavColumnJgRecord* zavGetColmJgzfDefByID(int, ZavColumnJgRecord* record) {
  if (record) std::memset(record, 0, sizeof *record);
  return nullptr;
}

ZAV_EXPORT ZavBeamJgRecord* zavGetBeamJgzfDef(int, ZavBeamJgRecord* record) {
  if (record) std::memset(record, 0, sizeof *record);
  return nullptr;
}

ZAV_EXPORT ZavBeamJgRecord* zavGetBeamJgzfDefByID(int, ZavBeamJgRecord* record) {
  if (record) std::memset(record, 0, sizeof *record);
  return nullptr;
}

ZAV_EXPORT int zavGetJGZF(int memberId, int* defId) {
  if (defId) *defId = -1;
  if (!g_pModelProject) return 0;
  const CZAVEntity* member = g_pModelProject->GetObjectById(memberId);
  if (!member || !IsLiveBlock(member)) return 0;
  const int entry = member->GetStrengtheningIndex();
  // The container's look-up of strengthening entries refuses and says so while they are not
  // built; a member that names one is therefore answered as one without.
  if (entry != -1) g_pModelProject->GetJGByIndex(entry);
  return 0;
}

// ---------------------------------------------------------------- project settings

ZAV_EXPORT void zavGetJGZXXSized(int* category, double* reduction, double* ratio, wchar_t* folder, int capacity) {
  const CGlobalOtherInfo* info = g_pModelProject ? g_pModelProject->GetInfoBlock() : nullptr;
  if (!info) return;
  int c = 0;
  double s = 0, r = 0;
  CString path;
  info->GetJGZXX(c, s, r, path);
  if (category) *category = c;
  if (reduction) *reduction = s;
  if (ratio) *ratio = r;
  CopyTextTo(path, folder, capacity);
}

ZAV_EXPORT void zavGetJGZXX(int* category, double* reduction, double* ratio, wchar_t* folder) {
  zavGetJGZXXSized(category, reduction, ratio, folder, ZAV_MAX_PATH_TEXT + 1);
}

ZAV_EXPORT int zavGetTXYXXSSized(double* values, int capacity) {
  const CGlobalOtherInfo* info = g_pModelProject ? g_pModelProject->GetInfoBlock() : nullptr;
  if (!info) return 0;
  const std::vector<double>& factors = info->GetTXYXXS();
  const int n = static_cast<int>(factors.size());
  if (values)
    for (int i = 0; i < n && i < capacity; ++i) values[i] = factors[static_cast<std::size_t>(i)];
  return n;
}

ZAV_EXPORT void zavGetTXYXXS(double* values) {
  // The caller holds four factors per natural storey; a longer stored list is not written past.
  m4vDbGroup* zrcs = g_pModelProject ? g_pModelProject->GetGroupByKind(-5) : nullptr;
  zavGetTXYXXSSized(values, zrcs ? 4 * zrcs->GetCount() : 0);
}
