#include "membc/gb50010/minimum_steel.h"

#include <algorithm>
#include <cmath>

namespace membc::gb50010 {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double Bars(int count, double diameter) { return count * kPi * diameter * diameter / 4; }

// 8.5.1: total ratio by bar class, +0.1 % from C60.
double NonSeismicTotal(double fy, double grade) {
  double r = fy >= 435 - 1e-6 ? 0.0050 : (fy >= 360 - 1e-6 ? 0.0055 : 0.0060);
  if (grade >= 60) r += 0.001;
  return r;
}

}  // namespace

double ColumnMinTotalRatio(const ColumnMinimumInput& in) {
  double nonSeismic = NonSeismicTotal(in.fy, in.grade);
  if (in.seisGrade < 0 || in.seisGrade > 4) return nonSeismic;
  bool cornerOrTransfer = in.columnType >= 1 && in.columnType <= 3;
  double pct;
  if (in.seisGrade == 0) {
    pct = cornerOrTransfer ? 1.6 : 1.4;  // JGJ 3-2010 3.10.4
  } else {
    // Table 11.4.12-1 (values for 500 MPa bars), grades one to four.
    static constexpr double kMiddle[4] = {0.9, 0.7, 0.6, 0.5};
    static constexpr double kMiddleFrame[4] = {1.0, 0.8, 0.7, 0.6};
    static constexpr double kCorner[4] = {1.1, 0.9, 0.8, 0.7};
    int g = in.seisGrade - 1;
    pct = cornerOrTransfer ? kCorner[g] : (in.frameStructure ? kMiddleFrame[g] : kMiddle[g]);
    if (in.fy < 435 - 1e-6) pct += in.fy >= 360 - 1e-6 ? 0.05 : 0.1;  // note 2
    if (in.grade >= 60) pct += 0.1;                                    // note 3
  }
  if (in.siteIVTall) pct += 0.1;  // GB 50011 6.3.7-1 note
  return std::max(nonSeismic, pct / 100.0);
}

WallEndMinimum WallEndMin(const WallEndMinimumInput& in, const WallEnd& end) {
  WallEndMinimum out;
  const double bw = in.bw;
  const bool flanged = end.bf > bw && end.hf > 0;
  if (!(in.seisGrade >= 0 && in.seisGrade <= 4)) {
    out.area = Bars(4, 12);  // 9.4.8: non-seismic wall ends, at least 4φ12
    out.zoneArea = bw * std::max(bw, 400.0);
    out.ratio = out.area / out.zoneArea;
    return out;
  }
  // Axial-ratio limit above which a constrained edge member is needed (Table 11.7.17,
  // grade one taken at 7/8 degrees; the special grade as grade one at 9 degrees).
  double limit = in.seisGrade == 0 ? 0.1 : (in.seisGrade == 1 ? 0.2 : 0.3);
  out.constrained = in.strengthenedZone && in.seisGrade <= 3 && in.axialRatio > limit;
  double len;  // length of the shaded zone along the wall
  if (flanged && end.endColumn) {
    // End column: the whole column and the web 300 mm beyond it (Figures 11.7.18, 11.7.19).
    out.zoneArea = end.bf * end.hf + bw * 300.0;
  } else if (flanged) {
    // Flange wall: the flange within 300 mm each side of the web and the web 300 mm beyond
    // the flange (Figures 11.7.18 and 11.7.19).
    out.zoneArea = bw * (end.hf + 300.0) + end.hf * (std::min(end.bf, bw + 600.0) - bw);
  } else {
    if (out.constrained) {
      // Table 11.7.18: lc of a plain end, its shaded part max(bw, lc/2, 400).
      double split = in.seisGrade <= 1 ? 0.3 : 0.4;
      double lc = in.hw * (in.axialRatio <= split ? 0.15 : 0.20);
      len = std::max({bw, lc / 2, 400.0});
    } else {
      len = std::max(bw, 400.0);
    }
    out.zoneArea = bw * len;
  }
  double ratio, bars;
  if (out.constrained) {
    // 11.7.18 and JGJ 3-2010 3.10.5 (special grade 1.4 %).
    static constexpr double kRatio[4] = {0.014, 0.012, 0.010, 0.010};
    static constexpr double kBars[4] = {Bars(8, 16), Bars(8, 16), Bars(6, 16), Bars(6, 14)};
    ratio = kRatio[in.seisGrade];
    bars = kBars[in.seisGrade];
  } else {
    // Table 11.7.19: bottom strengthened zone / other zones; special grade as grade one.
    static constexpr double kRatioBottom[5] = {0.010, 0.010, 0.008, 0.006, 0.005};
    static constexpr double kRatioOther[5] = {0.008, 0.008, 0.006, 0.005, 0.004};
    static constexpr double kBarsBottom[5] = {Bars(6, 16), Bars(6, 16), Bars(6, 14),
                                              Bars(6, 12), Bars(4, 12)};
    static constexpr double kBarsOther[5] = {Bars(6, 14), Bars(6, 14), Bars(6, 12),
                                             Bars(4, 12), Bars(4, 12)};
    int g = in.seisGrade;
    ratio = in.strengthenedZone ? kRatioBottom[g] : kRatioOther[g];
    bars = in.strengthenedZone ? kBarsBottom[g] : kBarsOther[g];
  }
  out.area = std::max(ratio * out.zoneArea, bars);
  out.ratio = out.area / out.zoneArea;
  return out;
}

double ShortLegWallMinRatio(int seisGrade, bool strengthenedZone) {
  if (seisGrade < 0 || seisGrade > 4) return 0;
  if (seisGrade <= 2) return strengthenedZone ? 0.012 : 0.010;
  return strengthenedZone ? 0.010 : 0.008;
}

}  // namespace membc::gb50010
