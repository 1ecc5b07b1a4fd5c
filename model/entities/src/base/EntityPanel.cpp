// The entity base's side of the property panel: general rows, the definition choice (row 21),
// "本层相同构件同时改" (row 60), custom-property rows and the tooltip.
#include <cstdlib>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVEntity.h>
#include <display/DisplayConfig.h>
#include <plugin/ProjectServices.h>

#include "base/ChangeRecording.h"

namespace zavpanel {

std::vector<CommittedRow>& CommittedRows() {
  static std::vector<CommittedRow> rows;
  return rows;
}

void ClearCommittedRows() {
  for (auto& r : CommittedRows()) VariantClear(&r.value);
  CommittedRows().clear();
}

void SetInt(VARIANT& v, int value) {
  VariantClear(&v);
  v.vt = VT_I4;
  v.lVal = value;
}

void SetReal(VARIANT& v, double value) {
  VariantClear(&v);
  v.vt = VT_R8;
  v.dblVal = value;
}

void SetText(VARIANT& v, const CString& value) {
  VariantClear(&v);
  v.vt = VT_BSTR;
  v.bstrVal = SysAllocString(value.GetString());
}

void SetBool(VARIANT& v, bool value) {
  VariantClear(&v);
  v.vt = VT_BOOL;
  v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

int IntOf(const VARIANT& v) {
  switch (v.vt) {
    case VT_I4: case VT_INT: return v.lVal;
    case VT_I2: return v.iVal;
    case VT_BOOL: return v.boolVal ? 1 : 0;
    case VT_R8: return static_cast<int>(v.dblVal);
    case VT_BSTR: return v.bstrVal ? static_cast<int>(std::wcstol(v.bstrVal, nullptr, 10)) : 0;
    default: return 0;
  }
}

CString TextOf(const VARIANT& v) { return v.vt == VT_BSTR && v.bstrVal ? CString(v.bstrVal) : CString(); }

PropertyRow MakeRow(const wchar_t* name, int code, int a0, int a1, int a2, int a3) {
  PropertyRow r;
  r.name = name;
  r.code = code;
  r.attr[0] = a0;
  r.attr[1] = a1;
  r.attr[2] = a2;
  r.attr[3] = a3;
  return r;
}

PropertyRow GroupRow(const wchar_t* name) {
  PropertyRow r;
  r.name = name;
  r.group = true;
  return r;
}

}  // namespace zavpanel

namespace {

constexpr int kLoadModule = 4;

// The 1-based selection of the panel state: the integer 9 characters after "nCurSel"; 0 when
// the state holds none.
int PanelSelection(const CString& state) {
  const std::wstring s = state.str();
  const auto at = s.find(L"nCurSel");
  if (at == std::wstring::npos || at + 9 > s.size()) return 0;
  return static_cast<int>(std::wcstol(s.c_str() + at + 9, nullptr, 10));
}

}  // namespace

int CZAVEntity::GetPropertiesArray(zavpanel::PropertyRows& rows) {
  if (zavsvc::GetCurrentModule() == kLoadModule) {
    // The load rows are built by the load entity, which this library does not have yet.
    if (GetLoadList() && !GetLoadList()->empty()) zavrec::LogNotAvailable(L"load property rows");
    return 1;
  }
  if (zavdisp::IsShowPropertyGeneral() == 1) rows.push_back(zavpanel::MakeRow(L"编号", 1, 4, 0, 0, 4));
  return 0;
}

void CZAVEntity::GetDefinitionProperties(zavpanel::PropertyRows& rows) {
  rows.push_back(zavpanel::GroupRow(L"定义信息"));
  rows.push_back(zavpanel::MakeRow(L"构件类别", 21, 0, 1, 1, 4));
  int count = 0, shape = 0, index = -1;
  std::vector<CString> names;
  std::vector<int> values;
  GetCurrentDefinitionParams(count, names, values, shape, index);
  for (int i = 0; i < count && i < static_cast<int>(names.size()); ++i)
    rows.push_back(zavpanel::MakeRow(names[static_cast<std::size_t>(i)].GetString(), 10000 + i, 6, 1, 1, 4));
  rows.push_back(zavpanel::MakeRow(L"本层相同构件同时改", 60, 0, 1, 0, 4));
}

int CZAVEntity::GetCurrentDefinitionParams(int& count, std::vector<CString>& names, std::vector<int>& values,
                                           int& sectionShape, int& definitionIndex) {
  definitionIndex = GetDefinitionIndex();
  if (PanelSelection(panelState) > 0) definitionIndex = -1;  // resolved through the definition group
  sectionShape = (GetKind() == 22 && definitionIndex == -1) ? 99 : GetSectionKind();
  count = 0;
  names.clear();
  values.clear();
  // The definition tables that name and read the parameters are not built yet.
  zavrec::LogNotAvailable(L"definition parameter rows");
  return count;
}

void CZAVEntity::GetCustomPropertyRows(zavpanel::PropertyRows& rows) {
  if (zavdisp::IsShowPropertyCustom() != 1 || properties.empty()) return;
  rows.push_back(zavpanel::GroupRow(L"自定义属性信息"));
  for (std::size_t i = 0; i < properties.size(); ++i)
    rows.push_back(zavpanel::MakeRow(properties[i].GetName().GetString(), 100000 + static_cast<int>(i), 4, 0, 0, 4));
}

int CZAVEntity::GetPropertyValue(int code, VARIANT& value) {
  using namespace zavpanel;
  if (code >= 100000) {
    const std::size_t i = static_cast<std::size_t>(code - 100000);
    if (i >= properties.size()) return 0;
    const zavND::CProperty& p = properties[i];
    if (p.IsInt()) {
      SetInt(value, p.GetIntVal());
    } else if (p.GetType() == zavND::CProperty::kReal || p.GetType() == zavND::CProperty::kRealOld) {
      SetReal(value, p.GetDoubleVal());
    } else if (p.IsVector()) {
      CString text, one;
      for (double d : p.GetDataVect()) {
        one.Format(L"%.3f;", d);
        text += one;
      }
      SetText(value, text);
    } else if (p.IsText()) {
      SetText(value, p.GetStrVal());
    }
    return 1;
  }
  if (code >= 10000) return 1;  // definition parameters: no value without the definition tables
  switch (code) {
    case 1: SetInt(value, GetNo()); return 1;
    case 2: SetInt(value, GetID()); return 1;
    case 21: {
      CString text = panelState;
      if (text.IsEmpty())
        text.Format(L"<Property nCurSel=\"%d\" CurLabel =\"%d\" bNeedCommit=\"FALSE\" />", GetDefinitionNo(),
                    GetDefinitionNo());
      SetText(value, text);
      return 1;
    }
    case 22: SetInt(value, GetDefinitionID()); return 1;
    case 23: SetInt(value, 0); return 1;
    case 52: {
      CZAVEntity* floor = g_pModelProject ? g_pModelProject->GetObjectById(floorID) : nullptr;
      SetInt(value, floor ? floor->GetNo() : 0);
      return 1;
    }
    case 53: {
      int no = 0;
      CZAVEntity* floor = g_pModelProject ? g_pModelProject->GetObjectById(floorID) : nullptr;
      if (auto* zrc = CZAVZrcInfo::Cast(floor)) {
        no = zrc->GetNo();
      } else if (auto* bzc = CZAVBzcInfo::Cast(floor)) {
        for (zavND::IdNew idx : bzc->GetZrcList()) {
          auto* first = CZAVZrcInfo::Cast(GetEntityByIndexInOwnerDb(bzc, static_cast<int>(idx)));
          if (!first || !IsLiveBlock(first)) continue;
          no = first->GetNo();
          break;
        }
      }
      SetInt(value, no);
      return 1;
    }
    case 60: SetBool(value, sameOnFloor != 0); return 1;
    default: return 0;  // the framework block's rows
  }
}

int CZAVEntity::GetInformofPropertyItemCtrl(int code, zavpanel::ChoiceItems& items) {
  if (code != 21) return 0;
  (void)items;
  // The choice lists the project's definitions of the entity's kind with their descriptions,
  // which need the definition tables.
  zavrec::LogNotAvailable(L"definition choice list");
  return 0;
}

int CZAVEntity::ChangePropertyValue(int code, const VARIANT& value) {
  using namespace zavpanel;
  if (zavsvc::GetCurrentModule() == kLoadModule && code >= 10000 && code < 100000) {
    const int group = code / 10000;
    const ZavIndexList* loads = GetLoadList();
    if (!loads || group < 1 || group > static_cast<int>(loads->size())) return 0;  // no such load
    zavrec::LogNotAvailable(L"load property change");
    return 0;
  }
  if (code == 21) {
    // "<Property nCurSel="n" CurLabel ="m" bNeedCommit="..." />": the new selection n follows
    // the first quote; the label is replaced by it, the rest kept.
    const std::wstring text = TextOf(value).str();
    const auto quote = text.find(L'"');
    const auto label = text.find(L"CurLabel");
    const auto commit = text.find(L"bNeedCommit");
    if (quote == std::wstring::npos || label == std::wstring::npos || commit == std::wstring::npos ||
        label + 10 > text.size() || commit == 0)
      return 0;  // not a choice text: the state stays
    const int n = static_cast<int>(std::wcstol(text.c_str() + quote + 1, nullptr, 10));
    panelState = CString((text.substr(0, label + 10) + std::to_wstring(n) + L"\" " + text.substr(commit - 1)).c_str());
    return 0;
  }
  if (code == 60) {
    sameOnFloor = IntOf(value) != 0 ? 1 : 0;
    if (!sameOnFloor) return 0;
    auto& committed = CommittedRows();
    if (committed.empty()) return 0;
    std::vector<int> codes;
    std::vector<VARIANT> values;
    for (const CommittedRow& r : committed) {
      VARIANT copy;
      VariantInit(&copy);
      VariantCopy(&copy, &r.value);
      codes.push_back(r.code);
      values.push_back(copy);
    }
    ChangeTeamPropertyValues(static_cast<int>(codes.size()), codes.data(), values.data());
    for (VARIANT& v : values) VariantClear(&v);
    return 1;
  }
  return 0;
}

int CZAVEntity::ChangeTeamPropertyValues(int count, const int*, const VARIANT*) {
  if (count <= 0) return 1;
  // Rebuilding a definition from edited parameters needs the definition tables (find or create
  // by parameters), which are not built yet: nothing is changed.
  zavrec::LogNotAvailable(L"definition change from the property panel");
  panelState.Empty();
  return 1;
}

int CZAVEntity::ShowTip(CString& out) {
  CString text = GetFloorText();
  AppendTipText(text);
  CString note;
  if (GetCompareNote(note)) text += note + L"\n";
  if (zavrec::IsOverrunDisplayOn()) text += CString(L"\n超限信息：\n") + GetOverrunText();
  out = text;
  return text.IsEmpty() ? 0 : 1;
}

CZAVEntity* CZAVEntity::GetArchiDefByIndex(int index) const {
  if (index == -1) return nullptr;
  if (database()) return GetEntityByIndexInOwnerDb(this, index);
  return g_pModelProject ? g_pModelProject->GetByIndex<CZAVEntity>(index) : nullptr;
}
