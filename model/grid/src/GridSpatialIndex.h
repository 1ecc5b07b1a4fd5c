// Uniform plan buckets over the node points and curves of one grid algorithm, so that the
// look-ups of a run (node point near a point, node points near a curve, curves that may meet a
// curve) cost what is near, not the whole storey. Answers keep list order by sequence number,
// so the first match is the one a walk of the list would find.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "grid/AlgorithmGrid.h"
#include "grid/GridCurve.h"

struct GridBuckets {
  explicit GridBuckets(double cell) : cell(cell) {}
  double cell;
  std::unordered_map<std::int64_t, std::vector<CNodePt*>> nodes;
  std::unordered_map<std::int64_t, std::vector<CGridCurve*>> curves;
  std::unordered_map<const CNodePt*, std::size_t> nodeSeq;
  std::unordered_map<const CGridCurve*, std::size_t> curveSeq;
  std::size_t nextNodeSeq = 0;

  std::int64_t Key(long ix, long iy) const { return (static_cast<std::int64_t>(ix) << 32) ^ (iy & 0xffffffffLL); }
  long Cell(double v) const;
  void AddNode(CNodePt* p);
  void RemoveNode(const CNodePt* p);
  // Every node point within dist of q in plan (a superset), in no order.
  void NodesNear(const lqGeo::lqPoint3D& q, double dist, std::vector<CNodePt*>& out) const;
  // The cells a curve passes through, with their neighbours.
  void CurveCells(const CGridCurve* c, std::vector<std::int64_t>& out) const;
  void AddCurve(CGridCurve* c, std::size_t seq);
  // The cells of an indexed curve as entered (computed into scratch for another curve).
  const std::vector<std::int64_t>& CellsOf(const CGridCurve* c, std::vector<std::int64_t>& scratch) const;
  std::unordered_map<const CGridCurve*, std::vector<std::int64_t>> cellsOf;
};

// The engine's index is the bucket set itself; defined once here for every file that uses it.
struct CAlgorithmGrid::SpatialIndex : GridBuckets {
  using GridBuckets::GridBuckets;
};
