// Refusals shared by every GB routine.
#include "membc/Codes.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace membc {
namespace {
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}
bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }
}  // namespace

Outcome CheckCombCode(int code) {
  if (code == 0 || code == 1 || code == 4) return Outcome::Ok();
  if (code == 2) return Outcome::Refused("combination code 2 (civil air defence) not built");
  if (code == 3 || code == 5 || In(code, 21, 35) || In(code, 121, 135) || In(code, 221, 235))
    return Outcome::Refused("combination code " + std::to_string(code) + " (performance design) not built");
  return Outcome::Refused("combination code " + std::to_string(code) + " unknown");
}

Outcome CheckOptions(const int* flags) {
  static constexpr struct {
    int index;
    const char* what;
  } kRefused[] = {{0, "rebar over-strength factor"},
                  {2, "structure code setting 10207"},
                  {4, "structure code setting 10208"},
                  {5, "general code (parameter 126)"}};
  for (const auto& r : kRefused)
    if (flags[r.index] != 0)
      return Outcome::Refused("option flag " + std::to_string(r.index) + " (" + r.what + ") not built");
  return Outcome::Ok();
}

Outcome CheckSeismicClass(int seismic_class) {
  if (In(seismic_class, 0, 5)) return Outcome::Ok();
  return Outcome::Refused("seismic class " + std::to_string(seismic_class) + " unknown");
}

Outcome CheckPositive(const char* name, double value) {
  if (value > 0.0) return Outcome::Ok();
  return Outcome::Refused(std::string(name) + " = " + Num(value) + " must be positive");
}

Outcome CheckNotNegative(const char* name, double value) {
  if (value >= 0.0) return Outcome::Ok();
  return Outcome::Refused(std::string(name) + " = " + Num(value) + " must not be negative");
}

Outcome CheckBarStrength(const char* name, double value) {
  if (value > 0.0) return Outcome::Ok();
  return Outcome::Refused(std::string(name) + " = " + Num(value) + " (the bar-strength parameter is missing)");
}

}  // namespace membc
