// The solver control file "combine.dat" (and "combine_esb.dat"): which model files the solver
// reads, its extra switches, memory and threads, and the nonlinear load combinations it forms.
#pragma once
#include <array>
#include <vector>

#include <afxstr.h>

// One entry of a combination list as the control file needs it.
struct CombineEntry {
  bool present = true;
  bool nonlinear = false;
  int number = 0;               // the combination's number
  std::vector<float> factors;   // by load-case number - 1
};

// A load case that takes part in combinations, in the order of the load-case table.
struct CombineCase {
  int analysisNumber = 0;
  int number = 0;  // design number (from 1): the combination's factor index is number - 1
};

struct CombineInputs {
  bool linkedElements = false;  // 2505 = 250503 and "linkkece_update.dat" present
  bool basement = false;        // "basement.dat" counts
  bool optimisation = false;    // "fea_ghopt.dat" present during the section optimisation
  bool solidData = false;       // the solid-model library has data
  int portal = 0;               // current portal-frame number
  int mem = 0;                  // parameter 669
  int spec = -1;                // 0 when parameter 2301 is 1
  int thread = -1;              // parameter 2302 when 2301 is 1
  CString param;                // parameter 2303 (refused when it holds a line break)
  bool isolation = false;       // parameter 2501 = 1
  bool nonlinear = false;       // the kind-2 list holds a nonlinear combination
  std::vector<CombineCase> cases;
  std::array<std::vector<CombineEntry>, 4> lists;  // "FUNDATION_", "NORMINAL_", "FREQUENT_", "QUASI_"
};

// The switches of the parameters and the job folder's files (the combination lists stay empty).
// basementMissing: parameter 124 is 1 and "basement.dat" is absent.
CombineInputs ReadCombineSwitches(const CString& folder, bool& basementMissing);
// The records of one control file with its master file ("fea.dat" or "fea_esb.dat"), lines
// ending with CR LF.
CString FormCombineText(const CombineInputs& in, const wchar_t* master);
// Writes the text in the ANSI code page over the file; false when it cannot be written (the old
// file is gone in any case, so that no job runs on a stale control file).
bool WriteCombineControlFile(const CString& path, const CString& text);
