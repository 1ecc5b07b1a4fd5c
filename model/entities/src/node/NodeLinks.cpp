// Node: attached-entity queries by kind, the load list, update and the consistency check.
#include <algorithm>
#include <cstdio>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <grid/GridSupport.h>

namespace {

CZAVNode::RemovalQueue g_nodeRemovalQueue = nullptr;

void Queue(m4vDbBlock* b) {
  if (b && g_nodeRemovalQueue) g_nodeRemovalQueue(b);
}

}  // namespace

void CZAVNode::SetRemovalQueue(RemovalQueue q) { g_nodeRemovalQueue = q; }

void CZAVNode::QueueForRemoval(m4vDbBlock* block) { Queue(block); }

void CZAVNode::GetConnectedEntitySet(int kind, std::set<CZAVEntity*>& out) const {
  const bool onGrid = kind == 1 || kind == 12;
  const int test = onGrid ? -2 : kind;
  for (int idx : connected_) {
    CZAVEntity* e = GetEntityByIndexInOwnerDb(this, idx);
    if (!e) continue;
    const int k = e->GetKind();
    if (test != 0 && k != test) continue;
    if (k == -2) {
      auto* g = CZAVGrid::Cast(e);
      if (!g) continue;
      if (kind == -2) {
        out.insert(g);
        continue;
      }
      std::vector<CZAVEntity*> members;
      g->GetMembersOfKind(kind, members, 0);
      out.insert(members.begin(), members.end());
      if (kind == 0) out.insert(g);
      continue;
    }
    out.insert(e);
  }
}

CZAVEntity* CZAVNode::GetColumn() const {
  for (int idx : connected_) {
    CZAVEntity* e = GetEntityByIndexInOwnerDb(this, idx);
    if (e && e->GetKind() == 11) return e;
  }
  return nullptr;
}

bool CZAVNode::HasConnectedKind(const std::vector<int>& kinds) const {
  if (!g_pModelProject) return false;
  for (int idx : connected_) {
    const CZAVEntity* e = g_pModelProject->GetByIndex<CZAVEntity>(idx);
    if (e && std::find(kinds.begin(), kinds.end(), e->GetKind()) != kinds.end()) return true;
  }
  return false;
}

void CZAVNode::SortConnectedByKinds(int n, const int* kinds, std::vector<CZAVEntity*>* lists) const {
  if (!g_pModelProject || n <= 0 || !kinds || !lists) return;
  for (int idx : connected_) {
    CZAVEntity* e = g_pModelProject->GetByIndex<CZAVEntity>(idx);
    if (!e) continue;
    for (int i = 0; i < n; ++i)
      if (kinds[i] == e->GetKind()) lists[i].push_back(e);
  }
}

bool CZAVNode::FindLoad(int index) const { return std::find(loads_.begin(), loads_.end(), index) != loads_.end(); }

void CZAVNode::RemoveLoadID(int index) {
  if (!FindLoad(index)) return;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite(true, true);
  loads_.erase(std::remove(loads_.begin(), loads_.end(), index), loads_.end());
  if (opened) Close();
}

void CZAVNode::RemoveAllLoads(std::vector<CZAVEntity*>* changed) {
  for (int idx : ZavIndexList(loads_)) {
    CZAVEntity* load = GetEntityByIndexInOwnerDb(this, idx);
    if (load && load->GetKind() == 71) load->Remove(changed, 0, -1);
  }
  loads_.clear();
}

void CZAVNode::Update(int flags) {
  if (flags & 2)
    for (int idx : ZavIndexList(connected_))
      if (CZAVEntity* e = GetEntityByIndexInOwnerDb(this, idx)) e->Update(flags);
  if (flags & 4) UpdateLoads();
  CZAVEntity::Update(0);
}

int CZAVNode::CheckBeforeChange(int fix) {
  if (IsBlockErased(this)) return 1;
  if (!IsInStoreyGroup(this, -1)) {
    Queue(this);
    return 0;
  }
  const int self = GetBlockIdIndex(this);
  int result = 1;
  ZavIndexList dropped;
  bool columnSeen = false;
  for (int idx : connected_) {
    CZAVEntity* e = GetEntityByIndexInOwnerDb(this, idx);
    bool drop = !IsLiveBlock(e);
    bool queue = false;
    if (!drop) {
      switch (e->GetKind()) {
        case 11:
          if (columnSeen) {
            // A second column leaves the list; fixed, the repair removes it too, so it does not
            // survive naming a node that no longer lists it.
            drop = true;
            queue = fix != 0;
          } else {
            queue = e->GetNodeID() != GetID();
          }
          columnSeen = true;
          break;
        case 22: case 87: case 96: case 71:
          // Point-like members name their node by model ID.
          queue = e->GetNodeID() != GetID();
          break;
        case 13: case 105: case 106: case -3:
          break;
        case -2: {
          const CZAVGrid* g = CZAVGrid::Cast(e);
          if (!g) {
            drop = true;
          } else if (g->GetNode1idNew() != self && g->GetNode2idNew() != self) {
            drop = !(g->IsArc() && g->GetCenidNew() == self);
          }
          break;
        }
        default:
          drop = true;
      }
    }
    if (queue) Queue(e);
    if (drop) dropped.push_back(idx);
    if (drop || queue) result = 0;
  }
  if (fix && !dropped.empty()) {
    const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite(false, true);
    for (int idx : dropped) {
      auto it = std::find(connected_.begin(), connected_.end(), idx);
      if (it != connected_.end()) connected_.erase(it);
    }
    if (opened) Close();
  }
  // Load list: every load must exist, be live and stand on this node.
  ZavIndexList keptLoads;
  bool loadsSound = true;
  for (int idx : loads_) {
    CZAVEntity* l = GetEntityByIndexInOwnerDb(this, idx);
    if (!IsLiveBlock(l)) {
      loadsSound = false;
      continue;
    }
    if (l->GetNodeID() != GetID()) {
      loadsSound = false;
      Queue(l);
    }
    keptLoads.push_back(idx);
  }
  if (fix && keptLoads.size() != loads_.size()) {
    const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite(false, true);
    loads_.swap(keptLoads);
    if (opened) Close();
  }
  return loadsSound ? result : 0;
}
