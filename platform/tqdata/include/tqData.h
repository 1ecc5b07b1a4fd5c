// The load-data library tqData as the design library asks it: the calculation mode of the
// masonry module. The masonry module is not part of this system: no calculation runs through it.
#pragma once
#include <afxstr.h>

class tqCalc3DFun {
 public:
  // 0 none; 1 and 2 are the two calculation modes of the masonry module (2: the model is designed
  // from the separate calculation project of GetCurrentProPath). Always 0 here.
  static int GetCalcFlag() { return 0; }
  static CString GetCurrentProPath() { return CString(); }
};
