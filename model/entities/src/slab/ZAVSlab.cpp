#include "slab/ZAVSlab.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "ModelProject.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"

ZAV_ENTITY_DEFINE(CZAVSlab, CZAVEntity)

namespace {

CModelProject* Project() { return g_pModelProject; }

CZAVGrid* GridAt(int index) {
  CModelProject* p = Project();
  return p ? p->GetByIndex<CZAVGrid>(index) : nullptr;
}

// Opens the block for write when it is closed; closes it again at scope end.
class WriteScope {
 public:
  explicit WriteScope(CZAVEntity* e) : e_(e), opened_(e && !CZAVEntity::IsBlockOpenForWrite(e) && e->database()) {
    if (opened_) e_->OpenforWrite();
  }
  ~WriteScope() {
    if (opened_) e_->Close();
  }

 private:
  CZAVEntity* e_;
  bool opened_;
};

}  // namespace

CZAVSlab::CZAVSlab() = default;

CZAVSlab::CZAVSlab(const m4vDbBlock* floorBlock, int newId, int gridCount, const int* gridIndices, int thick,
                   int drop, int shape, int hollowDefIndex, int deckDefIndex)
    : CZAVEntity(floorBlock) {
  id = newId;
  rec_.Thick = thick;
  rec_.CC = drop;
  rec_.Shape = shape;
  rec_.HollowDefIndex = static_cast<unsigned>(hollowDefIndex);
  rec_.DeckDefIndex = static_cast<unsigned>(deckDefIndex);
  for (int k = 0; k < gridCount && gridIndices; ++k) {
    rec_.GridIndices.push_back(gridIndices[k]);
    CZAVGrid* g = GridAt(gridIndices[k]);
    rec_.GridIDs.push_back(g ? g->GetID() : -1);
  }
}

CZAVSlab::CZAVSlab(const CZAVSlab& other) : CZAVEntity() { copyFrom(&other); }

CZAVSlab::~CZAVSlab() = default;

void CZAVSlab::CopyRecordFrom(const CZAVSlab& other) {
  const SlabData& o = other.rec_;
  rec_.Thick = o.Thick;
  rec_.CC = o.CC;
  rec_.Live = o.Live;
  rec_.Dead = o.Dead;
  rec_.LoadTransWay = o.LoadTransWay;
  rec_.LoadTransPara1 = o.LoadTransPara1;
  rec_.LoadTransPara2 = o.LoadTransPara2;
  rec_.BoxLayoutCount = o.BoxLayoutCount;
  rec_.PrecastLayoutCount = o.PrecastLayoutCount;
  std::copy(std::begin(o.PrecastDefIDs), std::end(o.PrecastDefIDs), rec_.PrecastDefIDs);
  rec_.HollowDefIndex = o.HollowDefIndex;
  rec_.DeckDefIndex = o.DeckDefIndex;
}

void CZAVSlab::SetOutlineGrids(const std::vector<int>& gridIndices, bool detach, bool attach) {
  // The same loop of distinct grids left and entered again: each grid lists the slab last,
  // which the grids of a storey whose slabs are re-listed mostly do already.
  const bool relist = detach && attach && gridIndices == rec_.GridIndices &&
                      std::set<int>(gridIndices.begin(), gridIndices.end()).size() == gridIndices.size();
  if (relist) {
    const int self = GetBlockIdIndex(this);
    if (self >= 0)
      for (int g : gridIndices)
        if (CZAVGrid* grid = GridAt(g)) grid->ListSlabLast(self);
    detach = attach = false;
  }
  if (detach) DetachFromGrids(-1);
  rec_.GridIndices = gridIndices;
  rec_.GridIDs.clear();
  for (int g : gridIndices) {
    CZAVGrid* grid = GridAt(g);
    rec_.GridIDs.push_back(grid ? grid->GetID() : -1);
  }
  if (attach) AttachToGrids();
}

void CZAVSlab::DetachFromGrids(int keepGrid) {
  const int self = GetBlockIdIndex(this);
  if (self < 0) return;
  for (int g : rec_.GridIndices) {
    if (g == keepGrid) continue;
    if (CZAVGrid* grid = GridAt(g)) grid->RemoveSlabID(self);
  }
}

void CZAVSlab::AttachToGrids() {
  const int self = GetBlockIdIndex(this);
  if (self < 0) return;
  for (int g : rec_.GridIndices)
    if (CZAVGrid* grid = GridAt(g)) grid->AddSlabID(self);
}

bool CZAVSlab::GetOutlinePoints(std::vector<m4vPoint2d>& out) const {
  out.clear();
  const size_t n = rec_.GridIndices.size();
  if (n < 2) return false;
  std::vector<std::pair<int, int>> ends;
  ends.reserve(n);
  for (int g : rec_.GridIndices) {
    CZAVGrid* grid = GridAt(g);
    if (!grid) return false;
    ends.emplace_back(grid->GetNode1idNew(), grid->GetNode2idNew());
  }
  // The corner where grid k meets grid k+1 is the node they share.
  std::vector<int> corners;
  for (size_t k = 0; k < n; ++k) {
    const auto& a = ends[k];
    const auto& b = ends[(k + 1) % n];
    int shared = -1;
    if (a.second == b.first || a.second == b.second) shared = a.second;
    else if (a.first == b.first || a.first == b.second) shared = a.first;
    if (shared < 0) return false;
    corners.push_back(shared);
  }
  CModelProject* p = Project();
  for (int c : corners) {
    CZAVNode* node = p ? p->GetByIndex<CZAVNode>(c) : nullptr;
    if (!node) return false;
    double x, y;
    node->GetXY(x, y);
    out.emplace_back(x, y);
  }
  return true;
}

void CZAVSlab::SetLoadTransfer(int mode, double p1, double p2) {
  rec_.LoadTransWay = mode;
  rec_.LoadTransPara1 = p1;
  rec_.LoadTransPara2 = p2;
}

void CZAVSlab::ResetLayoutIds() {
  rec_.PrecastDefIDs[0] = rec_.PrecastDefIDs[1] = rec_.PrecastDefIDs[2] = 0;
  rec_.ArrangedPrecastSlabs.clear();
}

void CZAVSlab::AddHoleID(int index) {
  const unsigned v = static_cast<unsigned>(index);
  if (std::find(rec_.HoleList.begin(), rec_.HoleList.end(), v) == rec_.HoleList.end()) rec_.HoleList.push_back(v);
}

void CZAVSlab::Remove(std::vector<CZAVEntity*>* removed, int detach, int keptHost) {
  if (IsBlockErased(this)) return;
  DetachFromGrids(keptHost);
  // Holes and embedded parts of the room go with it.
  if (CModelProject* p = Project()) {
    for (unsigned h : rec_.HoleList)
      if (CZAVEntity* hole = p->GetByIndex<CZAVEntity>(static_cast<int>(h))) hole->Remove(removed, detach, -1);
  }
  // Its loads go too; they are told the host being removed, so they leave its list alone.
  const int self = GetBlockIdIndex(this);
  for (int idx : ZavIndexList(rec_.LoadList))
    if (CZAVEntity* load = GetEntityByIndexInOwnerDb(this, idx); IsLiveBlock(load)) load->Remove(removed, 1, self);
  rec_.LoadList.clear();
  CZAVEntity::Remove(removed, detach, keptHost);
}
