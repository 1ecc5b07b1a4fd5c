// Custom load cases through the exported interface.
#include <gtest/gtest.h>

#include <set>

#include "TwoStoreyProject.h"
#include "api/LoadCaseExports.h"
#include "api/zavModelApi.h"
#include "loadcase/ZAVLoadGkDef.h"

namespace {

class LoadCases : public zavtest::TwoStoreyProject {
 protected:
  int Add(int type, const wchar_t* name, double shift = 0.0, int category = 0) {
    double c[9] = {0.5, 1.3, 1.0, 1.2, 1.0, 0.7, 0.5, 0.6, 0.5};
    c[4] += shift;
    return zavAddLoadGkDef(0, type, name, 0.5, category, 0.0, 0.0, 0.0, c);
  }
  int NumberOf(int id) {
    auto* c = CZAVLoadGkDef::Cast(g_pModelProject->GetObjectById(id));
    return c ? c->GetNumber() : 0;
  }
};

TEST_F(LoadCases, NoneAtFirst) {
  int n = -1;
  EXPECT_EQ(zavGetLoadGkCnt(&n), 0);
  EXPECT_EQ(n, 0);
  std::vector<std::vector<int>> groups{{1, 2}, {3}};
  zavGetHuChiGroup(&groups);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_TRUE(groups[0].empty());
}

TEST_F(LoadCases, ReuseWithinToleranceAndNumbering) {
  const int first = Add(0, L"装修");
  ASSERT_GT(first, 0);
  EXPECT_EQ(NumberOf(first), 10001);
  EXPECT_EQ(Add(0, L"装修", 0.0005), first);
  const int second = Add(0, L"装修", 0.002);
  EXPECT_NE(second, first);
  EXPECT_EQ(NumberOf(second), 10003);
  CString name;
  int number = 0, id = 0, category = -1;
  float gravity = 0;
  zavGetLoadGk(2, &name, &number, &id, &gravity, &category);
  EXPECT_EQ(name, L"装修1");
  EXPECT_EQ(id, second);
  // Live type (even numbers) after the largest number 10003: 10004; dead type then 10005.
  EXPECT_EQ(NumberOf(Add(1, L"屋面活", 0.0, 1)), 10004);
  EXPECT_EQ(NumberOf(Add(0, L"吊顶")), 10005);
  EXPECT_EQ(zavGetLoadGkCnt(nullptr), 4);
}

TEST_F(LoadCases, NamesStayUniqueWhateverTheOrder) {
  // "A1" stored before "A": a new "A" must not become "A1" again.
  Add(0, L"A1");
  Add(0, L"a", 0.01);
  const int third = Add(0, L"A", 0.02);
  wchar_t name[8];
  EXPECT_EQ(zavGetLoadGkNameSized(3, name, 8), 3);
  EXPECT_EQ(std::wstring(name), L"A11");
  std::set<std::wstring> names;
  for (int p = 1; p <= 3; ++p) {
    zavGetLoadGkNameSized(p, name, 8);
    names.insert(CString(name).MakeLower().GetString());
  }
  EXPECT_EQ(names.size(), 3u) << third;
}

TEST_F(LoadCases, PositionsOutsideTheListEmptyTheNameOnly) {
  Add(0, L"D1");
  for (int position : {0, 2}) {
    CString name = L"kept?";
    int number = -5, id = -5, category = -5;
    float gravity = -5, wc = -5, mb = -5, sb = -5;
    double c[9] = {-5};
    zavGetLoadGkEx2(position, &name, &number, &id, &gravity, &category, &wc, &mb, &sb, c);
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_EQ(number, -5);
    EXPECT_EQ(c[0], -5);
    name = L"kept";
    zavGetLoadGkEx1(position, &name, &number, &id, &gravity, &category, &wc, &mb);
    EXPECT_EQ(name, L"kept");
  }
  CString name;
  int id = 0, category = 0;
  float gravity = 0;
  double c[9] = {};
  zavGetLoadGkByType2(10001, &name, &id, &gravity, &category, c);
  EXPECT_EQ(name, L"D1");
  EXPECT_DOUBLE_EQ(c[1], 1.3);
  name = L"none";
  zavGetLoadGkByType(10002, &name, &id, &gravity, &category);
  EXPECT_EQ(name, L"none");
}

TEST_F(LoadCases, CurrentCaseAndExclusiveCases) {
  const int dead = Add(0, L"D");
  const int live = Add(1, L"L", 0.0, 1);
  EXPECT_EQ(SetCurLoadGK(live), 10002);
  EXPECT_EQ(SetCurLoadGK(storeys[0].beams[0]->GetID()), -1);
  EXPECT_EQ(GetCurLoadCaseId(), 10002);
  EXPECT_EQ(SetCurLoadGK(0), 0);
  EXPECT_EQ(GetCurLoadCaseId(), 0);
  {
    auto* c = CZAVLoadGkDef::Cast(g_pModelProject->GetObjectById(live));
    EntityWriteScope w(c);
    c->SetExclusive(true);
  }
  EXPECT_EQ(zavIsHuChiLoadGk(live), 1);
  EXPECT_EQ(zavIsHuChiLoadGk(dead), 0);
  EXPECT_EQ(zavIsHuChiLoadGkByKind(10002), 1);
  std::vector<std::vector<int>> groups;
  zavGetHuChiGroup(&groups);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0], std::vector<int>{10002});
}

TEST_F(LoadCases, TemplateName) {
  EXPECT_EQ(GetLoadGkTemplateName(), L"");
  SetLoadGkTemplateName(L"住宅");
  SetLoadGkTemplateName(L"办公");
  EXPECT_EQ(GetLoadGkTemplateName(), L"办公");
}

}  // namespace
