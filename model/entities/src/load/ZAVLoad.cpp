#include <load/ZAVLoad.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <ModelProject.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <definitions/DefinitionFrame.h>
#include <definitions/ZAVLoadDef.h>
#include <zavND/elements.h>

#include "base/FilterGuard.h"

ZAV_ENTITY_DEFINE(CZAVLoad, CZAVEntity)

namespace {

int RoundHalfAway(double v) { return static_cast<int>(v < 0 ? v - 0.5 : v + 0.5); }

struct ShapeName {
  int code;
  const wchar_t* name;
};

constexpr ShapeName kShapeNames[] = {
    {1, L"均布"},           {2, L"左端均布"},         {3, L"右端均布"},       {4, L"集中荷载"},
    {5, L"柱垂直集中荷载"}, {6, L"满布梯形"},         {7, L"柱底部均布荷载"}, {8, L"柱水平集中力"},
    {10, L"分布三角形"},    {11, L"分布梯形"},        {21, L"水平均布荷载"},  {24, L"水平集中荷载"},
    {61, L"均布扭矩"},      {64, L"集中扭矩"},        {71, L"楼板线荷载"},    {74, L"楼板集中力"},
    {75, L"面外梯形荷载"},  {79, L"面外梯形荷载(法向)"}, {80, L"面外梯形荷载(沿墙)"}, {81, L"斜梁均布"},
};

// The segment a-b moved sideways by w (left of a->b for side +1); a very short one stays.
void OffsetSegment(double ax, double ay, double bx, double by, double w, double side, double out[4]) {
  const double dx = bx - ax, dy = by - ay;
  const double len = std::hypot(dx, dy);
  double nx = 0, ny = 0;
  if (len >= 0.0001) {
    nx = -dy / len * w * side;
    ny = dx / len * w * side;
  }
  out[0] = ax + nx, out[1] = ay + ny, out[2] = bx + nx, out[3] = by + ny;
}

}  // namespace

CString GetLoadShapeName(int shapeCode) {
  for (const ShapeName& s : kShapeNames)
    if (s.code == shapeCode) return CString(s.name);
  return CString();
}

CZAVLoad* GetLoadByIndex(const vDrawDbObject* owner, int index) {
  return CZAVLoad::Cast(GetEntityByIndexInOwnerDb(owner, index));
}

// --- construction ---

CZAVLoad::CZAVLoad() = default;

CZAVLoad::CZAVLoad(int floor) : CZAVEntity(floor) {}

CZAVLoad::CZAVLoad(const m4vDbBlock* floorBlock, int newId, int targetIndex, int defIndex, int loadCase)
    : CZAVEntity(floorBlock) {
  SetID(newId);
  rec_.ElementidNew = static_cast<unsigned>(targetIndex);
  DefidNew = static_cast<unsigned>(defIndex);
  rec_.LoadType = loadCase;
  if (const CZAVEntity* t = GetEntityByIndexInOwnerDb(this, targetIndex)) rec_.ElementID = t->GetID();
  if (const CZAVEntity* d = GetEntityByIndexInOwnerDb(this, defIndex)) defId_ = d->GetID();
}

CZAVLoad::CZAVLoad(const CZAVLoad& other) : CZAVEntity() { copyFrom(&other); }

void CZAVLoad::SetDefinition(int index, int defId) {
  DefidNew = static_cast<unsigned>(index);
  defId_ = defId;
}

int CZAVLoad::GetDefinitionNo() const {
  const CZAVLoadDef* d = GetLoadDef();
  return d ? d->GetNo() : 0;
}

// --- record ---

void CZAVLoad::GetTypeInfo(int& elementId, int& defId, int& loadCase) const {
  elementId = rec_.ElementID;
  defId = defId_;
  loadCase = rec_.LoadType;
}

void CZAVLoad::GetArrowSettings(int& gap, int& headLength, double& headAngle) const {
  gap = ArrowGap;
  headLength = ArrowHeadLength;
  headAngle = ArrowHeadAngle;
}

CZAVEntity* CZAVLoad::GetTarget() const {
  return rec_.ElementidNew == kNone ? nullptr : GetEntityByIndexInOwnerDb(this, static_cast<int>(rec_.ElementidNew));
}

CZAVNode* CZAVLoad::GetRefNode() const {
  return rec_.NodeidNew == kNone ? nullptr
                                 : CZAVNode::Cast(GetEntityByIndexInOwnerDb(this, static_cast<int>(rec_.NodeidNew)));
}

CZAVLoadDef* CZAVLoad::GetLoadDef() const {
  return DefidNew == kNone ? nullptr : CZAVLoadDef::Cast(GetEntityByIndexInOwnerDb(this, static_cast<int>(DefidNew)));
}

void CZAVLoad::GetParams3(int& p0, int& p1, int& p2, double& p3) const {
  p0 = static_cast<int>(rec_.FPara[0]);
  p1 = RoundHalfAway(rec_.FPara[1]);
  p2 = RoundHalfAway(rec_.FPara[2]);
  p3 = RoundHalfAway(rec_.FPara[3]);
}

void CZAVLoad::GetParams3Raw(double& p1, double& p2, double& p3) const {
  p1 = rec_.FPara[1], p2 = rec_.FPara[2], p3 = rec_.FPara[3];
}

void CZAVLoad::GetParams4(int& p0, int& p1, int& p2, int& p3, int& p4) const {
  p0 = RoundHalfAway(rec_.FPara[0]);
  p1 = RoundHalfAway(rec_.FPara[1]);
  p2 = RoundHalfAway(rec_.FPara[2]);
  p3 = RoundHalfAway(rec_.FPara[3]);
  p4 = RoundHalfAway(rec_.FPara[4]);
}

void CZAVLoad::GetParams4Raw(double& p1, double& p2, double& p3, double& p4) const {
  p1 = rec_.FPara[1], p2 = rec_.FPara[2], p3 = rec_.FPara[3], p4 = rec_.FPara[4];
}

void CZAVLoad::GetParams5(double out[kParamCount]) const { std::copy(rec_.FPara, rec_.FPara + kParamCount, out); }

void CZAVLoad::SetParams4(int p0, int p1, int p2, double p3) {
  rec_.FPara[0] = p0, rec_.FPara[1] = p1, rec_.FPara[2] = p2, rec_.FPara[3] = p3;
}

void CZAVLoad::SetParams5(const double in[kParamCount]) {
  std::copy(in, in + kParamCount, rec_.FPara);
  int index = -1;
  if (CZAVEntity::GetIndexOfID(GetRefNodeId(), index) && index >= 0) rec_.NodeidNew = static_cast<unsigned>(index);
}

bool CZAVLoad::IsMovingLoad() const {
  if (rec_.ElementidNew != kNone) return false;
  const CZAVLoadDef* d = GetLoadDef();
  return IsLiveBlock(d) && d->GetSectionKind() == kMovingCase;
}

int CZAVLoad::GetShapeCode() const {
  const CZAVLoadDef* d = GetLoadDef();
  return IsLiveBlock(d) ? d->GetSectionKind() : 0;
}

int CZAVLoad::GetListPosition() const {
  if (rec_.LoadType > kCustomCaseBase) return 0;
  int count = 0;
  const CZAVEntity* t = GetTarget();
  if (const ZavIndexList* list = t ? t->GetLoadList() : nullptr) {
    const int self = GetBlockIdIndex(this);
    for (int idx : *list) {
      ++count;
      if (idx == self) break;
    }
  }
  if (GetID() == 0) ++count;
  return count;
}

void CZAVLoad::GetSlabPointLoadOutline(int& count, double* x, double* y) const {
  count = 0;
  if (!x || !y) {
    count = 4;
    return;
  }
  int p0, dx, dy;
  double ang;
  GetParams3(p0, dx, dy, ang);
  const CZAVNode* node = GetRefNode();
  const CZAVLoadDef* def = GetLoadDef();
  if (!node || !def) return;
  double v[CZAVLoadDef::kValueCount];
  def->GetParams(v);
  double nx, ny;
  node->GetXY(nx, ny);
  const double a = ang * 3.14159265358979 / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const double cx = nx + dx * c - dy * s, cy = ny + dx * s + dy * c;
  const int hb = static_cast<int>(v[2] * 1000 / 2), hh = static_cast<int>(v[3] * 1000 / 2);
  const int u[4] = {-hb, -hb, hb, hb}, w[4] = {hh, -hh, -hh, hh};
  for (int k = 0; k < 4; ++k) {
    x[k] = cx + u[k] * c - w[k] * s;
    y[k] = cy + u[k] * s + w[k] * c;
  }
  count = 4;
}

void CZAVLoad::GetSlabLineLoadOutline(int& count, double* x, double* y) const {
  count = 4;
  if (!x || !y) return;
  const CZAVNode* node = GetRefNode();
  const CZAVLoadDef* def = GetLoadDef();
  if (!node || !def) return;
  int p0, p1, p2, p3, p4;
  GetParams4(p0, p1, p2, p3, p4);
  double nx, ny;
  node->GetXY(nx, ny);
  double v[CZAVLoadDef::kValueCount];
  def->GetParams(v);
  const double w = v[2] * 1000 / 2;
  double plus[4], minus[4];
  OffsetSegment(nx + p1, ny + p2, nx + p3, ny + p4, w, 1.0, plus);
  OffsetSegment(nx + p1, ny + p2, nx + p3, ny + p4, w, -1.0, minus);
  x[0] = plus[0], y[0] = plus[1], x[1] = plus[2], y[1] = plus[3];
  x[3] = minus[0], y[3] = minus[1], x[2] = minus[2], y[2] = minus[3];
}

// --- stored form ---

void CZAVLoad::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << std::int32_t(defId_) << std::int32_t(reserved_) << std::int32_t(ArrowGap) << std::int32_t(ArrowHeadLength)
      << ArrowHeadAngle << std::int32_t(ComputeOnly) << std::int32_t(rec_.ElementID) << std::int32_t(rec_.LoadType);
    f << std::int32_t(kParamCount);
    f.WriteBytes(rec_.FPara, sizeof rec_.FPara);
    const auto& path = rec_.MovingLoadVertexVect;
    f << static_cast<std::int32_t>(path.size());
    if (!path.empty()) f.WriteBytes(path.data(), path.size() * sizeof(zavND::clsPoint3d));
    f << std::uint32_t(DefidNew) << std::uint32_t(rec_.ElementidNew);
    if (rec_.FPara[0] > 0.5) f << std::uint32_t(rec_.NodeidNew);
    return;
  }
  const int v = f.GetSPVersion();
  std::int32_t defId, reserved, gap, head, compute, element, type;
  double angle;
  f >> defId >> reserved >> gap >> head >> angle >> compute >> element >> type;
  if (f.IsBad()) return;
  double params[kParamCount];
  std::copy(rec_.FPara, rec_.FPara + kParamCount, params);
  if (v >= kParamsVersion) {
    std::int32_t count = 0;
    f >> count;
    if (f.IsBad()) return;
    if (count > 0) {
      // A longer stored list than the record holds: the first five are kept, the rest skipped.
      std::vector<std::uint8_t> raw;
      if (!f.ReadBytes(raw) || raw.size() != static_cast<std::size_t>(count) * sizeof(double)) {
        zavent::MarkFailed(f);
        return;
      }
      std::memcpy(params, raw.data(), std::min<std::size_t>(count, kParamCount) * sizeof(double));
    }
  }
  std::vector<zavND::clsPoint3d> path = rec_.MovingLoadVertexVect;
  if (v >= kPathVersion) {
    std::int32_t n = 0;
    f >> n;
    if (f.IsBad()) return;
    if (n > 0) {
      std::vector<std::uint8_t> raw;
      if (n > kMaxStoredPath || !f.ReadBytes(raw) || raw.size() != static_cast<std::size_t>(n) * sizeof(zavND::clsPoint3d)) {
        zavent::MarkFailed(f);
        return;
      }
      path.resize(static_cast<std::size_t>(n));
      std::memcpy(path.data(), raw.data(), raw.size());
    }
  }
  unsigned defIndex = DefidNew, elementIndex = rec_.ElementidNew, nodeIndex = rec_.NodeidNew;
  if (v >= kIndexVersion) {
    std::uint32_t d, e;
    f >> d >> e;
    if (f.IsBad()) return;
    defIndex = d, elementIndex = e;
    if (params[0] > 0.5) {
      std::uint32_t n;
      f >> n;
      if (f.IsBad()) return;
      nodeIndex = n;
    }
  }
  defId_ = defId, reserved_ = reserved, ArrowGap = gap, ArrowHeadLength = head, ArrowHeadAngle = angle;
  ComputeOnly = compute, rec_.ElementID = element, rec_.LoadType = type;
  std::copy(params, params + kParamCount, rec_.FPara);
  rec_.MovingLoadVertexVect.swap(path);
  DefidNew = defIndex, rec_.ElementidNew = elementIndex, rec_.NodeidNew = nodeIndex;
}

// --- texts ---

CString CZAVLoad::GetFloorText() const { return GetLoadShapeName(GetShapeCode()); }

void CZAVLoad::AppendTipText(CString& out) const {
  if (const CZAVLoadDef* d = GetLoadDef()) {
    out += L"荷载类型: ";
    out += d->GetDescription();
    out += d->GetLabel();
  }
  CString note;
  if (GetNoteText(note)) out += L"\n" + note;
}

// --- ids and data model ---

void CZAVLoad::RefreshID(CModelProject* project) {
  CZAVEntity::RefreshID(project);
  CModelProject* p = project ? project : g_pModelProject;
  if (!p) return;
  if (const CZAVEntity* t = p->GetByIndex<CZAVEntity>(static_cast<int>(rec_.ElementidNew))) rec_.ElementID = t->GetID();
  if (const CZAVEntity* d = p->GetByIndex<CZAVEntity>(static_cast<int>(DefidNew))) defId_ = d->GetID();
}

zavND::CZavData_Load* CZAVLoad::ToDataModel(zavND::CZavData_Load* data) const {
  if (!data)
    data = new zavND::CZavData_Load(static_cast<zavND::IdNew>(GetBlockIdIndex(this)), GetID(),
                                    static_cast<zavND::IdNew>(GetFloorIndex()), GetFloorID());
  data->GetDataRef() = rec_;
  data->SetDefidNew(DefidNew);
  data->SetDefID(defId_);
  zavdef::CopyPropertiesToData(this, data);
  return data;
}

int CZAVLoad::ReadFromDataMapped(const zavND::CZavData_Base* data, const void* mapPtr) {
  const auto* src = zavND::CZavData_Load::Cast(data);
  if (!src) return 0;
  const auto* map = static_cast<const CadIndexRemap*>(mapPtr);
  auto remap = [map](zavND::IdNew v) {
    unsigned out = v;
    return map && map->GetNewId(v, out) ? static_cast<zavND::IdNew>(out) : v;
  };
  zavdef::WriteBracket bracket(this);
  rec_ = src->GetDataRef();
  rec_.ElementidNew = remap(rec_.ElementidNew);
  rec_.NodeidNew = remap(rec_.NodeidNew);
  DefidNew = remap(src->GetDefidNew());
  defId_ = src->GetDefID();
  zavdef::CopyPropertiesFromData(this, src);
  return 1;
}
