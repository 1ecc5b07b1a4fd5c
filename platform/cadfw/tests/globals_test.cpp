// Application data path, snap switches and the command hook.
#include <VGlobals.h>

#include "test_support.h"

using Globals = Framework;

TEST_F(Globals, ApplicationDataPathAlwaysEndsInASeparator) {
  struct Case {
    const wchar_t* set;
    const wchar_t* got;
  } cases[] = {
      {L"C:\\zav\\data", L"C:\\zav\\data\\"},
      {L"C:\\zav\\data\\", L"C:\\zav\\data\\"},
      {L"/tmp/zav/", L"/tmp/zav/"},
  };
  for (const auto& c : cases) {
    GlobalVariable::SetApplicationDataPath(c.set);
    EXPECT_EQ(GlobalVariable::GetApplicationDataPath(), CString(c.got)) << c.set;
  }
}

TEST_F(Globals, ApplicationDataPathNotSetIsEmptyAndLogged) {
  GlobalVariable::SetApplicationDataPath(L"");
  EXPECT_TRUE(GlobalVariable::GetApplicationDataPath().IsEmpty());
  EXPECT_NE(zavplat::Transcript::Instance().Dump().find(L"application data path not available"), std::wstring::npos);
}

TEST_F(Globals, ResumeSetsTheSwitchesBackToTheRecordedOnes) {
  GlobalVariable::SetObjectSnapOn(1);
  GlobalVariable::SetObjectSnapTrackOn(0);
  GlobalVariable::SetPolorTrackOn(1);
  GlobalVariable::RecordSnapSwiths();
  GlobalVariable::SetObjectSnapOn(0);
  GlobalVariable::SetObjectSnapTrackOn(1);
  GlobalVariable::SetPolorTrackOn(0);
  GlobalVariable::ResumeSnapSwiths();
  EXPECT_EQ(GlobalVariable::IsObjectSnapOn(), 1);
  EXPECT_EQ(GlobalVariable::IsObjectSnapTrackOn(), 0);
  EXPECT_EQ(GlobalVariable::IsPolorTrackOn(), 1);
}

TEST_F(Globals, SwitchesStartOnAndResumeWithoutRecordGivesTheStartValues) {
  GlobalVariable::SetObjectSnapOn(0);
  GlobalVariable::ResumeSnapSwiths();
  EXPECT_EQ(GlobalVariable::IsObjectSnapOn(), 1);
  EXPECT_EQ(GlobalVariable::IsObjectSnapTrackOn(), 1);
  EXPECT_EQ(GlobalVariable::IsPolorTrackOn(), 1);
  EXPECT_GT(GlobalVariable::s_intCountofArcSegMent, 0);
}

namespace {
zavplat::Answer HookDuring(UINT msg, WPARAM w, int* result) {
  zavplat::Answer a;
  a.kind = zavplat::AnswerKind::Action;
  a.during = [=] { *result = VEDid_m4vCmdAdministratorHookMessageFunc()(msg, w, 0); };
  return a;
}
zavplat::Answer PickRef(const std::wstring& ref) {
  zavplat::Answer a;
  a.kind = zavplat::AnswerKind::Pick;
  a.ref = ref;
  return a;
}
}  // namespace

TEST_F(Globals, HookMessagesEndThePendingInput) {
  struct Case {
    UINT msg;
    WPARAM w;
    int status;  // of PickSCObject
    int key;     // key record, 0 = none
    int hooked;  // answer of the hook
  } cases[] = {
      {256, 27, 0x40, 0, 1},   // Esc key down: a cancel
      {517, 0, 0x20, 2, 1},    // right button up: key data "right"
      {0x205, 0, 0x20, 2, 1},  // the same message in hex
      {256, 13, 1, 1, 0},      // another key means nothing to the hook: the pick goes through
  };
  for (const auto& c : cases) {
    auto* b = AddBlock();
    Place(b, 0, 0);
    int hooked = -1;
    Push(HookDuring(c.msg, c.w, &hooked));
    Push(PickRef(L"block:" + std::to_wstring(b->Getid().GetIdindex())));
    int key = 0;
    std::vector<vDrawDbEntity*> picked;
    std::vector<m4vPoint3d> pts;
    int r = m4vInterfaceMgr::PickSCObject(key, picked, pts, nullptr, L"pick");
    EXPECT_EQ(r, c.status) << c.msg << "/" << c.w;
    EXPECT_EQ(hooked, c.hooked);
    std::vector<m4vResBuf> rec;
    m4vInterfaceMgr::GetReTurnDatas(rec);
    if (c.key) {
      ASSERT_EQ(rec.size(), 1u);
      EXPECT_EQ(rec[0].value, c.key);
    } else {
      EXPECT_TRUE(rec.empty());
    }
    // The pick taken in the hooked wait is dropped, not left for the next call.
    EXPECT_EQ(zavplat::ScriptedInput::Instance().Pending(), 0u);
  }
}

TEST_F(Globals, HookWithoutAPendingInputDoesNothing) {
  EXPECT_EQ(VGGet_m4vCmdAdministratorHookMessageFunc()(256, 27, 0), 0);
  Push(PointAnswer(1, 2));
  m4vPoint3d p;
  EXPECT_EQ(m4vInterfaceMgr::GetSCPoint(p, nullptr, L"point"), 1 | 2 | 0x20);
  EXPECT_DOUBLE_EQ(p.y, 2);
}

TEST_F(Globals, CameraAndRenderCallsAreKeptInOrderAndAnswered) {
  const int fits = m4vInterfaceMgr::GetCameraFitCount();
  zavplat::Transcript::Instance().Clear();
  m4vInterfaceMgr::CameraModelToFit(1);
  m4vInterfaceMgr::SetRenderSDK(0);
  m4vInterfaceMgr::SetCameraState(3);
  m4vInterfaceMgr::SetCameraState(1);
  EXPECT_EQ(m4vInterfaceMgr::GetCameraFitCount(), fits + 1);
  EXPECT_EQ(m4vInterfaceMgr::GetCameraState(), 1);
  EXPECT_EQ(m4vInterfaceMgr::GetRenderSDK(), 0);
  EXPECT_TRUE(zavplat::Transcript::Instance().ContainsInOrder({{L"camera", L"CameraModelToFit 1"},
                                                               {L"camera", L"SetRenderSDK 0"},
                                                               {L"camera", L"SetCameraState 3"},
                                                               {L"camera", L"SetCameraState 1"}}));
}
