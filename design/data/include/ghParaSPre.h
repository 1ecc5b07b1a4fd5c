// The design library's copy of the analysis and design parameters of a project (the fields of
// ParaSPreFields.inc, generated from the parameter tables, with their parameter numbers and
// initial values). Lists, the storey amplification map and the combination tables are owned and
// copied deeply. The record has no file form: Write writes nothing, Read only clears. Its loading
// from the parameter library comes with the load cases.
#pragma once
#include <map>
#include <utility>
#include <vector>

#include <windows.h>
#include <afxstr.h>

#include "ghLoadCombGrpCoe.h"

class ghLDCase;

class ghParaSPre {
 public:
  ghParaSPre() = default;
  ghParaSPre(const ghParaSPre& other) { Copy(other); }
  ghParaSPre& operator=(const ghParaSPre& other) {
    if (this != &other) Copy(other);
    return *this;
  }
  virtual ~ghParaSPre() = default;
  // Empties the lists, the map and the combination tables; scalars keep their values.
  virtual void Clear();
  virtual int Write(void* file) {
    (void)file;
    return 1;
  }
  virtual int Read(void* file) {
    (void)file;
    Clear();
    return 1;
  }
  void Copy(const ghParaSPre& other);
  // Fills every field from the parameter library (missing or mistyped parameters read 0), then
  // applies the sub-model overrides of the run.
  void LoadFromSPara();
  // Fills the 36 custom combination tables from the name vectors and factor matrices of the
  // combination parameters, load cases by English name in `cases`. A column without a name stops
  // the filling there (logged); the tables filled so far stay.
  void LoadLDCombPara(const ghLDCase& cases);

  // The parameter number of a scalar field and its initial value, by field name (tests, reports).
  struct ScalarInfo {
    const char* field;
    int parameter;
    bool isFloat;
    double initial;
  };
  static const std::vector<ScalarInfo>& Scalars();

#define ZAV_SPRE_INT(field, number, init) int field = init;
#define ZAV_SPRE_FLOAT(field, number, init) float field = init;
#define ZAV_SPRE_LIST(field, type) std::vector<type> field;
#define ZAV_SPRE_TEXT(field) CString field;
#define ZAV_SPRE_MAP(field) std::map<ULONGLONG, std::pair<float, float>> field;
#define ZAV_SPRE_COMB(field) ghLoadCombGrpCoe field;
#include "ParaSPreFields.inc"
#undef ZAV_SPRE_INT
#undef ZAV_SPRE_FLOAT
#undef ZAV_SPRE_LIST
#undef ZAV_SPRE_TEXT
#undef ZAV_SPRE_MAP
#undef ZAV_SPRE_COMB
};
