// Load combinations from outside the parameters: the external combination library and the
// load-case template. Both libraries are outside the system; without them the lists formed from
// the parameters stay and a message says the library is not available.
#include <cstdlib>

#include <mfc/ui/messages.h>
#include <zavshost.h>

#include "defservices/DefinitionExports.h"
#include "dsnReport.h"
#include "ghExternalLDComb.h"
#include "ghLDCaseEnv.h"
#include "ghMethod.h"
#include "ghProData.h"

namespace {
ZAVDesignLDComb* g_comb = nullptr;
LoadCaseBridge* g_bridge = nullptr;

void LibraryMissing(const wchar_t* name) {
  CString text;
  text.Format(L"%s: not available", name);
  dsnReport(dsnLog::kWarn, text);
  QAfxMessageBox(text, MB_OK, 0);
}

ghLoadCombinationData* NewRecord(int cases, int kind, int no) {
  auto* rec = new ghLoadCombinationData(cases);
  rec->m_nColScheme = 2;
  rec->m_nKind = kind;
  rec->m_nNo = no;
  return rec;
}

}  // namespace

ZAVDesignLDComb* dsnGetLDCombInterface(int version) { return version == 1 ? g_comb : nullptr; }
LoadCaseBridge* dsnGetLoadCaseBridge() { return g_bridge; }
void dsnSetExternalLDCombLibraries(ZAVDesignLDComb* comb, LoadCaseBridge* bridge) {
  g_comb = comb;
  g_bridge = bridge;
}

void ghProData::AddExternalLDComb() {
  ghLoadCombinationGroup& group = m_LDComb.m_CombGroup;
  const auto lists = group.Lists();  // kind 2, kind 2 second, 3, 4, 5
  const int kinds[5] = {2, 2, 3, 4, 5};
  const int cases = m_LDCase.GetCount();
  // 1. The external combination library.
  if (m_SPre.m_nStructSystem == 10119) {
    if (ZAVDesignLDComb* lib = dsnGetLDCombInterface(1)) {
      std::vector<int> numbers;
      m_LDCase.GetLDCaseBySort(1, numbers);
      if (numbers.size() > 1000) numbers.resize(1000);
      std::vector<CString> names;
      std::vector<int> caseKinds, kinds2;
      for (int n : numbers) {
        const ghLDCaseData* d = m_LDCase.GetLDCaseData(n);
        names.push_back(d ? d->m_strName : CString());
        caseKinds.push_back(d ? d->m_nKind : 0);
        kinds2.push_back(d ? d->m_nLDCaseOld : 0);
      }
      lib->SetLoadCases(numbers, names, caseKinds, kinds2);
      for (int l = 0; l < 5; ++l) {
        std::vector<std::vector<std::pair<int, float>>> combs;
        if (lib->GetLDCombGroup(kinds[l], l == 1 ? 2 : 1, combs) != 1) continue;
        ghLoadCombination::ClearLDCombArray(lists[l]);
        int no = 0;
        for (const auto& comb : combs) {
          ghLoadCombinationData* rec = NewRecord(cases, kinds[l], ++no);
          for (const auto& [pos, factor] : comb)  // positions from 1 in the handed list
            if (pos >= 1 && pos <= static_cast<int>(numbers.size())) rec->SetCoe(numbers[pos - 1] - 1, factor);
          rec->UpdateSeisKind(&m_LDComb);
          lists[l]->push_back(rec);
        }
      }
    } else {
      LibraryMissing(L"external load-combination library");
    }
  }
  // 2. The load-case template.
  const int host = ghMethod::IsPoolHost() || ghMethod::IsOilTankHost() ? 1 : 0;
  CString tmpl;
  LoadCaseBridge* bridge = dsnGetLoadCaseBridge();
  if (host) {
    if (bridge) tmpl = bridge->GetGKFileName(1);
  } else {
    zavGetGKTemplateName(tmpl);
  }
  if (m_SPre.m_nCustomCombTemplate != 1) return;
  if (!bridge) {
    // The rows of a template come from the template library only.
    if (host || !tmpl.IsEmpty()) LibraryMissing(L"load-case template library");
    return;
  }
  if (!tmpl.IsEmpty()) {
    const int listOf[4] = {0, 2, 3, 4};  // kinds 2, 3, 4, 5
    for (int l = 0; l < 4; ++l) {
      const std::vector<std::vector<CString>> rows = bridge->GetZuHeAll(tmpl, l, host);
      ghLDCombArray* target = lists[listOf[l]];
      ghLoadCombination::ClearLDCombArray(target);
      if (rows.empty()) continue;
      std::vector<int> columns;
      for (CString name : rows[0]) columns.push_back(m_LDCase.GetLDCaseByName(name.Trim()));
      for (std::size_t j = 1; j < rows.size(); ++j) {
        ghLoadCombinationData* rec = NewRecord(cases, kinds[listOf[l]], static_cast<int>(j));
        for (std::size_t c = 0; c < rows[j].size() && c < columns.size(); ++c)
          if (columns[c] > 0) rec->SetCoe(columns[c] - 1, static_cast<float>(std::wcstod(rows[j][c].GetString(), nullptr)));
        if (bridge->GetNonliearZuHe(tmpl, l, static_cast<int>(j) - 1, host) > 0) rec->m_nLinkNo = static_cast<int>(j);
        rec->UpdateSeisKind(&m_LDComb);
        target->push_back(rec);
      }
      if (l == 0) ghLoadCombination::CopyLDCombArray(&group.m_arrBasic, &group.m_arrBasic2);
    }
  }
}
