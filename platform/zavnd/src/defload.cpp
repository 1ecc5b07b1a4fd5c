#include <zavND/definitions.h>

#include <cmath>
#include <utility>

namespace zavND {

int clsDefLoad::GetShapeCode() const {
  if (Kind == -1) return -1;
  return static_cast<int>(std::lround(Val[0]));
}

int clsDefLoad::HasValues(const double* six, int flag) {
  if (!six) return 0;
  if (flag && static_cast<int>(six[0] + 0.5) == 0) return 0;
  for (int i = flag ? 1 : 0; i < 6; ++i)
    if (std::fabs(six[i]) > 0.005) return 1;
  return 0;
}

int clsDefLoad::ReverseOnMember(double x, int flag) {
  double* v = Val;
  switch (GetShapeCode()) {
    case 2:
      v[0] = 3;
      return 1;
    case 3:
      v[0] = 2;
      return 1;
    case 4:
    case 24:
    case 64: {
      const int code = GetShapeCode();
      int r = 1;
      if (v[2] > x)
        r = 0;
      else
        v[2] = x - v[2];
      if (code != 4) v[1] = -v[1];
      return r;
    }
    case 10: {
      double b = v[2] + 2 * v[3];
      if (b > x) return 0;
      v[2] = x - b;
      return 1;
    }
    case 11: {
      double b = v[3] + v[4];
      if (b > x) return 0;
      std::swap(v[1], v[2]);
      v[3] = x - b;
      return 1;
    }
    case 75:
    case 79:
      if (!flag) {
        v[1] = -v[1];
        v[2] = -v[2];
      }
      return 1;
    default:
      return 0;
  }
}

int CZavDataDef_Col::Equal(const CZavData_Def* other, int /*flag*/) const {
  const CZavDataDef_Col* o = CZavDataDef_Col::Cast(other);
  if (!o || o->GetKind() != GetKind()) return 0;
  return rec_.Equal(o->rec_);
}

int CZavDataDef_Wall::Equal(const CZavData_Def* other, int /*flag*/) const {
  const CZavDataDef_Wall* o = CZavDataDef_Wall::Cast(other);
  if (!o) return 0;
  return rec_.Equal(o->rec_);
}

int CZavDataDef_Load::Equal(const CZavData_Def* other, int /*flag*/) const {
  const CZavDataDef_Load* o = CZavDataDef_Load::Cast(other);
  if (!o || o->rec_.Kind != rec_.Kind) return 0;
  for (int i = 0; i < 7; ++i)
    if (std::fabs(rec_.Val[i] - o->rec_.Val[i]) > 0.005) return 0;
  return 1;
}

}  // namespace zavND
