#include "base/EntityProperties.h"

#include <cmath>

#include <ModelProject.h>
#include <ZAVEntity.h>
#include <definitions/ZAVColumnDef.h>
#include <zavND/base.h>

namespace {

using zavND::CProperty;

bool SameName(const CProperty& p, const CString& name) { return p.GetName().CompareNoCase(name) == 0; }

const CProperty* Find(const CZAVEntity* e, const CString& name) {
  if (!e) return nullptr;
  for (const auto& p : e->GetProperties())
    if (SameName(p, name)) return &p;
  return nullptr;
}

bool IsReal(int t) { return t == CProperty::kReal || t == CProperty::kRealOld; }

// Changes a property list inside the entity's write bracket.
template <class F>
void Change(CZAVEntity* e, F f) {
  const bool opened = !CZAVEntity::IsBlockOpenForWrite(e) && e->OpenforWrite();
  f(e->GetPropertiesRef());
  if (opened) e->Close();
}

CProperty Make(const CString& name, int type, int inherit) {
  CProperty p;
  p.SetName(name);
  p.SetType(type);
  p.SetInherit(inherit);
  return p;
}

const wchar_t* SpecialParamName(int kind) {
  switch (kind) {
    case 12: return L"SpBeam";
    case 11: return L"SpColm";
    case 1: return L"SpWall";
    case 13: return L"SpBrac";
    case -1: return L"SpNode";
    case 65: return L"SpSlab";
    default: return nullptr;
  }
}

}  // namespace

void SetProperty(CZAVEntity* e, const CProperty& p) {
  if (!e) return;
  Change(e, [&](zavND::PropertyList& list) {
    for (auto& q : list)
      if (SameName(q, p.GetName())) {
        q = p;
        return;
      }
    list.push_back(p);
  });
}

void SetIntProperty(CZAVEntity* e, const CString& name, int value, int inherit) {
  CProperty p = Make(name, CProperty::kInt, inherit);
  p.SetIntVal(value);
  SetProperty(e, p);
}

void SetDoubleProperty(CZAVEntity* e, const CString& name, double value, int inherit) {
  CProperty p = Make(name, CProperty::kReal, inherit);
  p.SetDoubleVal(value);
  SetProperty(e, p);
}

void SetTextProperty(CZAVEntity* e, const CString& name, const CString& text, int inherit) {
  CProperty p = Make(name, CProperty::kText, inherit);
  p.SetStrVal(text);
  SetProperty(e, p);
}

void SetVectorProperty(CZAVEntity* e, const CString& name, const std::vector<double>& v, int inherit) {
  CProperty p = Make(name, CProperty::kVector, inherit);
  p.SetDataVect(v);
  SetProperty(e, p);
}

void SetPropertyByType(CZAVEntity* e, const CString& name, int type, int i, double r, int inherit) {
  if (type == CProperty::kInt) SetIntProperty(e, name, i, inherit);
  else if (IsReal(type)) SetDoubleProperty(e, name, r, inherit);
}

void SetPropertyByTypeText(CZAVEntity* e, const CString& name, int type, int i, double r, const CString& text,
                           int inherit) {
  if (type == CProperty::kText) SetTextProperty(e, name, text, inherit);
  else SetPropertyByType(e, name, type, i, r, inherit);
}

void RemoveProperty(CZAVEntity* e, const CString& name) {
  if (!Find(e, name)) return;
  Change(e, [&](zavND::PropertyList& list) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (SameName(*it, name)) {
        list.erase(it);
        return;
      }
  });
}

void ClearProperties(CZAVEntity* e) {
  if (!e || e->GetProperties().empty()) return;
  Change(e, [](zavND::PropertyList& list) { list.clear(); });
}

int GetPropertyCount(const CZAVEntity* e) { return e ? static_cast<int>(e->GetProperties().size()) : 0; }

const CProperty* GetPropertyAt(const CZAVEntity* e, int position) {
  if (!e || position < 0 || position >= GetPropertyCount(e)) return nullptr;
  return &e->GetProperties()[static_cast<size_t>(position)];
}

namespace {

void Outputs(const CProperty* p, int& type, int& i, double& r, int& inherit, std::vector<double>& v) {
  type = 0;
  i = 0;
  r = 0.0;
  if (!p) return;
  type = p->GetType();
  inherit = p->GetInherit();
  if (type == CProperty::kInt) i = p->GetIntVal();
  else if (IsReal(type)) r = p->GetDoubleVal();
  else if (type == CProperty::kVector) v = p->GetDataVect();
}

}  // namespace

void FindProperty(const CZAVEntity* e, const CString& name, int& type, int& i, double& r, int& inherit,
                  std::vector<double>& v) {
  Outputs(Find(e, name), type, i, r, inherit, v);
}

void FindPropertyText(const CZAVEntity* e, const CString& name, int& type, int& i, double& r, CString& text,
                      int& inherit, std::vector<double>& v) {
  const CProperty* p = Find(e, name);
  Outputs(p, type, i, r, inherit, v);
  if (p && p->IsText()) text = p->GetStrVal();
}

void GetProperty(const CZAVEntity* e, const CString& name, int& type, int& i, double& r, int& inherit) {
  std::vector<double> scratch;
  FindProperty(e, name, type, i, r, inherit, scratch);
}

void GetPropertyAtIndex(const CZAVEntity* e, int position, int& type, CString& name, int& i, double& r,
                        CString& text, int& inherit, std::vector<double>& v) {
  const CProperty* p = GetPropertyAt(e, position);
  Outputs(p, type, i, r, inherit, v);
  if (!p) return;
  name = p->GetName();
  if (p->IsText()) text = p->GetStrVal();
}

void GetTextProperty(const CZAVEntity* e, const CString& name, CString& text) {
  text.Empty();
  if (!e) return;
  for (const auto& p : e->GetProperties())
    if (SameName(p, name) && p.IsText()) {
      text = p.GetStrVal();
      return;
    }
}

void GetCustomName(const CZAVEntity* e, CString& text) { GetTextProperty(e, L"CustomName", text); }

void SetCustomName(CZAVEntity* e, const CString& text) {
  if (text.IsEmpty()) RemoveCustomName(e);
  else SetTextProperty(e, L"CustomName", text, 1);
}

void RemoveCustomName(CZAVEntity* e) { RemoveProperty(e, L"CustomName"); }

bool GetOverrunText(const CZAVEntity* e, CString& text) {
  GetTextProperty(e, L"Overrun", text);
  return !text.IsEmpty();
}

void SetPinSegment(CZAVEntity* e, int bayIndex) { SetIntProperty(e, L"ZAV_MG_PIN_SEG", bayIndex, 1); }

int GetPinSegment(const CZAVEntity* e) {
  const CProperty* p = Find(e, L"ZAV_MG_PIN_SEG");
  return p && p->IsInt() ? p->GetIntVal() : -1;
}

void SetPVSegment(CZAVEntity* e, int segment) { SetIntProperty(e, L"ZAV_PV_SEG", segment, 1); }

int GetPVSegment(const CZAVEntity* e) {
  const CProperty* p = Find(e, L"ZAV_PV_SEG");
  return p && p->IsInt() ? p->GetIntVal() : 0;
}

CString PortalMemberMark(int kind) {
  switch (kind) {
    case 11: return L"MenGangZhu";
    case 12: return L"MenGangLiang";
    case 150: return L"YuCheng";
    case 151: return L"LinTiao";
    case 153: return L"MGWnd";
    default: return L"LaTiao";
  }
}

void SetPortalMemberKind(CZAVEntity* e, int kind) { SetIntProperty(e, PortalMemberMark(kind), 1, 1); }

bool IsPortalMemberKind(const CZAVEntity* e, int kind) {
  const CProperty* p = Find(e, PortalMemberMark(kind));
  return p && p->IsInt() && p->GetIntVal() == 1;
}

namespace {

int ColorOf(const CZAVEntity* def) {
  if (!CZAVColumnDef::Cast(def) || !IsLiveBlock(def)) return -1;
  const CProperty* p = Find(def, L"color");
  return p && p->IsInt() ? p->GetIntVal() : -1;
}

}  // namespace

int GetEntityColorProperty(int definitionId) {
  return g_pModelProject ? ColorOf(g_pModelProject->GetObjectById(definitionId)) : -1;
}

int GetDefinitionColor(const CZAVEntity* e, int definitionIndex) {
  if (definitionIndex == -1) return -1;
  return ColorOf(GetEntityByIndexInOwnerDb(e, definitionIndex));
}

bool HasSpecialParams(const CZAVEntity* e) {
  if (!e) return false;
  const wchar_t* name = SpecialParamName(e->GetKind());
  if (!name) return false;
  const CProperty* p = Find(e, name);
  return p && p->IsVector() && !p->GetDataVect().empty();
}

void SetPortalSpecialParams(CZAVEntity* e) {
  if (!e) return;
  const int kind = e->GetKind();
  if (kind != 12 && kind != 11) return;
  const wchar_t* name = SpecialParamName(kind);
  const CProperty* p = Find(e, name);
  std::vector<double> v;
  if (p && p->IsVector()) v = p->GetDataVect();
  if (kind == 12) {
    if (p && p->IsVector()) {
      if (v.size() < 6) v.resize(6, 0.0);
      v[5] = static_cast<double>(static_cast<long long>(std::trunc(v[5])) / 10 * 10 + 1);
    } else {
      v.assign(31, 0.0);
      v[7] = -1;
      v[5] = 1;
    }
  } else {
    if (p && p->IsVector()) {
      if (v.size() < 3) v.resize(3, 0.0);
      const long long t = static_cast<long long>(v[2]);
      v[2] = static_cast<double>(t / 1000 * 1000 + t % 100 + 100);
    } else {
      v.assign(23, 0.0);
      v[2] = 100;
      v[4] = -1;
      v[5] = -1;
    }
  }
  SetVectorProperty(e, name, v, 1);
}

// Always an exact copy: a property the entity no longer has must not survive in the data
// model (an emptied list included).
void CopyPropertiesToData(const CZAVEntity* e, zavND::CZavData_Base* data) {
  if (!e || !data) return;
  data->GetPropRef() = e->GetProperties();
}

void CopyPropertiesFromData(CZAVEntity* e, const zavND::CZavData_Base* data) {
  if (!e || !data) return;
  Change(e, [&](zavND::PropertyList& list) { list = data->GetPropRef(); });
}

void MergePropertiesFromData(CZAVEntity* e, const zavND::CZavData_Base* data) {
  if (!e || !data || data->GetPropRef().empty()) return;
  if (e->GetProperties().empty()) {
    CopyPropertiesFromData(e, data);
    return;
  }
  for (const auto& p : data->GetPropRef()) SetProperty(e, p);
}
