#include "core/CaseCapCreators.h"

#include <cmath>
#include <vector>

#include "ModelProject.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "defservices/DefinitionReuse.h"
#include "defservices/ZAVCapSlabDefs.h"
#include "loadcase/ZAVLoadGkDef.h"

namespace {

template <class T>
std::vector<T*> GroupMembers(int kind, bool liveOnly) {
  std::vector<T*> out;
  m4vDbGroup* g = g_pModelProject ? g_pModelProject->GetGroupByKind(kind) : nullptr;
  if (!g) return out;
  for (const m4vUniqueID& uid : g->zIds()) {
    T* e = g_pModelProject->GetById<T>(uid);
    if (e && (!liveOnly || IsLiveBlock(e))) out.push_back(e);
  }
  return out;
}

template <class T>
T* RegisterDefinition(int kind, T* def) {
  g_pModelProject->IndexObject(def->GetID(), def);
  SetModelInputMode(1);
  AddToDatabase(def);
  AppendBlockToGroup(g_pModelProject->GetGroupByKind(kind), def);
  return def;
}

// Differences taken in single precision, as the values are stored.
bool NearF(float a, float b) { return std::fabs(static_cast<double>(a - b)) <= 0.001; }

}  // namespace

int NextLoadGkNumber(int even) {
  std::vector<int> numbers;
  for (const CZAVLoadGkDef* d : GroupMembers<CZAVLoadGkDef>(83, false)) numbers.push_back(d->GetNumber());
  return NextCaseNumber(numbers, even);
}

CZAVLoadGkDef* FindOrAddLoadGkDef(int& id, int& number, CString caseName, float gravity, int kind, float wallColumn,
                                  float mainBeam, float secondaryBeam, const double factors[9], int search,
                                  int& created) {
  created = 0;
  if (!g_pModelProject) return nullptr;
  const std::vector<CZAVLoadGkDef*> cases = GroupMembers<CZAVLoadGkDef>(83, false);
  const int parity = number;  // below 10000: 0 odd, else even
  if (search) {
    bool seen = false;
    for (CZAVLoadGkDef* c : cases) {
      const zavND::clsDefLoadGK& r = c->GetRecord();
      const bool odd = r.Number > 0 && r.Number % 2 == 1;
      if (odd != (parity == 0)) continue;
      seen = true;
      if (r.Name.CompareNoCase(caseName) != 0) continue;
      if (!NearF(r.Gravity, gravity) || !NearF(r.WallColumnReduce, wallColumn) || !NearF(r.MainBeamReduce, mainBeam) ||
          !NearF(r.SecondaryBeamReduce, secondaryBeam) || r.Kind != kind)
        continue;
      if (!ValuesWithinTolerance(factors, r.Factors, 9, 0.001)) continue;
      number = r.Number;
      id = c->GetID();
      return c;
    }
    if (seen) number = NextLoadGkNumber(number);
  }
  if (number < 10000) number = NextLoadGkNumber(number);
  created = 1;
  std::vector<CString> names;
  for (const CZAVLoadGkDef* c : cases) names.push_back(c->GetCaseName());
  caseName = UniqueCaseName(caseName, names);
  id = NormaliseNewId(id);
  auto* def = new CZAVLoadGkDef(id, number, caseName, gravity, kind, wallColumn, mainBeam, secondaryBeam, factors);
  return RegisterDefinition(83, def);
}

CZAVColCapDef* FindOrAddColCapDef(int kind, int w, int l, int h, int ws, int ls, int hs, int& id, int search) {
  if (!g_pModelProject) return nullptr;
  if (search) {
    const CZAVColCapDef wanted(kind, l, w, h, 0, ls, ws, hs);
    for (CZAVColCapDef* c : GroupMembers<CZAVColCapDef>(67, false))
      if (c->IsSameAs(&wanted)) return c;
  }
  id = NormaliseNewId(id);
  return RegisterDefinition(67, new CZAVColCapDef(kind, l, w, h, id, ls, ws, hs));
}
