// The slab libraries the analysis stage calls for cast-in-place hollow slabs: the slab
// pre-processing library zavSlabPre (finite-element method), the rib-floor library ZAVRibFlrFea
// (cross-beam method) and the sub-beam library ZAVCBeamCal. Their computations are not part of
// this system: computing operations log "not available" and compute nothing; resets do nothing.
#pragma once
#include <cstddef>
#include <cstdint>

class SlabCalcPre {
 public:
  // The 136-byte input record of the hollow-slab computation (byte offsets fixed).
  struct SInPara {
    double meshSize;        // 0: mesh size, m
    int32_t count1;         // 8
    int32_t pad12;
    double* result1;        // 16: filled by the library
    int32_t minusOne;       // 24: -1
    int32_t pad28;
    double* result2;        // 32: filled by the library
    int32_t beamDeform;     // 40: consider beam deformation (0/1)
    int32_t calcModel;      // 44: 1 stiffness reduction, 0 beams with elastic slab
    int32_t zero48[4];      // 48..63 (the int at 56 is zeroed after a call)
    int32_t one64;          // 64: 1
    int32_t vertStiff;      // 68: consider the stiffness of vertical members (0/1)
    void* ptr72;            // 72
    int32_t flags80[4];     // 80..95: 0, 0, 0, 7
    double* result3;        // 96: filled by the library
    int32_t zero104[8];     // 104..135
  };
  static void Clear() {}
  // Not available here: logs so and leaves the record's result arrays null. 0.
  static int DoHollowSlabCalc(SInPara& input);
};
static_assert(sizeof(SlabCalcPre::SInPara) == 136, "hollow-slab input record");
static_assert(offsetof(SlabCalcPre::SInPara, result1) == 16 && offsetof(SlabCalcPre::SInPara, result2) == 32 &&
                  offsetof(SlabCalcPre::SInPara, beamDeform) == 40 && offsetof(SlabCalcPre::SInPara, one64) == 64 &&
                  offsetof(SlabCalcPre::SInPara, ptr72) == 72 && offsetof(SlabCalcPre::SInPara, flags80) == 80 &&
                  offsetof(SlabCalcPre::SInPara, result3) == 96,
              "hollow-slab input offsets");

// The rib-floor library's interface: its first operation computes hollow slabs by the cross-beam
// method; NoHollowSlab is the operation for a run without hollow-slab computation.
class RibFloorInterface {
 public:
  virtual ~RibFloorInterface() = default;
  virtual int CalcHollowSlabs();
  virtual int NoHollowSlab() { return 0; }
  // Resets the library for a run (nothing is kept here).
  virtual void Reset() {}
};
RibFloorInterface* GetRibInterface();

class SubBeamFeaInterface {
 public:
  virtual ~SubBeamFeaInterface() = default;
  virtual void Reset() {}
};
SubBeamFeaInterface* GetSubBeamFeaInterface();
