// zavSPara: the analysis and design parameters of the project, by number.
//
// Each parameter is a variant record: a 16-bit type code and, 8 bytes in, the value. A number the
// project does not hold is missing (zavGetSPara gives null), which is not the same as 0.
// Arrays keep their count in element 0 (an int for 0x2003, a float for 0x2004); matrices and the
// storey table follow that count with their shape (see the element layouts in README.md).
// Text is wide. The set is saved with the project as JSON and a new project starts from the
// default table.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "win32/variant.h"

class CString;
class CStringArray;

// Type codes of the records, in the automation-variant numbering.
constexpr VARTYPE SPARA_VT_I4_ARRAY = VT_ARRAY | VT_I4;      // byref -> int32 [n, v1..vn]
constexpr VARTYPE SPARA_VT_R4_ARRAY = VT_ARRAY | VT_R4;      // byref -> float [n, v1..vn]
constexpr VARTYPE SPARA_VT_BSTR_ARRAY = VT_ARRAY | VT_BSTR;  // read through zavGetStringVectorSPara

// One stored parameter: the record followed by the storage it points into. The record's text and
// arrays belong to the library: never VariantClear one.
class zavSParaEntry : public VARIANT {
 public:
  zavSParaEntry() { vt = VT_EMPTY; wReserved1 = wReserved2 = wReserved3 = 0; llVal = 0; }
  zavSParaEntry(const zavSParaEntry& o);
  zavSParaEntry& operator=(const zavSParaEntry& o);

  static zavSParaEntry Int(int32_t v);
  static zavSParaEntry Float(float v);
  static zavSParaEntry Text(std::wstring v);
  static zavSParaEntry IntArray(std::vector<int32_t> values);  // count added in front
  static zavSParaEntry FloatArray(std::vector<float> values);  // count added in front
  static zavSParaEntry TextArray(std::vector<std::wstring> values);

  const int32_t* intArray() const { return vt == SPARA_VT_I4_ARRAY ? ints_.data() : nullptr; }
  const float* floatArray() const { return vt == SPARA_VT_R4_ARRAY ? floats_.data() : nullptr; }
  const std::wstring& text() const { return text_; }
  const std::vector<int32_t>& ints() const { return ints_; }      // with the count in front
  const std::vector<float>& floats() const { return floats_; }    // with the count in front
  const std::vector<std::wstring>& texts() const { return texts_; }

  friend bool operator==(const zavSParaEntry& a, const zavSParaEntry& b);

 private:
  void Repoint();
  std::wstring text_;
  std::vector<int32_t> ints_;
  std::vector<float> floats_;
  std::vector<std::wstring> texts_;
};

using zavSParaMapType = std::map<int, zavSParaEntry>;

// ---- The library's exports

// The record of a parameter, or null when the project has none. Valid until that parameter is
// set again or the set is reloaded; callers take a fresh record for each read.
const VARIANT* zavGetSPara(int number);
// A float value beyond the float range (infinite, not a number) is refused: logged, the
// parameter keeps its value.
void zavSetSPara(int number, int value);
void zavSetSPara(int number, float value);
void zavSetSPara(int number, double value);  // stored single-precision, as the float form
// Replaces the list's content with the texts of a text-vector parameter; returns their count
// (0 for a missing parameter or another type).
int zavGetStringVectorSPara(int number, CStringArray& texts);
int zavGetStringVectorSPara(int number, std::vector<std::wstring>& texts);
// The display name of an option code; the code itself as text when no name is known.
CString zavGetParaName(int code);
// The buckling load combinations: names into the list, factors into the array (room for
// `capacity`); returns their count.
int GetBucklingLoadComb(CStringArray& names, float* factors, int capacity = 200);
// The ordered map of every parameter, for writers that go through them all.
const zavSParaMapType* zavSParaMap();
// Keeps the set with the current project; 1 on success, 0 when there is no project or the
// file cannot be written (the old file then stays as it was; zavplat::SParaLastSaveError says
// why).
int zavSParaSave();
// Reads the current project's set again: its file when it has one, else the defaults of a new
// project. 1 on success, 0 when the file exists but cannot be read (the defaults then apply).
int zavSParaReload();
// Parameters derived from the model are not built here: logs so and returns 0.
int zavSParaRefreshByModelChange();
// The parameter dialog is not built here: logs so and answers IDCANCEL.
int zavShowParaDlg(int mode);

namespace zavplat {

// Kinds of the rows of the default table.
enum SParaRowKind {
  kInt,                // one int parameter
  kFloat,              // one float parameter
  kText,               // one text parameter
  kCountedIntList,     // int array with its count in element 0
  kValueList,          // float array; the caller takes n from another parameter
  kCountAndValueList,  // an int count parameter and a float value list
  kCodeAndValueList,   // an int code list and a float value list
  kTextList,           // a text vector
  kMatrix,             // float array [n, columns, rows, values row by row]
  kStoreyTable,        // float array [n, storeys, towers, columns, values]
  kCombinationTables,  // the combination name vectors and factor matrices of a range
  kNotAParameter,      // a field of the copy that no parameter feeds
};

struct SParaDefaultRow {
  const char* field;
  int number;
  int second;
  SParaRowKind kind;
  double initial;
};

// The table the defaults come from, one row per field of the parameter copy.
const std::vector<SParaDefaultRow>& SParaDefaultTable();
// The parameters of a new project.
zavSParaMapType SParaDefaults();

// The project file name (full path without extension) of the current project; empty for none.
// The set is kept in "<name>.spara.json".
void SParaSetProjectFileSource(std::function<std::wstring()> source);
std::wstring SParaFilePath();
// While held, zavSParaSave keeps the set in memory only and answers 1: a new project that
// replaces an older one of the same name writes its parameters at its first save, never over
// the older project's file before.
void SParaHoldSaves(bool hold);
bool SParaSavesHeld();

// Whole-set operations for the host and tests.
void SParaResetToDefaults();
void SParaClear();
void SParaRemove(int number);
// False (logged, nothing set) for a value holding a float beyond the float range.
bool SParaSet(int number, const zavSParaEntry& value);
// True when every float of the value is finite (a value without floats included).
bool SParaFloatsFinite(const zavSParaEntry& value);
// The float a double rounds to; false (out untouched) when that is not a finite float (beyond
// the float range, infinite, not a number).
bool SParaFloatOf(double value, float& out);
// Why the last zavSParaSave failed ("cannot write FILE: REASON"); empty after a success.
std::wstring SParaLastSaveError();
const zavSParaEntry* SParaFind(int number);
// Advances with every change of the set (set, remove, reset, clear, reload), without a lock: a
// reader that keeps values it read reads them again when the generation differs.
uint64_t SParaGeneration();
void SParaSetOptionName(int code, const std::wstring& name);
void SParaSetBucklingLoadComb(const std::vector<std::pair<std::wstring, float>>& combinations);

// JSON form of a set (UTF-8 text).
std::string SParaToJson(const zavSParaMapType& set);
// Throws std::runtime_error for text that is not a parameter set.
zavSParaMapType SParaFromJson(const std::string& json);

}  // namespace zavplat
