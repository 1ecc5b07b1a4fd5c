// A finite-element result set: one bound instance of the results library zavfea64, opened on one
// solver result file and reduced to eleven result readers, one per kind the design uses.
#pragma once
#include <map>

#include <afxstr.h>

class FeaResultsInterface;
class FeaResultReaderInterface;
struct FeaLibraryBinding;

class ghFeaData {
 public:
  static constexpr int kSlots = 11;

  ghFeaData() = default;
  ~ghFeaData();
  ghFeaData(const ghFeaData&) = delete;
  ghFeaData& operator=(const ghFeaData&) = delete;

  // Binds the results library for the set's name; 1 when bound. rebind 0 keeps a binding.
  int Load(const CString& name, int rebind);
  // Opens a job's results (file name such as "fea.dat", folder); 1 when results are held.
  int OpenFiles(const CString& fileName, const CString& folder);
  // Chooses the eleven readers of groups a and b; 0 when not bound.
  int SelectResults(int groupA, int groupB);
  // Releases the data the results interface holds (the binding stays).
  void ReleaseData();
  // Sets the language of the results library ("zh_CN" or "en_US").
  void SetLanguage(const CString& language);

  FeaResultReaderInterface* Reader(int slot) const { return slot >= 0 && slot < kSlots ? m_pReader[slot] : nullptr; }
  FeaResultsInterface* Results() const { return m_pResults; }
  const CString& Name() const { return m_strName; }
  const CString& Language() const { return m_strLanguage; }

 private:
  void Unbind();

  FeaLibraryBinding* m_pBinding = nullptr;
  FeaResultsInterface* m_pResults = nullptr;
  FeaResultReaderInterface* m_pReader[kSlots] = {};
  CString m_strName;
  CString m_strLanguage;
};

// The result-set map of the run: key to owned set.
using ghFeaDataMap = std::map<int, ghFeaData*>;
// Deletes every set of the map, then creates "zavdesign", "zavdesigncombsg", "zavdesignopt" and
// "zavsolid" under keys 1 to 4; a set that cannot be bound is left out (and logged).
void CreateFeaResultReaders(ghFeaDataMap& map);
void DeleteFeaResultReaders(ghFeaDataMap& map);
