// CZAVGrid3D: the grid line of the spatial storey; a grid line in every other respect.
#pragma once
#include <ZAVGrid.h>

class CZAVGrid3D : public CZAVGrid {
  ZAV_ENTITY_DECLARE(CZAVGrid3D)

 public:
  CZAVGrid3D() = default;
  CZAVGrid3D(int id, int axisId, const m4vDbBlock* floorBlock, const CZAVNode* n1, const CZAVNode* n2,
             const CZAVNode* centre)
      : CZAVGrid(id, axisId, floorBlock, n1, n2, centre) {}
  CZAVGrid3D(const CZAVGrid3D& other);

  // One straight segment between the end nodes at their elevations (an arc as its chord),
  // layer -2--1-1; no plan image and no copy at storey height.
  void ReDraw() override;
  // Coincident only in space: the nodes' elevations stay in the points.
  int IsCoincidentWith(const CZAVGrid* other, double distance) const override {
    return CoincidenceTest(other, distance, true);
  }
};
