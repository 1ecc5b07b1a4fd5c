// Strengthening queries of the design library: the column and beam strengthening-method
// definitions (kinds 88 and 89) as fixed records, and the strengthening entry of a member.
// Neither the definitions nor the entries are built yet: the groups are empty, so the counts
// are 0, the records stay zero with a null answer, and a member has no entry.
#include <cstring>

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
