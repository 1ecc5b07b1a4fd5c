#include <vector>

#include <definitions/ZAVColumnDef.h>
#include <zavND/records/defs.h>

#include "definitions/outlines/OutlineTestSupport.h"

using zavouttest::CallOutline;
using zavouttest::Poly;
using zavouttest::Pt;

namespace {

zavND::clsDefCol Record(int kind, int b, int h, int u = 0, int t = 0, int d = 0, int f = 0, int l = 0, int p = 0,
                        std::vector<int> list = {}) {
  zavND::clsDefCol r;
  r.kind = kind; r.B = b; r.H = h; r.U = u; r.T = t; r.D = d; r.F = f; r.L = l; r.P = p;
  if (!list.empty()) r.SetParamList(static_cast<int>(list.size()), list.data());
  return r;
}

Poly Outline(zavND::clsDefCol r) {
  return CallOutline([&](int* n, int* x, int* y) { r.GetOutline(n, x, y); });
}
Poly InnerOutline(zavND::clsDefCol r) {
  return CallOutline([&](int* n, int* x, int* y) { r.GetInnerOutline(n, x, y); });
}
Poly DefinitionOutline(const zavND::clsDefCol& r) {
  CZAVColumnDef def;
  def.GetDataRecord() = r;
  return CallOutline([&](int* n, int* x, int* y) { CZAVColumnDef::GetSectionPoly(&def, n, x, y); });
}

}  // namespace

TEST(SectionRecordOutlines, RecordOutlineIsTheSectionOutline) {
  EXPECT_EQ(Outline(Record(1, 500, 600)), (Poly{{0, 0}, {250, 300}, {-250, 300}, {-250, -300}, {250, -300}}));
  const Poly i = Outline(Record(2, 10, 400, 200, 20, 300, 30));
  ASSERT_EQ(i.size(), 13u);
  EXPECT_EQ(i[1], Pt(100, 200));
  EXPECT_EQ(i[4], Pt(-5, 180));
  // Without the bottom flange the top one stays: 8 vertices.
  const Poly t = Outline(Record(2, 10, 400, 200, 20, 0, 0));
  EXPECT_EQ(t.size(), 9u);
  EXPECT_EQ(t[1], Pt(100, 200));
  // Same shapes as the definition's outline, kind by kind.
  for (const auto& r : {Record(5, 10, 200, -50, 8, -50, 8), Record(10, 10, 400, 10, 20, 300, 200, 15, 150),
                        Record(99, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 500, 0, 500, 300, 0, 0, 100, 50}),
                        Record(51, 0, 0, 0, 0, 0, 0, 0, 0, {400, 300, 15, 10, 12, 200, 100, 16, 150})}) {
    EXPECT_EQ(Outline(r), DefinitionOutline(r)) << r.kind;
  }
  // Shell kinds have no record outline: the placeholder square.
  EXPECT_EQ(Outline(Record(201, 300, 500)), (Poly{{0, 0}, {-50, 50}, {-50, -50}, {50, -50}, {50, 50}}));
}

TEST(SectionRecordOutlines, RecordOutlineSimplifiesFiner) {
  // A 60 mm circle keeps its 16 vertices at the record's 1 mm tolerance; the definition's
  // 5 mm tolerance drops some.
  const auto r = Record(3, 60, 0);
  EXPECT_EQ(Outline(r).size(), 17u);
  EXPECT_LT(DefinitionOutline(r).size(), 17u);
}

TEST(SectionRecordOutlines, LAndTRecordsIgnoreTopFlangeValues) {
  // The L and T shapes carry B, H, D and F only; stray top-flange values do not draw.
  EXPECT_EQ(Outline(Record(28, 10, 200, 60, 8, 80, 10)), Outline(Record(28, 10, 200, 0, 0, 80, 10)));
  EXPECT_EQ(Outline(Record(29, 20, 500, 300, 50, 200, 100)), Outline(Record(29, 20, 500, 0, 0, 200, 100)));
}

TEST(SectionRecordOutlines, InnerOutlineOfRecords) {
  EXPECT_EQ(InnerOutline(Record(7, 400, 400, 20, 20, 20, 20)),
            (Poly{{0, 0}, {180, 180}, {-180, 180}, {-180, -180}, {180, -180}}));
  EXPECT_EQ(InnerOutline(Record(14, 800, 800, 300, 400, 10, 10)).size(), 5u);
  EXPECT_EQ(InnerOutline(Record(15, 800, 800, 10, 16, 400, 200)).size(), 29u);
  EXPECT_TRUE(InnerOutline(Record(12, 500, 400)).empty());
  EXPECT_TRUE(InnerOutline(Record(102, 500, 700, 300, 280)).empty());
}

TEST(SectionRecordOutlines, WidthByKind) {
  struct Case {
    zavND::clsDefCol r;
    int width, flangeWidth;
  } cases[] = {
      {Record(1, 400, 600), 400, 400},
      {Record(2, 10, 400, 200, 20, 300, 30), 10, 300},
      {Record(5, 10, 200, -250, 8, 100, 8), 10, 250},
      {Record(10, 10, 400, 10, 20, 300, 200, 15, 150), 300, 300},
      {Record(50, 0, 0, 0, 0, 0, 0, 0, 0, {10, 400, 300, 20, 200, 10, 300}), 200, 200},
      {Record(51, 0, 0, 0, 0, 0, 0, 0, 0, {400, 300, 15, 10, 12, 200}), 200, 200},
      {Record(99, 0, 0, 0, 0, 0, 0, 0, 0, {-100, 0, 400, 0, 400, 300, -100, 0, 9000, 0}), 500, 500},
      {Record(99, 0, 0), 0, 0},
      {Record(101, 7, 7, 0, 0, 0, 0, 0, 0, {600, 900}), 600, 600},
      {Record(105, 7, 7, 0, 0, 0, 0, 0, 0, {800}), 800, 800},
      {Record(105, 7, 7), 0, 0},
      {Record(3, 500, 0), 500, 500},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.r.GetWidth(), c.width) << c.r.kind;
    FlangeWidthModeScope wide;
    EXPECT_EQ(c.r.GetWidth(), c.flangeWidth) << c.r.kind;
  }
  EXPECT_EQ(GetFlangeWidthMode(), 0);
}
