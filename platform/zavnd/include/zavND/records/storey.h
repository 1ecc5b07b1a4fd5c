// Records of storeys, member groups and project information.
#pragma once
#include <afxstr.h>
#include <zavND/ids.h>
#include <array>
#include <optional>
#include <set>
#include <vector>

namespace zavND {

// Standard storey.
struct clsBzc {
  double Dead = 5.0;   // kN/m2
  double Live = 2.0;   // kN/m2
  int Height = 3000;   // mm
  int SortNo = 0;
  int LLReduce = 0;
  int Build = 0;       // 1 once the storey assembly used the storey
  int DataVect[30] = {};
  std::vector<IdNew> ZrcList;  // natural storeys built from it
};

// Natural storey.
struct clsZrc {
  int BzcID = 0;
  int Height = 3000;
  int Level = 0;
  int LLReduce = 0;
  int Value5 = -1;
};

// Member group.
struct clsGroupInfo {
  std::set<IdNew> Ids;
  std::vector<int> List1;
  std::vector<int> List2;
  CString Name;

  // A record made from another: empty set, lists and name, then everything assigned from it.
  static clsGroupInfo clsGroupInfo_Copy(const clsGroupInfo& source);
};

// Project information.
struct clsGlobalOtherInfo {
  struct stuListA {
    int i1 = 0;
    double r = 0.0;
    int i2 = 0, i3 = 0;
  };
  struct stuListB {
    int a = 1, b = 0;
    CString text;
    int c = 0;
    double d = 0.0, e = 20.0, f = 20.0, g = 10.0, h = 10.0, i = 120.0;
    int j = 1;
    double k = 10.0, l = 10.0;
    int m = 0, n = 0;
    double o = 10.0, p = 120.0;
    int q = 1;
    double r = 10.0;
    int s = 0;
    double t = 1.0;
  };

  int MaxID = 1000;
  int SettingA = 0;
  int SettingB = 0;
  int CurBzcID = 0;
  int Lbzz = 0;
  int LiveLoadZjcs = 0;
  int CraneSetting = 0;
  int SettingC = 0;
  int SettingD = 0;
  std::array<unsigned char, 4000> DataBlock{};
  float CraneFactor1 = 0.95f;
  float CraneFactor2 = 0.85f;
  int ModuleDataState = 0;
  int DE = 50;          // node merge distance, mm
  int IsQik = 0;        // masonry project
  int SettingE = 0;
  int JGCategory = 0;   // strengthening category
  double SeismicReduction = 1.0;
  double ReinforcementRatio = 1.0;
  CString PreJGPath;
  std::vector<double> TXYXXS;  // four influence coefficients per natural storey
  IdNew GroupIndices[38] = {};
  int GroupCount = 38;
  int ModeValue = 0;
  int CurPileDefIndex = -1;  // CAD index of the current pile definition, -1 for none
  IdNew ExtraGroupIndex = kNoIdNew;
  std::optional<std::vector<stuListA>> ListA;
  std::optional<std::vector<stuListB>> ListB;
};

}  // namespace zavND
