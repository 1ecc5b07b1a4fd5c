// Column cap and drop panel definition: its record and the data-model object holding it.
#pragma once
#include <zavND/base.h>

namespace zavND {

// The sign of the kind is the direction (positive: downward); its magnitude 1 to 5 the shape.
// Stored order: kind, W, L, H, WS, LS, HS.
class clsDefColCap {
 public:
  virtual ~clsDefColCap() = default;
  virtual int GetKind() const { return kind; }
  virtual void SetKind(int k) { kind = k; }
  // Kind and all six sizes equal.
  int Equal(const clsDefColCap& o) const {
    return (kind == o.kind && W == o.W && L == o.L && H == o.H && WS == o.WS && LS == o.LS && HS == o.HS) ? 1 : 0;
  }

  int kind = 1;
  int W = 0, L = 0, H = 0;
  int WS = 0, LS = 0, HS = 0;
};

class CZavDataDef_ColCap : public CZavData_RecT<CZavDataDef_ColCap, clsDefColCap, CZavData_Def, 67> {
 public:
  using CZavData_RecT::CZavData_RecT;
  ZAVND_DECLARE_CAST(CZavDataDef_ColCap)
  int GetK() const override { return rec_.kind; }
  int Equal(const CZavData_Def* other, int) const override {
    const auto* o = Cast(other);
    return o && rec_.Equal(o->rec_) ? 1 : 0;
  }
};

}  // namespace zavND
