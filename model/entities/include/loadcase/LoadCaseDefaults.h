// Default combination factors of user-defined load cases, one row of nine per case kind
// (0 dead ... 10 vertical seismic). The load-case input may edit rows; files written before
// the factors were stored take their factors from here.
#pragma once

namespace zavload {

constexpr int kCaseKinds = 11;
constexpr int kCaseFactors = 9;

// Row of a kind; null outside 0..10.
const double* GetLoadGkDefaultRow(int kind);
void SetLoadGkDefaultRow(int kind, const double factors[kCaseFactors]);
// Back to the initial values.
void RestoreLoadGkDefaults();

}  // namespace zavload
