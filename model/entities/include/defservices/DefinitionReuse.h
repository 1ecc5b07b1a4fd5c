// Find-or-add creators of definitions: look through the project's group of the kind for a
// definition that is equal by the kind's rule and reuse it (its model ID is handed back), else
// create, register and append a new one.
#pragma once
#include <vector>

#include <afxstr.h>

class CZAVColumnDef;
class CZAVBeamDef;
class CZAVBraceDef;
class CZAVLoadDef;

// Section values in the order kind, B, H, U, T, D, F, L, M, P.
// Compares wanted values with a stored member definition: kind and material, then the values
// the kind uses; parameter-list kinds compare the id-list under key 0 with the stored list, and
// kinds 1 and 204 the list under key 1 (when set) with the stored first nested section.
int IsSameSectionValues(const int wanted[10], int newId, const CZAVColumnDef* stored);

// id: in the requested model ID, out the ID of the definition found or created. The name is
// compared with a candidate's custom name (its name when it has none), without case.
CZAVColumnDef* FindOrAddColumnDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int& id,
                                  int search, CString name);
CZAVBeamDef* FindOrAddBeamDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int& id,
                              int search, CString name);
CZAVBraceDef* FindOrAddBraceDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int& id,
                                int search, CString name);
// New registered definitions (ID index, model-input mode 1, database); not in a group yet.
CZAVColumnDef* NewColumnDef(CString layer, int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p,
                            int& id);
CZAVBeamDef* NewBeamDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int& id);
CZAVBraceDef* NewBraceDef(CString layer, int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p,
                          int& id);

// Search mode 0: none; 1: with the custom name (case-sensitive); other: without name. A target
// kind of 1 (wall) is taken as 12 (beam). created: 1 for a new definition, 0 for a reused one.
CZAVLoadDef* FindOrAddLoadDef(int targetKind, int& id, const double values[7], int mode, int& created,
                              const CString& name, double tolerance);

// Load-case numbering: the smallest odd (even = 0) or even number above the largest stored
// number, counting from 10000.
int NextCaseNumber(const std::vector<int>& storedNumbers, int even);
// The name with "1" appended until no stored name equals it (without case).
CString UniqueCaseName(CString name, const std::vector<CString>& storedNames);

// Every |a[i] - b[i]| <= tolerance for i below n; n <= 0 gives 1.
int ValuesWithinTolerance(const double* a, const double* b, int n, double tolerance);
// a == b, or |a - b| strictly below the tolerance.
int IsNearlyEqual(double a, double b, double tolerance);
