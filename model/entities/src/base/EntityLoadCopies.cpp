// Copies of loads from one host to another, skin-load removal and the load tooltip. A copied
// load is a new load entity on the host's standard storey with the source load's case
// reference and definition, placed into the natural storeys built from that storey.
//
// Two parity rules, kept apart on purpose: the copy filters take |case| odd as dead and even as
// live; the display (tooltip) takes the signed remainder case % 2: 1 dead, 0 live, -1 neither
// (always shown).
#include <cstdlib>
#include <vector>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVEntity.h>
#include <base/EntityProperties.h>
#include <core/EntityFactory.h>
#include <core/LoadCreators.h>
#include <definitions/DefinitionFrame.h>
#include <display/DisplayConfig.h>
#include <load/ZAVLoad.h>
#include <zavND/base.h>

namespace {

constexpr int kCustomBase = CZAVLoad::kCustomCaseBase;

bool IsDeadForCopy(int caseRef) { return std::abs(caseRef) % 2 == 1; }

// The live load at that index in the host's own database; null for -1, missing or erased.
const CZAVLoad* LiveLoad(const CZAVEntity* host, int index) {
  const CZAVLoad* l = GetLoadByIndex(host, index);
  return l && !CZAVEntity::IsBlockErased(l) ? l : nullptr;
}

// Indexes of the source loads found in the host's database, taken before anything changes.
std::vector<const CZAVLoad*> FoundLoads(const CZAVEntity* host, const std::vector<int>& indexes) {
  std::vector<const CZAVLoad*> out;
  for (int idx : indexes)
    if (const CZAVLoad* l = LiveLoad(host, idx)) out.push_back(l);
  return out;
}

}  // namespace

// One new load on this entity like the source load; null when the storey cannot take one.
static CZAVLoad* CopyOneLoad(CZAVEntity* host, const CZAVLoad* source, bool showCopy) {
  CZAVBzcInfo* floor = host->GetStdFloorInfo();
  if (!floor) return nullptr;
  CZAVLoad* copy = AddLoad(floor, 0, source->GetLoadCase(), source->GetDefinitionIndex(), GetBlockIdIndex(host), 1);
  if (!copy) return nullptr;
  InsertBlockIntoZrcs(floor, 71, copy);
  host->AddLoadIndex(GetBlockIdIndex(copy), true);
  if (!showCopy) copy->SetReferencesState(8, 0);
  return copy;
}

// The common body of CopyLoads and CopyLoadsFromData: source is the source's index list.
static void CopyListedLoads(CZAVEntity* host, const std::vector<int>& source, bool clearFirst, bool showCopies,
                            bool allSegments) {
  if (source.empty() || !host->GetLoadList()) return;
  const std::vector<const CZAVLoad*> loads = FoundLoads(host, source);
  zavdef::WriteBracket bracket(host);
  if (clearFirst) CZAVEntity::DeleteBlockLoads(host);
  for (const CZAVLoad* l : loads) {
    if (!allSegments && GetPinSegment(l) != -1) continue;  // a portal-frame bay's own load
    CopyOneLoad(host, l, showCopies);
  }
}

void CZAVEntity::CopyLoads(const CZAVEntity* source, bool clearFirst, bool showCopies, bool allSegments) {
  if (!source || !source->GetLoadList()) return;
  CopyListedLoads(this, *source->GetLoadList(), clearFirst, showCopies, allSegments);
}

void CZAVEntity::CopyLoadsFromData(const zavND::CZavData_Base* data, bool clearFirst, bool showCopies,
                                   bool allSegments) {
  const auto* element = zavND::CZavData_App_Base::Cast(data);
  if (!element) return;
  const auto& ids = element->GetLoadListRef();
  CopyListedLoads(this, std::vector<int>(ids.begin(), ids.end()), clearFirst, showCopies, allSegments);
}

void CZAVEntity::CopyLoadsFiltered(const CZAVEntity* source, const int choice[2]) {
  if (!source || !source->GetLoadList() || source->GetLoadList()->empty() || !choice) return;
  const int c = GetCurLoadCaseId();
  for (const CZAVLoad* l : FoundLoads(this, *source->GetLoadList())) {
    const int r = std::abs(l->GetLoadCase());
    if (c < kCustomBase && r > kCustomBase) continue;
    if (c > kCustomBase && (r < kCustomBase || r != c)) continue;
    if (IsDeadForCopy(r) ? choice[0] == 0 : choice[1] == 0) continue;
    CopyOneLoad(this, l, true);
  }
}

void CZAVEntity::CopyLoadFrom(const CZAVEntity* source, CZAVEntity* load, const int choice[4]) {
  const CZAVLoad* l = CZAVLoad::Cast(load);
  if (!l || !choice) return;
  const bool column = source && source->GetKind() == 11;
  const int c = GetCurLoadCaseId();
  const int r = l->GetLoadCase();
  const bool dead = IsDeadForCopy(r);
  if (c < kCustomBase) {
    if (column) {
      if (r >= 1 && r <= 4 && choice[r - 1] != 1) return;
    } else if (dead ? choice[0] == 0 : choice[1] == 0) {
      return;
    }
  } else {
    if (std::abs(r) != c) return;
    if (column) {
      const int slot = (r > 0 ? 0 : 2) + (dead ? 0 : 1);  // +dead, +live, -dead, -live
      if (choice[slot] != 1) return;
    } else if (dead ? choice[0] == 0 : choice[1] == 0) {
      return;
    }
  }
  CopyOneLoad(this, l, true);
}

void CZAVEntity::RemoveSkinLoad(int caseReference) {
  ZavIndexList* loads = GetLoadList();
  if (!loads || IsDeadForCopy(caseReference)) return;  // only live skin loads are removed
  for (int idx : *loads) {
    CZAVLoad* l = GetLoadByIndex(this, idx);
    if (!l || IsBlockErased(l) || l->GetLoadCase() != caseReference) continue;
    int skin = 0;
    if (!zavdef::GetIntProperty(l, L"skinload", skin) || skin != 1) continue;
    zavdef::WriteBracket bracket(this);
    l->Remove(nullptr, 1, -1);
    // The base removal does not detach from the host: the index goes with the load.
    RemoveLoadIndex(idx);
    return;
  }
}

void CZAVEntity::GetLoadTipText(CString& out) const {
  const ZavIndexList* loads = GetLoadList();
  if (!loads) return;
  const bool showDead = zavdisp::IsShowLoadDead() != 0;
  const bool showLive = zavdisp::IsShowLoadLive() != 0;
  auto shown = [&](const CZAVLoad* l) {
    const int parity = l->GetLoadCase() % 2;  // signed: -1 (odd negative) is always shown
    return parity == 1 ? showDead : parity == 0 ? showLive : true;
  };
  int count = 0;
  for (int idx : *loads)
    if (const CZAVLoad* l = LiveLoad(this, idx); l && shown(l)) ++count;
  if (count == 0) return;
  CString text;
  text.Format(L"荷载数量:%d\n", count);
  for (size_t i = 0; i < loads->size(); ++i) {
    CZAVLoad* l = const_cast<CZAVLoad*>(LiveLoad(this, (*loads)[i]));
    if (!l || !shown(l)) continue;
    CString tip;
    l->ShowTip(tip);
    tip.Replace(L"\n", L" ");
    tip.Replace(L"荷载类型", L"");
    CString pos;
    pos.Format(L"%d", static_cast<int>(i + 1));
    text += pos + tip;
    if (i + 1 < loads->size()) text += L"\n";
  }
  out = text;
}
