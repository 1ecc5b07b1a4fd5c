// Stability factor φ of axially compressed steel members: GB 50017-2017 7.2.1 and Appendix D,
// GB 50017-2003 5.1.2 and Appendix C. Units: mm, N/mm².
#pragma once
#include "DrwGeo/geShapes.h"
#include "membc/Outcome.h"

namespace membc::gb50017 {

enum class SectionClass { A, B, C, D };
enum class Edition { Gb2003, Gb2017 };

// φ of a section class at slenderness λ for the yield strength fy (E = 206000):
// λn = λ/π·√(fy/E); φ = 1 − α1·λn² up to λn = 0.215, else formula D.0.5-2 (C-2 of 2003).
double Phi(SectionClass cls, double lambda, double fy);

// Section classes about the x axis (the outline's horizontal axis) and the y axis by
// Tables 7.2.1-1/7.2.1-2 (2017) or 5.1.2-1/5.1.2-2 (2003), from the shape, its plate
// thicknesses and fy (the a*/b* classes of 2017 read as b/c for Q235, fy < 250).
struct AxisClasses {
  SectionClass x = SectionClass::B, y = SectionClass::B;
};
AxisClasses ClassesOf(const geSectionShape& shape, double fy, Edition edition);

// φx and φy of a shape with effective lengths l0x, l0y (mm).
Outcome ColumnPhi(const geSectionShape* shape, double l0x, double l0y, double fy, Edition edition,
                  double& phiX, double& phiY);

}  // namespace membc::gb50017
