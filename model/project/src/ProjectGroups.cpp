// The 38 project groups: creation for a new project, names, registration in the
// block-group table, re-binding after a read (creating groups that older files lack), the
// storeys' member collections, and the consistency check.
#include <GlobalOtherInfo.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <vDbBlockGroup.h>
#include <zavshost.h>

namespace {

constexpr unsigned kNoIndex = 0xFFFFFFFFu;

// Kind code named by table entry i (the two storey groups, then the 36 kind groups).
int EntryKind(int entry) {
  if (entry == 0) return -5;
  if (entry == 1) return -4;
  return zavKind::kContainerKinds[entry - 2];
}

}  // namespace

void CModelProject::CreateDefaultObjects(int withInfo) {
  if (withInfo) {
    auto* info = new CGlobalOtherInfo(999);
    info_ = info;
    AppendBlock(info);
    info->ResetDefaults();
    g_pGlobalOtherInfo = info;
  }
  for (int i = 0; i < kGroupCount; ++i) SetGroupAtEntry(i, new vDbBlockGroup(0));
  SetGroupRemoveBehaviour();
  NameGroups();
  if (withInfo) RegisterGroups();
}

void CModelProject::NameGroups() {
  for (int i = 0; i < kGroupCount; ++i) {
    m4vDbGroup* g = GetGroupAtEntry(i);
    if (!g) continue;
    CString n;
    n.Format(L"%s%d", CString(L"GlbGrp_"), EntryKind(i));
    g->SetName(n);
  }
  if (info_) {
    CString n;
    n.Format(L"%s%d", CString(L"GlbGrp_"), 80);
    info_->setName(n);
  }
}

void CModelProject::RegisterGroups() {
  if (!info_) return;
  m4vDataBase* db = m4vDbAdministrator::GetWorkingDataBase();
  if (!db) return;
  m4vDbBlockGroupTable* table = db->GetBlockGroupTable();
  info_->SetGroupCount(kGroupCount);
  for (int i = 0; i < kGroupCount; ++i) {
    m4vDbGroup* g = GetGroupAtEntry(i);
    info_->SetGroupIndex(i, g ? table->Add(g).GetIdindex() : -1);
  }
}

// The framework keeps no group remove behaviour: entries of erased blocks stay in groups
// until they are erased from them, which is what the consistency check repairs.
void CModelProject::SetGroupRemoveBehaviour() {}

void CModelProject::LoadGroups() {
  if (!info_) return;
  m4vDbBlockGroupTable* table = CModelProject::CurrentBlockGroupTable();
  if (!table) return;
  auto lookUp = [&](int entry) -> m4vDbGroup* {
    const int idx = info_->GetGroupIndex(entry);
    return idx < 0 ? nullptr : table->GetGroup(idx);
  };
  auto create = [&](int entry) {
    auto* g = new vDbBlockGroup(0);
    info_->SetGroupIndex(entry, table->Add(g).GetIdindex());
    SetGroupAtEntry(entry, g);
  };
  for (int i = 0; i <= 30; ++i) SetGroupAtEntry(i, lookUp(i));
  for (int i = 29; i <= 30; ++i)
    if (!GetGroupAtEntry(i)) create(i);
  for (int i = 31; i < kGroupCount; ++i) {
    if (static_cast<unsigned>(info_->GetGroupIndex(i)) == kNoIndex) create(i);
    else SetGroupAtEntry(i, lookUp(i));
  }
  SetGroupRemoveBehaviour();
  BindBzcCollections();
}

void CModelProject::BindBzcCollections() {
  if (!bzcGroup_) return;
  for (const m4vUniqueID& uid : bzcGroup_->zIds())
    if (CZAVBzcInfo* b = GetById<CZAVBzcInfo>(uid)) b->AttachLayerGJ();
}

int CModelProject::CheckGroups(int repair) {
  int result = 1;
  if (!info_ || !groupTable_) return result;
  QProgressBarSetPrompt(L"全局数据检测");
  QProgressBarStart();
  QProgressBarSetRange(0, kGroupCount);
  for (int i = 0; i < kGroupCount; ++i) {
    QProgressBarOffsetPos(i);
    const int idx = info_->GetGroupIndex(i);
    m4vDbGroup* g = idx < 0 ? nullptr : groupTable_->GetGroup(idx);
    if (!g) continue;
    std::vector<int> dead;
    for (int pos = 0; pos < g->GetCount(); ++pos) {
      if (IsLiveBlock(GetById<CZAVEntity>(g->GetAt(pos)))) continue;
      result = 0;
      if (!repair) break;
      dead.push_back(pos);
    }
    for (auto it = dead.rbegin(); it != dead.rend(); ++it) g->Erase(*it);
  }
  QProgressBarEnd();
  return result;
}
