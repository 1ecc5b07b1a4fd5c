// CZAVLoadDef: load definition (kind 71). It embeds one load record of the building data
// model (zavND::clsDefLoad): the kind of the loaded element and seven values, the six force
// components and angle of a node load (kind -1) or a shape code with its parameters.
//
// The read operations (GetLoadKind, GetSectionKind, GetParams, GetText, GetDescription,
// GetLabel) write no shared state: worker threads call them in parallel.
#pragma once
#include <vector>

#include <zavND/records/load.h>

#include <ZAVEntity.h>

namespace zavND {
class CZavDataDef_Load;
}

class CZAVLoadDef : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVLoadDef)

 public:
  static constexpr int kValueCount = 7;
  // First file version that holds the seventh value.
  static constexpr int kSeventhValueVersion = 41;

  CZAVLoadDef();
  // Values outside -1e9..1e9 or not numbers are stored as 0; floor ID 0.
  CZAVLoadDef(int loadKind, int id, const double values[kValueCount]);
  CZAVLoadDef(const CZAVLoadDef& other);

  int GetKind() const override { return 71; }
  // -1 for a node load, else the shape code (value 0 rounded, halves away from zero).
  int GetSectionKind() const override { return rec_.GetShapeCode(); }
  void Serialize(m4vSerializeFilter& f) override;
  int ReadFromData(const zavND::CZavData_Base* data) override;

  CString GetDescription() const override;
  // 1 sound, 0 faulty; with collect a faulty block is handed to the removal queue.
  int CheckIntegrity(int collect) override;
  virtual CString GetLabel() const;
  // Reflects the load end for end along a member of length len; 1 when the definition changed.
  virtual int MirrorAlongMember(double len, int keepSign);

  int GetLoadKind() const { return rec_.Kind; }
  // The seven values with those beyond the shape's kept count set to 0.
  void GetParams(double out[kValueCount]) const;
  void SetRecord(const double values[kValueCount]);
  const zavND::clsDefLoad& GetDataRecord() const { return rec_; }
  // Short value text; the index matters for shape 11 only.
  void GetText(int index, CString& out) const;
  int HasAnyValue() const;

  // 1 when the seven kept values of both differ by at most 0.02 and the load kinds agree.
  static int IsSameLoadDef(const CZAVLoadDef* a, const CZAVLoadDef* b);
  // Whether values carry a load (values 1 to 5 for a shaped load with a shape code, else 0 to 5).
  static int HasLoadValues(const double values[kValueCount], int shaped);
  // The first live definition of the project with that kind, custom name and values.
  static int FindEqualLoadDef(int loadKind, const double values[kValueCount], const CString& name,
                              CZAVLoadDef** found);
  // 1 when second duplicates first: same load kind, custom name, shape and compared values.
  static int FindDuplicateLoadDef(const CZAVLoadDef* first, const CZAVLoadDef* second);
  // Appends every load entity of every standard floor that uses the definition at that index.
  static void CollectLoadsOfDef(int defIndex, std::vector<CZAVEntity*>& out);
  static zavND::CZavDataDef_Load* ToDataModel(const CZAVLoadDef* def, zavND::CZavDataDef_Load* data = nullptr);

  // Number of values GetParams keeps and FindEqualLoadDef compares for a shape code; for an
  // unknown shape all seven are kept and compared.
  static int KeptValueCount(int shape);
  static int ComparedValueCount(int shape);

  // Where faulty definitions go when the check collects them (the model repair sets it).
  using RemovalQueue = void (*)(m4vDbBlock*);
  static void SetRemovalQueue(RemovalQueue q);

 protected:
  zavND::clsDefLoad rec_;
};
