// The adapter in front of a result table: which reader answers each kind of request.
#include "DesignTestSupport.h"
#include "KRTFeaResultReaderInterface.h"
#include "ghMethod.h"

namespace {

// A reader that answers every request it is asked with its own mark.
class MarkReader : public FeaResultReaderInterface {
 public:
  explicit MarkReader(int mark) : mark_(mark) {}
  int GetEigenInfo(int& n, double*, int) override { return n = mark_; }
  bool GetNodeDisp(int, int, double* d) override { return Mark(d); }
  bool GetLineMemberForce(int, int, int, double* f) override { return Mark(f); }
  bool GetStoreyForceCQC(int, int, int, double* v) override { return Mark(v); }
  double GetMaxSeismicAngle() override { return mark_; }
  int GetMemberSectionCount(int, int) override { return mark_; }
  int GetPartNodeStress(int, int, int, double* v) override { return Mark(v) ? mark_ : 0; }
  int GetPartNodeDisp(int, int, int, double* v) override { return Mark(v) ? mark_ : 0; }
  int GetElementStress(int, int, int, int, double* v) override { return Mark(v) ? mark_ : 0; }
  int GetPartElements(int, int, int*, int*, int*, int*, int*, int*, double*) override { return mark_; }
  bool GetWallColumnAxes(int, double* v) override { return Mark(v); }
  bool GetWallBeamForce(int, int, int& n, double* f) override {
    n = 1;
    return Mark(f);
  }
  double CombineCQC(int, const double*) override { return mark_; }
  int GetModeCount() override { return mark_; }

 private:
  bool Mark(double* out) const {
    out[0] = mark_;
    return true;
  }
  int mark_;
};

class KRTAdapterTest : public dsntest::DesignTest {};

}  // namespace

TEST_F(KRTAdapterTest, RequestsGoByCaseByGeometryOrToTheBaseTable) {
  MarkReader base(1), krt(2);
  KRTFeaResultReaderInterface a;
  a.Set(&base, &krt, {{1, 1}, {2, 0}});
  double v[12] = {};
  int n = 0;
  // Which reader answers: in underground mode for a held case (1), a case marked 0 (2) and one
  // missing from the map (3); outside underground mode for a held case.
  struct Row {
    const char* what;
    std::function<double(int loadCase)> ask;
    double underground[3];
    double outside;
  } rows[] = {
      {"part stress", [&](int c) { return a.GetPartNodeStress(500, 1, c, v); }, {2, 1, 1}, 1},
      {"part disp", [&](int c) { return a.GetPartNodeDisp(500, 1, c, v); }, {2, 1, 1}, 1},
      {"element stress", [&](int c) { return a.GetElementStress(4, 0, c, 0, v); }, {2, 1, 1}, 1},
      {"section count", [&](int c) { return a.GetMemberSectionCount(3, c); }, {2, 1, 1}, 1},
      {"part elements", [&](int) { return a.GetPartElements(500, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); },
       {2, 2, 2}, 1},
      {"wall column axes", [&](int) { return a.GetWallColumnAxes(7, v) ? v[0] : 0; }, {2, 2, 2}, 1},
      {"wall beam force", [&](int c) { return a.GetWallBeamForce(7, c, n, v) ? v[0] : 0; }, {1, 1, 1}, 1},
      {"modal combination", [&](int c) { return a.CombineCQC(c, v); }, {1, 1, 1}, 1},
      {"mode count", [&](int) { return a.GetModeCount(); }, {1, 1, 1}, 1},
  };
  for (const Row& r : rows) {
    zavplat::host::Config().edition = ghMethod::kUndergroundEdition;
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(r.ask(c), r.underground[c - 1]) << r.what << " case " << c;
    zavplat::host::Config().edition = L"";
    EXPECT_EQ(r.ask(1), r.outside) << r.what;
  }
}

TEST_F(KRTAdapterTest, WithoutReadersEveryRequestFails) {
  KRTFeaResultReaderInterface a;
  double v[12] = {};
  int n = 7;
  EXPECT_FALSE(a.GetWallColumnForce(1, 1, n, v));
  EXPECT_EQ(n, 0);
  EXPECT_EQ(a.GetPartNodeCoord(500, 1, nullptr, nullptr), 0);
  EXPECT_EQ(a.CombineCQC(1, v), 0.0);
  EXPECT_EQ(a.SolveStoreyForces(1, v, 1), -1);
  // Without the general module's reader, underground mode serves everything from the base table.
  MarkReader base(1);
  a.Set(&base, nullptr, {{1, 1}});
  zavplat::host::Config().edition = ghMethod::kUndergroundEdition;
  EXPECT_EQ(a.GetPartElements(500, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(a.GetPartNodeStress(500, 1, 1, v), 1);
  zavplat::host::Config().edition = L"";
}
