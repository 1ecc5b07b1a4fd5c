#include "membc/gb50017/stability.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace membc::gb50017 {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kE = 206000.0;

// Coefficients α1, α2, α3 of Table D.0.5 (2017) / C-5 (2003); classes c and d change at λn 1.05.
void Alphas(SectionClass cls, double ln, double& a1, double& a2, double& a3) {
  switch (cls) {
    case SectionClass::A: a1 = 0.41; a2 = 0.986; a3 = 0.152; return;
    case SectionClass::B: a1 = 0.65; a2 = 0.965; a3 = 0.300; return;
    case SectionClass::C:
      a1 = 0.73;
      if (ln <= 1.05) { a2 = 0.906; a3 = 0.595; } else { a2 = 1.216; a3 = 0.302; }
      return;
    case SectionClass::D:
      a1 = 1.35;
      if (ln <= 1.05) { a2 = 0.868; a3 = 0.915; } else { a2 = 1.375; a3 = 0.432; }
      return;
  }
}

bool IsQ235(double fy) { return fy < 250; }


AxisClasses HClasses(const geHShape& h, double fy, Edition edition) {
  using S = SectionClass;
  const double t = std::max(h.TfTop(), h.TfBottom());
  const bool rolled = !h.Rolled().Plain();
  if (t >= 40) {
    // Table 7.2.1-2 / 5.1.2-2: rolled t < 80: b, c; t ≥ 80: c, d; welded (rolled or sheared
    // flange edges taken): c, d.
    if (rolled && t < 80) return {S::B, S::C};
    return {S::C, S::D};
  }
  if (rolled) {
    if (h.Bf() / h.H() <= 0.8) return {S::A, S::B};
    // b/h > 0.8: 2017 a*, b* (Q235 b, c; higher grades a, b); 2003 b, c.
    if (edition == Edition::Gb2017 && !IsQ235(fy)) return {S::A, S::B};
    return {S::B, S::C};
  }
  // Welded H: flange edges rolled or sheared (the weaker case of the table): x b, y c.
  return {S::B, S::C};
}

AxisClasses BoxClasses(const geBoxShape& b) {
  using S = SectionClass;
  const double t = std::max({b.TTop(), b.TBottom(), b.TLeft(), b.TRight()});
  double slender = std::min({b.InnerB() / b.TTop(), b.InnerB() / b.TBottom(),
                             b.InnerH() / b.TLeft(), b.InnerH() / b.TRight()});
  (void)t;  // thick welded boxes follow the same width-to-thickness rule (Table 7.2.1-2)
  S c = slender > 20 ? S::B : S::C;
  return {c, c};
}

}  // namespace

double Phi(SectionClass cls, double lambda, double fy) {
  const double ln = lambda / kPi * std::sqrt(fy / kE);
  double a1 = 0, a2 = 0, a3 = 0;
  Alphas(cls, ln, a1, a2, a3);
  if (ln <= 0.215) return 1 - a1 * ln * ln;  // D.0.5-1
  const double k = a2 + a3 * ln + ln * ln;    // D.0.5-2
  return (k - std::sqrt(k * k - 4 * ln * ln)) / (2 * ln * ln);
}

AxisClasses ClassesOf(const geSectionShape& shape, double fy, Edition edition) {
  using S = SectionClass;
  switch (shape.Kind()) {
    case geShapeKind::H: return HClasses(static_cast<const geHShape&>(shape), fy, edition);
    case geShapeKind::Box: return BoxClasses(static_cast<const geBoxShape&>(shape));
    case geShapeKind::Ring: return {S::B, S::B};  // welded tube (rolled tubes would be a)
    case geShapeKind::Rect: {
      // Solid plates: class c, thick plates (t ≥ 40) class d about the thin axis.
      const auto& r = static_cast<const geRectShape&>(shape);
      S thin = std::min(r.B(), r.H()) >= 40 ? S::D : S::C;
      return r.B() <= r.H() ? AxisClasses{S::C, thin} : AxisClasses{thin, S::C};
    }
    default:
      // Angles, channels, T, crosses, thin-walled and other shapes: class b about both axes.
      return {S::B, S::B};
  }
}

Outcome ColumnPhi(const geSectionShape* shape, double l0x, double l0y, double fy, Edition edition,
                  double& phiX, double& phiY) {
  if (!shape) return Outcome::Refused("shape missing");
  if (!(fy > 0)) return Outcome::Refused("fy = " + std::to_string(fy) + " must be positive");
  if (l0x < 0 || l0y < 0) return Outcome::Refused("negative effective length");
  const geSectProps p = shape->Props();
  if (!(p.ix > 0 && p.iy > 0)) return Outcome::Refused("shape without radii of gyration");
  AxisClasses c = ClassesOf(*shape, fy, edition);
  phiX = Phi(c.x, l0x / p.ix, fy);
  phiY = Phi(c.y, l0y / p.iy, fy);
  return Outcome::Ok();
}

}  // namespace membc::gb50017
