#include <GlobalOtherInfo.h>
#include <KindCodes.h>
#include <LayerGJ.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>

#include "ModelTestSupport.h"

TEST(KindCodes, EveryCodeHasItsContainerMemberAndStoreyPosition) {
  const struct { int code; int member; int position; const wchar_t* label; } rows[] = {
      {-6, 0, 29, L"3D轴线"}, {-5, 1, -1, L""},     {-4, 2, -1, L""},      {-3, 0, 1, L"轴线"},
      {-2, 0, 2, L"网格"},    {-1, 0, 0, L"节点"},  {1, 4, 3, L"墙"},      {11, 8, 8, L"柱"},
      {12, 6, 5, L"梁"},      {13, 9, 9, L"支撑"},  {14, 6, 7, L"次梁"},   {15, 7, 6, L"圈梁"},
      {21, 5, 4, L"墙洞"},    {22, 11, 12, L"洞口"}, {41, 15, 15, L"楼梯"}, {62, 10, 10, L"悬挑板"},
      {64, 14, -1, L""},      {65, 0, 11, L"楼板"}, {66, 16, -1, L""},     {67, 17, -1, L""},
      {71, 12, 13, L"荷载"},  {80, 3, -1, L""},     {81, 13, 14, L"吊车"}, {82, 0, 16, L"蒙皮"},
      {83, 18, -1, L""},      {84, 19, -1, L""},    {86, 20, -1, L""},     {87, 21, 17, L"石化"},
      {88, 22, -1, L""},      {89, 23, -1, L""},    {90, 0, 18, L"加固"},  {91, 0, 24, L"预制构件"},
      {92, 35, -1, L""},      {93, 24, -1, L""},    {94, 25, -1, L""},     {95, 0, 22, L"层间板"},
      {96, 29, 23, L"预埋件"}, {98, 33, 26, L"预应力钢筋"}, {99, 36, 27, L"墙埋件"}, {101, 0, 20, L"筏板"},
      {102, 26, -1, L""},     {103, 28, 21, L"桩"}, {104, 27, 19, L"地基梁"}, {105, 39, 31, L"承台"},
      {106, 38, 30, L"独基"}, {108, 0, 32, L"降板"}, {150, 31, -1, L""},    {151, 32, -1, L""},
      {153, 0, -1, L""},      {169, 30, 25, L"填充墙"}, {180, 34, -1, L""}, {200, 37, 28, L"榀"},
      {42, 0, -1, L""},       {181, 0, -1, L""},    {9999, 0, -1, L""},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(zavKind::ContainerMemberOf(r.code), r.member) << r.code;
    EXPECT_EQ(zavKind::StoreyPositionOf(r.code), r.position) << r.code;
    EXPECT_EQ(CLayerGJ::GetGroupLabel(r.position), CString(r.label)) << r.code;
    if (r.position >= 0) {
      EXPECT_EQ(zavKind::KindAtStoreyPosition(r.position), r.code);
    }
  }
  // The container's member order is the order of its 36 kind groups.
  for (int i = 0; i < 36; ++i) EXPECT_EQ(zavKind::ContainerMemberOf(zavKind::kContainerKinds[i]), i + 4);
}

TEST(KindCodes, EntityClassesAnswerTheirCodes) {
  EXPECT_EQ(CZAVNode().GetKind(), -1);
  EXPECT_EQ(CZAVNode3D().GetKind(), -1);
  EXPECT_EQ(CZAVGrid().GetKind(), -2);
  EXPECT_EQ(CZAVBzcInfo().GetKind(), -4);
  EXPECT_EQ(CZAVZrcInfo().GetKind(), -5);
  EXPECT_EQ(CGlobalOtherInfo().GetKind(), 80);
}
