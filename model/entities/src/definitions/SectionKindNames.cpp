#include "definitions/SectionKindNames.h"

namespace zavdef {

namespace {

struct KindName {
  int kind;
  const wchar_t* name;
};

constexpr KindName kNames[] = {
    {-14, L"方钢管混凝土"}, {1, L"矩形"}, {2, L"工形"}, {3, L"圆形"}, {4, L"多边形"}, {5, L"槽形"},
    {6, L"十字形"}, {7, L"箱形"}, {8, L"圆管"}, {9, L"双槽"}, {10, L"十字工"}, {11, L"梯形"},
    {12, L"钢管砼"}, {13, L"工形劲"}, {14, L"箱形劲"}, {15, L"十工劲"}, {21, L"矩形变截面"},
    {22, L"H形变截面"}, {23, L"箱形变截面"}, {24, L"带盖板的组合截面"}, {25, L"组合截面"}, {26, L"型钢"},
    {28, L"L形"}, {29, L"T形"}, {30, L"圆管变截面"}, {50, L"十字工形变截面"}, {51, L"T形工变截面"},
    {99, L"任意多边形"}, {101, L"不对称十字工劲"}, {102, L"矩形柱内圆钢管"}, {103, L"圆形柱内工字型钢"},
    {104, L"圆形柱内圆钢管"}, {105, L"外圆内十字工劲"}, {203, L"变截面墙"}, {204, L"钢管混凝土组合异形柱"},
    {206, L"U形钢混凝土组合梁"}, {301, L"实腹式组合截面"}, {302, L"格构式组合截面"}, {303, L"薄壁型钢"},
    {304, L"薄壁型钢组合"}, {405, L"自定义截面"},
};

}  // namespace

CString GetWallKindName(int defKind, int sectionKind, int) {
  if (sectionKind == 1 && defKind == 1) return L"普通墙";
  if (sectionKind == 1 && defKind == 169) return L"填充墙";
  for (const auto& k : kNames)
    if (k.kind == sectionKind) return k.name;
  return CString();
}

}  // namespace zavdef
