// The base of designed members: identity (ghComObject), the values the combination forming reads,
// the member's own combination set (only when its factors differ from the project's) and the
// forming of its design load combinations (one factor per load case of the project).
//
// Built so far: identity, the forming fields, FillDesignPara, the forming with its passes, the
// duplicate and crane-case removal, the look-ups by number and the report text of the
// combinations. The file form, the adjustments and the other operations of the base come with
// the member design.
#pragma once
#include <map>
#include <memory>

#include <afx.h>
#include <afxstr.h>
#include <mfc/file.h>

#include "ghLoadCombination.h"

class ghComObject {
 public:
  virtual ~ghComObject() = default;
  int m_nFlr = 0;
  int m_nTower = 0;
  int m_nComNo = 0;
  int m_nAllNo = 0;  // whole-building member number
  int m_nAuxNo = 0;
};

class ghComBase : public ghComObject {
 public:
  ghComBase() = default;
  ghComBase(const ghComBase&) = delete;
  ghComBase& operator=(const ghComBase&) = delete;
  ~ghComBase() override = default;

  // Whether the member has forces of a load case (design number); the member classes answer.
  virtual int HasLDCase(int ldcase) const {
    (void)ldcase;
    return 0;
  }
  // Member kind code: beam 1, column 3, brace 5, wall beam 6, wall column 7, secondary beam 10,
  // rib beam 12, slab 14, grade beam 23; 0 here.
  virtual int GetComKindCode() const { return 0; }
  virtual int GetCombLevel() const { return 0; }
  // The seismic internal-force factor from the seismic grade (m_nSeisCalc 1), 1.0 otherwise.
  void SetSeisFactor();
  // 1.2 (grades 70101-70103) or 1.1 (70104, 70105) for special members, else 1.0.
  float GetGradeFactor() const;
  int IsPerfOrSubModel() const;
  int IsSpecial() const { return m_nSpecial > 0 ? 1 : 0; }
  virtual float GetLiveReduceCoe(int ldcase, int kind) const {
    (void)ldcase;
    (void)kind;
    return 1.0f;
  }
  // The factor of the fire-engine case (the project's current case): the member's own factor for
  // it, else its live reduction; 1.0 without such a case.
  float GetCurCaseFactor() const;
  // Builds the own set when the member's factors differ from the project's (or isolation or
  // damping design asks for one); otherwise the member has none.
  void BuildOwnLoadCombination();
  void FreeOwnLoadCombination() { m_pLoadComb.reset(); }
  // The own set when the member has one, else the project's.
  const ghLoadCombination& GetLoadCombination() const;
  // The project's factors with the member's values over them; nothing for null.
  void FillDesignPara(ghLoadCombCoe* coe) const;

  // The member's design combinations of a type (2 with sub-kind 1 or 2; 3, 4, 5), owned by the
  // caller: the output is emptied first (its records are not deleted: the caller's).
  virtual void FormLDCombData(int kind, int type, int sub, ghLDCombArray* out) const;
  void FormLDCombData2(int kind, int sub, ghLDCombArray* out) const { FormLDCombData(kind, 2, sub, out); }
  void FormLDCombData3(int kind, ghLDCombArray* out) const { FormLDCombData(kind, 3, 1, out); }
  void FormLDCombData4(int kind, ghLDCombArray* out) const { FormLDCombData(kind, 4, 1, out); }
  void FormLDCombData5(int kind, ghLDCombArray* out) const { FormLDCombData(kind, 5, 1, out); }
  // The index of the project's combination-type case of the member's combination equal to `rec`
  // (types 2 and 3), 0 when none; copy 1 also takes over its link number.
  int FindLDCombData(int kind, int type, int sub, ghLoadCombinationData* rec, int copy) const;
  ghLoadCombinationData* GetLDCombData2(int no) const { return GetLoadCombination().GetLDCombDataOfKind2(no); }
  ghLoadCombinationData* GetLDCombData2Sub2(int no) const { return GetLoadCombination().GetLDCombDataOfKind2Sub2(no); }
  ghLoadCombinationData* GetLDCombData3(int no) const { return GetLoadCombination().GetLDCombDataOfKind3(no); }
  ghLoadCombinationData* GetLDCombData4(int no) const { return GetLoadCombination().GetLDCombDataOfKind4(no); }
  ghLoadCombinationData* GetLDCombData5(int no) const { return GetLoadCombination().GetLDCombDataOfKind5(no); }
  // Keeps the first of records whose factors agree in the integer part of 1000 f.
  static void RemoveSameLDComb(ghLDCombArray* list);
  // Drops the records that load crane cases of the other member family (beam or column cranes).
  static void RemoveLDCombOfCaseKind(int kind, ghLDCombArray* list);
  // The calculation-book table of the records: header of case names, one line per record.
  static void GetLDCombRptText(CString& text, const ghLDCombArray* list);

  std::unique_ptr<ghLoadCombination> m_pLoadComb;  // own set (only when needed)
  int m_nSeisGrade = 70106;
  int m_nFire = 0;
  float m_fGravLiveCoe = 0.5f;
  float m_fCombPara901 = 1.0f;
  float m_fCombCoeScale = 1.0f;
  float m_fCombCoe1614 = 1.0f;
  int m_nPerfTarget1 = 70501;
  int m_nPerfTarget2 = 70501;
  int m_nMatKind = 0;
  int m_nSeisCalc = 0;
  float m_fSeisCoe = 1.0f;
  int m_nSpecial = 0;
  std::map<int, float> m_mapCaseCoe;  // the member's factor of a load case  // material kind (2 and 6 steel kinds); the member's material record comes later
};

// The design column of the combination forming (member kind 3); its design comes with the
// column design.
class ghComColumn : public ghComBase {
 public:
  int GetComKindCode() const override { return 3; }
};
