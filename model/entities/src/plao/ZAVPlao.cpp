#include <plao/ZAVPlao.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <base/EntityProperties.h>
#include <beam/ZAVBeam.h>
#include <definitions/DefinitionFrame.h>
#include <plao/ZAVPlaoDef.h>
#include <slab/ZAVSlab.h>
#include <zavND/plao.h>

#include "base/FilterGuard.h"

ZAV_ENTITY_DEFINE(CZAVPlao, CZAVEntity)

namespace {

CZAVPlao::RemovalQueue g_plaoRemovalQueue = nullptr;

const zavND::CProperty* Named(const CZAVEntity* e, const wchar_t* name) {
  if (!e) return nullptr;
  for (const auto& p : e->GetProperties())
    if (p.GetName().CompareNoCase(name) == 0) return &p;
  return nullptr;
}

bool IsUnset(double v) { return std::fabs(v - 9999.0) < 1e-5; }

}  // namespace

CString GetPlaoKindText(int kind) {
  static const wchar_t* const kNames[] = {L"悬挑板", L"阳台板", L"空调板", L"挑檐"};
  return kind >= 0 && kind < 4 ? CString(kNames[kind]) : CString();
}

CString GetPlaoKindName(int kind) {
  static const wchar_t* const kNames[] = {L"悬挑板", L"预制阳台", L"空调板", L"挑檐"};
  return kind >= 0 && kind < 4 ? CString(kNames[kind]) : CString();
}

CZAVPlaoDef* GetPlaoDefByIndex(const vDrawDbObject* owner, int index) {
  return CZAVPlaoDef::Cast(GetEntityByIndexInOwnerDb(owner, index));
}

void CZAVPlao::SetRemovalQueue(RemovalQueue q) { g_plaoRemovalQueue = q; }

CZAVPlao::CZAVPlao() = default;
CZAVPlao::CZAVPlao(int floor) : CZAVEntity(floor) {}

CZAVPlao::CZAVPlao(int floor, int newId, int defId, int gridId, int ec, int ez, int dr) : CZAVEntity(floor, newId) {
  defId_ = defId;
  rec_.GridID = gridId;
  rec_.EC = ec, rec_.EZ = ez, rec_.DR = dr;
}

CZAVPlao::CZAVPlao(const m4vDbBlock* floorBlock, int newId, int defIndex, int gridIndex, int ec, int ez, int dr)
    : CZAVEntity(floorBlock) {
  SetID(newId);
  int idx = 0;
  defIndex_ = defIndex;
  GetIDOfIndex(defIndex, idx, defId_);
  rec_.GrididNew = gridIndex;
  GetIDOfIndex(gridIndex, idx, rec_.GridID);
  rec_.EC = ec, rec_.EZ = ez, rec_.DR = dr;
}

CZAVPlao::CZAVPlao(const CZAVPlao& other) : CZAVEntity() { copyFrom(&other); }

// --- placement and definition ---

void CZAVPlao::SetPlacement(int defId, int ec, int ez, int dr) { defId_ = defId, rec_.EC = ec, rec_.EZ = ez, rec_.DR = dr; }

void CZAVPlao::GetPlacement(int& defId, int& gridId, int& ec, int& ez, int& dr) const {
  defId = defId_, gridId = rec_.GridID, ec = rec_.EC, ez = rec_.EZ, dr = rec_.DR;
}

void CZAVPlao::SetGridFromBlock(const m4vDbBlock* grid) {
  if (!grid) return;
  rec_.GrididNew = GetBlockIdIndex(grid);
  if (const CZAVEntity* g = CZAVEntity::Cast(grid)) rec_.GridID = g->GetID();
}

CZAVGrid* GetGridByIdInOwner(const vDrawDbObject* owner, int index) {
  return CZAVGrid::Cast(GetEntityByIndexInOwnerDb(owner, index));
}

CZAVGrid* CZAVPlao::GetGrid() const { return GetGridByIdInOwner(this, rec_.GrididNew); }
CZAVPlaoDef* CZAVPlao::GetDef() const { return GetPlaoDefByIndex(this, defIndex_); }

int CZAVPlao::GetPlaoKind() const {
  const CZAVPlaoDef* d = GetDef();
  return d ? d->GetCategory() : 0;
}
int CZAVPlao::GetDefWidth() const { return GetDef() ? GetDef()->GetWidth() : 0; }
int CZAVPlao::GetDefParams(std::vector<int>& out) const {
  const CZAVPlaoDef* d = GetDef();
  const int kind = GetPlaoKind();
  if (!d || kind == 0 || kind == 2) return 0;
  d->GetCategoryParams(out);
  return static_cast<int>(out.size());
}
int CZAVPlao::GetDefLength() const { return GetDef() ? GetDef()->GetLength() : 0; }
bool CZAVPlao::IsPrecast() const { return GetPlaoKind() == 1 || GetPlaoKind() == 2; }

int CZAVPlao::GetDefinitionNo() const {
  const CZAVPlaoDef* d = GetDef();
  return d ? d->GetNo() : -1;
}

int CZAVPlao::GetThickness() const {
  const CZAVPlaoDef* d = GetDef();
  if (!d) return 0;
  if (d->GetDim3() != 0) return d->GetDim3();
  const CZAVGrid* g = GetGrid();
  if (!g) return 0;
  std::vector<CZAVEntity*> slabs;
  g->GetMembersOfKind(65, slabs, 0);
  const CZAVSlab* s = slabs.empty() ? nullptr : CZAVSlab::Cast(slabs.front());
  return s ? s->GetThickness() : 0;
}

bool CZAVPlao::SamePlacementAs(const CZAVPlao* o) const {
  return o && rec_.EC == o->rec_.EC && rec_.EZ == o->rec_.EZ && rec_.DR == o->rec_.DR && GetPlaoKind() == o->GetPlaoKind();
}

int CZAVPlao::HasLoad(int index) const { return std::find(loads_.begin(), loads_.end(), index) != loads_.end() ? 1 : 0; }

// --- own loads ---

// The defaults are those of the slab's own storey (the current one only when it has none):
// a slab on another storey must not take the defaults of the storey on screen.
void CZAVPlao::GetDeadLive(double& dead, double& live, int writeBack) {
  enum Mark { kNone, kDefault, kMissing };
  auto read = [this](const wchar_t* key, double& out) {
    const zavND::CProperty* p = Named(this, key);
    if (!p) return kMissing;
    if (!p->IsReal()) return kNone;
    out = p->GetDoubleVal();
    return IsUnset(out) ? kDefault : kNone;
  };
  const Mark d = read(L"deadld", dead), l = read(L"liveld", live);
  if (d == kNone && l == kNone) return;
  const CZAVBzcInfo* floor = GetStdFloorInfo();
  if (!floor) floor = CModelProject::GetCurrentBzc();
  double fd = 0, fl = 0;
  if (floor) floor->GetDeadLive(fd, fl);
  auto apply = [this, writeBack](Mark m, const wchar_t* key, double& out, double def) {
    if (m == kNone) return;
    out = def;
    if (writeBack && m == kDefault) SetDoubleProperty(this, key, def, Named(this, key)->GetInherit());
  };
  apply(d, L"deadld", dead, fd);
  apply(l, L"liveld", live, fl);
}

void CZAVPlao::SetDeadLive(double dead, double live) {
  if (dead < 9998 || dead > 10000) SetDoubleProperty(this, L"deadld", dead, 1);
  if (live < 9998 || live > 10000) SetDoubleProperty(this, L"liveld", live, 1);
}

void CZAVPlao::GetOwnDeadLive(double& dead, double& live) const {
  if (const zavND::CProperty* p = Named(this, L"deadld"); p && p->IsReal()) dead = p->GetDoubleVal();
  if (const zavND::CProperty* p = Named(this, L"liveld"); p && p->IsReal()) live = p->GetDoubleVal();
}

void CZAVPlao::SetOwnDeadLive(double dead, double live) {
  SetDoubleProperty(this, L"deadld", dead, 1);
  SetDoubleProperty(this, L"liveld", live, 1);
}

int CZAVPlao::GetCivilDefenceLoad(double& value) const {
  value = 0.0;
  if (const zavND::CProperty* p = Named(this, L"roomrf")) {
    value = p->GetDoubleVal();
    return 1;
  }
  if (const zavND::CProperty* p = Named(GetStdFloorInfo(), L"dbrfdxhz")) {
    value = p->GetDoubleVal();
    return 1;
  }
  return 0;
}

// --- texts and comparison ---

CString CZAVPlao::GetFloorText() const {
  CString s;
  s.Format(L"%s 类型:%d 偏轴距:%d 顶标高:%d", GetPlaoKindText(GetPlaoKind()).GetString(), GetDefinitionNo(), rec_.EC,
           rec_.EZ);
  return s;
}

// The side (DR) is compared as well: a slab moved to the other side of its grid line is a
// different slab. Only the sign counts, 0 as positive.
int CZAVPlao::CompareWith(const CZAVEntity* other, CString* message) const {
  if (message) message->Empty();
  const CZAVPlao* o = CZAVPlao::Cast(other);
  if (!o) return 0;
  std::vector<CString> lines;
  auto add = [&lines](const wchar_t* label, int a, int b) {
    CString s;
    s.Format(L"%s: 当前工程:%d  对比工程:%d", label, a, b);
    lines.push_back(s);
  };
  if (rec_.EC != o->rec_.EC) add(L"定位距离", rec_.EC, o->rec_.EC);
  if (rec_.EZ != o->rec_.EZ) add(L"顶部标高", rec_.EZ, o->rec_.EZ);
  if ((rec_.DR < 0) != (o->rec_.DR < 0)) add(L"布置方向", rec_.DR < 0 ? -1 : 1, o->rec_.DR < 0 ? -1 : 1);
  if (GetPlaoKind() != o->GetPlaoKind())
    lines.push_back(L"悬挑板类型: 当前工程:" + GetPlaoKindName(GetPlaoKind()) + L"  对比工程:" +
                    GetPlaoKindName(o->GetPlaoKind()));
  CString special;
  if (!CompareSpecialParams(other, special) && !special.IsEmpty()) lines.push_back(special);
  if (message)
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i) *message += L"\n";
      *message += lines[i];
    }
  return lines.empty() ? 1 : 0;
}

// --- links ---

void CZAVPlao::RefreshID(CModelProject* project) {
  CZAVEntity::RefreshID(project);
  CModelProject* p = project ? project : g_pModelProject;
  if (!p) return;
  const CZAVEntity* d = p->GetByIndex<CZAVEntity>(defIndex_);
  defId_ = d ? d->GetID() : 0;
  const CZAVEntity* g = p->GetByIndex<CZAVGrid>(rec_.GrididNew);
  rec_.GridID = g ? g->GetID() : 0;
  const CZAVEntity* deck = p->GetByIndex<CZAVEntity>(rec_.SteelSlabDefidNew);
  rec_.SteelSlabDefID = deck ? deck->GetID() : 0;
}

// A slab that no reference shows is queued only when its storey has been assembled (has
// references of anything): on a storey not yet assembled every slab would be queued.
int CZAVPlao::CheckBeforeChange(int) {
  if (isErased()) return 1;
  const CZAVGrid* g = GetGrid();
  bool sound = g && g->HasMemberID(GetBlockIdIndex(this)) && GetDef();
  if (GetCiteCount() == 0) {
    const CZAVGrid* anyGrid = g;
    if (!anyGrid || anyGrid->GetCiteCount() != 0) sound = false;
  }
  if (sound) return 1;
  if (g_plaoRemovalQueue) g_plaoRemovalQueue(this);
  return 0;
}

void CZAVPlao::Remove(std::vector<CZAVEntity*>* removed, int gridUpdate, int removedGrid) {
  if (isErased()) return;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite(true, true);
  const int self = GetBlockIdIndex(this);
  if (gridUpdate)
    if (CZAVGrid* g = GetGrid(); g && GetBlockIdIndex(g) != removedGrid) g->RemoveMemberID(self);
  for (int idx : ZavIndexList(loads_))
    if (CZAVEntity* l = GetEntityByIndexInOwnerDb(this, idx); IsLiveBlock(l)) l->Remove(removed, 1, self);
  loads_.clear();
  if (opened) Close();
  if (removed) removed->push_back(this);
  Destroy();
}

// --- stored form ---

void CZAVPlao::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  zavND::clsAppPlao& r = rec_;
  if (f.IsStoring()) {
    f << std::int32_t(defId_) << std::int32_t(r.GridID) << std::int32_t(r.EC) << std::int32_t(r.EZ)
      << std::int32_t(r.DR) << std::int32_t(r.SteelSlabDefID) << std::int32_t(r.SteelSlabAngle)
      << std::int32_t(r.SteelSlabDefID) << r.WetConcreteWeight << r.ConstructionLoad << r.SteelSlabParam4
      << std::uint32_t(r.GrididNew) << std::uint32_t(defIndex_) << std::uint32_t(r.SteelSlabDefidNew)
      << std::int32_t(0);
    zavent::WriteIndexList(f, loads_);
    return;
  }
  const int v = f.GetSPVersion();
  zavND::clsAppPlao n = rec_;
  std::int32_t defId = defId_;
  std::uint32_t defIndex = static_cast<std::uint32_t>(defIndex_);
  f >> defId >> n.GridID >> n.EC >> n.EZ >> n.DR;
  if (v >= kDeckVersion) f >> n.SteelSlabDefID >> n.SteelSlabAngle >> n.SteelSlabDefID >> n.WetConcreteWeight >> n.ConstructionLoad >> n.SteelSlabParam4;
  if (v >= kIndexVersion) {
    std::uint32_t g, d;
    f >> g >> defIndex >> d;
    n.GrididNew = static_cast<int>(g), n.SteelSlabDefidNew = static_cast<int>(d);
  }
  if (v >= kReservedVersion) {
    std::int32_t reserved;
    f >> reserved;
  }
  ZavIndexList loads = loads_;
  if (v >= kLoadsVersion && !zavent::ReadIndexList(f, loads, kMaxStoredLoads)) return;
  if (f.IsBad()) return;
  rec_ = n;
  defId_ = defId;
  defIndex_ = static_cast<int>(defIndex);
  loads_.swap(loads);
}

// --- data model ---

zavND::CZavData_Plao* CZAVPlao::ToDataModel(zavND::CZavData_Plao* data) const {
  if (!data) {
    data = new zavND::CZavData_Plao(static_cast<zavND::IdNew>(GetBlockIdIndex(this)), GetID(),
                                    static_cast<zavND::IdNew>(GetFloorIndex()), GetFloorID());
    data->SetDefidNew(static_cast<zavND::IdNew>(defIndex_));
    data->SetDefID(defId_);
  }
  data->GetDataRef() = rec_;
  data->GetDataRef().LoadList.assign(loads_.begin(), loads_.end());
  zavdef::CopyPropertiesToData(this, data);
  return data;
}

int CZAVPlao::LoadFromData(const zavND::CZavData_Base* data) {
  zavdef::WriteBracket bracket(this);
  if (const auto* src = zavND::CZavData_Plao::Cast(data)) {
    rec_ = src->GetDataRef();
    loads_.assign(rec_.LoadList.begin(), rec_.LoadList.end());
    rec_.LoadList.clear();
    zavdef::CopyPropertiesFromData(this, src);
    defId_ = src->GetDefID();
    defIndex_ = static_cast<int>(src->GetDefidNew());
  }
  return 1;
}

// The loads are mapped as well as the definition, grid and deck: unmapped they would name
// blocks of the other project.
int CZAVPlao::ReadFromDataMapped(const zavND::CZavData_Base* data, const void* mapPtr) {
  if (!zavND::CZavData_Plao::Cast(data)) return 0;
  std::unique_ptr<zavND::CZavData_Plao> copy(static_cast<zavND::CZavData_Plao*>(data->Clone()));
  if (const auto* map = static_cast<const CadIndexRemap*>(mapPtr)) {
    auto remap = [map](unsigned v) {
      unsigned out = v;
      return map->GetNewId(v, out) ? out : v;
    };
    zavND::clsAppPlao& r = copy->GetDataRef();
    copy->SetDefidNew(remap(copy->GetDefidNew()));
    r.GrididNew = static_cast<int>(remap(static_cast<unsigned>(r.GrididNew)));
    r.SteelSlabDefidNew = static_cast<int>(remap(static_cast<unsigned>(r.SteelSlabDefidNew)));
    for (auto& l : r.LoadList) l = remap(l);
  }
  return LoadFromData(copy.get());
}
