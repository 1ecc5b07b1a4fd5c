// Temporary grid curves: a plain grid drawing copies each drawn line onto the layer "temp-grid"
// of the working database; FormGridFromTempCurves later turns all of them into grid lines and
// nodes of a standard storey in one run of the axis-grid engine (cut at their crossings with
// each other and with the existing grid lines) and deletes them.
#pragma once
#include <cadfw.h>

class CZAVBzcInfo;
class CAlgorithmGrid;

// The name of the temporary layer.
extern const wchar_t* const kTempGridLayer;

// Copies a drawn line, circle, arc, 2-D polyline, rectangle or ray onto "temp-grid" and records
// drawn -> copy; null for another class.
vDrawDbEntity* CopyEntityToTempLayer(const vDrawDbEntity* drawn);
// A drawn entity the framework withdraws: its temporary copy is deleted and its entry dropped
// (an entry never outlives its copy, so a reused address finds nothing).
void AbandonDrawnEntity(const vDrawDbEntity* drawn);
// A drawn entity that is deleted: its entry goes, its copy stays on "temp-grid".
void ForgetDrawnEntity(const vDrawDbEntity* drawn);
// The live temporary curves on "temp-grid".
int CountTempGridCurves();
// Entries of the registry (for tests).
int TempCurveRegistrySize();

// All temporary curves into the storey's grid network (null: the current standard storey);
// the number of curves taken. Nothing without curves or storey.
int FormGridFromTempCurves(CZAVBzcInfo* storey = nullptr);

// Circles smaller than this radius (mm) are not taken into the grid.
constexpr double kSmallestCircleRadius = 50.0;
// An arc whose sweep is within 0.01 degree of 0 or 360 degrees is not taken.
bool ArcSweepIsDegenerate(double startDeg, double endDeg);
// One drawn curve into a grid run, flat at height 0: a line or ray by its two vertices, an arc
// or circle (dropped as above), the pieces of a polyline or rectangle. The number of curves
// added.
int AddDrawnCurveToGrid(CAlgorithmGrid& alg, const vDrawDbCurve* curve);
