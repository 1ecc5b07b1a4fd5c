// Temporary grid curves: a plain grid drawing copies each drawn line onto the layer "temp-grid"
// of the working database; FormGridFromTempCurves later turns all of them into grid lines and
// nodes of a standard storey in one run of the axis-grid engine (cut at their crossings with
// each other and with the existing grid lines) and deletes them.
#pragma once
#include <cadfw.h>

#include <grid/sketch/AlgorithmGridTmpCurve.h>

class CZAVBzcInfo;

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

// All temporary curves into the storey's grid network (null: the current standard storey)
// through the temporary-curve algorithm; the number of curves taken. Nothing without curves
// or storey.
int FormGridFromTempCurves(CZAVBzcInfo* storey = nullptr);

// One drawn curve into a grid run, flat at height 0 (AddSketchCurve).
inline int AddDrawnCurveToGrid(CAlgorithmGrid& alg, const vDrawDbCurve* curve) {
  return AddSketchCurve(alg, curve, true);
}
