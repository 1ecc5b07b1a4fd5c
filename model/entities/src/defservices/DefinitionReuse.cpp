#include "defservices/DefinitionReuse.h"

#include <cmath>

#include "ModelProject.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "definitions/DefinitionFrame.h"
#include "definitions/SectionLibrary.h"
#include "definitions/ZAVColumnDef.h"
#include "definitions/ZAVLoadDef.h"

namespace {

bool IsLibraryKind(int k) { return k == 26 || (k >= 301 && k <= 304); }

bool IsListKind(int k) {
  return k == 50 || k == 51 || k == 101 || k == 105 || k == 201 || k == 202 || k == 204;
}

void AppendToGroup(int kind, m4vDbBlock* block) {
  if (g_pModelProject) AppendBlockToGroup(g_pModelProject->GetGroupByKind(kind), block);
}

// The name a definition is known by: its custom name, else its own name.
CString KnownName(const CZAVEntity* e) {
  CString n = zavdef::GetCustomName(e);
  return n.IsEmpty() ? e->GetName() : n;
}

template <class T>
T* Register(T* def) {
  if (!def) return nullptr;
  if (g_pModelProject) g_pModelProject->IndexObject(def->GetID(), def);
  SetModelInputMode(1);
  AddToDatabase(def);
  return def;
}

template <class T>
T* FindSection(int groupKind, const int wanted[10], int& id, const CString& name) {
  m4vDbGroup* g = g_pModelProject ? g_pModelProject->GetGroupByKind(groupKind) : nullptr;
  if (!g) return nullptr;
  for (const m4vUniqueID& uid : g->zIds()) {
    T* cand = g_pModelProject->GetById<T>(uid);
    if (!cand || !IsLiveBlock(cand)) continue;
    if (cand->GetSectionKind() != wanted[0]) continue;
    const int kind = wanted[0];
    if (!IsLibraryKind(kind) && KnownName(cand).CompareNoCase(name) != 0) continue;
    if (kind == 405) continue;
    const bool same = IsLibraryKind(kind) ? cand->IsSameLibrarySection(kind) != 0
                                          : IsSameSectionValues(wanted, 0, cand) != 0;
    if (same) {
      id = cand->GetID();
      return cand;
    }
  }
  return nullptr;
}

}  // namespace

int IsSameSectionValues(const int w[10], int, const CZAVColumnDef* stored) {
  if (!stored) return 0;
  int s[10], sid = 0;
  CZAVColumnDef::GetSectionParams(stored, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], sid);
  if (w[0] != s[0] || w[8] != s[8]) return 0;
  auto eq = [&](std::initializer_list<int> fields) {
    for (int i : fields)
      if (w[i] != s[i]) return false;
    return true;
  };
  enum { K, B, H, U, T, D, F, L, M, P };
  bool same = true;
  switch (w[K]) {
    case 1: case 4: case 8: case 12: same = eq({B, H}); break;
    case 3: same = eq({B}); break;
    case 2: case 5: case 6: case 7: case 9: case 13: case 14: case 15: case 103: same = eq({B, H, U, T, D, F}); break;
    case 10: same = eq({B, H, U, T, D, F, L, P}); break;
    case 11: same = eq({B, H, T, F}); break;
    case 21: case 104: same = eq({B, H, U}); break;
    case 22: case 206: same = eq({B, H, U, T, D, F, L}); break;
    case 23: same = eq({B, H, U, T, D}); break;
    case 28: case 29: same = eq({B, H, D, F}); break;
    case 30: case 102: same = eq({B, H, U, T}); break;
    default:
      if (IsListKind(w[K])) same = zavdef::GetIdListByKey(0) == stored->GetDataRecord().params;
      break;
  }
  if (!same) return 0;
  if (w[K] == 1 || w[K] == 204) {
    const std::vector<int> key1 = zavdef::GetIdListByKey(1);
    if (!key1.empty()) {
      std::vector<zavND::clsDefCol> cols;
      std::vector<zavND::clsDefCol::stuOtherInfo> infos;
      stored->GetSubDefLists(cols, infos);
      if (cols.empty()) return 0;
      std::vector<int> first;
      cols[0].ToParamList(first, 0, 0);
      if (first.size() != key1.size()) return 0;
      // The last position holds the trailing value, which is not compared.
      for (std::size_t i = 0; i + 1 < first.size(); ++i)
        if (first[i] != key1[i]) return 0;
    }
  }
  return 1;
}

CZAVColumnDef* NewColumnDef(CString, int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p,
                            int& id) {
  id = NormaliseNewId(id);
  return Register(new CZAVColumnDef(kind, b, h, u, t, d, f, l, m, p, id));
}

CZAVBeamDef* NewBeamDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int& id) {
  id = NormaliseNewId(id);
  return Register(new CZAVBeamDef(kind, b, h, u, t, d, f, l, m, p, id));
}

CZAVBraceDef* NewBraceDef(CString, int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p,
                          int& id) {
  id = NormaliseNewId(id);
  return Register(new CZAVBraceDef(kind, b, h, u, t, d, f, l, m, p, id));
}

CZAVColumnDef* FindOrAddColumnDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int& id,
                                  int search, CString name) {
  const int wanted[10] = {kind, b, h, u, t, d, f, l, m, p};
  if (search)
    if (CZAVColumnDef* found = FindSection<CZAVColumnDef>(11, wanted, id, name)) return found;
  id = NormaliseNewId(id);
  GetOrCreateKindLayer(0, 0, 0);
  CZAVColumnDef* def = NewColumnDef(CString(), kind, b, h, u, t, d, f, l, m, p, id);
  if (!name.IsEmpty()) def->SetName(name);
  AppendToGroup(11, def);
  return def;
}

CZAVBeamDef* FindOrAddBeamDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int& id,
                              int search, CString name) {
  const int wanted[10] = {kind, b, h, u, t, d, f, l, m, p};
  if (search)
    if (CZAVBeamDef* found = FindSection<CZAVBeamDef>(12, wanted, id, name)) return found;
  id = NormaliseNewId(id);
  CZAVBeamDef* def = NewBeamDef(kind, b, h, u, t, d, f, l, m, p, id);
  AppendToGroup(12, def);
  return def;
}

CZAVBraceDef* FindOrAddBraceDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int& id,
                                int search, CString name) {
  const int wanted[10] = {kind, b, h, u, t, d, f, l, m, p};
  if (search)
    if (CZAVBraceDef* found = FindSection<CZAVBraceDef>(13, wanted, id, name)) return found;
  id = NormaliseNewId(id);
  GetOrCreateKindLayer(0, 0, 0);
  CZAVBraceDef* def = NewBraceDef(CString(), kind, b, h, u, t, d, f, l, m, p, id);
  def->SetName(name);
  AppendToGroup(13, def);
  return def;
}

namespace {

// Values 1..n that the shape code's parameters use.
int ComparedCount(int shape) {
  switch (shape) {
    case 1: case 21: case 81: return 1;
    case 2: case 3: case 4: case 6: case 7: case 8: case 24: case 61: case 64: return 2;
    case 5: case 10: return 3;
    case 11: case 75: case 79: case 80: return 4;
    case 78: return 5;
    default: return 0;
  }
}

}  // namespace

CZAVLoadDef* FindOrAddLoadDef(int targetKind, int& id, const double values[7], int mode, int& created,
                              const CString& name, double tolerance) {
  if (targetKind == 1) targetKind = 12;
  created = 0;
  m4vDbGroup* g = g_pModelProject ? g_pModelProject->GetGroupByKind(71) : nullptr;
  if (mode != 0 && g) {
    const int t = static_cast<int>(values[0]);
    for (const m4vUniqueID& uid : g->zIds()) {
      CZAVLoadDef* cand = g_pModelProject->GetById<CZAVLoadDef>(uid);
      if (!cand || !IsLiveBlock(cand)) continue;
      if (mode == 1 && zavdef::GetCustomName(cand) != name) continue;
      const int k = cand->GetLoadKind();
      if (!(k == targetKind || (targetKind == 12 && (k == 12 || k == 1)))) continue;
      double p[7];
      cand->GetParams(p);
      int first = 1, last = 0;
      if (targetKind == -1) {
        first = 0;
        last = 6;
      } else {
        // The shape code always decides, slab loads included: a line load and an area load
        // with equal first values are different loads.
        if (static_cast<int>(p[0]) != t) continue;
        last = targetKind == 65 ? (t == 1 ? 2 : 3) : ComparedCount(t);
      }
      bool same = true;
      for (int i = first; i <= last && same; ++i) same = std::fabs(values[i] - p[i]) <= tolerance;
      if (same) {
        id = cand->GetID();
        return cand;
      }
    }
  }
  id = NormaliseNewId(id);
  auto* def = new CZAVLoadDef(targetKind, id, values);
  if (!name.IsEmpty()) def->GetPropertiesRef().push_back(zavND::CProperty(L"CustomName", name));
  Register(def);
  AppendToGroup(71, def);
  created = 1;
  return def;
}

int NextCaseNumber(const std::vector<int>& storedNumbers, int even) {
  int m = 10000;
  for (int n : storedNumbers) m = std::max(m, n);
  const bool mEven = m % 2 == 0;
  if (!even) return mEven ? m + 1 : m + 2;
  return mEven ? m + 2 : m + 1;
}

CString UniqueCaseName(CString name, const std::vector<CString>& storedNames) {
  // Repeated until no stored name matches: one pass would miss names earlier in the list.
  for (bool changed = true; changed;) {
    changed = false;
    for (const CString& s : storedNames) {
      if (s.CompareNoCase(name) == 0) {
        name += L"1";
        changed = true;
      }
    }
  }
  return name;
}

int ValuesWithinTolerance(const double* a, const double* b, int n, double tolerance) {
  for (int i = 0; i < n; ++i)
    if (std::fabs(a[i] - b[i]) > tolerance) return 0;
  return 1;
}

int IsNearlyEqual(double a, double b, double tolerance) {
  return (a == b || std::fabs(a - b) < tolerance) ? 1 : 0;
}
