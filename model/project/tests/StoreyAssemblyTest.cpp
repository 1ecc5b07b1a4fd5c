// The storey rows of the assembly (levels, copies, names) and their writing into the model.
#include <gtest/gtest.h>

#include <cadfw.h>

#include "ModelProject.h"
#include "ModelTestSupport.h"
#include "StoreyTestSupport.h"
#include "StoreyAssembly.h"
#include "StoreySwitch.h"
#include "ZAVBzcInfo.h"
#include "core/EntityFactory.h"

namespace {

class StoreyRowsTest : public zavtest::StoreyProjectTest {
 protected:
  static CZAVBzcInfo* NewStorey(int height) { return zavtest::NewStoreyOfHeight(height); }
  static tagStruLayer Row(int height, int level) {
    tagStruLayer r;
    r.height = height;
    r.level = level;
    return r;
  }
  std::vector<int> Levels() const {
    std::vector<int> out;
    for (const auto& r : rows.rows) out.push_back(r.level);
    return out;
  }
  std::vector<CZAVZrcInfo*> GroupZrcs() const {
    std::vector<CZAVZrcInfo*> out;
    for (const m4vUniqueID& uid : project->GetGroupByKind(-5)->zIds())
      if (auto* z = project->GetById<CZAVZrcInfo>(uid); z && !z->isErased()) out.push_back(z);
    return out;
  }
  CStoreyRows rows;
};

TEST(StoreyRowValues, MetresBecomeWholeMillimetresAndLevelTextsLoseTrailingZeros) {
  EXPECT_EQ(MetresToMm(3.3), 3300);
  EXPECT_EQ(MetresToMm(-0.0005), -1);
  EXPECT_EQ(MetresToMm(0.0005), 1);
  EXPECT_EQ(LevelText(3300), CString(L"3.3"));
  EXPECT_EQ(LevelText(12000), CString(L"12"));
  EXPECT_EQ(LevelText(-450), CString(L"-0.45"));
  EXPECT_EQ(LevelText(0), CString(L"0"));
}

TEST(StoreyRowValues, NamesAreCutToFifteenCharacters) {
  tagStruLayer r;
  r.SetName(CString(L"ABCDEFGHIJKLMNOPQRST"));
  EXPECT_EQ(r.GetName(), CString(L"ABCDEFGHIJKLMNO"));
}

TEST_F(StoreyRowsTest, AddingThreeCopiesStacksThemOnTheSelectedRow) {
  rows.rows = {Row(3000, 3000), Row(3000, 6000)};
  const int selected = rows.Add(Row(3000, 0), 3, 1);
  EXPECT_EQ(Levels(), (std::vector<int>{3000, 6000, 9000, 12000, 15000}));
  EXPECT_EQ(selected, 4);
  EXPECT_EQ(rows.modified, 1);
}

TEST_F(StoreyRowsTest, AddingToAnEmptyListUsesTheEnteredLevel) {
  rows.Add(Row(3300, MetresToMm(3.3)), 2, -1);
  EXPECT_EQ(Levels(), (std::vector<int>{3300, 6600}));
}

TEST_F(StoreyRowsTest, HeightChangeLiftsStackedRowsUntilATenMetreGap) {
  rows.rows = {Row(3000, 0), Row(3000, 3000), Row(3000, 6000), Row(3000, 30000), Row(3000, 33000)};
  EXPECT_TRUE(rows.EditHeight(0, 4000));
  EXPECT_EQ(Levels(), (std::vector<int>{0, 4000, 7000, 30000, 33000}));
  EXPECT_FALSE(rows.EditHeight(0, 4000)) << "an unchanged value changes nothing";
}

TEST_F(StoreyRowsTest, DeletingAStackedRowLowersTheRowsAboveAndSelectsTheNewLast) {
  rows.rows = {Row(3000, 0), Row(4000, 3000), Row(3000, 7000)};
  EXPECT_EQ(rows.Delete(1), 1);
  EXPECT_EQ(Levels(), (std::vector<int>{0, 3000}));
  EXPECT_EQ(rows.Delete(1), 0) << "deleting the last row selects the new last row";
  EXPECT_EQ(rows.Delete(5), -1);
}

TEST_F(StoreyRowsTest, InsertLiftsTheRowsFromTheInsertionPoint) {
  rows.rows = {Row(3000, 0), Row(3000, 3000)};
  EXPECT_EQ(rows.Insert(1, Row(2000, 3000), 2), 1);
  EXPECT_EQ(Levels(), (std::vector<int>{0, 3000, 5000, 7000}));
  EXPECT_EQ(rows.Insert(-1, Row(2000, 0), 1), -1);
}

TEST_F(StoreyRowsTest, AutomaticNamesCountBasementsAndNeverUseZero) {
  rows.rows = {Row(3000, -6000), Row(3000, -3000), Row(3000, 0), Row(3000, 3000), Row(3000, 6000)};
  rows.AutoName(2);
  std::vector<CString> names;
  for (const auto& r : rows.rows) names.push_back(r.GetName());
  EXPECT_EQ(names, (std::vector<CString>{L"地下2层", L"地下1层", L"第1层", L"第2层", L"第3层"}));
}

TEST_F(StoreyRowsTest, WritingReusesCreatesAndDeletesNaturalStoreysPerStandardStorey) {
  CZAVBzcInfo* a = NewStorey(3000);
  CZAVBzcInfo* b = NewStorey(3000);
  CZAVBzcInfo* unused = NewStorey(3000);
  std::vector<CZAVZrcInfo*> za, zb;
  a->GetZrcList(za);
  AddZrcInfo(b, 0, 3000, 3000, 0, CString(L"b2"), 1);
  b->GetZrcList(zb);
  ASSERT_EQ(za.size(), 1u);
  ASSERT_EQ(zb.size(), 2u);
  AddZrcInfo(unused, 0, 3000, 6000, 0, CString(L"u2"), 1);
  const int reusedA = za[0]->GetID();

  rows.rows = {CStoreyRows::MakeRow(a, 3600, 0, L"1"), CStoreyRows::MakeRow(a, 3600, 3600, L"2"),
               CStoreyRows::MakeRow(a, 3600, 7200, L"3"), CStoreyRows::MakeRow(b, 3000, 10800, L"4")};
  rows.WriteAssembly();

  const auto group = GroupZrcs();
  ASSERT_EQ(group.size(), 4u);
  EXPECT_EQ(group[0]->GetID(), reusedA) << "the first storey reuses its natural storey";
  EXPECT_EQ(group[3], zb[0]);
  EXPECT_TRUE(zb[1]->isErased());
  for (std::size_t i = 0; i < group.size(); ++i) {
    int h = 0, l = 0;
    group[i]->GetHeightLevel(h, l);
    EXPECT_EQ(l, rows.rows[i].level);
    EXPECT_EQ(group[i]->GetZrcName(), rows.rows[i].GetName());
  }
  EXPECT_EQ(a->GetHeight(), 3600);
  EXPECT_TRUE(a->IsAssembled());
  std::vector<CZAVZrcInfo*> left;
  unused->GetZrcList(left);
  ASSERT_EQ(left.size(), 1u) << "an unused storey keeps only its default natural storey";
  EXPECT_EQ(left[0]->GetZrcName(), CString(L"0"));
  EXPECT_FALSE(unused->IsAssembled());
}

TEST_F(StoreyRowsTest, ReadingListsTheNaturalStoreysOfAssembledStoreys) {
  CZAVBzcInfo* a = NewStorey(3000);
  rows.rows = {CStoreyRows::MakeRow(a, 3000, 0, L"1"), CStoreyRows::MakeRow(a, 3000, 3000, L"2")};
  rows.WriteAssembly();
  CStoreyRows again;
  again.ReadFromModel();
  ASSERT_EQ(again.rows.size(), 2u);
  EXPECT_EQ(again.rows[1].level, 3000);
  EXPECT_EQ(again.rows[1].GetName(), CString(L"2"));
  EXPECT_EQ(again.rows[1].bzcIndex, GetBlockIdIndex(a));
}

TEST_F(StoreyRowsTest, SortingNumbersStoreysInRowOrder) {
  CZAVBzcInfo* a = NewStorey(3000);
  CZAVBzcInfo* b = NewStorey(3000);
  rows.rows = {CStoreyRows::MakeRow(b, 3000, 0, L"1"), CStoreyRows::MakeRow(a, 3000, 3000, L"2")};
  SortStdFloorsByRows(rows.rows);
  const auto storeys = ListAssemblyStoreys();
  ASSERT_GE(storeys.size(), 2u);
  EXPECT_EQ(storeys[0], b);
  EXPECT_EQ(storeys[1], a);
  EXPECT_EQ(b->GetSortNo(), 1);
}

TEST_F(StoreyRowsTest, RangeTextJoinsRunsOfNaturalStoreyPositions) {
  CZAVBzcInfo* a = NewStorey(3000);
  CZAVBzcInfo* b = NewStorey(3000);
  EXPECT_EQ(GetZrcRangeText(b), CString()) << "not assembled";
  // Positions 1-8: a a a b a b a a.
  const CZAVBzcInfo* order[] = {a, a, a, b, a, b, a, a};
  int level = 0;
  for (const CZAVBzcInfo* s : order) {
    rows.rows.push_back(CStoreyRows::MakeRow(s, 3000, level, L""));
    level += 3000;
  }
  rows.WriteAssembly();
  EXPECT_EQ(GetZrcRangeText(a), CString(L"(第1-3、5、7-8自然层)"));
  EXPECT_EQ(GetZrcRangeText(b), CString(L"(第4、6自然层)"));
  EXPECT_EQ(FloorComboItemText(b, 2, false), CString(L"第2标准层 (第4、6自然层)"));
  EXPECT_EQ(FloorComboItemText(b, 2, true), CString(L"TypeFlr 2 (第4、6自然层)"));
}

}  // namespace
