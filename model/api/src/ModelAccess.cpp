#include "api/ModelAccess.h"

#include <algorithm>
#include <cwchar>
#include <map>
#include <string>

#include <cadfw.h>
#include <testkit/transcript.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "core/EntityFactory.h"
#include "plugin/ProjectServices.h"

namespace {

struct AccessState {
  int storeyHeight = 0;
  int storeyLevel = 0;
  std::vector<int> shownStoreys;
  std::vector<int> duplicates;
};

AccessState& A() {
  static AccessState s;
  return s;
}

CGlobalOtherInfo* Info() { return g_pModelProject ? g_pModelProject->GetInfoBlock() : nullptr; }

// Writes a value of the information entity inside an edit bracket when it is not open already.
template <class F>
void WriteInfo(F&& change) {
  CGlobalOtherInfo* info = Info();
  if (!info) return;
  const bool opened = !CZAVEntity::IsBlockOpenForWrite(info) && info->OpenforWrite();
  change(*info);
  if (opened) info->Close();
}

CZAVEntity* EntityAtGroupPosition(m4vDbGroup* group, int n) {
  if (!group || !g_pModelProject || n < 1 || n > group->GetCount()) return nullptr;
  return g_pModelProject->GetById<CZAVEntity>(group->GetAt(n - 1));
}

}  // namespace

// ---------------------------------------------------------------- validity and id index

bool IsLiveObject(const vDrawDbObject* object) { return object && !object->isErased(); }

CZAVEntity* GetModelBlockById(int id) {
  if (id == 0 || !g_pModelProject) return nullptr;
  return g_pModelProject->GetObjectById(id);
}

void IndexObjectInCurrent(int id, CZAVEntity* block) {
  if (id == 0 || !g_pModelProject) return;
  g_pModelProject->IndexObject(id, block);
}

int RebuildCurrentIdIndex() {
  A().duplicates.clear();
  if (!g_pModelProject || !g_pModelProject->GetBlockTable()) return 0;
  const std::vector<m4vDbBlock*>& blocks = g_pModelProject->GetBlockTable()->zAll();
  std::map<int, int> seen;
  for (m4vDbBlock* b : blocks) {
    CZAVEntity* e = CZAVEntity::Cast(b);
    if (!e || !IsLiveBlock(e)) continue;
    const int id = e->GetID();
    if (id == 0) continue;
    if (++seen[id] == 2) A().duplicates.push_back(id);
    IndexObjectInCurrent(id, e);
  }
  if (!A().duplicates.empty()) {
    std::sort(A().duplicates.begin(), A().duplicates.end());
    std::wstring text = L"model ids used more than once:";
    for (int id : A().duplicates) text += L" " + std::to_wstring(id);
    zavplat::Transcript::Instance().Record(L"warn", text);
  }
  return static_cast<int>(blocks.size());
}

const std::vector<int>& LastDuplicateIds() { return A().duplicates; }

// ---------------------------------------------------------------- current standard storey

CZAVBzcInfo* GetCurrentBzcBlock() {
  if (!g_pModelProject) return nullptr;
  CZAVBzcInfo* stored = CModelProject::GetCurrentBzc();
  if (stored && IsLiveBlock(stored)) return stored;
  m4vDbGroup* group = g_pModelProject->GetGroupByKind(-4);
  if (!group) return nullptr;
  for (const m4vUniqueID& uid : group->zIds()) {
    CZAVBzcInfo* b = g_pModelProject->GetById<CZAVBzcInfo>(uid);
    if (b && IsLiveBlock(b)) return b;
  }
  return nullptr;
}

void GetCurrentBzcNo(int& number) {
  const CZAVBzcInfo* b = GetCurrentBzcBlock();
  number = b ? b->GetNo() : 0;
}

int GetCurrentBzcId() { return GetCurrentBzcIdRaw(); }

int GetCurrentBzcIdRaw() {
  const CGlobalOtherInfo* info = Info();
  return info ? info->GetCurrentBzcID() : 0;
}

int GetStoredCurrentBzcId(const CZAVEntity* info) {
  const CGlobalOtherInfo* i = info ? CGlobalOtherInfo::Cast(const_cast<CZAVEntity*>(info)) : nullptr;
  return i ? i->GetCurrentBzcID() : 0;
}

void SetCurrentBzcIdStored(int id) {
  WriteInfo([id](CGlobalOtherInfo& info) { info.SetCurrentBzcID(id); });
}

void SetCurrentBzcId(int id, int) {
  if (id != 0) SetCurrentBzcIdStored(id);
}

CZAVBzcInfo* GetBzcBlockByStoreyId(int storeyId) {
  CZAVEntity* e = GetModelBlockById(storeyId);
  if (!e || !IsLiveBlock(e)) return nullptr;
  if (e->GetKind() == -4) return CZAVBzcInfo::Cast(e);
  if (e->GetKind() == -5) {
    const CZAVZrcInfo* z = CZAVZrcInfo::Cast(e);
    CZAVEntity* b = z ? GetModelBlockById(z->GetBzcID()) : nullptr;
    return b && IsLiveBlock(b) ? CZAVBzcInfo::Cast(b) : nullptr;
  }
  return nullptr;
}

void GetBzcNoByStoreyId(int storeyId, int& number) {
  const CZAVBzcInfo* b = GetBzcBlockByStoreyId(storeyId);
  number = b ? b->GetNo() : 0;
}

void GetBzcIdByNo(int n, int& id) {
  const CZAVEntity* e = GetProjectItemByNo(-4, n);
  id = e && IsLiveBlock(e) ? e->GetID() : 0;
}

void GetZrcNoByStoreyId(int storeyId, int& number) {
  number = 0;
  const int id = storeyId < 0 ? -storeyId : storeyId;
  CZAVEntity* e = GetModelBlockById(id);
  if (!e || !IsLiveBlock(e) || !g_pModelProject) return;
  if (e->GetKind() == -5) {
    number = e->GetNo();
    return;
  }
  if (e->GetKind() != -4) return;
  m4vDbGroup* zrcs = g_pModelProject->GetGroupByKind(-5);
  if (!zrcs) return;
  for (const m4vUniqueID& uid : zrcs->zIds()) {
    const CZAVZrcInfo* z = g_pModelProject->GetById<CZAVZrcInfo>(uid);
    if (z && IsLiveBlock(z) && z->GetBzcID() == id) {
      number = z->GetNo();
      return;
    }
  }
}

CZAVZrcInfo* GetLowestZrcOfBzc(int bzcId) {
  CZAVEntity* e = GetModelBlockById(bzcId);
  const CZAVBzcInfo* b = e && IsLiveBlock(e) ? CZAVBzcInfo::Cast(e) : nullptr;
  return b ? b->GetLowestZrc() : nullptr;
}

CZAVZrcInfo* GetHighestZrcOfBzc(int bzcId) {
  CZAVEntity* e = GetModelBlockById(bzcId);
  const CZAVBzcInfo* b = e && IsLiveBlock(e) ? CZAVBzcInfo::Cast(e) : nullptr;
  return b ? b->GetHighestZrc() : nullptr;
}

// ---------------------------------------------------------------- look-ups by position

CZAVEntity* GetBzcMemberByNo(int kind, int n) {
  const CZAVBzcInfo* b = CModelProject::GetCurrentBzc();
  return b ? EntityAtGroupPosition(b->GetGroup(kind), n) : nullptr;
}

CZAVEntity* GetLiveByIndex(int cadIndex) {
  if (cadIndex < 0 || !g_pModelProject) return nullptr;
  CZAVEntity* e = g_pModelProject->GetByIndex<CZAVEntity>(cadIndex);
  return e && IsLiveBlock(e) ? e : nullptr;
}

int NumberOfIndex(int cadIndex) {
  const CZAVEntity* e = GetLiveByIndex(cadIndex);
  return e ? e->GetNo() : 0;
}

// ---------------------------------------------------------------- settings and ids

void SetNodeMergeDistance(int value) {
  WriteInfo([value](CGlobalOtherInfo& info) { info.SetDE(value); });
}

int GetProjectQikFlag() {
  const CGlobalOtherInfo* info = Info();
  return info ? info->GetIsQik() : 0;
}

void SetProjectQikFlag(int value) {
  WriteInfo([value](CGlobalOtherInfo& info) { info.SetIsQik(value); });
}

int AssignNewModelId(int& id) {
  id = GetProjectIdCounter();
  return id;
}

int IsModelModuleCode(int code) {
  return (code >= 1 && code <= 6) || (code >= 8 && code <= 10) || (code >= 15 && code <= 18) ? 1 : 0;
}

int GetLayerSubKindSwitch() { return 0; }

// ---------------------------------------------------------------- project file name

int HasProjectName() { return zavsvc::GetProjectFileName().IsEmpty() ? 0 : 1; }

void GetProjectFileName(CString& out) { out = zavsvc::GetProjectFileName(); }

int CopyTextTo(const CString& text, wchar_t* out, int capacity) {
  if (!out || capacity < 1) return 0;
  const int n = std::min(text.GetLength(), capacity - 1);
  std::wmemcpy(out, text.GetString(), static_cast<std::size_t>(n));
  out[n] = 0;
  return n;
}

int GetProjectNameBufferSized(wchar_t* buffer, int capacity, int& length) {
  const CString name = zavsvc::GetProjectFileName();
  length = name.GetLength();
  CopyTextTo(name, buffer, capacity);
  return length;
}

int GetProjectNameBuffer(wchar_t* buffer, int& length) {
  // The caller promises room for the name and its zero.
  return GetProjectNameBufferSized(buffer, zavsvc::GetProjectFileName().GetLength() + 1, length);
}

// ---------------------------------------------------------------- current natural storey

void GetCurrentStoreyHeight(int& height) { height = A().storeyHeight; }
void SetCurrentStoreyHeight(int height) { A().storeyHeight = height; }
void GetGlobalZOffset(int& level) { level = A().storeyLevel; }
void SetGlobalZOffset(int level) { A().storeyLevel = level; }

// ---------------------------------------------------------------- clean-up

void ClearLayerCaches() {
  zavsvc::ClearAnnotations(1);
  zavsvc::ClearAnnotations(0);
}

void ClearModelCaches() {
  ClearLayerCaches();
  A().shownStoreys.clear();
  // A running project comparison would end here; comparison of projects is not built.
}

void AddEntityToVec(CZAVEntity*) {}

std::vector<int>& ShownStoreyList() { return A().shownStoreys; }
