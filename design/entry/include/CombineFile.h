// The solver control file "combine.dat" (and "combine_esb.dat") of the whole-model job: what the
// job reads besides the model, its solver settings and the nonlinear load combinations.
#pragma once
#include <vector>

#include <afxstr.h>

class ghProData;

// The switches that decide the optional records of the file.
struct CombineFileSwitches {
  bool linkedElements = false;  // 2505 = 250503 with "linkkece_update.dat"
  int portal = 0;               // current portal frame (0: none)
  bool basement = false;
  bool optimisation = false;    // "fea_ghopt.dat" while the optimisation runs
  bool solid = false;           // the solid-model library has data
  int memory = 0, spec = -1, threads = -1;
  CString solverParam;
  bool isolation = false;       // 2501 = 1
};

// One nonlinear combination line of the "*LOADCOMB" block (prefix, running number, number, and
// the analysis numbers and factors of its cases).
struct CombineFileEntry {
  const wchar_t* prefix;
  int running;
  int number;
  std::vector<int> cases;
  std::vector<float> factors;
};

// The text of the file (lines ending "\r\n") for a master file ("fea.dat" or "fea_esb.dat").
CString FormCombineFileText(const CombineFileSwitches& s, const wchar_t* master,
                            const std::vector<CombineFileEntry>& nonlinear);
// Writes the text in the ANSI code page; false when the file cannot be created.
bool WriteCombineFileText(const CString& path, const CString& text);
