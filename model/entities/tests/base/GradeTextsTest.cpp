#include <gtest/gtest.h>

#include <ZAVBzcInfo.h>
#include <base/EntityProperties.h>
#include <host/host.h>

#include "ModelTestSupport.h"

using zavtest::KindEntity;

namespace {

// A storey whose defaults differ per kind, so a test sees which entry was read.
class GradeTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = zavplat::host::Config().codeType;
    int p[CZAVBzcInfo::kParams] = {};
    p[2] = 200;   // slabs C20
    p[4] = 400;   // columns C40
    p[5] = 350;   // beams C35
    p[6] = 450;   // walls C45
    p[15] = 255;  // braces C25
    p[7] = 2;     // beam rebar HRB335
    p[8] = 4;     // column rebar HRB500
    p[12] = 52;   // wall rebar: code 12 in stored form
    p[23] = 1;    // slab rebar HPB300
    p[21] = 235;
    p[24] = 390;  // columns
    p[25] = 0;    // beams: unset, as index 21
    p[26] = 10355;
    p[27] = 420;
    floor.SetFloorParams(p);
  }
  void TearDown() override { zavplat::host::Config().codeType = saved_; }

  CZAVBzcInfo floor{1002, 5.0, 2.0, nullptr};

 private:
  int saved_ = 0;
};

}  // namespace

TEST_F(GradeTexts, RebarTextFromOwnLevelOrFloorDefault) {
  zavplat::host::Config().codeType = 1;
  const struct { int kind; int own; const wchar_t* text; } cases[] = {
      {12, 0, L"HRB335"},   // floor default of beams
      {11, 0, L"HRB500"},   // of columns
      {1, 0, L"B500"},      // walls: stored 52 is code 12
      {65, 0, L"HPB300"},   // room slabs
      {13, 0, L""},         // braces have no default: -1
      {12, 3, L"HRB400"},   // own level wins
      {12, 53, L"B600"},    // stored form 53 is level 13
      {12, 17, L""},        // beyond the list
      {12, -100, L""},      // negative own level
  };
  for (const auto& c : cases) {
    KindEntity e(c.kind);
    if (c.own != 0) SetIntProperty(&e, L"RebarLevel", c.own);
    EXPECT_EQ(GetRebarGradeText(&e, &floor), CString(c.text)) << c.kind << " " << c.own;
  }
}

TEST_F(GradeTexts, RebarLevelBeyondTheChineseListIsEmpty) {
  zavplat::host::Config().codeType = 0;
  KindEntity e(12);
  SetIntProperty(&e, L"RebarLevel", 53);
  EXPECT_EQ(GetRebarGradeText(&e, &floor), CString());
  SetIntProperty(&e, L"RebarLevel", 10);
  EXPECT_EQ(GetRebarGradeText(&e, &floor), CString(L"HRB635"));
}

TEST_F(GradeTexts, RebarLevelOfAnotherTypeCountsAsAbsent) {
  KindEntity e(12);
  SetDoubleProperty(&e, L"rebarlevel", 3.0);
  EXPECT_EQ(GetRebarGradeText(&e, &floor), CString(L"HRB335"));
}

TEST_F(GradeTexts, ConcreteTextFromOwnGradeOrFloorDefault) {
  const struct { int kind; int type; double own; const wchar_t* text; } cases[] = {
      {1, 0, 0, L"45"},     {11, 0, 0, L"40"},  {12, 0, 0, L"35"},   {13, 0, 0, L"25"},
      {62, 0, 0, L"20"},    {65, 0, 0, L"20"},  {14, 0, 0, L"-1"},  // no default for the kind
      {12, 5, 30.7, L"30"}, {12, 5, -25.9, L"25"}, {12, 4, 50, L"50"},
      {12, 3, 60, L"35"},  // an integer "hntdj" is not the member's grade
  };
  for (const auto& c : cases) {
    KindEntity e(c.kind);
    if (c.type == 3) SetIntProperty(&e, L"hntdj", static_cast<int>(c.own));
    if (c.type == 4 || c.type == 5) SetPropertyByType(&e, L"hntdj", c.type, 0, c.own);
    EXPECT_EQ(GetConcreteGradeText(&e, &floor), CString(c.text)) << c.kind << " " << c.own;
  }
}

TEST_F(GradeTexts, SteelTextFromOwnCodeOrFloorDefault) {
  const struct { int kind; bool own; double gangh; const wchar_t* text; } cases[] = {
      {11, false, 0, L"Q390"},   {12, false, 0, L"Q235"},    // beams unset: the general entry
      {1, false, 0, L"S355"},    {13, false, 0, L"Q420"},    {14, false, 0, L"Q235"},
      {11, true, 0, L"Q390"},    // a column's zero is "as the storey"
      {12, true, 0, L"Q0"},      // a beam's zero is its own
      {12, true, 345.4, L"Q345"}, {12, true, 354.5, L"Q345GJ"}, {12, true, -345.5, L"Q346"},
      {11, true, 0.4, L"Q0"},    {13, true, 25001, L"A500(Gr.B42)"},
  };
  for (const auto& c : cases) {
    KindEntity e(c.kind);
    if (c.own) SetDoubleProperty(&e, L"gangh", c.gangh);
    EXPECT_EQ(GetSteelGradeText(&e, &floor), CString(c.text)) << c.kind << " " << c.gangh;
  }
}

TEST_F(GradeTexts, WithoutFloorTheDefaultsAreMinusOne) {
  KindEntity beam(12);
  EXPECT_EQ(GetRebarGradeText(&beam, nullptr), CString());
  EXPECT_EQ(GetConcreteGradeText(&beam, nullptr), CString(L"-1"));
  EXPECT_EQ(GetSteelGradeText(&beam, nullptr), CString(L"Q1"));
  SetDoubleProperty(&beam, L"gangh", 460);
  EXPECT_EQ(GetSteelGradeText(&beam, nullptr), CString(L"Q460"));
}
