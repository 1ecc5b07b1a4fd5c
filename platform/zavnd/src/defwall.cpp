#include <zavND/records/defs.h>

#include <cmath>

namespace zavND {

clsDefWall& clsDefWall::operator=(const clsDefWall& src) {
  if (this == &src) return *this;
  kind = src.kind; B = src.B; M = src.M; V1 = src.V1; V2 = src.V2; Space = src.Space;
  Cols = src.Cols;
  // An exact copy: a source without a diaphragm-wall block leaves none behind.
  if (src.extra) {
    if (!extra) extra = std::make_unique<clsDefDiaphragmWall>();
    *extra = *src.extra;
  } else {
    extra.reset();
  }
  return *this;
}

int clsDefDiaphragmWall::Equal(const clsDefDiaphragmWall& o) const {
  auto same = [](double a, double b) { return std::fabs(a - b) <= 0.001; };
  for (int i = 0; i < 4; ++i)
    if (!same(r[i], o.r[i])) return 0;
  if (n[0] != o.n[0] || n[1] != o.n[1]) return 0;
  if (triples.size() != o.triples.size() || sevens.size() != o.sevens.size()) return 0;
  for (size_t i = 0; i < triples.size(); ++i) {
    const auto &a = triples[i], &b = o.triples[i];
    if (!same(a.a, b.a) || !same(a.b, b.b) || !same(a.c, b.c)) return 0;
  }
  for (size_t i = 0; i < sevens.size(); ++i) {
    const auto &a = sevens[i], &b = o.sevens[i];
    if (a.i1 != b.i1 || a.i2 != b.i2 || !same(a.r1, b.r1) || !same(a.r2, b.r2) || !same(a.r3, b.r3) ||
        !same(a.r4, b.r4) || !same(a.r5, b.r5))
      return 0;
  }
  return 1;
}

int clsDefWall::Equal(const clsDefWall& o) const {
  if (kind != o.kind || B != o.B || M != o.M) return 0;
  if ((kind == 11 || kind == 12 || kind == 31 || kind == 32 || kind == 203) && V1 != o.V1) return 0;
  if (kind == 31) {
    if (V2 != o.V2 || std::fabs(Space - o.Space) > 0.1) return 0;
    if (Cols.size() != o.Cols.size()) return 0;
    for (size_t i = 0; i < Cols.size(); ++i)
      if (!Cols[i].Equal(o.Cols[i])) return 0;
  }
  if ((kind == 32 || kind == 203) && V2 != o.V2) return 0;
  if (static_cast<bool>(extra) != static_cast<bool>(o.extra)) return 0;
  if (extra) return extra->Equal(*o.extra);
  return 1;
}

}  // namespace zavND
