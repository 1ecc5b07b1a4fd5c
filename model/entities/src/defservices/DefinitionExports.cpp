#include "defservices/DefinitionExports.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <sscs/sscs.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "definitions/DefinitionFrame.h"
#include "definitions/SectionLibrary.h"

namespace {

SectionDialogRunner g_runner = nullptr;

// The working database's blocks, or the external table's when one is open.
std::vector<m4vDbBlock*> ModelBlocks() {
  std::vector<m4vDbBlock*> out;
  m4vDbBlockTable* t = m4vInterfaceMgr::GetExternBlockTable();
  if (!t) {
    m4vDataBase* db = m4vDbAdministrator::GetWorkingDataBase();
    t = db ? db->GetBlocktable() : nullptr;
  }
  if (t) t->Enum(out);
  return out;
}

void RemoveProperty(CZAVEntity* e, const wchar_t* name) {
  auto& props = e->GetPropertiesRef();
  props.erase(std::remove_if(props.begin(), props.end(),
                             [&](const zavND::CProperty& p) { return p.GetName().CompareNoCase(name) == 0; }),
              props.end());
}

}  // namespace

void SetSectionDialogRunner(SectionDialogRunner runner) { g_runner = runner; }

void zavGetUseingDefID(int kind, CArray<int, int>& list) {
  if (kind == 67 || kind == 94 || kind == 102)
    std::fprintf(stderr, "zavGetUseingDefID: kind %d links not available\n", kind);
  for (m4vDbBlock* b : ModelBlocks()) {
    CZAVEntity* e = CZAVEntity::Cast(b);
    if (!e || !IsLiveBlock(e) || e->GetDefinitionID() == 0) continue;
    const int k = e->GetKind();
    bool take = false;
    switch (kind) {
      case 12: case 14: take = k == 12 || k == 14; break;
      case 66: take = k == 65 || k == 95; break;
      case 88: case 89: take = k == 90; break;
      case 67: case 94: case 102: take = false; break;
      default: take = k == kind && e->GetFloorID() != 0; break;
    }
    if (!take) continue;
    const int id = e->GetDefinitionID();
    bool held = false;
    for (INT_PTR i = 0; i < list.GetSize() && !held; ++i) held = list[i] == id;
    if (!held) list.Add(id);
  }
}

int zavGetYHSJSec(int memberKind, int& count, CString& text, int* params) {
  static SectionExchange buffer;
  buffer.count = count;
  buffer.outsideCall = 1;
  if (params) std::memcpy(buffer.area, params, sizeof(buffer.area));
  wchar_t* field = buffer.text();
  std::fill(field, field + SectionExchange::kTextChars, L'\0');
  field[0] = L'1';
  field[1] = L'1';
  buffer.chosen.Empty();
  int result = 0;
  if (g_runner) {
    result = g_runner(memberKind, buffer);
  } else {
    std::fprintf(stderr, "zavGetYHSJSec: section dialog not available\n");
  }
  // The caller's array holds 90 integers: never copy more, whatever the dialog left.
  const int n = std::clamp(buffer.count, 0, SectionExchange::kAreaInts);
  count = n;
  if (params) std::memcpy(params, buffer.area, sizeof(int) * n);
  text = buffer.chosen;
  buffer.outsideCall = 0;
  return result;
}

int zavDefineSec(int memberKind, int* tenValues, int& count, int* params) {
  if (!tenValues) return 0;
  CString text;
  if (zavGetYHSJSec(memberKind, count, text, params) == 0) return 0;
  // The standard values of a section come from the section parameter tables.
  std::fprintf(stderr, "zavDefineSec: section parameter tables not available\n");
  return 0;
}

void zavGetStsDefName(int n, const int* values, CString& typeName, CString& nameKey) {
  if (n != 43 || !values) return;
  SSCS s;
  if (!SSCS_Convert::DataBlock160ToSSCS(s, values + 1) || !s.IsValid()) return;
  typeName = CString(s->GetRTTI().GetAliasNameW().c_str());
  const std::string& key = s->GetNameKey();
  nameKey = CString(std::wstring(key.begin(), key.end()).c_str());
}

void zavSetOverrunInfo(int id, const wchar_t* text) {
  CZAVEntity* e = g_pModelProject ? g_pModelProject->GetObjectById(id) : nullptr;
  if (!IsLiveBlock(e)) return;
  zavdef::WriteBracket bracket(e);
  RemoveProperty(e, L"Overrun");
  zavND::CProperty p(L"Overrun", CString(text ? text : L""));
  p.SetInherit(1);
  e->GetPropertiesRef().push_back(p);
}

void zavClearAllOverrunInfo() {
  // Every kind that zavSetOverrunInfo may mark is cleared, so no mark outlives its run.
  for (m4vDbBlock* b : ModelBlocks()) {
    CZAVEntity* e = CZAVEntity::Cast(b);
    if (!e || !IsLiveBlock(e)) continue;
    bool has = false;
    for (const auto& p : e->GetProperties()) has = has || p.GetName().CompareNoCase(L"Overrun") == 0;
    if (!has) continue;
    zavdef::WriteBracket bracket(e);
    RemoveProperty(e, L"Overrun");
  }
}

void ZavSetCachePara(const CArray<int, int>& list) {
  std::vector<int> v;
  for (INT_PTR i = 0; i < list.GetSize(); ++i) v.push_back(list[i]);
  zavdef::SetIdListByKey(0, v);
}

void zavGetGKTemplateName(CString& name) {
  name.Empty();
  CGlobalOtherInfo* info = g_pModelProject ? g_pModelProject->GetInfoBlock() : nullptr;
  if (!info) return;
  for (const auto& p : info->GetProperties())
    if (p.IsText() && p.GetName().CompareNoCase(L"GKTemplateName") == 0) {
      name = p.GetStrVal();
      return;
    }
}
