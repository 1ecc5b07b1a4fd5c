// Minimum longitudinal reinforcement of columns and walls (fractions of the gross area).
#pragma once

namespace membc::gb50010 {

// Column type of the kernel ("i_zty"): 1 corner, 2 frame-supporting, 3 frame-supporting
// corner, 4 ordinary (middle or side), 5 boundary column of a frame-wall structure.
struct ColumnMinimumInput {
  int seisGrade = 5;     // kzdj: 0 special, 1–4, 5 none
  int columnType = 4;
  bool frameStructure = false;
  bool siteIVTall = false;  // IV-class site, tall building
  double fy = 360;          // bar design strength (identifies the bar class)
  double grade = 30;        // concrete grade
};

// Total minimum ratio of a column: GB 50010 8.5.1 (non-seismic) and Table 11.4.12-1 with its
// notes (bar class, C60 and above, frame structures in brackets), the IV-site increase of
// GB 50011 6.3.7 and the special grade of JGJ 3-2010 3.10.4; never below 8.5.1.
double ColumnMinTotalRatio(const ColumnMinimumInput& in);

// One-side minimum ratio of compression members, 8.5.1 (0.2 %).
constexpr double kOneSideMinRatio = 0.002;
// Maximum total ratio of columns and walls, 9.3.1 and 11.4.13.
constexpr double kMaxTotalRatio = 0.05;

// Boundary zone of one wall end.
struct WallEnd {
  double bf = 0, hf = 0;   // flange width and thickness at this end (0: a plain end)
  bool endColumn = false;  // the flange is an end column (the whole column is in the zone)
};

struct WallEndMinimumInput {
  int seisGrade = 5;
  bool strengthenedZone = false;  // bottom strengthened zone (and the storey above)
  double axialRatio = 0;          // μN of the wall under gravity
  double bw = 0, hw = 0;          // wall thickness and length, mm
};

struct WallEndMinimum {
  double area = 0;   // mm²
  double ratio = 0;  // area over the shaded zone
  double zoneArea = 0;
  bool constrained = false;
};

// End-zone minimum of one wall end: constrained edge members (11.7.17, 11.7.18 and
// JGJ 3-2010 7.2.14–7.2.15: ratio and bar sets) or constructional ones (Table 11.7.19);
// non-seismic walls 4φ12 (9.4.8).
WallEndMinimum WallEndMin(const WallEndMinimumInput& in, const WallEnd& end);

// Total minimum ratio of short-leg walls, JGJ 3-2010 7.2.2-5.
double ShortLegWallMinRatio(int seisGrade, bool strengthenedZone);

}  // namespace membc::gb50010
