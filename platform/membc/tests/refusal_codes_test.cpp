// Refusals of the design routines: combination codes, option flags, section and member codes,
// bad inputs. Each writes no output, sets the flag and logs one line with its reason.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "membc/ReportProperty.h"
#include "test_support.h"

namespace membc {
namespace {

using test::Frame;
using test::LogCapture;
namespace bb = arg::beam_bending;
namespace gs = arg::gj_shear_torsion;

Frame GoodBeam() {
  Frame f("beam_bending", 5.0f);
  f.F(bb::b, 250).F(bb::h, 500).F(bb::at, 40).F(bb::ab, 40).F(bb::span, 6000).F(bb::grade, 30);
  f.F(bb::fy, 360).F(bb::fy_comp, 360).I(bb::seismic_class, 2).F(bb::mx, 150);
  return f;
}

Frame GoodShear() {
  Frame f("gj_shear_torsion", 5.0f);
  f.I(gs::section_class, 1).F(gs::b, 250).F(gs::h, 500).F(gs::at, 40).F(gs::span, 6000).F(gs::grade, 30);
  f.F(gs::fyv, 270).F(gs::fy, 360).F(gs::s, 100).I(gs::seismic_class, 2).F(gs::v, 200);
  return f;
}

struct Case {
  const char* routine;
  std::function<void(Frame&)> spoil;
  const char* reason;
};

TEST(MembCRefusalCodes, TableOfRefusedCalls) {
  const Case cases[] = {
      {"beam_bending", [](Frame& f) { f.I(bb::comb_code, 2); }, "combination code 2 (civil air defence) not built"},
      {"beam_bending", [](Frame& f) { f.I(bb::comb_code, 3); }, "combination code 3 (performance design) not built"},
      {"beam_bending", [](Frame& f) { f.I(bb::comb_code, 5); }, "combination code 5 (performance design) not built"},
      {"beam_bending", [](Frame& f) { f.I(bb::comb_code, 27); }, "combination code 27 (performance design) not built"},
      {"beam_bending", [](Frame& f) { f.I(bb::comb_code, 133); }, "combination code 133 (performance design) not built"},
      {"beam_bending", [](Frame& f) { f.I(bb::comb_code, 222); }, "combination code 222 (performance design) not built"},
      {"beam_bending", [](Frame& f) { f.I(bb::comb_code, 7); }, "combination code 7 unknown"},
      {"beam_bending", [](Frame& f) { f.Options(bb::options)[0] = 1; }, "option flag 0 (rebar over-strength factor) not built"},
      {"beam_bending", [](Frame& f) { f.Options(bb::options)[2] = 1; }, "option flag 2 (structure code setting 10207) not built"},
      {"beam_bending", [](Frame& f) { f.Options(bb::options)[4] = 1; }, "option flag 4 (structure code setting 10208) not built"},
      {"beam_bending", [](Frame& f) { f.Options(bb::options)[5] = 1; }, "option flag 5 (general code (parameter 126)) not built"},
      {"beam_bending", [](Frame& f) { f.I(bb::member_kind, 7); }, "member kind 7 (embedded steel plate) not built"},
      {"beam_bending", [](Frame& f) { f.I(bb::member_kind, 4); }, "member kind 4 unknown"},
      {"beam_bending", [](Frame& f) { f.I(bb::seismic_class, 6); }, "seismic class 6 unknown"},
      {"beam_bending", [](Frame& f) { f.F(bb::b, 0); }, "b = 0 must be positive"},
      {"beam_bending", [](Frame& f) { f.F(bb::h, -1); }, "h = -1 must not be negative"},
      {"beam_bending", [](Frame& f) { f.F(bb::h, 40); }, "h0 = 0 must be positive"},
      {"beam_bending", [](Frame& f) { f.F(bb::fy, 0); }, "fy = 0 (the bar-strength parameter is missing)"},
      {"beam_bending", [](Frame& f) { f.F(bb::grade, 85); }, "concrete grade 85 outside C15..C80"},
      {"beam_bending", [](Frame& f) { f.F(bb::mx, 1.0f / 0.0f); }, "input mx is not a finite number"},
      {"beam_bending_tension", [](Frame&) {}, "axial force -N = 0 is not tension"},
      {"gj_shear_torsion", [](Frame& f) { f.I(gs::section_class, 47); }, "section class 47 (embedded steel plate) not built"},
      {"gj_shear_torsion", [](Frame& f) { f.I(gs::section_class, 13); }, "wall code 13 (special formwork or inclined bars) not built"},
      {"gj_shear_torsion", [](Frame& f) { f.I(gs::section_class, 29); }, "wall code 29 (special formwork or inclined bars) not built"},
      {"gj_shear_torsion", [](Frame& f) { f.I(gs::section_class, 4); }, "section class 4 unknown"},
      {"gj_shear_torsion", [](Frame& f) { f.I(gs::code_flag, 1); }, "code flag (structure code setting 10207) not built"},
      {"gj_shear_torsion", [](Frame& f) { f.I(gs::comb_code, 2); }, "combination code 2 (civil air defence) not built"},
      {"gj_shear_torsion", [](Frame& f) { f.Options(gs::options)[0] = 1; }, "option flag 0 (rebar over-strength factor) not built"},
      {"gj_shear_torsion", [](Frame& f) { f.F(gs::s, 0); }, "s = 0 must be positive"},
      {"gj_shear_torsion", [](Frame& f) { f.F(gs::fyv, 0); }, "fyv = 0 (the bar-strength parameter is missing)"},
      {"gj_shear_torsion", [](Frame& f) { f.F(gs::v, std::nanf("")); }, "input v is not a finite number"},
      {"gj_shear_torsion", [](Frame& f) { f.I(gs::section_class, 8).F(gs::t, 50); }, "box void width = -250 must be positive"},
      {"get_comb_beam_nvc", [](Frame& f) { f.F(arg::get_comb_beam_nvc::stud_d, 0); }, "stud_d = 0 must be positive"},
  };
  LogCapture log;
  for (const Case& c : cases) {
    Frame f = std::string(c.routine) == "gj_shear_torsion" ? GoodShear() : GoodBeam();
    if (std::string(c.routine) == "beam_bending_tension") {
      f = Frame("beam_bending_tension", 5.0f);
      namespace bt = arg::beam_bending_tension;
      f.F(bt::b, 250).F(bt::h, 500).F(bt::grade, 30).F(bt::fy, 360).F(bt::fy_comp, 360).I(bt::seismic_class, 5);
    }
    if (std::string(c.routine) == "get_comb_beam_nvc") {
      f = Frame("get_comb_beam_nvc", 5.0f);
      f.F(arg::get_comb_beam_nvc::grade, 30);
    }
    c.spoil(f);
    f.Call();
    EXPECT_TRUE(LastCallUnavailable()) << c.reason;
    EXPECT_TRUE(f.OutputsUntouched()) << c.reason;
    EXPECT_EQ(log.Count(std::string("membc: ") + c.routine + ": not available: " + c.reason), 1) << c.reason;
  }
  // Allowed codes and flags that do not change results.
  Frame ok = GoodBeam();
  ok.I(bb::comb_code, 4).Options(bb::options)[1] = 1;
  ok.Options(bb::options)[3] = 1;
  ok.Call();
  EXPECT_FALSE(LastCallUnavailable());
}

// Column codes 2, 5 and wall codes 3, 9 reach their engines; wall code 13 stays refused.
TEST(MembCRefusalCodes, ColumnAndWallShearCodesDesign) {
  LogCapture log;
  for (int code : {2, 5, 3, 9}) {
    Frame f = GoodShear();
    f.I(gs::section_class, code).Call();
    EXPECT_FALSE(LastCallUnavailable()) << code;
  }
  Frame f = GoodShear();
  f.I(gs::section_class, 13).Call();
  EXPECT_TRUE(LastCallUnavailable());
  EXPECT_TRUE(f.OutputsUntouched());
}

// A report target hands the steps and both pointers to the registered writer; without a writer
// the call logs "report not available"; the outputs are the same either way.
TEST(MembCReport, WriterReceivesStepsAndPointers) {
  LogCapture log;
  ReportProperty prop;
  prop.m_strTitle = L"设计资料";
  int target = 0;
  Frame plain = GoodBeam();
  plain.Call();
  Frame noted = GoodBeam();
  noted.SetReport(&target, &prop);
  noted.Call();
  EXPECT_EQ(log.Count("membc: beam_bending: report not available"), 1);
  EXPECT_EQ(noted.OutF(bb::as), plain.OutF(bb::as));
  std::vector<ReportStep> got;
  void* got_target = nullptr;
  void* got_ctx = nullptr;
  SetReportWriter([&](const char* routine, const std::vector<ReportStep>& steps, void* t, void* c) {
    EXPECT_STREQ(routine, "beam_bending");
    got = steps;
    got_target = t;
    got_ctx = c;
  });
  noted.Call();
  SetReportWriter(nullptr);
  EXPECT_EQ(got_target, &target);
  EXPECT_EQ(got_ctx, &prop);
  ASSERT_FALSE(got.empty());
  bool has_as = false;
  for (const auto& s : got) has_as |= s.clause == "6.2.10" && s.quantity == "As" && s.unit == "mm2";
  EXPECT_TRUE(has_as);
}

}  // namespace
}  // namespace membc
