// Rooms and their slabs: the values in effect that the room exports hand out, and the corner
// lists (the C exports are declared in api/zavModelApi.h).
#pragma once
#include <vector>

class CZAVSlab;

// 1 when a whole-room hole opens the room.
bool IsRoomHole(const CZAVSlab* slab);
// Box height plus top and bottom for a hollow slab; else the own thickness, the storey's default
// when the own value is 9999.
int SlabThicknessInEffect(const CZAVSlab* slab);
// Own loads, each replaced by the storey's default when it is 9999; 0 and 0 for a whole-room hole.
void SlabLoadsInEffect(const CZAVSlab* slab, double& dead, double& live);
// Model ids of the corner nodes of the room grid list (all, and without those within 10 mm of
// the chord of their neighbours); both empty when a grid line or node of the chain is missing.
void GetRoomCorners(const CZAVSlab* slab, std::vector<int>& all, std::vector<int>& simplified);

// The haunch of the slab's edge on grid line gridId (model id) on the room's side: side +1
// (room left of the grid line), -1 (right), 0 (no haunch on the room's side), length and height
// of the grid line's slab-haunch definition in whole mm. A one-sided definition that does not
// cover the room removes the slab's older entry of that side ("slabjyL" / "slabjyR").
void GetSlabEdgeHaunch(CZAVSlab* slab, int gridId, int& side, int& length, int& height);

// New rooms on grid lines given by model id (a count not above 0, a grid id or storey id that
// names nothing: null, nothing made). zavAddRoom: on the current standard storey, own thickness
// 9999, drop 0, shape 0, no hollow slab; the last integer is not used. zavAdd_Slab: on the
// standard storey with that model id, with the values given (hollow-slab definition id, 0 for
// none). A wanted id that a live object holds, or 0, gives a fresh id.
extern "C" CZAVSlab* zavAddRoom(int gridCount, const int* gridIds, int id, int unused);
extern "C" CZAVSlab* zavAdd_Slab(int storeyId, int id, int gridCount, const int* gridIds, int thickness, int drop,
                                 int shape, int hollowId);

extern "C" void zavGetRoomCorner(int position, std::vector<int>* all, std::vector<int>* corners);
