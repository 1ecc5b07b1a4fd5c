#include "opening/ZAVWallYMJ.h"

#include <cmath>

#include <ModelProject.h>

#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "opening/ZAVWallYMJDef.h"
#include "wall/ZAVWall.h"

ZAV_ENTITY_DEFINE(CZAVWallYMJ, CZAVWindow)

CZAVWallYMJ::CZAVWallYMJ() = default;

CZAVWallYMJ::CZAVWallYMJ(const m4vDbBlock* floorBlock, int newId, int defIndex, int gridIndex, int ec, int ez,
                         int side)
    : CZAVWindow(floorBlock, newId, defIndex, gridIndex, ec, ez), side_(side) {}

CZAVWallYMJ::CZAVWallYMJ(const CZAVWallYMJ& other) : CZAVWindow() { copyFrom(&other); }

void CZAVWallYMJ::Serialize(m4vSerializeFilter& f) {
  CZAVWindow::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(side_);
    return;
  }
  std::int32_t side = side_;
  f >> side;
  if (!f.IsBad()) side_ = side;
}

CZAVWallYMJDef* CZAVWallYMJ::GetPartDefinition() const {
  return CZAVWallYMJDef::Cast(GetEntityByIndexInOwnerDb(this, defIndex_));
}

int CZAVWallYMJ::GetSectionKind() const {
  const CZAVWallYMJDef* d = GetPartDefinition();
  return d ? d->GetShapeKind() : 0;
}

int CZAVWallYMJ::GetDefinitionNo() const {
  const CZAVWallYMJDef* d = GetPartDefinition();
  return d ? d->GetNo() : 0;
}

int CZAVWallYMJ::GetPartWidth() const {
  const CZAVWallYMJDef* d = GetPartDefinition();
  return d ? d->GetDim1() : 0;
}

int CZAVWallYMJ::GetPartHeight() const {
  const CZAVWallYMJDef* d = GetPartDefinition();
  return d ? d->GetDim2() : 0;
}

void CZAVWallYMJ::GetPlacementWithModelId(int& outId, int& defId, int& gridId, int& ec, int& ez, int& side) const {
  outId = GetID();
  GetPlacement(defId, gridId, ec, ez);
  side = side_;
}

CZAVWall* CZAVWallYMJ::GetHostWall() const {
  const CZAVGrid* g = GetGrid();
  if (!g) return nullptr;
  for (unsigned m : g->GetMemberIDs()) {
    auto* w = CZAVWall::Cast(GetEntityByIndexInOwnerDb(g, static_cast<int>(m)));
    if (w && w->GetKind() == 1 && IsLiveBlock(w)) return w;
  }
  return nullptr;
}

int CZAVWallYMJ::GetPartThickness() const {
  const CZAVWall* host = GetHostWall();
  if (!host) return 0;
  const CZAVWallYMJDef* d = GetPartDefinition();
  const int depth = d ? d->GetDim3() : 0;
  const int tw = host->GetThickness();
  return depth == 0 || depth > tw ? tw : depth;
}

bool CZAVWallYMJ::GetRangeOnLine(double& start, double& end) const {
  const CarrierLine line = GetCarrierLine(GetGrid());
  if (!line.valid) return false;
  const double length = line.Length();
  int w = GetPartWidth(), ec = GetEC();
  if (w == 0) {
    w = static_cast<int>(length);
    ec = 0;
  }
  const int c = ec > 0 ? ec + static_cast<int>(w * 0.5) : CentreAlong(length, w, ec);
  start = c - w * 0.5;
  end = c + w * 0.5;
  return true;
}

int CZAVWallYMJ::GetCentreDistance() const {
  const CZAVWall* host = GetHostWall();
  if (!host) return 0;
  const double length = GetCarrierLine(host->GetGrid()).Length();
  const int w = GetPartWidth(), ec = GetEC();
  if (std::abs(ec) <= 0.1) return static_cast<int>(length / 2.0);
  if (ec > 0.1) return ec + w / 2;
  return static_cast<int>(length + ec - w / 2);
}

void CZAVWallYMJ::GetCentrePoint(double& x, double& y, double& z) const {
  const CZAVWall* host = GetHostWall();
  if (!host) return;
  const CarrierLine line = GetCarrierLine(host->GetGrid());
  if (!line.valid) return;
  // The part's own standard storey: a part on another storey than the current one keeps its
  // place.
  const CZAVBzcInfo* floor = GetStdFloorInfo();
  const int H = floor ? floor->GetHeight() : 0;
  z = H / 2 + (floor ? floor->GetLowestZrcLevel() : 0) + GetEZ();
  const double tw = host->GetThickness(), t = GetPartThickness(), ea = host->GetEA();
  const double d = GetCentreDistance();
  if (!line.arc) {
    double c = 0, s = 1;
    line.Direction(c, s);
    const double e = ea + (tw - t) * 0.5 * side_;
    x = line.x1 - e * s + d * c;
    y = line.y1 + e * c + d * s;
    return;
  }
  const double e = (ea + (tw - t) * 0.5) * side_;
  const double a = (line.a0 + d / line.r * 180 / 3.14159265358979) / 57.29577951308232;
  x = line.cx + (line.r + e) * std::cos(a);
  y = line.cy + (line.r + e) * std::sin(a);
}

CString CZAVWallYMJ::GetSummaryText() const {
  const CZAVWallYMJDef* d = GetPartDefinition();
  if (!d) return CString();
  CString s;
  s.Format(L"埋件类型:%d %s 偏心:%d 底标高:%d ", d->GetNo(), static_cast<const wchar_t*>(d->GetTipText()), GetEC(),
           GetEZ());
  return s;
}

int CZAVWallYMJ::CompareWith(const CZAVEntity* other, CString* message) const {
  if (message) message->Empty();
  const auto* o = CZAVWallYMJ::Cast(other);
  if (!o) return 0;
  CString diffs, line;
  if (GetEC() != o->GetEC()) {
    line.Format(L"定位距离: 当前工程:%d  对比工程:%d", GetEC(), o->GetEC());
    diffs += line;
  }
  if (GetEZ() != o->GetEZ()) {
    line.Format(L"底部标高: 当前工程:%d  对比工程:%d", GetEZ(), o->GetEZ());
    diffs += (diffs.IsEmpty() ? L"" : L"\n") + line;
  }
  if (message) *message = diffs;
  return diffs.IsEmpty() ? 1 : 0;
}

int CZAVWallYMJ::CheckRelations() const {
  if (!GetPartDefinition()) return 0;
  // A part on a grid line whose line is gone has nowhere to stand.
  if (!IsInFillerWall() && GetGridIndex() != -1 && !GetGrid()) return 0;
  return 1;
}
