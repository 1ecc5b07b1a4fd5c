// Creator and registrar of beams (kind 12) on a grid line: the telling member of the entity
// factory (see EntityFactory.h for the pattern).
#pragma once

class CZAVBzcInfo;
class CZAVGrid;
class CZAVBeam;

// grid may be null (grid index -1). Without add the beam is only constructed.
CZAVBeam* AddBeam(CZAVBzcInfo* floor, int id, int defIndex, CZAVGrid* grid, int ea, int ez1, int ez2, double ag,
                  int add);
// id 0: a new ID from the counter and the grid bound again. Shown by the beam display switch;
// then database, the grid's member list, the storey's beam group, the ID index.
CZAVBeam* RegisterNewBeam(CZAVBzcInfo* floor, CZAVGrid* grid, int id, CZAVBeam* beam);
