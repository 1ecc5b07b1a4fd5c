// The portal-frame purlin and knee-brace settings as the design library reads them (the lists
// are the caller's growable arrays, so this export is declared for C++ callers).
#pragma once
#include <vector>

struct ZavKneePurlinRecord {
  double KneeSpacing = 0;
  double E = 0;      // knee-brace hole to the purlin's lower edge (mm)
  double Angle = 0;  // between knee brace and purlin (degrees)
  int KneeSupport = 0;
  // 26, the 40 section parameters, 5, the knee-brace definition's model id.
  std::vector<int> KneeSection;
  // The purlin's section kind, its 40 section parameters, 5, the purlin definition's model id.
  std::vector<int> PurlinSection;
  double PurlinSpan = 0;
  double D = 0;  // purlin to the top of the beam (mm)
};

// The first knee-brace (kind 150) and the first purlin definition (151) of the project: 1, or
// -1 with the record untouched when either is missing.
extern "C" int zavGetYuCLinT(ZavKneePurlinRecord* record);
