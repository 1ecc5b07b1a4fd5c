// The property panel's protocol between the framework's panel and an entity: the rows an entity
// shows (name, code, four row attributes), their values as automation variants (3 integer,
// 5 real, 8 text, 11 boolean, 8200 array of texts) and the rows the panel holds as committed.
#pragma once
#include <vector>

#include <afxstr.h>
#include <win32/variant.h>

namespace zavpanel {

struct PropertyRow {
  CString name;
  int code = 0;  // 0 with group set: a group heading
  int attr[4] = {0, 0, 0, 0};
  bool group = false;
  int loadGroup = 0;  // load module: the 1-based position of the load in its host's list
};
using PropertyRows = std::vector<PropertyRow>;

// A row with its code and four attributes; a group heading.
PropertyRow MakeRow(const wchar_t* name, int code, int a0, int a1, int a2, int a3);
PropertyRow GroupRow(const wchar_t* name);

// One entry of a choice list: the text, given twice as the panel expects (type 8200).
using ChoiceItems = std::vector<CString>;

// Rows the panel holds as committed (codes and copies of their values), for row 60.
struct CommittedRow {
  int code = 0;
  VARIANT value{};
};
// The panel's committed rows; the headless panel holds them until the next change is applied.
std::vector<CommittedRow>& CommittedRows();
void ClearCommittedRows();

// Value helpers: texts are newly allocated system strings the caller frees (VariantClear).
void SetInt(VARIANT& v, int value);
void SetReal(VARIANT& v, double value);
void SetText(VARIANT& v, const CString& value);
void SetBool(VARIANT& v, bool value);
int IntOf(const VARIANT& v);
CString TextOf(const VARIANT& v);

}  // namespace zavpanel
