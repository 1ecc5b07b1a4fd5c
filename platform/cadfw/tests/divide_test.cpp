// Dividing, measuring, the user coordinate system and dynamic input.
#include <cmath>
#include <cstdio>
#include <functional>

#include "test_support.h"

namespace {

zavplat::Answer Key(int code) {
  zavplat::Answer a;
  a.kind = zavplat::AnswerKind::Key;
  a.code = code;
  return a;
}

std::wstring Pts(const std::vector<m4vPoint3d>& v) {
  std::wstring s;
  for (auto& p : v) s += (s.empty() ? L"" : L" ") + Num(p.x) + L"," + Num(p.y);
  return s;
}

vDrawDbEntity* AddTo(m4vDataBase* db, vDrawDbEntity* e) {
  db->GetEntitytable()->CreateNewEntity(e, m4vUniqueID());
  return e;
}
vDrawDbEntity* Line(m4vDataBase* db, double x0, double y0, double x1, double y1) {
  return AddTo(db, new m4vDbLine(m4vPoint3d(x0, y0, 0), m4vPoint3d(x1, y1, 0)));
}
vDrawDbEntity* Arc(m4vDataBase* db, double r, double s, double e, bool circle = false) {
  vDrawDbArc* a = circle ? static_cast<vDrawDbArc*>(new m4vDbCircle()) : new m4vDbArc();
  a->radius = r;
  a->startDeg = s;
  a->endDeg = e;
  return AddTo(db, a);
}
vDrawDbEntity* Poly(m4vDataBase* db, std::vector<m4vPoint3d> pts, bool closed = false) {
  auto* p = new m4vDb2dPolyLine();
  p->points = std::move(pts);
  p->closed = closed;
  return AddTo(db, p);
}
m4vPoint3d P(double x, double y) { return m4vPoint3d(x, y, 0); }

template <class Base>
struct RecDivide : Base {
  std::vector<m4vPoint3d> got;
  int calls = 0;
  int store = 0;
  void EditEnty(std::vector<m4vPoint3d>& points) override {
    got = points;
    ++calls;
  }
  int AddPointsToDataBase() override { return store; }
};

struct DivideCase {
  const char* name;
  std::function<vDrawDbEntity*(m4vDataBase*)> make;
  zavplat::Answer pick;  // empty ref: by reference to the made object
  const wchar_t* typed;
  std::wstring expected;  // empty: the hook is not called
};

}  // namespace

using Divide = Framework;

TEST_F(Divide, DividePutsPointsAtEqualLengths) {
  const DivideCase cases[] = {
      {"line in 4", [](m4vDataBase* d) { return Line(d, 0, 0, 100, 0); }, {}, L"4", L"25,0 50,0 75,0"},
      {"arc in 3", [](m4vDataBase* d) { return Arc(d, 100, 0, 90); }, {}, L"3", L"86.603,50 50,86.603"},
      {"circle in 4 from its first vertex", [](m4vDataBase* d) { return Arc(d, 100, 0, 360, true); }, {}, L"4",
       L"100,0 0,100 -100,0 0,-100"},
      {"polyline by length", [](m4vDataBase* d) { return Poly(d, {P(0, 0), P(100, 0), P(100, 100)}); }, {}, L"4",
       L"50,0 100,0 100,50"},
      {"closed polyline", [](m4vDataBase* d) { return Poly(d, {P(0, 0), P(100, 0), P(100, 100), P(0, 100)}, true); },
       {}, L"4", L"0,0 100,0 100,100 0,100"},
      {"one part is refused", [](m4vDataBase* d) { return Line(d, 0, 0, 100, 0); }, {}, L"1", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m4vInterfaceMgr::Clear();
    vDrawDbEntity* e = c.make(db);
    Push(Ref(e));
    Push(Typed(c.typed));
    RecDivide<m4vDivideCmd> cmd;
    cmd.Do();
    EXPECT_EQ(cmd.calls, c.expected.empty() ? 0 : 1);
    EXPECT_EQ(Pts(cmd.got), c.expected);
  }
}

TEST_F(Divide, MeasureDividesFromTheEndNearerThePick) {
  const DivideCase cases[] = {
      {"from the start", [](m4vDataBase* d) { return Line(d, 0, 0, 100, 0); }, At(5, 0), L"30", L"30,0 60,0 90,0"},
      {"from the end", [](m4vDataBase* d) { return Line(d, 0, 0, 100, 0); }, At(95, 0), L"30", L"70,0 40,0 10,0"},
      {"the far end itself is no point", [](m4vDataBase* d) { return Line(d, 0, 0, 90, 0); }, At(1, 0), L"30",
       L"30,0 60,0"},
      {"arc", [](m4vDataBase* d) { return Arc(d, 100, 0, 90); }, At(99.9, 1), L"52.35987756", L"86.603,50 50,86.603"},
      {"a length of nothing is refused", [](m4vDataBase* d) { return Line(d, 0, 0, 100, 0); }, At(5, 0), L"0", L""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    m4vInterfaceMgr::Clear();
    c.make(db);
    Push(c.pick);
    Push(Typed(c.typed));
    RecDivide<m4vDivideMeaureCmd> cmd;
    cmd.Do();
    EXPECT_EQ(Pts(cmd.got), c.expected);
  }
}

TEST_F(Divide, SecondHookDecidesWhetherPointObjectsAreAdded) {
  auto* l = Line(db, 0, 0, 100, 0);
  for (int store : {0, 1}) {
    int before = db->GetEntitytable()->GetCount();
    RecDivide<m4vDivideCmd> cmd;
    cmd.store = store;
    Push(Ref(l));
    Push(Typed(L"4"));
    cmd.Do();
    EXPECT_EQ(db->GetEntitytable()->GetCount(), before + (store ? 3 : 0));
    EXPECT_EQ(cmd.calls, 1);
  }
  EXPECT_NE(vDrawDbPoint::cast(db->GetEntitytable()->zAll().back()), nullptr);
}

TEST_F(Divide, ObjectsWithoutALengthOrKnownShapeAreNotDivided) {
  auto* el = new vDrawDbEllipse();
  AddTo(db, el);
  RecDivide<m4vDivideCmd> cmd;
  Push(Ref(el));
  Push(Typed(L"4"));
  cmd.Do();
  EXPECT_EQ(cmd.calls, 0);
  EXPECT_NE(zavplat::Transcript::Instance().Dump().find(L"not available: divide of vDrawDbEllipse"), std::wstring::npos);
}

TEST_F(Divide, MeasuringCommandsReportTheirValue) {
  struct MeasureCase {
    const char* name;
    std::function<std::unique_ptr<m4vMeasureCmdBase>()> make;
    std::function<std::vector<zavplat::Answer>(m4vDataBase*)> answers;
    double value;
    const wchar_t* text;
  };
  const MeasureCase cases[] = {
      {"two points", [] { return std::make_unique<m4vMeasureDisBetween2PCmd>(); },
       [](m4vDataBase*) { return std::vector<zavplat::Answer>{Pt(0, 0), Pt(30, 40, 0)}; }, 50,
       L"Distance = 50.000, Delta X = 30.000, Delta Y = 40.000, Delta Z = 0.000"},
      {"point to the line through a line", [] { return std::make_unique<m4vMeasureDisPointToLineCmd>(); },
       [](m4vDataBase* d) { return std::vector<zavplat::Answer>{Pt(500, 50), Ref(Line(d, 0, 0, 100, 0))}; }, 50,
       L"Distance = 50.000"},
      {"point to a polyline's nearest segment", [] { return std::make_unique<m4vMeasureDisPointToLineCmd>(); },
       [](m4vDataBase* d) {
         return std::vector<zavplat::Answer>{Pt(90, 50), Ref(Poly(d, {P(0, 0), P(100, 0), P(100, 100)}))};
       },
       10, L"Distance = 10.000"},
      {"right angle", [] { return std::make_unique<m4vMeasureAngleCmd>(); },
       [](m4vDataBase*) { return std::vector<zavplat::Answer>{Pt(0, 0), Pt(10, 0), Pt(0, 10)}; }, 90,
       L"Angle = 90.000"},
      {"straight angle", [] { return std::make_unique<m4vMeasureAngleCmd>(); },
       [](m4vDataBase*) { return std::vector<zavplat::Answer>{Pt(0, 0), Pt(10, 0), Pt(-5, 0)}; }, 180,
       L"Angle = 180.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    zavplat::Transcript::Instance().Clear();
    auto cmd = c.make();
    for (auto& a : c.answers(db)) Push(a);
    cmd->Do();
    ASSERT_TRUE(cmd->HasMeasuredValue());
    EXPECT_NEAR(cmd->GetMeasuredValue(), c.value, 1e-9);
    EXPECT_NE(zavplat::Transcript::Instance().Dump().find(c.text), std::wstring::npos);
  }
  m4vMeasureDisBetween2PCmd cancelled;
  Push(Pt(0, 0));
  Push(Key(27));
  cancelled.Do();
  EXPECT_FALSE(cancelled.HasMeasuredValue());
}

namespace {
std::wstring Ucs() {
  m4vPoint3d o;
  m4vVector3d x, y;
  m4vInterfaceMgr::getCurrentUCSBasePt(o, x, y);
  auto v = [](double a, double b, double c) { return Num(a) + L"," + Num(b) + L"," + Num(c); };
  return (m4vInterfaceMgr::isWorldUCS() ? L"world " : L"user ") + v(o.x, o.y, o.z) + L" x" + v(x.x, x.y, x.z) + L" y" +
         v(y.x, y.y, y.z);
}
}  // namespace

TEST_F(Divide, UcsCommandSetsTheUserCoordinateSystem) {
  struct UcsCase {
    const char* name;
    std::function<std::vector<zavplat::Answer>(m4vDataBase*)> answers;
    std::wstring expected;
  };
  const UcsCase cases[] = {
      {"three points", [](m4vDataBase*) { return std::vector<zavplat::Answer>{Pt(10, 20), Pt(10, 30), Pt(0, 30)}; },
       L"user 10,20,0 x0,1,0 y-1,0,0"},
      {"plane point off square", [](m4vDataBase*) { return std::vector<zavplat::Answer>{Pt(0, 0), Pt(2, 0), Pt(5, 0, 5)}; },
       L"user 0,0,0 x1,0,0 y0,0,1"},
      {"X point then Enter: Y square in plan",
       [](m4vDataBase*) { return std::vector<zavplat::Answer>{Pt(0, 0), Pt(0, -5), Key(13)}; },
       L"user 0,0,0 x0,-1,0 y1,0,0"},
      {"origin only keeps the axes", [](m4vDataBase*) { return std::vector<zavplat::Answer>{Pt(7, 8), Key(13)}; },
       L"user 7,8,0 x1,0,0 y0,1,0"},
      {"by object", [](m4vDataBase* d) { return std::vector<zavplat::Answer>{Typed(L"O"), Ref(Line(d, 10, 10, 10, 50))}; },
       L"user 10,10,0 x0,1,0 y-1,0,0"},
      {"world", [](m4vDataBase*) { return std::vector<zavplat::Answer>{Typed(L"W")}; }, L"world 0,0,0 x1,0,0 y0,1,0"},
      {"Enter at the origin is the world", [](m4vDataBase*) { return std::vector<zavplat::Answer>{Key(13)}; },
       L"world 0,0,0 x1,0,0 y0,1,0"},
      {"Esc changes nothing", [](m4vDataBase*) { return std::vector<zavplat::Answer>{Pt(1, 1), Key(27)}; },
       L"user 5,5,0 x1,0,0 y0,1,0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(m4vInterfaceMgr::setCurrentUCSBasePt(m4vPoint3d(5, 5, 0), m4vVector3d(1, 0, 0), m4vVector3d(0, 1, 0)));
    struct Cmd : m4vUCSCmd {
      std::size_t pendingAtHook = 0;
      void OnBeginCmd() override { pendingAtHook = zavplat::ScriptedInput::Instance().Pending(); }
    } cmd;
    auto answers = c.answers(db);
    for (auto& a : answers) Push(a);
    cmd.Do();
    EXPECT_EQ(cmd.pendingAtHook, answers.size());  // the hook runs before any input
    EXPECT_EQ(Ucs(), c.expected);
  }
}

TEST_F(Divide, UcsIsKeptPerApplicationAndReadThroughTheCamera) {
  EXPECT_FALSE(m4vInterfaceMgr::GetCurrentCamera()->isUseUCSWorkingPlane());
  // Unusable axes are refused and change nothing.
  EXPECT_FALSE(m4vInterfaceMgr::setCurrentUCSBasePt(m4vPoint3d(1, 1, 1), m4vVector3d(1, 0, 0), m4vVector3d(2, 0, 0)));
  EXPECT_FALSE(m4vInterfaceMgr::setCurrentUCSBasePt(m4vPoint3d(1, 1, 1), m4vVector3d(), m4vVector3d(0, 1, 0)));
  EXPECT_TRUE(m4vInterfaceMgr::isWorldUCS());
  EXPECT_NE(zavplat::Transcript::Instance().Dump().find(L"user coordinate system refused"), std::wstring::npos);

  ASSERT_TRUE(m4vInterfaceMgr::setCurrentUCSBasePt(m4vPoint3d(0, 0, 3000), m4vVector3d(0, 2, 0), m4vVector3d(0, 0, 1)));
  m4vDbCamera* cam = m4vInterfaceMgr::GetCurrentCamera();
  ASSERT_TRUE(cam->isUseUCSWorkingPlane());
  m4vVector3d n, u;
  m4vPoint3d o;
  cam->GetWorkingPlane(n, u, o);
  EXPECT_NEAR(n.x, 1, 1e-12);  // X (0,1,0) cross Y (0,0,1)
  EXPECT_NEAR(u.y, 1, 1e-12);
  EXPECT_NEAR(o.z, 3000, 1e-12);
  m4vPoint3d local = cam->ToUCS(m4vPoint3d(7, 20, 3005));
  EXPECT_NEAR(local.x, 20, 1e-9);
  EXPECT_NEAR(local.y, 5, 1e-9);
  EXPECT_NEAR(local.z, 7, 1e-9);
  m4vPoint3d back = cam->FromUCS(local);
  EXPECT_NEAR(back.x, 7, 1e-9);
  EXPECT_NEAR(back.z, 3005, 1e-9);

  int tag = 0;
  HWND preview = reinterpret_cast<HWND>(&tag);
  ASSERT_TRUE(m4vInterfaceMgr::InitializeApplication(preview));
  m4vInterfaceMgr::SetCurrentApplication(preview);
  EXPECT_TRUE(m4vInterfaceMgr::isWorldUCS());
  m4vInterfaceMgr::KillApplicationFocus();
  EXPECT_FALSE(m4vInterfaceMgr::isWorldUCS());
  m4vInterfaceMgr::ReleaseApplication(preview);
}

TEST_F(Divide, DynamicInputStateIsKeptUntilReset) {
  EXPECT_EQ(m4vInterfaceMgr::isDynInputMode(), 0);
  m4vInterfaceMgr::setDynInputMode(1, 1);
  m4vInterfaceMgr::setDynInputLiveUCS(true);
  std::vector<m4vPoint3d> outline{P(0, 0), P(100, 0), P(100, 100)};
  m4vInterfaceMgr::setDynInputUCSPts(outline);
  std::vector<m4vPoint3d> got;
  EXPECT_EQ(m4vInterfaceMgr::getDynInputUCSPts(got), 3);
  EXPECT_EQ(Pts(got), L"0,0 100,0 100,100");
  EXPECT_EQ(m4vInterfaceMgr::isDynInputMode(), 1);
  EXPECT_TRUE(m4vInterfaceMgr::isDynInputLiveUCS());
  m4vInterfaceMgr::setDynInputUCSPts(nullptr, 0);
  EXPECT_EQ(m4vInterfaceMgr::getDynInputUCSPts(got), 0);
  m4vInterfaceMgr::setDynInputUCSPts(outline);
  zavplat::ResetFramework();
  EXPECT_EQ(m4vInterfaceMgr::isDynInputMode(), 0);
  EXPECT_FALSE(m4vInterfaceMgr::isDynInputLiveUCS());
  EXPECT_EQ(m4vInterfaceMgr::getDynInputUCSPts(got), 0);
}
