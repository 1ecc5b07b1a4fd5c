// The default table and the parameter set of a new project.
#include <gtest/gtest.h>

#include <set>

#include "zav_spara/zavspara.h"

using zavplat::SParaDefaults;
using zavplat::SParaDefaultTable;

TEST(SParaDefaults, TableHasOneRowPerFieldOfTheCopy) {
  const auto& table = SParaDefaultTable();
  EXPECT_EQ(table.size(), 297u);
  EXPECT_STREQ(table.front().field, "m_nStructSystem");
  EXPECT_STREQ(table.back().field, "m_fPara771");
  int scalars = 0;
  std::set<int> numbers;
  for (const auto& row : table) {
    if (row.kind == zavplat::kInt || row.kind == zavplat::kFloat || row.kind == zavplat::kText) {
      ++scalars;
      EXPECT_TRUE(numbers.insert(row.number).second) << "parameter " << row.number << " twice";
    }
  }
  EXPECT_EQ(scalars, 275);
}

TEST(SParaDefaults, ScalarValuesAndTypes) {
  const auto set = SParaDefaults();
  struct Case {
    int number;
    VARTYPE vt;
    double value;
  };
  const Case cases[] = {
      {101, VT_I4, 10101},  {102, VT_I4, 10201},  {644, VT_I4, 388977}, {302, VT_I4, 30202},
      {524, VT_I4, 52401},  {2451, VT_I4, 1},     {2508, VT_I4, 0},     {104, VT_I4, 0},
      {115, VT_R4, 0.3},    {512, VT_R4, 1.25},   {546, VT_R4, 1000.0}, {541, VT_R4, 0.0002},
      {2452, VT_R4, 300.0}, {902, VT_R4, 1.2},    {903, VT_R4, 1.4},    {109, VT_R4, 0.0},
  };
  for (const Case& c : cases) {
    auto it = set.find(c.number);
    ASSERT_NE(it, set.end()) << c.number;
    EXPECT_EQ(it->second.vt, c.vt) << c.number;
    if (c.vt == VT_I4)
      EXPECT_EQ(it->second.lVal, static_cast<int>(c.value)) << c.number;
    else
      EXPECT_EQ(it->second.fltVal, static_cast<float>(c.value)) << c.number;
  }
  ASSERT_EQ(set.at(1806).vt, VT_BSTR);
  EXPECT_EQ(set.at(1806).text(), L"");
}

TEST(SParaDefaults, ListsAreEmptyButReadable) {
  const auto set = SParaDefaults();
  // counted integer lists: count 0
  for (int n : {1503, 2234, 2244, 2264, 2274, 2564, 2574}) {
    ASSERT_EQ(set.at(n).vt, SPARA_VT_I4_ARRAY) << n;
    EXPECT_EQ(set.at(n).intArray()[0], 0) << n;
  }
  // value lists and the count parameter of 111
  for (int n : {111, 217, 316, 2235, 2245, 2265, 2275, 2565, 2575}) {
    ASSERT_EQ(set.at(n).vt, SPARA_VT_R4_ARRAY) << n;
    EXPECT_EQ(set.at(n).floatArray()[0], 0.0f) << n;
  }
  EXPECT_EQ(set.at(110).vt, VT_I4);
  // the envelope matrix: six columns, no rows
  const float* m = set.at(1507).floatArray();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m[1], 6.0f);
  EXPECT_EQ(m[2], 0.0f);
  // the storey table: no storeys, no towers, three columns
  const float* t = set.at(525).floatArray();
  EXPECT_EQ(t[0], 3.0f);
  EXPECT_EQ(t[3], 3.0f);
  EXPECT_EQ(set.at(1506).vt, SPARA_VT_BSTR_ARRAY);
  // combination tables: present and empty, except the two whose absence means "use the other"
  EXPECT_EQ(set.at(919).vt, SPARA_VT_BSTR_ARRAY);
  EXPECT_EQ(set.at(920).floatArray()[2], 0.0f);
  EXPECT_EQ(set.count(969), 0u);
  EXPECT_EQ(set.count(970), 0u);
  // a number no row names is missing
  EXPECT_EQ(set.count(601), 1u);
  EXPECT_EQ(set.count(12345), 0u);
}
