// Definitions of the data model beyond sections, walls, openings, column caps, loads, load cases
// and wall embedded parts. Constructed with (idNew, ID).
#pragma once
#include <zavND/kindclass.h>
#include <zavND/records/plao.h>

namespace zavND {

ZAVND_KIND_CLASS(CZavDataDef_Hole, CZavData_Def, 22)
ZAVND_KIND_CLASS(CZavDataDef_Stair, CZavData_Def, 41)
ZAVND_KIND_CLASS(CZavDataDef_HollowSlab, CZavData_Def, 66)
ZAVND_KIND_CLASS(CZavDataDef_Crane, CZavData_Def, 81)
ZAVND_KIND_CLASS(CZavDataDef_SkinLoad, CZavData_Def, 84)
ZAVND_KIND_CLASS(CZavDataDef_CustomMaterial, CZavData_Def, 86)
ZAVND_KIND_CLASS(CZavDataDef_PetroDevice, CZavData_Def, 87)
ZAVND_KIND_CLASS(CZavDataDef_ColumnJG, CZavData_Def, 88)       // column strengthening
ZAVND_KIND_CLASS(CZavDataDef_BeamJG, CZavData_Def, 89)         // beam strengthening
ZAVND_KIND_CLASS(CZavDataDef_SlabY, CZavData_Def, 92)          // slab haunch
ZAVND_KIND_CLASS(CZavDataDef_PrecastSlab, CZavData_Def, 93)
ZAVND_KIND_CLASS(CZavDataDef_ProfilingSteelSlab, CZavData_Def, 94)
ZAVND_KIND_CLASS(CZavDataDef_YMJ, CZavData_Def, 96)            // embedded part
ZAVND_KIND_CLASS(CZavDataDef_ZD, CZavData_Def, 102)            // column pier
ZAVND_KIND_CLASS(CZavDataDef_Pile, CZavData_Def, 103)
ZAVND_KIND_CLASS(CZavDataDef_FBeam, CZavData_Def, 104)         // foundation beam
ZAVND_KIND_CLASS(CZavDataDef_Dais, CZavData_Def, 105)          // pile cap
ZAVND_KIND_CLASS(CZavDataDef_DJ, CZavData_Def, 106)            // isolated footing
ZAVND_KIND_CLASS(CZavDataDef_FillWall, CZavData_Def, 169)      // architectural filler wall
ZAVND_KIND_CLASS(CZavDataDef_BeamY, CZavData_Def, 180)         // beam haunch

// Cantilever-slab definition: its record is the cantilever slab's section.
class CZavDataDef_Plao : public CZavData_RecT<CZavDataDef_Plao, clsDefPlao, CZavData_Def, 62> {
 public:
  using CZavData_RecT::CZavData_RecT;
  ZAVND_DECLARE_CAST(CZavDataDef_Plao)
  int GetK() const override { return rec_.K; }
  int GetSubKind() const { return rec_.SubKind; }
};

}  // namespace zavND
