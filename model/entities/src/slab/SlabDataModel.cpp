// The slab and the data model: the record out and back, merged slabs mapped, the values a
// re-formed slab takes over, and the named properties the slab answers.
#include <memory>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <beam/ZAVBeam.h>
#include <definitions/DefinitionFrame.h>
#include <slab/ZAVSlab.h>
#include <zavND/slab.h>

namespace {

const zavND::CProperty* FindNamed(const CZAVEntity* e, const wchar_t* name) {
  if (!e) return nullptr;
  for (const auto& p : e->GetProperties())
    if (p.GetName().CompareNoCase(name) == 0) return &p;
  return nullptr;
}

}  // namespace

zavND::CZavData_Slab* CZAVSlab::ToDataModel(zavND::CZavData_Slab* data) const {
  if (!data)
    data = new zavND::CZavData_Slab(static_cast<zavND::IdNew>(GetBlockIdIndex(this)), GetID(),
                                    static_cast<zavND::IdNew>(GetFloorIndex()), GetFloorID());
  data->GetDataRef() = rec_;
  auto& loads = data->GetLoadListRef();
  loads.assign(rec_.LoadList.begin(), rec_.LoadList.end());
  zavdef::CopyPropertiesToData(this, data);
  return data;
}

// Besides the four lists, the definition indexes are mapped: left as they were, they would
// bind this project's blocks at those indexes (or drop the hollow slab) on the next refresh.
int CZAVSlab::ReadFromDataMapped(const zavND::CZavData_Base* data, const void* mapPtr) {
  if (!zavND::CZavData_Slab::Cast(data)) return 0;
  std::unique_ptr<zavND::CZavData_Slab> copy(static_cast<zavND::CZavData_Slab*>(data->Clone()));
  if (const auto* map = static_cast<const CadIndexRemap*>(mapPtr)) {
    auto remap = [map](unsigned v) {
      unsigned out = v;
      return map->GetNewId(v, out) ? out : v;
    };
    zavND::clsAppSlab& r = copy->GetDataRef();
    for (auto& l : copy->GetLoadListRef()) l = remap(l);
    for (int& g : r.GridIndices) g = static_cast<int>(remap(static_cast<unsigned>(g)));
    for (auto& h : r.HoleList) h = remap(h);
    for (auto& m : r.MemberList) m = remap(m);
    r.HollowDefIndex = remap(r.HollowDefIndex);
    for (auto& i : r.PrecastDefIndices) i = remap(i);
    for (auto& p : r.ArrangedPrecastSlabs) p.DefIndex = remap(p.DefIndex);
    r.DeckDefIndex = remap(r.DeckDefIndex);
  }
  ApplyDataModel(copy.get());
  return 1;
}

int CZAVSlab::ApplyDataModel(const zavND::CZavData_Base* data) {
  zavdef::WriteBracket bracket(this);
  if (const auto* src = zavND::CZavData_Slab::Cast(data)) {
    static_cast<zavND::clsAppSlab&>(rec_) = src->GetDataRef();
    const auto& loads = src->GetLoadListRef();
    rec_.LoadList.assign(loads.begin(), loads.end());
    zavdef::CopyPropertiesFromData(this, src);
  }
  RefreshID(g_pModelProject);
  return 1;
}

void CZAVSlab::SetFromDataModel(const zavND::CZavData_Base* data) {
  const auto* src = zavND::CZavData_Slab::Cast(data);
  if (!src) return;
  zavdef::CopyPropertiesFromData(this, src);
  CopySlabValues(rec_, src->GetDataRef());
}

void CZAVSlab::RefreshID(CModelProject* project) {
  CZAVEntity::RefreshID(project);
  CModelProject* p = project ? project : g_pModelProject;
  if (!p) return;
  rec_.GridIDs.resize(rec_.GridIndices.size());
  for (size_t k = 0; k < rec_.GridIndices.size(); ++k) {
    const CZAVGrid* g = p->GetByIndex<CZAVGrid>(rec_.GridIndices[k]);
    rec_.GridIDs[k] = g ? g->GetID() : -1;
  }
  if (const CZAVEntity* d = p->GetByIndex<CZAVEntity>(static_cast<int>(rec_.DeckDefIndex))) rec_.DeckDefID = d->GetID();
  for (int i = 0; i < 3; ++i)
    if (const CZAVEntity* d = p->GetByIndex<CZAVEntity>(static_cast<int>(rec_.PrecastDefIndices[i])))
      rec_.PrecastDefIDs[i] = d->GetID();
  const CZAVEntity* hollow = p->GetByIndex<CZAVEntity>(static_cast<int>(rec_.HollowDefIndex));
  rec_.HollowDefID = hollow ? hollow->GetID() : 0;
}

int CZAVSlab::GetCivilDefenceLoad(double& value) const {
  value = 0.0;
  if (const zavND::CProperty* own = FindNamed(this, L"roomrf"); own && own->IsReal()) {
    value = own->GetDoubleVal();
    return 1;
  }
  if (const zavND::CProperty* floor = FindNamed(GetStdFloorInfo(), L"dbrfdxhz"); floor && floor->IsReal()) {
    value = floor->GetDoubleVal();
    return 2;
  }
  return 0;
}

int CZAVSlab::IsPoolMember() const {
  const zavND::CProperty* p = FindNamed(this, L"PoolGJ");
  return p && p->IsInt() && p->GetIntVal() == 1 ? 1 : 0;
}
