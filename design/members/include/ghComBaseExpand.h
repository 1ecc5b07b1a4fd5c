// The second and third passes of a member's design combinations: the project's per-case factor
// maps (the 36 custom combination tables) and the factors of the user-defined load cases.
#pragma once
#include "ghLoadCombination.h"

class ghComBase;

// Second pass: each record expanded by the factor maps of its type code; new records.
ghLDCombArray ghExpandByCaseFactors(const ghComBase& com, int category, const ghLDCombArray& records);
// Third pass: the user-defined cases' own factors; new records (copies where it does not apply).
ghLDCombArray ghExpandUserCases(const ghComBase& com, int sub, const ghLDCombArray& records);
