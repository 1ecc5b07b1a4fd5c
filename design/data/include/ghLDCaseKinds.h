// The vocabulary of load cases: kind and source codes, the built-in cases with their standard
// numbers, names, report labels and report titles, the factor sets, and the classification that
// turns a case's keyword (or "fea.dat" type) and name into a load-case record.
//
// Kinds: 1 dead, 2 live, 3 wind, 4 horizontal seismic, 5 vertical seismic, 6 civil defence,
// 7 crane, 8 temperature, 9 soil, 10 water, 21/31/41/51 combination-type cases (basic,
// characteristic, frequent, quasi-permanent), 0 unclassified. Sources: 1 built-in, 2 user-defined,
// 3 foundation only, 4 construction stage.
#pragma once
#include <memory>
#include <vector>

#include <afxstr.h>

#include "ghLDCaseData.h"
#include "ghLDCaseEnv.h"

namespace ghLDCaseKinds {

// Factor sets (mass factor and eleven factors) of the load-case vocabulary.
enum FactorSet { D, DC, L, W, E, EA, EM, A, C, T, S, WA, U1, D0, L0, DImp, LImp };
// Sets mass factor and factors of a record from the project's parameter copy; `generalCode`
// applies the imperfection rule of the general code (parameter 126) to DImp and LImp.
void ApplyFactorSet(ghLDCaseData& rec, FactorSet set, bool generalCode);

// Names, label and title of a built-in case by standard number; false for numbers with no name
// of their own (0, the additional directions, which are formatted from their angles).
struct BuiltIn {
  int kind;
  const wchar_t* name;
  const wchar_t* nameEN;
  const wchar_t* label;
  const wchar_t* title;  // report title, null when none
};
bool FindBuiltIn(int standard, BuiltIn& out);

// The inputs of one classification besides the keyword and name.
struct Context {
  bool fromFeaDat = false;     // "fea.dat": static tests only, no general-code imperfection rule
  int codeKind = 1;            // building-code kind
  bool generalCode = false;    // parameter 126
  const std::vector<ghModelLoadCase>* userCases = nullptr;
  static Context FromRun(bool fromFeaDat, const std::vector<ghModelLoadCase>* userCases);
};

// The record of a case, or null when no rule takes it. Numbers other than the standard number
// (design, analysis) are left 0.
std::unique_ptr<ghLDCaseData> Classify(const CString& keyword, const CString& name, const Context& ctx);

// Standard number of a wind case named by direction (the part after the keyword's WIND), and its
// names; 0 with empty names when the name gives no direction under the code kind.
int WindFromName(const CString& name, int codeKind, CString& zh, CString& en, CString& label);

// The explanation title of a record (translated, report key "wwnl_title"); false when the record
// has none. `angle` is set for the additional directions (printed between title parts).
bool ExplanationLine(const ghLDCaseData& rec, CString& line);

}  // namespace ghLDCaseKinds
