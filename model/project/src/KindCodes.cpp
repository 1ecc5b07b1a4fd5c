#include "KindCodes.h"

namespace zavKind {

namespace {

constexpr KindRow kRows[] = {
    {-6, 0, 29},  {-5, 1, -1},  {-4, 2, -1},   {-3, 0, 1},    {-2, 0, 2},    {-1, 0, 0},    {1, 4, 3},
    {2, 0, -1},   {11, 8, 8},   {12, 6, 5},    {13, 9, 9},    {14, 6, 7},    {15, 7, 6},    {21, 5, 4},
    {22, 11, 12}, {41, 15, 15}, {62, 10, 10},  {64, 14, -1},  {65, 0, 11},   {66, 16, -1},  {67, 17, -1},
    {71, 12, 13}, {80, 3, -1},  {81, 13, 14},  {82, 0, 16},   {83, 18, -1},  {84, 19, -1},  {86, 20, -1},
    {87, 21, 17}, {88, 22, -1}, {89, 23, -1},  {90, 0, 18},   {91, 0, 24},   {92, 35, -1},  {93, 24, -1},
    {94, 25, -1}, {95, 0, 22},  {96, 29, 23},  {98, 33, 26},  {99, 36, 27},  {101, 0, 20},  {102, 26, -1},
    {103, 28, 21}, {104, 27, 19}, {105, 39, 31}, {106, 38, 30}, {108, 0, 32}, {150, 31, -1}, {151, 32, -1},
    {153, 0, -1}, {154, 0, -1}, {155, 0, -1},  {169, 30, 25}, {180, 34, -1}, {200, 37, 28},
};

constexpr const wchar_t* kLabels[33] = {
    L"节点", L"轴线", L"网格", L"墙", L"墙洞", L"梁", L"圈梁", L"次梁", L"柱", L"支撑", L"悬挑板",
    L"楼板", L"洞口", L"荷载", L"吊车", L"楼梯", L"蒙皮", L"石化", L"加固", L"地基梁", L"筏板", L"桩",
    L"层间板", L"预埋件", L"预制构件", L"填充墙", L"预应力钢筋", L"墙埋件", L"榀", L"3D轴线", L"独基",
    L"承台", L"降板",
};

const KindRow* Find(int code) {
  for (const auto& r : kRows)
    if (r.code == code) return &r;
  return nullptr;
}

}  // namespace

int ContainerMemberOf(int code) {
  const KindRow* r = Find(code);
  return r ? r->containerMember : 0;
}

int StoreyPositionOf(int code) {
  for (int i = 0; i < 33; ++i)
    if (kStoreyKinds[i] == code) return i;
  return -1;
}

int KindAtStoreyPosition(int position) { return position >= 0 && position < 33 ? kStoreyKinds[position] : 0; }

const wchar_t* StoreyLabel(int position) { return position >= 0 && position < 33 ? kLabels[position] : L""; }

const KindRow* KindTable(int& count) {
  count = static_cast<int>(sizeof kRows / sizeof kRows[0]);
  return kRows;
}

}  // namespace zavKind
