// Load summaries of beams (kind 12) and walls (kind 1) for the geometry exchange file.
#include <algorithm>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVEntity.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <api/ModelAccess.h>
#include <base/LoadSummary.h>
#include <beam/ZAVBeam.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <wall/ZAVWall.h>

namespace zavgeo {

void GetGlobalOffsets(int& first, int& second) {
  GetGlobalXYOffset(first);
  GetGlobalZOffset(second);
}

// d[0] is the shape code, d[1..] its parameters in the order of the load-definition panel
// (lengths in m, values in kN/m).
bool EquivalentLoadValue(const CZAVEntity* member, const CZAVLoad* load, double L, int& type, double& value) {
  const CZAVLoadDef* def = load ? load->GetLoadDef() : nullptr;
  if (!def) return false;
  double d[CZAVLoadDef::kValueCount] = {};
  def->GetParams(d);
  const int t = load->GetShapeCode();
  const bool perLength = !(t == 1 || t == 81 || t == 21 || t == 61 || t == 75 || t == 79);
  if (perLength && L <= 0) return false;  // a zero-length grid line has no equivalent value
  const double lo = std::min(d[1], d[2]), hi = std::max(d[1], d[2]);
  switch (t) {
    case 1: case 81: case 21: case 61:
      type = t;
      value = d[1];
      return true;
    case 2: case 3:
      type = 1;
      value = d[1] * d[2] / L;
      return true;
    case 6:  // trapezoid over the whole line, ramps of X at both ends: q (L - 2X + L) / 2
      type = 1;
      value = (std::max(L - 2 * d[2], 0.0) + L) * 0.5 * d[1] / L;
      return true;
    case 11: {  // trapezoid q..q1 from X over X1, cut at the line's end
      const double e = std::max(L < d[3] + d[4] ? L - d[3] : d[4], 0.0);
      type = 1;
      value = (lo * e + 0.5 * (hi - lo) * e) / L;
      return true;
    }
    case 4:
      type = 1;
      value = d[1] / L;
      return true;
    case 24:
      type = 21;
      value = d[1] / L;
      return true;
    case 10:
      type = 1;
      value = d[3] * 2 * d[1] * 0.5 / L;
      return true;
    case 64:
      type = 61;
      value = d[1] / L;
      return true;
    case 75: case 79: {
      type = 75;
      const double area = lo * d[3] + (hi - lo) * d[3] * 0.5;
      const CZAVZrcInfo* zrc = member->GetLowestZrcInfo();
      const CZAVWall* wall = CZAVWall::Cast(member);
      int height = 0, level = 0;
      if (zrc) zrc->GetHeightLevel(height, level);
      const double H = (height - (wall ? wall->GetEZ() : 0)) * 0.001;
      value = H < 0.05 ? 0.0 : area / H;
      return true;
    }
    default:
      return false;
  }
}

void AppendLoadSummary(const CZAVEntity* member, GeometryRecord& record, LoadRecord load, const CZAVGrid* grid) {
  if (!member || !grid) return;
  double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  grid->GetEndPoints(x1, y1, z1, x2, y2, z2);
  int first = 0, second = 0;
  GetGlobalOffsets(first, second);
  double raise1 = first + second, raise2 = first + second;
  if (const CZAVBeam* beam = CZAVBeam::Cast(member)) {
    raise1 += beam->GetElevation1();
    raise2 += beam->GetElevation2();
  } else if (const CZAVWall* wall = CZAVWall::Cast(member)) {
    raise1 += wall->GetEZ1();
    raise2 += wall->GetEZ2();
  }
  load.pts = m4vPoint3d(x1, y1, z1 + raise1);
  load.pte = m4vPoint3d(x2, y2, z2 + raise2);
  load.isArc = grid->IsArc() ? 1 : 0;
  if (load.isArc) {
    double a = 0, b = 0, r = 0, c = 0, e = 0;
    grid->GetGeometry(a, b, r, c, e);
    load.ptc = m4vPoint3d(a, b, (load.pts.z + load.pte.z) * 0.5);
  }
  if (std::find(record.loads.begin(), record.loads.end(), load) == record.loads.end()) record.loads.push_back(load);
}

}  // namespace zavgeo

void CZAVEntity::AddLoadSummaries(zavgeo::GeometryRecord& record) const {
  const int kind = GetKind();
  const ZavIndexList* loads = GetLoadList();
  if ((kind != 12 && kind != 1) || !loads || loads->empty()) return;
  const CZAVGrid* grid = CZAVGrid::Cast(GetEntityByIndexInOwnerDb(this, GetGridIndex()));
  if (!grid) return;
  const double L = grid->GetLength(1) * 0.001;
  for (int idx : *loads) {
    const CZAVLoad* l = GetLoadByIndex(this, idx);
    if (!l || IsBlockErased(l)) continue;
    zavgeo::LoadRecord rec;
    rec.loadCase = l->GetLoadCase();
    zavgeo::EquivalentLoadValue(this, l, L, rec.loadType, rec.loadVal);
    zavgeo::AppendLoadSummary(this, record, rec, grid);
  }
}
