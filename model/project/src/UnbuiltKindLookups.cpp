// Look-ups and foundation-definition helpers of the container for kinds whose entity classes
// the library does not build yet. They look nothing up that could answer wrongly: they refuse
// with null (or 0) and say that the kind is not available.
#include <string>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "plugin/ProjectServices.h"

namespace {

// The block table may hold blocks, but none of the asked class: it is not built.
template <class T>
T* NotBuiltLookup(const CModelProject& project, const wchar_t* what) {
  if (!project.GetBlockTable()) return nullptr;
  zavsvc::NotAvailable((std::wstring(L"look-up of ") + what).c_str());
  return nullptr;
}

}  // namespace

CZAVJG* CModelProject::GetJGByUid(int) const { return NotBuiltLookup<CZAVJG>(*this, L"member strengthening"); }
CZAVPetroDevice* CModelProject::GetPetroDeviceByUid(int) const {
  return NotBuiltLookup<CZAVPetroDevice>(*this, L"petrochemical equipment");
}
jcEntDJDef* CModelProject::GetDJDefByUid(int) const {
  return NotBuiltLookup<jcEntDJDef>(*this, L"isolated-footing definitions");
}
jcEntDaisDef* CModelProject::GetDaisDefByUid(int) const {
  return NotBuiltLookup<jcEntDaisDef>(*this, L"pile-cap definitions");
}
jcEntPSG* CModelProject::GetPSGByUid(int) const { return NotBuiltLookup<jcEntPSG>(*this, L"lowered slabs"); }
CZAVJG* CModelProject::GetJGByIndex(int) const { return NotBuiltLookup<CZAVJG>(*this, L"member strengthening"); }
CZAVCrane* CModelProject::GetCraneByUid(int) const { return NotBuiltLookup<CZAVCrane>(*this, L"cranes"); }
CZAVFillerWall* CModelProject::GetFillWallByUid(int) const {
  return NotBuiltLookup<CZAVFillerWall>(*this, L"filler walls");
}
ZAVArchiFillWallDef* CModelProject::GetFillWallDefByUid(int) const {
  return NotBuiltLookup<ZAVArchiFillWallDef>(*this, L"filler-wall definitions");
}
ZAVArchiFillWallDef* CModelProject::GetFillWallDefByIndex(int) const {
  return NotBuiltLookup<ZAVArchiFillWallDef>(*this, L"filler-wall definitions");
}
CZAVStair* CModelProject::GetStairByUid(int) const { return NotBuiltLookup<CZAVStair>(*this, L"stairs"); }
jcEntPile* CModelProject::GetPileByUid(int) const { return NotBuiltLookup<jcEntPile>(*this, L"piles"); }
CZAVYZGJ* CModelProject::GetYZGJByUid(int) const { return NotBuiltLookup<CZAVYZGJ>(*this, L"precast components"); }
CZAVYZGJ* CModelProject::GetYzgjByIndex(int) const {
  return NotBuiltLookup<CZAVYZGJ>(*this, L"precast components");
}
CZAVSkin* CModelProject::GetSkinByIndex(int) const { return NotBuiltLookup<CZAVSkin>(*this, L"skins"); }
CZAVColFootDef* CModelProject::GetColFootDefByIndex(int) const {
  return NotBuiltLookup<CZAVColFootDef>(*this, L"column-foot definitions");
}
CZAVPrecastSlabDef* CModelProject::GetPrecastSlabDefByIndex(int) const {
  return NotBuiltLookup<CZAVPrecastSlabDef>(*this, L"precast-slab definitions");
}

int CModelProject::FindEqualFoundationDef(const CZAVEntity* definition, CZAVEntity*& result) const {
  result = nullptr;
  if (!definition) return 0;
  const wchar_t* what = nullptr;
  switch (definition->GetKind()) {
    case 103: what = L"equality of pile definitions"; break;
    case 105: what = L"equality of pile-cap definitions"; break;
    case 106: what = L"equality of isolated-footing definitions"; break;
    default: return 0;
  }
  zavsvc::NotAvailable(what);
  return 0;
}

int CModelProject::GetCurrentPileDefIndex() const { return info_ ? info_->GetDataRef().CurPileDefIndex : -1; }

void CModelProject::SetCurrentPileDefIndex(int cadIndex) {
  if (info_) info_->GetDataRef().CurPileDefIndex = cadIndex;
}
