// The entity base's load list and prefabricated-component links. The list operations work on
// any member's list; copying loads and components needs the load and component entities and
// the factory that places them, which are not built yet: those say so and change nothing.
#include <algorithm>

#include <ModelProject.h>
#include <ZAVEntity.h>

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

bool HasLoads(const CZAVEntity* e) { return e && e->GetLoadList() && !e->GetLoadList()->empty(); }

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

// The host of each load is not checked yet: that needs the load entity's host index.
int CZAVEntity::ValidateLoadList(ZavIndexList& list, bool repair) {
  ZavIndexList kept;
  for (int idx : list)
    if (LoadOf(this, idx, nullptr)) kept.push_back(idx);
  if (kept.size() == list.size()) return 1;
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

void CZAVEntity::RemoveSkinLoad(int) {
  if (HasLoads(this)) zavrec::LogNotAvailable(L"skin load removal (load entities)");
}

void CZAVEntity::CopyLoadFrom(const CZAVEntity*, CZAVEntity* load, const int*) {
  if (load) zavrec::LogNotAvailable(L"load copy (load entities)");
}

void CZAVEntity::CopyLoadsFiltered(const CZAVEntity* source, const int*) {
  if (HasLoads(source)) zavrec::LogNotAvailable(L"load copy (load entities)");
}

void CZAVEntity::CopyLoads(const CZAVEntity* source, bool, bool, bool) {
  if (HasLoads(source)) zavrec::LogNotAvailable(L"load copy (load entities)");
}

void CZAVEntity::AssignPrefab(int componentIndex) {
  if (componentIndex != -1) zavrec::LogNotAvailable(L"prefabricated components");
}

void CZAVEntity::CopyPrefabFrom(const CZAVEntity* source) {
  if (source && source->IsPrefabricated()) AssignPrefab(source->GetPrefabIndex());
}

void CZAVEntity::CopyPrefabFromData(const zavND::CZavData_Base* data) {
  if (data) zavrec::LogNotAvailable(L"prefabricated components from the data model");
}

void CZAVEntity::AddLoadSummaries(zavgeo::GeometryRecord&) const {
  const int kind = GetKind();
  if ((kind == 12 || kind == 1) && HasLoads(this)) zavrec::LogNotAvailable(L"load summaries (load entities)");
}

// Kinds without a parameter vector compare equal; the kinds with one override these.
int CZAVEntity::CompareSpecialParams(const CZAVEntity*, CString&) const { return 1; }

int CZAVEntity::ListSpecialParamDiffs(const CZAVEntity*, std::vector<CString>&) const { return 1; }
