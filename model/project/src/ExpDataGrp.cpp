#include "ExpDataGrp.h"

#include <ZAVEntity.h>
#include <ZAVInsert.h>
#include <base/FilterGuard.h>

#include <limits>

#include "ModelProject.h"

ZAV_ENTITY_DEFINE_NAMED(vDataElement, vDrawDataElement, L"dataElement")
// Registered under its real base, as the class table says (class tests through vDataElement hold).
ZAV_ENTITY_DEFINE_NAMED(CExpData_Grp, vDataElement, L"dataElement")

namespace {

bool IsLiveInsert(const m4vDbInsert* ins) { return ins && !ins->isErased(); }

}  // namespace

CZAVInsert* GetInsertById(unsigned cadIndex) {
  if (!g_pModelProject || !g_pModelProject->GetProjectInsertTable()) return nullptr;
  return CZAVInsert::Cast(g_pModelProject->GetProjectInsertTable()->GetEntity(static_cast<int>(cadIndex)));
}

void CExpData_Grp::AddInsert(const m4vDbInsert* insert) {
  if (insert) info_.Ids.insert(static_cast<zavND::IdNew>(insert->Getid().GetIdindex()));
}

void CExpData_Grp::AddBlockInserts(const m4vDbBlock* block) {
  if (const CZAVEntity* e = CZAVEntity::Cast(block))
    for (CZAVInsert* ins : e->GetReferences())
      if (IsLiveInsert(ins)) AddInsert(ins);
}

void CExpData_Grp::ClearMembers() {
  info_.Ids.clear();
  info_.List1.clear();
}

bool CExpData_Grp::PurgeInvalidMembers() {
  std::set<zavND::IdNew> kept;
  bool dropped = false;
  for (zavND::IdNew i : info_.Ids) {
    if (IsLiveInsert(GetInsertById(i))) kept.insert(i);
    else dropped = true;
  }
  if (dropped) {
    ClearMembers();
    info_.Ids = kept;
  }
  return dropped;
}

void CExpData_Grp::RefreshMemberLists() {
  if (info_.Ids.empty()) return;
  std::vector<int> members, storeys;
  for (zavND::IdNew i : info_.Ids) {
    int member = 0, storey = 0;
    CZAVInsert* ins = GetInsertById(i);
    if (IsLiveInsert(ins)) {
      const CZAVEntity* block = CZAVEntity::Cast(ins->GetBlock());
      if (IsLiveBlock(block)) {
        member = block->GetID();
        storey = ins->GetZrcID();
      }
    }
    members.push_back(member);
    storeys.push_back(storey);
  }
  info_.List1 = members;
  info_.List2 = storeys;
}

void CExpData_Grp::RestoreMembersFromLists() {
  const std::vector<int> members = info_.List1;
  if (members.empty() || !g_pModelProject) return;
  const std::vector<int> storeys = info_.List2;
  const bool allReferences = storeys.empty();
  if (!allReferences && storeys.size() != members.size()) return;
  ClearMembers();
  for (std::size_t i = 0; i < members.size(); ++i) {
    CZAVEntity* block = g_pModelProject->GetObjectById(members[i]);
    if (!IsLiveBlock(block)) continue;
    if (allReferences) {
      AddBlockInserts(block);
      continue;
    }
    const int key = block->HasNoFloor() ? 0 : storeys[i];
    if (CZAVInsert* ins = block->FindReference(key)) AddInsert(ins);
  }
}

void CExpData_Grp::Serialize(m4vSerializeFilter& f) {
  if (f.IsStoring()) {
    f << info_.Name << static_cast<std::int32_t>(info_.Ids.size());
    for (zavND::IdNew i : info_.Ids) f << static_cast<std::uint32_t>(i);
    return;
  }
  CString name;
  std::int32_t count = 0;
  f >> name >> count;
  if (f.IsBad()) return;
  if (!zavent::CheckCount(f, count, std::numeric_limits<std::int32_t>::max(), 5)) return;
  std::set<zavND::IdNew> ids;
  for (std::int32_t k = 0; k < count; ++k) {
    std::uint32_t i = 0;
    f >> i;
    ids.insert(i);
  }
  if (f.IsBad()) return;
  info_.Name = name;
  ClearMembers();
  info_.Ids = ids;
}
