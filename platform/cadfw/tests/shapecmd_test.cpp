// The framework's drawing and editing commands driven by scripted answers.
#include <cmath>
#include <cstdio>
#include <memory>

#include "test_support.h"

namespace {

zavplat::Answer P(double x, double y) {
  zavplat::Answer a;
  a.kind = zavplat::AnswerKind::Point;
  a.x = x;
  a.y = y;
  return a;
}
zavplat::Answer K(int code) {
  zavplat::Answer a;
  a.kind = zavplat::AnswerKind::Key;
  a.code = code;
  return a;
}
zavplat::Answer W(const wchar_t* text) {
  zavplat::Answer a;
  a.kind = zavplat::AnswerKind::Value;
  a.text = text;
  return a;
}


std::wstring Describe(vDrawDbEntity* e) {
  std::wstring s = e->getClassName().str();
  if (auto* a = vDrawDbArc::cast(e)) {
    return s + L" c" + Num(a->center.x) + L"," + Num(a->center.y) + L" r" + Num(a->radius) + L" " + Num(a->startDeg) +
           L".." + Num(a->endDeg);
  }
  if (auto* c = vDrawDbCurve::cast(e)) {
    std::vector<m4vPoint3d> v;
    c->EnumVertexs(v);
    for (auto& p : v) s += L" " + Num(p.x) + L"," + Num(p.y);
    if (auto* pl = vDrawDbPolyline::cast(e); pl && pl->closed) s += L" closed";
  }
  return s;
}

template <class Base>
class Rec : public Base {
 public:
  int store = 1;
  std::vector<std::wstring> log;
  std::vector<m4vUniqueID> ids;
  int AddObjectToDataBase() override { return store; }
  void OnPointDrawn(vDrawDbPoint* p, const m4vUniqueID& id) override {
    log.push_back(L"point " + Num(p->GetPoint().x) + L"," + Num(p->GetPoint().y));
    ids.push_back(id);
  }
  void OnEntityDrawn(vDrawDbCurve* e, const m4vUniqueID& id) override {
    log.push_back(Describe(e));
    ids.push_back(id);
    if (!store) delete e;  // handed over: the hook owns it
  }
  void OnEntitiesDrawn(std::vector<vDrawDbEntity*>& list, const m4vUniqueID& id) override {
    std::wstring s = L"entities";
    for (auto* e : list) s += L" [" + Describe(e) + L"]";
    log.push_back(s);
    ids.push_back(id);
  }
  void Abandon(vDrawDbEntity* e) override { log.push_back(L"abandon " + Describe(e)); }
};

struct ShapeCase {
  const char* name;
  std::function<std::unique_ptr<vDrawBaseCmd>(std::vector<std::wstring>*&)> make;
  std::vector<zavplat::Answer> answers;
  std::vector<std::wstring> expected;
};

template <class C>
std::function<std::unique_ptr<vDrawBaseCmd>(std::vector<std::wstring>*&)> Make() {
  return [](std::vector<std::wstring>*& log) {
    auto c = std::make_unique<Rec<C>>();
    log = &c->log;
    return std::unique_ptr<vDrawBaseCmd>(std::move(c));
  };
}

}  // namespace

using ShapeCommands = Framework;

TEST_F(ShapeCommands, EachCommandHandsItsShapesToTheHooks) {
  const ShapeCase cases[] = {
      {"points until a key", Make<m4vPointCmd>(), {P(1, 2), P(3, 4), K(13), P(9, 9)}, {L"point 1,2", L"point 3,4"}},
      {"segments from pairs", Make<m4vSegLineCmd>(), {P(0, 0), P(10, 0), P(5, 5), P(5, 15)},
       {L"m4vDbLine 0,0 10,0", L"m4vDbLine 5,5 5,15"}},
      {"chain with undo and close", Make<m4vLineCmd>(), {P(0, 0), P(10, 0), P(10, 10), W(L"U"), P(0, 10), W(L"c")},
       {L"m4vDbLine 0,0 10,0", L"m4vDbLine 10,0 10,10", L"abandon m4vDbLine 10,0 10,10", L"m4vDbLine 10,0 0,10",
        L"m4vDbLine 0,10 0,0"}},
      {"polyline ended by Enter", Make<m4vPolylineCmd>(), {P(0, 0), P(10, 0), P(10, 10), K(13)},
       {L"m4vDb2dPolyLine 0,0 10,0 10,10"}},
      {"polyline closed", Make<m4vPolylineCmd>(), {P(0, 0), P(10, 0), W(L"U"), P(10, 10), P(0, 10), W(L"C")},
       {L"m4vDb2dPolyLine 0,0 10,10 0,10 closed"}},
      {"polyline cancelled by Esc", Make<m4vPolylineCmd>(), {P(0, 0), P(10, 0), K(27)}, {}},
      {"parallel lines", Make<m4vParallelLineCmd>(), {W(L"x"), W(L"200"), P(0, 0), P(1000, 0), K(13)},
       {L"entities [m4vDbLine 0,100 1000,100] [m4vDbLine 0,-100 1000,-100]"}},
      {"rectangle", Make<m4vRectCmd>(), {P(0, 0), P(10, 5)}, {L"m4vDbRect 0,0 10,0 10,5 0,5 closed"}},
      {"rays from one start", Make<m4vRayCmd>(), {P(0, 0), P(1, 1), P(-1, 0), K(2)},
       {L"m4vDbRay 0,0 1,1", L"m4vDbRay 0,0 -1,0"}},
      {"circle", Make<m4vCircleCmd>(), {P(1, 1), P(4, 5)}, {L"m4vDbCircle c1,1 r5 0..360"}},
      {"arc by three points", Make<m4v3PArcCmd>(), {P(10, 0), P(0, 10), P(-10, 0)}, {L"m4vDbArc c0,0 r10 0..180"}},
      {"arc by three points clockwise", Make<m4v3PArcCmd>(), {P(-10, 0), P(0, 10), P(10, 0)},
       {L"m4vDbArc c0,0 r10 0..180"}},
      {"arc start centre end", Make<m4vSceArcCmd>(), {P(10, 0), P(0, 0), P(0, 10)}, {L"m4vDbArc c0,0 r10 0..90"}},
      {"arc start centre angle", Make<m4vScaArcCmd>(), {P(10, 0), P(0, 0), W(L"90")}, {L"m4vDbArc c0,0 r10 0..90"}},
      {"arc start centre negative angle", Make<m4vScaArcCmd>(), {P(10, 0), P(0, 0), W(L"-90")},
       {L"m4vDbArc c0,0 r10 -90..0"}},
      {"arc centre start end", Make<m4vCseArcCmd>(), {P(0, 0), P(0, 10), P(-10, 0)}, {L"m4vDbArc c0,0 r10 90..180"}},
  };
  for (const auto& c : cases) {
    zavplat::ScriptedInput::Instance().Clear();
    for (const auto& a : c.answers) Push(a);
    std::vector<std::wstring>* log = nullptr;
    auto cmd = c.make(log);
    cmd->Do();
    EXPECT_EQ(*log, c.expected) << c.name;
  }
}

TEST_F(ShapeCommands, DrawnEntitiesAreStoredUnlessTheCommandDeclines) {
  Rec<m4vLineCmd> stored;
  for (auto a : {P(0, 0), P(10, 0), P(20, 0), W(L"U"), K(13)}) Push(a);
  stored.Do();
  ASSERT_EQ(stored.ids.size(), 2u);
  EXPECT_FALSE(stored.ids[0].IsErr());
  // The withdrawn segment is erased again; the first stays.
  EXPECT_EQ(db->GetEntitytable()->GetCount(), 1);
  EXPECT_TRUE(db->GetEntitytable()->GetEntity(stored.ids[1].GetIdindex())->isErased());

  Rec<m4vSegLineCmd> handed;
  handed.store = 0;
  std::vector<vDrawDbEntity*> got;
  for (auto a : {P(0, 0), P(10, 0)}) Push(a);
  handed.Do();
  ASSERT_EQ(handed.ids.size(), 1u);
  EXPECT_TRUE(handed.ids[0].IsErr());
  EXPECT_EQ(db->GetEntitytable()->GetCount(), 1);
}

TEST_F(ShapeCommands, PolygonInputAnswersANewArrayOrAStatus) {
  struct Case {
    const char* name;
    std::vector<zavplat::Answer> answers;
    int result, status, count;
  } cases[] = {
      {"finished by Enter after an undo", {P(0, 0), P(10, 0), P(10, 10), W(L"U"), P(0, 10), K(13)}, 1, 0, 3},
      {"closed on the first point", {P(0, 0), P(10, 0), P(10, 10), P(0, 10), P(0, 0)}, 1, 0, 4},
      {"closed by C", {P(0, 0), P(10, 0), P(10, 10), W(L"C")}, 1, 0, 3},
      {"Esc", {P(0, 0), K(27)}, 0, -1, 0},
      {"empty queue", {P(0, 0)}, 0, -2, 0},
      {"right button first", {K(2)}, 0, -3, 0},
  };
  for (const auto& c : cases) {
    zavplat::ScriptedInput::Instance().Clear();
    for (const auto& a : c.answers) Push(a);
    m4vPoint3d* pts = nullptr;
    int count = 0, status = 99;
    EXPECT_EQ(m4vPolyGonBoxCmd::GetPolyGonPointsArraryEx(pts, count, status), c.result) << c.name;
    EXPECT_EQ(status, c.status) << c.name;
    EXPECT_EQ(count, c.count) << c.name;
    if (c.result) {
      ASSERT_NE(pts, nullptr);
      EXPECT_DOUBLE_EQ(pts[count - 1].y, 10) << c.name;
      delete[] pts;
    } else {
      EXPECT_EQ(pts, nullptr) << c.name;
    }
  }
}

namespace {
zavplat::Answer PickBlock(m4vDbBlock* b) {
  zavplat::Answer a;
  a.kind = zavplat::AnswerKind::Pick;
  a.ref = L"block:" + std::to_wstring(b->Getid().GetIdindex());
  return a;
}

struct EditLog {
  std::vector<vDrawDbEntity*> objs;
  m4vMatrix3d m;
  std::vector<int> placements;
  double angle = 0;
  int erase = -1;
  std::vector<m4vStretchVertices> verts;
  int calls = 0;
};

class RecMove : public m4vMoveCmd {
 public:
  EditLog log;
  void EditEnty(std::vector<vDrawDbEntity*>& o, const m4vMatrix3d& m) override {
    log.objs = o; log.m = m; ++log.calls;
    m4vMoveCmd::EditEnty(o, m);
  }
};
class RecCopy : public m4vCopyCmd {
 public:
  EditLog log;
  void EditEnty(std::vector<vDrawDbEntity*>& o, const m4vMatrix3d& m, int placement) override {
    log.objs = o; log.m = m; log.placements.push_back(placement); ++log.calls;
    m4vCopyCmd::EditEnty(o, m, placement);
  }
};
class RecRotate : public m4vRotateCmd {
 public:
  EditLog log;
  void EditEnty(std::vector<vDrawDbEntity*>& o, m4vMatrix3d m, const m4vPoint3d& base, double angle) override {
    log.objs = o; log.m = m; log.angle = angle; ++log.calls;
    m4vRotateCmd::EditEnty(o, m, base, angle);
  }
};
class RecMirror : public m4vMirrorCmd {
 public:
  EditLog log;
  void EditEnty(std::vector<vDrawDbEntity*>& o, m4vMatrix3d m, const m4vPoint3d& a, const m4vPoint3d& b,
                int erase) override {
    log.objs = o; log.m = m; log.erase = erase; ++log.calls;
    m4vMirrorCmd::EditEnty(o, m, a, b, erase);
  }
};
class RecStretch : public m4vStretchCmd {
 public:
  EditLog log;
  void EditEnty(std::vector<vDrawDbEntity*>& o, const m4vMatrix3d& m, std::vector<m4vStretchVertices>& v) override {
    log.objs = o; log.m = m; log.verts = v; ++log.calls;
    m4vStretchCmd::EditEnty(o, m, v);
  }
};
}  // namespace

TEST_F(ShapeCommands, MoveHandsTheSelectionAndTranslationToTheEditHook) {
  auto* b = AddBlock();
  auto* ins = Place(b, 0, 0);
  RecMove cmd;
  for (auto a : {PickBlock(b), PickBlock(b), K(13), P(0, 0), P(100, 50)}) Push(a);
  cmd.Do();
  ASSERT_EQ(cmd.log.calls, 1);
  ASSERT_EQ(cmd.log.objs.size(), 1u);  // picked twice, listed once
  EXPECT_EQ(cmd.log.objs[0], ins);
  m4vPoint3d at = ins->GetMatrix().Apply(m4vPoint3d());
  EXPECT_DOUBLE_EQ(at.x, 100);
  EXPECT_DOUBLE_EQ(at.y, 50);
}

TEST_F(ShapeCommands, EditCommandsEndWithoutTheHookWhenCancelledOrEmpty) {
  auto* b = AddBlock();
  Place(b, 0, 0);
  const std::vector<std::vector<zavplat::Answer>> scripts = {
      {K(13)},                           // nothing selected
      {PickBlock(b), K(27)},             // Esc in the selection
      {PickBlock(b), K(13), P(0, 0)},    // no second point
  };
  for (const auto& s : scripts) {
    zavplat::ScriptedInput::Instance().Clear();
    for (const auto& a : s) Push(a);
    RecMove cmd;
    cmd.Do();
    EXPECT_EQ(cmd.log.calls, 0);
  }
}

TEST_F(ShapeCommands, CopyCallsTheHookPerPlacementAndAddsCopies) {
  auto* b = AddBlock();
  Place(b, 0, 0);
  RecCopy cmd;
  for (auto a : {PickBlock(b), K(2), P(0, 0), P(100, 0), P(200, 0), K(13)}) Push(a);
  cmd.Do();
  EXPECT_EQ(cmd.log.placements, (std::vector<int>{0, 1}));
  EXPECT_EQ(b->GetCiteCount(), 3);
}

TEST_F(ShapeCommands, RotateAndMirrorPassTheirMatrixAndExtras) {
  auto* b = AddBlock();
  auto* ins = Place(b, 100, 0);
  RecRotate rot;
  for (auto a : {PickBlock(b), K(13), P(0, 0), W(L"90")}) Push(a);
  rot.Do();
  ASSERT_EQ(rot.log.calls, 1);
  EXPECT_NEAR(rot.log.angle, M_PI / 2, 1e-12);
  m4vPoint3d at = ins->GetMatrix().Apply(m4vPoint3d());
  EXPECT_NEAR(at.x, 0, 1e-9);
  EXPECT_NEAR(at.y, 100, 1e-9);

  // Mirror about the line x = 50 without erasing: the copy lands at (100 - ...).
  auto* line = new m4vDbLine(m4vPoint3d(0, 0, 0), m4vPoint3d(10, 0, 0));
  db->GetEntitytable()->CreateNewEntity(line, m4vUniqueID());
  RecMirror mir;
  zavplat::Answer pick;
  pick.kind = zavplat::AnswerKind::Pick;
  pick.ref = L"ent:" + std::to_wstring(line->Getid().GetIdindex());
  for (auto a : {pick, K(13), P(50, 0), P(50, 10), K(13)}) Push(a);
  mir.Do();
  ASSERT_EQ(mir.log.calls, 1);
  EXPECT_EQ(mir.log.erase, 0);
  EXPECT_DOUBLE_EQ(line->end.x, 10);  // the original stays
  m4vPoint3d mirrored = mir.log.m.Apply(m4vPoint3d(10, 0, 0));
  EXPECT_NEAR(mirrored.x, 90, 1e-9);
  EXPECT_NEAR(mirrored.y, 0, 1e-9);
  EXPECT_EQ(db->GetEntitytable()->GetCount(), 3);
}

TEST_F(ShapeCommands, StretchMovesOnlyTheVerticesInsideTheWindow) {
  auto* line = new m4vDbLine(m4vPoint3d(0, 0, 0), m4vPoint3d(100, 0, 0));
  db->GetEntitytable()->CreateNewEntity(line, m4vUniqueID());
  zavplat::Answer win;
  win.kind = zavplat::AnswerKind::Pick;
  win.pickShape = zavplat::PickShape::Crossing;
  win.coords = {90, -10, 110, 10};
  RecStretch cmd;
  for (auto a : {win, P(0, 0), P(20, 5)}) Push(a);
  cmd.Do();
  ASSERT_EQ(cmd.log.calls, 1);
  ASSERT_EQ(cmd.log.verts.size(), 1u);
  ASSERT_EQ(cmd.log.verts[0].points.size(), 1u);
  EXPECT_DOUBLE_EQ(cmd.log.verts[0].points[0].x, 100);
  EXPECT_DOUBLE_EQ(line->start.x, 0);
  EXPECT_DOUBLE_EQ(line->end.x, 120);
  EXPECT_DOUBLE_EQ(line->end.y, 5);
}

namespace {
m4vDbLine* AddLine(m4vDataBase* db, double x0, double y0, double x1, double y1) {
  auto* l = new m4vDbLine(m4vPoint3d(x0, y0, 0), m4vPoint3d(x1, y1, 0));
  db->GetEntitytable()->CreateNewEntity(l, m4vUniqueID());
  return l;
}
}  // namespace

TEST_F(ShapeCommands, EllipseIsHandedWithItsDiscretePoints) {
  Rec<m4vEllipseCmd> cmd;
  for (auto a : {P(0, 0), P(100, 0), P(30, 50)}) Push(a);
  vDrawDbEllipse* got = nullptr;
  cmd.Do();
  ASSERT_EQ(cmd.log.size(), 1u);
  got = vDrawDbEllipse::cast(db->GetEntitytable()->GetEntity(cmd.ids[0].GetIdindex()));
  ASSERT_NE(got, nullptr);
  EXPECT_DOUBLE_EQ(got->ratio, 0.5);
  std::vector<m4vPoint3d> pts;
  got->GetDiscreteVertex(pts, 4);
  ASSERT_EQ(pts.size(), 4u);  // a whole ellipse: no repeated point
  EXPECT_NEAR(pts[1].x, 0, 1e-9);
  EXPECT_NEAR(pts[1].y, 50, 1e-9);
}

TEST_F(ShapeCommands, ExtendTrimAndOffsetWorkOnLines) {
  auto* wall = AddLine(db, 100, -50, 100, 50);
  auto* a = AddLine(db, 0, 0, 60, 0);
  // Extend the end near the pick to the boundary.
  {
    m4vExtendCmd cmd;
    for (auto x : {Ref(wall), K(13), At(55, 0), K(13)}) Push(x);
    cmd.Do();
    EXPECT_DOUBLE_EQ(a->end.x, 100);
    EXPECT_DOUBLE_EQ(a->start.x, 0);
  }
  // Trim: a line crossing the wall loses the picked side.
  auto* b = AddLine(db, 50, 20, 150, 20);
  {
    m4vTrimCmd cmd;
    for (auto x : {Ref(wall), K(13), At(140, 20), K(13)}) Push(x);
    cmd.Do();
    EXPECT_DOUBLE_EQ(b->start.x, 50);
    EXPECT_DOUBLE_EQ(b->end.x, 100);
  }
  // Offset to the side of the point.
  {
    m4vOffsetCmd cmd;
    int before = db->GetEntitytable()->GetCount();
    for (auto x : {W(L"25"), At(10, 0), P(10, -5), K(13)}) Push(x);
    cmd.Do();
    ASSERT_EQ(db->GetEntitytable()->GetCount(), before + 1);
    auto* off = vDrawDbLine::cast(db->GetEntitytable()->zAll().back());
    EXPECT_DOUBLE_EQ(off->start.y, -25);
    EXPECT_DOUBLE_EQ(off->end.x, 100);
  }
}

TEST_F(ShapeCommands, TrimWithoutACrossingLeavesLinesAndArcsAlone) {
  auto* wall = AddLine(db, 100, -50, 100, 50);
  auto* far = AddLine(db, 0, 80, 50, 80);
  auto* arc = new m4vDbArc();
  arc->center = m4vPoint3d(0, 0, 0);
  arc->radius = 300;
  arc->startDeg = 0;
  arc->endDeg = 90;
  db->GetEntitytable()->CreateNewEntity(arc, m4vUniqueID());
  m4vTrimCmd cmd;
  for (auto x : {Ref(wall), K(13), At(10, 80), Ref(arc), K(13)}) Push(x);
  cmd.Do();
  EXPECT_DOUBLE_EQ(far->end.x, 50);
  EXPECT_DOUBLE_EQ(arc->endDeg, 90);
  EXPECT_NE(zavplat::Transcript::Instance().Dump().find(L"no cutting edge crosses the object"), std::wstring::npos);
}

TEST_F(ShapeCommands, RectangularArrayHandsTheCopies) {
  auto* b = AddBlock();
  Place(b, 0, 0);
  class RecArray : public m4vRectArrayCmd {
   public:
    std::vector<vDrawDbEntity*> got;
    void EditEnty(std::vector<vDrawDbEntity*>& copies) override { got = copies; }
  } cmd;
  for (auto x : {PickBlock(b), K(13), W(L"2"), W(L"3"), W(L"1000"), W(L"500")}) Push(x);
  cmd.Do();
  ASSERT_EQ(cmd.got.size(), 5u);
  EXPECT_EQ(b->GetCiteCount(), 6);
  m4vPoint3d last = m4vDbInsert::cast(cmd.got.back())->GetMatrix().Apply(m4vPoint3d());
  EXPECT_DOUBLE_EQ(last.x, 1000);
  EXPECT_DOUBLE_EQ(last.y, 1000);
}
