// A set of load combinations: three groups of five lists (normal-section basic, oblique-section
// basic, characteristic, frequent, quasi-permanent). The main group is formed from the factors
// or taken from the custom combination tables (column scheme 1, one factor per column of the
// case-column map); the combination group is filled from outside the forming (column scheme 2,
// one factor per load case) and, when it holds basic combinations, answers every look-up; the
// nonlinear group holds the per-case combinations of the lists that carry linked records.
// The set owns the records of its fifteen lists.
#pragma once
#include <array>
#include <vector>

#include <afx.h>
#include <mfc/file.h>

#include "ghLoadCombCoe.h"
#include "ghLoadCombinationData.h"

using ghLDCombArray = std::vector<ghLoadCombinationData*>;  // owning, in list order

class ghLoadCombinationGroup {
 public:
  ghLoadCombinationGroup() = default;
  ghLoadCombinationGroup(const ghLoadCombinationGroup& o) { Copy(o); }
  ghLoadCombinationGroup& operator=(const ghLoadCombinationGroup& o) {
    if (this != &o) Copy(o);
    return *this;
  }
  ~ghLoadCombinationGroup() { Clear(); }
  virtual int Write(CFile& f) const;
  virtual int Read(CFile& f);
  int WriteVersion(CFile& f, int version) const;
  int ReadVersion(CFile& f, int version);

  void Copy(const ghLoadCombinationGroup& o);
  void Clear();
  void ClearBasicNormal();
  void ClearBasicOblique();
  void ClearStandard();
  void ClearFrequent();
  void ClearQuasi();
  // The record carrying a number (by position when it stands there, else the first found).
  static ghLoadCombinationData* FindLDCombByNo(const ghLDCombArray& list, int number);

  ghLDCombArray m_arrBasic;      // kind 2, sub-list 1
  ghLDCombArray m_arrBasic2;     // kind 2, sub-list 2
  ghLDCombArray m_arrStandard;   // kind 3
  ghLDCombArray m_arrFrequent;   // kind 4
  ghLDCombArray m_arrQuasi;      // kind 5
  std::array<ghLDCombArray*, 5> Lists() { return {&m_arrBasic, &m_arrBasic2, &m_arrStandard, &m_arrFrequent, &m_arrQuasi}; }
  std::array<const ghLDCombArray*, 5> Lists() const {
    return {&m_arrBasic, &m_arrBasic2, &m_arrStandard, &m_arrFrequent, &m_arrQuasi};
  }
};

class ghLoadCombination {
 public:
  static constexpr int kMapSize = 340;
  // Columns of the case-column map.
  enum Column { kDead, kLive, kWindPX, kWindNX, kWindPY, kWindNY, kSeisX, kSeisY, kSeisZ, kAir, kTemp, kCrane, kSoil,
                kWater, kColumns };

  ghLoadCombination() { m_arrLDCaseCol.fill(-1); }
  ghLoadCombination(const ghLoadCombination&) = delete;
  ghLoadCombination& operator=(const ghLoadCombination&) = delete;
  ~ghLoadCombination() { ClearAllLDComb(); }
  virtual int Write(CFile& f) const;
  virtual int Read(CFile& f);
  int WriteVersion(CFile& f, int version) const;
  int ReadVersion(CFile& f, int version);

  void ClearAllLDComb();
  static void ClearLDCombArray(ghLDCombArray* list);
  static void CopyLDCombArray(const ghLDCombArray* source, ghLDCombArray* target);
  void SetLDCaseColumns();
  // Column of a standard number, -1 when it has none (or is outside the map).
  int GetColumn(int standard) const {
    return standard >= 0 && standard < kMapSize ? m_arrLDCaseCol[standard] : -1;
  }

  // Group selector 1 main, 3 combination group; others: null.
  ghLDCombArray* GetLDCombArrayOfKind2(int group) { return List(group, 0); }
  ghLDCombArray* GetLDCombArrayOfKind2Sub2(int group) { return List(group, 1); }
  ghLDCombArray* GetLDCombArrayOfKind3(int group) { return List(group, 2); }
  ghLDCombArray* GetLDCombArrayOfKind4(int group) { return List(group, 3); }
  ghLDCombArray* GetLDCombArrayOfKind5(int group) { return List(group, 4); }
  const ghLDCombArray* List(int group, int index) const;
  ghLDCombArray* List(int group, int index) {
    return const_cast<ghLDCombArray*>(static_cast<const ghLoadCombination*>(this)->List(group, index));
  }
  int HasGroup() const { return m_CombGroup.m_arrBasic.empty() ? 0 : 1; }
  ghLoadCombinationData* GetLDCombDataOfKind2(int number) const { return Lookup(0, number); }
  ghLoadCombinationData* GetLDCombDataOfKind2Sub2(int number) const { return Lookup(1, number); }
  ghLoadCombinationData* GetLDCombDataOfKind3(int number) const { return Lookup(2, number); }
  ghLoadCombinationData* GetLDCombDataOfKind4(int number) const { return Lookup(3, number); }
  ghLoadCombinationData* GetLDCombDataOfKind5(int number) const { return Lookup(4, number); }
  int HasNonlinearLDComb(int group, int kind, int sub) const;
  void TidyLDCombArray(ghLDCombArray* list) const;

  // ---- forming (group selector 1 main, 3 combination group) ----
  // Both performance records from the project's parameter copy, then FormLDCombByCoe.
  void FormLDComb(int group, const ghLoadCombCoe* coe);
  void FormLDCombByCoe(int group, const ghLoadCombXNSJCoe* normal, const ghLoadCombXNSJCoe* oblique,
                       const ghLoadCombCoe* coe);
  void FormLDCombBasic(int group, const ghLoadCombXNSJCoe* perf, int sub, const ghLoadCombCoe* coe);
  void FormLDCombStandard(int group, const ghLoadCombCoe* coe);
  void FormLDCombFrequent(int group, const ghLoadCombCoe* coe);
  void FormLDCombQuasi(int group, const ghLoadCombCoe* coe);
  void FormNonlinearLDComb();
  // The rows of the custom combination table (parameter 912) into both basic lists of a group.
  void FormLDCombCustom(int group);

  ghLoadCombinationGroup m_MainGroup;
  ghLoadCombinationGroup m_CombGroup;
  std::array<int, kMapSize> m_arrLDCaseCol;
  int m_nColCount = 0;
  ghLoadCombinationGroup m_NLGroup;

 private:
  ghLoadCombinationData* Lookup(int index, int number) const;
};
