#include "opening/ZAVWindow.h"

#include <cmath>
#include <memory>

#include <ModelProject.h>

#include "ZAVGrid.h"
#include "base/EntityProperties.h"
#include "base/FilterGuard.h"
#include "MergeRemap.h"
#include "opening/ZAVWindowDef.h"
#include "wall/ZAVWall.h"
#include "DataConverter.h"

ZAV_ENTITY_DEFINE(CZAVWindow, CZAVEntity)

CZAVWindow::CZAVWindow() = default;

CZAVWindow::CZAVWindow(int floorId) : CZAVEntity(floorId) {}

CZAVWindow::CZAVWindow(const m4vDbBlock* floorBlock, int newId, int defIndex, int gridIndex, int ec, int ez)
    : CZAVEntity(floorBlock) {
  SetID(newId);
  GetIDOfIndex(defIndex, defIndex_, defId_);
  int grid = -1, gridId = 0;
  GetIDOfIndex(gridIndex, grid, gridId);
  rec_.GrididNew = static_cast<zavND::IdNew>(grid);
  rec_.GridID = gridId;
  rec_.EC = ec;
  rec_.EZ = ez;
}

CZAVWindow::CZAVWindow(const CZAVWindow& other) : CZAVEntity() { copyFrom(&other); }

void CZAVWindow::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    f << static_cast<std::int32_t>(defId_) << static_cast<std::int32_t>(rec_.GridID) << static_cast<std::int32_t>(rec_.EC)
      << static_cast<std::int32_t>(rec_.EZ) << static_cast<std::uint32_t>(defIndex_)
      << static_cast<std::uint32_t>(rec_.GrididNew) << static_cast<std::uint32_t>(rec_.FillWallidNew);
    zavent::WriteIndexList(f, loads_);
    f << static_cast<std::int32_t>(rec_.DR);
    return;
  }
  const int v = f.GetSPVersion();
  std::int32_t defId = 0, gridId = 0, ec = 0, ez = 0;
  f >> defId >> gridId >> ec >> ez;
  if (f.IsBad()) return;
  std::uint32_t def = static_cast<std::uint32_t>(defIndex_), grid = rec_.GrididNew, filler = rec_.FillWallidNew;
  ZavIndexList loads = loads_;
  std::int32_t dr = rec_.DR;
  if (v > 100) {
    f >> def >> grid >> filler;
    if (!zavent::ReadIndexList(f, loads, kMaxStoredLoads)) return;
  }
  if (v >= kSideVersion) f >> dr;
  if (f.IsBad()) return;
  defId_ = defId;
  rec_.GridID = gridId;
  rec_.EC = ec;
  rec_.EZ = ez;
  defIndex_ = static_cast<int>(def);
  rec_.GrididNew = grid;
  rec_.FillWallidNew = filler;
  rec_.DR = dr;
  loads_.swap(loads);
}

void CZAVWindow::SetPlacement(int defIndex, int ec, int ez) {
  defIndex_ = defIndex;
  rec_.EC = ec;
  rec_.EZ = ez;
}

void CZAVWindow::SetPlacementByID(int defId, int ec, int ez) {
  defId_ = defId;
  rec_.EC = ec;
  rec_.EZ = ez;
}

void CZAVWindow::GetPlacement(int& defId, int& gridId, int& ec, int& ez) const {
  defId = defId_;
  gridId = rec_.GridID;
  ec = rec_.EC;
  ez = rec_.EZ;
}

CZAVGrid* CZAVWindow::GetGrid() const { return CZAVGrid::Cast(GetEntityByIndexInOwnerDb(this, GetGridIndex())); }

CZAVWindowDef* CZAVWindow::GetDefinition() const {
  return CZAVWindowDef::Cast(GetEntityByIndexInOwnerDb(this, defIndex_));
}

int CZAVWindow::GetDefWidth() const {
  const CZAVWindowDef* d = GetDefinition();
  return d ? d->GetWidth() : 0;
}

int CZAVWindow::GetDefHeight() const {
  const CZAVWindowDef* d = GetDefinition();
  return d ? d->GetHeight() : 0;
}

int CZAVWindow::GetDefinitionNo() const {
  const CZAVWindowDef* d = GetDefinition();
  return d ? d->GetNo() : 0;
}

int CZAVWindow::GetSectionKind() const {
  const CZAVWindowDef* d = GetDefinition();
  return d ? d->GetSectionKind() : 0;
}

CZAVWall* CZAVWindow::GetWall() const {
  const CZAVGrid* g = GetGrid();
  if (!g) return nullptr;
  for (unsigned idx : g->GetMemberIDs())
    if (auto* w = CZAVWall::Cast(GetEntityByIndexInOwnerDb(this, static_cast<int>(idx))))
      if (w->GetKind() == 1) return w;
  return nullptr;
}

int CZAVWindow::CentreAlong(double length, int width, int ec) {
  if (ec >= 1) return static_cast<int>(width * 0.5) + ec;
  if (ec < 0) return static_cast<int>(length + ec - width * 0.5);
  return static_cast<int>(length * 0.5);
}

double CZAVWindow::GetStartOffset(double length) const {
  const int w = GetDefWidth();
  if (rec_.EC == 0) return length * 0.5 - w * 0.5;
  if (rec_.EC > 0) return rec_.EC;
  return length - w + rec_.EC;
}

void CZAVWindow::GetSpanOnGrid(int& start, int& end) const {
  start = end = 0;
  const CZAVGrid* g = GetGrid();
  const CZAVWindowDef* d = GetDefinition();
  if (!IsLiveBlock(g) || !IsLiveBlock(d)) return;
  const double length = GetCarrierLine(g).Length();
  int w = d->GetWidth(), ec = rec_.EC;
  if (w == 0) {
    w = static_cast<int>(length);
    ec = 0;
  }
  const int c = CentreAlong(length, w, ec);
  start = c - w / 2;
  end = c + w / 2;
}

bool CZAVWindow::GetSpanPoints(double& start, double& end, double& px, double& py, double& qx, double& qy) const {
  if (IsInFillerWall() && GetGridIndex() == -1) return false;  // filler-wall carriers come with filler walls
  const CarrierLine line = GetCarrierLine(GetGrid());
  if (!line.valid) return false;
  const double length = line.Length();
  int w = GetDefWidth(), ec = rec_.EC;
  if (w == 0) {
    w = static_cast<int>(length);
    ec = 0;
  }
  const int c = CentreAlong(length, w, ec);
  start = c - w * 0.5;
  end = c + w * 0.5;
  if (!line.arc) {
    const double len = std::hypot(line.x2 - line.x1, line.y2 - line.y1);
    const double ux = len > 0 ? (line.x2 - line.x1) / len : 0, uy = len > 0 ? (line.y2 - line.y1) / len : 0;
    px = line.x1 + start * ux;
    py = line.y1 + start * uy;
    qx = line.x1 + end * ux;
    qy = line.y1 + end * uy;
    return true;
  }
  const double t0 = line.a0 * 0.0174532925 + start / line.r, t1 = line.a0 * 0.0174532925 + end / line.r;
  px = line.cx + line.r * std::cos(t0);
  py = line.cy + line.r * std::sin(t0);
  qx = line.cx + line.r * std::cos(t1);
  qy = line.cy + line.r * std::sin(t1);
  return true;
}

void CZAVWindow::BuildOutline3D(double zOffset, std::vector<m4vPoint3d>& out) const {
  out.clear();
  const CZAVWindowDef* d = GetDefinition();
  const CarrierLine line = GetCarrierLine(GetGrid());
  // An arc has no single direction: no plane outline.
  if (!d || !line.valid || line.arc) return;
  const double length = line.Length();
  int w = d->GetWidth(), ec = rec_.EC;
  // The whole-line rule of the spans: a full-width opening stays on its line.
  if (w == 0) {
    w = static_cast<int>(length);
    ec = 0;
  }
  const int h = d->GetHeight();
  double c = 0, s = 1;
  line.Direction(c, s);
  const double centre = CentreAlong(length, w, ec);
  const double b = w * 0.5;
  auto zero = [](double v) { return std::fabs(v) < 1e-6 ? 0.0 : v; };
  for (const auto& p : {std::pair<double, double>{0, h}, {0, 0}, {w, 0}, {w, h}}) {
    const double along = centre + (p.first - b);
    out.emplace_back(zero(line.x1 + along * c), zero(line.y1 + along * s), zero(rec_.EZ + zOffset + p.second));
  }
}

void CZAVWindow::RefreshID(CModelProject* project) {
  CZAVEntity::RefreshID(project);
  CModelProject* p = project ? project : g_pModelProject;
  if (!p) return;
  const CZAVEntity* def = p->GetByIndex<CZAVEntity>(defIndex_);
  defId_ = def ? def->GetID() : 0;
  const CZAVGrid* grid = p->GetByIndex<CZAVGrid>(GetGridIndex());
  rec_.GridID = grid ? grid->GetID() : 0;
}

void CZAVWindow::SetGrid(const m4vDbBlock* grid) {
  if (!grid) return;
  int idx = -1, gid = 0;
  GetBlockIndexAndID(grid, idx, gid);
  rec_.GrididNew = static_cast<zavND::IdNew>(idx);
  rec_.GridID = gid;
}

zavND::CZavData_Window* CZAVWindow::ToDataModel(zavND::CZavData_Window* data) const {
  if (!data)
    data = new zavND::CZavData_Window(static_cast<zavND::IdNew>(GetBlockIdIndex(this)), GetID(),
                                      static_cast<zavND::IdNew>(GetFloorIndex()), GetFloorID(),
                                      static_cast<zavND::IdNew>(defIndex_), defId_);
  data->GetDataRef() = rec_;
  data->GetDataRef().LoadList.assign(loads_.begin(), loads_.end());
  CopyPropertiesToData(this, data);
  return data;
}

int CZAVWindow::FromDataModel(const zavND::CZavData_Base* data) {
  const auto* d = zavND::CZavData_Window::Cast(data);
  if (!d) return 0;
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  rec_ = d->GetDataRef();
  loads_.assign(rec_.LoadList.begin(), rec_.LoadList.end());
  rec_.LoadList.clear();
  defId_ = d->GetDefID();
  defIndex_ = static_cast<int>(d->GetDefidNew());
  CopyPropertiesFromData(this, d);
  if (opened) Close();
  return 1;
}

int CZAVWindow::ReadFromDataMapped(const zavND::CZavData_Base* data, const void* mapPtr) {
  if (!zavND::CZavData_Window::Cast(data)) return 0;
  const auto* map = static_cast<const CadIndexRemap*>(mapPtr);
  std::unique_ptr<zavND::CZavData_Window> clone(zavND::CZavData_Window::Cast(data->Clone()));
  auto remap = [map](zavND::IdNew v) { return RemapCadIndex(map, v); };
  zavND::clsAppWindow& r = clone->GetDataRef();
  for (auto& l : r.LoadList) l = remap(l);
  clone->SetDefidNew(remap(clone->GetDefidNew()));
  r.GrididNew = remap(r.GrididNew);
  r.FillWallidNew = remap(r.FillWallidNew);
  return FromDataModel(clone.get());
}

namespace {
const bool kWindowConverter =
    (RegisterDataModelConverter(21, false, &ConvertEntityToData<CZAVWindow, zavND::CZavData_Window>), true);
}  // namespace
