#include <zavND/records/defs.h>

#include <cmath>

namespace zavND {

clsDefWall& clsDefWall::operator=(const clsDefWall& src) {
  if (this == &src) return *this;
  kind = src.kind; B = src.B; M = src.M; V1 = src.V1; V2 = src.V2; Space = src.Space;
  Cols = src.Cols;
  // A source without a diaphragm-wall block leaves ours in place.
  if (src.extra) {
    if (!extra) extra = std::make_unique<clsDefDiaphragmWall>();
    *extra = *src.extra;
  }
  return *this;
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
  if (extra && o.extra) return extra->Equal(*o.extra);
  return 1;
}

}  // namespace zavND
