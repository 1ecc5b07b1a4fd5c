#include <zavND/base.h>
#include <zavND/project.h>
#include <zavND/storey.h>

namespace zavND {

void CZavData_Base::SetID(int id) {
  id_ = id;
  if (proj_) proj_->InvalidateIndex();
}

void CZavData_Base::SetidNew(IdNew idNew) {
  idNew_ = idNew;
  if (proj_) proj_->InvalidateIndex();
}

CProperty* CZavData_Base::GetProperty(int index) {
  if (index < 0 || index >= GetPropertyCnt()) return nullptr;
  return &props_[index];
}

const CProperty* CZavData_Base::GetProperty(int index) const {
  if (index < 0 || index >= GetPropertyCnt()) return nullptr;
  return &props_[index];
}

const CProperty* CZavData_Base::GetProperty(const CString& name) const {
  for (const CProperty& p : props_)
    if (p.GetName().CompareNoCase(name) == 0) return &p;  // the C run-time's folding, as CString's
  return nullptr;
}

CZavData_Bzc* CZavData_App_Base::GetBzc() const {
  CZavProj* proj = GetProjPtr();
  if (!proj || layerIdNew_ == kNoIdNew) return nullptr;
  return CZavData_Bzc::Cast(proj->FindEnt(layerIdNew_));
}

CZavData_Def* CZavData_App::GetDefPtr() const {
  CZavProj* proj = GetProjPtr();
  if (!proj || DefidNew == kNoIdNew) return nullptr;
  return CZavData_Def::Cast(proj->FindEnt(DefidNew));
}

CString CZavData_Def::GetCustomName() const {
  const CProperty* p = GetProperty(CString(L"CustomName"));
  if (!p || !p->IsText()) return CString();
  return p->GetStrVal();
}

int CZavData_Def::Equal(const CZavData_Def* other, int /*flag*/) const {
  if (!other || other->GetKind() != GetKind()) return 0;
  return other->GetName() == GetName() ? 1 : 0;
}

}  // namespace zavND
