#include "definitions/DefinitionFrame.h"

#include <ModelProject.h>
#include <zavND/base.h>

namespace zavdef {

CString GetCustomName(const CZAVEntity* e) {
  if (!e) return CString();
  for (const auto& p : e->GetProperties())
    if (p.IsText() && p.GetName().CompareNoCase(L"CustomName") == 0) return p.GetStrVal();
  return CString();
}

bool GetIntProperty(const CZAVEntity* e, const wchar_t* name, int& out) {
  if (!e) return false;
  for (const auto& p : e->GetProperties()) {
    if (p.GetName().CompareNoCase(name) != 0) continue;
    if (!p.IsInt()) return false;
    out = p.GetIntVal();
    return true;
  }
  return false;
}

void CopyPropertiesFromData(CZAVEntity* e, const zavND::CZavData_Base* data) {
  if (e && data) e->GetPropertiesRef() = data->GetPropRef();
}

void CopyPropertiesToData(const CZAVEntity* e, zavND::CZavData_Base* data) {
  if (e && data) data->GetPropRef() = e->GetProperties();
}

WriteBracket::WriteBracket(CZAVEntity* e) : e_(e) {
  if (e_ && !CZAVEntity::IsBlockOpenForWrite(e_)) opened_ = e_->OpenforWrite() != 0;
}

WriteBracket::~WriteBracket() {
  if (opened_) e_->Close();
}

int CadIndexOf(const CZAVEntity* e) { return e && e->database() ? GetBlockIdIndex(e) : -1; }

}  // namespace zavdef
