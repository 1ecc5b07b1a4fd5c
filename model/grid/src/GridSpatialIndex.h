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

// Square plan cells of one size: the key of a cell and the cells within a distance of a point.
struct PlanCells {
  explicit PlanCells(double cell) : cell(cell) {}
  double cell;
  std::int64_t Key(long ix, long iy) const { return (static_cast<std::int64_t>(ix) << 32) ^ (iy & 0xffffffffLL); }
  long Cell(double v) const;
  std::int64_t KeyAt(const lqGeo::lqPoint3D& q) const { return Key(Cell(q.x), Cell(q.y)); }
  template <class F>
  void ForCellsNear(const lqGeo::lqPoint3D& q, double dist, F&& f) const {
    const long x0 = Cell(q.x - dist), x1 = Cell(q.x + dist), y0 = Cell(q.y - dist), y1 = Cell(q.y + dist);
    for (long ix = x0; ix <= x1; ++ix)
      for (long iy = y0; iy <= y1; ++iy) f(Key(ix, iy));
  }
};

struct GridBuckets : PlanCells {
  explicit GridBuckets(double cell) : PlanCells(cell) {}
  std::unordered_map<std::int64_t, std::vector<CNodePt*>> nodes;
  std::unordered_map<std::int64_t, std::vector<CGridCurve*>> curves;
  std::unordered_map<const CNodePt*, std::size_t> nodeSeq;
  std::unordered_map<const CGridCurve*, std::size_t> curveSeq;
  std::size_t nextNodeSeq = 0;

  void AddNode(CNodePt* p);
  void RemoveNode(const CNodePt* p);
  // Of the node points within dist of q in plan, the first entered that passes match; null
  // when none does (what a walk of the node list in order would find).
  template <class Match>
  CNodePt* FirstNodeNear(const lqGeo::lqPoint3D& q, double dist, Match&& match) const {
    CNodePt* best = nullptr;
    std::size_t bestSeq = 0;
    ForCellsNear(q, dist, [&](std::int64_t k) {
      auto it = nodes.find(k);
      if (it == nodes.end()) return;
      for (CNodePt* p : it->second)
        if (match(p)) {
          const std::size_t s = nodeSeq.at(p);
          if (!best || s < bestSeq) best = p, bestSeq = s;
        }
    });
    return best;
  }
  // The cells a curve passes through, with their neighbours.
  void CurveCells(const CGridCurve* c, std::vector<std::int64_t>& out) const;
  void AddCurve(CGridCurve* c, std::size_t seq);
  // The cells of an indexed curve as entered (computed into scratch for another curve).
  const std::vector<std::int64_t>& CellsOf(const CGridCurve* c, std::vector<std::int64_t>& scratch) const;
  std::unordered_map<const CGridCurve*, std::vector<std::int64_t>> cellsOf;
};

// The engine's curves by the cells of their start, end and centre points, in list order, for
// finding the curve a new one coincides with. It holds while the list only grows at its end
// (AddCurve enters each new curve) and no entered record changes its geometry: it is built at
// one GridGeometryEpoch and is rebuilt when that count has moved on.
struct CurvePointIndex : PlanCells {
  CurvePointIndex(double cell, std::uint64_t epoch) : PlanCells(cell), epoch(epoch) {}
  std::unordered_map<std::int64_t, std::vector<CGridCurve*>> curves;
  std::unordered_map<const CGridCurve*, std::size_t> seq;
  std::uint64_t epoch;
  void Add(CGridCurve* c);
  bool Holds(const CGridCurve* c) const { return seq.count(c) != 0; }
  // The entered curves with a point within dist of q in plan, once each, in list order.
  void Near(const lqGeo::lqPoint3D& q, double dist, std::vector<CGridCurve*>& out) const;
};

// The engine's index is the bucket set itself; defined once here for every file that uses it.
struct CAlgorithmGrid::SpatialIndex : GridBuckets {
  using GridBuckets::GridBuckets;
};
struct CAlgorithmGrid::CurveIndex : CurvePointIndex {
  using CurvePointIndex::CurvePointIndex;
};
