// CZAVLoadGkDef: a user-defined load case (kind 83): number, name, kind, reduction factors and
// the nine combination factors, mirrored by the data model's CZavDataDef_LoadGK.
#pragma once
#include <ZAVEntity.h>
#include <zavND/defloadgk.h>

class CZAVLoadGkDef : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVLoadGkDef)

 public:
  // First file versions carrying each stored item.
  static constexpr int kKindVersion = 20;
  static constexpr int kWallReduceVersion = 23;
  static constexpr int kMainBeamVersion = 24;
  static constexpr int kSecondaryBeamVersion = 25;
  static constexpr int kFactorsVersion = 42;
  static constexpr int kExclusiveVersion = 127;

  CZAVLoadGkDef();
  CZAVLoadGkDef(int newId, int number, const CString& caseName, float gravity, int kind, float wallColumn,
                float mainBeam, float secondaryBeam, const double factors[9]);
  CZAVLoadGkDef(const CZAVLoadGkDef& other);

  int GetKind() const override { return 83; }
  void Serialize(m4vSerializeFilter& f) override;

  void GetData(int& number, CString& caseName, int& outId, float& gravity, int& kind, float& wallColumn,
               float& mainBeam, float& secondaryBeam, double factors[9]) const;
  void SetData(int number, const CString& caseName, int newId, float gravity, int kind, float wallColumn,
               float mainBeam, float secondaryBeam, const double factors[9]);
  int GetNumber() const { return rec_.Number; }
  const CString& GetCaseName() const { return rec_.Name; }
  int GetCaseKind() const { return rec_.Kind; }
  bool IsExclusive() const { return rec_.Exclusive; }
  void SetExclusive(bool on) { rec_.Exclusive = on; }
  const zavND::clsDefLoadGK& GetRecord() const { return rec_; }

  // The whole record and the custom properties (not the entity name).
  zavND::CZavDataDef_LoadGK* ToDataModel(zavND::CZavDataDef_LoadGK* data = nullptr) const;
  // Record, properties and name of a CZavDataDef_LoadGK; others change nothing. Answers 1.
  int FromDataModel(const zavND::CZavData_Base* data);
  int ReadFromData(const zavND::CZavData_Base* data) override { return FromDataModel(data); }

 private:
  zavND::clsDefLoadGK rec_;
};
