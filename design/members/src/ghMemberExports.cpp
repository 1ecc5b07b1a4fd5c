#include "ghMemberExports.h"

#include "dsnReport.h"
#include "ghComBase.h"

namespace {
bool IsMemberType(int type) {
  switch (type) {
    case 1: case 3: case 5: case 6: case 7: case 10: case 12: case 23: return true;
    default: return false;
  }
}
}  // namespace

ghComBase* ghFindDesignMember(int, int, int) {
  dsnNotAvailable(L"designed members by floor and number");
  return nullptr;
}

extern "C" {

__attribute__((visibility("default"))) int dsnGetComAdjustCoe(int floor, int type, int no, int index,
                                                              ghComAdjustCoe* out) {
  if (!out) return 0;
  if (!IsMemberType(type)) return 1;
  ghComBase* com = ghFindDesignMember(floor, type, no);
  if (!com) return 0;
  com->GetAdjustCoe(index, out);
  return 1;
}

__attribute__((visibility("default"))) int dsnGetComProp(int floor, int type, int no, ghComPropOut* out) {
  if (!out) return 0;
  if (!IsMemberType(type)) return 1;
  ghComBase* com = ghFindDesignMember(floor, type, no);
  if (!com) return 0;
  com->GetPropOut(out);
  return 1;
}

}  // extern "C"
