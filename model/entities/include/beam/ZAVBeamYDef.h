// CZAVBeamYDef (kind 180): a beam haunch definition. Kind 0 is a vertical haunch (L, H1, H2),
// kind 1 a horizontal one (LL, LW1, LW2, RL, RW1, RW2), sizes in mm. The integer list is the
// haunch's reduced list (the one comparisons use); GetParams gives the eight values the beam reads.
#pragma once
#include <vector>

#include <ZAVEntity.h>

class CZAVBeamYDef : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVBeamYDef)

 public:
  static constexpr int kMaxStoredParams = 64;

  CZAVBeamYDef();
  CZAVBeamYDef(int id, int haunchKind, const std::vector<int>& params);
  CZAVBeamYDef(const CZAVBeamYDef& other);

  int GetKind() const override { return 180; }
  void Serialize(m4vSerializeFilter& f) override;

  // 0 vertical, 1 horizontal.
  int GetHaunchKind() const { return haunchKind_; }
  void SetHaunchKind(int k) { haunchKind_ = k; }
  const std::vector<int>& GetParamList() const { return params_; }
  void SetParamList(const std::vector<int>& p) { params_ = p; }
  // The eight values: kind, first length, first size, right length, right size, 1, second
  // size, right second size (missing list entries read 0).
  std::vector<double> GetParams() const;

 private:
  int haunchKind_ = 0;
  std::vector<int> params_;
};
