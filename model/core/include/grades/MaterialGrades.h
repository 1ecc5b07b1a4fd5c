// Fixed grade vocabularies: rebar grades (code = 1-based position in the offered list) and
// structural-steel grade names. The offer depends on the host's building-code type.
#pragma once
#include <afxstr.h>

class CStringArray;

// Appends the rebar grade names offered under the building code in use and returns the name
// at `index` (0-based, that is code - 1); empty for an index outside the list. The list is
// appended to, never cleared.
CString ListRebarGrades(CStringArray& list, int index);

// Stored form of a rebar grade code: codes above 10 are kept 40 higher.
void EncodeRebarGradeCode(int& code);
void DecodeRebarGradeCode(int& code);

// Name of a steel grade code (its sign ignored); empty for an unknown code above 20000.
CString GetSteelGradeName(int code);
