// The four haunch positions of a beam: 0 vertical at end 1, 1 vertical at end 2, 2 horizontal
// at end 1, 3 horizontal at end 2. Each holds the CAD index of a haunch definition or -1; older
// models describe haunches by the vector properties "beamjy1", "beamjy2", "beamjy1sp", "beamjy2sp".
#include <cmath>

#include "ModelProject.h"
#include "base/BlockLookups.h"
#include "base/EntityProperties.h"
#include "beam/ZAVBeam.h"
#include "beam/ZAVBeamYDef.h"
#include "definitions/DefinitionFrame.h"

namespace {

const wchar_t* const kPositionProperty[4] = {L"beamjy1", L"beamjy2", L"beamjy1sp", L"beamjy2sp"};
const wchar_t* const kAutoMark = L"beamjyAuto";

bool ValidPosition(int pos) { return pos >= 0 && pos < 4; }
int KindOfPosition(int pos) { return pos < 2 ? 0 : 1; }

bool HasIntProperty(const CZAVEntity* e, const wchar_t* name) {
  for (const auto& p : e->GetProperties())
    if (p.IsInt() && p.GetName().CompareNoCase(name) == 0) return true;
  return false;
}

const zavND::CProperty* VectorProperty(const CZAVEntity* e, const wchar_t* name) {
  for (const auto& p : e->GetProperties())
    if (p.IsVector() && p.GetName().CompareNoCase(name) == 0) return &p;
  return nullptr;
}

// The key values of a stored haunch vector: 1, 2, 6 (and 3, 4, 7 horizontally), truncated;
// empty for fewer than eight values.
std::vector<int> KeyValues(const std::vector<double>& v, int pos) {
  if (v.size() < 8) return {};
  std::vector<int> out = {static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[6])};
  if (pos >= 2) {
    out.push_back(static_cast<int>(v[3]));
    out.push_back(static_cast<int>(v[4]));
    out.push_back(static_cast<int>(v[7]));
  }
  return out;
}

// The reduced list in the key-value order (L, H1, H2 / LL, LW1, LW2, RL, RW1, RW2).
bool SameWithin(const std::vector<int>& a, const std::vector<int>& b, double tol) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::fabs(static_cast<double>(a[i]) - b[i]) > tol) return false;
  return true;
}

}  // namespace

CZAVBeamYDef* CZAVBeam::GetHaunchDef(int pos) const {
  if (!ValidPosition(pos) || rec_.BeamYidNew[pos] == kNone) return nullptr;
  return GetBeamYDefByIndex(this, static_cast<int>(rec_.BeamYidNew[pos]));
}

int CZAVBeam::GetHaunchId(int pos) const {
  return ValidPosition(pos) && rec_.BeamYidNew[pos] != kNone ? static_cast<int>(rec_.BeamYidNew[pos]) : -1;
}

void CZAVBeam::SetHaunchIds(const unsigned ids[4]) {
  for (int i = 0; i < 4; ++i) rec_.BeamYidNew[i] = ids[i];
}

void CZAVBeam::SetHaunchIdAt(int index, int pos) {
  if (ValidPosition(pos)) rec_.BeamYidNew[pos] = static_cast<unsigned>(index);
}

int CZAVBeam::HasHaunch() const {
  for (unsigned h : rec_.BeamYidNew)
    if (h != kNone) return 1;
  return 0;
}

int CZAVBeam::SetHaunch(int pos, int defIndex, int automatic) {
  if (!ValidPosition(pos)) return 0;
  const unsigned saved = rec_.BeamYidNew[pos];
  rec_.BeamYidNew[pos] = static_cast<unsigned>(defIndex);
  CZAVBeamYDef* def = GetHaunchDef(pos);
  rec_.BeamYidNew[pos] = saved;
  if (!def || def->GetHaunchKind() != KindOfPosition(pos)) return 0;
  RemoveProperty(this, kPositionProperty[pos]);
  // A mark left by a clearing of every position belongs to haunches that are gone: a first
  // manual haunch must not report automatic.
  if (!automatic && !HasHaunch()) RemoveProperty(this, kAutoMark);
  rec_.BeamYidNew[pos] = static_cast<unsigned>(defIndex);
  if (automatic) SetIntProperty(this, kAutoMark, 1, 1);
  return 1;
}

void CZAVBeam::ClearHaunch(int pos) {
  if (pos == -1) {
    for (int i = 0; i < 4; ++i) {
      rec_.BeamYidNew[i] = kNone;
      RemoveProperty(this, kPositionProperty[i]);
    }
    return;  // the automatic mark stays (it marks the beam, not a position)
  }
  if (!ValidPosition(pos)) return;
  rec_.BeamYidNew[pos] = kNone;
  RemoveProperty(this, kPositionProperty[pos]);
  RemoveProperty(this, kAutoMark);
}

int CZAVBeam::IsHaunchAuto() const { return HasHaunch() && HasIntProperty(this, kAutoMark) ? 1 : 0; }

void CZAVBeam::GetHaunchParams(int pos, std::vector<double>& out) const {
  out.clear();
  const CZAVBeamYDef* def = GetHaunchDef(pos);
  if (!def) return;
  out = def->GetParams();
  if (HasIntProperty(this, kAutoMark)) out[5] = 0;
}

// The definition's reduced list in the order of the key values of a stored vector.
static std::vector<int> KeyOrder(const CZAVBeamYDef* def) {
  const std::vector<double> p = def->GetParams();
  std::vector<int> out = {static_cast<int>(p[1]), static_cast<int>(p[2]), static_cast<int>(p[6])};
  if (def->GetHaunchKind() == 1) {
    out.push_back(static_cast<int>(p[3]));
    out.push_back(static_cast<int>(p[4]));
    out.push_back(static_cast<int>(p[7]));
  }
  return out;
}

int CZAVBeam::CheckHaunches(int repair) {
  bool consistent = true;
  for (int pos = 0; pos < 4; ++pos) {
    const zavND::CProperty* prop = VectorProperty(this, kPositionProperty[pos]);
    const bool hasProp = prop && !prop->GetDataVect().empty();
    bool ok = true;
    if (rec_.BeamYidNew[pos] == kNone) {
      ok = !hasProp;
    } else if (hasProp) {
      const CZAVBeamYDef* def = GetHaunchDef(pos);
      if (!def) return 0;
      ok = SameWithin(KeyValues(prop->GetDataVect(), pos), KeyOrder(def), 0.5);
    }
    if (ok) continue;
    consistent = false;
    if (repair) {
      zavdef::WriteBracket bracket(this);
      ClearHaunch(pos);
    }
  }
  return consistent || repair ? 1 : 0;
}

void CZAVBeam::ReassignHaunchDefinition(int defIndex) {
  if (defIndex == -1) return;
  bool any = false;
  for (unsigned h : rec_.BeamYidNew) any = any || h == static_cast<unsigned>(defIndex);
  if (!any) return;
  const unsigned saved = rec_.BeamYidNew[0];
  rec_.BeamYidNew[0] = static_cast<unsigned>(defIndex);
  const CZAVBeamYDef* def = GetHaunchDef(0);
  rec_.BeamYidNew[0] = saved;
  if (!def) return;
  const int kind = def->GetHaunchKind();
  zavdef::WriteBracket bracket(this);
  static const int kSameEnd[4] = {2, 3, 0, 1};
  unsigned next[4] = {rec_.BeamYidNew[0], rec_.BeamYidNew[1], rec_.BeamYidNew[2], rec_.BeamYidNew[3]};
  for (int pos = 0; pos < 4; ++pos) {
    if (rec_.BeamYidNew[pos] != static_cast<unsigned>(defIndex)) continue;
    RemoveProperty(this, kPositionProperty[pos]);
    if (kind == KindOfPosition(pos)) continue;
    if (next[pos] == static_cast<unsigned>(defIndex)) next[pos] = kNone;
    next[kSameEnd[pos]] = static_cast<unsigned>(defIndex);
  }
  for (int i = 0; i < 4; ++i) rec_.BeamYidNew[i] = next[i];
}
