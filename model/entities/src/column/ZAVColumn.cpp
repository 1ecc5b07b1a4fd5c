#include "column/ZAVColumn.h"

#include <cmath>

#include <ModelProject.h>
#include <core/CaseCapCreators.h>

#include "ZAVBzcInfo.h"
#include "ZAVNode.h"
#include "base/FilterGuard.h"
#include "definitions/ZAVColumnDef.h"
#include "defservices/ZAVCapSlabDefs.h"

ZAV_ENTITY_DEFINE(CZAVColumn, CZAVEntity)

namespace {

using Outline = std::vector<zavND::clsPoint2d>;

void WriteOutline(m4vSerializeFilter& f, const Outline& pts) {
  f << static_cast<std::int32_t>(pts.size());
  for (const auto& p : pts) f << p.x << p.y;
}

bool ReadOutline(m4vSerializeFilter& f, Outline& out) {
  std::int32_t n = 0;
  f >> n;
  if (!zavent::CheckCount(f, n, CZAVColumn::kMaxStoredPoints, 16)) return false;
  Outline pts(static_cast<std::size_t>(n));
  for (auto& p : pts) f >> p.x >> p.y;
  if (f.IsBad()) return false;
  out.swap(pts);
  return true;
}

// The cap parameters as the panel lists them: L, W, H, LS, WS, HS.
std::vector<int> CapParams(const CZAVColCapDef* cap) {
  const zavND::clsDefColCap& r = cap->GetRecord();
  return {r.L, r.W, r.H, r.LS, r.WS, r.HS};
}

}  // namespace

CZAVColumn::CZAVColumn() = default;

CZAVColumn::CZAVColumn(const m4vDbBlock* floorBlock) : CZAVEntity(floorBlock) {}

CZAVColumn::CZAVColumn(const m4vDbBlock* floorBlock, int newId, int defIndex, int nodeIndex, int ex, int ey, int ez,
                       double ag)
    : CZAVEntity(floorBlock) {
  SetID(newId);
  int idx = 0, defId = 0, nodeId = 0;
  GetIDOfIndex(defIndex, idx, defId);
  defIndex_ = static_cast<unsigned>(idx);
  defId_ = defId;
  GetIDOfIndex(nodeIndex, idx, nodeId);
  rec_.NodeidNew = static_cast<unsigned>(idx);
  rec_.NodeID = nodeId;
  rec_.EX = ex;
  rec_.EY = ey;
  rec_.EZ = ez;
  rec_.AG = ag;
}

CZAVColumn::CZAVColumn(const CZAVColumn& other) : CZAVEntity() { copyFrom(&other); }

void CZAVColumn::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(defId_) << static_cast<std::int32_t>(rec_.NodeID) << static_cast<std::int32_t>(rec_.EX)
      << static_cast<std::int32_t>(rec_.EY) << static_cast<std::int32_t>(rec_.EZ) << rec_.AG;
    f << static_cast<std::int32_t>(rec_.CapDefID);
    WriteOutline(f, rec_.CapBottomCutPt);
    WriteOutline(f, rec_.CapTopCutPt);
    WriteOutline(f, rec_.DropPanelCutPt);
    f << static_cast<std::int32_t>(rec_.FootDefID);
    if (f.GetSPVersion() > 100) {
      f << static_cast<std::uint32_t>(rec_.NodeidNew) << static_cast<std::uint32_t>(defIndex_)
        << static_cast<std::uint32_t>(rec_.CapDefidNew) << static_cast<std::uint32_t>(rec_.FootDefidNew)
        << static_cast<std::uint32_t>(rec_.JGidNew);
      zavent::WriteIndexList(f, loads_);
      f << static_cast<std::uint32_t>(rec_.YZGJidNew);
    }
    f << static_cast<std::int32_t>(rec_.Reserved);
    return;
  }
  const int v = f.GetSPVersion();
  std::int32_t defId = 0, nodeId = 0, ex = 0, ey = 0, ez = 0;
  double ag = 0;
  f >> defId >> nodeId >> ex >> ey >> ez >> ag;
  if (f.IsBad()) return;
  zavND::clsAppColumn r = rec_;
  r.NodeID = nodeId;
  r.EX = ex;
  r.EY = ey;
  r.EZ = ez;
  r.AG = ag;
  if (v >= kCapVersion) {
    std::int32_t cap = 0;
    f >> cap;
    r.CapDefID = cap;
  }
  if (v >= kOutlineVersion &&
      !(ReadOutline(f, r.CapBottomCutPt) && ReadOutline(f, r.CapTopCutPt) && ReadOutline(f, r.DropPanelCutPt)))
    return;
  if (v >= kFootVersion) {
    std::int32_t foot = 0;
    f >> foot;
    r.FootDefID = foot;
  }
  unsigned defIndex = defIndex_;
  ZavIndexList loads = loads_;
  if (v >= kIndexVersion) {
    std::uint32_t node = 0, def = 0, cap = 0, foot = 0, jg = 0, yz = 0;
    f >> node >> def >> cap >> foot >> jg;
    ZavIndexList read;
    if (!zavent::ReadIndexList(f, read, kMaxStoredLoads)) return;
    f >> yz;
    r.NodeidNew = node;
    defIndex = def;
    r.CapDefidNew = cap;
    r.FootDefidNew = foot;
    r.JGidNew = jg;
    r.YZGJidNew = yz;
    if (!read.empty()) loads.swap(read);
  }
  if (v >= kReservedVersion) {
    std::int32_t res = 0;
    f >> res;
    r.Reserved = res;
  }
  if (f.IsBad()) return;
  rec_ = std::move(r);
  defId_ = defId;
  defIndex_ = defIndex;
  loads_.swap(loads);
}

void CZAVColumn::SetPlacement(int defId, int ex, int ey, int ez, double ag) {
  defId_ = defId;
  rec_.EX = ex;
  rec_.EY = ey;
  rec_.EZ = ez;
  rec_.AG = ag;
}

void CZAVColumn::GetPlacementNoId(int& defId, int& nodeId, int& ex, int& ey, int& ez, double& ag) const {
  defId = defId_;
  nodeId = rec_.NodeID;
  ex = rec_.EX;
  ey = rec_.EY;
  ez = rec_.EZ;
  ag = rec_.AG;
}

void CZAVColumn::GetPlacement(int& outId, int& defId, int& nodeId, int& ex, int& ey, int& ez, double& ag) const {
  outId = GetID();
  GetPlacementNoId(defId, nodeId, ex, ey, ez, ag);
}

void CZAVColumn::Rotate(double delta) {
  rec_.AG += delta;
  if (rec_.AG < 0)
    rec_.AG += 360.0;
  else if (rec_.AG > 360)
    rec_.AG -= 360.0;
}

CZAVNode* CZAVColumn::GetNode() const {
  return CZAVNode::Cast(GetEntityByIndexInOwnerDb(this, static_cast<int>(rec_.NodeidNew)));
}

CZAVColumnDef* CZAVColumn::GetSectionDef() const {
  // Without a database the current project's definitions answer.
  return CZAVColumnDef::Cast(GetEntityByIndexInOwnerDb(this, static_cast<int>(defIndex_)));
}

CZAVColCapDef* CZAVColumn::GetCapDef() const {
  auto* cap = CZAVColCapDef::Cast(GetEntityByIndexInOwnerDb(this, static_cast<int>(rec_.CapDefidNew)));
  return IsLiveBlock(cap) ? cap : nullptr;
}

int CZAVColumn::GetTopDrop() const {
  const CZAVNode* n = GetNode();
  return n && n->GetFloorID() == -1 ? n->GetEon() - rec_.EZ : 0;
}

void CZAVColumn::SetBottomFromNode(int value) {
  const CZAVNode* n = GetNode();
  if (!n || n->GetFloorID() != -1) return;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  rec_.EZ = n->GetEon() - value;
  if (opened) Close();
}

void CZAVColumn::SetCapDef(int capIndex) {
  rec_.CapDefidNew = static_cast<unsigned>(capIndex);
  const CZAVEntity* cap = capIndex == -1 ? nullptr : GetEntityByIndexInOwnerDb(this, capIndex);
  rec_.CapDefID = cap ? cap->GetID() : 0;
}

int CZAVColumn::GetDefinitionNo() const {
  const CZAVColumnDef* d = GetSectionDef();
  return d ? d->GetNo() : 0;
}

int CZAVColumn::GetSectionKind() const {
  const CZAVColumnDef* d = GetSectionDef();
  return d ? d->GetSectionKind() : 0;
}

int CZAVColumn::GetMaterial() const {
  const CZAVColumnDef* d = GetSectionDef();
  return d ? d->GetMaterial() : 0;
}

void CZAVColumn::SetDefinition(int index, int defId) {
  defIndex_ = static_cast<unsigned>(index);
  defId_ = defId;
}

namespace {

// Offset of the displayed across-axis eccentricity of shapes 28 and 29 (integer arithmetic).
int WebOffset(const CZAVColumnDef* d) {
  if (!d || (d->GetSectionKind() != 28 && d->GetSectionKind() != 29)) return 0;
  const zavND::clsDefCol& r = d->GetDataRecord();
  return r.H <= 0 ? (r.H + r.F) / 2 : (r.H - r.F) / 2;
}

}  // namespace

int CZAVColumn::GetDisplayedEY() const { return rec_.EY - WebOffset(GetSectionDef()); }

void CZAVColumn::SetDisplayedEY(int v) { rec_.EY = v + WebOffset(GetSectionDef()); }

bool CZAVColumn::GetRowValue(int row, int& type, int& i, double& r) const {
  type = 3;
  switch (row) {
    case kRowEX: i = rec_.EX; return true;
    case kRowEY: i = GetDisplayedEY(); return true;
    case kRowEZ: i = rec_.EZ; return true;
    case kRowAG: type = 5; r = std::round(rec_.AG); return true;
    default: break;
  }
  if (row < kRowCapFirst || row > kRowCapLast) return false;
  const CZAVColCapDef* cap = GetCapDef();
  if (!cap) return false;
  const std::vector<int> p = CapParams(cap);
  const auto pos = static_cast<std::size_t>(row - kRowCapFirst);
  if (pos >= p.size()) return false;
  i = p[pos];
  return true;
}

bool CZAVColumn::ChangeRowValue(int row, double value) {
  switch (row) {
    case kRowEX: rec_.EX = static_cast<int>(value); break;
    case kRowEY: SetDisplayedEY(static_cast<int>(value)); break;
    case kRowEZ: rec_.EZ = static_cast<int>(value); break;
    case kRowAG: rec_.AG = value; break;
    default: return false;
  }
  UpdateLoads();
  return true;
}

int CZAVColumn::ChangeCapRows(const std::vector<int>& rows, const std::vector<int>& values) {
  const CZAVColCapDef* cap = GetCapDef();
  if (!cap || rows.size() != values.size()) return 0;
  std::vector<int> p = CapParams(cap);
  int applied = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const int pos = rows[k] - kRowCapFirst;
    if (pos < 0 || pos >= static_cast<int>(p.size())) continue;
    p[static_cast<std::size_t>(pos)] = values[k];
    ++applied;
  }
  if (!applied) return 0;
  // The edit bracket of the model: the column and the definition change as one step.
  // Another (found or new) definition: the shared one stays as it is for its other columns.
  int id = 0;
  CZAVColCapDef* target = FindOrAddColCapDef(cap->GetRecord().kind, p[1], p[0], p[2], p[4], p[3], p[5], id, 1);
  if (!target) return 0;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  SetCapDef(GetBlockIdIndex(target));
  if (opened) Close();
  return applied;
}

CString CZAVColumn::GetRecordText() const {
  const CZAVColumnDef* d = GetSectionDef();
  if (!d) return CString();
  CString s = GetFloorText(), part;
  part.Format(L"柱 类型:%d %s ", d->GetNo(), static_cast<const wchar_t*>(d->GetSectionFullText()));
  s += part;
  part.Format(L"沿轴偏心:%d 偏轴偏心:%d 轴转角:%.2f 底标高:%d", rec_.EX, GetDisplayedEY(), rec_.AG, rec_.EZ);
  s += part;
  return s;
}

int CZAVColumn::GetAxisLength() const {
  const CZAVBzcInfo* bzc = GetStdFloorInfo();
  return bzc ? bzc->GetHeight() - rec_.EZ : 0;
}

// --- property panel ---

namespace {

zavpanel::PropertyRow PanelRow(const wchar_t* name, int code, int a0, int a1, int a2, int a3) {
  zavpanel::PropertyRow r;
  r.name = name;
  r.code = code;
  r.attr[0] = a0;
  r.attr[1] = a1;
  r.attr[2] = a2;
  r.attr[3] = a3;
  return r;
}

zavpanel::PropertyRow PanelGroup(const wchar_t* name) {
  zavpanel::PropertyRow r;
  r.name = name;
  r.group = true;
  return r;
}

const wchar_t* const kCapParamNames[6] = {L"柱帽长L", L"柱帽宽W", L"柱帽高H", L"托板长LS", L"托板宽WS", L"托板高HS"};

}  // namespace

int CZAVColumn::GetPropertiesArray(zavpanel::PropertyRows& rows) {
  rows.push_back(PanelGroup(L"布置信息"));
  if (CZAVEntity::GetPropertiesArray(rows)) return 0;  // the base listed the loads instead
  rows.push_back(PanelRow(L"沿轴偏心(mm)", kRowEX, 4, 1, 0, 4));
  rows.push_back(PanelRow(L"偏轴偏心(mm)", kRowEY, 4, 1, 0, 4));
  rows.push_back(PanelRow(L"轴转角(度)", kRowAG, 4, 1, 0, 4));
  rows.push_back(PanelRow(L"底部标高(mm)", kRowEZ, 4, 1, 0, 4));
  GetDefinitionProperties(rows);
  GetCustomPropertyRows(rows);
  return 1;
}

void CZAVColumn::GetDefinitionProperties(zavpanel::PropertyRows& rows) {
  CZAVEntity::GetDefinitionProperties(rows);
  if (!GetCapDef()) return;
  SetCapDef(GetCapDefIndex());
  rows.push_back(PanelGroup(L"柱帽信息"));
  for (int i = 0; i < 6; ++i) rows.push_back(PanelRow(kCapParamNames[i], kRowCapFirst + i, 6, 1, 1, 4));
}

int CZAVColumn::GetPropertyValue(int code, VARIANT& value) {
  int type = 0, i = 0;
  double r = 0;
  if (code == kRowEX || code == kRowEY || code == kRowEZ || code == kRowAG ||
      (code >= kRowCapFirst && code <= kRowCapLast)) {
    if (GetRowValue(code, type, i, r)) {
      if (type == 5)
        zavpanel::SetReal(value, r);
      else
        zavpanel::SetInt(value, i);
    }
    return 1;
  }
  return CZAVEntity::GetPropertyValue(code, value);
}

int CZAVColumn::ChangePropertyValue(int code, const VARIANT& value) {
  if (code == kRowAG) {
    const double ag = value.vt == VT_R8 ? value.dblVal : static_cast<double>(zavpanel::IntOf(value));
    return ChangeRowValue(code, ag) ? 1 : 0;
  }
  if (code == kRowEX || code == kRowEY || code == kRowEZ) return ChangeRowValue(code, zavpanel::IntOf(value)) ? 1 : 0;
  return CZAVEntity::ChangePropertyValue(code, value);
}

int CZAVColumn::ChangeTeamPropertyValues(int count, const int* codes, const VARIANT* values) {
  std::vector<int> capRows, capValues, otherCodes;
  std::vector<VARIANT> otherValues;
  for (int k = 0; k < count; ++k) {
    if (codes[k] >= kRowCapFirst && codes[k] <= kRowCapLast) {
      capRows.push_back(codes[k]);
      capValues.push_back(zavpanel::IntOf(values[k]));
    } else {
      otherCodes.push_back(codes[k]);
      otherValues.push_back(values[k]);
    }
  }
  if (!capRows.empty()) ChangeCapRows(capRows, capValues);
  if (!otherCodes.empty())
    CZAVEntity::ChangeTeamPropertyValues(static_cast<int>(otherCodes.size()), otherCodes.data(), otherValues.data());
  return 1;
}

int CZAVColumn::ShowTip(CString& out) {
  out = GetRecordText();
  const CZAVNode* n = GetNode();
  if (n && IsLiveBlock(n)) {
    CString nodeText;
    n->AppendTipText(nodeText);
    if (!nodeText.IsEmpty()) out += L"\n" + nodeText;
  }
  return out.IsEmpty() ? 0 : 1;
}
