// CZAVWallDef (kind 1): a wall section definition: section kind, thickness, material and the
// further values of its kind, on the data model's record zavND::clsDefWall.
#pragma once
#include <ZAVEntity.h>
#include <zavND/definitions.h>

class CZAVWallDef : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVWallDef)

 public:
  static constexpr int kT1Version = 13;
  static constexpr int kSpaceVersion = 113;
  static constexpr int kT2Version = 114;

  CZAVWallDef();
  // Section kind, thickness, T1, material (sign kept), model ID; floor ID 0.
  CZAVWallDef(int kind, int thickness, int t1, int material, int id);
  CZAVWallDef(const CZAVWallDef& other);

  int GetKind() const override { return 1; }
  int GetSectionKind() const override { return rec_.kind; }
  int GetMaterial() const override { return rec_.GetMaterial(); }
  void SetMaterial(int m) override { rec_.M = m; }
  void Serialize(m4vSerializeFilter& f) override;

  int GetThickness() const { return rec_.B; }
  int GetSteelPlateThickness() const { return rec_.V1; }
  int GetT2() const { return rec_.V2; }
  void SetT1(int v) { rec_.V1 = v; }
  void SetData(int kind, int thickness, int material);
  const zavND::clsDefWall& GetRecord() const { return rec_; }
  // Kind, thickness and signed material equal, and the further values of the kind.
  int IsSameAs(const CZAVWallDef* other) const;

  zavND::CZavDataDef_Wall* ToDataModel(zavND::CZavDataDef_Wall* data = nullptr) const;
  int ReadFromData(const zavND::CZavData_Base* data) override;

 private:
  zavND::clsDefWall rec_;
};
