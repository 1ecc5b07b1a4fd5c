// The run of twelve section arguments that column_uniaxial_bending, wall_uniaxial_bending and
// get_wall_uniaxial_critical_ryw share, in this order: b, h, bf_top, hf_top, bf_bot, hf_bot,
// at, l0, l0_out, grade, fy, fyv.
#pragma once
#include "membc/CallArgs.h"
#include "membc/gb50010/column.h"

namespace membc::bind {

inline void ReadSectionRun(CallArgs& call, int b, gb50010::ColumnUniaxialInput& in) {
  in.b = call.F(b);
  in.h = call.F(b + 1);
  in.bfTop = call.F(b + 2);
  in.hfTop = call.F(b + 3);
  in.bfBot = call.F(b + 4);
  in.hfBot = call.F(b + 5);
  in.a = call.F(b + 6);
  in.l0 = call.F(b + 7);
  in.l0Out = call.F(b + 8);
  in.grade = call.F(b + 9);
  in.fy = call.F(b + 10);
  in.fyw = call.F(b + 11);
}

// Formula argument: 0 column, 1 wall, 2 short-leg wall.
inline bool ReadFormula(CallArgs& call, int pos, gb50010::ColumnUniaxialInput& in) {
  int formula = call.I(pos);
  if (formula < 0 || formula > 2) {
    call.Refuse("formula = " + std::to_string(formula) + " unknown");
    return false;
  }
  in.formula = static_cast<gb50010::Formula>(formula);
  return true;
}

}  // namespace membc::bind
