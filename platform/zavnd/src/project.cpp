#include <zavND/project.h>
#include <zavND/storey.h>

namespace zavND {

CZavProj::~CZavProj() {
  CZavProj* cur = nullptr;
  GetProjPtr(cur);
  if (cur == this) SetProjPtr(nullptr);
}

void CZavProj::ClearAll() {
  lists_.clear();
  global_ = nullptr;
  spaceZrc_ = nullptr;
  groups_.clear();
  retiredGroups_.clear();
  // Objects may refer to each other only by id, so the order of deletion does not matter.
  arena_.clear();
  byIdNew_.clear();
  byId_.clear();
  indexDirty_ = true;
  resource_ = 0;
  state_ = 0;
}

bool CZavProj::Adopt(CZavData_Base* obj) {
  if (!obj) return false;
  if (obj->owned_) return obj->proj_ == this;
  obj->owned_ = true;
  obj->proj_ = this;
  arena_.emplace_back(obj);
  if (!indexDirty_) {
    byIdNew_.try_emplace(obj->GetidNew(), obj);
    byId_.try_emplace(obj->GetID(), obj);
  }
  // A storey brings the members it kept while it was on its own.
  if (CZavData_Bzc* bzc = CZavData_Bzc::Cast(obj)) {
    auto pending = std::move(bzc->pending_);
    bzc->pending_.clear();
    for (auto& p : pending) {
      p->owned_ = false;
      Adopt(p.release());
    }
  }
  return true;
}

void CZavProj::DefResize(int kind, int n) {
  if (n < 0) n = 0;
  lists_[kind].resize(static_cast<size_t>(n), nullptr);
}

int CZavProj::SetAtGrow(int pos, CZavData_Base* obj) {
  if (!obj || pos < 0 || !Adopt(obj)) return -1;
  ObjArray& list = lists_[obj->GetKind()];
  if (list.size() <= static_cast<size_t>(pos)) list.resize(static_cast<size_t>(pos) + 1, nullptr);
  list[static_cast<size_t>(pos)] = obj;
  return pos;
}

ObjArray* CZavProj::GetGlobalPtr(int kind) { return &lists_[kind]; }

void CZavProj::RebuildIndex() const {
  byIdNew_.clear();
  byId_.clear();
  for (const auto& p : arena_) {
    byIdNew_.try_emplace(p->GetidNew(), p.get());
    byId_.try_emplace(p->GetID(), p.get());
  }
  indexDirty_ = false;
}

CZavData_Base* CZavProj::FindEnt(IdNew idNew) const {
  if (idNew == kNoIdNew) return nullptr;
  if (indexDirty_) RebuildIndex();
  auto it = byIdNew_.find(idNew);
  return it == byIdNew_.end() ? nullptr : it->second;
}

CZavData_Base* CZavProj::GetEntityFromID(int id) const {
  if (indexDirty_) RebuildIndex();
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

CZavData_Base* CZavProj::AddEntity(const CZavData_Base* obj, int /*compare*/, int /*flag*/) {
  if (!obj) return nullptr;
  CZavData_Base* copy = obj->Clone();
  copy->proj_ = nullptr;
  // The copy's storey is looked up in this project, not in the source's.
  CZavData_Bzc* bzc = nullptr;
  if (const CZavData_App_Base* app = CZavData_App_Base::Cast(obj)) {
    if (app->GetLayeridNew() != kNoIdNew) bzc = CZavData_Bzc::Cast(FindEnt(app->GetLayeridNew()));
  }
  if (CZavData_App_Base::Cast(copy)) {
    if (bzc) {
      containers* list = bzc->GetGjPtr(copy->GetKind());
      bzc->SetAtGrow(list ? static_cast<int>(list->size()) : 0, copy);
    } else {
      Adopt(copy);
    }
  } else {
    SetAtGrow(static_cast<int>(lists_[copy->GetKind()].size()), copy);
  }
  return copy;
}

void CZavProj::GetAllEntities(ObjArray& out, int state) const {
  out.clear();
  for (const auto& p : arena_)
    if (state == 0 || (p->GetStateBits() & state) != 0) out.push_back(p.get());
}

void CZavProj::SetAtGrowGrp(int pos, clsGroupInfo* grp) {
  if (!grp || pos < 0) return;
  if (groups_.size() <= static_cast<size_t>(pos)) groups_.resize(static_cast<size_t>(pos) + 1);
  auto& slot = groups_[static_cast<size_t>(pos)];
  if (slot.get() == grp) return;
  if (slot) retiredGroups_.push_back(std::move(slot));
  slot.reset(grp);
}

clsGroupInfo* CZavProj::GetGrp(int pos) const {
  if (pos < 0 || static_cast<size_t>(pos) >= groups_.size()) return nullptr;
  return groups_[static_cast<size_t>(pos)].get();
}

void CZavProj::SetGlobalDataPtr(CZavData_Global* g) {
  if (!g || Adopt(g)) global_ = g;
}

void CZavProj::SetSpaceZrc(CZavData_Zrc* zrc) {
  if (!zrc || Adopt(zrc)) spaceZrc_ = zrc;
}

void CZavProj::SetAllEntState(int bits) {
  for (auto& p : arena_) p->SetStateValue(bits);
}

namespace {
CZavProj*& CurrentProj() {
  static CZavProj* cur = nullptr;
  return cur;
}
}  // namespace

void GetProjPtr(CZavProj*& out) { out = CurrentProj(); }
void SetProjPtr(CZavProj* proj) { CurrentProj() = proj; }

}  // namespace zavND
