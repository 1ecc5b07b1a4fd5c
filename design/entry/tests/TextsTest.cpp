// Class, grade, over-limit and section texts.
#include <gtest/gtest.h>

#include "ghMethod.h"

TEST(Texts, CodeTables) {
  CString t = L"keep";
  ghMethod::GetSeisGradeStr(70107, t);
  EXPECT_EQ(t, L"keep");
  ghMethod::GetSeisGradeStr(70103, t);
  EXPECT_EQ(t, L"二级");
  ghMethod::GetSteelGradeStr(80278, t);
  EXPECT_EQ(t, L"A992");
  ghMethod::GetSteelGradeStr(80299, t);
  EXPECT_TRUE(t.IsEmpty());
  EXPECT_EQ(ghMethod::GetEC8DuctilityStr(34704), L"SECONDARY");
  EXPECT_EQ(ghMethod::GetACIFrameClassStr(37802), L"INTERMEDIATE");
  EXPECT_TRUE(ghMethod::GetACIFrameClassStr(37604).IsEmpty());
  for (int code : {0, 124}) {
    t = L"x";
    ghMethod::GetOverrunStr(code, t);
    EXPECT_TRUE(t.IsEmpty()) << code;
  }
  ghMethod::GetOverrunStr(1, t);
  EXPECT_EQ(t, L"梁截面抗剪超限");
  EXPECT_EQ(ghMethod::FormKeyStr(L"k", L""), L"k&");
}

TEST(Texts, SectionTexts) {
  struct Row {
    const wchar_t* in;
    const wchar_t* out;
  };
  for (const Row& r : {Row{L"(1)300*600", L"(1)300*600"}, Row{L"(3)Dr=500", L"(3)500"}, Row{L"B=300Ang=30", L"300"},
                       Row{L"(2)a=1 Ang=5", L"(2)1 "}}) {
    CString t;
    ghMethod::GetSectStrByInput(r.in, t);
    EXPECT_EQ(t, r.out) << r.in;
  }
  CString t;
  const int rect[] = {1, 300, 600, 0, 0, 0, 0};
  ghMethod::GetSectSizeStr(12, rect, t);
  EXPECT_EQ(t, L"(1)300*600");
  const int round[] = {3, 500, 0, 0, 0, 0, 0};
  ghMethod::GetSectSizeStr(11, round, t);
  EXPECT_EQ(t, L"(3)Dr(mm)=500");
  const int box[] = {8, 400, 200, 0, 0, 0, 0};
  ghMethod::GetSectSizeStr(12, box, t);
  EXPECT_EQ(t, L"(8)400*200");
  ghMethod::GetSectSizeStr(0, rect, t);
  EXPECT_TRUE(t.IsEmpty());
}

TEST(Texts, WidthPaddingAndElapsedTime) {
  EXPECT_EQ(ghMethod::GetCStringWidth(L"钢筋混12"), 8);
  EXPECT_EQ(ghMethod::GetSpaceStr(3), L"   ");
  EXPECT_EQ(ghMethod::FormElapsedMs(3725500), L" 1:02:05.50");
}
