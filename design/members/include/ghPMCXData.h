// The model-check record of one over-limit member: its identity, member kind code, a further int
// and the texts of its over-limit codes.
#pragma once
#include <map>
#include <vector>

#include <afxstr.h>

#include "ghComBase.h"

class ghPMCXData : public ghComObject {
 public:
  int m_nComKind = 0;  // 1 beam, 3 column, 5 brace, 6 wall beam, 7 wall column
  int m_nExt = 0;
  std::map<int, CString> m_mapText;

  // Adds a text under a code: cut at the first "《", joined to the code's text.
  void AddItem(int code, const CString& text);
  // The codes and texts in code order; 1 when there is one at least.
  int GetItems(std::vector<int>& codes, std::vector<CString>& texts) const;
  // All texts joined by "#".
  CString GetJoinedText() const;
};
