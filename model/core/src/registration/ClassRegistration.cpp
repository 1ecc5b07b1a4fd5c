#include "registration/ClassRegistration.h"

namespace zavreg {

namespace {

constexpr const wchar_t* kNone = L"";
constexpr const wchar_t* kDataElement = L"dataElement";

}  // namespace

// Two parents differ from a plain reading of the class tree on purpose: CExpData_Grp derives
// from vDataElement, and its descriptor says so, so that class tests through vDataElement hold
// (vDrawDataElement stays an ancestor through it).
const std::vector<ModelClassEntry>& ModelClassTable() {
  static const std::vector<ModelClassEntry> table = {
      {L"CZAVEntity", L"m4vDbBlockMesh", kNone, 2},
      {L"CZAVAxis", L"CZAVEntity", kNone, 2},
      {L"CZAVBeam", L"CZAVEntity", kNone, 2},
      {L"CZAVBrace", L"CZAVEntity", kNone, 2},
      {L"CZAVAxis3D", L"CZAVAxis", kNone, 2},
      {L"CZAVRingBeam", L"CZAVBeam", kNone, 2},
      {L"CZAVSubBeam", L"CZAVBeam", kNone, 2},
      {L"vDataElement", L"vDrawDataElement", kDataElement, 5},
      {L"CGlobalOtherInfo", L"CZAVEntity", kNone, 7},
      {L"CZAVBeamJGDef", L"CZAVEntity", kNone, 7},
      {L"CZAVBeamYDef", L"CZAVEntity", kNone, 7},
      {L"CZAVBzcInfo", L"CZAVEntity", kNone, 7},
      {L"CZAVColCapDef", L"CZAVEntity", kNone, 7},
      {L"CZAVColumnDef", L"CZAVEntity", kNone, 7},
      {L"CZAVColumnJGDef", L"CZAVEntity", kNone, 7},
      {L"CZAVCraneDef", L"CZAVEntity", kNone, 7},
      {L"CZAVCustomMatherialDef", L"CZAVEntity", kNone, 7},
      {L"CZAVHoleDef", L"CZAVEntity", kNone, 7},
      {L"CZAVHollowSlabDef", L"CZAVEntity", kNone, 7},
      {L"CZAVLoadDef", L"CZAVEntity", kNone, 7},
      {L"CZAVLoadGkDef", L"CZAVEntity", kNone, 7},
      {L"CZAVPetroDeviceDef", L"CZAVEntity", kNone, 7},
      {L"CZAVPlaoDef", L"CZAVEntity", kNone, 7},
      {L"CZAVPrecastSlabDef", L"CZAVEntity", kNone, 7},
      {L"CZAVProfilingSteelSlabDef", L"CZAVEntity", kNone, 7},
      {L"CZAVSkinLoadDef", L"CZAVEntity", kNone, 7},
      {L"CZAVSlabJYDef", L"CZAVEntity", kNone, 7},
      {L"CZAVStairDef", L"CZAVEntity", kNone, 7},
      {L"CZAVWallDef", L"CZAVEntity", kNone, 7},
      {L"CZAVWallYMJDef", L"CZAVEntity", kNone, 7},
      {L"CZAVWindowDef", L"CZAVEntity", kNone, 7},
      {L"CZAVYzbDef", L"CZAVEntity", kNone, 7},
      {L"CZAVZrcInfo", L"CZAVEntity", kNone, 7},
      {L"CZAVBeamDef", L"CZAVColumnDef", kNone, 7},
      {L"CZAVBraceDef", L"CZAVColumnDef", kNone, 7},
      {L"CZAVRingBeamDef", L"CZAVColumnDef", kNone, 7},
      {L"CZAVYmjDef", L"CZAVHoleDef", kNone, 7},
      {L"CZAVKneeBraceDef", L"CZAVBeamDef", kNone, 7},
      {L"CZAVPurLineDef", L"CZAVBeamDef", kNone, 7},
      {L"CExpDefBase", L"vDrawDataElement", kDataElement, 8},
      {L"CZAVColumn", L"CZAVEntity", kNone, 8},
      {L"CZAVCrane", L"CZAVEntity", kNone, 8},
      {L"CZAVMGPinDef", L"CZAVEntity", kNone, 8},
      {L"ZAVArchiDefBase", L"CZAVEntity", kNone, 8},
      {L"wCadAppBase", L"CZAVEntity", kNone, 8},
      {L"wCadDef", L"CZAVEntity", kNone, 8},
      {L"CZAVStair", L"CZAVEntity", kNone, 9},
      {L"CZAVWall", L"CZAVEntity", kNone, 9},
      {L"CZAVWindow", L"CZAVEntity", kNone, 9},
      {L"CZAVYZGJ", L"CZAVEntity", kNone, 9},
      {L"CZAVFillerWall", L"CZAVWall", kNone, 8},
      {L"ZAVArchiFillWallDef", L"ZAVArchiDefBase", kNone, 8},
      {L"wCadApp", L"wCadAppBase", kNone, 8},
      {L"CZAVWallYMJ", L"CZAVWindow", kNone, 9},
      {L"CZAVInsert", L"m4vDbInsert", L"CZAVInsert", 10},
      {L"CZAVGrid", L"CZAVEntity", kNone, 10},
      {L"CZAVHole", L"CZAVEntity", kNone, 10},
      {L"CZAVJG", L"CZAVEntity", kNone, 10},
      {L"CZAVLine", L"CZAVEntity", kNone, 10},
      {L"CZAVGrid3D", L"CZAVGrid", kNone, 10},
      {L"CZAVYmj", L"CZAVHole", kNone, 9},
      {L"CZAVNode", L"CZAVEntity", kNone, 11},
      {L"CZAVPlao", L"CZAVEntity", kNone, 11},
      {L"CZAVPreStress", L"CZAVEntity", kNone, 11},
      {L"CZAVSkin", L"CZAVEntity", kNone, 12},
      {L"CZAVSlab", L"CZAVEntity", kNone, 12},
      {L"CZAVMidSlab", L"CZAVSlab", kNone, 11},
      {L"CZAVNode3D", L"CZAVNode", kNone, 11},
      {L"CZAVPetroDevice", L"CZAVHole", kNone, 11},
      {L"CZAVLoad", L"CZAVEntity", kNone, 13},
      {L"ArchiWndrDef", L"ZAVArchiDefBase", kNone, 20},
      {L"CZAVPstMatDef", L"CZAVEntity", kNone, 52},
      {L"CExpData_Grp", L"vDataElement", kDataElement, 59},
      {L"CZAVMGPin", L"CZAVEntity", kNone, 65},
      {L"CZAVMGRoofRoom", L"CZAVEntity", kNone, 65},
      {L"CZAVMGWallRoom", L"CZAVEntity", kNone, 65},
      {L"CZAVMGWindow", L"CZAVEntity", kNone, 65},
      {L"CZAVMGWallHoleDef", L"CZAVWindowDef", kNone, 65},
      {L"jcClsData_Def_Base", L"CZAVEntity", kNone, 68},
      {L"jcClsData_Def_Beam", L"jcClsData_Def_Base", kNone, 68},
      {L"jcClsData_Def_FBeam", L"jcClsData_Def_Base", kNone, 68},
      {L"jcClsData_Def_Pile", L"jcClsData_Def_Base", kNone, 68},
      {L"jcClsData_Def_ZD", L"jcClsData_Def_Base", kNone, 68},
      {L"jcEntBase", L"CZAVEntity", kNone, 69},
      {L"jcEntDJ", L"jcEntBase", kNone, 69},
      {L"jcEntDJDef", L"jcClsData_Def_Base", kNone, 69},
      {L"jcEntDais", L"jcEntBase", kNone, 69},
      {L"jcEntDaisDef", L"jcClsData_Def_Base", kNone, 69},
      {L"jcEntFBeam", L"jcEntBase", kNone, 69},
      {L"jcEntPSG", L"jcEntBase", kNone, 69},
      {L"jcEntPile", L"jcEntBase", kNone, 69},
      {L"jcEntRaft", L"jcEntBase", kNone, 69},
      {L"ZAVSerialize", L"m4vDbBlock", kNone, 70},
      {L"vDbBlockGroupRaft", L"m4vDbBlockGroup", kNone, 70},
  };
  return table;
}

const ModelClassEntry* FindModelClassEntry(const CString& name) {
  for (const auto& e : ModelClassTable())
    if (name == CString(e.name)) return &e;
  return nullptr;
}

std::vector<ModelClassCheck> CheckModelClasses() {
  std::vector<ModelClassCheck> out;
  for (const auto& e : ModelClassTable()) {
    ModelClassCheck c;
    c.name = e.name;
    const vDrawRxClass* cls = zavplat::FindRxClass(c.name);
    if (!cls) {
      c.status = ModelClassCheck::kNotBuilt;
      c.detail = L"not registered: the class is not built yet";
    } else if (!cls->myParent() || cls->myParent()->name() != CString(e.parent)) {
      c.status = ModelClassCheck::kWrongParent;
      c.detail = CString(L"parent ") + (cls->myParent() ? cls->myParent()->name() : CString(L"(none)")) +
                 L", expected " + e.parent;
    } else if (cls->secondName() != CString(e.secondName)) {
      c.status = ModelClassCheck::kWrongSecondName;
      c.detail = CString(L"second name \"") + cls->secondName() + L"\", expected \"" + e.secondName + L"\"";
    }
    out.push_back(c);
  }
  return out;
}

std::size_t RegisteredModelClassCount() {
  std::size_t n = 0;
  for (const auto& e : ModelClassTable())
    if (zavplat::FindRxClass(CString(e.name))) ++n;
  return n;
}

}  // namespace zavreg
