#include <zavND/project.h>
#include <zavND/storey.h>

namespace zavND {

CZavData_Bzc::~CZavData_Bzc() = default;

CZavData_Base* CZavData_Bzc::Clone() const { return new CZavData_Bzc(*this); }

int CZavData_Bzc::SpaceIsNULL() const {
  for (const auto& [kind, list] : gj_)
    for (IdNew id : list)
      if (id != kNoIdNew) return 0;
  return 1;
}

void CZavData_Bzc::ResizeGj(int kind, int n, int /*flag*/) {
  if (n < 0) n = 0;
  gj_[kind].resize(static_cast<size_t>(n), kNoIdNew);
}

int CZavData_Bzc::SetAtGrow(int pos, CZavData_Base* obj) {
  if (!obj || pos < 0 || obj == this) return -1;
  if (CZavProj* proj = GetProjPtr(); proj && IsOwned()) {
    if (!proj->Adopt(obj)) return -1;
  } else {
    if (obj->owned_) return -1;
    obj->owned_ = true;
    pending_.emplace_back(obj);
  }
  containers& list = gj_[obj->GetKind()];
  if (list.size() <= static_cast<size_t>(pos)) list.resize(static_cast<size_t>(pos) + 1, kNoIdNew);
  list[static_cast<size_t>(pos)] = obj->GetidNew();
  return pos;
}

containers* CZavData_Bzc::GetGjPtr(int kind) {
  auto it = gj_.find(kind);
  return it == gj_.end() ? nullptr : &it->second;
}

const containers* CZavData_Bzc::GetGjPtr(int kind) const {
  auto it = gj_.find(kind);
  return it == gj_.end() ? nullptr : &it->second;
}

CZavData_Bzc* CZavData_Zrc::GetBzc() const {
  CZavProj* proj = GetProjPtr();
  if (!proj) return nullptr;
  for (CZavData_Base* b : *proj->GetGlobalPtr(kKindBzc))
    if (b && b->GetID() == rec_.BzcID) return CZavData_Bzc::Cast(b);
  return nullptr;
}

}  // namespace zavND
