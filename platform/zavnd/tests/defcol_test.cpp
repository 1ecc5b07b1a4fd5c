#include <gtest/gtest.h>
#include <zavND/records/defs.h>

#include <vector>

using namespace zavND;

namespace {

clsDefCol Make(int kind, std::vector<int> v, int m = 6, std::vector<int> params = {}) {
  clsDefCol c;
  v.resize(9, 0);
  c.kind = kind;
  c.B = v[0]; c.H = v[1]; c.U = v[2]; c.T = v[3]; c.D = v[4]; c.F = v[5]; c.L = v[6]; c.P = v[7];
  c.M = m;
  c.params = params;
  return c;
}

struct ParamCase {
  clsDefCol rec;
  int trailing;
  int omit;
  std::vector<int> expected;
};

TEST(DefColParamList, ByKind) {
  const ParamCase cases[] = {
      {clsDefCol(), 0, 0, {1, 500, 500, 6, 0}},
      {Make(103, {300, 999, 10, 20, 30, 40}), 0, 0, {103, 300, 10, 20, 30, 40, 6, 0}},
      {Make(26, {}, 6, {7, 8, 9}), 0, 0, {26, 7, 8, 9, 5, 0}},
      {Make(101, {}, 6, {7, 8, 9}), 0, 0, {101, 7, 8, 9, 6, 0}},
      {Make(26, {}, 6, {7, 8, 9}), 0, 1, {26, 7, 8, 9, 0}},
      {Make(101, {}, 6, {7, 8, 9}), 0, 1, {101, 7, 8, 9, 0}},
      {Make(3, {400, 1}), 12, 0, {3, 400, 6, 12}},
      {Make(10, {1, 2, 3, 4, 5, 6, 7, 8}), 0, 0, {10, 1, 2, 4, 6, 3, 5, 7, 8, 6, 0}},
      {Make(22, {1, 2, 3, 4, 5, 6, 7, 8}), 0, 0, {22, 5, 3, 2, 7, 1, 6, 4, 6, 0}},
      {Make(28, {1, 2, 3, 4, 5, 6}), 0, 0, {28, 1, 2, 5, 6, 6, 0}},
      {Make(777, {1, 2}), 3, 0, {777, 3}},
  };
  for (const auto& c : cases) {
    std::vector<int> out{42, 42};
    c.rec.ToParamList(out, c.trailing, c.omit);
    EXPECT_EQ(out, c.expected) << "kind " << c.rec.kind;
    std::vector<int> alias;
    c.rec.GetParaVect(alias, c.trailing, c.omit);
    EXPECT_EQ(alias, out);
  }
}

struct EqualCase {
  const char* what;
  clsDefCol a, b;
  int equal;
};

TEST(DefColEqualValues, ByKind) {
  const EqualCase cases[] = {
      {"rectangle ignores U", Make(1, {300, 600, 5}), Make(1, {300, 600, 9}), 1},
      {"material differs", Make(1, {300, 600}, 6), Make(1, {300, 600}, 5), 0},
      {"kind 24 compares nothing further", Make(24, {1}), Make(24, {2}), 1},
      {"list kinds compare lists", Make(26, {}, 6, {5, 6}), Make(26, {}, 6, {5, 6, 7}), 0},
      {"equal lists", Make(26, {}, 6, {5, 6}), Make(26, {}, 6, {5, 6}), 1},
      {"kind 10 compares P", Make(10, {1, 2, 3, 4, 5, 6, 7, 8}), Make(10, {1, 2, 3, 4, 5, 6, 7, 9}), 0},
      {"circle compares B only", Make(3, {400, 1}), Make(3, {400, 2}), 1},
      {"kind differs", Make(1, {300, 600}), Make(2, {300, 600}), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.a.EqualValues(c.b), c.equal) << c.what;
}

TEST(DefColEqual, NestedLists) {
  clsDefCol a, b;
  EXPECT_EQ(a.Equal(b), 1);
  b.SetColList({}, {});  // empty lists present
  EXPECT_EQ(a.Equal(b), 0);
  EXPECT_EQ(b.Equal(a), 0);
  a.SetColList({clsDefCol()}, {{100.00}});
  b.SetColList({clsDefCol()}, {{100.08}});
  EXPECT_EQ(a.Equal(b), 1);
  b.SetColList({clsDefCol()}, {{100.2}});
  EXPECT_EQ(a.Equal(b), 0);
  b.SetColList({Make(1, {300, 300})}, {{100.0}});
  EXPECT_EQ(a.Equal(b), 0);
}

TEST(DefColLists, SetGetDelAndAssignment) {
  clsDefCol c;
  std::vector<clsDefCol> cols{clsDefCol(), clsDefCol()};
  c.SetColList(cols, {{1.0}});  // lengths differ: nothing
  EXPECT_FALSE(c.HasColList());
  c.SetColList(cols, {{1.0}, {2.0}});
  std::vector<clsDefCol> gc{clsDefCol()};
  std::vector<clsDefCol::stuOtherInfo> gi{{9.0}, {9.0}, {9.0}};
  c.GetColList(gc, gi);
  EXPECT_EQ(gc.size(), 2u);
  ASSERT_EQ(gi.size(), 2u);
  EXPECT_DOUBLE_EQ(gi[1].value, 2.0);

  clsDefCol none;
  none.GetColList(gc, gi);
  EXPECT_TRUE(gc.empty());
  EXPECT_TRUE(gi.empty());

  // Assignment is an exact copy: a source without lists leaves no stale lists behind.
  clsDefCol dst = c;
  EXPECT_EQ(dst.GetColListPtr()->size(), 2u);
  dst = Make(2, {10, 400, 200, 12, 200, 12});
  EXPECT_EQ(dst.kind, 2);
  EXPECT_FALSE(dst.HasColList());
  clsDefCol emptyLists;
  emptyLists.SetColList({}, {});
  dst = emptyLists;
  EXPECT_TRUE(dst.HasColList());
  EXPECT_TRUE(dst.GetColListPtr()->empty());
  // Assigning one of our own sub-sections keeps both intact.
  clsDefCol nested = c;
  nested = (*c.GetColListPtr())[0];
  EXPECT_EQ(nested.kind, 1);
  dst.DelColList();
  EXPECT_FALSE(dst.HasColList());
  EXPECT_EQ(dst.GetOtherInfoPtr(), nullptr);

  int n = -1;
  c.SetParamList(3, std::vector<int>{4, 5, 6}.data());
  EXPECT_EQ(c.GetParamList(&n, nullptr), 3);
  EXPECT_EQ(n, 3);
  int buf[3] = {};
  c.GetParamList(&n, buf);
  EXPECT_EQ(buf[2], 6);
}

TEST(DefColData, VariableSectionHalfHeightAndReversal) {
  for (int k : {21, 22, 23, 24, 25}) EXPECT_EQ(Make(k, {}).IsVariableSec(), 1) << k;
  for (int k : {1, 20, 26}) EXPECT_EQ(Make(k, {}).IsVariableSec(), 0) << k;

  struct { int kind, H, F, half; } halves[] = {
      {28, 600, 100, 250}, {28, -601, 0, -299}, {29, 500, 100, 200}, {29, -500, 100, -199}, {1, 600, 100, 0}};
  for (auto h : halves) {
    clsDefCol c = Make(h.kind, {0, h.H, 0, 0, 0, h.F});
    EXPECT_EQ(c.GetHalfNetHeight(), h.half) << h.kind << " " << h.H;
  }

  struct { clsDefCol rec; int changed; } revs[] = {
      {Make(5, {8, 300, 80, 10, 70, 10}), 1},
      {Make(21, {300, 600, 400}), 1},
      {Make(22, {8, 600, 200, 10, 200, 10, 400}), 1},
      {Make(23, {300, 600, 400, 10, 10}), 1},
      {Make(1, {300, 600}), 0},
  };
  for (auto& r : revs) {
    clsDefCol c = r.rec;
    EXPECT_EQ(c.ReverseSection(), r.changed) << r.rec.kind;
    if (r.changed) {
      EXPECT_EQ(c.EqualValues(r.rec), 0) << r.rec.kind;
    }
    c.ReverseSection();
    EXPECT_EQ(c.EqualValues(r.rec), 1) << r.rec.kind;
  }
  clsDefCol ch = Make(5, {8, 300, 80, 10, 70, 10});
  ch.ReverseSection();
  EXPECT_EQ(ch.U, -80);
  EXPECT_EQ(ch.D, -70);
  EXPECT_EQ(Make(26, {}).IsNamedSection(), 1);
  EXPECT_EQ(Make(303, {}).IsNamedSection(), 1);
  EXPECT_EQ(Make(2, {}).IsNamedSection(), 0);
}

struct WallCase {
  const char* what;
  clsDefWall a, b;
  int equal;
};

clsDefWall Wall(int kind, int v1 = 10, double space = 500.0) {
  clsDefWall w;
  w.SetValues(kind, 200, 6, v1, 10, space);
  return w;
}

TEST(DefWall, EqualAndAssignment) {
  clsDefWall withBlock = Wall(1);
  withBlock.SetExtraRecord(clsDefDiaphragmWall());
  clsDefWall otherBlock = Wall(1);
  clsDefDiaphragmWall changed;
  changed.sevens.push_back({});
  otherBlock.SetExtraRecord(changed);
  const WallCase cases[] = {
      {"kind 1 ignores value 1", Wall(1, 10), Wall(1, 20), 1},
      {"kind 11 compares value 1", Wall(11, 10), Wall(11, 20), 0},
      {"kind 31 spacing within 0.1", Wall(31, 10, 500.0), Wall(31, 10, 500.05), 1},
      {"kind 31 spacing beyond 0.1", Wall(31, 10, 500.0), Wall(31, 10, 500.25), 0},
      {"both carry the same diaphragm block", withBlock, withBlock, 1},
      {"the diaphragm blocks differ", withBlock, otherBlock, 0},
      {"one carries a diaphragm block", withBlock, Wall(1), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.a.Equal(c.b), c.equal) << c.what;

  clsDefWall dst = withBlock;
  dst = Wall(1);
  EXPECT_EQ(dst.GetExtraPtr(), nullptr);  // an exact copy: no stale block

  clsDefWall m = Wall(1);
  m.SetMaterial(-6);
  EXPECT_EQ(m.SetMaterialSign(1), 6);
  EXPECT_EQ(m.SetMaterialSign(0), -6);
  EXPECT_EQ(m.GetMaterial(), 6);
}

}  // namespace
