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

extern "C" void zavGetRoomCorner(int position, std::vector<int>* all, std::vector<int>* corners);
