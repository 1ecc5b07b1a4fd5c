// Placed elements of the data model beyond nodes, grid lines, axes, beams, columns, walls,
// openings, loads, cantilever slabs and room slabs. Constructed with (idNew, ID, storey idNew,
// storey ID); those that refer to a definition derive from CZavData_App.
#pragma once
#include <zavND/kindclass.h>

namespace zavND {

// Members that refer to a definition.
ZAVND_KIND_CLASS(CZavData_Brace, CZavData_App, 13)
ZAVND_KIND_CLASS(CZavData_SubBeam, CZavData_App, 14)     // secondary beam (beam definition)
ZAVND_KIND_CLASS(CZavData_Hole, CZavData_App, 22)        // slab hole
ZAVND_KIND_CLASS(CZavData_Stair, CZavData_App, 41)
ZAVND_KIND_CLASS(CZavData_PetroDevice, CZavData_App, 87) // petrochemical equipment
ZAVND_KIND_CLASS(CZavData_JG, CZavData_App, 90)          // strengthening of a member
ZAVND_KIND_CLASS(CZavData_YMJ, CZavData_App, 96)         // embedded part
ZAVND_KIND_CLASS(CZavData_Pile, CZavData_App, 103)
ZAVND_KIND_CLASS(CZavData_FBeam, CZavData_App, 104)      // foundation beam
ZAVND_KIND_CLASS(CZavData_Dais, CZavData_App, 105)       // pile cap
ZAVND_KIND_CLASS(CZavData_DJ, CZavData_App, 106)         // isolated footing
ZAVND_KIND_CLASS(CZavData_FillerWall, CZavData_App, 169)

// Members without a definition link.
ZAVND_KIND_CLASS(CZavData_Crane, CZavData_App_Base, 81)  // crane load
ZAVND_KIND_CLASS(CZavData_Skin, CZavData_App_Base, 82)
ZAVND_KIND_CLASS(CZavData_YZGJ, CZavData_App_Base, 91)   // precast component
ZAVND_KIND_CLASS(CZavData_MidSlab, CZavData_App_Base, 95)
ZAVND_KIND_CLASS(CZavData_Raft, CZavData_App_Base, 101)
ZAVND_KIND_CLASS(CZavData_PSG, CZavData_App_Base, 108)   // lowered slab

}  // namespace zavND
