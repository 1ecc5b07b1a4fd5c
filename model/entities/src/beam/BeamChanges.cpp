// Changes of a beam from outside its own editing: change requests left as custom properties by
// imports and scripts, copies to another storey and placement on other grid lines.
#include <algorithm>
#include <cmath>
#include <memory>

#include <core/BeamCreators.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "base/ChangeRecording.h"
#include "beam/ZAVBeam.h"
#include "definitions/DefinitionFrame.h"
#include "definitions/ZAVColumnDef.h"
#include "definitions/ZAVLoadDef.h"
#include "defservices/DefinitionReuse.h"
#include "load/ZAVLoad.h"
#include <common/InputRanges.h>
#include <testkit/transcript.h>

namespace {

// Section sizes (the input table's range) and material codes a change request may carry.
const double kMaxSize = zavrange::RangeOf(zavrange::Quantity::Size).high;
constexpr double kMaxMaterial = 1000;

bool Finite(double v) { return std::isfinite(v); }

void Refuse(const wchar_t* key, const wchar_t* why) {
  zavplat::Transcript::Instance().Record(L"log", std::wstring(L"change request ") + key + L" left on the beam: " + why);
}

bool IsNumber(const zavND::CProperty& p) {
  return p.IsInt() || p.GetType() == zavND::CProperty::kReal || p.GetType() == zavND::CProperty::kRealOld;
}

int Truncated(const zavND::CProperty& p) { return p.IsInt() ? p.GetIntVal() : static_cast<int>(p.GetDoubleVal()); }

double Distance(const m4vPoint2d& a, const m4vPoint2d& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

int CZAVBeam::ApplySectionChange(const std::vector<double>& v) {
  if (v.empty() || !std::all_of(v.begin(), v.end(), Finite)) return 0;
  const int kind = static_cast<int>(v[0] + 0.5);
  int b = 0, h = 0, material = 0;
  if (kind == 1) {
    if (v.size() < 4) return 0;
    if (v[1] <= 0 || v[1] > kMaxSize || v[2] <= 0 || v[2] > kMaxSize) return 0;
    const double m = v[v.size() - 2];
    if (m < 0 || m > kMaxMaterial) return 0;
    b = static_cast<int>(v[1]), h = static_cast<int>(v[2]), material = static_cast<int>(m);
  } else if (kind == 3) {
    if (v.size() < 2 || v[1] <= 0 || v[1] > kMaxSize) return 0;
    b = static_cast<int>(v[1]);
  } else {
    return 0;
  }
  int defId = 0;
  CZAVBeamDef* def = FindOrAddBeamDef(kind, b, h, 0, 0, 0, 0, 0, material, 0, defId, 2, CString());
  if (!def) return 0;
  SetDefinition(GetBlockIdIndex(def), def->GetID());
  return 1;
}

void CZAVBeam::ApplyChangeKeys(int& changed, int selector) {
  // The model edit bracket a real-valued offset opens is closed again when the call ends.
  std::unique_ptr<EntityEditScope> edit;
  for (std::size_t i = 0; i < properties.size();) {
    const zavND::CProperty& p = properties[i];
    const CString name = p.GetName();
    bool consumed = false;
    if (selector == 0) {
      if (name.CompareNoCase(L"CHG_SECT") == 0) {
        if (p.IsVector()) {
          const std::vector<double> v = p.GetDataVect();
          zavdef::WriteBracket bracket(this);
          consumed = ApplySectionChange(v) != 0;
          if (!consumed) Refuse(L"CHG_SECT", L"not a rectangle or circle with valid sizes");
        }
      } else if (name.CompareNoCase(L"CHG_EA") == 0 && IsNumber(p)) {
        if (!p.IsInt() && !Finite(p.GetDoubleVal())) {
          Refuse(L"CHG_EA", L"not a number");
        } else {
          if (!p.IsInt() && changed == 0 && !edit) edit = std::make_unique<EntityEditScope>();
          zavdef::WriteBracket bracket(this);
          SetOffset(Truncated(p));
          consumed = true;
        }
      } else if ((name.CompareNoCase(L"CHG_EZ1") == 0 || name.CompareNoCase(L"CHG_EZ2") == 0) && IsNumber(p)) {
        if (!p.IsInt() && (!Finite(p.GetDoubleVal()) || std::fabs(p.GetDoubleVal()) > zavrange::kCoordinateLimit)) {
          Refuse(name.GetString(), L"not a number");
        } else {
          zavdef::WriteBracket bracket(this);
          (name.CompareNoCase(L"CHG_EZ1") == 0 ? rec_.EZ1 : rec_.EZ2) = Truncated(p);
          consumed = true;
        }
      }
    } else if (name.CompareNoCase(L"MPC_BEM") == 0 && p.IsVector()) {
      // The precast part it describes cannot be made yet: the request stays for later.
      zavrec::LogNotAvailable(L"precast part from MPC_BEM (precast parts)");
    }
    if (!consumed) {
      ++i;
      continue;
    }
    changed = 1;
    zavdef::WriteBracket bracket(this);
    properties.erase(properties.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

CZAVBeam* CZAVBeam::CopyToFloor(CZAVBzcInfo* storey, CZAVGrid* grid) const {
  if (!storey || !grid) return nullptr;
  CZAVBeam* beam = AddBeam(storey, 0, static_cast<int>(defIndex_), grid, rec_.EA, rec_.EZ1, rec_.EZ2, rec_.AG, 1);
  if (!beam) return nullptr;
  beam->CopyCustomProperties(this);
  beam->CopyLoads(this, false, true, true);
  beam->CopyPrefabFrom(this);
  return beam;
}

void CZAVBeam::RefitTaperedDefinition(CZAVColumnDef* def, const m4vPoint2d& p1, const m4vPoint2d& p2,
                                      const m4vPoint2d& p3, const m4vPoint2d& p4) {
  if (!def) return;
  const double source = Distance(p1, p2), target = Distance(p3, p4);
  if (std::fabs(source - target) < 10 || source <= 0) return;
  int kind, b, h, u, t, d, f, l, m, p, id;
  CZAVColumnDef::GetSectionParams(def, kind, b, h, u, t, d, f, l, m, p, id);
  if (kind != 21 && kind != 22 && kind != 23) return;
  int& endHeight = kind == 22 ? l : u;
  double start = h, end = endHeight;
  const double diff = start - end;
  if (Distance(p1, p3) > 10) start -= diff * Distance(p1, p3) / source;
  if (Distance(p2, p4) > 10) end += diff * Distance(p2, p4) / source;
  h = static_cast<int>(start);
  endHeight = static_cast<int>(end);
  CZAVColumnDef::SetSectionParams(def, kind, b, h, u, t, d, f, l, m, p);
}

CZAVBeam* CZAVBeam::PlaceOnGridOrUpdate(CZAVBzcInfo* storey, CZAVGrid* grid, int& existing, int search) {
  existing = 0;
  if (!grid) return nullptr;
  if (static_cast<int>(rec_.GrididNew) == GetBlockIdIndex(grid)) {
    existing = 1;
    return nullptr;
  }
  if (search) {
    if (CZAVBeam* found = FindBeamAtSameLevel(this, grid)) {
      existing = 1;
      zavdef::WriteBracket bracket(found);
      found->SetPlacementValues(rec_.EA, rec_.EZ1, rec_.EZ2, rec_.AG);
      found->ValidateLoadList(*found->GetLoadList(), true);
      return found;
    }
  }
  CZAVBeam* beam = AddBeam(storey, 0, static_cast<int>(defIndex_), grid, rec_.EA, rec_.EZ1, rec_.EZ2, rec_.AG, 1);
  if (beam) InsertBlockIntoZrcs(storey, GetKind(), beam);
  return beam;
}

CZAVBeam* CZAVBeam::PlaceOnGrid(CZAVGrid* grid, int mode, int reverse, const m4vPoint2d& p1, const m4vPoint2d& p2,
                                const m4vPoint2d& p3, const m4vPoint2d& p4) {
  CZAVColumnDef* def = GetDef();
  if (!def || !grid) return nullptr;
  int ez1 = rec_.EZ1, ez2 = rec_.EZ2, ea = rec_.EA;
  int newDefIndex = static_cast<int>(defIndex_);
  const int kind = def->GetSectionKind();
  if (kind >= 21 && kind <= 25 && !grid->IsArc()) {
    CZAVBeamDef copy;
    copy.Assign(def);
    int k, b, h, u, t, d, f, l, m, p, id;
    CZAVColumnDef::GetSectionParams(&copy, k, b, h, u, t, d, f, l, m, p, id);
    if (reverse) {
      // The ends trade places: the start height and the end height swap.
      std::swap(h, k == 22 ? l : u);
      CZAVColumnDef::SetSectionParams(&copy, k, b, h, u, t, d, f, l, m, p);
    }
    RefitTaperedDefinition(&copy, p1, p2, p3, p4);
    CZAVColumnDef::GetSectionParams(&copy, k, b, h, u, t, d, f, l, m, p, id);
    int newId = 0;
    if (CZAVBeamDef* found = FindOrAddBeamDef(k, b, h, u, t, d, f, l, m, p, newId, 2, CString()))
      newDefIndex = GetBlockIdIndex(found);
  }
  if (reverse) std::swap(ez1, ez2);
  if ((!grid->IsArc() && mode == 4 && !reverse) || (mode == 3 && reverse)) ea = -ea;
  int existing = 0;
  CZAVBeam* carrier = PlaceOnGridOrUpdate(GetStdFloorInfo(), grid, existing, 1);
  if (!carrier) carrier = this;
  zavdef::WriteBracket bracket(carrier);
  CZAVEntity* newDef = GetEntityByIndexInOwnerDb(this, newDefIndex);
  carrier->SetDefinition(newDefIndex, newDef ? newDef->GetID() : carrier->defId_);
  carrier->SetPlacementValues(ea, ez1, ez2, rec_.AG);
  return carrier;
}

int CZAVBeam::GetLoadEndValues(int& count, LoadEndValue* out, int capacity) const {
  count = 0;
  if (!out || capacity <= 0) return 0;
  double L = 0;
  GetLength(L);
  for (int idx : loads_) {
    const CZAVLoad* load = GetLoadByIndex(this, idx);
    const CZAVLoadDef* def = load && !IsBlockErased(load) ? load->GetLoadDef() : nullptr;
    if (!def) continue;
    double d[CZAVLoadDef::kValueCount] = {};
    def->GetParams(d);
    const int shape = static_cast<int>(d[0] + (d[0] < 0 ? -0.5 : 0.5));
    const double q1 = d[1], q2 = d[2], q3 = d[3];
    double add1 = 0, add2 = 0;
    switch (shape) {
      case 1: case 81: add1 = add2 = q1 * L / 2000; break;
      case 2: case 3: add1 = add2 = q1 * q2 / 2; break;
      case 4: {
        if (L <= 0) continue;  // a point load on a beam without length has no end shares
        const double e = q1 * q2 * 1000 / L;
        add1 = q1 - e;
        add2 = e;
        break;
      }
      case 6: add1 = add2 = q1 * (L / 1000 - q2) / 2; break;
      case 10: add1 = add2 = q1 * q3 / 4; break;
      case 11: add1 = add2 = (q1 + q2) * q3 / 4; break;
      default: break;
    }
    const int loadCase = load->GetLoadCase();
    LoadEndValue* rec = nullptr;
    for (int i = 0; i < count && !rec; ++i)
      if (static_cast<int>(std::lround(out[i].loadCase)) == loadCase) rec = &out[i];
    if (!rec) {
      if (count >= capacity) continue;  // no room for another case: the caller's array is full
      rec = &out[count++];
      *rec = LoadEndValue{static_cast<double>(loadCase), 0, 0};
    }
    rec->end1 += add1;
    rec->end2 += add2;
  }
  return count;
}
