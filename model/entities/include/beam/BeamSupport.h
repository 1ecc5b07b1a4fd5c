// The width of the member that supports a beam end without a column: the beam crossing the end
// on another grid line (only a higher one), else the first wall on that grid line with a
// definition. Built for one clear-span computation.
#pragma once

class CZAVBeam;
class CZAVGrid;
class CZAVNode;

class BeamSupportWidth {
 public:
  BeamSupportWidth(const CZAVBeam* beam, const CZAVGrid* grid, double gridDeg, int sectionHeight)
      : beam_(beam), grid_(grid), gridDeg_(gridDeg), height_(sectionHeight) {}
  // 0 when no crossing grid, no higher beam and no wall with a definition is found.
  double WidthAt(const CZAVNode* node) const;

  // A grid crosses when the angle between the two lines, folded into [0, 90], is above 15
  // degrees (nearly collinear grids running the opposite way do not cross).
  static bool Crosses(double otherDeg, double ownDeg);

 private:
  const CZAVBeam* beam_;
  const CZAVGrid* grid_;
  double gridDeg_;
  int height_;
};
