// The base of designed members: identity (ghComObject), the values the combination forming reads,
// the member's own combination set (only when its factors differ from the project's) and the
// forming of its design load combinations (one factor per load case of the project).
//
// Built so far: identity, the fields with their defaults, Clear, Copy, the file form with its
// version gates (ghComBaseFile.cpp), FillDesignPara, the forming with its passes, the duplicate
// and crane-case removal, the look-ups by number and the report text of the combinations. The
// adjustments and the other operations of the base come with the member design.
#pragma once
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include <afx.h>
#include <afxstr.h>
#include <mfc/file.h>

#include "ghComRecords.h"
#include "ghLoadCombination.h"
#include "ghMat.h"
#include "ghNL.h"

struct ghMemberCombList;

class ghComObject {
 public:
  virtual ~ghComObject() = default;
  virtual void Clear() {}
  // The identity: four ints, the fifth after 20191223. 0 on a short read.
  int WriteVersion(CFile& f, int version) const;
  int ReadVersion(CFile& f, int version);
  void CopyIdentity(const ghComObject& o);
  // Sets the whole-building number of a designed member (nothing for null).
  static void SetWholeBuildingNumber(ghComObject* member, int number) {
    if (member) member->m_nAllNo = number;
  }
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
  ~ghComBase() override { Clear(); }

  // Drops the own set, the material, float array, force arrays, int list, the first three
  // offsets and the owned records; the factor map and the scalars stay.
  void Clear() override;
  // Everything but the own combination set (deep copies of the owned records).
  void Copy(const ghComBase& o);
  // The member's record in a result file of the current project version; Read starts with
  // Clear and answers 0 (the member cleared) on a short read or a count the file cannot hold.
  virtual int Write(CFile& f);
  virtual int Read(CFile& f);
  int WriteBaseVersion(CFile& f, int version) const;
  int ReadBaseVersion(CFile& f, int version);

  // Whether the member has forces of a load case (design number); the member classes answer.
  virtual int HasLDCase(int ldcase) const {
    (void)ldcase;
    return 0;
  }
  // Member kind code: beam 1, column 3, brace 5, wall beam 6, wall column 7, secondary beam 10,
  // rib beam 12, slab 14, grade beam 23; 0 here.
  virtual int GetComKindCode() const { return 0; }
  // The model-check type of an over-limit message (1 beam, 3 column, 5 brace, 6 wall beam, 7 wall
  // column; anything else is not recorded): the member kind code unless a member class decides.
  virtual int GetPMCheckType(int code, const CString& text) const {
    (void)code;
    (void)text;
    return GetComKindCode();
  }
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

  // The two performance targets from the performance-design parameters (not in sub-model runs).
  virtual void SetPerfTargets();
  // The seismic-measure code of the section kernel for a grade record; 0 for a null record.
  virtual int GetSeisMeasureCode(int first, const int* record, int last) const;
  // Displayed design strength of a rebar under the target of a direction (2: second, else first).
  virtual float GetBarShowStren(int para, int dir, int further) const;
  // Forces under the representative gravity load: the dead cases by their mass factors and the
  // live cases (not the two unfavourable arrangements) by theirs or the member's live factor.
  // The output keeps the larger of its own and the cases' section counts; zeroed for a null nl.
  virtual void GetGravityRepNL(const ghNL* nl, ghNL::Sections* out) const;
  // The member's adjustment factors; 0 for a null output.
  virtual int GetAdjustCoe(class ghComAdjustCoe* out) const;
  // The factors of an end or section: the member's own unless a member class tells them apart.
  virtual int GetAdjustCoe(int index, class ghComAdjustCoe* out) const {
    (void)index;
    return GetAdjustCoe(out);
  }
  // Display text of item i (from 1) of the standard floor holding portal-frame columns.
  virtual CString GetPortalItemText(int i) const;
  // The design option that keeps the storey reduction of live loads in seismic combinations:
  // off (its default) until the design options exist.
  static constexpr int kKeepLiveReduceInSeis = 0;

  // ---- operations other parts of the member design build: logged "not available" here ----
  virtual void AdjustCaseNL(ghNL* nl);
  virtual void CombineBiDirSeis(ghNL* nl);
  virtual void GetComInfReportPaths(CString& a, CString& b, CString& c, CString& d, CString& e) const;
  virtual int RunComInfReport(CFile& f);
  // The member classes write their report texts; nothing here.
  virtual void WriteCalcReport(CFile&, CFile&) {}
  virtual void WriteReportDesignPara(CFile&) {}
  virtual void WriteReportHeader(CFile&) {}
  virtual void WriteReportDesignData(CFile&) {}
  virtual float GetSectValue(int, const ghLoadCombinationData*, int) const { return 0.0f; }
  // Vectors through the member's frame matrix: to local (transposed) and to global.
  void TranCoordToLocal(const double m[3][3], const double in[3], double out[3]) const;
  void TranCoordToGlobal(const double m[3][3], const double in[3], double out[3]) const;

  // ---- small queries of the base (the member classes override the virtual ones) ----
  virtual void SetCalcLength(float, float, float) {}
  virtual void InitMatKind() {}
  virtual int GetComSubType() const { return 0; }
  virtual int IsOrdinary() const { return 1; }
  virtual float GetAxialRatio() const { return 0.0f; }
  int GetPerfCategory() const { return m_nPerfCategory; }
  // 1 unless the direction is 2 and the two targets differ.
  int IsSamePerfTarget(int dir) const { return dir == 2 && m_nPerfTarget1 != m_nPerfTarget2 ? 0 : 1; }
  int HasOffset() const { return std::fabs(m_fOffset[2]) > 0.001f || m_fOffset[3] > 0.001f ? 1 : 0; }
  int HasIntList() const { return m_arrIntList.empty() ? 0 : 1; }
  int InIntList(int v) const;
  // Sum of factor x case value over the record's factors (values by case index).
  float GetCombinedValue(const ghLoadCombinationData* rec, const float* values) const;
  // 0 without an output or a property record; else the two frame numbers.
  int GetPropOut(class ghComPropOut* out) const;
  // Material class: code kind 1: 2 -> 1; 1, 3, 4 -> 2; 7 -> 3; 8 -> 4; codes 2, 3: 5 -> 1.
  int GetMatClass() const;
  // Performance design with method 160104 and target 70504 in that direction.
  int IsPerfTarget4(int dir) const;
  // Parameter 1017 on, storey not above 106 and 1018 = 101801 or 101802.
  int IsFrameTreated() const;
  // Structure-system code of the member's tower (pre-processing data); 10101 when the member is
  // treated as a frame member; 0 (logged) without pre-processing data.
  int GetStructSystem() const;
  // Whether an axial force (kN, positive tension) on an area (mm2) of a concrete grade may be
  // ignored; strengths through GetRVXStren_Con.
  int IsAxialForceIgnorable(float area, float n, float grade) const;
  int IsAxialTensionIgnorable(float area, float n, float grade) const;
  // The axial-tension ratio below which concrete beams ignore tension: the design option's
  // default until the design options exist.
  static constexpr float kBeamIgnoreAxisCoe = 0.02f;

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
  std::map<int, float> m_mapCaseCoe;  // the member's factor of a load case
  // ---- the rest of the member record (file form) ----
  ghMat m_Mat;
  std::vector<float> m_arrFloatPara;
  float m_fAdjCoe3 = 1.0f;
  float m_fLiveReduceCoe = 1.0f;
  float m_fExtCoe1 = 1.0f;
  float m_fExtCoe2 = 1.15f;
  int m_nExtInt1 = 0, m_nExtInt2 = 0, m_nExtInt3 = 0, m_nExtInt4 = 0, m_nExtInt5 = 0, m_nExtInt6 = 0,
      m_nExtInt7 = 0, m_nExtInt8 = 0, m_nExtInt9 = 0, m_nExtInt10 = 0, m_nExtInt11 = 0, m_nExtInt12 = 0,
      m_nExtInt13 = 0;
  int m_nSeisGrade2 = 70106;
  int m_nCode811A = 81104;
  int m_nCode811B = 81102;
  int m_nMatClass = 0;
  int m_nPerfCategory = 1;
  int m_nPerfCategory2 = 0;
  int m_nPerfCategory3 = 0;
  int m_nCode750 = 75003;
  int m_nCode1611 = 161101;
  int m_nCode347 = 34702;
  int m_nCode377 = 37701;
  std::unique_ptr<ghComProp> m_pProp;
  std::unique_ptr<ghXNSJBLSign> m_pXNSJBLSign;
  std::vector<int> m_arrIntList;
  float m_fOffset[8] = {};
  // Extra force records of the member classes by key; a null entry is an absent array.
  std::map<int, std::unique_ptr<std::vector<ghNLData>>> m_mapNLData;

 private:
  // The passes of FormLDCombData for one list (the source list `source` of set `set`).
  std::shared_ptr<const ghMemberCombList> FormLDCombList(int kind, int type, int sub, const ghLoadCombination& set,
                                                         const ghLDCombArray& source, const ghLoadCombCoe& coe) const;
};

