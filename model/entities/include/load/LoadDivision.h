// The loads of a member cut into consecutive pieces, shared out piece by piece: loads over the
// whole length repeat on every piece, point loads go to the piece they fall on, partial and
// varying loads are cut at the piece boundaries (a slope that is cut stays exact, the rest of a
// trapezoid or triangle becomes a uniform load keeping its share of the total).
#pragma once
#include <vector>

#include <afxstr.h>

class CZAVLoad;
class CZAVLoadDef;

// One member load while it is cut. Lengths and positions in m.
struct MemberLoadRecord {
  double L = 0;   // length of the member (or of what is left of it)
  double X = 0;   // first position parameter of the shape
  double X1 = 0;  // second position parameter
  double q = 0;
  double q1 = 0;
  int shape = 0;  // 0: no load
  int loadCase = 1;
  CString name;

  void Clear();
  // Shape code first, then the shape's values in definition order (the rest 0).
  void SetFromParams(const double* params);
  void GetParams(double out[6]) const;
  void Init(int loadCase, const double* params, double length);
  void SetFromLoad(const CZAVLoad* load, const CZAVLoadDef* def, double length);
  // The total of a trapezoid (6), triangle (10) or linear load (11); 0 for other shapes.
  double GetResultant() const;
};

// Every field but the name from source, or cleared without one.
void CopyLoadValues(MemberLoadRecord& to, const MemberLoadRecord* from);
// The parts of the load before and after a cut at x from the member start (outputs cleared by
// the caller); nothing written when x lies off the member.
void SplitMemberLoad(double x, MemberLoadRecord load, MemberLoadRecord& left, MemberLoadRecord& right);
// The share of the load on piece i of the pieces of the given lengths (m, in order).
void DivideLoadForPiece(const std::vector<double>& lengths, int i, const MemberLoadRecord& load,
                        MemberLoadRecord& out);
// Whether a parameter array (shape first) carries a value above 0.005 in magnitude.
bool LoadParamsSignificant(const double params[6]);
