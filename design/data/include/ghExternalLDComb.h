// The outside libraries of load combinations: the external combination library (asked through
// dsnGetLDCombInterface) and the load-case template library (LoadCaseBridge). Neither is part of
// this system; a host installs them, and without them the operations that need them say so.
#pragma once
#include <vector>

#include <afxstr.h>

class ZAVDesignLDComb {
 public:
  virtual ~ZAVDesignLDComb() = default;
  // The project's load cases (numbers, names, kinds and second kind codes).
  virtual void SetLoadCases(const std::vector<int>& numbers, const std::vector<CString>& names,
                            const std::vector<int>& kinds, const std::vector<int>& kinds2) = 0;
  // The combinations of a kind (2 with sub-kind 1 or 2, 3, 4, 5): per combination its (case
  // position from 1, factor) pairs; 1 when the library answers for the group.
  virtual int GetLDCombGroup(int kind, int sub, std::vector<std::vector<std::pair<int, float>>>& combs) = 0;
};

class LoadCaseBridge {
 public:
  virtual ~LoadCaseBridge() = default;
  // The template name of the host mode (first argument 1).
  virtual CString GetGKFileName(int kind) = 0;
  // The rows of a list (0 basic, 1 characteristic, 2 frequent, 3 quasi-permanent) of a template:
  // the first row the load-case names, then one row of factor texts per combination.
  virtual std::vector<std::vector<CString>> GetZuHeAll(const CString& name, int list, int host) = 0;
  // Positive when combination `row` (from 0) of a list is a nonlinear one.
  virtual int GetNonliearZuHe(const CString& name, int list, int row, int host) = 0;
};

// The interface of the external combination library of a version; null when it is not installed.
ZAVDesignLDComb* dsnGetLDCombInterface(int version);
// The load-case template library; null when it is not installed.
LoadCaseBridge* dsnGetLoadCaseBridge();
// Installs (or with null removes) the libraries; the caller keeps them.
void dsnSetExternalLDCombLibraries(ZAVDesignLDComb* comb, LoadCaseBridge* bridge);
