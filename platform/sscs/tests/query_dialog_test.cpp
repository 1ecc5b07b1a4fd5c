#include <gtest/gtest.h>

#include <testkit/scripted_input.h>

#include "sscs/sscs_dialog.h"

namespace {

using zavplat::Answer;
using zavplat::AnswerKind;
using zavplat::ScriptedInput;

TEST(SscsQuery, DefaultIsTheSmallestEqualAngle) {
  SSCS d = SSCS_Data::Default();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->GetNameKey(), "L20x3");
  EXPECT_TRUE(d->IsDerived(SSCS_L_HotRolledEquilateral::RTTI));
  EXPECT_EQ(d->GetDimMm(2), 3);
}

TEST(SscsQuery, GetNormalByFamilyAndName) {
  struct Case {
    int family, sub;
    const char* name;
    const char* found;  // nullptr: nothing
  };
  const Case cases[] = {
      {33, 1, "L50x3", "L50x3"},
      {33, 1, "50x3", "L50x3"},            // size text without the letter
      {33, 1, "l50X3", "L50x3"},
      {33, 2, "L50x3", nullptr},           // unequal angles do not hold it
      {33, 2, "100x80x8", "L100x80x8"},
      {39, 0, "HN300x150x6.5x9", "HN300x150x6.5x9"},
      {39, 0, "HW300x150x6.5x9", nullptr},  // wrong series
      {39, 0, "400x200x8x13", "HN400x200x8x13"},  // four-value size text of the short record
      {39, 0, "H300x300", nullptr},
      {32, 1, "[20a", "[20a"},
      {32, 1, "200x73x7x11", "[20a"},
      {31, 0, "I20a", "I20a"},
      {34, 1, "219x8", "D219x8"},
      {33, 1, "", nullptr},
      {35, 0, "L50x3", nullptr},           // another family
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SSCS s = SSCS_QueryEx::GetNormal(c.family, c.sub, c.name, 0);
    if (!c.found) {
      EXPECT_FALSE(s);
    } else {
      ASSERT_TRUE(s);
      EXPECT_EQ(s->GetNameKey(), c.found);
    }
  }
}

TEST(SscsQuery, SeriesAreTriedInOrderForAnHSizeName) {
  // The caller's loop: the first series that knows the size wins.
  const char* series[] = {"HN", "HW", "HM", "HT"};
  const char* sizes[] = {"300x150x6.5x9", "300x300x10x15", "294x200x8x12", "95x48x3.2x4.5", "100x50x3.2x4.5"};
  const char* expect[] = {"HN300x150x6.5x9", "HW300x300x10x15", "HM294x200x8x12", "HT95x48x3.2x4.5", nullptr};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(sizes[k]);
    SSCS found;
    for (const char* s : series) {
      found = SSCS_QueryEx::GetNormal(39, 0, std::string(s) + sizes[k], 0);
      if (found) break;
    }
    if (expect[k]) {
      ASSERT_TRUE(found);
      EXPECT_EQ(found->GetNameKey(), expect[k]);
    } else {
      EXPECT_FALSE(found);  // HT sizes are named by their actual dimensions (100x50 is 95x48)
    }
  }
}

TEST(SscsQuery, GetSSCSByKeyAndByClassName) {
  EXPECT_TRUE(SSCS_Query::GetSSCS("I63a"));
  EXPECT_FALSE(SSCS_Query::GetSSCS("I99z"));
  EXPECT_TRUE(SSCS_Query::GetSSCS("SSCS_L_HotRolledInequilateral", "L63x40x5"));
  EXPECT_FALSE(SSCS_Query::GetSSCS("SSCS_L_HotRolledEquilateral", "L63x40x5"));
  EXPECT_FALSE(SSCS_QueryEx::HasNewSection(SSCS_Data::Default()));
}

TEST(SscsQuery, ShortRecordTexts) {
  struct Case {
    int rec[9];
    const char* text;
  };
  const Case cases[] = {{{31, 0, 400, 0, 200, 13, 8}, "400x200x8x13"},
                        {{34, 4, 100, 0, 0, 8, 10}, "100x10"},
                        {{33, 1, 50, 0, 50, 3, 3}, "50x3"},
                        {{33, 2, 100, 0, 80, 8, 8}, "100x80x8"},
                        {{34, 3, 200, 0, 100, 6, 6}, "200x100x6"},
                        {{50, 0, 1, 2, 3, 4, 5}, ""}};
  for (const Case& c : cases) EXPECT_EQ(zavplat::SscsShortRecordText(c.rec), c.text);
}

class SscsDialogs : public ::testing::Test {
 protected:
  void SetUp() override { ScriptedInput::Instance().Clear(); }
  void TearDown() override {
    ScriptedInput::Instance().Clear();
    ScriptedInput::Instance().ClearFailures();
  }
  static void Choose(const wchar_t* text) {
    Answer a;
    a.kind = AnswerKind::Dialog;
    a.text = text;
    ScriptedInput::Instance().Push(a);
  }
};

TEST_F(SscsDialogs, NoScriptedAnswerIsNoChoice) {
  SSCS s = SSCS_Data::Default();
  EXPECT_FALSE(SSCS_Dialog_Function::Entry_Normal(s));
  EXPECT_FALSE(s);
  EXPECT_FALSE(SSCS_Dialog_Function::Entry_H_Optimization1(400, 200, 0, 0));
  EXPECT_TRUE(SSCS_Dialog_Function::Entry_Normals().empty());
}

TEST_F(SscsDialogs, ScriptedAnswerChoosesTheSection) {
  SSCS s;
  Choose(L"HN400x200x8x13");
  EXPECT_TRUE(SSCS_Dialog_Function::Entry_Normal(s));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->GetNameKey(), "HN400x200x8x13");

  Choose(L"not a section");
  EXPECT_FALSE(SSCS_Dialog_Function::Entry_Assembly3(s));
  EXPECT_FALSE(s);

  Choose(L"HM294x200x8x12");
  SSCS h = SSCS_Dialog_Function::Entry_H_Optimization1(300, 200, 0, 0);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->GetNameKey(), "HM294x200x8x12");

  Choose(L"L50x3;bogus;[20a");
  const auto list = SSCS_Dialog_Function::Entry_Normals();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1]->GetNameKey(), "[20a");
  EXPECT_EQ(ScriptedInput::Instance().Pending(), 0u);
}

TEST_F(SscsDialogs, PreviewRefusesWithoutDeviceOrSection) {
  RECT r{0, 0, 100, 100};
  EXPECT_FALSE(SSCS_Dialog_Function::Window_Preview(nullptr, SSCS_Data::Default(), r));
}

TEST(SscsTransfer, NamesAreEnteredOnceAndRemoved) {
  EXPECT_TRUE(qTransfer_InsertThing("libModel::Test", qAny(42)));
  EXPECT_FALSE(qTransfer_InsertThing("libModel::Test", qAny(7)));
  ASSERT_NE(qTransfer_FindThing("libModel::Test"), nullptr);
  EXPECT_EQ(std::any_cast<int>(*qTransfer_FindThing("libModel::Test")), 42);
  qTransfer_RemoveThing("libModel::Test");
  EXPECT_EQ(qTransfer_FindThing("libModel::Test"), nullptr);
}

}  // namespace
