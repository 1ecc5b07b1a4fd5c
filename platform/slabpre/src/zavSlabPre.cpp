#include "zavSlabPre.h"

#include <testkit/transcript.h>

namespace {
void NotAvailable(const wchar_t* what) {
  zavplat::Transcript::Instance().Record(L"log", std::wstring(what) + L": not available");
}
}  // namespace

int SlabCalcPre::DoHollowSlabCalc(SInPara& input) {
  input.result1 = input.result2 = input.result3 = nullptr;
  NotAvailable(L"hollow-slab calculation by finite elements (zavSlabPre)");
  return 0;
}

int RibFloorInterface::CalcHollowSlabs() {
  NotAvailable(L"hollow-slab calculation by the cross-beam method (ZAVRibFlrFea)");
  return 0;
}

RibFloorInterface* GetRibInterface() {
  static RibFloorInterface rib;
  return &rib;
}

SubBeamFeaInterface* GetSubBeamFeaInterface() {
  static SubBeamFeaInterface sub;
  return &sub;
}
