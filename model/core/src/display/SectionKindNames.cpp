#include "display/SectionKindNames.h"

#include <map>
#include <utility>

#include <zavshost.h>

#include "plugin/ResStrings.h"

namespace {

std::map<std::pair<int, int>, CString>& Names() {
  static std::map<std::pair<int, int>, CString> names;
  return names;
}

// One row of the member section types: the Chinese texts of columns, beams and braces (null:
// not stored for that kind) and the English resource (0: none).
struct MemberRow {
  int type;
  const wchar_t* column;
  const wchar_t* beam;
  const wchar_t* brace;
  unsigned english;
  bool prefixNumber;  // the English text lacks the leading type number
};

constexpr const wchar_t* kSame = L"";

const MemberRow kMemberRows[] = {
    {1, L"1   矩形", kSame, kSame, 1507, false},
    {2, L"2   工字形", kSame, kSame, 1508, false},
    {3, L"3   圆形", kSame, kSame, 1509, false},
    {4, L"4  正多边形", L"4   正多边形", L"4   正多边形", 1510, false},
    {5, L"5   槽形", kSame, kSame, 1511, false},
    {6, L"6   十字形", kSame, kSame, 1512, false},
    {7, L"7   箱形", kSame, kSame, 1513, false},
    {8, L"8   圆管", kSame, kSame, 1514, false},
    {9, L"9   双槽形", kSame, kSame, 1515, false},
    {10, L"10  十字工", kSame, kSame, 1516, false},
    {11, L"11  梯形", kSame, kSame, 1517, false},
    {12, L"12  钢管混凝土", kSame, kSame, 1518, false},
    {13, L"13  工形劲", kSame, kSame, 1519, false},
    {14, L"14  箱形劲", kSame, kSame, 1520, false},
    {-14, L"-14  方钢管混凝土", kSame, kSame, 1521, false},
    {15, L"15  十字劲", kSame, kSame, 1522, false},
    {21, L"21  矩形变截面", kSame, kSame, 1523, false},
    {22, L"22  H形变截面", kSame, kSame, 1524, false},
    {23, L"23  箱形变截面", kSame, kSame, 1525, false},
    {24, L"24  组合截面1", kSame, kSame, 0, false},
    {25, L"25  组合截面2", kSame, kSame, 0, false},
    {26, L"26  型钢", L"26 型钢", L"26 型钢", 1542, true},
    {28, L"28  L形", kSame, kSame, 1527, false},
    {29, L"29  T形", kSame, kSame, 1528, false},
    {50, L"50  十字工变截面", nullptr, nullptr, 4020, false},
    {51, L"51  T形工变截面", nullptr, nullptr, 4021, false},
    {101, L"101 不对称十字工劲", L"101 不对称十工劲", kSame, 1526, false},
    {102, L"102 圆形劲", nullptr, kSame, 1529, false},
    {103, L"103 外圆内工形劲", nullptr, kSame, 1530, false},
    {104, L"104 外圆内圆形劲", nullptr, kSame, 1531, false},
    {105, L"105 外圆内十字工劲", nullptr, kSame, 1532, false},
    {301, L"301 实腹式组合截面", nullptr, kSame, 1533, false},
    {302, L"302 格构式组合截面", nullptr, kSame, 1534, false},
    {303, L"303 薄壁型钢", kSame, kSame, 1535, false},
    {304, L"304 薄壁型钢组合", kSame, kSame, 1536, false},
    {405, L"405 自定义截面", kSame, kSame, 1538, false},
};

// Other kinds. chinese null: formed from the resource ("%d %s"); english 0: not stored in
// English.
struct OtherRow {
  int kind;
  int type;
  const wchar_t* chinese;
  unsigned resource;
  bool prefixNumber;
};

const OtherRow kOtherRows[] = {
    {1, 1, L"1 矩形", 1539, false},
    {1, 11, L"11 钢板砼剪力墙", 1540, false},
    {1, 12, L"12 双层钢板砼墙", 1880, true},
    {1, 31, L"31 端柱带肋钢板墙", 0, false},
    {1, 32, nullptr, 1910, true},
    {21, 1, L"1 矩形", 1507, false},
    {99, 1, L"1 矩形", 1507, false},
    {22, 1, L"1  矩形", 1507, false},
    {22, 3, L"3  圆形", 1509, false},
    {96, 1, L"1  矩形", 1507, false},
    {96, 3, L"3  圆形", 1509, false},
    {62, 1, L"1  矩形", 1507, false},
    {66, 1, L"1 箱芯", 1543, true},
    {66, 2, L"2 T形", 1544, true},
    {67, 1, nullptr, 1545, true},
    {67, 2, nullptr, 1546, true},
    {67, 3, nullptr, 1547, true},
    {67, 4, nullptr, 1902, true},
    {67, 5, nullptr, 1903, true},
};

CString ResText(unsigned id) {
  wchar_t buf[kResStringMax + 1];
  CopyResString(id, buf, kResStringMax + 1);
  return CString(buf);
}

// "%d %s" of the type and the resource text; empty when the resource is absent.
CString Numbered(int type, unsigned id) {
  const CString text = ResText(id);
  if (text.IsEmpty()) return CString();
  CString s;
  s.Format(L"%d %s", type, text);
  return s;
}

}  // namespace

int GetUiLanguage() { return QGetLanguageCode(); }

void SetGIdName(int kind, int number, const CString& text) {
  if (text.IsEmpty()) {
    Names().erase({kind, number});
    return;
  }
  Names()[{kind, number}] = text;
}

CString GetGIdName(int kind, int number) {
  auto it = Names().find({kind, number});
  return it == Names().end() ? CString() : it->second;
}

bool HasGIdName(int kind, int number) { return Names().count({kind, number}) != 0; }

void ClearGIdNames() { Names().clear(); }

void BuildSectionKindNames(void*) {
  const bool english = GetUiLanguage() == 1;
  const int memberKinds[3] = {11, 12, 13};
  for (const MemberRow& r : kMemberRows) {
    const wchar_t* texts[3] = {r.column, r.beam, r.brace};
    for (int k = 0; k < 3; ++k) {
      const wchar_t* chinese = texts[k];
      if (!chinese) continue;
      if (!english) {
        SetGIdName(memberKinds[k], r.type, *chinese ? CString(chinese) : CString(r.column));
      } else if (r.english) {
        SetGIdName(memberKinds[k], r.type, r.prefixNumber ? Numbered(r.type, r.english) : ResText(r.english));
      }
    }
  }
  for (const OtherRow& r : kOtherRows) {
    if (!english) {
      SetGIdName(r.kind, r.type, r.chinese ? CString(r.chinese) : Numbered(r.type, r.resource));
    } else if (r.resource) {
      SetGIdName(r.kind, r.type, r.prefixNumber ? Numbered(r.type, r.resource) : ResText(r.resource));
    }
  }
}
