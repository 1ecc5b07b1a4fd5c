// Parameter values by number and the texts of the design library.
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <string>

#include <zav_spara/zavspara.h>

#include "ghDesignRun.h"
#include "ghMethod.h"

int ghMethod::GetIntVariant(const VARIANT* value) { return value && value->vt == VT_I4 ? value->lVal : 0; }

float ghMethod::GetFloatVariant(const VARIANT* value) { return value && value->vt == VT_R4 ? value->fltVal : 0.0f; }

// Tag 8 is wide text, as the parameter library stores it.
CString ghMethod::GetCharVariant(const VARIANT* value) {
  return value && value->vt == VT_BSTR && value->bstrVal ? CString(value->bstrVal) : CString();
}

int ghMethod::IntPara(int number) { return GetIntVariant(zavGetSPara(number)); }
float ghMethod::FloatPara(int number) { return GetFloatVariant(zavGetSPara(number)); }
CString ghMethod::TextPara(int number) { return GetCharVariant(zavGetSPara(number)); }

double ghMethod::GetFreeMemory() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  double kb = 0;
  while (in >> key >> kb) {
    if (key == "MemAvailable:") return static_cast<double>(static_cast<long long>(kb) >> 10);  // whole MB
    in.ignore(256, '\n');
  }
  return 0.0;
}

CString ghMethod::FormKeyStr(const CString& key, const CString& text) {
  CString out;
  out.Format(L"%s&%s", key, text);
  return out;
}

CString ghMethod::TranWord(const CString& key, const CString& text) const {
  (void)key;  // the key takes no part in the look-up
  return DesignRun().m_Language.Translate(text);
}

CString ghMethod::GetYesNoStr(int flag) const {
  switch (DesignRun().m_Language.m_nKind) {
    case 1: return flag ? L"是" : L"否";
    case 2: return flag ? L"yes" : L"no";
    default: return CString();
  }
}

CString ghMethod::FormElapsedMs(unsigned elapsedMs) {
  const double seconds = elapsedMs / 1000.0;
  const int h = static_cast<int>(seconds / 3600);
  const double rest = seconds - 3600.0 * h;
  const int m = static_cast<int>(rest / 60);
  CString text;
  text.Format(L"%2d:%02d:%05.2f", h, m, rest - 60.0 * m);
  return text;
}

CString ghMethod::FormElapsedTime(DWORD startTick) { return FormElapsedMs(GetTickCount() - startTick); }

std::vector<CString> ghMethod::SplitTokens(const CString& text, const wchar_t* delimiters) {
  std::vector<CString> out;
  const std::wstring s = text.GetString();
  std::size_t i = 0;
  while (i < s.size()) {
    i = s.find_first_not_of(delimiters, i);
    if (i == std::wstring::npos) break;
    std::size_t end = s.find_first_of(delimiters, i);
    if (end == std::wstring::npos) end = s.size();
    out.emplace_back(s.substr(i, end - i).c_str());
    i = end;
  }
  return out;
}
