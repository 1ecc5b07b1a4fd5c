// Display of natural storeys in the assembled view: each member of a standard storey is drawn
// once per natural storey as a reference; showing natural storeys means making exactly their
// references visible, kind by kind by the display switches, and hiding all others.
#include <algorithm>
#include <set>

#include <cadfw.h>

#include "LayerGJ.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVInsert.h"
#include "ZAVNode.h"
#include "core/ModelInput.h"
#include "plugin/ProjectServices.h"

std::vector<int> g_ShownZrcIds;

namespace {

int g_rangeFirst = 0;
int g_rangeLast = 0;

constexpr int kColumn = 11;
constexpr int kColumnCap = 67;
constexpr int kRaft = 101;

// Whether a member's reference shows in a shown natural storey (the fast path's rules).
bool ReferenceShown(const CZAVEntity* e, int columnSwitch, int capSwitch) {
  switch (e->GetKind()) {
    case kColumn:
      // The cap is drawn with the column: a column shows whenever the two switches differ.
      if (capSwitch != columnSwitch) return true;
      break;
    case kRaft:
      return true;
    default:
      break;
  }
  return IsEntityShown(e) != 0;
}

}  // namespace

void CModelProject::SetDisplayedZrcRange(int first, int last) {
  g_rangeFirst = first;
  g_rangeLast = last;
}

void CModelProject::GetDisplayedZrcRange(int& first, int& last) {
  first = g_rangeFirst;
  last = g_rangeLast;
}

int CModelProject::IsSingleZrcShown() { return g_rangeFirst == g_rangeLast ? 1 : 0; }

void CModelProject::ShowOnlyZrcs(const std::vector<int>& zrcIndices) {
  // Mend: the list holds only the storeys written, so no stale id from an earlier, longer list
  // comes back with RefreshShownZrcs.
  g_ShownZrcIds.clear();
  std::set<int> shown;
  for (int index : zrcIndices) {
    CZAVZrcInfo* z = GetByIndex<CZAVZrcInfo>(index);
    if (!IsLiveBlock(z)) continue;
    g_ShownZrcIds.push_back(z->GetID());
    z->SetShown(1);
    shown.insert(index);
  }
  const int columnSwitch = GetKindShown(kColumn);
  const int capSwitch = GetKindShown(kColumnCap);
  if (!entityTable_ || !blockTable_) return;
  for (vDrawDbEntity* ent : entityTable_->zAll()) {
    auto* ref = CZAVInsert::Cast(ent);
    if (!ref || ref->isErased()) continue;
    const auto* member = CZAVEntity::Cast(blockTable_->GetBlock(ref->GetBlockId()));
    if (!IsLiveBlock(member)) continue;
    const bool inShown = shown.count(ref->GetZrcIndex()) != 0;
    ref->Visible(inShown && ReferenceShown(member, columnSwitch, capSwitch));
  }
  HighlightComparison(zrcIndices);
}

void CModelProject::ShowZrcs(const std::vector<int>& zrcIndices, int mode) {
  const std::vector<CZAVZrcInfo*> all = GetLiveOfKind<CZAVZrcInfo>(-5);
  if (!zrcIndices.empty()) {
    const bool allFlagged = std::all_of(all.begin(), all.end(), [](CZAVZrcInfo* z) { return z->GetShown() == 1; });
    if (mode == 1 || (mode == 0 && allFlagged)) {
      if (mode == 0)
        for (CZAVZrcInfo* z : all) z->SetShown(0);
      ShowOnlyZrcs(zrcIndices);
      m4vInterfaceMgr::Regen();
      return;
    }
  } else {
    // Re-derive every natural storey's flag from its reference to the storey's first node.
    for (CZAVBzcInfo* b : GetLiveOfKind<CZAVBzcInfo>(-4)) {
      m4vDbGroup* nodes = b->GetGroup(-1);
      CZAVNode* first = nodes && nodes->GetCount() > 0 ? GetById<CZAVNode>(nodes->GetAt(0)) : nullptr;
      std::vector<CZAVZrcInfo*> zrcs;
      b->GetZrcList(zrcs);
      for (CZAVZrcInfo* z : zrcs) {
        std::vector<m4vDbInsert*> refs;
        if (first) CollectBlockReferences(first, GetBlockIdIndex(z), refs);
        z->SetShown(!refs.empty() && GetInsertShownFlag(refs.front()) ? 1 : 0);
      }
    }
    if (mode != 2) return;
  }
  // Slow path: hide the flagged storeys outside the list, then show the listed ones.
  g_ShownZrcIds.clear();
  for (int index : zrcIndices) {
    CZAVZrcInfo* z = GetByIndex<CZAVZrcInfo>(index);
    g_ShownZrcIds.push_back(IsLiveBlock(z) ? z->GetID() : 0);
  }
  const std::set<int> listed(zrcIndices.begin(), zrcIndices.end());
  for (CZAVBzcInfo* b : GetLiveOfKind<CZAVBzcInfo>(-4)) {
    std::vector<CZAVZrcInfo*> zrcs;
    b->GetZrcList(zrcs);
    for (CZAVZrcInfo* z : zrcs)
      if (z->GetShown() == 1 && !listed.count(GetBlockIdIndex(z))) z->ShowInserts(0, 0);
  }
  if (mode == 0)
    for (int index : zrcIndices)
      if (CZAVZrcInfo* z = GetByIndex<CZAVZrcInfo>(index); IsLiveBlock(z)) z->ShowInserts(1, 0);
  HighlightComparison(zrcIndices);
  m4vInterfaceMgr::Regen();
}

// Comparing two projects is not built, so no comparison result exists and nothing is
// highlighted; the standard storeys of the listed natural storeys would be taken once each.
void CModelProject::HighlightComparison(const std::vector<int>& zrcIndices) {
  if (!HasComparisonResult()) return;
  std::vector<CZAVBzcInfo*> storeys;
  for (int index : zrcIndices) {
    const CZAVZrcInfo* z = GetByIndex<CZAVZrcInfo>(index);
    CZAVBzcInfo* b = IsLiveBlock(z) ? CZAVBzcInfo::Cast(GetObjectById(z->GetBzcID())) : nullptr;
    if (b && std::find(storeys.begin(), storeys.end(), b) == storeys.end()) storeys.push_back(b);
  }
  m4vInterfaceMgr::ClearTempData();
  for (CZAVBzcInfo* b : storeys) HighlightComparedMembers(b);
}

bool HasComparisonResult() { return false; }

void HighlightComparedMembers(CZAVBzcInfo*) { zavsvc::NotAvailable(L"highlighting the differences of a project comparison"); }

int GetMemberLayerState() {
  static const int keys[][3] = {{12, 6, 1}, {12, 5, 1}, {11, 6, 1}, {11, 5, 1}, {1, 6, 1}, {1, 5, 1}, {13, 6, 1}, {13, 5, 1}};
  if (zavsvc::GetCurrentModule() == 4) {
    int open = GetRememberedKindLayerOpen(11, 6, 1);
    if (open < 0) open = GetRememberedKindLayerOpen(1, 6, 1);
    return open < 0 ? 0 : open;
  }
  m4vDataBase* db = g_pModelProject ? g_pModelProject->GetDatabase() : nullptr;
  if (!db) return 0;
  for (const auto& k : keys) {
    CString name;
    name.Format(L"ZAV_%d_%d_%d", k[0], k[1], k[2]);
    if (const vDrawDbLayerTableRecord* layer = db->GetLayertable()->Find(name)) return static_cast<int>(layer->GetState() & 8u);
  }
  return 0;
}

void CModelProject::RefreshShownZrcs() {
  std::vector<int> indices;
  for (int id : g_ShownZrcIds)
    if (CZAVEntity* z = GetObjectById(id)) indices.push_back(GetBlockIdIndex(z));
  ShowZrcs(indices, 0);
}

void CModelProject::GetShownZrcIndices(std::vector<int>& out) const {
  out.clear();
  for (CZAVZrcInfo* z : GetLiveOfKind<CZAVZrcInfo>(-5))
    if (z->GetShown() == 1) out.push_back(GetBlockIdIndex(z));
}

void CModelProject::CollectZrcsByRefState(int state, std::vector<int>& out) const {
  for (CZAVBzcInfo* b : GetLiveOfKind<CZAVBzcInfo>(-4)) {
    if (!b->IsAssembled()) continue;
    m4vDbGroup* nodes = b->GetGroup(-1);
    if (!nodes) continue;
    for (const m4vUniqueID& uid : nodes->zIds()) {
      CZAVNode* n = GetById<CZAVNode>(uid);
      if (!n) continue;
      std::vector<m4vDbInsert*> refs;
      CollectBlockReferences(n, -1, refs);
      if (refs.empty()) continue;
      for (m4vDbInsert* r : refs)
        if (static_cast<int>(GetInsertShownFlag(r)) == state)
          if (auto* ins = CZAVInsert::Cast(r)) out.push_back(ins->GetZrcIndex());
      break;
    }
  }
}
