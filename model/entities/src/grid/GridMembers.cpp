// Grid line members and room slabs: queries by kind, the elevation orderings, neighbours at
// the end nodes, load ids, the slab list and the slab-haunch properties.
#include <algorithm>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <axis/ZAVAxis.h>
#include <base/EntityProperties.h>
#include <slab/ZAVSlab.h>

// --- look-ups ---

CZAVNode* GetNodeByIndexInOwnerDb(const vDrawDbObject* owner, int index) {
  return CZAVNode::Cast(GetEntityByIndexInOwnerDb(owner, index));
}

CZAVAxis* GetAxisByIndexInOwnerDb(const vDrawDbObject* owner, int index) {
  return CZAVAxis::Cast(GetEntityByIndexInOwnerDb(owner, index));
}

CZAVSlab* GetSlabByIndexOf(const vDrawDbObject* owner, int index) {
  return CZAVSlab::Cast(GetEntityByIndexInOwnerDb(owner, index));
}

void CopyIdListToArray(const std::vector<unsigned>& list, std::vector<int>& out) {
  out.resize(list.size());
  for (size_t i = 0; i < list.size(); ++i) out[i] = static_cast<int>(list[i]);
}

void AppendUniqueIds(ZavIndexList& out, const ZavIndexList& ids) {
  for (int id : ids)
    if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
}

// --- orderings ---

namespace {

// Start and end elevation offsets of a beam or wall (top offsets of a wall).
bool EndElevations(const CZAVEntity* e, int& first, int& second) {
  const int k = e->GetKind();
  if (k != 12 && k != 1) return false;
  first = second = 0;
  e->GetEndElevations(first, second, false);
  return true;
}

int CompareElevations(const CZAVEntity* a, const CZAVEntity* b) {
  int a1, a2, b1, b2;
  if (!EndElevations(a, a1, a2)) return 0;
  if (!EndElevations(b, b1, b2)) b1 = b2 = 0;
  return a1 < b2 ? -1 : (a1 > b2 ? 1 : 0);
}

void MergeRuns(std::vector<CZAVEntity*>& v, std::vector<CZAVEntity*>& tmp, size_t lo, size_t hi,
               bool (*less)(const CZAVEntity*, const CZAVEntity*)) {
  if (hi - lo < 2) return;
  const size_t mid = lo + (hi - lo) / 2;
  MergeRuns(v, tmp, lo, mid, less);
  MergeRuns(v, tmp, mid, hi, less);
  size_t i = lo, j = mid, k = lo;
  while (i < mid && j < hi) tmp[k++] = less(v[j], v[i]) ? v[j++] : v[i++];
  while (i < mid) tmp[k++] = v[i++];
  while (j < hi) tmp[k++] = v[j++];
  std::copy(tmp.begin() + lo, tmp.begin() + hi, v.begin() + lo);
}

void OrderMembers(std::vector<CZAVEntity*>& list, int order) {
  if (list.size() < 2) return;
  if (order == -1) StableMergeSortMembers(list, MemberElevationLess);
  if (order == 1) StableMergeSortMembers(list, MemberElevationGreater);
}

}  // namespace

bool MemberElevationLess(const CZAVEntity* a, const CZAVEntity* b) { return CompareElevations(a, b) < 0; }
bool MemberElevationGreater(const CZAVEntity* a, const CZAVEntity* b) { return CompareElevations(a, b) > 0; }

void StableMergeSortMembers(std::vector<CZAVEntity*>& list, bool (*less)(const CZAVEntity*, const CZAVEntity*)) {
  std::vector<CZAVEntity*> tmp(list.size());
  MergeRuns(list, tmp, 0, list.size(), less);
}

// --- members ---

void CZAVGrid::GetMemberIDList(std::vector<unsigned>& out) const {
  out.insert(out.end(), rec_.ConnectedEnt.begin(), rec_.ConnectedEnt.end());
}

void CZAVGrid::GetMemberIDArray(std::vector<int>& out) const { CopyIdListToArray(rec_.ConnectedEnt, out); }

int CZAVGrid::HasMemberOfKinds(const std::vector<int>& kinds) const {
  if (!g_pModelProject) return 0;
  for (unsigned idx : rec_.ConnectedEnt) {
    const CZAVEntity* e = g_pModelProject->GetByIndex<CZAVEntity>(static_cast<int>(idx));
    if (e && std::find(kinds.begin(), kinds.end(), e->GetKind()) != kinds.end()) return 1;
  }
  return 0;
}

void CZAVGrid::GetMembersOfKind(int kind, std::vector<CZAVEntity*>& out, int order) const {
  if (kind == 65) {
    GetConnectedSlabs(out);
  } else {
    for (unsigned idx : rec_.ConnectedEnt) {
      CZAVEntity* e = GetEntityByIndexInOwnerDb(this, static_cast<int>(idx));
      if (e && (kind == 0 || e->GetKind() == kind)) out.push_back(e);
    }
  }
  OrderMembers(out, order);
}

void CZAVGrid::GetMemberSet(int kind, std::set<CZAVEntity*>& out, int order) const {
  std::vector<CZAVEntity*> list;
  GetMembersOfKind(kind, list, order);
  out.insert(list.begin(), list.end());
}

void CZAVGrid::SortMembersByKinds(int n, const int* kinds, std::vector<CZAVEntity*>* lists, int order) const {
  if (!g_pModelProject || n <= 0 || !kinds || !lists) return;
  for (unsigned idx : rec_.ConnectedEnt) {
    CZAVEntity* e = g_pModelProject->GetByIndex<CZAVEntity>(static_cast<int>(idx));
    if (!e) continue;
    for (int i = 0; i < n; ++i)
      if (kinds[i] == e->GetKind()) lists[i].push_back(e);
  }
  for (int i = 0; i < n; ++i) OrderMembers(lists[i], order);
}

void CZAVGrid::GetNeighbourMembers(int kind, std::vector<CZAVEntity*>& out) const {
  std::vector<CZAVEntity*> p, q, own;
  if (const CZAVNode* n = GetNode1()) n->GetConnectedEntities(kind, p, 1);
  if (const CZAVNode* n = GetNode2()) n->GetConnectedEntities(kind, q, 1);
  GetMembersOfKind(kind, own, 0);
  for (const auto* side : {&p, &q})
    for (CZAVEntity* e : *side)
      if (std::find(own.begin(), own.end(), e) == own.end()) out.push_back(e);
}

void CZAVGrid::GetConnectedSlabs(std::vector<CZAVEntity*>& out) const {
  for (unsigned idx : rec_.ConnectedSlab) {
    CZAVSlab* s = GetSlabByIndexOf(this, static_cast<int>(idx));
    if (s && s->GetKind() == 65) out.push_back(s);
  }
}

void CZAVGrid::GetMemberLoadIDs(ZavIndexList& out) const {
  out.clear();
  for (int kind : {12, 1}) {
    std::vector<CZAVEntity*> members;
    GetMembersOfKind(kind, members, 0);
    for (const CZAVEntity* m : members)
      if (const ZavIndexList* loads = m->GetLoadList()) AppendUniqueIds(out, *loads);
  }
}

// --- room slabs ---

namespace {
// The slab list is not drawn, so a grid is not opened for writing (and redrawn) when it
// changes; its before-image is recorded all the same, so that undo gives the list back (an
// undone slab must not stay listed on the grid lines it was bounded by).
void RecordSlabListChange(CZAVGrid* g) {
  if (m4vDataBase* db = g->database()) db->zRecordBefore(g);
}
}  // namespace

void CZAVGrid::AddSlabID(int index, CModelProject* project) {
  auto& list = rec_.ConnectedSlab;
  if (std::find(list.begin(), list.end(), static_cast<unsigned>(index)) != list.end()) return;
  RecordSlabListChange(this);
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite(false, true);
  std::vector<unsigned> kept;
  for (unsigned s : list) {
    const CZAVSlab* slab = project ? project->GetByIndex<CZAVSlab>(static_cast<int>(s))
                                   : GetSlabByIndexOf(this, static_cast<int>(s));
    if (IsLiveBlock(slab)) kept.push_back(s);
  }
  kept.push_back(static_cast<unsigned>(index));
  list.swap(kept);
  if (opened) Close();
}

int CZAVGrid::RemoveSlabID(int index) {
  auto& list = rec_.ConnectedSlab;
  auto it = std::find(list.begin(), list.end(), static_cast<unsigned>(index));
  if (it == list.end()) return 0;
  RecordSlabListChange(this);
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite(false, true);
  list.erase(it);
  if (opened) Close();
  return 1;
}

void CZAVGrid::ListSlabLast(int index) {
  const auto id = static_cast<unsigned>(index);
  std::vector<unsigned> list = rec_.ConnectedSlab;
  if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) list.erase(it);
  if (std::find(list.begin(), list.end(), id) == list.end()) {
    std::vector<unsigned> kept;
    for (unsigned s : list)
      if (IsLiveBlock(GetSlabByIndexOf(this, static_cast<int>(s)))) kept.push_back(s);
    kept.push_back(id);
    list.swap(kept);
  }
  if (list == rec_.ConnectedSlab) return;
  RecordSlabListChange(this);
  rec_.ConnectedSlab.swap(list);
}

// --- slab haunch ---

void CZAVGrid::ClearSlabHaunch() {
  for (const wchar_t* key : {L"slabjy", L"slabjyL", L"slabjyR", L"slabjyNew"}) RemoveProperty(this, key);
}
