#include <grades/MaterialGrades.h>

#include <cstdlib>

#include <afx.h>

#include <zavshost.h>

namespace {

const wchar_t* const kRebarAlways[] = {L"HPB300", L"HRB335", L"HRB400", L"HRB500", L"冷轧带肋550",
                                       L"HPB235", L"HTRB600", L"T63/E/G", L"CRB600H", L"HRB635"};
// Only offered under the European and American codes.
const wchar_t* const kRebarForeign[] = {L"B400", L"B500", L"B600", L"G40", L"G60", L"G75"};

}  // namespace

CString ListRebarGrades(CStringArray& list, int index) {
  const INT_PTR first = list.GetSize();
  for (const wchar_t* name : kRebarAlways) list.Add(name);
  const int codeType = QGetBuildingCodeType();
  if (codeType == 1 || codeType == 2)
    for (const wchar_t* name : kRebarForeign) list.Add(name);
  // The index counts within the names just appended.
  const INT_PTR count = list.GetSize() - first;
  if (index < 0 || index >= count) return CString();
  return list.GetAt(first + index);
}

void EncodeRebarGradeCode(int& code) {
  if (code > 10) code += 40;
}

void DecodeRebarGradeCode(int& code) {
  if (code > 50) code -= 40;
}

CString GetSteelGradeName(int code) {
  code = std::abs(code);
  CString name;
  if (code > 20000) {
    switch (code - 20000) {
      case 36: return L"A36";
      case 53: return L"A53(Gr.B)";
      case 572: return L"A572(Gr.50)";
      case 992: return L"A992";
      case 5001: name.Format(L"A%d(Gr.B42)", 500); return name;
      case 5002: name.Format(L"A%d(Gr.B46)", 500); return name;
      case 5003: name.Format(L"A%d(Gr.C46)", 500); return name;
      case 5004: name.Format(L"A%d(Gr.C50)", 500); return name;
      default: return CString();
    }
  }
  if (code > 10000) {
    name.Format(L"S%d", code - 10000);
    return name;
  }
  switch (code) {
    case 355: return L"Q345GJ";
    case 236: return L"Q235GJ";
    case 391: return L"Q390GJ";
    case 421: return L"Q420GJ";
    case 461: return L"Q460GJ";
    case 356: return L"Q355";
    default: name.Format(L"Q%d", code); return name;
  }
}
