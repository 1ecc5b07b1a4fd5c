// Design shear capacity of one headed stud of a composite beam, GB 50017-2017 14.3.1 and the
// profiled-deck reduction of 14.3.2.
#include <algorithm>
#include <cmath>

#include "membc/Stud.h"

namespace membc::gb50017 {

Outcome StudCapacity(const StudInput& in, double& nvc_kn, Report* rep) {
  MEMBC_TRY(CheckPositive("stud_d", in.d));
  Concrete c;
  MEMBC_TRY(ConcreteFor(in.grade, c));
  // 14.3.1: Nvc = 0.43 As sqrt(Ec fc) <= 0.7 As fu; fu = 400 N/mm2 (GB/T 10433 studs).
  constexpr double kFu = 400.0;
  const double as = 3.14159265358979323846 / 4.0 * in.d * in.d;
  double nvc = std::min(0.43 * as * std::sqrt(c.ec * c.fc), 0.7 * as * kFu);
  Note(rep, "14.3.1", "Nvc", nvc * 1e-3, "kN");
  if (in.has_deck) {
    MEMBC_TRY(CheckPositive("rib_height", in.rib_height));
    MEMBC_TRY(CheckPositive("rib_width", in.rib_width));
    if (!(in.stud_height > in.rib_height))
      return Outcome::Refused("stud height not above the rib height");
    // 14.3.2-1 (ribs parallel): 0.6 (bw/he)((hd-he)/he) <= 1;
    // 14.3.2-2 (ribs perpendicular): 0.85/sqrt(n0) (bw/he)((hd-he)/he) <= 1, n0 at most 3.
    const double shape = in.rib_width / in.rib_height * (in.stud_height - in.rib_height) / in.rib_height;
    double beta;
    if (in.parallel) {
      beta = 0.6 * shape;
    } else {
      MEMBC_TRY(CheckPositive("studs_per_row", in.studs_per_row));
      beta = 0.85 / std::sqrt(std::min(3.0, in.studs_per_row)) * shape;
    }
    beta = std::min(1.0, beta);
    Note(rep, "14.3.2", "beta_v", beta, "");
    nvc *= beta;
  }
  nvc_kn = nvc * 1e-3;
  return Outcome::Ok();
}

}  // namespace membc::gb50017
