// Section properties of plane regions (units: mm, mm², mm³, mm⁴).
// A region is an outer loop and any number of hole loops; properties come from Green's theorem
// over the loops, so any polygonal shape (and arcs approximated by chords) can be measured.
#pragma once
#include <vector>

struct geSectPoint {
  double x = 0, y = 0;
};
using geSectLoop = std::vector<geSectPoint>;

// loops[0] is the outer boundary, the rest are holes. Orientation is free: outer loops are
// counted positive and holes negative whatever their winding.
// A region made of several separate parts (an assembled section) lists which loops are outer
// boundaries in `outer` (same length as loops); empty means only loops[0] is one.
struct geSectRegion {
  std::vector<geSectLoop> loops;
  std::vector<bool> outer{};
  bool IsOuter(std::size_t k) const { return outer.empty() ? k == 0 : (k < outer.size() && outer[k]); }
};

struct geSectProps {
  double A = 0;                  // area
  double xc = 0, yc = 0;         // centroid in the outline's frame
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  double Ix = 0, Iy = 0, Ixy = 0;  // about centroidal axes parallel to x and y
  double I1 = 0, I2 = 0;         // principal second moments, I1 >= I2
  double principalAngle = 0;     // radians, from x to the axis of I1
  double WxTop = 0, WxBottom = 0;  // Ix / distance to the top and bottom fibre
  double WyLeft = 0, WyRight = 0;
  double ix = 0, iy = 0;         // radii of gyration
  double Zx = 0, Zy = 0;         // plastic moduli (equal-area axes)
  // Torsion constant and shear areas depend on the shape's kind; the general polygon has
  // none and leaves hasTorsion false (J and shear areas 0, never to be read as values).
  bool hasTorsion = false;
  double J = 0;
  double Asx = 0, Asy = 0;       // shear areas for shear along x and along y

  double Wx() const { return WxTop < WxBottom ? WxTop : WxBottom; }
  double Wy() const { return WyLeft < WyRight ? WyLeft : WyRight; }
};

namespace zavplat {

// Signed integrals of one loop: area, first and second moments about the origin.
struct LoopIntegrals {
  double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, ixy = 0;  // sx = ∫y dA, sy = ∫x dA
};
LoopIntegrals IntegrateLoop(const geSectLoop& loop);

// Elastic and plastic properties of a region (no torsion, no shear areas).
geSectProps ComputeRegionProps(const geSectRegion& region);

// Area and first moment (∫y dA) of the part of the region below y = c (above when `above`).
void RegionPartBelow(const geSectRegion& region, double c, bool above, double& area,
                     double& moment);

// Fills derived values (principal axes, moduli, radii) from A, centroid, extents, Ix, Iy, Ixy.
void FinishElastic(geSectProps& p);

// Outline builder: corners of a closed polygon, each with an optional fillet radius that
// replaces the corner by a tangent arc of `segs` chords (concave and convex corners alike).
struct geFilletCorner {
  double x = 0, y = 0, r = 0;
};
geSectLoop BuildFilletedLoop(const std::vector<geFilletCorner>& corners, int segs = 24);
geSectLoop BuildCircleLoop(double cx, double cy, double radius, int segs = 720);

}  // namespace zavplat
