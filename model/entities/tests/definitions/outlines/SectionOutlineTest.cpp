#include <cstdio>
#include <string>
#include <vector>

#include <GlobalOtherInfo.h>
#include <definitions/ZAVColumnDef.h>

#include "definitions/DefinitionTestSupport.h"
#include "definitions/outlines/OutlineTestSupport.h"

using zavdeftest::BlockList;
using zavdeftest::SetList;
using zavouttest::CallOutline;
using zavouttest::Poly;
using zavouttest::Pt;

namespace {

struct Values {
  int kind = 0, b = 0, h = 0, u = 0, t = 0, d = 0, f = 0, l = 0, p = 0;
  std::vector<int> list = {};
};

CZAVColumnDef MakeDef(const Values& v) {
  CZAVColumnDef def(v.kind, v.b, v.h, v.u, v.t, v.d, v.f, v.l, 6, v.p, 0);
  if (!v.list.empty()) SetList(def, v.list);
  return def;
}

Poly Full(const CZAVColumnDef& d) {
  return CallOutline([&](int* n, int* x, int* y) { CZAVColumnDef::GetSectionPoly(&d, n, x, y); });
}
Poly Envelope(const CZAVColumnDef& d) {
  return CallOutline([&](int* n, int* x, int* y) { CZAVColumnDef::GetSectionEnvelopePoly(&d, n, x, y); });
}
Poly Inner(const CZAVColumnDef& d) {
  return CallOutline([&](int* n, int* x, int* y) { CZAVColumnDef::GetSectionInnerPoly(&d, n, x, y); });
}

std::string Show(const Poly& p) {
  std::string s;
  for (const auto& q : p) s += "(" + std::to_string(q.first) + "," + std::to_string(q.second) + ")";
  return s;
}

const Poly kSquare = {{0, 0}, {-50, 50}, {-50, -50}, {50, -50}, {50, 50}};

// Checks: the count (entry 0 included) and some entries by index.
struct Case {
  const char* what;
  Values v;
  int count;
  std::vector<std::pair<int, Pt>> at;
};

void CheckCases(const std::vector<Case>& cases, Poly (*fn)(const CZAVColumnDef&)) {
  for (const auto& c : cases) {
    const CZAVColumnDef def = MakeDef(c.v);
    const Poly p = fn(def);
    EXPECT_EQ(static_cast<int>(p.size()), c.count) << c.what << " " << Show(p);
    for (const auto& [i, pt] : c.at) {
      ASSERT_LT(i, static_cast<int>(p.size())) << c.what;
      EXPECT_EQ(p[i], pt) << c.what << " entry " << i << " " << Show(p);
    }
  }
}

}  // namespace

TEST(SectionOutlines, FullOutlineOfEveryKind) {
  const std::vector<Case> cases = {
      {"rectangle", {1, 400, 600}, 5, {{0, {0, 0}}, {1, {200, 300}}, {2, {-200, 300}}, {3, {-200, -300}}, {4, {200, -300}}}},
      {"square CFT", {-14, 400, 600, 400, 600, 10, 10}, 5, {{1, {200, 300}}}},
      {"box", {7, 400, 400, 20, 20, 20, 20}, 5, {{1, {200, 200}}}},
      {"embedded I", {13, 800, 600, 10, 400, 200, 16}, 5, {{1, {400, 300}}}},
      {"embedded box", {14, 800, 600, 300, 400, 10, 10}, 5, {{3, {-400, -300}}}},
      {"embedded cross", {15, 800, 800, 10, 16, 400, 200}, 5, {{1, {400, 400}}}},
      {"asymmetric cross from its list", {101, 1, 1, 0, 0, 0, 0, 0, 0, {600, 900, 10, 16, 400, 200, 12, 14, 300, 150, 6, 0, 0, 0}}, 5, {{1, {300, 450}}}},
      {"inner tube rectangle", {102, 500, 700, 300, 280}, 5, {{2, {-250, 350}}}},
      {"shell column", {201, 300, 500}, 5, {{1, {150, 250}}}},
      {"I-section", {2, 10, 400, 200, 20, 300, 30}, 13,
       {{1, {100, 200}}, {2, {-100, 200}}, {3, {-100, 180}}, {4, {-5, 180}}, {6, {-150, -170}}, {12, {100, 180}}}},
      {"channel flanges left", {5, 10, 200, 50, 8, 50, 8}, 9,
       {{1, {-5, -92}}, {2, {-55, -92}}, {3, {-55, -100}}, {4, {5, -100}}, {5, {5, 100}}, {6, {-55, 100}}, {8, {-5, 92}}}},
      {"channel flanges right", {5, 10, 200, -50, 8, -50, 8}, 9,
       {{1, {-5, -100}}, {2, {55, -100}}, {3, {55, -92}}, {5, {5, 92}}, {6, {55, 92}}, {7, {55, 100}}, {8, {-5, 100}}}},
      {"channel with a negative flange thickness drops that flange", {5, 10, 200, 50, 8, 50, -8}, 7,
       {{1, {-5, -100}}, {2, {5, -100}}, {3, {5, 100}}, {4, {-55, 100}}, {6, {-5, 92}}}},
      {"L", {28, 10, 200, 0, 0, 80, 10}, 7, {{1, {-5, -90}}, {2, {-85, -90}}, {4, {5, -100}}, {5, {5, 100}}, {6, {-5, 100}}}},
      {"L upside down", {28, 10, -200, 0, 0, 80, 10}, 7, {{2, {5, -100}}, {4, {-85, 100}}, {5, {-85, 90}}, {6, {-5, 90}}}},
      {"cross", {6, 20, 400, 100, 20, 150, 150}, 13, {{3, {10, 80}}, {4, {160, 80}}, {10, {-160, 100}}, {12, {-10, 80}}}},
      {"double channel", {9, 10, 200, 100, 10, 120, 50}, 9, {{1, {-35, -90}}, {2, {-155, -90}}, {4, {-25, -100}}, {6, {-135, 100}}}},
      {"cross of two I", {10, 10, 400, 10, 20, 300, 200, 15, 150}, 29,
       {{1, {-100, -200}}, {4, {-5, -5}}, {7, {-150, -75}}, {14, {-100, 200}}, {15, {100, 200}}, {28, {100, -200}}}},
      {"trapezoid", {11, 400, 300, 0, 50, 0, 100}, 5, {{1, {-200, -150}}, {2, {200, -150}}, {3, {300, 150}}, {4, {-250, 150}}}},
      {"trapezoid without extensions", {11, 400, 300}, 5, {{3, {200, 150}}, {4, {-200, 150}}}},
      {"T", {29, 20, 500, 0, 0, 200, 100}, 9, {{1, {-100, -250}}, {3, {100, -150}}, {4, {10, -150}}, {5, {10, 250}}, {6, {-10, 250}}}},
      {"circle", {3, 500}, 17, {{1, {48, -245}}}},
      {"tube", {8, 500, 400}, 17, {{1, {48, -245}}}},
      {"circle with inner I", {103, 500, 0, 10, 300, 150, 12}, 17, {{1, {48, -245}}}},
      {"circle with inner cross", {105, 0, 0, 0, 0, 0, 0, 0, 0, {500, 10, 16, 300, 150, 10, 16, 300, 150, 6}}, 17, {{1, {48, -245}}}},
      {"square polygon", {4, 1000, 4}, 5, {{1, {353, -353}}, {2, {353, 353}}, {3, {-353, 353}}, {4, {-353, -353}}}},
      {"hexagon", {4, 1000, 6}, 7, {{1, {249, -433}}, {2, {500, 0}}, {4, {-249, 433}}}},
      {"triangle polygon has no outline", {4, 1000, 3}, 1, {{0, {0, 0}}}},
      {"side count beyond the bound", {4, 1000, 100000}, 1, {}},
      {"tapered cross", {50, 0, 0, 0, 0, 0, 0, 0, 0, {10, 400, 300, 20, 200, 10, 300, 15, 150}}, 57,
       {{1, {-100, 200}}, {2, {100, 200}}, {29, {-100, 150}}, {56, {-100, 130}}}},
      {"tapered cross with a short list", {50, 0, 0, 0, 0, 0, 0, 0, 0, {10, 400}}, 1, {}},
      {"tapered T", {51, 0, 0, 0, 0, 0, 0, 0, 0, {400, 300, 15, 10, 12, 200, 100, 16, 150}}, 41,
       {{1, {-75, -400}}, {2, {75, -400}}, {3, {75, -384}}, {6, {135, -200}}, {21, {-75, -300}}}},
      {"composite with cover plates", {24, 400, 600, 10, 10, 10, 10}, 5, {}},
      {"tapered rectangle", {21, 400, 600, 800}, 5, {}},
      {"custom section", {405, 400, 600}, 5, {}},
  };
  CheckCases(cases, Full);
  EXPECT_EQ(Full(MakeDef({24, 400, 600, 10, 10, 10, 10})), kSquare);
  EXPECT_EQ(Full(MakeDef({1, 400, 600})), (Poly{{0, 0}, {200, 300}, {-200, 300}, {-200, -300}, {200, -300}}));
}

TEST(SectionOutlines, ISectionWithoutTopFlangeIsAnUpsideDownT) {
  const Poly noWidth = Full(MakeDef({2, 10, 400, 0, 20, 300, 30}));
  const Poly noThickness = Full(MakeDef({2, 10, 400, 200, 0, 300, 30}));
  const Poly expected = {{0, 0},        {5, 200},       {-5, 200},     {-5, -170}, {-150, -170},
                         {-150, -200},  {150, -200},    {150, -170},   {5, -170}};
  EXPECT_EQ(noWidth, expected) << Show(noWidth);
  EXPECT_EQ(noThickness, expected) << Show(noThickness);
}

TEST(SectionOutlines, DoubleChannelWithInwardFlangesKeepsTheClearGap) {
  // The top flange turns 20 toward the centre: the web moves out so that the flange tips keep
  // the 50 gap between the limbs.
  const CZAVColumnDef def = MakeDef({9, 10, 200, -20, 10, 100, 50});
  const Poly limb = Full(def);
  int innermost = -100000;
  for (std::size_t i = 1; i < limb.size(); ++i) innermost = std::max(innermost, limb[i].first);
  EXPECT_EQ(innermost, -25) << Show(limb);
  const Poly right = Inner(def);
  int rightInnermost = 100000;
  for (std::size_t i = 1; i < right.size(); ++i) rightInnermost = std::min(rightInnermost, right[i].first);
  EXPECT_EQ(rightInnermost, 25) << Show(right);
}

TEST(SectionOutlines, ArbitraryPolygonTakesItsReferencePointFromTheList) {
  // Triangle, the first point repeated, then the reference point.
  const Poly tri = Full(MakeDef({99, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 500, 0, 500, 300, 0, 0, 100, 50}}));
  EXPECT_EQ(tri, (Poly{{100, 50}, {0, 0}, {500, 0}, {500, 300}})) << Show(tri);

  // A last counted point within 1 mm of the first is dropped.
  const Poly closed = Full(MakeDef({99, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 500, 0, 500, 300, 0, 0, 0, 0, 7, 7}}));
  EXPECT_EQ(closed, (Poly{{7, 7}, {0, 0}, {500, 0}, {500, 300}})) << Show(closed);

  // Too short a list: the reference point alone; an empty list: the origin alone.
  EXPECT_EQ(Full(MakeDef({99, 0, 0, 0, 0, 0, 0, 0, 0, {1, 2}})), (Poly{{1, 2}}));
  EXPECT_EQ(Full(MakeDef({99, 0, 0})), (Poly{{0, 0}}));

  // A list longer than any outline may be is refused, not cut.
  std::vector<int> huge;
  for (int i = 0; i < 3000; ++i) {
    huge.push_back(i);
    huge.push_back(i % 2 ? 10 : 0);
  }
  huge.insert(huge.end(), {0, 0, 5, 5});
  EXPECT_EQ(Full(MakeDef({99, 0, 0, 0, 0, 0, 0, 0, 0, huge})), (Poly{{5, 5}}));
}

TEST(SectionOutlines, EnvelopeOfEveryKind) {
  const std::vector<Case> cases = {
      {"rectangle", {1, 400, 600}, 5, {{1, {200, 300}}}},
      {"asymmetric cross from its list", {101, 1, 1, 0, 0, 0, 0, 0, 0, {600, 900}}, 5, {{1, {300, 450}}}},
      {"I-section", {2, 10, 400, 200, 20, 300, 30}, 5, {{1, {100, 200}}, {2, {-100, 200}}, {3, {-150, -200}}, {4, {150, -200}}}},
      {"I-section without flanges", {2, 10, 400}, 5, {{1, {5, 200}}, {3, {-5, -200}}}},
      {"channel left", {5, 10, 200, 50, 8, 60, 8}, 5, {{1, {-65, -100}}, {2, {5, -100}}, {3, {5, 100}}, {4, {-55, 100}}}},
      {"channel right", {5, 10, 200, -50, 8, -60, 8}, 5, {{1, {-5, -100}}, {2, {65, -100}}, {3, {55, 100}}, {4, {-5, 100}}}},
      {"channel top right, bottom left", {5, 10, 200, -50, 8, 60, 8}, 5, {{1, {-65, -100}}, {2, {55, -100}}, {3, {55, 100}}, {4, {-65, 100}}}},
      {"channel top left, bottom right", {5, 10, 200, 50, 8, -60, 8}, 5, {{1, {-55, -100}}, {2, {65, -100}}, {3, {65, 100}}, {4, {-55, 100}}}},
      {"channel with a zero top flange", {5, 10, 200, 0, 0, 60, 8}, 5, {{1, {-65, -100}}, {2, {5, -100}}, {3, {5, 100}}, {4, {-5, 100}}}},
      {"channel upside down", {5, 10, -200, 0, 0, 60, 8}, 5, {{1, {-5, -100}}, {2, {5, -100}}, {3, {5, 100}}, {4, {-65, 100}}}},
      {"L", {28, 10, 200, 0, 0, 80, 10}, 5, {{1, {-85, -100}}, {2, {5, -100}}, {3, {5, 100}}, {4, {-85, 100}}}},
      {"L to the right", {28, 10, 200, 0, 0, -80, 10}, 5, {{1, {-5, -100}}, {2, {85, -100}}}},
      {"L upside down keeps its flange", {28, 10, -200, 0, 0, 80, 10}, 5, {{1, {-85, -100}}, {2, {5, -100}}}},
      {"T", {29, 20, 500, 0, 0, 200, 100}, 5, {{1, {-100, -250}}, {2, {100, -250}}, {3, {100, 250}}, {4, {-100, 250}}}},
      {"T upside down keeps its flange", {29, 20, -500, 0, 0, 200, 100}, 5, {{1, {-100, -250}}, {3, {100, 250}}}},
      {"circle", {3, 500}, 17, {{1, {48, -245}}}},
      {"hexagon", {4, 1000, 6}, 7, {{2, {500, 0}}}},
      {"cross", {6, 20, 400, 100, 20, 150, 150}, 13, {{4, {160, 80}}}},
      {"double channel", {9, 10, 200, 100, 10, 120, 50}, 9, {{2, {-155, -90}}}},
      {"trapezoid", {11, 400, 300, 0, 50, 0, 100}, 5, {{3, {300, 150}}}},
      {"polygon", {99, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 500, 0, 500, 300, 0, 0, 100, 50}}, 4, {{0, {100, 50}}}},
  };
  CheckCases(cases, Envelope);
  // Kinds the envelope does not draw take the placeholder square.
  for (const Values& v : std::vector<Values>{{-14, 400, 600, 400, 600},
                                             {201, 300, 500},
                                             {50, 0, 0, 0, 0, 0, 0, 0, 0, {10, 400, 300, 20, 200, 10, 300, 15, 150}},
                                             {51, 0, 0, 0, 0, 0, 0, 0, 0, {400, 300, 15, 10, 12, 200, 100, 16, 150}},
                                             {24, 400, 600, 10, 10, 10, 10}}) {
    EXPECT_EQ(Envelope(MakeDef(v)), kSquare) << v.kind;
  }
}

TEST(SectionOutlines, InnerOutlineOfEveryKind) {
  const std::vector<Case> cases = {
      {"box hole", {7, 400, 400, 20, 20, 20, 20}, 5, {{0, {0, 0}}, {1, {180, 180}}, {2, {-180, 180}}, {3, {-180, -180}}, {4, {180, -180}}}},
      {"box with unequal walls", {7, 400, 600, 10, 20, 30, 40}, 5, {{1, {160, 290}}, {3, {-180, -270}}}},
      {"double channel right limb", {9, 10, 200, 100, 10, 120, 50}, 9, {{1, {35, -90}}, {2, {155, -90}}, {4, {25, -100}}}},
      {"embedded I", {13, 800, 800, 10, 400, 200, 16}, 13, {{1, {100, 200}}, {3, {-100, 184}}, {4, {-5, 184}}, {12, {100, 184}}}},
      {"circle with inner I", {103, 800, 0, 10, 400, 200, 16}, 13, {{4, {-5, 184}}}},
      {"embedded box", {14, 800, 800, 300, 400, 10, 10}, 5, {{1, {150, 200}}, {3, {-150, -200}}}},
      {"embedded cross", {15, 800, 800, 10, 16, 400, 200}, 29,
       {{1, {100, 200}}, {5, {-5, 5}}, {8, {-200, 100}}, {15, {-100, -200}}, {16, {100, -200}}, {28, {100, 184}}}},
      {"asymmetric cross", {101, 0, 0, 0, 0, 0, 0, 0, 0, {800, 900, 10, 16, 400, 200, 12, 14, 300, 150, 6, 0, 0, 0}}, 29,
       {{1, {100, 200}}, {5, {-5, 6}}, {8, {-150, 75}}, {28, {100, 184}}}},
      {"outer circle with cross", {105, 0, 0, 0, 0, 0, 0, 0, 0, {800, 10, 16, 400, 200, 12, 14, 300, 150, 6}}, 29,
       {{5, {-5, 6}}, {8, {-150, 75}}}},
      {"short list", {105, 0, 0, 0, 0, 0, 0, 0, 0, {800, 10, 16}}, 0, {}},
      {"rectangle", {1, 400, 600}, 0, {}},
      {"tube", {8, 500, 400}, 0, {}},
      {"composite with cover plates", {24, 400, 600, 10, 10, 10, 10}, 0, {}},
  };
  CheckCases(cases, Inner);
}

TEST(SectionOutlines, CountModeNeverWritesAndBoundsTheOutline) {
  const std::vector<Values> all = {
      {1, 400, 600}, {2, 10, 400, 200, 20, 300, 30}, {3, 500}, {4, 1000, 6}, {5, 10, 200, 50, 8, 50, 8},
      {6, 20, 400, 100, 20, 150, 150}, {7, 400, 400, 20, 20, 20, 20}, {9, 10, 200, 100, 10, 120, 50},
      {10, 10, 400, 10, 20, 300, 200, 15, 150}, {11, 400, 300, 0, 50, 0, 100}, {13, 800, 800, 10, 400, 200, 16},
      {28, 10, 200, 0, 0, 80, 10}, {29, 20, 500, 0, 0, 200, 100},
      {50, 0, 0, 0, 0, 0, 0, 0, 0, {10, 400, 300, 20, 200, 10, 300, 15, 150}},
      {99, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 500, 0, 500, 300, 0, 0, 100, 50}}, {405, 1, 1}};
  using Op = void (*)(const CZAVColumnDef*, int*, int*, int*);
  for (Op op : {Op(&CZAVColumnDef::GetSectionPoly), Op(&CZAVColumnDef::GetSectionEnvelopePoly),
                Op(&CZAVColumnDef::GetSectionInnerPoly)}) {
    for (const Values& v : all) {
      const CZAVColumnDef def = MakeDef(v);
      std::vector<int> xs(4, 777);
      int n = -1;
      op(&def, &n, xs.data(), nullptr);  // one array alone is count mode too
      EXPECT_GE(n, 0) << v.kind;
      EXPECT_EQ(xs, std::vector<int>(4, 777)) << v.kind;
      op(&def, &n, nullptr, xs.data());
      EXPECT_EQ(xs, std::vector<int>(4, 777)) << v.kind;
    }
  }
  // A missing definition has no outline.
  int n = -1;
  CZAVColumnDef::GetSectionPoly(nullptr, &n, nullptr, nullptr);
  EXPECT_EQ(n, 0);
}

TEST(SectionOutlines, LibrarySectionsTakeTheLibraryOutline) {
  const auto block = BlockList("HW200x200x8x12");
  ASSERT_EQ(block.size(), 40u);
  CZAVColumnDef def(26, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
  SetList(def, block);
  const Poly full = Full(def);
  ASSERT_GE(full.size(), 13u) << Show(full);
  EXPECT_EQ(full[0], Pt(0, 0));
  int xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  for (std::size_t i = 1; i < full.size(); ++i) {
    xmin = std::min(xmin, full[i].first);
    xmax = std::max(xmax, full[i].first);
    ymin = std::min(ymin, full[i].second);
    ymax = std::max(ymax, full[i].second);
  }
  // Centred on the centroid of the symmetric H: ±100 both ways.
  EXPECT_EQ(xmin, -100);
  EXPECT_EQ(xmax, 100);
  EXPECT_EQ(ymin, -100);
  EXPECT_EQ(ymax, 100);
  // The envelope is the bounding rectangle.
  EXPECT_EQ(Envelope(def), (Poly{{0, 0}, {-100, -100}, {100, -100}, {100, 100}, {-100, 100}}));
  EXPECT_TRUE(Inner(def).empty());
  // Derived section definitions outline themselves the same way.
  CZAVBeamDef beam(26, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
  SetList(beam, block);
  EXPECT_EQ(Full(beam), full);
}

TEST(SectionOutlines, LibrarySectionTheLibraryCannotFindIsThePlaceholder) {
  CZAVColumnDef def(301, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0);
  EXPECT_EQ(Full(def), kSquare);
  EXPECT_EQ(Envelope(def), kSquare);
}

using SectionOutlineInProject = zavtest::ProjectTest;

TEST_F(SectionOutlineInProject, FullOutlineKeepsSmallArcsInProjectsOfKindNine) {
  // The sides of a 60 mm circle bend less than 5 mm: the usual tolerance drops vertices.
  const CZAVColumnDef def(3, 60, 0, 0, 0, 0, 0, 0, 6, 0, 0);
  EXPECT_LT(Full(def).size(), 17u);
  project->GetInfoBlock()->SetModeValue(9);
  EXPECT_EQ(Full(def).size(), 17u);
  // The envelope always takes the usual tolerance.
  EXPECT_LT(Envelope(def).size(), 17u);
}

// Outlines of the same values are built once per thread: a definition whose values change
// (size, kind, parameter list) gives the outline of its new values at once, and back again.
TEST(SectionOutlines, ADefinitionGivesTheOutlineOfItsValuesNow) {
  CZAVColumnDef def = MakeDef({1, 300, 600});
  const Poly rectangle = Full(def);
  ASSERT_EQ(Show(rectangle), Show(Full(MakeDef({1, 300, 600}))));
  struct Change {
    const char* what;
    Values v;
  };
  const Change changes[] = {{"wider", {1, 400, 600}},
                            {"another kind", {3, 400}},
                            {"a polygon list", {99, 0, 0, 0, 0, 0, 0, 0, 0, {0, 0, 500, 0, 500, 400, 0, 400, 0, 0, 250, 200}}}};
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    CZAVColumnDef::SetSectionParams(&def, c.v.kind, c.v.b, c.v.h, c.v.u, c.v.t, c.v.d, c.v.f, c.v.l, 6, c.v.p);
    SetList(def, c.v.list);
    EXPECT_EQ(Show(Full(def)), Show(Full(MakeDef(c.v))));
    EXPECT_NE(Show(Full(def)), Show(rectangle));
  }
  CZAVColumnDef::SetSectionParams(&def, 1, 300, 600, 0, 0, 0, 0, 0, 6, 0);
  SetList(def, {});
  EXPECT_EQ(Show(Full(def)), Show(rectangle));
}
