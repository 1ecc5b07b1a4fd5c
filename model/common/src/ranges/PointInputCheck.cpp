// Points enter the model through the framework's point input: the coordinate range of the
// table is installed there when the library loads, so a refused point reaches no command.
#include <cadfw.h>

#include "common/InputRanges.h"

namespace {

bool AcceptPoint(const m4vPoint3d& p) {
  if (zavrange::IsPointInRange(p.x, p.y, p.z)) return true;
  zavrange::RefuseInput(zavrange::PointRefusal(p.x, p.y, p.z));
  return false;
}

const bool installed = [] {
  zavplat::SetPointInputCheck(AcceptPoint);
  return true;
}();

}  // namespace
