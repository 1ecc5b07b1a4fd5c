// The default table and the parameter set of a new project.
#include "zav_spara/zavspara.h"

namespace zavplat {

const std::vector<SParaDefaultRow>& SParaDefaultTable() {
  static const std::vector<SParaDefaultRow> table = {
#include "default_table.inc"
  };
  return table;
}

namespace {

// Combination tables: name vectors and factor matrices of a new project hold no rows.
// 969 and 970 stay absent: their absence tells the loader to use 920 and 922 instead.
constexpr int kCombinationNames[] = {919, 921, 951, 952, 953, 954, 955, 956, 957, 958};
constexpr int kCombinationMatrices[] = {920, 922, 923, 926, 927, 961, 962, 963, 964, 965, 966, 967, 968};

zavSParaEntry EmptyMatrix(float columns) { return zavSParaEntry::FloatArray({columns, 0.0f}); }

// Bar design strengths fy (N/mm2) by bar grade code: callers read fy as the float parameter
// numbered by the grade code. The values are those of the section kernel's bar table
// (GB 50010 Table 4.2.3-1; HPB235 from the 2002 edition); a test checks the two agree.
constexpr struct {
  int code;
  float fy;
} kBarDesignStrengths[] = {{81101, 210.0f}, {81102, 270.0f}, {81103, 300.0f}, {81104, 360.0f}, {81105, 435.0f}};

}  // namespace

zavSParaMapType SParaDefaults() {
  zavSParaMapType set;
  for (const SParaDefaultRow& row : SParaDefaultTable()) {
    switch (row.kind) {
      case kInt: set[row.number] = zavSParaEntry::Int(static_cast<int32_t>(row.initial)); break;
      case kFloat: set[row.number] = zavSParaEntry::Float(static_cast<float>(row.initial)); break;
      case kText: set[row.number] = zavSParaEntry::Text(L""); break;
      case kCountedIntList: set[row.number] = zavSParaEntry::IntArray({}); break;
      case kValueList: set[row.number] = zavSParaEntry::FloatArray({}); break;
      case kCountAndValueList:
        set[row.number] = zavSParaEntry::Int(0);
        set[row.second] = zavSParaEntry::FloatArray({});
        break;
      case kCodeAndValueList:
        set[row.number] = zavSParaEntry::IntArray({});
        set[row.second] = zavSParaEntry::FloatArray({});
        break;
      case kTextList: set[row.number] = zavSParaEntry::TextArray({}); break;
      case kMatrix:
        // the envelope table: six columns (x, y, z, angle, normal flag, oblique flag), no rows
        set[row.number] = EmptyMatrix(6.0f);
        break;
      case kStoreyTable:
        // no storeys, no towers, three columns
        set[row.number] = zavSParaEntry::FloatArray({0.0f, 0.0f, 3.0f});
        break;
      case kCombinationTables:
        for (int n : kCombinationNames) set[n] = zavSParaEntry::TextArray({});
        for (int n : kCombinationMatrices) set[n] = EmptyMatrix(0.0f);
        break;
      case kNotAParameter: break;
    }
  }
  for (const auto& bar : kBarDesignStrengths) set[bar.code] = zavSParaEntry::Float(bar.fy);
  return set;
}

}  // namespace zavplat
