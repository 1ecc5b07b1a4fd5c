// The load-case table of one finite-element result set: one record per case, keyed by design
// number (1-based, in the order the table creates them), fourteen kind lists in their preferred
// orders and the maps between design, analysis and standard numbers. Filled from a result set
// (Reload), from the solver input "fea.dat" (ReadFeaDat) or from a result file (Read); each starts
// from an empty table. Built on the run's thread, only read inside the member loops.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include <afx.h>
#include <afxstr.h>
#include <mfc/file.h>

#include "ghLDCaseData.h"

class FeaResultsInterface;

class ghLDCase {
 public:
  using List = std::vector<ghLDCaseData*>;
  // Kind codes with a list, in slot order.
  static constexpr int kListKinds[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 31, 41, 51};

  ghLDCase() = default;
  ghLDCase(const ghLDCase&) = delete;
  ghLDCase& operator=(const ghLDCase&) = delete;
  virtual ~ghLDCase() { Clear(); }

  virtual void Clear();
  void DeleteAllData();
  void ClearLists();
  void Reload(FeaResultsInterface* reader);
  void ReadFromResult(FeaResultsInterface* reader);
  // Reads the static and crane cases of "fea.dat" in the model folder; answers the record count.
  int ReadFeaDat();
  // Same, from a given file (the folder form above calls it).
  int ReadFeaDatFile(const CString& path);
  void BuildLists();
  void PublishNames();
  virtual int Write(CFile& f) const;
  virtual int Read(CFile& f);

  // ---- look-ups (0 or null when absent) ----
  ghLDCaseData* GetLDCaseData(int ldcase) const;
  ghLDCaseData* GetLDCaseDataByAnaLDCase(int ana) const { return GetLDCaseData(GetLDCaseByAnaLDCase(ana)); }
  ghLDCaseData* GetLDCaseDataByLDCaseOld(int old) const { return GetLDCaseData(GetLDCaseByLDCaseOld(old)); }
  int GetAnaLDCaseByLDCase(int ldcase) const { return Find(m_mapLDCase2Ana, ldcase); }
  int GetLDCaseByAnaLDCase(int ana) const { return Find(m_mapAna2LDCase, ana); }
  int GetLDCaseByLDCaseOld(int old) const { return Find(m_mapOld2LDCase, old); }
  int GetAnaLDCaseByLDCaseOld(int old) const;
  // The list of a kind code (1-10, 21, 31, 41, 51); null for any other code.
  const List* GetKindList(int kind) const;
  int GetCount() const { return static_cast<int>(m_mapData.size()); }
  const std::map<int, std::unique_ptr<ghLDCaseData>>& Records() const { return m_mapData; }
  // Standard number -> design number, as GetLDCaseByLDCaseOld answers.
  const std::map<int, int>& StandardNumbers() const { return m_mapOld2LDCase; }

  // ---- queries ----
  // Design numbers of the cases of a sort (1 all but bidirectional, 2 the factor-table rows,
  // 3 beam cranes, 4 column cranes, 5 sort 1 without cranes, 6 sort 1 without foundation cases).
  int GetLDCaseBySort(int sort, std::vector<int>& numbers) const;
  // The caller's array form: writes at most `capacity` numbers (the count says how many there are).
  int GetLDCaseBySort(int sort, int& count, int* numbers, int capacity) const;
  int GetLDCaseBySortNew(std::vector<int>& numbers, int sort, int bidir, int prescribed, int beamCrane, int colCrane,
                         int user, int foundation, int comb) const;
  // The cases that enter the load combinations, appended.
  void GetLDCaseBySort_LDComb(List* records) const;
  int GetCombCaseIndex(int combNo) const;
  int GetStdCombCaseIndex(int combNo) const;
  int GetLDCaseByName(const CString& name) const;
  int GetLDCaseByName_EN(const CString& name) const;
  int GetLDCaseByNameCur(const CString& name) const;
  void GetLDCaseName(int ldcase, CString& text) const;
  void GetLDCaseName_EN(int ldcase, CString& text) const;
  void GetLDCaseRptName(int ldcase, CString& text) const;
  int GetFireTruckCase() const;
  void GetDeadImperfectionCases(List& out) const;
  void GetLiveImperfectionCases(List& out) const;
  void GetFireTempCases(List& out) const;
  void GetFireCases(List& out) const { GetFireTempCases(out); }
  void GetGeneralTempCases(List& out) const;
  int HasJCWater() const;
  int KindHasUserCase(int kind) const;
  int HasUserCase() const;
  // The explanation line of a case in the standard internal-force report (text untouched when the
  // case is absent or has no title).
  void GetLDCaseExpName(int ldcase, CString& text) const;

 private:
  static int Find(const std::map<int, int>& m, int key) {
    const auto it = m.find(key);
    return it == m.end() ? 0 : it->second;
  }
  static int Slot(int kind);
  ghLDCaseData* Add(std::unique_ptr<ghLDCaseData> rec);
  std::map<int, CString> NameTable() const;

  std::map<int, std::unique_ptr<ghLDCaseData>> m_mapData;  // design number -> record
  List m_arrLists[14];
  std::map<int, int> m_mapLDCase2Ana, m_mapAna2LDCase, m_mapOld2LDCase;
};
