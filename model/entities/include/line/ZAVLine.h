// CZAVLine: an auxiliary straight segment in space, with no model meaning and no links; it
// lives in the model database as a block of the entity family and draws itself.
#pragma once
#include <ZAVEntity.h>

class CZAVLine : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVLine)

 public:
  // Streams of this version on carry the six values; older ones leave them 0.
  static constexpr int kValuesVersion = 146;

  CZAVLine() = default;
  CZAVLine(double x1, double y1, double z1, double x2, double y2, double z2)
      : x1_(x1), y1_(y1), z1_(z1), x2_(x2), y2_(y2), z2_(z2) {}
  CZAVLine(const CZAVLine& other) : CZAVEntity() { copyFrom(&other); }

  void Serialize(m4vSerializeFilter& f) override;
  // One segment between the two points under layer id 0.
  void ReDraw() override;

  void GetPoints(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) const {
    x1 = x1_, y1 = y1_, z1 = z1_, x2 = x2_, y2 = y2_, z2 = z2_;
  }

 private:
  double x1_ = 0, y1_ = 0, z1_ = 0, x2_ = 0, y2_ = 0, z2_ = 0;
};
