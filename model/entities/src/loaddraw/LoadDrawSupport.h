// Helpers shared by the load drawers (not part of the load's interface).
#pragma once
#include <cadfw.h>

namespace loaddraw {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 57.29577951308238;
// Points closer than this count as one.
constexpr double kCoincident = 1e-9;

// The load font (height, width / height), repairing settings of 0 to 300 and 200.
void LoadFont(double& height, double& widthFactor);
// A text in the load font with its drawing attributes.
vDrawDbEntity* AppendLoadText(m4vDbBlockMesh* block, const CString& text, const m4vPoint3d& at, double rotation,
                              short alignment, const m4vVector3d& normal, const m4vVector3d& direction,
                              const m4vUniqueID& layer);
// Plan direction from the first point to the second, degrees in [0, 360).
double GetAngleInDegrees(double x1, double y1, double x2, double y2);
inline double DegToRad(double degrees) { return degrees * kDegToRad; }
// Plan distance of two points.
double PointDistance(double x1, double y1, double x2, double y2);
// The base point moved by distance along the plan direction of angle (radians).
m4vPoint2d PolarPoint2d(const m4vPoint2d& base, double angle, double distance);

// Plan arrow lengths of a trapezoid's two values against the larger magnitude (which becomes
// the shared reference value). The plan rule gives magnitudes for a positive reference; each
// length keeps the sign of its value, so a negative trapezoid is drawn negative.
void TrapezoidArrowLengths(double q1, double q2, double& l1, double& l2);

// Marks of the 3-D symbols: heads given white take their layer's colour; circles and labels red.
inline const m4vDbColor kLoadWhite = m4vDbColor::fromRGB(255, 255, 255);
inline const m4vDbColor kLoadRed = m4vDbColor::fromRGB(255, 0, 0);
// Pen width of the labels of the flat symbols.
constexpr int kLoadLabelPen = 158;
// Colours a label red, with the pen width when given; null passes.
void MakeRedLabel(vDrawDbEntity* e, int pen = 0);

}  // namespace loaddraw
