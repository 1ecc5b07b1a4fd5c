// How a beam presents itself: its property-panel rows, tooltips, end labels and the comparison
// with the same beam of a second project.
#include <cmath>

#include <plugin/ProjectServices.h>

#include "ZAVGrid.h"
#include "base/ChangeRecording.h"
#include "beam/ZAVBeam.h"
#include "beam/ZAVBeamYDef.h"
#include "definitions/ZAVColumnDef.h"

namespace {

constexpr int kLoadModule = 4;

// Beam rows: control kind 4, editable or read-only.
zavpanel::PropertyRow Row(const wchar_t* name, int code, int control, bool editable) {
  return zavpanel::MakeRow(name, code, control, editable ? 1 : 0, 0, 0);
}

struct HaunchRow {
  const wchar_t* name;
  int code;
  int value;  // which of the eight values
};

const wchar_t* const kHaunchGroups[4] = {L"1端垂直加腋", L"2端垂直加腋", L"1端水平加腋", L"2端水平加腋"};
const std::vector<HaunchRow> kHaunchRows[4] = {
    {{L"腋长", 93, 1}, {L"腋高", 94, 2}},
    {{L"腋长", 95, 1}, {L"腋高", 96, 2}},
    {{L"左端腋长", 97, 1}, {L"左端腋宽1", 98, 2}, {L"左端腋宽2", 101, 6}, {L"右端腋长", 99, 3}, {L"右端腋宽", 100, 4},
     {L"右端腋宽2", 102, 7}},
    {{L"左端腋长", 103, 1}, {L"左端腋宽1", 104, 2}, {L"左端腋宽2", 105, 6}, {L"右端腋长", 106, 3},
     {L"右端腋宽1", 107, 4}, {L"右端腋宽2", 108, 7}},
};

// A haunch shows rows when its list has exactly 8 values and values 1, 2, 3, 4, 6, 7 lie in [0, 100000).
bool HaunchShown(const std::vector<double>& v) {
  if (v.size() != 8) return false;
  for (int i : {1, 2, 3, 4, 6, 7})
    if (v[static_cast<std::size_t>(i)] < 0 || v[static_cast<std::size_t>(i)] >= 100000) return false;
  return true;
}

// The haunch's reduced list (the definition's integer list); empty without one.
std::vector<int> Reduced(const CZAVBeamYDef* d) { return d ? d->GetParamList() : std::vector<int>(); }

bool SameReduced(const std::vector<int>& a, const std::vector<int>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::fabs(static_cast<double>(a[i]) - b[i]) > 0.5) return false;
  return true;
}

CString SizeText(const std::vector<int>& v) {
  CString s, one;
  for (std::size_t i = 0; i < v.size(); ++i) {
    one.Format(L"%d", v[i]);
    if (i) s += L"x";
    s += one;
  }
  return s;
}

}  // namespace

int CZAVBeam::GetPropertiesArray(zavpanel::PropertyRows& rows) {
  rows.push_back(zavpanel::GroupRow(L"布置信息"));
  if (CZAVEntity::GetPropertiesArray(rows) != 0) return 0;  // the base filled the list itself
  if (GetKind() != 14) {
    rows.push_back(Row(L"所在网格", 51, 4, false));
    rows.push_back(Row(L"偏轴距离(mm)", 16, 4, true));
    rows.push_back(Row(L"1端梁标高(mm)", 18, 4, true));
    rows.push_back(Row(L"2端梁标高(mm)", 19, 4, true));
    rows.push_back(Row(L"轴转角", 10, 4, true));
  }
  for (int pos = 0; pos < 4; ++pos) {
    std::vector<double> v;
    GetHaunchParams(pos, v);
    if (!HaunchShown(v)) continue;
    rows.push_back(zavpanel::GroupRow(kHaunchGroups[pos]));
    for (const HaunchRow& h : kHaunchRows[pos]) rows.push_back(Row(h.name, h.code, 4, false));
  }
  GetDefinitionProperties(rows);
  GetCustomPropertyRows(rows);
  return 1;
}

int CZAVBeam::GetPropertyValue(int code, VARIANT& value) {
  using namespace zavpanel;
  switch (code) {
    case 10: SetReal(value, rec_.AG); return 1;
    case 16: SetInt(value, rec_.EA); return 1;
    case 18: SetInt(value, rec_.EZ1); return 1;
    case 19: SetInt(value, rec_.EZ2); return 1;
    case 51: {
      const CZAVGrid* g = GetGrid();
      SetInt(value, g ? g->GetNo() : 0);
      return 1;
    }
    default: break;
  }
  for (int pos = 0; pos < 4; ++pos)
    for (const HaunchRow& h : kHaunchRows[pos]) {
      if (h.code != code) continue;
      std::vector<double> v;
      GetHaunchParams(pos, v);
      SetInt(value, v.size() > static_cast<std::size_t>(h.value) ? static_cast<int>(v[static_cast<std::size_t>(h.value)]) : 0);
      return 1;
    }
  return CZAVEntity::GetPropertyValue(code, value);
}

int CZAVBeam::ChangePropertyValue(int code, const VARIANT& value) {
  switch (code) {
    case 10:
      rec_.AG = value.vt == VT_R8 ? value.dblVal : zavpanel::IntOf(value);
      return 1;
    case 16: rec_.EA = zavpanel::IntOf(value); break;  // without the limit of SetOffset
    case 18: rec_.EZ1 = zavpanel::IntOf(value); break;
    case 19: rec_.EZ2 = zavpanel::IntOf(value); break;
    default: return CZAVEntity::ChangePropertyValue(code, value);
  }
  UpdateLoads();
  return 1;
}

CString CZAVBeam::GetFloorText() const {
  const CZAVColumnDef* def = GetDef();
  if (!def) return CString();
  CString s = CZAVEntity::GetFloorText(), part;
  if (GetKind() == 12) {
    part.Format(L"梁 类型:%d %s ", def->GetNo(), def->GetSectionFullText().GetString());
    s += part;
  } else if (GetKind() == 15) {
    part.Format(L"圈梁 类型:%d ", def->GetNo());
    s += part;
  }
  part.Format(L"\n偏轴距:%d 起点标高:%d 终点标高:%d 轴转角:%.0f \n", rec_.EA, rec_.EZ1, rec_.EZ2, rec_.AG);
  s += part;
  if (const CZAVGrid* g = GetGrid()) {
    const double len = GetGridLength();
    part.Format(L"网格编号:%d 长度:%d ", g->GetNo(), static_cast<int>(len < 0 ? -std::floor(-len + 0.5) : std::floor(len + 0.5)));
    s += part;
  }
  if (rec_.JGidNew != kNone) {
    const CZAVEntity* jg = GetEntityByIndexInOwnerDb(this, static_cast<int>(rec_.JGidNew));
    const CZAVEntity* jgDef = jg ? GetEntityByIndexInOwnerDb(this, jg->GetDefinitionIndex()) : nullptr;
    if (jgDef) {
      part.Format(L"\n加固类型：%d", jgDef->GetNo());
      s += part;
    }
  }
  AppendTipText(s);
  return s;
}

int CZAVBeam::ShowTip(CString& out) {
  CString text;
  if (zavsvc::GetCurrentModule() == kLoadModule) {
    GetLoadTipText(text);
  } else {
    text = GetFloorText();
    const CZAVColumnDef* def = GetDef();
    if (def && IsLiveBlock(def)) {
      const CString defText = def->GetFloorText();
      if (!defText.IsEmpty()) text += CString(L"\n") + defText;
    }
  }
  CString note;
  if (GetCompareNote(note)) text += CString(L"\n") + note;
  if (zavrec::IsOverrunDisplayOn()) text += CString(L"\n超限信息：\n") + GetOverrunText();
  out = text;
  return text.IsEmpty() ? 0 : 1;
}

CString CZAVBeam::GetPlacementTipText() const {
  CString s, line;
  s.Format(L"偏轴距:%d 起点标高:%d 终点标高:%d 轴转角%.0f", rec_.EA, rec_.EZ1, rec_.EZ2, rec_.AG);
  const wchar_t* const names[4] = {L"beamjy1", L"beamjy2", L"beamjy1sp", L"beamjy2sp"};
  const wchar_t* const formats[4] = {L"\n 1端垂直加腋 腋长%.0f,腋高%.0f", L"\n 2端垂直加腋 腋长%.0f,腋高%.0f",
                                     L"\n 1端水平加腋 左端腋长%.0f,左端腋高%.0f,右端腋长%.0f,右端腋高%.0f",
                                     L"\n 2端水平加腋 左端腋长%.0f,左端腋高%.0f,右端腋长%.0f,右端腋高%.0f"};
  for (int pos = 0; pos < 4; ++pos)
    for (const auto& p : properties) {
      if (!p.IsVector() || p.GetName().CompareNoCase(names[pos]) != 0) continue;
      std::vector<double> v = p.GetDataVect();
      v.resize(std::max<std::size_t>(v.size(), 5), 0.0);
      if (pos < 2)
        line.Format(formats[pos], v[1], v[2]);
      else
        line.Format(formats[pos], v[1], v[2], v[3], v[4]);
      s += line;
      break;
    }
  return s;
}

CString CZAVBeam::GetEndLabel(int item) {
  static const wchar_t* const kLabels[26] = {
      L"左端约束", L"右端约束", L"不调幅梁", L"连梁", L"转换梁", L"耗能梁/门钢梁", L"抗震等级", L"刚度系数", L"扭矩折减",
      L"调幅系数", L"", L"连梁分缝", L"连梁钢筋", L"抗震构造措施的抗震等级", L"是否框架梁",
      L"构件重要性系数（广东高规性能设计）", L"壳元梁", L"梁属性", L"人防构件", L"性能设计类型", L"实体元",
      L"空间结构体系", L"空间结构杆件属性", L"吊车梁", L"钢板连梁", L"计算竖向地震"};
  return item >= 0 && item < 26 ? CString(kLabels[item]) : CString();
}

int CZAVBeam::IsSamePlacement(const CZAVBeam* other) const {
  if (!other || rec_.EA != other->rec_.EA || rec_.EZ1 != other->rec_.EZ1 || rec_.EZ2 != other->rec_.EZ2) return 0;
  if (std::fabs(rec_.AG - other->rec_.AG) > 1.0) return 0;
  for (int pos = 0; pos < 4; ++pos) {
    const CZAVBeamYDef* mine = GetHaunchDef(pos);
    const CZAVBeamYDef* theirs = other->GetHaunchDef(pos);
    if (!mine && !theirs) continue;
    if (!mine || !theirs) return 0;
    if (!SameReduced(Reduced(mine), Reduced(theirs))) return 0;
  }
  return 1;
}

int CZAVBeam::CompareWithSecondProject(const CZAVBeam* other, std::vector<CString>& lines) const {
  if (!other) return 1;
  const std::size_t before = lines.size();
  auto add = [&lines](const wchar_t* label, int mine, int theirs) {
    CString line;
    line.Format(L"%s: 当前工程:%d  对比工程:%d", label, mine, theirs);
    lines.push_back(line);
  };
  if (rec_.EA != other->rec_.EA) add(L"偏轴距离", rec_.EA, other->rec_.EA);
  if (rec_.EZ1 != other->rec_.EZ1) add(L"梁顶标高1", rec_.EZ1, other->rec_.EZ1);
  if (rec_.EZ2 != other->rec_.EZ2) add(L"梁顶标高2", rec_.EZ2, other->rec_.EZ2);
  if (std::fabs(rec_.AG - other->rec_.AG) > 1.0) {
    CString line;
    line.Format(L"梁转角: 当前工程:%.f  对比工程:%.f", rec_.AG, other->rec_.AG);
    lines.push_back(line);
  }
  const wchar_t* const labels[4] = {L"左侧竖腋", L"右侧竖腋", L"左侧水平腋", L"右侧水平腋"};
  for (int pos = 0; pos < 4; ++pos) {
    const CZAVBeamYDef* mine = GetHaunchDef(pos);
    const CZAVBeamYDef* theirs = other->GetHaunchDef(pos);
    if (!mine && !theirs) continue;
    if (mine && theirs && SameReduced(Reduced(mine), Reduced(theirs))) continue;
    const CString a = mine ? SizeText(Reduced(mine)) : CString(L"无");
    const CString b = theirs ? SizeText(Reduced(theirs)) : CString(L"无");
    lines.push_back(CString(labels[pos]) + L"不同：\r\n当前工程:" + a + L"\r\n对比工程:" + b);
  }
  std::vector<CString> special;
  ListSpecialParamDiffs(other, special);
  lines.insert(lines.end(), special.begin(), special.end());
  return lines.size() == before ? 1 : 0;
}
