#include "base/KindDispatch.h"

#include <map>
#include <utility>

#include <ZAVEntity.h>
#include <beam/ZAVBeam.h>
#include <zavND/elements.h>

#include "base/ChangeRecording.h"
#include "kinds/KindNames.h"

namespace {

constexpr std::pair<int, const wchar_t*> kEitherGroup[] = {
    {65, L"CZAVSlab"}, {82, L"CZAVSkin"},  {90, L"CZAVJG"},   {95, L"CZAVMidSlab"},
    {101, L"jcEntRaft"}, {-3, L"CZAVAxis"}, {-2, L"CZAVGrid"}, {-1, L"CZAVNode"},
};

constexpr int kConvertingKinds[] = {1, 11, 12, 13, 14, 21, 22, 41, 62, 71, 87, 95, 96, 104, 108, 169, -2, -1};

bool OfClass(const m4vDbBlock* block, const wchar_t* name) {
  if (!block || !name) return false;
  const vDrawRxClass* cls = zavplat::FindRxClass(CString(name));
  return cls && block->isKindOf(cls);
}

std::map<std::pair<int, bool>, DataModelConverter>& Converters() {
  static std::map<std::pair<int, bool>, DataModelConverter> converters;
  return converters;
}

zavND::CZavData_Base* BeamToData(const m4vDbBlock* block, zavND::CZavData_Base* data) {
  const CZAVBeam* beam = CZAVBeam::Cast(block);
  if (!beam || beam->GetKind() != 12) return nullptr;
  auto* target = data ? dynamic_cast<zavND::CZavData_Beam*>(data) : nullptr;
  if (data && !target) return nullptr;
  return CZAVBeam::ToData(beam, target);
}

const bool kBeamConverter = (RegisterDataModelConverter(12, false, &BeamToData), true);

}  // namespace

bool IsBlockOfKind(const m4vDbBlock* block, int group, int kind) {
  if (!block) return false;
  for (const auto& [k, name] : kEitherGroup)
    if (k == kind) return OfClass(block, name);
  if (group != 1 && group != 2) return false;
  // The kind's placed-element and definition classes are those of the typed casts by kind.
  const wchar_t* name = KindClassName(kind, group == 1 ? 1 : 0);
  if (group == 2) return OfClass(block, name);
  const CZAVEntity* e = CZAVEntity::Cast(block);
  return OfClass(block, name) && e && e->GetKind() == kind;
}

void RegisterDataModelConverter(int kind, bool floor, DataModelConverter converter) {
  Converters()[{kind, floor}] = converter;
}

zavND::CZavData_Base* EntityToDataModel(const m4vDbBlock* block, zavND::CZavData_Base* data, bool floor) {
  const CZAVEntity* e = CZAVEntity::Cast(block);
  if (!e) return nullptr;
  const int kind = e->GetKind();
  if (floor ? (kind != -5 && kind != -4)
            : std::find(std::begin(kConvertingKinds), std::end(kConvertingKinds), kind) == std::end(kConvertingKinds))
    return nullptr;
  auto it = Converters().find({kind, floor});
  if (it == Converters().end()) {
    zavrec::LogNotAvailable(floor ? L"storey data-model conversion" : L"data-model conversion of this kind");
    return nullptr;
  }
  return it->second(block, data);
}
