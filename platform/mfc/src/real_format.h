// Real-number conversions (%f %e %g %E %G) as MFC 12's C run-time writes them.
#pragma once
#include <string>

namespace zavplat {

struct RealSpec {
  bool left = false, plus = false, space = false, alt = false, zero = false;
  int width = 0;
  int precision = -1;  // -1: the default, 6
  char type = 'f';     // f F e E g G
};

std::string FormatRealMsvc(const RealSpec& spec, double value);

}  // namespace zavplat
