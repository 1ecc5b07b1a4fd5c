// The plan line that carries walls and openings: a grid line's two end nodes, or an arc about
// its centre node (angles in degrees, counter-clockwise from start to end).
#pragma once

class CZAVGrid;

struct CarrierLine {
  bool valid = false;
  bool arc = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // straight: end points
  double cx = 0, cy = 0, r = 0, a0 = 0, a1 = 0;  // arc
  double Length() const;
  // Straight line direction; a line whose x values differ by at most 5 mm runs vertically up.
  void Direction(double& c, double& s) const;
};

// Geometry of a grid line from its nodes; invalid when a node is missing.
CarrierLine GetCarrierLine(const CZAVGrid* grid);
