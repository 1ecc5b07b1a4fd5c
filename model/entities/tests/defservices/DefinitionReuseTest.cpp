#include <gtest/gtest.h>

#include "beam/BeamTestSupport.h"
#include "definitions/SectionLibrary.h"
#include "definitions/ZAVLoadDef.h"
#include "defservices/DefinitionReuse.h"

namespace {

class Reuse : public beamtest::BeamProject {
 protected:
  void TearDown() override {
    zavdef::SetIdListByKey(0, {});
    zavdef::SetIdListByKey(1, {});
    BeamProject::TearDown();
  }
  CZAVColumnDef* Column(int kind, int b, int h, int u, int m, const wchar_t* name, int search = 1) {
    int id = 0;
    return FindOrAddColumnDef(kind, b, h, u, 0, 0, 0, 0, m, 0, id, search, name);
  }
};

TEST_F(Reuse, RectangleIgnoresUButNotMaterial) {
  CZAVColumnDef* a = Column(1, 400, 600, 10, 6, L"");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(Column(1, 400, 600, 99, 6, L""), a);
  EXPECT_NE(Column(1, 400, 600, 10, 5, L""), a);
  EXPECT_NE(Column(1, 400, 600, 10, 6, L"", 0), a);  // no search: always new
  int id = 12345;
  CZAVColumnDef* again = FindOrAddColumnDef(1, 400, 600, 0, 0, 0, 0, 0, 6, 0, id, 1, L"");
  EXPECT_EQ(again, a);
  EXPECT_EQ(id, a->GetID());
}

TEST_F(Reuse, KindFourHundredFiveIsNeverReused) {
  CZAVColumnDef* a = Column(405, 400, 600, 0, 6, L"");
  EXPECT_NE(Column(405, 400, 600, 0, 6, L""), a);
}

TEST_F(Reuse, NamedDefinitionIsFoundByItsName) {
  CZAVColumnDef* c1 = Column(1, 400, 600, 0, 6, L"C1");
  EXPECT_EQ(c1->GetName(), CString(L"C1"));
  EXPECT_EQ(Column(1, 400, 600, 0, 6, L"c1"), c1);  // names compare without case
  EXPECT_NE(Column(1, 400, 600, 0, 6, L""), c1);
  CZAVColumnDef* named = Column(1, 500, 500, 0, 6, L"");
  named->GetPropertiesRef().push_back(zavND::CProperty(L"CustomName", CString(L"K")));
  EXPECT_EQ(Column(1, 500, 500, 0, 6, L"K"), named);
}

TEST_F(Reuse, ParameterListKindsCompareTheEnteredList) {
  zavdef::SetIdListByKey(0, {5, 6});
  int id = 0;
  CZAVBeamDef* a = FindOrAddBeamDef(101, 0, 0, 0, 0, 0, 0, 0, 5, 0, id, 1, L"B");
  a->SetParamList(2, std::vector<int>{5, 6}.data());
  EXPECT_EQ(a->GetName(), CString());  // beam definitions do not take the name
  EXPECT_EQ(FindOrAddBeamDef(101, 0, 0, 0, 0, 0, 0, 0, 5, 0, id, 1, L""), a);
  zavdef::SetIdListByKey(0, {5, 6, 7});
  EXPECT_NE(FindOrAddBeamDef(101, 0, 0, 0, 0, 0, 0, 0, 5, 0, id, 1, L""), a);
}

TEST_F(Reuse, BeamAndBraceGroupsAreSeparate) {
  int id = 0;
  CZAVBeamDef* b = FindOrAddBeamDef(2, 300, 600, 10, 12, 0, 0, 0, 5, 0, id, 1, L"");
  EXPECT_EQ(b->GetSectionKind(), 2);
  CZAVBraceDef* br = FindOrAddBraceDef(2, 300, 600, 10, 12, 0, 0, 0, 5, 0, id, 1, L"");
  EXPECT_NE(static_cast<CZAVEntity*>(br), static_cast<CZAVEntity*>(b));
  EXPECT_EQ(FindOrAddBraceDef(2, 300, 600, 10, 12, 0, 0, 0, 5, 0, id, 1, L""), br);
}

TEST_F(Reuse, LoadDefinitionsByShapeAndTolerance) {
  const double stored[7] = {2, 10.0005, 3, 0, 0, 0, 0};
  int id = 0, created = -1;
  CZAVLoadDef* a = FindOrAddLoadDef(12, id, stored, 2, created, L"", 0.001);
  EXPECT_EQ(created, 1);
  const double near[7] = {2, 10.0, 3, 0, 0, 0, 0};
  EXPECT_EQ(FindOrAddLoadDef(12, id, near, 2, created, L"", 0.001), a);
  EXPECT_EQ(created, 0);
  EXPECT_EQ(id, a->GetID());
  const double far[7] = {2, 10.002 - 0.0005 + 0.0005, 3, 0, 0, 0, 0};
  const double farther[7] = {2, 10.0005 + 0.002, 3, 0, 0, 0, 0};
  (void)far;
  EXPECT_NE(FindOrAddLoadDef(12, id, farther, 2, created, L"", 0.001), a);
  EXPECT_EQ(created, 1);

  // A wall load finds beam loads, and a new wall load is stored as a beam load.
  EXPECT_EQ(FindOrAddLoadDef(1, id, near, 2, created, L"", 0.001), a);
  const double other[7] = {1, 7, 0, 0, 0, 0, 0};
  CZAVLoadDef* wall = FindOrAddLoadDef(1, id, other, 2, created, L"", 0.001);
  EXPECT_EQ(wall->GetLoadKind(), 12);
}

TEST_F(Reuse, SlabLoadsOfAnotherShapeAreNotShared) {
  const double line[7] = {71, 5, 6, 0, 0, 0, 0};
  const double rect[7] = {74, 5, 6, 0, 0, 0, 0};
  int id = 0, created = 0;
  CZAVLoadDef* a = FindOrAddLoadDef(65, id, line, 2, created, L"", 0.001);
  EXPECT_NE(FindOrAddLoadDef(65, id, rect, 2, created, L"", 0.001), a);
  EXPECT_EQ(created, 1);
  EXPECT_EQ(FindOrAddLoadDef(65, id, line, 2, created, L"", 0.001), a);
}

TEST_F(Reuse, LoadSearchWithNameIsCaseSensitive) {
  const double v[7] = {-1, 1, 2, 3, 4, 5, 6};
  int id = 0, created = 0;
  CZAVLoadDef* a = FindOrAddLoadDef(-1, id, v, 0, created, L"a", 0.001);
  EXPECT_NE(FindOrAddLoadDef(-1, id, v, 1, created, L"A", 0.001), a);
  EXPECT_EQ(FindOrAddLoadDef(-1, id, v, 1, created, L"a", 0.001), a);
  EXPECT_EQ(FindOrAddLoadDef(-1, id, v, 2, created, L"A", 0.001), a);
}

TEST(LoadCaseNumbers, NextOddAndEven) {
  EXPECT_EQ(NextCaseNumber({}, 0), 10001);
  EXPECT_EQ(NextCaseNumber({}, 1), 10002);
  EXPECT_EQ(NextCaseNumber({10001, 10006}, 0), 10007);
  EXPECT_EQ(NextCaseNumber({10001, 10006}, 1), 10008);
  EXPECT_EQ(NextCaseNumber({10007}, 1), 10008);
}

TEST(LoadCaseNumbers, NamesBecomeUniqueWhateverTheStoredOrder) {
  EXPECT_EQ(UniqueCaseName(L"Case", {L"Case", L"Case1"}), CString(L"Case11"));
  EXPECT_EQ(UniqueCaseName(L"Case", {L"Case1", L"Case"}), CString(L"Case11"));
  EXPECT_EQ(UniqueCaseName(L"case", {L"CASE"}), CString(L"case1"));
  EXPECT_EQ(UniqueCaseName(L"Wind", {L"Case"}), CString(L"Wind"));
}

TEST(Tolerances, WithinCountsTheEdgeNearlyDoesNot) {
  const double a[3] = {1.0, 2.0, 3.0};
  const double b[3] = {1.5, 2.0, 3.0};
  EXPECT_EQ(ValuesWithinTolerance(a, b, 3, 0.5), 1);
  EXPECT_EQ(ValuesWithinTolerance(a, b, 3, 0.4), 0);
  EXPECT_EQ(ValuesWithinTolerance(a, b, 0, 0.0), 1);
  EXPECT_EQ(IsNearlyEqual(1.0, 1.5, 0.5), 0);
  EXPECT_EQ(IsNearlyEqual(1.0, 1.4, 0.5), 1);
  EXPECT_EQ(IsNearlyEqual(2.0, 2.0, 0.0), 1);
}

}  // namespace
