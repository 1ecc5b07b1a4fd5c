// CAlgorithmGrid_TmpCurve: the lines, circles, arcs, rectangles, polylines and rays sketched on
// the layer "temp-grid" become grid lines of a standard storey in one run; the sketch is
// deleted. Without a sketch a run re-reads the storey with node merging and re-cuts it.
#pragma once
#include <cadfw.h>

#include "grid/AlgorithmGrid.h"

class CAlgorithmGrid_TmpCurve : public CAlgorithmGrid {
 public:
  CAlgorithmGrid_TmpCurve() = default;
  // Merge distance: the project's node-merge distance; snap: the smaller of itself and that.
  // Both are put back when the object goes, so later runs cut with the distances they had.
  explicit CAlgorithmGrid_TmpCurve(CZAVBzcInfo* storey);
  ~CAlgorithmGrid_TmpCurve();

  // 0 without doing anything when onlyWithSketch is set and there is no sketch.
  virtual int Run(int onlyWithSketch);
  virtual int AddSketchLine(m4vPoint3d* p1, m4vPoint3d* p2, CGridCurve** out);
  virtual int AddSketchArc(m4vPoint3d* centre, double radius, double startAngle, double endAngle, CGridCurve** out);
  // 1 when "temp-grid" holds a live entity.
  static int HasSketch();
  // The curves of the sketch added; every live entity of the layer deleted. Curves taken.
  int AddSketch();

 private:
  GridTolerancePair saved_ = GridTolerances;
};

// The name of the sketch layer.
extern const wchar_t* const kTempGridLayer;
// Circles smaller than this radius (mm) are not taken into the grid.
constexpr double kSmallestCircleRadius = 50.0;
// An arc whose sweep is within 0.01 degree of 0 or 360 degrees is not taken.
bool ArcSweepIsDegenerate(double startDeg, double endDeg);
// One sketched curve into a grid run (z dropped when flat): a line or ray by its two vertices;
// an arc counter-clockwise; a circle as three arcs (one arc would start and end at one node);
// the pieces of a polyline or rectangle. Degenerate arcs and small circles are dropped. The
// number of curves added.
int AddSketchCurve(CAlgorithmGrid& alg, const vDrawDbCurve* curve, bool flat);
