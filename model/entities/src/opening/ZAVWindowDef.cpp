#include "opening/ZAVWindowDef.h"

#include "definitions/DefinitionFrame.h"

ZAV_ENTITY_DEFINE(CZAVWindowDef, CZAVEntity)

namespace {

// Stream order and the first version of each group (HW and OutLT come before BWB).
struct Group {
  int version;
  int zavND::clsDefWindow::*fields[8];
  int count;
};
using W = zavND::clsDefWindow;
const Group kGroups[] = {
    {0, {&W::K, &W::B, &W::H}, 3},
    {128, {&W::BWT, &W::HW, &W::OutLT}, 3},
    {129, {&W::BWB, &W::OutLB}, 2},
    {137, {&W::LZW, &W::LYW, &W::LZSW, &W::LYSW}, 4},
    {139, {&W::HSW, &W::BSW, &W::T1SW, &W::T2SW, &W::HXW, &W::BXW, &W::T1XW, &W::T2XW}, 8},
};

}  // namespace

CZAVWindowDef::CZAVWindowDef() = default;

CZAVWindowDef::CZAVWindowDef(int kind, int width, int height, int newId) : CZAVEntity(0, newId) {
  SetData(kind, width, height);
}

CZAVWindowDef::CZAVWindowDef(const CZAVWindowDef& other) : CZAVEntity() { copyFrom(&other); }

void CZAVWindowDef::SetData(int kind, int width, int height) {
  rec_.K = kind;
  rec_.B = width;
  rec_.H = height;
}

int CZAVWindowDef::IsSameAs(const CZAVWindowDef* o) const {
  if (!o) return 0;
  const W& a = rec_;
  const W& b = o->rec_;
  if (a.K != b.K || a.B != b.B || a.H != b.H || a.OutLT != b.OutLT || a.OutLB != b.OutLB) return 0;
  if (a.OutLT == 0 && a.OutLB == 0) return 1;
  for (const Group& g : kGroups)
    for (int i = 0; i < g.count; ++i)
      if (a.*g.fields[i] != b.*g.fields[i]) return 0;
  return 1;
}

void CZAVWindowDef::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsBad()) return;
  if (f.IsStoring()) {
    for (const Group& g : kGroups)
      for (int i = 0; i < g.count; ++i) f << static_cast<std::int32_t>(rec_.*g.fields[i]);
    return;
  }
  W r;  // groups the version lacks are 0
  for (const Group& g : kGroups) {
    if (f.GetSPVersion() < g.version) {
      for (int i = 0; i < g.count; ++i) r.*g.fields[i] = 0;
      continue;
    }
    for (int i = 0; i < g.count; ++i) {
      std::int32_t x = 0;
      f >> x;
      r.*g.fields[i] = x;
    }
  }
  if (!f.IsBad()) rec_ = r;
}

zavND::CZavDataDef_Window* CZAVWindowDef::ToDataModel(zavND::CZavDataDef_Window* data) const {
  if (!data) data = new zavND::CZavDataDef_Window(static_cast<zavND::IdNew>(zavdef::CadIndexOf(this)), GetID());
  data->GetDataRef() = rec_;
  data->SetName(GetName());
  zavdef::CopyPropertiesToData(this, data);
  return data;
}

int CZAVWindowDef::ReadFromData(const zavND::CZavData_Base* data) {
  return zavdef::ReadDefinitionFromData<zavND::CZavDataDef_Window>(this, data, rec_);
}
