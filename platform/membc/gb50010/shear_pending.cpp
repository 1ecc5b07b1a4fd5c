// Column and wall shear engines are built in their own files; until then these branches of
// gj_shear_torsion report "not available". Delete this file when they exist.
#include "membc/ShearInput.h"

namespace membc::gb50010 {

Outcome ShearColumn(const ShearInput&, ShearResult&, Report*) {
  return Outcome::Refused("column shear not built");
}

Outcome ShearWall(const ShearInput&, ShearResult&, Report*) {
  return Outcome::Refused("wall shear not built");
}

}  // namespace membc::gb50010
