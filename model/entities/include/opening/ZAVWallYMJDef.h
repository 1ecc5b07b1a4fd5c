// CZAVWallYMJDef (kind 99): a wall embedded-part definition: shape kind (1 rectangle, 4 regular
// polygon), width, height, depth into the wall and material category.
#pragma once
#include <vector>

#include <ZAVEntity.h>
#include <zavND/wall.h>

class CZAVWallYMJDef : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVWallYMJDef)

 public:
  static constexpr int kMaterialVersion = 126;
  static constexpr int kOldMaterial = 51;

  CZAVWallYMJDef();
  CZAVWallYMJDef(int kind, int width, int height, int depth, int material, int id);
  CZAVWallYMJDef(const CZAVWallYMJDef& other);

  int GetKind() const override { return 99; }
  int GetSectionKind() const override { return k_; }
  int GetMaterial() const override { return m_; }
  void SetMaterial(int m) override { m_ = m; }
  void Serialize(m4vSerializeFilter& f) override;

  int GetShapeKind() const { return k_; }
  int GetDim1() const { return b_; }
  int GetDim2() const { return h_; }
  int GetDim3() const { return l_; }
  void SetData(int kind, int width, int height, int depth);
  // K, B, H, L, M for shapes 1 and 4; other shapes leave the list.
  void GetSectionParams(std::vector<int>& out) const;
  int IsSameSection(const CZAVWallYMJDef* other) const;
  // "宽:%d,高:%d,深:%d".
  CString GetTipText() const;
  // "矩形" for kind 1, "多边形" for 4 (empty for others).
  CString GetShapeName() const;
  zavND::CZavDataDef_WallYMJ* ToDataModel(zavND::CZavDataDef_WallYMJ* data = nullptr) const;
  // "B*H*L", wrapped as name(...) with a custom name.
  CString GetSectionText(int = 0) const override;

 private:
  int k_ = 1, b_ = 0, h_ = 0, l_ = 0, m_ = 1;
};
