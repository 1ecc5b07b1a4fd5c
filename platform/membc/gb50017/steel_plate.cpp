// Structural steel strengths by thickness: GB 50017-2017 Tables 4.4.1 and 4.4.2, and the
// cold-formed values of GB 50018-2002 Table 4.2.1.
#include <cstdio>
#include <string>

#include "membc/Materials.h"

namespace membc {
namespace {

struct PlateRow {
  double t_max;  // thickness band upper bound, mm (band starts above the previous row's bound)
  double f, fv, fy;
};
struct Grade {
  int kind;           // steel kind number
  int code;           // grade code 802xx
  const char* name;
  double t_min;       // thinnest plate the table gives, mm (exclusive when > 0)
  double fce, fu;
  PlateRow rows[5];
};

// Table 4.4.1 (Q235 .. Q460) and Table 4.4.2 (Q345GJ).
constexpr Grade kGrades[] = {
    {1, 80201, "Q235", 0, 320, 370, {{16, 215, 125, 235}, {40, 205, 120, 225}, {100, 200, 115, 215}}},
    {2, 80202, "Q345", 0, 400, 470,
     {{16, 305, 175, 345}, {40, 295, 170, 335}, {63, 290, 165, 325}, {80, 280, 160, 315}, {100, 270, 155, 305}}},
    {3, 80203, "Q390", 0, 415, 490, {{16, 345, 200, 390}, {40, 330, 190, 370}, {63, 310, 180, 350}, {100, 295, 170, 330}}},
    {4, 80204, "Q420", 0, 440, 520, {{16, 375, 215, 420}, {40, 355, 205, 400}, {63, 320, 185, 380}, {100, 305, 175, 360}}},
    {5, 80205, "Q460", 0, 470, 550, {{16, 410, 235, 460}, {40, 390, 225, 440}, {63, 355, 205, 420}, {100, 340, 195, 400}}},
    {10, 80211, "Q345GJ", 16, 415, 490, {{50, 325, 190, 345}, {100, 300, 175, 335}}},
};

const Grade* Find(int grade_or_kind) {
  for (const Grade& g : kGrades)
    if (g.code == grade_or_kind || g.kind == grade_or_kind) return &g;
  return nullptr;
}

}  // namespace

Outcome PlateFor(int grade_or_kind, double thickness, Plate& out) {
  const Grade* g = Find(grade_or_kind);
  if (!g) return Outcome::Refused("steel grade " + std::to_string(grade_or_kind) + " has no strength table");
  for (const PlateRow& r : g->rows) {
    if (r.t_max <= 0 || !(thickness > g->t_min)) break;
    if (thickness <= r.t_max) {
      out.f = r.f;
      out.fv = r.fv;
      out.fy = r.fy;
      out.fce = g->fce;
      out.fu = g->fu;
      out.e = 206000.0;
      return Outcome::Ok();
    }
  }
  char buf[96];
  std::snprintf(buf, sizeof buf, "%s plate thickness %g mm outside its table", g->name, thickness);
  return Outcome::Refused(buf);
}

Outcome ThinWalledFor(int grade_or_kind, Plate& out) {
  const Grade* g = Find(grade_or_kind);
  if (g && g->kind == 1) {
    out.f = 205; out.fv = 120; out.fce = 310;
    return Outcome::Ok();
  }
  if (g && g->kind == 2) {
    out.f = 300; out.fv = 175; out.fce = 400;
    return Outcome::Ok();
  }
  return Outcome::Refused("steel grade " + std::to_string(grade_or_kind) + " has no cold-formed (GB 50018) table");
}

}  // namespace membc
