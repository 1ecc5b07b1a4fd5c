#include "kinds/KindNames.h"

#include <cadfw.h>

#include "plugin/ResStrings.h"

namespace {

struct NameRow {
  int kind;
  const wchar_t* name;
  bool reversible;
};

// Kind 15 keeps its historical spelling "圈粱" both ways; the string table spells it "圈梁".
constexpr NameRow kNames[] = {
    {-3, L"轴线", true},       {-2, L"网格", true},      {-1, L"节点", true},       {1, L"墙", true},
    {11, L"柱", true},         {12, L"梁", true},        {13, L"支撑", true},       {14, L"次梁", true},
    {15, L"圈粱", true},       {21, L"墙洞", true},      {22, L"板洞", true},       {41, L"楼梯", true},
    {42, L"钢梯", true},       {62, L"悬挑板", true},    {65, L"板", true},         {66, L"空心板", true},
    {67, L"柱帽", true},       {71, L"荷载", true},      {81, L"吊车荷载", true},   {82, L"蒙皮", true},
    {87, L"石化设备", true},   {90, L"加固", true},      {91, L"预制构件", false},  {92, L"板腋", true},
    {93, L"预制板", true},     {94, L"压型钢板", true},  {95, L"层间板", true},     {96, L"预埋件", true},
    {98, L"预应力钢筋", true}, {99, L"墙埋件", true},    {101, L"筏板", true},      {102, L"柱墩", true},
    {103, L"桩", true},        {104, L"地基梁", true},   {105, L"承台", true},      {106, L"独立基础", true},
    {108, L"降板", true},      {169, L"填充墙", true},   {180, L"梁腋", true},      {181, L"栏杆", true},
    {182, L"钢平台", true},    {621, L"预制阳台", true}, {622, L"空调板", true},    {623, L"挑檐", false},
};

struct ResRow {
  int kind;
  int resId;
};

constexpr ResRow kResNames[] = {
    {-3, 1779}, {-2, 1780}, {-1, 1778}, {1, 1764},  {11, 1769}, {12, 1766}, {13, 1771}, {15, 1767},
    {21, 1765}, {22, 1774}, {62, 1775}, {65, 1772}, {82, 1773}, {87, 1777}, {96, 1893}, {99, 1908},
};

// Texts of the string table that the kind names and the selection prompts use.
struct ResText {
  int id;
  const wchar_t* text;
};

constexpr ResText kResTexts[] = {
    {1584, L"用光标选择目标"}, {1585, L"用光标选择轴线"}, {1586, L" 用光标围出范围"},
    {1764, L"墙"},             {1765, L"墙洞"},           {1766, L"梁"},
    {1767, L"圈梁"},           {1768, L"次梁"},           {1769, L"柱"},
    {1771, L"支撑"},           {1772, L"楼板"},           {1773, L"蒙皮"},
    {1774, L"板洞"},           {1775, L"悬挑板"},         {1777, L"石化设备"},
    {1778, L"节点"},           {1779, L"轴线"},           {1780, L"网格"},
    {1893, L"预埋件"},         {1908, L"墙预埋件"},
};

struct LayerRow {
  int code;
  const wchar_t* name;
};

constexpr LayerRow kLayers[] = {
    {-101, L"衬图(可捕捉)"},
    {-102, L"衬图(不可捕捉)"},
    {-103, L"temp-grid"},
};

// Enters the texts above into the library's string table unless it holds them already.
bool EnterTexts() {
  for (const ResText& r : kResTexts)
    if (GetResString(static_cast<unsigned>(r.id)).IsEmpty()) zavres::SetResString(static_cast<unsigned>(r.id), r.text);
  return true;
}

[[maybe_unused]] const bool g_textsEntered = EnterTexts();

}  // namespace

CString GetKindName(int kind) {
  for (const NameRow& r : kNames)
    if (r.kind == kind) return CString(r.name);
  return CString();
}

int GetKindByName(CString name) {
  for (const NameRow& r : kNames)
    if (r.reversible && name.CompareNoCase(r.name) == 0) return r.kind;
  return 0;
}

CString GetKindResName(int kind) {
  for (const ResRow& r : kResNames)
    if (r.kind == kind) {
      CString text;
      LoadResString(static_cast<unsigned>(r.resId), text);
      return text;
    }
  return CString(L" ");
}

CString GetUnderlayLayerName(int code) {
  for (const LayerRow& r : kLayers)
    if (r.code == code) return CString(r.name);
  return CString();
}

int GetUnderlayLayerCode(const CString& name) {
  for (const LayerRow& r : kLayers)
    if (name.CompareNoCase(r.name) == 0) return r.code;
  return 0;
}

int IsCustomSectionKind(int sectionKind) {
  return (sectionKind == 26 || (sectionKind >= 301 && sectionKind <= 304)) ? 1 : 0;
}

void GetGridMemberKinds(std::vector<int>& out) { out.insert(out.end(), {1, 21, 12, 15, 14, 62, 104, 65, 95, 99}); }

void GetNodeMemberKinds(std::vector<int>& out) { out.insert(out.end(), {11, 13}); }

void GetLinkedMemberKinds(std::vector<int>& out) {
  out.insert(out.end(), {1, 21, 12, 15, 14, 11, 13, 62, 22, 81, 41, 87, 65, 71, 96, 99, 104, 90});
}
