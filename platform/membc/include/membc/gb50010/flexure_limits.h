// What the column and wall flexure engines share with the beam engines: ξb (6.2.7-1, declared
// with the beam input) and the unit factors of the kernel's interface.
#pragma once
#include "membc/BeamInput.h"
#include "membc/Materials.h"

namespace membc::gb50010 {

// The kernel's forces come in kN and kN·m; the formulas work in N and N·mm.
constexpr double kN = 1.0e3;
constexpr double kNm = 1.0e6;

}  // namespace membc::gb50010
