#include "opening/CarrierLine.h"

#include <cmath>

#include "ZAVGrid.h"
#include "ZAVNode.h"

namespace {

constexpr double kDegToRad = 0.0174532925;

double AngleDeg(double cx, double cy, double x, double y) {
  double a = std::atan2(y - cy, x - cx) / kDegToRad;
  if (a < 0) a += 360.0;
  return a;
}

}  // namespace

double CarrierLine::Length() const {
  if (!valid) return 0;
  if (!arc) return std::hypot(x2 - x1, y2 - y1);
  double sweep = a1 - a0;
  if (a1 <= a0) sweep += 360.0;
  return sweep * r * 0.0174533;
}

void CarrierLine::Direction(double& c, double& s) const {
  c = 0;
  s = 1;
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (arc || std::fabs(x2 - x1) <= 5.0 || len <= 0) return;
  c = (x2 - x1) / len;
  s = (y2 - y1) / len;
}

CarrierLine GetCarrierLine(const CZAVGrid* grid) {
  CarrierLine line;
  const CZAVNode* n1 = grid ? grid->GetNode1() : nullptr;
  const CZAVNode* n2 = grid ? grid->GetNode2() : nullptr;
  if (!n1 || !n2) return line;
  n1->GetXY(line.x1, line.y1);
  n2->GetXY(line.x2, line.y2);
  line.valid = true;
  if (const CZAVNode* c = grid->GetCenNode()) {
    line.arc = true;
    c->GetXY(line.cx, line.cy);
    line.r = std::hypot(line.x1 - line.cx, line.y1 - line.cy);
    line.a0 = AngleDeg(line.cx, line.cy, line.x1, line.y1);
    line.a1 = AngleDeg(line.cx, line.cy, line.x2, line.y2);
  }
  return line;
}
