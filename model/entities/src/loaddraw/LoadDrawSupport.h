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
double PlanAngleDeg(double x1, double y1, double x2, double y2);

}  // namespace loaddraw
