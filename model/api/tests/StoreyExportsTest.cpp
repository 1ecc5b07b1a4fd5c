// Storey queries and settings of the exported interface.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "TwoStoreyProject.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"

namespace {

class StoreyExports : public zavtest::TwoStoreyProject {};

TEST_F(StoreyExports, IdsNumbersAndHeights) {
  int n = 0;
  EXPECT_EQ(zavGetNst(&n), 3);
  int id = -1;
  zavGetBzcId(2, &id);
  EXPECT_EQ(id, storeys[1].bzc->GetID());
  zavGetBzcId(9, &id);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(zavGetBzcNoById(storeys[1].bzc->GetID(), &n), 2);
  EXPECT_EQ(zavGetBzcNoById(0, &n), 0);
  int h = -1;
  zavGetBZCHeight(1, &h);
  EXPECT_EQ(h, storeys[0].bzc->GetHeight());
  EXPECT_EQ(zavGetBzcLowerZrcZls(storeys[1].bzc->GetID()), 6600);
  EXPECT_EQ(zavGetBzcLowerZrcZls(storeys[1].beams[0]->GetID()), 0);
  EXPECT_EQ(zavGetCurrentMaxId(&id), g_pModelProject->GetInfoBlock()->GetMaxID());
}

TEST_F(StoreyExports, CurrentStoreyAndItsLowestNaturalStorey) {
  int id = storeys[1].bzc->GetID();
  zavSetCurrentBzcID(&id);
  int got = 0;
  zavGetCurrentBzcID(&got);
  EXPECT_EQ(got, id);
  EXPECT_EQ(zavGetCurrentBzcNo(0), 2);
  EXPECT_EQ(zavGetCurBzcLowerZrc(), 3);
  // Heights and levels are truncated toward zero.
  zavSetLayerBT(3000.7, -450.9);
  double height = 0, level = 0;
  zavGetLayerBT(&height, &level);
  EXPECT_EQ(height, 3000);
  EXPECT_EQ(level, -450);
  int stale = 424242;
  zavSetCurrentBzcID(&stale);
  EXPECT_EQ(zavGetCurrentBzcIDTZ(&got), stale);
  zavGetCurrentBzcID(&got);
  EXPECT_EQ(got, storeys[0].bzc->GetID());  // falls back to the first standard storey
}

TEST_F(StoreyExports, NamesCutToTheCallersBuffer) {
  wchar_t name[3];
  EXPECT_EQ(zavGetLayerNameSized(1, name, 3), 2);
  EXPECT_EQ(std::wstring(name), L"1F");
  EXPECT_EQ(zavGetLayerNameSized(3, name, 3), 2);
  EXPECT_EQ(std::wstring(name), L"屋面");
  wchar_t none[4] = L"abc";
  zavGetLayerName(7, none);
  EXPECT_EQ(std::wstring(none), L"");
}

TEST_F(StoreyExports, StoreyListWithoutTheSpatialStorey) {
  // 25 natural storeys on the second standard storey: 20 ids written and reported.
  for (int k = 0; k < 24; ++k) AddZrcInfo(storeys[1].bzc, 0, 3000, 10000 + 3000 * k, 0, L"x", 1);
  {
    EntityWriteScope w(storeys[1].bzc);
    storeys[1].bzc->SetName(L"标准层二的结构平面布置图");
  }
  std::vector<int> counts(3, -1), zrcIds(60, -1), heights(3), ids(3);
  std::vector<wchar_t> names(48);
  int count = 0, cur = 0, reserved = -1;
  zavGetBzcinfo(&count, &cur, &reserved, counts.data(), zrcIds.data(), heights.data(), ids.data(), names.data(), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(reserved, 0);
  EXPECT_EQ(ids[1], storeys[1].bzc->GetID());
  EXPECT_EQ(counts[0], 2);
  EXPECT_EQ(counts[1], 20);
  EXPECT_EQ(zrcIds[20], zrcs[2]->GetID());
  EXPECT_EQ(zrcIds[39] > 0, true);
  EXPECT_EQ(zrcIds[40], -1);
  EXPECT_EQ(std::wstring(names.data() + 16).substr(0, 6), L"第2标准层 ");
  EXPECT_EQ(std::wstring(names.data() + 16), L"第2标准层 标准层二的结构平面");  // 15 characters
  zavGetBzcinfo(&count, &cur, &reserved, counts.data(), zrcIds.data(), heights.data(), ids.data(), names.data(), 1);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(ids[2], -1);
}

TEST_F(StoreyExports, EndElevationsFromTheReadBuffers) {
  zavRedlyr(2);
  int e1 = -1, e2 = -1;
  zavGetGJHHAll(11, 2, &e1, &e2);
  EXPECT_EQ(e1, 10);  // the node's elevation
  EXPECT_EQ(e2, 0);
  // Wall 2 lies on grid 3 (nodes 3 and 4, elevations 20 and 30): 20 + 20, 30 + 30.
  zavGetGJHHAll(1, 2, &e1, &e2);
  EXPECT_EQ(e1, 40);
  EXPECT_EQ(e2, 60);
  zavGetGJHHAll(15, 1, &e1, &e2);
  EXPECT_EQ(e1, 0);
  EXPECT_EQ(e2, 0);
}

TEST_F(StoreyExports, FloorParametersOfTheCurrentStorey) {
  int* p = nullptr;
  EXPECT_EQ(zavGetLayerPara(&p), p);
  int expected[30];
  CModelProject::GetCurrentBzc()->GetFloorParams(expected);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(p[i], expected[i]) << i;
}

TEST_F(StoreyExports, ProjectFolderTakesOnlyAnExistingFolder) {
  const CString before = zavsvc::GetProjectFolder();
  zavSetPrjPath(L"relative/dir");
  zavSetPrjPath(L"/no/such/folder/at/all");
  EXPECT_EQ(zavsvc::GetProjectFolder(), before);
  zavSetPrjPath(dir.wstring().c_str());
  EXPECT_EQ(std::wstring(zavsvc::GetProjectFolder().GetString()), dir.wstring() + L"/");
}

}  // namespace
