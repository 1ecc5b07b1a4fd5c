// Headed stud capacity of composite beams (GB 50017-2017 14.3). Units: mm, kN.
#pragma once
#include "membc/Codes.h"
#include "membc/Materials.h"
#include "membc/Outcome.h"
#include "membc/Report.h"

namespace membc::gb50017 {

struct StudInput {
  double grade = 0;          // slab concrete grade
  double d = 0;              // stud shank diameter
  bool parallel = false;     // deck ribs parallel to the beam
  double studs_per_row = 1;  // n0, studs in one rib
  double stud_height = 0;    // hd
  bool has_deck = false;
  double rib_height = 0;     // he
  double rib_width = 0;      // bw, mean
};

Outcome StudCapacity(const StudInput& in, double& nvc_kn, Report* rep);

}  // namespace membc::gb50017
