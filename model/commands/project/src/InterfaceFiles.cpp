#include "project/InterfaceFiles.h"

#include <algorithm>
#include <cstdio>

#include <m4vFileStore.h>
#include <testkit/transcript.h>
#include <win32/codepage.h>
#include <win32/files.h>
#include <zav_spara/zavspara.h>

#include "ModelProject.h"
#include "ProjectFiles.h"
#include "api/ReadBuffers.h"
#include "load/ZAVLoad.h"
#include "common/InputRanges.h"
#include "plugin/ProjectServices.h"

namespace zavfiles {
namespace {

struct CodeName {
  int code;
  const wchar_t* name;
};

constexpr CodeName kStructureTypes[] = {
    {10101, L"框架结构"},       {10102, L"框剪结构"},         {10103, L"框筒结构"},
    {10104, L"筒中筒结构"},     {10105, L"剪力墙结构"},       {10106, L"框支剪力墙结构"},
    {10107, L"板柱-剪力墙结构"}, {10108, L"异形柱框架结构"},   {10109, L"异形柱框剪结构"},
    {10110, L"配筋砌块砌体结构"}, {10111, L"砌体结构"},        {10112, L"底框结构"},
    {10113, L"钢框架-中心支撑结构"}, {10114, L"钢框架-偏心支撑结构"}, {10115, L"单层工业厂房"},
    {10116, L"多层工业厂房"},
};
constexpr CodeName kMaterials[] = {
    {10301, L"钢筋混凝土"}, {10302, L"钢与混凝土混合结构"}, {10303, L"钢结构"}, {10304, L"砌体结构"}};
constexpr CodeName kIntensities[] = {{30201, L"6 (0.05g)"}, {30202, L"7 (0.1g)"},  {30203, L"7 (0.15g)"},
                                     {30204, L"8 (0.2g)"},  {30205, L"8 (0.3g)"},  {30206, L"9 (0.4g)"}};
constexpr CodeName kSiteClasses[] = {{30301, L"I0"},  {30302, L"I1"}, {30303, L"II"},
                                     {30304, L"III"}, {30305, L"IV"}, {30306, L"上海"}};
constexpr CodeName kFrameGrades[] = {{70101, L"特一级"}, {70102, L"一级"}, {70103, L"二级"},
                                     {70104, L"三级"},   {70105, L"四级"}, {70106, L"非抗震"}};
constexpr CodeName kSeismicActions[] = {{60401, L"不计算地震作用"},
                                        {60402, L"计算水平地震作用"},
                                        {60403, L"计算水平和规范简化方法竖向地震作用"},
                                        {60404, L"计算水平和反应谱法竖向地震作用"}};

template <std::size_t N>
std::wstring NameOf(const CodeName (&table)[N], int code) {
  for (const CodeName& c : table)
    if (c.code == code) return c.name;
  return std::wstring();  // outside the table: the key stands alone
}

// "%.3f" without trailing zeros after the point (the load drawing's number format).
std::wstring Metres(double value) { return FormatTrimmedNumber(value).GetString(); }

std::wstring Trim(const std::wstring& s) {
  const auto first = s.find_first_not_of(L" \t\r\n");
  if (first == std::wstring::npos) return std::wstring();
  return s.substr(first, s.find_last_not_of(L" \t\r\n") - first + 1);
}

std::vector<std::wstring> Fields(std::wstring line) {
  if (line.empty() || line.back() != L',') line += L',';
  std::vector<std::wstring> out;
  std::size_t start = 0;
  for (std::size_t comma; (comma = line.find(L',', start)) != std::wstring::npos; start = comma + 1)
    out.push_back(line.substr(start, comma - start));
  return out;
}

bool WholeField(const std::vector<std::wstring>& f, std::size_t i, int& out) {
  double v = 0;
  if (i >= f.size() || !zavrange::ParseNumber(f[i], v) || v != static_cast<int>(v)) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

std::vector<std::wstring> ProjectInfoLines(const StoreySummary& s, const std::function<int(int)>& param) {
  auto flag = [&](int number) { return std::wstring(param(number) == 1 ? L"计算" : L"不计算"); };
  return {
      L"层数=" + std::to_wstring(s.naturalStoreys),
      L"标准层数=" + std::to_wstring(s.standardStoreys),
      L"总高度=" + Metres(s.topM),
      L"地下室层数=" + std::to_wstring(param(106)),
      L"底标高=" + Metres(s.bottomM),
      L"结构类型=" + NameOf(kStructureTypes, param(101)),
      L"结构材料=" + NameOf(kMaterials, param(103)),
      L"转换层号=" + std::to_wstring(param(105)),
      L"裙房层数=" + std::to_wstring(param(104)),
      L"加强层号=" + std::to_wstring(param(107)),
      L"设防烈度=" + NameOf(kIntensities, param(302)),
      L"场地土类别=" + NameOf(kSiteClasses, param(303)),
      L"框架抗震等级=" + NameOf(kFrameGrades, param(701)),
      L"地震作用计算信息=" + NameOf(kSeismicActions, param(604)),
      L"计算人防荷载=" + flag(623),
      L"计算吊车荷载=" + flag(617),
      L"计算温度荷载=" + flag(113),
  };
}

StoreySummary SummariseStoreys() {
  StoreySummary s;
  if (!g_pModelProject) return s;
  std::lock_guard<std::recursive_mutex> guard(zavread::BufferLock());
  ReadProjectTables();
  const zavread::StoreyTable& t = zavread::Buffers().storeys;
  // The table's extra entry of a spatial storey and the spatial storey itself are not storeys of
  // the building that P.inf counts.
  m4vDbGroup* zrcs = g_pModelProject->GetGroupByKind(-5);
  s.naturalStoreys = zrcs ? zrcs->GetCount() : 0;
  s.standardStoreys = static_cast<int>(GetStandardStoreys().size());
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(s.naturalStoreys), t.levels.size());
  for (std::size_t i = 0; i < n; ++i) {
    const double bottom = t.levels[i];
    const double top = bottom + t.heights[i] / 1000.0;
    s.topM = i == 0 ? top : std::max(s.topM, top);
    s.bottomM = i == 0 ? bottom : std::min(s.bottomM, bottom);
  }
  return s;
}

int IntegerParameter(int number) {
  const VARIANT* v = zavGetSPara(number);
  if (!v) return 0;
  switch (v->vt) {
    case VT_I4: return v->lVal;
    case VT_R4: return static_cast<int>(v->fltVal);
    case VT_R8: return static_cast<int>(v->dblVal);
    default: return 0;
  }
}

bool WriteProjectInfoFile() {
  const CString base = zavsvc::GetProjectFileName();
  if (base.IsEmpty()) return false;
  const std::string host = zavplat::ToHostPath((std::wstring(base.GetString()) + L".inf").c_str());
  if (host.empty()) return false;
  std::string bytes;
  for (const std::wstring& line : ProjectInfoLines(SummariseStoreys(), &IntegerParameter))
    bytes += zavplat::WideToAnsi(line) + "\r\n";
  // A file that cannot be written is left as it was, without a message.
  return zavplat::WriteFileSafely(host, bytes, false) == 1;
}

GenInterface ReadGenInterface(const std::wstring& text) {
  enum class Section { None, Node, Element } section = Section::None;
  GenInterface out;
  std::size_t start = 0;
  for (int lineNo = 1; start <= text.size(); ++lineNo) {
    std::size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring line = Trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line[0] == L';') continue;
    if (line[0] == L'*') {
      // Only a header with a comment names its section; the comment goes first.
      const auto semi = line.find(L';');
      const std::wstring header = semi == std::wstring::npos ? std::wstring() : Trim(line.substr(0, semi));
      section = header == L"*NODE" ? Section::Node : header == L"*ELEMENT" ? Section::Element : Section::None;
      continue;
    }
    if (section == Section::None) continue;
    const std::vector<std::wstring> f = Fields(line);
    if (section == Section::Node) {
      int number = 0;
      double xyz[3] = {};
      bool ok = WholeField(f, 0, number) && f.size() >= 4;
      for (int k = 0; ok && k < 3; ++k) ok = zavrange::ParseNumber(f[1 + k], xyz[k]);
      for (double& c : xyz) c *= 1000;
      if (ok && zavrange::IsPointInRange(xyz[0], xyz[1], xyz[2])) out.nodes[number] = {xyz[0], xyz[1], xyz[2]};
      else out.skippedLines.push_back(lineNo);
    } else {
      int values[6] = {};
      bool ok = f.size() >= 6;
      for (int k = 0; ok && k < 6; ++k) ok = WholeField(f, static_cast<std::size_t>(k), values[k]);
      if (ok) out.elements.emplace_back(values[4], values[5]);
      else out.skippedLines.push_back(lineNo);
    }
  }
  return out;
}

}  // namespace zavfiles
