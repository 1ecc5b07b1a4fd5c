// The pick loop of the selection commands: one pick per inner pass, one selection per outer
// pass, then the command's ProcessSelection (once per edited storey).
#include <algorithm>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVEntity.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "commands/CmdServices.h"
#include "commands/SelectionState.h"
#include "commands/ZAVCmd.h"

using zavcmd::Services;

namespace {

enum class Next { Pick, Leave };

constexpr int kKeyNone = 0;
constexpr int kKeyConfirm = 1;
constexpr int kKeyRight = 2;
constexpr int kKeyTab = 9;
constexpr int kKeyEsc = 27;
constexpr int kResultCancel = 64;
constexpr int kResultData = 32;

// Kinds collected along a grid line when no pickable-layer list is set.
constexpr int kDefaultAxisKinds[] = {-1, -2, 1, 11, 12, 14, 15, 13, 22, 62, 71, 96};

template <class T>
bool Contains(const std::vector<T*>& v, const T* x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

template <class T>
void AppendOnce(std::vector<T*>& v, T* x) {
  if (x && !Contains(v, x)) v.push_back(x);
}

m4vDbObjectTable* EntityTable() {
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  return db ? db->GetEntitytable() : nullptr;
}

bool LiveInsert(const vDrawDbEntity* e) {
  const m4vDbInsert* ins = m4vDbInsert::cast(e);
  return ins && !ins->isErased();
}

// Selects the shown, unlocked inserts of the members of the picked set.
void SelectPickedInserts() {
  m4vDbObjectTable* table = EntityTable();
  if (!table) return;
  for (CZAVEntity* e : PickedSet) {
    if (!IsLiveBlock(e)) continue;
    std::vector<m4vDbInsert*> ins;
    e->Enum(ins);
    for (m4vDbInsert* i : ins) {
      const unsigned st = i->GetState();
      if (!i->isErased() && (st & kDbShown) && !(st & kDbHiddenOrLocked)) table->SelectObject(i, true);
    }
  }
}

void RestorePickLayers(CZAVSelectCmd& cmd) {
  std::vector<int> list;
  Services().GetUnlockedLayerCodes(list);
  if (list.empty()) cmd.SetPickLayers(0);
  else cmd.SetPickLayerList(list);
}

void SetPickLayerListFromUnlocked(CZAVSelectCmd& cmd) {
  std::vector<int> list;
  Services().GetUnlockedLayerCodes(list);
  cmd.SetPickLayerList(list);
}

void SetWindowBits() {
  if (AcceptWindowPick) {
    m4vInterfaceMgr::SetPickState(8u, true);
    m4vInterfaceMgr::SetPickState(4u, true);
  } else {
    m4vInterfaceMgr::SetPickState(4u, false);
  }
}

}  // namespace

struct CZAVSelectCmd::LoopState {
  PointList points;
  ObjectList picks;
  ObjectList shown;
  EntityList entities;
  EntityList removed;
  int key = kKeyNone;
  int result = 0;
  bool ctrl = false;
  int seenAngle = 0;
  m4vCallBack defaultSnap;  // the default snapping callback draws no preview of its own
};

void CZAVSelectCmd::RunSelection(vDrawCallBack* cb, int defaultSnap) {
  if (!IsCommandValid()) return;
  const bool tabSwitch = m4vInterfaceMgr::isEnableChangeSelectMethodbyTab();
  m4vInterfaceMgr::enableChangeSelectMethodbyTab(false);
  Services().ClearSelectionAndProperties();

  OnBegin();
  if (IsBatchMode()) {
    OnEnd();
    m4vInterfaceMgr::enableChangeSelectMethodbyTab(tabSwitch);
    return;
  }
  // The pick state is saved before the other storeys are marked: restoring it at the end must
  // not leave the other-storey bit on for the commands that follow.
  const unsigned savedPickState = m4vInterfaceMgr::GetPickState();
  if (!IsSinglePass()) MarkSelectionOnEditedFloors(1);
  const int savedObjectPickMode = ObjectPickMode;
  if (SelectMode == 1) Services().LockAllButGridLayer();
  m4vInterfaceMgr::appendAbortKey(kKeyTab);

  LoopState s;
  s.seenAngle = AngleGridState;
  for (;;) {
    PickedSet.clear();
    s.entities.clear();
    s.shown.clear();
    while (PickOnce(s, cb, defaultSnap) == static_cast<int>(Next::Pick)) {
    }
    if (FinishPass(s)) break;
  }

  m4vInterfaceMgr::clearAbortKeyArray();
  if (!IsSinglePass()) MarkSelectionOnEditedFloors(0);
  m4vInterfaceMgr::SetPickState(savedPickState);
  if (m_lastKey == kKeyEsc || m_lastResult == kResultCancel) {
    if (m4vDbObjectTable* t = EntityTable()) t->ClearSelectObjects();
    m4vInterfaceMgr::Regen();
  }
  ObjectPickMode = savedObjectPickMode;
  OnEnd();
  if (SelectMode == 1) SetPickLayers(0);
  m4vInterfaceMgr::enableChangeSelectMethodbyTab(tabSwitch);
  WholeSetForEditedFloors = 0;
}

int CZAVSelectCmd::PickOnce(LoopState& s, vDrawCallBack* cb, int defaultSnap) {
  const int pick = static_cast<int>(Next::Pick), leave = static_cast<int>(Next::Leave);
  s.points.clear();
  s.picks.clear();
  s.removed.clear();
  s.ctrl = false;
  OnModeShown(SelectMode);
  const int prevMode = SelectMode;

  vDrawCallBack* objectCb = cb ? cb : (defaultSnap ? &s.defaultSnap : nullptr);
  int key = kKeyNone;
  int result = 0;
  switch (SelectMode) {
    case 1: {
      m4vInterfaceMgr::SetPickState(64u, true);
      m4vInterfaceMgr::SetPickState(128u, false);
      ShowPrompt();
      const bool dealCtrl = m4vInterfaceMgr::isDealwithControlKey();
      m4vInterfaceMgr::dealwithControlKey(false);
      result = m4vInterfaceMgr::PickSCObject(key, s.picks, s.points, objectCb, CString());
      s.ctrl = m4vInterfaceMgr::isDowncontrolKey();
      m4vInterfaceMgr::dealwithControlKey(dealCtrl);
      break;
    }
    case 2:
      m4vInterfaceMgr::SetPickState(64u, false);
      m4vInterfaceMgr::SetPickState(128u, true);
      ShowPrompt();
      SetWindowBits();
      result = m4vInterfaceMgr::PickSCObject(key, s.picks, s.points, nullptr, CString());
      break;
    case 3:
      m4vInterfaceMgr::SetPickState(64u, false);
      m4vInterfaceMgr::SetPickState(128u, false);
      ShowPrompt();
      SetWindowBits();
      result = m4vInterfaceMgr::PolygonPickSCObject(key, s.picks, s.points, nullptr, CString());
      break;
    default:
      if (ObjectPickMode == 1) {
        m4vInterfaceMgr::SetPickState(64u, false);
        m4vInterfaceMgr::SetPickState(128u, false);
        SetWindowBits();
        ShowPrompt();
        BeforeTargetPick();
        result = m4vInterfaceMgr::PickSCObject(key, s.picks, s.points, objectCb, CString());
        if (cb) OnPickedWithCallback(s.picks);
      } else {
        // Point input. (The framework keeps no snap and tracking switches to save here.)
        m4vPoint3d pt;
        result = m4vInterfaceMgr::GetSCPoint(pt, cb, CString(), 48);
        if (result & kInputPoint) s.points.push_back(pt);
        key = kKeyNone;
      }
      break;
  }
  s.key = key;
  s.result = result;
  m_lastKey = key;
  m_lastResult = result;

  if (s.key == kKeyTab) {
    SelectMode = NextSelectMode(SelectMode);
    OnModeChanged(&SelectMode);
    s.key = kKeyNone;
  }

  if (SelectMode != prevMode) {
    s.seenAngle = AngleGridState;
    if (SelectMode == 1 && prevMode != 1) Services().LockAllButGridLayer();
    if (prevMode == 1 && SelectMode != 1) RestorePickLayers(*this);
    SelectPickedInserts();
    m4vInterfaceMgr::Regen();
    return pick;
  }

  if (AngleGridState != s.seenAngle) {
    s.seenAngle = AngleGridState;
    if (AngleGridState == 1) Services().LockAllButGridLayer();
    else SetPickLayerListFromUnlocked(*this);
    m4vInterfaceMgr::Regen();
    return pick;
  }

  if (AngleGridState == 1) {
    if (s.result == kResultCancel) {
      AngleGridState = 0;
      s.seenAngle = 0;
      return leave;
    }
    EntityList taken;
    PickedToEntities(s.picks, taken);
    if (taken.empty()) return leave;
    AngleGridState = taken.front()->GetID();
    s.seenAngle = AngleGridState;
    SetPickLayerListFromUnlocked(*this);
    m4vInterfaceMgr::Regen();
    return pick;
  }

  // A cancel is no pick: asking the command about it could keep the user in the loop for good.
  const bool cancelled = s.result == kResultCancel || s.key == kKeyEsc;
  if (!cancelled && !AcceptPickedSet()) return pick;

  if (!(s.picks.empty() && PickedSet.empty())) TakeOverPick(s);

  if (s.result == kResultCancel) {
    m_lastKey = kKeyRight;
    return leave;
  }
  if (s.key == kKeyEsc) return leave;
  if (s.key == kKeyRight) {
    if (AngleGridState > 1) {
      AngleGridState = 1;
      s.seenAngle = 1;
      Services().LockAllButGridLayer();
      m4vInterfaceMgr::Regen();
      return pick;
    }
    return leave;
  }
  return AcceptWindowPick ? pick : leave;
}

void CZAVSelectCmd::TakeOverPick(LoopState& s) {
  if (SelectMode == 1) {
    for (vDrawDbEntity* obj : s.picks) {
      if (Contains(s.shown, obj)) continue;
      m_lastInsert = m4vDbInsert::cast(obj);
      if (!m_lastInsert) continue;
      CZAVEntity* e = CZAVEntity::Cast(m_lastInsert->GetBlock());
      if (!e || !e->GetStdFloorInfo()) continue;
      EntityList collected;
      CollectMembersAlongGridLine(obj, collected);
      if (s.ctrl) {
        for (CZAVEntity* c : collected) {
          s.removed.push_back(c);
          auto it = std::find(s.entities.begin(), s.entities.end(), c);
          if (it != s.entities.end()) s.entities.erase(it);
        }
      } else {
        s.entities.insert(s.entities.end(), collected.begin(), collected.end());
      }
    }
  } else {
    PickedToEntities(s.picks, s.entities);
  }

  if (!s.picks.empty()) PickedSet.clear();
  for (CZAVEntity* e : s.entities) AppendOnce(PickedSet, e);

  m4vDbObjectTable* table = EntityTable();
  if (s.ctrl) {
    for (auto it = s.shown.begin(); it != s.shown.end();) {
      m4vDbInsert* ins = LiveInsert(*it) ? m4vDbInsert::cast(*it) : nullptr;
      CZAVEntity* member = ins ? CZAVEntity::Cast(ins->GetBlock()) : nullptr;
      if (member && Contains(s.removed, member)) {
        if (table) table->SelectObject(ins, false);
        it = s.shown.erase(it);
      } else {
        ++it;
      }
    }
  } else {
    if (!AcceptWindowPick || !s.picks.empty()) s.shown.clear();
    s.shown.insert(s.shown.end(), s.picks.begin(), s.picks.end());
  }

  if (AcceptWindowPick) {
    if (table)
      for (vDrawDbEntity* obj : s.shown)
        if (obj && !obj->isErased() && (obj->GetState() & kDbShown)) table->SelectObject(obj, true);
    SelectPickedInserts();
    m4vInterfaceMgr::Regen();
  }
}

bool CZAVSelectCmd::FinishPass(LoopState& s) {
  if (Services().GetInterStoreyEditCount() > 0) {
    KeepPickedOfFloor(GetBlockIdIndex(CModelProject::GetCurrentBzc()), PickedSet, s.entities);
  } else {
    s.entities = PickedSet;
  }

  bool final = true;
  bool processed = false;
  if (ObjectPickMode != 1) {
    if (s.result == kResultCancel) return true;
    if (s.result & kResultData) {
      std::vector<m4vResBuf> records;
      m4vInterfaceMgr::GetReTurnDatas(records);
      int key = kKeyNone;
      for (const m4vResBuf& r : records)
        if (r.type == 32) {
          key = r.value;
          break;
        }
      if (key == kKeyConfirm) {
        ProcessSelection(s.entities, s.shown, s.points);
        processed = true;
        if (m_repeatAfterPoint) final = false;
      } else if (key == kKeyEsc || key == kKeyRight) {
        return true;
      }
    }
  } else {
    if (s.key == kKeyEsc || s.result == kResultCancel) return true;
    if (s.key == kKeyConfirm) {
      ProcessSelection(s.entities, s.shown, s.points);
      if (IsSinglePass()) return true;
      processed = true;
      final = false;
    } else if (s.key == kKeyRight && AcceptWindowPick) {
      if (PickedSet.empty() && s.shown.empty()) return true;
      ProcessSelection(s.entities, s.shown, s.points);
      processed = true;
      if (EndAfterConfirmedWindowPick() == 0) final = false;
    } else if (s.key == kKeyRight) {
      return true;
    }
  }
  // The other storeys get their sets only after a set was handed over on this one.
  if (processed) RunStoreyPasses(s);
  return final;
}

void CZAVSelectCmd::RunStoreyPasses(LoopState& s) {
  const int n = Services().GetInterStoreyEditCount();
  if (n <= 0 || !g_pModelProject) return;
  if (WholeSetForEditedFloors) {
    ProcessWholeEditedSet(PickedSet);
    return;
  }
  CZAVBzcInfo* current = CModelProject::GetCurrentBzc();
  const int keptId = current ? current->GetID() : 0;
  InterStoreyPassRunning = 1;
  for (int i = 1; i <= n; ++i) {
    if (Services().StepInterStoreyEdit(i, keptId)) continue;
    auto* floor = CZAVBzcInfo::Cast(g_pModelProject->GetObjectById(Services().GetInterStoreyEditId(i)));
    if (!IsLiveBlock(floor)) continue;
    const int floorIndex = GetBlockIdIndex(floor);
    EntityList extras, set, onFloor;
    CollectFloorExtras(extras);
    KeepPickedOfFloor(floorIndex, extras, set);
    KeepPickedOfFloor(floorIndex, PickedSet, onFloor);
    set.insert(set.end(), onFloor.begin(), onFloor.end());
    ProcessSelection(set, s.shown, s.points);
  }
  InterStoreyPassRunning = 0;
  Services().StepInterStoreyEdit(0, keptId);
}

void CZAVSelectCmd::CollectMembersAlongGridLine(vDrawDbEntity* picked, EntityList& out) {
  out.clear();
  m4vDbInsert* ins = LiveInsert(picked) ? m4vDbInsert::cast(picked) : nullptr;
  CZAVEntity* e = ins ? CZAVEntity::Cast(ins->GetBlock()) : nullptr;
  if (!IsLiveBlock(e)) return;

  CZAVGrid* grid = nullptr;
  if (CZAVGrid* g = CZAVGrid::Cast(e)) {
    grid = g;
  } else {
    const int kind = e->GetKind();
    if ((kind == 1 || kind == 12 || kind == 62) && g_pModelProject)
      grid = g_pModelProject->GetByIndex<CZAVGrid>(e->GetGridIndex());
  }
  if (!IsLiveBlock(grid)) return;

  std::vector<int> kinds;
  Services().GetUnlockedLayerCodes(kinds);
  if (kinds.empty()) kinds.assign(std::begin(kDefaultAxisKinds), std::end(kDefaultAxisKinds));

  std::vector<CZAVGrid*> grids;
  Services().FindCollinearGrids(grid, grids, 1);
  for (CZAVGrid* g : grids) {
    for (int kind : kinds) {
      if (kind == -1) {
        AppendOnce<CZAVEntity>(out, g->GetNode1());
        AppendOnce<CZAVEntity>(out, g->GetNode2());
      } else if (kind == 11) {
        for (CZAVNode* n : {g->GetNode1(), g->GetNode2()}) {
          if (!n) continue;
          std::vector<CZAVEntity*> cols;
          n->GetConnectedEntities(11, cols);
          for (CZAVEntity* c : cols) AppendOnce(out, c);
        }
      } else if (kind == -2) {
        out.push_back(g);
      } else {
        Services().GetMembersOfKind(g, kind, out);
      }
    }
  }
}
