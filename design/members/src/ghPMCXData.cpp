#include "ghPMCXData.h"

void ghPMCXData::AddItem(int code, const CString& text) {
  CString cut = text;
  const int at = cut.Find(L"《");
  if (at >= 0) cut = cut.Left(at);
  m_mapText[code] += cut;
}

int ghPMCXData::GetItems(std::vector<int>& codes, std::vector<CString>& texts) const {
  codes.clear();
  texts.clear();
  for (const auto& [code, text] : m_mapText) {
    codes.push_back(code);
    texts.push_back(text);
  }
  return codes.empty() ? 0 : 1;
}

CString ghPMCXData::GetJoinedText() const {
  CString joined;
  for (const auto& [code, text] : m_mapText) {
    if (!joined.IsEmpty()) joined += L"#";
    joined += text;
  }
  return joined;
}
