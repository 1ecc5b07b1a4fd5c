// Find-or-add creators of load-case definitions (group 83) and column-cap definitions
// (group 67).
#pragma once
#include <afxstr.h>

class CZAVLoadGkDef;
class CZAVColCapDef;

// The smallest odd (even = 0) or even number above the largest stored case number, counting
// from 10000.
int NextLoadGkNumber(int even);

// number: in, a value below 10000 asks for the parity (0 odd, else even), 10000 or more is
// kept when nothing equal is found; out, the definition's number. id: out, its model ID.
// With search, an existing case of the requested parity with the same name (without case),
// kind and values (each within 0.001) is reused (created 0).
CZAVLoadGkDef* FindOrAddLoadGkDef(int& id, int& number, CString caseName, float gravity, int kind, float wallColumn,
                                  float mainBeam, float secondaryBeam, const double factors[9], int search,
                                  int& created);

// Signed kind and the sizes in stored order (W, L, H, WS, LS, HS); an equal definition (erased
// ones included) is reused without writing id.
CZAVColCapDef* FindOrAddColCapDef(int kind, int w, int l, int h, int ws, int ls, int hs, int& id, int search);
