#include "plugin/ResStrings.h"

#include <map>
#include <string>

#include <windows.h>
#include <win32/files.h>
#include <win32/profile.h>

namespace {

// The library's string table: the texts that the plug-in core needs by number.
std::map<unsigned, std::wstring>& Table() {
  static std::map<unsigned, std::wstring> t = {
      {1507, L"1 Rectangle"},
      {1508, L"2 I-section"},
      {1509, L"3 Circle"},
      {1510, L"4 Polygon"},
      {1511, L"5 Channel-section"},
      {1512, L" 6 Four-winged"},
      {1513, L"7 Box-section"},
      {1514, L"8 Tube"},
      {1515, L"9 Two-bath Channel-section"},
      {1516, L"10 Four-winged I-section"},
      {1517, L"11 Trapezoid"},
      {1518, L"12 Steel Pipe Concrete"},
      {1519, L"13 I-Section Steel Framed Concrete"},
      {1520, L"14 Box Steel Framed Concrete"},
      {1521, L"-14 Box Steel Framed Concrete"},
      {1522, L"15 Four-Winged Steel Framed Concrete"},
      {1523, L"21 Variable Cross-section"},
      {1524, L"22 Variable Cross-H"},
      {1525, L"23 Variable Cross-Box"},
      {1526, L"101 Asymmetry Four-Winged Steel Framed Concrete"},
      {1527, L"28 L"},
      {1528, L"29 T"},
      {1529, L"102"},
      {1530, L"103"},
      {1531, L"104"},
      {1532, L"105"},
      {1533, L"301"},
      {1534, L"302"},
      {1535, L"303"},
      {1536, L"304"},
      {1538, L"405"},
      {1539, L" 1 Rectangle"},
      {1540, L"11 Steel reinforced concrete shear wall"},
      {1542, L"Steel"},
      {1543, L"箱芯"},
      {1544, L"T形"},
      {1545, L"锥形柱帽＋矩形托板"},
      {1546, L"锥形柱帽"},
      {1547, L"矩形托板"},
      {1880, L"双层钢板砼墙"},
      {1902, L"锥形柱帽＋锥形托板"},
      {1903, L"矩形柱帽＋矩形托板"},
      {1910, L"冷弯薄壁型钢组合墙"},
  };
  return t;
}

std::wstring Lookup(unsigned id) {
  auto it = Table().find(id);
  if (it == Table().end()) return {};
  return it->second.substr(0, kResStringMax);
}

}  // namespace

namespace zavres {
void SetResString(unsigned id, const wchar_t* text) {
  if (text) Table()[id] = text;
  else Table().erase(id);
}
}  // namespace zavres

CString GetResString(unsigned id) {
  static wchar_t shared[kResStringMax + 1];
  const std::wstring text = Lookup(id);
  text.copy(shared, text.size());
  shared[text.size()] = L'\0';
  return CString(shared);
}

void LoadResString(unsigned id, CString& out) { out = Lookup(id).c_str(); }

void CopyResString(unsigned id, wchar_t* buf, std::size_t size) {
  if (!buf || size == 0) return;
  CString text;
  LoadResString(id, text);
  const std::wstring w = text.GetString();
  const std::size_t n = w.size() < size ? w.size() : size - 1;
  w.copy(buf, n);
  buf[n] = L'\0';
}

CString ReadProjectPathFromIni(const CString& basePath) {
  const CString ini = basePath + L".ini";
  if (!PathFileExistsW(ini.GetString())) return CString();
  wchar_t value[kResStringMax + 1] = {};
  GetPrivateProfileStringW(L"General", L"zavProjectPath", L"", value, kResStringMax + 1, ini.GetString());
  return CString(value);
}
