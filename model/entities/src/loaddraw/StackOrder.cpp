// Stacking of several loads of one case drawn at one place in the 3-D load display.
#include <algorithm>
#include <cmath>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>

namespace {

bool ReadValues(const CZAVLoad* load, double v[CZAVLoadDef::kValueCount]) {
  const CZAVLoadDef* def = load->GetLoadDef();
  if (!def) return false;
  def->GetParams(v);
  return true;
}

bool IsHorizontalShape(const double v[]) {
  const CString name = GetLoadShapeName(static_cast<int>(std::lround(v[0])));
  return name.Find(L"水平") >= 0;
}

// The first load value: P of a node load, else the value after the shape code.
double FirstValue(const CZAVLoad* load, const double v[]) {
  const CZAVLoadDef* def = load->GetLoadDef();
  return def && def->GetLoadKind() == -1 ? v[0] : v[1];
}

bool Same(double a, double b) { return std::fabs(a - b) <= 1e-6; }

}  // namespace

int CZAVLoad::GetStackOrder(int matchMode, bool horizontalCheck) const {
  double own[CZAVLoadDef::kValueCount] = {};
  ReadValues(this, own);
  const bool ownHorizontal = horizontalCheck && IsHorizontalShape(own);

  std::vector<int> ids;
  const CZAVEntity* target = GetTarget();
  if (const ZavIndexList* list = target ? target->GetLoadList() : nullptr)
    for (int idx : *list) ids.push_back(idx);
  if (target && (target->GetKind() == 12 || target->GetKind() == 1)) {
    if (const CZAVGrid* grid = CZAVGrid::Cast(GetEntityByIndexInOwnerDb(target, target->GetGridIndex()))) {
      ZavIndexList more;
      grid->CollectMemberLoadIds(more);
      for (int idx : more)
        if (std::find(ids.begin(), ids.end(), idx) == ids.end()) ids.push_back(idx);
    }
  }

  const int self = GetBlockIdIndex(this);
  int count = 0;
  for (int idx : ids) {
    const CZAVLoad* other = GetLoadByIndex(this, idx);
    if (!other || !IsLiveBlock(other) || other->GetLoadCase() != GetLoadCase()) continue;
    double v[CZAVLoadDef::kValueCount] = {};
    ReadValues(other, v);
    const double a = FirstValue(this, own), b = FirstValue(other, v);
    if ((a > 0 && b < 0) || (a < 0 && b > 0)) continue;
    if (horizontalCheck && IsHorizontalShape(v) != ownHorizontal) continue;
    if (matchMode >= 1 && !Same(v[0], own[0])) continue;
    bool match = true;
    if (matchMode == 2)
      for (int i = 0; i < CZAVLoadDef::kValueCount; ++i) match = match && Same(v[i], own[i]);
    else if (matchMode == 3)
      match = Same(v[2], own[2]) && Same(v[3], own[3]);
    else if (matchMode == 4)
      match = Same(v[2], own[2]);
    if (!match) continue;
    ++count;
    if (idx == self) break;
  }
  if (GetID() == 0) ++count;
  return count > 0 ? count : 1;
}
