// Exported definition, section and over-limit services for the design library and other
// modules: the definitions members use, the interactive section choice, the name of a
// section-library section, the "Overrun" marks of a design run and a cached id list.
#pragma once
#include <vector>

#include <afx.h>
#include <afxstr.h>

// The section exchange buffer shared with the section definition dialog.
struct SectionExchange {
  static constexpr int kAreaInts = 90;   // what callers hand over: parameters, then text
  static constexpr int kParamCount = 52;
  static constexpr int kTextChars = static_cast<int>((kAreaInts - kParamCount) * sizeof(int) / sizeof(wchar_t));
  int count = 0;
  int area[kAreaInts] = {};
  int* params() { return area; }
  wchar_t* text() { return reinterpret_cast<wchar_t*>(area + kParamCount); }
  int outsideCall = 0;
  CString chosen;
};
// Runs the section definition dialog for a member kind over the buffer: 0 cancelled, 1 chosen,
// -1 confirmed without a section. Set by the dialog layer; without it the choice is refused.
using SectionDialogRunner = int (*)(int memberKind, SectionExchange& buffer);
void SetSectionDialogRunner(SectionDialogRunner runner);

extern "C" {
// Appends the definition IDs in use for the kind, each once (earlier entries count).
void zavGetUseingDefID(int kind, CArray<int, int>& list);
// params: room for 90 integers. 1 chosen, -1 confirmed without section, 0 cancelled.
int zavGetYHSJSec(int memberKind, int& count, CString& text, int* params);
int zavDefineSec(int memberKind, int* tenValues, int& count, int* params);
// Only a 43-value list (lead value, 40-int section block, two values) is read.
void zavGetStsDefName(int n, const int* values, CString& typeName, CString& nameKey);
void zavSetOverrunInfo(int id, const wchar_t* text);
// Clears the mark from every live entity that carries one, whatever its kind.
void zavClearAllOverrunInfo();
void ZavSetCachePara(const CArray<int, int>& list);
void zavGetGKTemplateName(CString& name);
}
