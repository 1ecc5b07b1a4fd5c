// Class, grade and over-limit texts, section texts, padding and display width.
#include "dsnReport.h"
#include "ghMethod.h"

namespace {

struct CodeText {
  int code;
  const wchar_t* text;
};

template <std::size_t N>
const wchar_t* Find(const CodeText (&table)[N], int code) {
  for (const CodeText& row : table)
    if (row.code == code) return row.text;
  return nullptr;
}

const CodeText kSeisGrades[] = {{70101, L"特一级"}, {70102, L"一级"}, {70103, L"二级"},
                                {70104, L"三级"},   {70105, L"四级"}, {70106, L"非抗震"}};
const CodeText kDuctility[] = {{34701, L"DCH"}, {34702, L"DCM"}, {34703, L"DCL"}, {34704, L"SECONDARY"}};
const CodeText kSteel[] = {
    {80201, L"235"},         {80202, L"345"},           {80203, L"390"},           {80204, L"420"},
    {80205, L"460"},         {80206, L"500"},           {80207, L"550"},           {80208, L"620"},
    {80209, L"690"},         {80210, L"235GJ"},         {80211, L"345GJ"},         {80212, L"390GJ"},
    {80213, L"420GJ"},       {80214, L"460GJ"},         {80215, L"355"},           {80251, L"S235"},
    {80252, L"S275"},        {80253, L"S355"},          {80254, L"S450"},          {80271, L"A36"},
    {80272, L"A53(Gr.B)"},   {80273, L"A500(Gr.B42)"},  {80274, L"A500(Gr.B46)"},  {80275, L"A500(Gr.C46)"},
    {80276, L"A500(Gr.C50)"}, {80277, L"A572(Gr.50)"},  {80278, L"A992"}};
const wchar_t* const kOverrun[] = {
#include "OverrunTexts.inc"
};

}  // namespace

void ghMethod::GetSeisGradeStr(int code, CString& text) {
  if (const wchar_t* t = Find(kSeisGrades, code)) text = t;
}

CString ghMethod::GetEC8DuctilityStr(int code) {
  const wchar_t* t = Find(kDuctility, code);
  return t ? t : L"";
}

CString ghMethod::GetACIFrameClassStr(int code) {
  for (int family : {37600, 37700, 37800}) {
    switch (code - family) {
      case 1: return L"ORDINARY";
      case 2: return L"INTERMEDIATE";
      case 3: return L"SPECIAL";
      default: break;
    }
  }
  return CString();
}

void ghMethod::GetSteelGradeStr(int code, CString& text) {
  const wchar_t* t = Find(kSteel, code);
  text = t ? t : L"";
}

void ghMethod::GetOverrunStr(int code, CString& text) {
  constexpr int count = static_cast<int>(sizeof kOverrun / sizeof kOverrun[0]);
  text = code >= 1 && code <= count ? kOverrun[code - 1] : L"";
}

void ghMethod::GetSectSizeStr(int memberKind, const int* r, CString& text) {
  text.Empty();
  if (memberKind == 0 || !r) return;
  switch (r[0]) {
    case 26: return;
    case 1:
    case 8: text.Format(L"(%d)%d*%d", r[0], r[1], r[2]); return;
    case 3: text.Format(L"(%d)Dr(mm)=%d", r[0], r[1]); return;
    case 303: dsnNotAvailable(L"section text of a design section (kind 303)"); return;
    default: text.Format(L"(%d)%d*%d*%d*%d*%d*%d", r[0], r[1], r[2], r[3], r[4], r[5], r[6]); return;
  }
}

void ghMethod::GetSectStrByInput(const CString& input, CString& text) {
  std::wstring s = input.GetString();
  const auto ang = s.find(L"Ang=");
  if (ang != std::wstring::npos) s.resize(ang);
  const auto paren = s.find(L')');
  const std::wstring head = paren == std::wstring::npos ? L"" : s.substr(0, paren + 1);
  const auto eq = s.find(L'=');
  std::wstring tail;
  if (eq != std::wstring::npos)
    tail = s.substr(eq + 1);
  else if (paren != std::wstring::npos)
    tail = s.substr(paren + 1);
  else
    tail = s;
  text = (head + tail).c_str();
}

CString ghMethod::GetSpaceStr(int count) { return count > 0 ? CString(std::wstring(count, L' ').c_str()) : CString(); }

int ghMethod::GetCStringWidth(const CString& text) {
  int width = 0;
  for (const wchar_t c : std::wstring(text.GetString())) width += c >= 0x4E00 && c <= 0x9FFF ? 2 : 1;
  return width;
}

