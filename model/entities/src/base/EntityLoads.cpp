// The entity base's load list and prefabricated-component links. The list operations work on
// any member's list (copies, skin loads and the tooltip are in EntityLoadCopies.cpp); the
// prefabricated components are not built yet: those say so and change nothing.
#include <algorithm>

#include <ModelProject.h>
#include <ZAVEntity.h>
#include <load/ZAVLoad.h>

#include "base/ChangeRecording.h"

namespace {

// Opens the entity for write unless it is open already; closes it again only then.
class WriteBracket {
 public:
  WriteBracket(CZAVEntity* e, bool write) : e_(e) {
    opened_ = !CZAVEntity::IsBlockOpenForWrite(e) && e->OpenforWrite(write, true);
  }
  ~WriteBracket() {
    if (opened_) e_->Close();
  }
  WriteBracket(const WriteBracket&) = delete;
  WriteBracket& operator=(const WriteBracket&) = delete;

 private:
  CZAVEntity* e_;
  bool opened_;
};

CZAVEntity* LoadOf(const CZAVEntity* host, int index, CModelProject* project) {
  if (index == -1) return nullptr;
  CZAVEntity* l = project ? project->GetByIndex<CZAVEntity>(index) : GetEntityByIndexInOwnerDb(host, index);
  return l && !CZAVEntity::IsBlockErased(l) ? l : nullptr;
}


}  // namespace

void CZAVEntity::CollectLoads(std::vector<CZAVEntity*>& out, CModelProject* project) const {
  const ZavIndexList* loads = GetLoadList();
  if (!loads) return;
  for (int idx : *loads)
    if (CZAVEntity* l = LoadOf(this, idx, project)) out.push_back(l);
}

void CZAVEntity::RemoveLoadIndex(int index) {
  ZavIndexList* loads = GetLoadList();
  if (!loads) return;
  WriteBracket bracket(this, false);
  loads->erase(std::remove(loads->begin(), loads->end(), index), loads->end());
}

void CZAVEntity::AddLoadIndexIfAbsent(int index) {
  ZavIndexList* loads = GetLoadList();
  if (!loads || std::find(loads->begin(), loads->end(), index) != loads->end()) return;
  WriteBracket bracket(this, false);
  loads->push_back(index);
}

int CZAVEntity::CopyLoadList(const CZAVEntity* source) {
  ZavIndexList* loads = GetLoadList();
  if (!loads || !source || !source->GetLoadList() || source == this) return 0;
  WriteBracket bracket(this, true);
  *loads = *source->GetLoadList();
  return 0;
}

// A missing or erased load is marked (dropped on repair); a load placed on another host is
// kept and recorded as changed.
int CZAVEntity::ValidateLoadList(ZavIndexList& list, bool repair) {
  ZavIndexList kept;
  bool foreign = false;
  const int self = GetBlockIdIndex(this);
  for (int idx : list) {
    CZAVEntity* found = LoadOf(this, idx, nullptr);
    if (!found) continue;
    kept.push_back(idx);
    if (CZAVLoad* l = CZAVLoad::Cast(found); l && static_cast<int>(l->GetTargetIndex()) != self) {
      foreign = true;
      l->RecordChanged();
    }
  }
  if (kept.size() == list.size()) return foreign ? 0 : 1;
  if (repair) {
    WriteBracket bracket(this, false);
    list = std::move(kept);
  }
  return 0;
}

void CZAVEntity::AddLoadIndexToList(ZavIndexList& list, int index, bool onlyIfAbsent) {
  if (onlyIfAbsent && std::find(list.begin(), list.end(), index) != list.end()) return;
  WriteBracket bracket(this, true);
  list.push_back(index);
}

// Every load of the host's list is removed (with the detach flag) and the list emptied.
static void RemoveListedLoads(CZAVEntity* host, int detach) {
  ZavIndexList* loads = host ? host->GetLoadList() : nullptr;
  if (!loads) return;
  WriteBracket bracket(host, true);
  if (loads->empty()) return;
  const ZavIndexList copy = *loads;
  for (int idx : copy)
    if (CZAVEntity* l = LoadOf(host, idx, nullptr)) l->Remove(nullptr, detach, -1);
  loads->clear();
}

void CZAVEntity::DeleteBlockLoads(CZAVEntity* block) { RemoveListedLoads(block, 0); }

void CZAVEntity::DeleteLoads() { RemoveListedLoads(this, 1); }

void CZAVEntity::AssignPrefab(int componentIndex) {
  if (componentIndex != -1) zavrec::LogNotAvailable(L"prefabricated components");
}

void CZAVEntity::CopyPrefabFrom(const CZAVEntity* source) {
  if (source && source->IsPrefabricated()) AssignPrefab(source->GetPrefabIndex());
}

void CZAVEntity::CopyPrefabFromData(const zavND::CZavData_Base* data) {
  if (data) zavrec::LogNotAvailable(L"prefabricated components from the data model");
}

// Kinds without a parameter vector compare equal; the kinds with one override these.
int CZAVEntity::CompareSpecialParams(const CZAVEntity*, CString&) const { return 1; }

int CZAVEntity::ListSpecialParamDiffs(const CZAVEntity*, std::vector<CString>&) const { return 1; }
