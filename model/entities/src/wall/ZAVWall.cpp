#include "wall/ZAVWall.h"

#include <memory>

#include <ModelProject.h>

#include "ZAVGrid.h"
#include "base/EntityProperties.h"
#include "base/FilterGuard.h"
#include "MergeRemap.h"
#include "wall/ZAVWallDef.h"
#include "DataConverter.h"

ZAV_ENTITY_DEFINE(CZAVWall, CZAVEntity)

namespace {

// Stored values beyond the limit are damaged: read as 0.
int Clamp(std::int32_t v) { return (v < -CZAVWall::kValueLimit || v > CZAVWall::kValueLimit) ? 0 : v; }

}  // namespace

CZAVWall::CZAVWall() = default;

CZAVWall::CZAVWall(int floorId) : CZAVEntity(floorId) {}

CZAVWall::CZAVWall(const m4vDbBlock* floorBlock) : CZAVEntity(floorBlock) {}

CZAVWall::CZAVWall(const m4vDbBlock* floorBlock, int newId, int defIndex, int gridIndex, const Placement& p)
    : CZAVEntity(floorBlock) {
  SetID(newId);
  GetIDOfIndex(defIndex, defIndex_, defId_);
  GetIDOfIndex(gridIndex, gridIndex_, gridId_);
  SetPlacement(p);
}

CZAVWall::CZAVWall(const CZAVWall& other) : CZAVEntity() { copyFrom(&other); }

void CZAVWall::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    for (int v : {defId_, gridId_, ea_, ez_, ez1_, ez2_, ea1_, ex1_, ex2_, sloping_}) f << static_cast<std::int32_t>(v);
    f << static_cast<std::uint32_t>(gridIndex_) << static_cast<std::uint32_t>(defIndex_);
    zavent::WriteIndexList(f, loads_);
    f << static_cast<std::int32_t>(ez3_) << static_cast<std::uint32_t>(prefabIndex_) << static_cast<std::int32_t>(reserved_);
    return;
  }
  const int v = f.GetSPVersion();
  std::int32_t r[10] = {};
  for (int i = 0; i < (v >= kSlopeVersion ? 10 : 6); ++i) f >> r[i];
  if (f.IsBad()) return;
  std::uint32_t grid = static_cast<std::uint32_t>(gridIndex_), def = static_cast<std::uint32_t>(defIndex_),
                prefab = static_cast<std::uint32_t>(prefabIndex_);
  std::int32_t ez3 = Clamp(r[3]), reserved = reserved_;
  ZavIndexList loads = loads_;
  if (v >= kIndexVersion) {
    f >> grid >> def;
    if (!zavent::ReadIndexList(f, loads, kMaxStoredLoads)) return;
    f >> ez3 >> prefab;
  }
  if (v >= kReservedVersion) f >> reserved;
  if (f.IsBad()) return;
  defId_ = r[0];
  gridId_ = r[1];
  ea_ = Clamp(r[2]);
  ez_ = Clamp(r[3]);
  ez1_ = Clamp(r[4]);
  ez2_ = Clamp(r[5]);
  ea1_ = r[6];
  ex1_ = r[7];
  ex2_ = r[8];
  sloping_ = r[9];
  gridIndex_ = static_cast<int>(grid);
  defIndex_ = static_cast<int>(def);
  prefabIndex_ = static_cast<int>(prefab);
  ez3_ = ez3;
  reserved_ = reserved;
  loads_.swap(loads);
}

void CZAVWall::GetPlacement(int& defId, int& gridId, int& ea, int& ez, int& ez1, int& ez2, int& sloping, int& ea1,
                            int& ex1, int& ex2) const {
  defId = defId_;
  gridId = gridId_;
  ea = ea_;
  ez = ez_;
  ez1 = ez1_;
  ez2 = ez2_;
  sloping = sloping_;
  ea1 = ea1_;
  ex1 = ex1_;
  ex2 = ex2_;
}

void CZAVWall::SetPlacementAll(int defId, int ea, int ez, int ez1, int ez2, int sloping, int ea1, int ex1, int ex2) {
  defId_ = defId;
  ea_ = ea;
  ez_ = ez;
  ez1_ = ez1;
  ez2_ = ez2;
  sloping_ = sloping;
  ea1_ = ea1;
  ex1_ = ex1;
  ex2_ = ex2;
}

void CZAVWall::SetPlacement(const Placement& p) {
  SetPlacementAll(defId_, p.EA, p.EZ, p.EZ1, p.EZ2, p.sloping, p.EA1, p.EX1, p.EX2);
  ez3_ = p.EZ3;
}

CZAVWall::Placement CZAVWall::GetPlacementValues() const {
  return {ea_, ez_, ez1_, ez2_, sloping_, ea1_, ex1_, ex2_, ez3_};
}

CZAVGrid* CZAVWall::GetGrid() const { return CZAVGrid::Cast(GetEntityByIndexInOwnerDb(this, gridIndex_)); }

CZAVWallDef* CZAVWall::GetWallDef() const { return CZAVWallDef::Cast(GetEntityByIndexInOwnerDb(this, defIndex_)); }

int CZAVWall::GetThickness() const {
  const CZAVWallDef* d = GetWallDef();
  return d ? d->GetThickness() : 0;
}

int CZAVWall::GetDefinitionNo() const {
  const CZAVWallDef* d = GetWallDef();
  return d ? d->GetNo() : 0;
}

int CZAVWall::GetSectionKind() const {
  const CZAVWallDef* d = GetWallDef();
  return d ? d->GetSectionKind() : 0;
}

int CZAVWall::GetMaterial() const {
  const CZAVWallDef* d = GetWallDef();
  return d ? d->GetMaterial() : 0;
}

void CZAVWall::RefreshID(CModelProject* project) {
  CZAVEntity::RefreshID(project);
  CModelProject* p = project ? project : g_pModelProject;
  if (!p) return;
  const CZAVEntity* def = p->GetByIndex<CZAVEntity>(defIndex_);
  defId_ = def ? def->GetID() : 0;
  const CZAVGrid* grid = p->GetByIndex<CZAVGrid>(gridIndex_);
  gridId_ = grid ? grid->GetID() : 0;
}

void CZAVWall::SetGrid(const m4vDbBlock* grid) {
  if (grid) GetBlockIndexAndID(grid, gridIndex_, gridId_);
}

void CZAVWall::RelinkGrid(int code, CZAVGrid* grid) {
  if (code != 2 || !grid) return;
  SetGrid(grid);
  grid->AddMemberID(GetBlockIdIndex(this));
}

zavND::CZavData_Wall* CZAVWall::ToDataModel(zavND::CZavData_Wall* data) const {
  if (!data)
    data = new zavND::CZavData_Wall(static_cast<zavND::IdNew>(GetBlockIdIndex(this)), GetID(),
                                    static_cast<zavND::IdNew>(GetFloorIndex()), GetFloorID(),
                                    static_cast<zavND::IdNew>(defIndex_), defId_);
  zavND::clsAppWall& r = data->GetDataRef();
  r.GridID = gridId_;
  r.EA = ea_;
  r.EZ = ez_;
  r.EZ1 = ez1_;
  r.EZ2 = ez2_;
  r.EA1 = ea1_;
  r.EX1 = ex1_;
  r.EX2 = ex2_;
  r.EZ3 = ez3_;
  r.Sloping = sloping_;
  r.NegEZ = -ez_;
  r.GrididNew = static_cast<zavND::IdNew>(gridIndex_);
  r.YZGJidNew = static_cast<zavND::IdNew>(prefabIndex_);
  auto& loads = data->GetLoadListRef();
  loads.assign(loads_.begin(), loads_.end());
  CopyPropertiesToData(this, data);
  return data;
}

int CZAVWall::FromDataModel(const zavND::CZavData_Base* data) {
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  if (const auto* d = zavND::CZavData_Wall::Cast(data)) {
    const zavND::clsAppWall& r = d->GetDataRef();
    gridIndex_ = static_cast<int>(r.GrididNew);
    gridId_ = r.GridID;
    SetEA(r.EA);
    SetEZ(r.EZ);
    ez1_ = r.EZ1;
    ez2_ = r.EZ2;
    ea1_ = r.EA1;
    ex1_ = r.EX1;
    ex2_ = r.EX2;
    ez3_ = r.EZ3;
    sloping_ = r.Sloping;
    prefabIndex_ = static_cast<int>(r.YZGJidNew);
    defId_ = d->GetDefID();
    defIndex_ = static_cast<int>(d->GetDefidNew());
    loads_.assign(d->GetLoadListRef().begin(), d->GetLoadListRef().end());
    CopyPropertiesFromData(this, d);
  }
  if (opened) Close();
  return 1;
}

int CZAVWall::FromDataModelMapped(const zavND::CZavData_Base* data, const CadIndexRemap* map) {
  if (!zavND::CZavData_Wall::Cast(data)) return 0;
  std::unique_ptr<zavND::CZavData_Wall> clone(zavND::CZavData_Wall::Cast(data->Clone()));
  auto remap = [map](zavND::IdNew v) { return RemapCadIndex(map, v); };
  for (auto& l : clone->GetLoadListRef()) l = remap(l);
  clone->SetDefidNew(remap(clone->GetDefidNew()));
  // The grid and precast links are mapped as well (as an opening's are): an unmapped index
  // would point into the other project.
  zavND::clsAppWall& r = clone->GetDataRef();
  r.GrididNew = remap(r.GrididNew);
  r.YZGJidNew = remap(r.YZGJidNew);
  return FromDataModel(clone.get());
}

int CZAVWall::ReadFromDataMapped(const zavND::CZavData_Base* data, const void* map) {
  return FromDataModelMapped(data, static_cast<const CadIndexRemap*>(map));
}

namespace {
const bool kWallConverter =
    (RegisterDataModelConverter(1, false, &ConvertEntityToData<CZAVWall, zavND::CZavData_Wall>), true);
}  // namespace
