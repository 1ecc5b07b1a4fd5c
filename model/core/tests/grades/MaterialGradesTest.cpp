#include <gtest/gtest.h>

#include <afx.h>
#include <grades/MaterialGrades.h>
#include <host/host.h>

namespace {

// Runs a test under a chosen building-code type and puts the host back afterwards.
class MaterialGrades : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = zavplat::host::Config().codeType; }
  void TearDown() override { zavplat::host::Config().codeType = saved_; }
  static void UseCode(int type) { zavplat::host::Config().codeType = type; }

 private:
  int saved_ = 0;
};

}  // namespace

TEST_F(MaterialGrades, RebarListDependsOnTheBuildingCode) {
  const struct { int type; INT_PTR count; } cases[] = {{0, 10}, {1, 16}, {2, 16}, {3, 10}};
  for (const auto& c : cases) {
    UseCode(c.type);
    CStringArray list;
    ListRebarGrades(list, -1);
    EXPECT_EQ(list.GetSize(), c.count) << c.type;
  }
  UseCode(1);
  CStringArray list;
  ListRebarGrades(list, 0);
  EXPECT_EQ(list[0], CString(L"HPB300"));
  EXPECT_EQ(list[4], CString(L"冷轧带肋550"));
  EXPECT_EQ(list[9], CString(L"HRB635"));
  EXPECT_EQ(list[10], CString(L"B400"));
  EXPECT_EQ(list[15], CString(L"G75"));
}

TEST_F(MaterialGrades, RebarNameAtIndexAndEmptyOutsideTheOffer) {
  const struct { int type; int index; const wchar_t* name; } cases[] = {
      {0, 0, L"HPB300"}, {0, 2, L"HRB400"}, {0, 9, L"HRB635"}, {0, 10, L""}, {0, 12, L""},
      {0, -1, L""},      {1, 12, L"B600"},  {2, 15, L"G75"},   {2, 16, L""},
  };
  for (const auto& c : cases) {
    UseCode(c.type);
    CStringArray list;
    EXPECT_EQ(ListRebarGrades(list, c.index), CString(c.name)) << c.type << " " << c.index;
  }
}

TEST_F(MaterialGrades, RebarListIsAppendedToNotCleared) {
  CStringArray list;
  list.Add(L"own");
  EXPECT_EQ(ListRebarGrades(list, 1), CString(L"HRB335"));
  ASSERT_EQ(list.GetSize(), 11);
  EXPECT_EQ(list[0], CString(L"own"));
}

TEST_F(MaterialGrades, StoredRebarCodesAboveTenAreFortyHigher) {
  const struct { int code; int encoded; } cases[] = {{1, 1}, {10, 10}, {11, 51}, {16, 56}};
  for (const auto& c : cases) {
    int v = c.code;
    EncodeRebarGradeCode(v);
    EXPECT_EQ(v, c.encoded);
    DecodeRebarGradeCode(v);
    EXPECT_EQ(v, c.code);
  }
  int fifty = 50;
  DecodeRebarGradeCode(fifty);
  EXPECT_EQ(fifty, 50);
}

TEST_F(MaterialGrades, SteelGradeNames) {
  const struct { int code; const wchar_t* name; } cases[] = {
      {235, L"Q235"},          {345, L"Q345"},          {-345, L"Q345"},         {355, L"Q345GJ"},
      {236, L"Q235GJ"},        {391, L"Q390GJ"},        {421, L"Q420GJ"},        {461, L"Q460GJ"},
      {356, L"Q355"},          {0, L"Q0"},              {-1, L"Q1"},             {10000, L"Q10000"},
      {10001, L"S1"},          {10355, L"S355"},        {-10355, L"S355"},       {20000, L"S10000"},
      {20036, L"A36"},         {20053, L"A53(Gr.B)"},   {20572, L"A572(Gr.50)"}, {20992, L"A992"},
      {25001, L"A500(Gr.B42)"}, {25002, L"A500(Gr.B46)"}, {25003, L"A500(Gr.C46)"},
      {25004, L"A500(Gr.C50)"}, {-25004, L"A500(Gr.C50)"}, {20037, L""},        {25005, L""},
  };
  for (const auto& c : cases) EXPECT_EQ(GetSteelGradeName(c.code), CString(c.name)) << c.code;
}
