// User-defined load case: its record and the data-model object holding it.
#pragma once
#include <zavND/base.h>

namespace zavND {

struct clsDefLoadGK {
  int Number = 0;          // odd: dead-load family; user cases above 10000
  CString Name;
  float Gravity = 0.0f;    // gravity-load representative value factor
  int Kind = 0;            // 0 dead ... 10 vertical seismic
  float WallColumnReduce = 0.0f;
  float MainBeamReduce = 0.0f;
  float SecondaryBeamReduce = 0.0f;
  double Factors[9] = {};  // see the load-case input for their order
  bool Exclusive = false;  // one of the mutually exclusive cases
};

class CZavDataDef_LoadGK : public CZavData_RecT<CZavDataDef_LoadGK, clsDefLoadGK, CZavData_Def, 83> {
 public:
  using CZavData_RecT::CZavData_RecT;
  ZAVND_DECLARE_CAST(CZavDataDef_LoadGK)
  int GetK() const override { return rec_.Kind; }
};

}  // namespace zavND
