// One load combination: a factor per column of its set, its action class (1 non-seismic,
// 2 horizontal seismic, 3 horizontal and vertical, 4 vertical only, 5 civil defence), its
// combination kind (2 basic, 3 characteristic, 4 frequent, 5 quasi-permanent), its number in
// its list, the serial number of a member's finished list, its column scheme (1: columns of the
// set's case-column map, 2: column i is the load case of design number i + 1) and its link
// number (non-zero: also handed to the solver as a nonlinear combination).
//
// Factor tolerances: present above 0.001; lists equal within 0.001; a design value matches
// within 0.01. An index outside the factors reads as 0 with one ERRO log line (never throws:
// the member loops run on OpenMP workers).
#pragma once
#include <vector>

#include <afx.h>
#include <afxstr.h>
#include <mfc/file.h>

class ghLoadCombination;
class ghLoadCombCoe;

class ghLoadCombinationData {
 public:
  ghLoadCombinationData() = default;
  explicit ghLoadCombinationData(int count) : m_arrCoe(count > 0 ? count : 0, 0.0f) {}
  ghLoadCombinationData(const ghLoadCombinationData& o) { Copy(o); }
  ghLoadCombinationData& operator=(const ghLoadCombinationData& o) {
    if (this != &o) Copy(o);
    return *this;
  }
  virtual ~ghLoadCombinationData() = default;
  void Copy(const ghLoadCombinationData& o);
  void Reset();

  // ---- virtual operations in slot order ----
  virtual int Write(CFile& f) const;
  virtual int Read(CFile& f);
  virtual void UpdateSeisKind(const ghLoadCombination* set);
  virtual int IsSeis() const { return m_nSeisKind >= 2 && m_nSeisKind <= 4; }
  virtual int IsGravityOnly() const { return m_nSeisKind == 1 && !HasWind() && !HasTemp() && !HasCrane(); }
  virtual int HasHorSeis(const ghLoadCombination* set = nullptr) const;
  virtual int HasSeisX(const ghLoadCombination* set = nullptr) const;
  virtual int HasSeisY(const ghLoadCombination* set = nullptr) const;
  virtual int HasVerSeis(const ghLoadCombination* ignored = nullptr) const;
  virtual int HasWind(const ghLoadCombination* ignored = nullptr) const;
  virtual int HasWindX() const;
  virtual int HasWindY() const;
  virtual int HasTemp() const;
  virtual int HasCrane() const;
  virtual int HasBeamCrane() const;
  virtual int HasColCrane() const;
  virtual int HasAir(const ghLoadCombination* ignored = nullptr) const;
  virtual int IsDeadDominated(const ghLoadCombCoe* coe = nullptr) const;
  virtual int IsDeadUnfavourable(const ghLoadCombCoe* coe = nullptr) const;
  virtual int IsDeadFavourable(const ghLoadCombCoe* coe = nullptr) const;
  virtual int IsLiveLeading(const ghLoadCombCoe* coe, int standard) const;
  virtual int IsWindLeading(const ghLoadCombCoe* coe, int standard) const;
  virtual int IsSeisFull(int standard) const;
  virtual int IsDeadDominatedAll(const ghLoadCombCoe* coe = nullptr) const;
  virtual int IsDeadUnfavourableAll(const ghLoadCombCoe* coe = nullptr) const;
  virtual int IsLiveLeadingAll(const ghLoadCombCoe* coe, int standard) const;
  virtual int IsWindLeadingAll(const ghLoadCombCoe* coe, int standard) const;
  virtual int IsSeisFullAll(int standard) const;
  virtual int CountCasesOfKind(int kind) const;
  virtual int CountCases() const;
  virtual void GetText(CString& text) const;
  virtual int IsSameFactors(const ghLoadCombinationData* other) const;

  int WriteVersion(CFile& f, int version) const;
  int ReadVersion(CFile& f, int version);

  // The factor of column i; 0 (with one ERRO log line) outside the factors.
  float Coe(int i) const;
  // Sets the factor of column i; outside the factors nothing is set (one ERRO log line).
  void SetCoe(int i, float value);
  int GetCount() const { return static_cast<int>(m_arrCoe.size()); }
  // The same checked read and write for a row of `count` factors kept outside a record (the
  // number and kind name the combination in the log line).
  static float CoeOf(const float* row, int count, int i, int no, int kind) {
    return i >= 0 && i < count ? row[i] : MissingCoe(count, i, no, kind, false);
  }
  static void SetCoeOf(float* row, int count, int i, float value, int no, int kind) {
    if (i >= 0 && i < count) row[i] = value;
    else MissingCoe(count, i, no, kind, true);
  }

  int m_nSeisKind = 1;  // action class
  int m_nKind = 2;      // combination kind
  int m_nNo = 0;
  int m_nSerialNo = 0;
  std::vector<float> m_arrCoe;
  int m_nColScheme = 1;
  int m_nLinkNo = 0;

  static bool Present(float f);

 private:
  // Logs a read (answers 0) or a write outside the factors.
  static float MissingCoe(int count, int i, int no, int kind, bool write);
};
