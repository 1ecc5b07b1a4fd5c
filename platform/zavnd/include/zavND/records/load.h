// Records of placed loads and load definitions.
#pragma once
#include <zavND/ids.h>
#include <zavND/records/line.h>
#include <vector>

namespace zavND {

struct clsAppLoad {
  IdNew ElementidNew = kNoIdNew;  // loaded element; none for a free moving load
  int ElementID = 0;
  int LoadType = 0;               // load case reference
  double FPara[5] = {0, 0, 0, 0, 0};
  std::vector<clsPoint3d> MovingLoadVertexVect;
  IdNew NodeidNew = kNoIdNew;     // reference node of a slab point or line load
};

struct clsDefLoad {
  int Kind = 0;                          // kind of the loaded element (-1 node, 12 beam, ...)
  double Val[7] = {0, 0, 0, 0, 0, 0, 0};  // [0] shape code (node loads: P), [1..6] parameters

  int GetKind() const { return Kind; }
  void SetKind(int k) { Kind = k; }
  // -1 for kind -1, else value 0 rounded half away from zero.
  int GetShapeCode() const;
  // Stores a whole shape code into value 0.
  int SetShapeCode(int code) { Val[0] = code; return 0; }
  // Whether any of six consecutive values is present (magnitude above 0.005); see the source.
  static int HasValues(const double* six, int flag);
  // Describes the load from the member's other end; 0 when it cannot or nothing changes.
  int ReverseOnMember(double x, int flag);
};

}  // namespace zavND
