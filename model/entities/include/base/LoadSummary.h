// Load summaries of beams and walls in the geometry exchange records: each load as one
// equivalent uniform value along the member's grid line (CZAVEntity::AddLoadSummaries).
#pragma once
#include <base/GeometryRecord.h>

class CZAVEntity;
class CZAVGrid;
class CZAVLoad;

namespace zavgeo {

// The two global elevation offsets that the exchange file adds to member end elevations.
void GetGlobalOffsets(int& first, int& second);
// The equivalent value of a load on a grid line of L metres; false (record default) for a
// shape without one. Values that divide by L are false for L <= 0.
bool EquivalentLoadValue(const CZAVEntity* member, const CZAVLoad* load, double L, int& loadType, double& value);
// Completes the load record with the grid line's end points (raised by the member's end
// offsets and the global offsets) and appends it unless an equal record is held.
void AppendLoadSummary(const CZAVEntity* member, GeometryRecord& record, LoadRecord load, const CZAVGrid* grid);

}  // namespace zavgeo
