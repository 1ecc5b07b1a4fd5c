// The partial storey range: the numbers checked on OK, the range remembered between both entry
// points, and exactly the natural storeys of the range shown.
#include "ProjectTestSupport.h"

#include <afxwin.h>

#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "ZAVBzcInfo.h"
#include "project/LayerShowPartDlg.h"

namespace {

using zavplat::answers::DialogAction;
using zavplat::answers::MsgBox;

class StoreyRange : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    ResetStoreyRange();
  }
  // Five natural storeys of standard storey 1, 3000 apart.
  void AssembleFive() {
    NewProject();
    EntityEditScope edit;
    for (int i = 0; i < 5; ++i) AddZrcInfo(CModelProject::GetCurrentBzc(), 0, 3000, 3000 * i, 0, CString(L"z"), 1);
    ASSERT_EQ(g_pModelProject->GetLiveOfKind<CZAVZrcInfo>(-5).size(), 5u);
  }
  static void Answer(const wchar_t* actions) { zavplat::ScriptedInput::Instance().Push(DialogAction(actions)); }
  static void AnswerBox(int id) { zavplat::ScriptedInput::Instance().Push(MsgBox(id)); }
  static bool Said(const wchar_t* text) { return zavplat::testing::TranscriptHas({{L"msgbox", text}}); }
};

TEST_F(StoreyRange, NumbersAreCheckedOnOkAndTheRangeIsRememberedForBothEntryPoints) {
  AssembleFive();
  struct Case {
    const wchar_t* actions;
    const wchar_t* refusal;  // message of a refused start; the dialog stays open
    int result, start, end;
  } cases[] = {
      {L"ok", nullptr, 1, 1, 5},                      // first use: 1 to n
      {L"type 1058 0; ok; cancel", L"起始层号不能小于1", 0, 0, 0},
      {L"type 1058 6; ok; cancel", L"起始层号不能大于总自然层数", 0, 0, 0},
      {L"type 1058 2; type 1060 20; ok", nullptr, 1, 2, 5},  // an end beyond n is n
      {L"type 1060 0; ok", nullptr, 1, 2, 0},                // an end of 0 is taken
      {L"ok", nullptr, 1, 2, 5},                             // remembered; end 0 offered as n
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    zavplat::Transcript::Instance().Clear();
    Answer(c.actions);
    if (c.refusal) AnswerBox(IDOK);
    int start = -1, end = -1;
    EXPECT_EQ(AskStoreyRange(start, end), c.result);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
    if (c.refusal) EXPECT_TRUE(Said(c.refusal));
  }
}

TEST_F(StoreyRange, TheCommandShowsExactlyTheStoreysOfTheRange) {
  AssembleFive();
  Answer(L"type 1058 2; type 1060 3; ok");
  ShowPartialStoreys();
  const auto zrcs = g_pModelProject->GetLiveOfKind<CZAVZrcInfo>(-5);
  ASSERT_EQ(zrcs.size(), 5u);
  std::vector<int> shown;
  g_pModelProject->GetShownZrcIndices(shown);
  EXPECT_EQ(shown, (std::vector<int>{GetBlockIdIndex(zrcs[1]), GetBlockIdIndex(zrcs[2])}));
}

TEST_F(StoreyRange, WithoutNaturalStoreysTheUserIsToldToAssembleFirst) {
  NewProject();
  for (CZAVZrcInfo* z : g_pModelProject->GetLiveOfKind<CZAVZrcInfo>(-5)) {
    g_pModelProject->GetGroupByKind(-5)->Erase(g_pModelProject->GetGroupByKind(-5)->Find(GetBlockIdIndex(z)));
  }
  AnswerBox(IDOK);
  int start = 7, end = 8;
  EXPECT_EQ(AskStoreyRange(start, end), 0);
  EXPECT_EQ(start, 7);
  EXPECT_EQ(end, 8);
  EXPECT_TRUE(Said(L"请首先进行楼层组装!"));
}

}  // namespace
