// Member loads shared out over the pieces of a cut member.
#include <gtest/gtest.h>

#include <vector>

#include <load/LoadDivision.h>

namespace {

struct Shape {
  int shape;
  double q, q1, X, X1;
};

struct DivisionCase {
  const char* what;
  Shape load;
  double L;
  std::vector<double> lengths;
  int piece;
  Shape expected;
};

MemberLoadRecord Record(const Shape& s, double L) {
  MemberLoadRecord r;
  r.shape = s.shape, r.q = s.q, r.q1 = s.q1, r.X = s.X, r.X1 = s.X1, r.L = L, r.loadCase = 3;
  return r;
}

TEST(LoadDivision, EachPieceTakesItsShare) {
  const DivisionCase cases[] = {
      {"uniform, first piece", {1, 10, 0, 0, 0}, 5, {2, 3}, 0, {1, 10, 0, 0, 0}},
      {"uniform, second piece", {1, 10, 0, 0, 0}, 5, {2, 3}, 1, {1, 10, 0, 0, 0}},
      {"point at the cut stays on the first", {4, 7, 0, 2, 0}, 5, {2, 3}, 0, {4, 7, 0, 2, 0}},
      {"point at the cut: none on the second", {4, 7, 0, 2, 0}, 5, {2, 3}, 1, {0, 0, 0, 0, 0}},
      {"point beyond the cut moves along", {4, 7, 0, 3.5, 0}, 5, {2, 3}, 1, {4, 7, 0, 1.5, 0}},
      {"left partial covers the first piece", {2, 4, 0, 3, 0}, 5, {2, 3}, 0, {1, 4, 0, 2, 0}},
      {"left partial: the rest on the second", {2, 4, 0, 3, 0}, 5, {2, 3}, 1, {2, 4, 0, 1, 0}},
      {"right partial: none on the first", {3, 4, 0, 1, 0}, 5, {2, 3}, 0, {0, 0, 0, 0, 0}},
      {"right partial kept on the second", {3, 4, 0, 1, 0}, 5, {2, 3}, 1, {3, 4, 0, 1, 0}},
      {"trapezoid cut in its slope: linear part", {6, 10, 0, 1, 0}, 5, {0.5, 4.5}, 0, {11, 0, 5, 0, 0.5}},
      {"trapezoid cut in its slope: uniform rest", {6, 10, 0, 1, 0}, 5, {0.5, 4.5}, 1, {1, (40 - 1.25) / 4.5, 0, 0, 0}},
      {"trapezoid on one piece is not cut", {6, 10, 0, 1, 0}, 5, {5}, 0, {6, 10, 0, 1, 0}},
      {"triangle peak at the cut: rising part", {10, 10, 0, 1, 1}, 4, {2, 2}, 0, {11, 0, 10, 1, 1}},
      {"triangle peak at the cut: same total after", {10, 10, 0, 1, 1}, 4, {2, 2}, 1, {2, 5, 0, 1, 0}},
      {"linear cut inside: value at the cut", {11, 2, 6, 1, 2}, 4, {2, 2}, 0, {11, 2, 4, 1, 1}},
      {"linear cut inside: continues from it", {11, 2, 6, 1, 2}, 4, {2, 2}, 1, {11, 4, 6, 0, 1}},
  };
  for (const DivisionCase& c : cases) {
    SCOPED_TRACE(c.what);
    MemberLoadRecord out;
    DivideLoadForPiece(c.lengths, c.piece, Record(c.load, c.L), out);
    EXPECT_EQ(out.shape, c.expected.shape);
    if (c.expected.shape == 0) continue;
    EXPECT_NEAR(out.q, c.expected.q, 1e-9);
    EXPECT_NEAR(out.q1, c.expected.q1, 1e-9);
    EXPECT_NEAR(out.X, c.expected.X, 1e-9);
    EXPECT_NEAR(out.X1, c.expected.X1, 1e-9);
    EXPECT_EQ(out.loadCase, 3);
  }
}

TEST(LoadDivision, CutOffTheMemberWritesNothing) {
  MemberLoadRecord left, right;
  left.shape = right.shape = 99;
  SplitMemberLoad(6, Record({1, 10, 0, 0, 0}, 5), left, right);
  SplitMemberLoad(-1, Record({1, 10, 0, 0, 0}, 5), left, right);
  EXPECT_EQ(left.shape, 99);
  EXPECT_EQ(right.shape, 99);
}

TEST(LoadDivision, ParameterArraysFollowTheDefinitionOrder) {
  const double linear[6] = {11, 2, 6, 1, 2, 0};
  MemberLoadRecord r;
  r.Init(5, linear, 4);
  EXPECT_EQ(r.shape, 11);
  EXPECT_DOUBLE_EQ(r.q1, 6);
  EXPECT_DOUBLE_EQ(r.X, 1);
  EXPECT_DOUBLE_EQ(r.X1, 2);
  EXPECT_DOUBLE_EQ(r.GetResultant(), 8);
  double back[6];
  r.GetParams(back);
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(back[i], linear[i]);
  const double tiny[6] = {1, 0.004, 0, 0, 0, 0};
  EXPECT_FALSE(LoadParamsSignificant(tiny));
  const double none[6] = {0, 5, 0, 0, 0, 0};
  EXPECT_FALSE(LoadParamsSignificant(none));
  EXPECT_TRUE(LoadParamsSignificant(back));
}

}  // namespace
