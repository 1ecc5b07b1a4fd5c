// Definition sections as flat lists (zavGetDefPara) over the shape codes.
#include <gtest/gtest.h>

#include <sscs/sscs.h>

#include "SteelBlocks.h"
#include "TwoStoreyProject.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"

namespace {

class DefPara : public zavtest::TwoStoreyProject {
 protected:
  std::vector<int> List(int kind, int n) {
    int len = -1, count = -1;
    zavGetDefParaLen(kind, n, &len);
    std::vector<int> out(static_cast<std::size_t>(std::max(len, 0)), -99);
    zavGetDefPara(kind, n, &count, out.data());
    EXPECT_EQ(count, len);
    return out;
  }
  // A column definition of the shape with values 1..9 in B, H, U, T, D, F, L, M, P; its number.
  int Column(int shape) {
    int id = 0;
    CZAVColumnDef* d = FindOrAddColumnDef(shape, 11, 12, 13, 14, 15, 16, 17, 6, 19, id, 1, L"");
    return d->GetNo();
  }
};

TEST_F(DefPara, ListsByShape) {
  struct Case {
    int shape;
    std::vector<int> values;  // without the id
  } cases[] = {
      {1, {1, 11, 12, 6}},
      {2, {2, 11, 12, 13, 14, 15, 16, 6}},
      {3, {3, 11, 6}},
      {10, {10, 11, 12, 14, 16, 13, 15, 17, 19, 6}},
      {11, {11, 11, 12, 14, 16, 6}},
      {21, {21, 11, 12, 13, 6}},
      {22, {22, 15, 13, 12, 17, 11, 16, 14, 6}},
      {28, {28, 11, 12, 15, 16, 6}},
      {103, {103, 11, 13, 14, 15, 16, 6}},
      {777, {}},
  };
  std::vector<std::pair<int, int>> numbers;
  for (const Case& c : cases) numbers.emplace_back(c.shape, Column(c.shape));
  zavRedlyr(0);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const int n = numbers[i].second;
    std::vector<int> expected = c.values;
    if (!expected.empty()) expected.push_back(zavGetCol(nullptr)[n - 1].ID);
    EXPECT_EQ(List(11, n), expected) << "shape " << c.shape;
  }
}

TEST_F(DefPara, RectangleColumnAndOutOfRange) {
  zavRedlyr(0);
  const int n = colDef->GetNo();
  EXPECT_EQ(List(11, n), (std::vector<int>{1, 500, 500, 6, colDef->GetID()}));
  int count = -1;
  int none[1];
  for (const auto& [kind, n] : {std::pair{11, 0}, {11, 99}, {77, 1}}) {
    count = -1;
    zavGetDefPara(kind, n, &count, none);
    EXPECT_EQ(count, 0);
  }
  // Openings and walls from their own buffers.
  EXPECT_EQ(List(21, windowDef->GetNo()), (std::vector<int>{1, 1500, 1500, 0, windowDef->GetID()}));
  EXPECT_EQ(List(1, wallDef->GetNo()), (std::vector<int>{1, 200, 0, 6, wallDef->GetID()}));
  int values[2] = {-1, -1};
  EXPECT_EQ(zavGetDefParaSized(11, n, &count, values, 2), 5);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(values[1], 500);
}

TEST_F(DefPara, WallKindsWithoutValues) {
  int id = 0;
  CZAVWallDef* ribbed = FindOrAddWallDef(31, 250, 6, 6, id, 1);
  zavRedlyr(0);
  EXPECT_EQ(List(1, ribbed->GetNo()), (std::vector<int>{31, ribbed->GetID()}));
  int count = -1, values[2] = {};
  zavGetDefPara1(1, ribbed->GetNo(), &count, values);
  EXPECT_EQ(count, 1);  // the older form has no row for it: the id alone
  EXPECT_EQ(values[0], ribbed->GetID());
  zavGetDefPara1(14, 1, &count, values);
  EXPECT_EQ(count, 0);
}

// A polygon of more than 1024 points comes whole (no fixed scratch arrays).
TEST_F(DefPara, PolygonSectionOfAnyLength) {
  std::vector<int> outline;
  for (int i = 0; i < 1500; ++i) outline.insert(outline.end(), {i, 2 * i});
  int id = 0;
  CZAVColumnDef* poly = FindOrAddColumnDef(99, 0, 0, 0, 0, 0, 0, 0, 6, 0, id, 1, L"");
  {
    EntityWriteScope w(poly);
    poly->SetParamList(static_cast<int>(outline.size()), outline.data());
  }
  zavRedlyr(0);
  const std::vector<int> list = List(11, poly->GetNo());
  ASSERT_EQ(list.size(), 3003u);
  EXPECT_EQ(list[0], 99);
  EXPECT_EQ(list[2999], 1499);
  EXPECT_EQ(list[3000], 2998);
  EXPECT_EQ(list[3001], 6);
  EXPECT_EQ(list[3002], poly->GetID());
  int count = 0;
  zavGetDefPolyById(poly->GetID(), &count, nullptr, nullptr);
  EXPECT_EQ(count, 1500);
  EXPECT_EQ(zavGetDefParaById(poly->GetID(), &count, nullptr), 99);
  EXPECT_EQ(count, 3000);
  count = 42;
  zavGetDefParaLen(11, 999, &count);
  EXPECT_EQ(count, 42);  // outside the definitions: left as it was
}

TEST_F(DefPara, SteelSectionList) {
  const std::vector<int> forty = zavtest::FortyValueBlock(SSCS_Data::Default());
  ASSERT_NE(forty[0], 0);
  int id = 0;
  CZAVColumnDef* steel = FindOrAddColumnDef(26, 0, 0, 0, 0, 0, 0, 0, 5, 0, id, 1, L"");
  {
    EntityWriteScope w(steel);
    steel->SetParamList(40, forty.data());
  }
  zavRedlyr(0);
  const std::vector<int> list = List(11, steel->GetNo());
  ASSERT_EQ(list.size(), 43u);
  EXPECT_EQ(list[0], 26);
  EXPECT_EQ(std::vector<int>(list.begin() + 1, list.begin() + 41), forty);
  EXPECT_EQ(list[41], 5);
  EXPECT_EQ(list[42], steel->GetID());
  int count = 0;
  zavGetDefSteelPara(11, steel->GetNo(), &count, nullptr);
  EXPECT_EQ(count, 9);
  zavGetDefSteelPara(11, colDef->GetNo(), &count, nullptr);
  EXPECT_EQ(count, 0);
  int defId = 0;
  zavGetGjDefId(11, steel->GetNo(), &defId);
  EXPECT_EQ(defId, steel->GetID());
  // The older form gives the nine steel numbers in place of the library block.
  int older = 0;
  std::vector<int> numbers(12, -1);
  zavGetDefPara1(11, steel->GetNo(), &older, numbers.data());
  ASSERT_EQ(older, 12);
  EXPECT_EQ(numbers[0], 26);
  EXPECT_EQ(numbers[10], 5);
  EXPECT_EQ(numbers[11], steel->GetID());
  wchar_t name[8] = L"x";
  EXPECT_EQ(zavIsNewSteelSec(steel->GetID(), name), 0);  // an angle is not a T section
  EXPECT_EQ(std::wstring(name), L"x");
}

}  // namespace
