#include "test_support.h"
#include <testkit/utf8.h>

using zavplat::Answer;
using zavplat::AnswerKind;
using zavplat::PickShape;
using zavplat::Transcript;

namespace {
struct CursorPreview : m4vCallBack {
  void OnDraw(m4vFilterView* view, const m4vPoint3d& at) override {
    view->SetColor(3);
    view->DrawCircle(at, 50);
  }
};
}  // namespace

TEST_F(Framework, PointInputAnswersThePointWithKeyData) {
  Push(PointAnswer(100, 200));
  CursorPreview cb;
  m4vPoint3d p;
  int r = m4vInterfaceMgr::GetSCPoint(p, &cb, L"输入插入点", 32);
  EXPECT_EQ(r, kInputPicked | kInputPoint | kInputKeyData);
  EXPECT_DOUBLE_EQ(p.x, 100);
  EXPECT_DOUBLE_EQ(p.y, 200);
  std::vector<m4vResBuf> rec;
  ASSERT_EQ(m4vInterfaceMgr::GetReTurnDatas(rec), 1);
  EXPECT_EQ(rec[0].type, 32);
  EXPECT_EQ(rec[0].value, 1);
  ASSERT_EQ(zavplat::LastPreview().Size(), 1u);
  EXPECT_EQ(zavplat::LastPreview().Items()[0].kind, L"circle");
  EXPECT_TRUE(Transcript::Instance().ContainsInOrder({{L"prompt", L"输入插入点"}}));
}

TEST_F(Framework, InputReturnCodes) {
  struct Case { const char* what; std::function<void()> queue; int expect; };
  Case cases[] = {
      {"empty queue cancels", [] {}, kInputCancel},
      {"Esc cancels", [] { Push(KeyAnswer(27)); }, kInputCancel},
      {"right button is key data", [] { Push(KeyAnswer(2)); }, kInputKeyData},
  };
  for (auto& c : cases) {
    zavplat::ScriptedInput::Instance().Clear();
    c.queue();
    m4vPoint3d p;
    EXPECT_EQ(m4vInterfaceMgr::GetSCPoint(p, nullptr, L""), c.expect) << c.what;
  }
  Push(KeyAnswer(13));
  m4vPoint3d p;
  m4vInterfaceMgr::GetSCPoint(p, nullptr, L"");
  const m4vResBuf* rec = nullptr;
  ASSERT_EQ(m4vInterfaceMgr::GetReTurnDatas(rec), 1);
  EXPECT_EQ(rec[0].value, 13);

  Answer v;
  v.kind = AnswerKind::Value;
  v.text = L"12";
  Push(v);
  int n = 0;
  EXPECT_EQ(m4vInterfaceMgr::GetSCInit(n, L"层数"), kInputPicked);
  EXPECT_EQ(n, 12);
  v.text = L"90";
  Push(v);
  double a = 0;
  EXPECT_EQ(m4vInterfaceMgr::GetSCAngle(a, nullptr, L""), kInputPicked);
  EXPECT_NEAR(a, M_PI / 2, 1e-12);
  v.text = L"abc";
  Push(v);
  CString s;
  EXPECT_EQ(m4vInterfaceMgr::GetSCString(s, L""), kInputPicked);
  EXPECT_EQ(s, CString(L"abc"));
}

// A typed number is the whole text and finite; anything else is refused (an `error` entry) and
// the input ends as cancelled, with the answers queued behind it dropped.
TEST_F(Framework, TypedNumbersAreReadStrictlyAndARefusalEndsTheInput) {
  struct Case { const wchar_t* text; bool angle; const wchar_t* error; };
  const Case cases[] = {
      {L"12x", false, L"not an integer: 12x"},
      {L"99999999999", false, L"not an integer: 99999999999"},
      {L"", false, L"not an integer: "},
      {L"90abc", true, L"not an angle: 90abc"},
      {L"nan", true, L"not an angle: nan"},
      {L"-inf", true, L"not an angle: -inf"},
      {L"", true, L"not an angle: "},
  };
  for (const Case& c : cases) {
    auto& in = zavplat::ScriptedInput::Instance();
    Transcript::Instance().Clear();
    Answer v;
    v.kind = AnswerKind::Value;
    v.text = c.text;
    Push(v);
    Push(PointAnswer(0, 0));
    int n = 7;
    double a = 7;
    const int r = c.angle ? m4vInterfaceMgr::GetSCAngle(a, nullptr, L"") : m4vInterfaceMgr::GetSCInit(n, L"");
    EXPECT_EQ(r, kInputCancel) << zavplat::Utf8FromWide(c.text);
    EXPECT_TRUE(n == 7 && a == 7);
    EXPECT_TRUE(Transcript::Instance().ContainsInOrder({{L"error", c.error}})) << Transcript::Instance().Dump();
    EXPECT_EQ(in.Pending(), 0u);
    m4vPoint3d p;
    EXPECT_EQ(m4vInterfaceMgr::GetSCPoint(p, nullptr, L""), kInputCancel) << "the refused command winds down";
    in.EndRefusal();
  }
}

TEST_F(Framework, APointTheInstalledCheckRefusesIsNotHandedOver) {
  zavplat::SetPointInputCheck([](const m4vPoint3d& p) { return std::isfinite(p.x) && p.x < 1e9; });
  Push(PointAnswer(1e12, 0));
  Push(PointAnswer(5, 6));
  m4vPoint3d p(1, 2, 3);
  EXPECT_EQ(m4vInterfaceMgr::GetSCPoint(p, nullptr, L""), kInputCancel);
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(m4vInterfaceMgr::GetSCPoint(p, nullptr, L""), kInputPicked | kInputPoint | kInputKeyData);
  EXPECT_EQ(p.x, 5);
  Answer at;
  at.kind = AnswerKind::Pick;
  at.pickShape = PickShape::Point;
  at.coords = {std::nan(""), 0};
  Push(at);
  int key = 0;
  std::vector<vDrawDbEntity*> picked;
  std::vector<m4vPoint3d> pts;
  EXPECT_EQ(m4vInterfaceMgr::PickSCObject(key, picked, pts, nullptr, L""), kInputCancel);
  EXPECT_TRUE(pts.empty());
  zavplat::SetPointInputCheck(nullptr);
}

TEST_F(Framework, PicksByReferenceFindTheInsertOfTheBlock) {
  TestBlock* b = AddBlock();
  m4vDbInsert* first = Place(b, 0, 0);
  m4vDbInsert* second = Place(b, 0, 3000);
  Answer a;
  a.kind = AnswerKind::Pick;
  a.pickShape = PickShape::Reference;
  a.ref = L"block:" + std::to_wstring(b->Getid().GetIdindex()) + L"#1 " + std::to_wstring(b->Getid().GetIdindex());
  Push(a);
  int key = 0;
  std::vector<vDrawDbEntity*> picked;
  std::vector<m4vPoint3d> pts;
  EXPECT_EQ(m4vInterfaceMgr::PickSCObject(key, picked, pts, nullptr, L""), kInputPicked);
  EXPECT_EQ(key, 1);
  EXPECT_EQ(picked, (std::vector<vDrawDbEntity*>{second, first}));
}

TEST_F(Framework, WindowPicksTakeVisibleInsertsOnUnlockedLayersOnly) {
  m4vUniqueID open = db->GetLayertable()->Add(L"Beam");
  m4vUniqueID locked = db->GetLayertable()->Add(L"Column");
  db->GetLayertable()->GetLayer(locked)->Lock(true);
  TestBlock* b = AddBlock(1000);  // a sweep from x 0 to 1000, section 100 x 200
  m4vDbInsert* inside = Place(b, 0, 0, open);
  Place(b, 0, 500, locked);
  m4vDbInsert* hidden = Place(b, 0, -500, open);
  hidden->Visible(false);
  Place(b, 5000, 0, open);  // outside the window
  Answer w;
  w.kind = AnswerKind::Pick;
  w.pickShape = PickShape::Window;
  w.coords = {-200, -800, 1200, 800};
  Push(w);
  int key = 0;
  std::vector<vDrawDbEntity*> picked;
  std::vector<m4vPoint3d> pts;
  EXPECT_EQ(m4vInterfaceMgr::PickSCObject(key, picked, pts, nullptr, L""), kInputPicked);
  EXPECT_EQ(picked, (std::vector<vDrawDbEntity*>{inside}));
  EXPECT_EQ(pts.size(), 2u);

  Answer p;
  p.kind = AnswerKind::Pick;
  p.pickShape = PickShape::Point;
  p.coords = {5500, 45};  // the sweep's side edge lies at y = 50
  p.code = 20;
  Push(p);
  m4vInterfaceMgr::PickSCObject(key, picked, pts, nullptr, L"");
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(m4vDbInsert::cast(picked[0])->GetMatrix()(3, 0), 5000);
}

TEST_F(Framework, PickKeysAndCtrlReachTheCaller) {
  Push(KeyAnswer(9));
  int key = 0;
  std::vector<vDrawDbEntity*> picked;
  std::vector<m4vPoint3d> pts;
  EXPECT_EQ(m4vInterfaceMgr::PickSCObject(key, picked, pts, nullptr, L""), kInputKeyData);
  EXPECT_EQ(key, 9);
  Answer a;
  a.kind = AnswerKind::Pick;
  a.pickShape = PickShape::Reference;
  a.ref = L"424242";
  a.ctrl = true;
  Push(a);
  EXPECT_EQ(m4vInterfaceMgr::PickSCObject(key, picked, pts, nullptr, L""), kInputPicked);
  EXPECT_TRUE(picked.empty());
  EXPECT_TRUE(m4vInterfaceMgr::isDowncontrolKey());
  // A reference that names nothing is an error of the script, not a quiet miss.
  EXPECT_TRUE(Transcript::Instance().ContainsInOrder({{L"error", L"pick reference not found: 424242"}}));
}

TEST_F(Framework, MessageBoxesAreRecordedAndAnsweredFromTheQueue) {
  Answer no;
  no.kind = AnswerKind::MessageBox;
  no.code = 7;
  Push(no);
  EXPECT_EQ(zavplat::FrameworkMessageBox(L"Save?", 4), 7);
  EXPECT_EQ(zavplat::FrameworkMessageBox(L"Done", 0), 1);
  EXPECT_TRUE(Transcript::Instance().ContainsInOrder({{L"msgbox", L"Save?"}, {L"msgbox", L"Done"}}));
}

TEST_F(Framework, RegenerationsAreCounted) {
  m4vInterfaceMgr::Regen();
  m4vInterfaceMgr::Regen();
  m4vInterfaceMgr::UpdateSelectSurface(1);
  EXPECT_EQ(zavplat::Counters().regen, 2);
  EXPECT_EQ(zavplat::Counters().updateSelectSurface, 1);
}
