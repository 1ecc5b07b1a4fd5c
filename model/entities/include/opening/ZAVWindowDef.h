// CZAVWindowDef (kind 21): a wall-opening definition (door or window; a bay window when it
// projects), on the data model's record zavND::clsDefWindow.
#pragma once
#include <ZAVEntity.h>
#include <zavND/wall.h>

class CZAVWindowDef : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVWindowDef)

 public:
  CZAVWindowDef();
  CZAVWindowDef(int kind, int width, int height, int id);
  CZAVWindowDef(const CZAVWindowDef& other);

  int GetKind() const override { return 21; }
  int GetSectionKind() const override { return rec_.K; }
  void Serialize(m4vSerializeFilter& f) override;

  int GetWidth() const { return rec_.B; }
  int GetHeight() const { return rec_.H; }
  void SetData(int kind, int width, int height);
  int IsOut() const { return rec_.OutLT != 0 || rec_.OutLB != 0 ? 1 : 0; }
  const zavND::clsDefWindow& GetRecord() const { return rec_; }
  zavND::clsDefWindow& GetRecordRef() { return rec_; }
  // Kind, size and projections equal; plain openings ignore the other fifteen values.
  int IsSameAs(const CZAVWindowDef* other) const;

  zavND::CZavDataDef_Window* ToDataModel(zavND::CZavDataDef_Window* data = nullptr) const;
  int ReadFromData(const zavND::CZavData_Base* data) override;

 private:
  zavND::clsDefWindow rec_;
};
