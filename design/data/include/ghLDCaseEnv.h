// What the load-case and combination records read of the run around them: the parameter copy
// and data version of the current project design data, the code and language kinds, the
// additional seismic and wind directions, the worst seismic angle of a result set, and the
// custom load cases of the model.
#pragma once
#include <atomic>
#include <functional>
#include <vector>

#include <afxstr.h>

class ghParaSPre;
class ghProData;

// The project design data of the model being designed (the main instance when none is chosen).
ghProData& ghCurProData();
const ghParaSPre& ghCurSPre();
int ghCurDataVersion();
int ghCurCodeKind();  // 1 Chinese, 2 European, 3 American codes
int ghCurLangKind();  // 1 Chinese, 2 English

// Element k (from 1) of a float value list of the parameter library; 0 when k is outside 1..count.
float ghSParaListFloat(int number, int k, int count);
// Angle (degrees) of additional seismic direction k (parameters 315, 316) and of additional wind
// direction k (216, 217); 0 beyond the parameter's count.
double ghAddSeisAngle(int k);
double ghAddWindAngle(int k);
// The most unfavourable seismic angle of a result set; false without a reader.
bool ghWorstSeisAngle(int resultSet, double& degrees);

// A custom load case of the model (the model library's custom load-case record).
struct ghModelLoadCase {
  CString name;
  int number = 0;
  float gravity = 0;  // gravity-representative factor
  int category = 0;   // 0 dead, 1 live, 2 fire engine, 3..6 wind, 7, 8 seismic, 9 civil defence, 10 vertical
  float wallColReduce = 0, mainBeamReduce = 0, secBeamReduce = 0;
  double coe[9] = {};
};
// The custom load cases of the model, positions 1..count in order.
std::vector<ghModelLoadCase> ghGetModelLoadCases();
// Replaces the source of the custom load cases (tests; null restores the default, under which the
// model library does not export them yet: none, with one "not available" log line per run).
void ghSetModelLoadCaseSource(std::function<std::vector<ghModelLoadCase>()> source);

// Set once a run has said that its custom combination tables are empty (reset by the project's
// forming at the start of a run).
std::atomic<bool>& ghCaseFactorWarned();
