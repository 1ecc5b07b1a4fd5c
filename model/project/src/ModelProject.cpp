#include "ModelProject.h"

#include <algorithm>

#include <GlobalOtherInfo.h>
#include <ZAVBzcInfo.h>
#include <ZAVInsert.h>
#include <zavND/project.h>
#include <zavND/storey.h>
#include <testkit/transcript.h>
#include <vDbBlockGroup.h>

CModelProject* g_pModelProject = nullptr;
CGlobalOtherInfo* g_pGlobalOtherInfo = nullptr;

namespace {

int KindSlot(int kind) {
  for (int i = 0; i < 36; ++i)
    if (zavKind::kContainerKinds[i] == kind) return i;
  return -1;
}

// Sets a model id on a block inside its own write bracket.
void SetIdBracketed(CZAVEntity* e, int newId) {
  const bool opened = !CZAVEntity::IsBlockOpenForWrite(e) && e->OpenforWrite();
  e->SetID(newId);
  if (opened) e->Close();
}

}  // namespace

CModelProject::CModelProject(int clearDataModel) {
  if (clearDataModel)
    if (zavND::CZavProj* p = GetDataProj()) p->ClearAll();
}

CModelProject::~CModelProject() = default;

m4vUniqueID AppendToBlockGroup(m4vDbGroup* g, m4vDbBlock* block) {
  if (!g || !block) return m4vUniqueID::ERR;
  const bool open = g->database() && !(g->GetState() & kDbOpenForWrite) && g->OpenforWrite(true, false) != 0;  // no change notice: the group append is not a model change of its own
  m4vUniqueID member = block->Getid();
  if (auto* bg = m4vDbBlockGroup::cast(g)) {
    if (!bg->Append(block, member)) member = m4vUniqueID::ERR;
  } else {
    g->Append(member);
  }
  if (open) g->Close();
  return member;
}

m4vDbBlockGroupTable* CModelProject::CurrentBlockGroupTable() {
  if (m4vDbAdministrator::GetExternBlockTable()) return m4vInterfaceMgr::GetExternBlockGroupTable();
  m4vDataBase* db = m4vDbAdministrator::GetWorkingDataBase();
  return db ? db->GetBlockGroupTable() : nullptr;
}

void CModelProject::BindDatabase() {
  db_ = m4vDbAdministrator::GetWorkingDataBase();
  m4vDbBlockTable* ext = m4vDbAdministrator::GetExternBlockTable();
  blockTable_ = ext ? ext : db_ ? db_->GetBlocktable() : nullptr;
  groupTable_ = CurrentBlockGroupTable();
  entityTable_ = !ext && db_ ? db_->GetEntitytable() : nullptr;
}

CGlobalOtherInfo* CModelProject::FindInfoBlock(const m4vDbBlockTable* table) {
  CGlobalOtherInfo* found = nullptr;
  if (!table) return found;
  for (m4vDbBlock* b : table->zAll())
    if (auto* info = CGlobalOtherInfo::Cast(b); info && !info->isErased()) found = info;
  return found;
}

CGlobalOtherInfo* CModelProject::AttachInfoBlock() {
  // Looked up in the table, never taken over from a global that may name a block of a
  // database read before.
  info_ = blockTable_ ? FindInfoBlock(blockTable_) : g_pGlobalOtherInfo;
  return info_;
}

void CModelProject::Clear() {
  ClearPointers();
  ClearIndex();
}

void CModelProject::ClearPointers() {
  info_ = nullptr;
  zrcGroup_ = bzcGroup_ = nullptr;
  std::fill(std::begin(kindGroups_), std::end(kindGroups_), nullptr);
}

m4vDbGroup* CModelProject::GetGroupAtEntry(int entry) const {
  if (entry == 0) return zrcGroup_;
  if (entry == 1) return bzcGroup_;
  if (entry >= 2 && entry < kGroupCount) return kindGroups_[entry - 2];
  return nullptr;
}

void CModelProject::SetGroupAtEntry(int entry, m4vDbGroup* g) {
  if (entry == 0) zrcGroup_ = g;
  else if (entry == 1) bzcGroup_ = g;
  else if (entry >= 2 && entry < kGroupCount) kindGroups_[entry - 2] = g;
}

m4vDbGroup* CModelProject::GetGroupByKind(int kind) const {
  if (kind == -5) return zrcGroup_;
  if (kind == -4) return bzcGroup_;
  // Secondary beams use beam definitions; ring-beam and kind-64 groups are not handed out.
  if (kind == 14) kind = 12;
  if (kind == 15 || kind == 64) return nullptr;
  const int slot = KindSlot(kind);
  return slot < 0 ? nullptr : kindGroups_[slot];
}

CZAVEntity* CModelProject::GetItemByNo(int kind, int n) const {
  m4vDbGroup* g = GetGroupByKind(kind);
  if (!g || n < 1 || n > g->GetCount()) return nullptr;
  return GetById<CZAVEntity>(g->GetAt(n - 1));
}

int CModelProject::GetItemIndexByNo(int kind, int n) const {
  CZAVEntity* e = GetItemByNo(kind, n);
  return e ? GetBlockIdIndex(e) : -1;
}

int CModelProject::EraseAllOfKind(int kind) {
  if (kind == zavKind::kMemberGroups) {
    RemoveMemberGroups(nullptr);
    return 0;
  }
  m4vDbGroup* g = GetGroupByKind(kind);
  if (!g) return 0;
  for (int pos = g->GetCount() - 1; pos >= 0; --pos) {
    CZAVEntity* e = GetById<CZAVEntity>(g->GetAt(pos));
    if (IsLiveBlock(e)) e->Destroy();
  }
  return 1;
}

void CModelProject::IndexObject(int id, CZAVEntity* block) {
  if (id != 0) index_[id] = block;
}

void CModelProject::IndexBlock(CZAVEntity* block) {
  if (block) IndexObject(block->GetID(), block);
}

CZAVEntity* CModelProject::GetObjectById(int id) const {
  if (id == 0) return nullptr;
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : it->second;
}

int CModelProject::GetIdByIndex(int cadIndex) const {
  CZAVEntity* e = GetByIndex<CZAVEntity>(cadIndex);
  return e ? e->GetID() : 0;
}

void CModelProject::RebuildIndex(int refresh, int renumber) {
  index_.clear();
  if (!blockTable_) return;
  std::vector<m4vDbBlock*> blocks;
  blockTable_->Enum(blocks, true);
  index_.reserve(blocks.size());
  for (m4vDbBlock* b : blocks) {
    CZAVEntity* e = CZAVEntity::Cast(b);
    if (!e || (e->GetState() & kDbErased)) continue;
    if (refresh) e->RefreshID(this);
    int id = e->GetID();
    if (renumber && id != 0 && index_.count(id)) {
      CGlobalOtherInfo* info = info_ ? info_ : g_pGlobalOtherInfo;
      if (info) {
        id = info->NextID();
        SetIdBracketed(e, id);
      }
    }
    IndexObject(id, e);
  }
}

void CModelProject::RecomputeMaxId() {
  if (!info_ || !blockTable_) return;
  int maxId = info_->GetMaxID();
  std::vector<m4vDbBlock*> blocks;
  blockTable_->Enum(blocks, true);
  for (m4vDbBlock* b : blocks) {
    CZAVEntity* e = CZAVEntity::Cast(b);
    if (e && IsLiveBlock(e)) maxId = std::max(maxId, e->GetID());
  }
  info_->SetMaxID(maxId);
}

std::vector<int> CModelProject::FindDuplicateIds() const {
  std::map<int, int> seen;
  if (blockTable_) {
    std::vector<m4vDbBlock*> blocks;
    blockTable_->Enum(blocks, false);
    for (m4vDbBlock* b : blocks) {
      CZAVEntity* e = CZAVEntity::Cast(b);
      if (e && IsLiveBlock(e) && e->GetID() != 0) ++seen[e->GetID()];
    }
  }
  std::vector<int> out;
  for (const auto& [id, n] : seen)
    if (n > 1) out.push_back(id);
  return out;
}

m4vUniqueID CModelProject::AppendBlock(m4vDbBlock* block) {
  return blockTable_ ? blockTable_->Add(block) : m4vUniqueID::ERR;
}

CZAVInsert* CModelProject::AddInsert(m4vDbBlock* block, const m4vUniqueID& layer, const m4vMatrix3d& matrix) {
  if (!entityTable_ || !block) return nullptr;
  auto* ins = new CZAVInsert(block, matrix);
  if (entityTable_->CreateNewEntity(ins, layer).IsErr()) {
    delete ins;
    return nullptr;
  }
  return ins;
}

std::vector<vDrawDbEntity*>* CModelProject::GetSelectedObjects() const {
  return entityTable_ ? &entityTable_->arySelecteds : nullptr;
}

void CModelProject::ClearSelection() {
  if (entityTable_) entityTable_->ClearSelectObjects();
}

int CModelProject::GetProjectKind() const { return info_ ? info_->GetProjectKind() : 0; }

// A stored id that is 0, unknown, erased or no standard storey falls back to the first one.
CZAVBzcInfo* CModelProject::GetCurrentBzc() {
  CModelProject* p = g_pModelProject;
  if (!p || !p->bzcGroup_ || p->bzcGroup_->GetCount() == 0) return nullptr;
  if (p->info_) {
    CZAVBzcInfo* b = CZAVBzcInfo::Cast(p->GetObjectById(p->info_->GetCurrentBzcID()));
    if (IsLiveBlock(b)) return b;
  }
  for (const m4vUniqueID& uid : p->bzcGroup_->zIds())
    if (CZAVBzcInfo* b = p->GetById<CZAVBzcInfo>(uid); IsLiveBlock(b)) return b;
  return nullptr;
}

void CModelProject::SetCurrentBzcId(int id) {
  if (!g_pModelProject || !g_pModelProject->info_) return;
  CGlobalOtherInfo* info = g_pModelProject->info_;
  const bool opened = !CZAVEntity::IsBlockOpenForWrite(info) && info->OpenforWrite();
  info->SetCurrentBzcID(id);
  if (opened) info->Close();
}

CZAVBzcInfo* CModelProject::GetSpaceBzc() const {
  if (!bzcGroup_) return nullptr;
  for (const m4vUniqueID& uid : bzcGroup_->zIds()) {
    CZAVBzcInfo* b = GetById<CZAVBzcInfo>(uid);
    if (IsLiveBlock(b) && b->GetID() == -1) return b;
  }
  return nullptr;
}

zavND::CZavProj* CModelProject::GetDataProj() {
  zavND::CZavProj* p = nullptr;
  zavND::GetProjPtr(p);
  return p;
}

zavND::CZavProj* CModelProject::GetValidDataProj() {
  zavND::CZavProj* p = GetDataProj();
  if (p && !p->GetState(zavND::STATE_CONVERTED) && !p->IsValid()) return nullptr;
  return p;
}

void CModelProject::GlobalToDataModel(zavND::CZavProj* proj) {
  if (!proj || !info_) return;
  auto* g = new zavND::CZavData_Global(static_cast<zavND::IdNew>(GetBlockIdIndex(info_)), info_->GetID());
  const auto& src = info_->GetDataRef();
  auto& dst = g->GetDataRef();
  const int groupCount = dst.GroupCount;
  const zavND::IdNew extra = dst.ExtraGroupIndex;
  dst = src;
  dst.GroupCount = groupCount;
  dst.ExtraGroupIndex = extra;
  g->GetPropRef() = info_->GetProperties();
  proj->SetGlobalDataPtr(g);
}

int GetProjectIdCounter() {
  CGlobalOtherInfo* info = g_pModelProject && g_pModelProject->GetInfoBlock() ? g_pModelProject->GetInfoBlock()
                                                                              : g_pGlobalOtherInfo;
  return info ? info->NextID() : 0;
}

int GetBlockIdIndex(const m4vDbBlock* block) { return block ? m4vUniqueID(block->Getid()).GetIdindex() : -1; }

int GetInsertIdIndex(const m4vDbInsert* insert) { return insert ? m4vUniqueID(insert->Getid()).GetIdindex() : -1; }
