// Duplicate and crane-case removal, the search for a member's combination and the report table.
#include <algorithm>
#include <cmath>
#include <vector>

#include "ghComBase.h"
#include "ghCombRows.h"
#include "ghLDCase.h"
#include "ghLDCaseEnv.h"
#include "ghMethod.h"
#include "ghProData.h"

void ghComBase::RemoveSameLDComb(ghLDCombArray* list) {
  if (!list) return;
  // Key: the integer part of 1000 f of every factor, in case order, found through a hash of the
  // keys (one pass over the list). The texts of these numbers joined without separators could
  // make two different records equal ("1" "10" and "11" "0"), which lost a combination: the keys
  // keep the numbers apart.
  std::vector<int32_t> keys;
  std::vector<size_t> at;  // start of each kept record's keys
  ghRowIndex index;
  index.Reserve(list->size());
  ghLDCombArray kept;
  kept.reserve(list->size());
  for (ghLoadCombinationData* r : *list) {
    if (!r) continue;
    const size_t start = keys.size(), n = r->m_arrCoe.size();
    for (float f : r->m_arrCoe) keys.push_back(ghFactorKey(f));
    const uint64_t h = ghHashWords(keys.data() + start, n, n);
    const bool added = index.InsertIfNew(h, static_cast<uint32_t>(kept.size()), [&](uint32_t id) {
      const size_t other = at[id], m = kept[id]->m_arrCoe.size();
      return m == n && std::equal(keys.begin() + other, keys.begin() + other + m, keys.begin() + start);
    });
    if (added) {
      at.push_back(start);
      kept.push_back(r);
    } else {
      keys.resize(start);
      delete r;
    }
  }
  list->swap(kept);
}

void ghComBase::RemoveLDCombOfCaseKind(int ch, ghLDCombArray* list) {
  const ghLDCase& cases = ghCurProData().m_LDCase;
  if (!list || cases.GetCount() == 0) return;
  const bool column = ch == 3 || ch == 5 || ch == 7;
  ghLDCombArray kept;
  for (ghLoadCombinationData* r : *list) {
    if (!r) continue;
    bool other = false;
    for (const ghLDCaseData* c : *cases.GetKindList(7))
      if ((column ? c->IsBeamCrane() : c->IsColCrane()) && ghLoadCombinationData::Present(r->Coe(c->m_nLDCase - 1)))
        other = true;
    if (other) delete r;
    else kept.push_back(r);
  }
  int number = 0;
  for (ghLoadCombinationData* r : kept) r->m_nNo = ++number;
  list->swap(kept);
}

int ghComBase::FindLDCombData(int ch, int type, int sub, ghLoadCombinationData* rec, int copy) const {
  if (!rec) return 0;
  ghLDCombArray mine;
  FormLDCombData(ch, type, sub, &mine);
  int index = 0;
  for (const ghLoadCombinationData* r : mine) {
    if (!r->IsSameFactors(rec)) continue;
    if (copy == 1) rec->m_nLinkNo = r->m_nLinkNo;
    const ghLDCase& cases = ghCurProData().m_LDCase;
    if (type == 3) index = cases.GetStdCombCaseIndex(r->m_nSerialNo);
    if (type == 2) index = cases.GetCombCaseIndex(r->m_nSerialNo);
    break;
  }
  ghLoadCombination::ClearLDCombArray(&mine);
  return index;
}

void ghComBase::GetLDCombRptText(CString& text, const ghLDCombArray* list) {
  text.Empty();
  if (!list || list->empty()) return;
  ghLDCase::List cases;
  ghCurProData().m_LDCase.GetLDCaseBySort_LDComb(&cases);
  // A field of n + 3 display columns: CJK characters count two, so the format's width (which
  // counts characters) is the display width less the extra columns of the name.
  struct Column {
    CString name;
    int chars, width;
  };
  std::vector<Column> cols;
  for (const ghLDCaseData* c : cases) cols.push_back({c->m_strRptName, c->m_strRptName.GetLength(), ghMethod::GetCStringWidth(c->m_strRptName)});
  CString names;
  for (const Column& c : cols) {
    CString format, cell;
    format.Format(L"%s%ds", L"%", c.chars + 3);
    cell.Format(format.GetString(), c.name.GetString());
    names += cell;
  }
  CString line;
  line.Format(L"  组合号 %s\r\n", names.GetString());
  text += line;
  for (const ghLoadCombinationData* r : *list) {
    if (!r) continue;
    line.Format(L"  %6d ", r->m_nNo);
    CString cells;
    for (size_t k = 0; k < cases.size(); ++k) {
      const int i = cases[k]->m_nLDCase - 1;
      if (i >= r->GetCount()) continue;
      const float f = r->m_arrCoe[i];
      CString format, cell;
      if (std::fabs(f) > 0.001f) {
        format.Format(L"%s%d.2f", L"%", cols[k].width + 3);
        cell.Format(format.GetString(), f);
      } else {
        format.Format(L"%s%ds", L"%", cols[k].width + 3);
        cell.Format(format.GetString(), L"--");
      }
      cells += cell;
    }
    CString end;
    if (r->m_nLinkNo != 0) end.Format(L"%s   非线性%d\r\n", cells.GetString(), r->m_nLinkNo);
    else end.Format(L"%s\r\n", cells.GetString());
    text += line + end;
  }
}
