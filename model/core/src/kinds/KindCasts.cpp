// Typed casts by kind: each kind names its entity and definition class; the cast is that
// class's run-time-class downcast, found by name so that a class not built (or not
// registered) simply gives null.
#include <cadfw.h>

#include "kinds/KindNames.h"

namespace {

struct CastRow {
  int kind;
  const wchar_t* entityClass;
  const wchar_t* definitionClass;
};

constexpr CastRow kCasts[] = {
    {-6, L"CZAVAxis3D", nullptr},
    {-5, nullptr, L"CZAVZrcInfo"},
    {-4, nullptr, L"CZAVBzcInfo"},
    {-3, L"CZAVAxis", nullptr},
    {-2, L"CZAVGrid", nullptr},
    {-1, L"CZAVNode", nullptr},
    {1, L"CZAVWall", L"CZAVWallDef"},
    {11, L"CZAVColumn", L"CZAVColumnDef"},
    {12, L"CZAVBeam", L"CZAVBeamDef"},
    {13, L"CZAVBrace", L"CZAVBraceDef"},
    {14, L"CZAVSubBeam", L"CZAVBeamDef"},
    {15, L"CZAVRingBeam", L"CZAVRingBeamDef"},
    {21, L"CZAVWindow", L"CZAVWindowDef"},
    {22, L"CZAVHole", L"CZAVHoleDef"},
    {41, L"CZAVStair", L"CZAVStairDef"},
    {62, L"CZAVPlao", L"CZAVPlaoDef"},
    {65, L"CZAVSlab", nullptr},
    {66, nullptr, L"CZAVHollowSlabDef"},
    {67, nullptr, L"CZAVColCapDef"},
    {71, L"CZAVLoad", L"CZAVLoadDef"},
    {81, L"CZAVCrane", L"CZAVCraneDef"},
    {82, L"CZAVSkin", nullptr},
    {83, nullptr, L"CZAVLoadGkDef"},
    {84, nullptr, L"CZAVSkinLoadDef"},
    {86, nullptr, L"CZAVCustomMatherialDef"},
    {87, L"CZAVPetroDevice", L"CZAVPetroDeviceDef"},
    {88, nullptr, L"CZAVColumnJGDef"},
    {89, nullptr, L"CZAVBeamJGDef"},
    {90, L"CZAVJG", nullptr},
    {91, L"CZAVYZGJ", nullptr},
    {92, nullptr, L"CZAVSlabJYDef"},
    {93, nullptr, L"CZAVPrecastSlabDef"},
    {94, nullptr, L"CZAVProfilingSteelSlabDef"},
    {95, L"CZAVMidSlab", nullptr},
    {96, L"CZAVYmj", L"CZAVYmjDef"},
    {97, nullptr, L"CZAVPrecastSlabDef"},
    {98, L"CZAVPreStress", L"CZAVPstMatDef"},
    {99, L"CZAVWallYMJ", L"CZAVWallYMJDef"},
    {101, L"jcEntRaft", nullptr},
    {102, nullptr, L"jcClsData_Def_ZD"},
    {103, L"jcEntPile", L"jcClsData_Def_Pile"},
    {104, L"jcEntFBeam", L"jcClsData_Def_FBeam"},
    {105, L"jcEntDais", nullptr},
    {106, L"jcEntDJ", nullptr},
    {108, L"jcEntPSG", nullptr},
    {150, nullptr, L"CZAVColumnDef"},
    {151, nullptr, L"CZAVPurLineDef"},
    {169, L"CZAVFillerWall", L"ZAVArchiFillWallDef"},
    {180, nullptr, L"CZAVBeamYDef"},
    {200, L"CZAVMGPin", L"CZAVMGPinDef"},
};

}  // namespace

const wchar_t* KindClassName(int kind, int entityFlag) {
  if (entityFlag != 0 && entityFlag != 1) return nullptr;
  for (const CastRow& r : kCasts)
    if (r.kind == kind) return entityFlag == 1 ? r.entityClass : r.definitionClass;
  return nullptr;
}

m4vDbBlock* CastBlockByKind(int kind, const m4vDbBlock* block, int entityFlag) {
  if (!block) return nullptr;
  const wchar_t* name = KindClassName(kind, entityFlag);
  if (!name) return nullptr;
  vDrawRxClass* cls = zavplat::FindRxClass(CString(name));
  if (!cls || !block->isKindOf(cls)) return nullptr;
  return const_cast<m4vDbBlock*>(block);
}
