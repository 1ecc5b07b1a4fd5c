// CZAVSlabJYDef (kind 92): a slab haunch definition, the thickening of the slab along a grid
// line: on both sides (kind 0), the left only (1) or the right only (2), with the length and
// height of the left (BL, HL) and the right haunch (BR, HR) in mm. A grid line names it by model
// ID in its custom property "slabjyNew".
#pragma once

#include <ZAVEntity.h>

class CZAVSlabJYDef : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVSlabJYDef)

 public:
  CZAVSlabJYDef();
  CZAVSlabJYDef(int id, int kind, double bl, double hl, double br, double hr);
  CZAVSlabJYDef(const CZAVSlabJYDef& other);
  // Model ID 0, kind 0, 1500 x 500 on both sides.
  static CZAVSlabJYDef* CreateDefault();

  int GetKind() const override { return 92; }
  void Serialize(m4vSerializeFilter& f) override;

  void Init(int kind, double bl, double hl, double br, double hr);
  void GetData(int& kind, double& bl, double& hl, double& br, double& hr) const;
  int GetHaunchKind() const { return kind_; }

 private:
  double bl_ = 0, hl_ = 0, br_ = 0, hr_ = 0;
  int kind_ = 0;
};
