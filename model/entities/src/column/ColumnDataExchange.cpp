// Column: copies to and from the data model, and the change requests other modules leave on
// it as custom properties.
#include <cmath>
#include <memory>

#include <ModelProject.h>
#include <testkit/transcript.h>

#include "base/EntityProperties.h"
#include "MergeRemap.h"
#include "column/ZAVColumn.h"
#include "DataConverter.h"
#include "definitions/ZAVColumnDef.h"
#include "defservices/DefinitionReuse.h"

namespace {

PrecastComponentService g_precast;

int Round(double v) { return static_cast<int>(std::lround(v)); }

// Reads value i of a request vector; false when the vector is too short. The vectors come
// from other modules: a short one is left on the column, never read past its end.
bool At(const std::vector<double>& v, std::size_t i, double& out) {
  if (i >= v.size()) return false;
  out = v[i];
  return true;
}

// CHG_SECT: shape 1 (B, H, material before the last) or 3 (diameter). False: leave it.
bool ApplySectionChange(CZAVColumn* c, const std::vector<double>& v) {
  double k = 0, a = 0, b = 0, m = 0;
  if (!At(v, 0, k)) return false;
  const int kind = Round(k);
  int bw = 0, h = 0, mat = 0;
  if (kind == 1) {
    if (v.size() < 4 || !At(v, 1, a) || !At(v, 2, b) || !At(v, v.size() - 2, m)) return false;
    bw = static_cast<int>(a);
    h = static_cast<int>(b);
    mat = static_cast<int>(m);
  } else if (kind == 3) {
    if (!At(v, 1, a)) return false;
    bw = static_cast<int>(a);
  } else {
    return false;
  }
  int id = 0;
  CZAVColumnDef* def = FindOrAddColumnDef(kind, bw, h, 0, 0, 0, 0, 0, mat, 0, id, 1, CString());
  if (!def) return false;
  c->SetDefinition(GetBlockIdIndex(def), def->GetID());
  return true;
}

// MPC_COL: create, update or remove the column's precast component. False: leave it.
bool ApplyPrecastChange(CZAVColumn* c, const std::vector<double>& v) {
  double k = 0, p0 = 0, cut = 0;
  if (!At(v, 0, k) || !At(v, 1, p0) || !At(v, 2, cut)) return false;
  const int mode = Round(k);
  std::vector<int> values = {Round(p0), std::max(0, Round(c->GetAxisLength() - cut))};
  const int comp = c->GetPrefabIndex();
  if (comp == -1) {
    // A removal request (mode 0 or below) on a column without a component has nothing to do:
    // creating one would turn the column precast.
    if (mode <= 0) return true;
    if (!g_precast.create) return false;
    const int created = g_precast.create(c, values);
    if (created != -1) c->SetPrefabIndex(created);
    return true;
  }
  if (mode > 0) {
    if (!g_precast.setValues) return false;
    if (k > 1) values[1] = Round(v.back());
    g_precast.setValues(comp, values);
    return true;
  }
  if (!g_precast.destroy) return false;
  c->SetPrefabIndex(-1);
  g_precast.destroy(comp);
  return true;
}

}  // namespace

void SetPrecastComponentService(const PrecastComponentService& service) { g_precast = service; }

zavND::CZavData_Column* CZAVColumn::ToDataModel(zavND::CZavData_Column* data) const {
  if (!data)
    data = new zavND::CZavData_Column(static_cast<zavND::IdNew>(GetBlockIdIndex(this)), GetID(),
                                      static_cast<zavND::IdNew>(GetFloorIndex()), GetFloorID(), defIndex_, defId_);
  data->GetDataRef() = rec_;
  auto& loads = data->GetLoadListRef();
  loads.clear();
  for (int l : loads_) loads.push_back(static_cast<zavND::IdNew>(l));
  CopyPropertiesToData(this, data);
  return data;
}

int CZAVColumn::ReadDataModel(const zavND::CZavData_Base* data) {
  const bool opened = !IsBlockOpenForWrite(this) && OpenforWrite();
  if (const auto* d = zavND::CZavData_Column::Cast(data)) {
    AssignRecordFromData(d);
    CopyPropertiesFromData(this, d);
    loads_.assign(d->GetLoadListRef().begin(), d->GetLoadListRef().end());
    defId_ = d->GetDefID();
    defIndex_ = d->GetDefidNew();
  }
  if (opened) Close();
  return 1;
}

void CZAVColumn::AssignRecordFromData(const zavND::CZavData_Base* data) {
  const auto* d = zavND::CZavData_Column::Cast(data);
  if (!d) return;
  rec_ = d->GetDataRef();
  rec_.LoadList.clear();
}

int CZAVColumn::FromDataModel(const zavND::CZavData_Base* data, const CadIndexRemap* map) {
  if (!zavND::CZavData_Column::Cast(data)) return 0;
  std::unique_ptr<zavND::CZavData_Column> clone(zavND::CZavData_Column::Cast(data->Clone()));
  auto remap = [map](zavND::IdNew v) { return RemapCadIndex(map, v); };
  for (auto& l : clone->GetLoadListRef()) l = remap(l);
  clone->SetDefidNew(remap(clone->GetDefidNew()));
  zavND::clsAppColumn& r = clone->GetDataRef();
  for (zavND::IdNew* p : {&r.NodeidNew, &r.CapDefidNew, &r.FootDefidNew, &r.JGidNew, &r.YZGJidNew}) *p = remap(*p);
  return ReadDataModel(clone.get());
}

int CZAVColumn::ReadFromDataMapped(const zavND::CZavData_Base* data, const void* map) {
  return FromDataModel(data, static_cast<const CadIndexRemap*>(map));
}

void CZAVColumn::ApplyChangeRequests(CZAVColumn* c, int& changed, int mode) {
  if (!c) return;
  auto& props = c->GetPropertiesRef();
  for (std::size_t k = 0; k < props.size();) {
    const zavND::CProperty& p = props[k];
    bool remove = false;
    if (mode == 0 && p.GetName().CompareNoCase(L"CHG_SECT") == 0 && p.IsVector()) {
      changed = 1;
      const std::vector<double> v = p.GetDataVect();
      const bool opened = !IsBlockOpenForWrite(c) && c->OpenforWrite();
      remove = ApplySectionChange(c, v);
      if (opened) c->Close();
    } else if (mode == 0 && p.GetName().CompareNoCase(L"CHG_AG") == 0 && p.GetType() == zavND::CProperty::kReal) {
      changed = 1;
      const bool opened = !IsBlockOpenForWrite(c) && c->OpenforWrite();
      c->SetAG(p.GetDoubleVal());
      remove = true;
      if (opened) c->Close();
    } else if (mode == 1 && p.GetName().CompareNoCase(L"MPC_COL") == 0 && p.IsVector()) {
      changed = 1;
      const std::vector<double> v = p.GetDataVect();
      const bool opened = !IsBlockOpenForWrite(c) && c->OpenforWrite();
      remove = ApplyPrecastChange(c, v);
      if (!remove && (!g_precast.create || !g_precast.setValues || !g_precast.destroy))
        zavplat::Transcript::Instance().Record(L"log", L"precast column components: not available");
      if (opened) c->Close();
    }
    if (remove)
      props.erase(props.begin() + static_cast<std::ptrdiff_t>(k));
    else
      ++k;
  }
}

void CZAVColumn::SetPVMark(CZAVColumn* c, int index, int value) {
  if (c && (index == 0 || index == 1)) SetIntProperty(c, index == 0 ? L"PVColmKind" : L"PVColmLoc", value, 1);
}

int CZAVColumn::GetPVMark(const CZAVColumn* c, int index) {
  if (!c || (index != 0 && index != 1)) return 0;
  int type = 0, i = 0, inherit = 0;
  double r = 0;
  GetProperty(c, index == 0 ? L"PVColmKind" : L"PVColmLoc", type, i, r, inherit);
  return type == zavND::CProperty::kInt ? i : 0;
}

namespace {

void SetSpColmValue(CZAVColumn* c, std::size_t pos, double value) {
  if (!c) return;
  int type = 0, i = 0, inherit = 0;
  double r = 0;
  std::vector<double> v;
  FindProperty(c, L"SpColm", type, i, r, inherit, v);
  if (type != zavND::CProperty::kVector) {
    v.assign(23, 0.0);
    v[4] = v[5] = -1.0;
  }
  // A shorter stored vector grows to the position instead of being written past its end.
  if (v.size() <= pos) v.resize(pos + 1, 0.0);
  v[pos] = value;
  SetVectorProperty(c, L"SpColm", v, 1);
}

}  // namespace

void CZAVColumn::SetSpColmTop(CZAVColumn* c, double value) { SetSpColmValue(c, 0, value); }

void CZAVColumn::SetSpColmBottom(CZAVColumn* c, double value) { SetSpColmValue(c, 1, value); }

namespace {
const bool kColumnConverter =
    (RegisterDataModelConverter(11, false, &ConvertEntityToData<CZAVColumn, zavND::CZavData_Column>), true);
}  // namespace
