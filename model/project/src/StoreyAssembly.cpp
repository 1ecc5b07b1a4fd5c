#include "StoreyAssembly.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <map>

#include "GlobalOtherInfo.h"
#include "LayerGJ.h"
#include "ModelProject.h"
#include "ProjectFiles.h"
#include "ZAVBzcInfo.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"

namespace {

constexpr int kChainBreak = 10000;  // mm: a row this far from the row below does not stack on it
constexpr int kStackTolerance = 5;  // mm: a row whose level meets a top this closely stacks on it
constexpr int kUnsorted = 9999;

bool ValidRow(const std::vector<tagStruLayer>& rows, int r) { return r >= 0 && r < static_cast<int>(rows.size()); }

// Every storey of E (a standard storey's natural storeys) beyond the rows is deleted; the last
// one is reset to the default natural storey instead.
void ResetToDefaultZrc(CZAVBzcInfo* bzc, CZAVZrcInfo* zrc) {
  EntityWriteScope w(zrc);
  zrc->SetHeightLevel(bzc->GetHeight(), 0);
  zrc->SetZrcName(CString(L"0"));
  zrc->SetLLReduce(0);
}

// Opens every member of the storey for writing and closes it again, so that it is rebuilt for
// the storey's new height.
void TouchMembers(CZAVBzcInfo* bzc) {
  CLayerGJ* layer = bzc->GetLayerGJ();
  if (!layer) return;
  int ids[CZAVBzcInfo::kGroupIds];
  bzc->GetGroupIdsAsInt(ids);
  layer->TouchMembers(ids);
}

}  // namespace

void tagStruLayer::SetName(const CString& text) {
  std::wmemset(name, 0, 16);
  const std::wstring s = text.GetString();
  std::wcsncpy(name, s.c_str(), std::min<std::size_t>(s.size(), 15));
}

int MetresToMm(double metres) { return static_cast<int>(std::round(metres * 1000.0)); }

CString LevelText(int mm) {
  const double m = std::round(mm) / 1000.0;
  CString t;
  t.Format(L"%.3f", m);
  std::wstring s = t.GetString();
  if (s.find(L'.') != std::wstring::npos) {
    while (!s.empty() && s.back() == L'0') s.pop_back();
    if (!s.empty() && s.back() == L'.') s.pop_back();
  }
  if (s == L"-0") s = L"0";
  return CString(s.c_str());
}

std::vector<CZAVBzcInfo*> ListAssemblyStoreys() { return GetStandardStoreys(); }

int GetStdFloorDisplayNo(const CZAVBzcInfo* bzc) {
  if (!bzc) return 0;
  if (bzc->IsSpace()) return bzc->GetNo();
  const auto storeys = ListAssemblyStoreys();
  const auto it = std::find(storeys.begin(), storeys.end(), bzc);
  return it == storeys.end() ? 0 : static_cast<int>(it - storeys.begin()) + 1;
}

tagStruLayer CStoreyRows::MakeRow(const CZAVBzcInfo* bzc, int height, int level, const CString& name) {
  tagStruLayer r;
  if (bzc) {
    r.bzcId = bzc->GetID();
    r.bzcIndex = GetBlockIdIndex(bzc);
    r.liveLoadReduce = bzc->GetLLReduce();
  }
  r.height = height;
  r.level = level;
  r.SetName(name);
  return r;
}

void CStoreyRows::ReadFromModel() {
  rows.clear();
  if (!g_pModelProject) return;
  m4vDbGroup* g = g_pModelProject->GetGroupByKind(-5);
  if (!g) return;
  for (const m4vUniqueID& uid : g->zIds()) {
    CZAVZrcInfo* z = g_pModelProject->GetById<CZAVZrcInfo>(uid);
    if (!z || z->isErased()) continue;
    CZAVBzcInfo* bzc = g_pModelProject->GetByIndex<CZAVBzcInfo>(z->GetFloorIndex());
    if (!bzc || !bzc->IsAssembled()) continue;
    tagStruLayer r;
    CString name;
    z->GetData(r.bzcId, r.height, r.level, r.liveLoadReduce, r.zrcId, name);
    r.SetName(name);
    r.zrcIndex = GetBlockIdIndex(z);
    r.bzcIndex = GetBlockIdIndex(bzc);
    rows.push_back(r);
  }
}

void CStoreyRows::RelevelFrom(int first, int oldTop, int newTop) {
  for (int i = first; ValidRow(rows, i); ++i) {
    tagStruLayer& r = rows[static_cast<std::size_t>(i)];
    if (std::abs(oldTop - r.level) > kChainBreak) break;
    const int nextOld = r.level + r.height;
    r.level = newTop;
    oldTop = nextOld;
    newTop += r.height;
  }
}

int CStoreyRows::Add(tagStruLayer row, int copies, int anchor) {
  if (!ValidRow(rows, anchor)) anchor = static_cast<int>(rows.size()) - 1;
  int level = row.level;
  if (autoLevel && anchor >= 0) level = rows[static_cast<std::size_t>(anchor)].Top();
  row.zrcIndex = -1;
  for (int i = 0; i < std::max(copies, 1); ++i) {
    tagStruLayer r = row;
    r.level = level + i * row.height;
    r.zrcId = GetProjectIdCounter();
    rows.push_back(r);
  }
  modified = 1;
  return static_cast<int>(rows.size()) - 1;
}

int CStoreyRows::Insert(int s, tagStruLayer row, int copies) {
  if (!ValidRow(rows, s)) return -1;
  copies = std::max(copies, 1);
  row.zrcIndex = -1;
  if (autoLevel) RelevelFrom(s, row.level, row.level + copies * row.height);
  int level = row.level;
  for (int i = 0; i < copies; ++i) {
    tagStruLayer r = row;
    r.zrcId = GetProjectIdCounter();
    if (autoLevel) r.level = level;
    level += row.height;
    rows.insert(rows.begin() + s + i, r);
  }
  modified = 1;
  return s;
}

int CStoreyRows::Modify(int s, tagStruLayer row) {
  if (!ValidRow(rows, s)) return -1;
  const tagStruLayer old = rows[static_cast<std::size_t>(s)];
  row.liveLoadReduce = old.liveLoadReduce;
  row.zrcId = old.zrcId;
  row.zrcIndex = old.zrcIndex;
  rows[static_cast<std::size_t>(s)] = row;
  if (autoLevel) RelevelFrom(s + 1, old.Top(), row.Top());
  modified = 1;
  return s;
}

int CStoreyRows::Delete(int s) {
  if (!ValidRow(rows, s)) return -1;
  const tagStruLayer old = rows[static_cast<std::size_t>(s)];
  if (autoLevel) RelevelFrom(s + 1, old.Top(), old.level);
  rows.erase(rows.begin() + s);
  modified = 1;
  if (rows.empty()) return -1;
  return s >= static_cast<int>(rows.size()) ? static_cast<int>(rows.size()) - 1 : s;
}

void CStoreyRows::DeleteAll() {
  rows.clear();
  modified = 1;
}

void CStoreyRows::AutoName(int basement) {
  std::vector<int> p(rows.size(), 0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    int number = basement > 0 ? -basement : 1;
    for (std::size_t j = 0; j < i; ++j) {  // the lowest matching row below wins
      if (std::abs(rows[j].Top() - rows[i].level) < kStackTolerance) {
        number = p[j] + 1 == 0 ? 1 : p[j] + 1;
        break;
      }
    }
    p[i] = number;
    CString name;
    if (number > 0) name.Format(L"第%d层", number);
    else name.Format(L"地下%d层", -number);
    rows[i].SetName(name);
  }
  modified = 1;
}

bool CStoreyRows::EditName(int r, const CString& text) {
  if (!ValidRow(rows, r) || rows[static_cast<std::size_t>(r)].GetName().CompareNoCase(text) == 0) return false;
  rows[static_cast<std::size_t>(r)].SetName(text);
  modified = 1;
  return true;
}

bool CStoreyRows::EditHeight(int r, int height) { return EditStacking(r, &tagStruLayer::height, height); }

bool CStoreyRows::EditLevel(int r, int level) { return EditStacking(r, &tagStruLayer::level, level); }

// A height or level change moves the top of the row: the rows stacked on it follow.
bool CStoreyRows::EditStacking(int r, int tagStruLayer::*field, int value) {
  if (!ValidRow(rows, r) || rows[static_cast<std::size_t>(r)].*field == value) return false;
  tagStruLayer& row = rows[static_cast<std::size_t>(r)];
  const int oldTop = row.Top();
  row.*field = value;
  if (autoLevel) RelevelFrom(r + 1, oldTop, row.Top());
  modified = 1;
  return true;
}

bool CStoreyRows::EditStorey(int r, const CZAVBzcInfo* bzc) {
  if (!ValidRow(rows, r) || !bzc || GetBlockIdIndex(bzc) == rows[static_cast<std::size_t>(r)].bzcIndex) return false;
  rows[static_cast<std::size_t>(r)].bzcId = bzc->GetID();
  rows[static_cast<std::size_t>(r)].bzcIndex = GetBlockIdIndex(bzc);
  modified = 1;
  return true;
}

void DeleteZrcWithDependants(CZAVZrcInfo* zrc) {
  if (!zrc || !g_pModelProject) return;
  CZAVBzcInfo* bzc = g_pModelProject->GetByIndex<CZAVBzcInfo>(zrc->GetFloorIndex());
  if (bzc && bzc->GetZrcList().size() <= 1) {
    ResetToDefaultZrc(bzc, zrc);
    return;
  }
  zrc->DeleteInserts();
  if (bzc) {
    EntityWriteScope w(bzc);
    bzc->RemoveZrcID(GetBlockIdIndex(zrc));
  }
  if (m4vDbGroup* g = g_pModelProject->GetGroupByKind(-5)) {
    const int pos = g->Find(GetBlockIdIndex(zrc));
    if (pos >= 0) g->Erase(pos);
  }
  zrc->Destroy();
}

void CStoreyRows::WriteAssembly() {
  if (!g_pModelProject) return;
  EntityEditScope edit;
  m4vDbGroup* zrcGroup = g_pModelProject->GetGroupByKind(-5);
  if (zrcGroup) zrcGroup->Clear();
  std::map<int, std::vector<std::size_t>> byStorey;
  for (std::size_t i = 0; i < rows.size(); ++i) byStorey[rows[i].bzcIndex].push_back(i);

  for (CZAVBzcInfo* bzc : ListAssemblyStoreys()) {
    std::vector<CZAVZrcInfo*> existing;
    bzc->GetZrcList(existing);
    const auto found = byStorey.find(GetBlockIdIndex(bzc));
    if (found == byStorey.end()) {
      // Unused: back to its one default natural storey, not assembled.
      for (std::size_t k = existing.size(); k-- > 1;) DeleteZrcWithDependants(existing[k]);
      if (!existing.empty()) ResetToDefaultZrc(bzc, existing[0]);
      EntityWriteScope w(bzc);
      bzc->SetAssembled(0);
      continue;
    }
    const std::vector<std::size_t>& mine = found->second;
    const int height = rows[mine.front()].height;
    const bool heightChanged = bzc->GetHeight() != height;
    {
      EntityWriteScope w(bzc);
      bzc->SetAssembled(1);
      if (heightChanged) bzc->SetHeight(height);
    }
    const int h = height;
    const std::size_t n = std::max(existing.size(), mine.size());
    for (std::size_t k = 0; k < n; ++k) {
      if (k < existing.size() && k < mine.size()) {
        tagStruLayer& r = rows[mine[k]];
        CZAVZrcInfo* z = existing[k];
        {
          EntityWriteScope w(z);
          z->SetHeightLevel(r.height, r.level);
          z->SetZrcName(r.GetName());
        }
        r.zrcIndex = GetBlockIdIndex(z);
        const double scale = h == 0 ? 1.0 : static_cast<double>(r.height) / h;
        EntityWriteScope w(z);
        z->RelocateInserts(r.level, scale, r.height);
      } else if (k < mine.size()) {
        tagStruLayer& r = rows[mine[k]];
        CZAVZrcInfo* z = AddZrcInfo(bzc, 0, r.height, r.level, r.liveLoadReduce, r.GetName(), 0);
        r.zrcIndex = GetBlockIdIndex(z);
      } else {
        DeleteZrcWithDependants(existing[k]);
      }
    }
    if (heightChanged) {
      TouchMembers(bzc);
    }
  }
  if (!zrcGroup) return;
  for (const tagStruLayer& r : rows)
    if (CZAVZrcInfo* z = g_pModelProject->GetByIndex<CZAVZrcInfo>(r.zrcIndex)) AppendBlockToGroup(zrcGroup, z);
}

void SortStdFloorsByRows(const std::vector<tagStruLayer>& rows) {
  if (!g_pModelProject) return;
  EntityEditScope edit;
  m4vDbGroup* g = g_pModelProject->GetGroupByKind(-4);
  if (!g) return;
  std::vector<CZAVBzcInfo*> all;
  for (const m4vUniqueID& uid : g->zIds())
    if (CZAVBzcInfo* b = g_pModelProject->GetById<CZAVBzcInfo>(uid)) all.push_back(b);
  for (CZAVBzcInfo* b : all) {
    EntityWriteScope w(b);
    b->SetSortNo(kUnsorted);
  }
  int k = 1;
  for (const tagStruLayer& r : rows) {
    CZAVBzcInfo* b = g_pModelProject->GetByIndex<CZAVBzcInfo>(r.bzcIndex);
    if (!b || b->GetSortNo() != kUnsorted) continue;
    EntityWriteScope w(b);
    b->SetSortNo(k++);
  }
  auto numbered = [](const CZAVBzcInfo* b) {
    return !b->IsSpace() && b->GetSortNo() != 0 && b->GetSortNo() != kUnsorted;
  };
  std::stable_sort(all.begin(), all.end(), [&](const CZAVBzcInfo* a, const CZAVBzcInfo* b) {
    if (numbered(a) != numbered(b)) return numbered(a);
    return numbered(a) && a->GetSortNo() < b->GetSortNo();
  });
  g->Clear();
  for (CZAVBzcInfo* b : all) AppendBlockToGroup(g, b);
}
