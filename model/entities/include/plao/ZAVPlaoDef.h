// CZAVPlaoDef (kind 62): the shape of cantilever slabs — category (cantilever slab, precast
// balcony, air-conditioner slab, eaves), width along the grid line (0 the whole line),
// projection, thickness (0 that of the adjacent slab), material and the category's values.
#pragma once
#include <vector>

#include <zavND/records/plao.h>

#include <ZAVEntity.h>

class CZAVPlaoDef : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVPlaoDef)

 public:
  static constexpr int kCategoryVersion = 102;
  static constexpr int kMaxStoredList = 1 << 16;

  CZAVPlaoDef();
  CZAVPlaoDef(int k, int b, int h, int t, int m, int id, int category, const std::vector<int>& categoryParams);
  CZAVPlaoDef(const CZAVPlaoDef& other);

  int GetKind() const override { return 62; }
  int GetSectionKind() const override { return rec_.K; }
  int GetMaterial() const override { return rec_.M; }
  void Serialize(m4vSerializeFilter& f) override;

  const zavND::clsDefPlao& GetRecord() const { return rec_; }
  void GetData(int& k, int& b, int& h, int& t, int& m, int& id) const;
  void SetData(int k, int b, int h, int t, int m);
  int GetWidth() const { return rec_.B; }
  int GetLength() const { return rec_.H; }
  int GetDim3() const { return rec_.T; }
  int GetCategory() const { return rec_.SubKind; }
  void SetCategory(int c) { rec_.SubKind = c; }
  void GetCategoryParams(std::vector<int>& out) const { out = rec_.CategoryParams; }
  void SetCategoryParams(const std::vector<int>& in) { rec_.CategoryParams = in; }
  void SetParamList(int n, const int* values);
  CString GetDescription() const;
  CString GetSectionText() const;
  int IsSameAs(const CZAVPlaoDef* other) const;
  // Top and bottom of the slab against its top level for a thickness t.
  void GetVerticalOffsets(int t, int& first, int& second) const;

 private:
  zavND::clsDefPlao rec_;
};
