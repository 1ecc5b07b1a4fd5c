// Outcome of one engine call: designed, or refused with a reason the binding logs
// ("membc: <routine>: not available: <reason>"). A refused call writes no outputs.
#pragma once
#include <string>

namespace membc::gb50010 {

struct Verdict {
  bool ok = true;
  std::string reason;
  static Verdict Designed() { return {}; }
  static Verdict Refuse(std::string why) { return {false, std::move(why)}; }
};

// Seismic detailing grade of the kernel (argument "kzdj"): 0 special grade, 1 to 4 grades
// one to four, 5 not seismic.
inline bool IsSeismicGrade(int kzdj) { return kzdj >= 0 && kzdj <= 4; }
inline bool IsKnownGrade(int kzdj) { return kzdj >= 0 && kzdj <= 5; }

// Combination code: 0 non-seismic, 1 horizontal seismic (γRE applies), 4 vertical seismic
// only (γRE 1.0, detailing by grade). Other codes are refused before an engine runs.
inline bool HorizontalSeismic(int comb) { return comb == 1; }

}  // namespace membc::gb50010
