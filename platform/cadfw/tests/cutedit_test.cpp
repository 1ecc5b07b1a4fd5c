// Extend, trim and offset of lines, arcs, circles and polylines.
#include <cmath>
#include <cstdio>
#include <functional>

#include "test_support.h"

namespace {



std::wstring Describe(vDrawDbEntity* e) {
  std::wstring s = e->getClassName().str();
  if (auto* a = vDrawDbArc::cast(e))
    return s + L" c" + Num(a->center.x) + L"," + Num(a->center.y) + L" r" + Num(a->radius) + L" " + Num(a->startDeg) +
           L".." + Num(a->endDeg);
  if (auto* c = vDrawDbCurve::cast(e)) {
    std::vector<m4vPoint3d> v;
    c->EnumVertexs(v);
    for (auto& p : v) s += L" " + Num(p.x) + L"," + Num(p.y);
    if (auto* pl = vDrawDbPolyline::cast(e); pl && pl->closed) s += L" closed";
  }
  return s;
}

struct Scene {
  m4vDataBase* db;
  vDrawDbEntity* Add(vDrawDbEntity* e) {
    db->GetEntitytable()->CreateNewEntity(e, m4vUniqueID());
    return e;
  }
  vDrawDbEntity* Line(double x0, double y0, double x1, double y1) {
    return Add(new m4vDbLine(m4vPoint3d(x0, y0, 0), m4vPoint3d(x1, y1, 0)));
  }
  vDrawDbEntity* Arc(double r, double s, double e, bool circle = false) {
    vDrawDbArc* a = circle ? static_cast<vDrawDbArc*>(new m4vDbCircle()) : new m4vDbArc();
    a->radius = r;
    a->startDeg = s;
    a->endDeg = e;
    return Add(a);
  }
  vDrawDbEntity* Poly(std::vector<m4vPoint3d> pts, bool closed = false, bool rect = false) {
    vDrawDbPolyline* p = rect ? static_cast<vDrawDbPolyline*>(new m4vDbRect()) : new m4vDb2dPolyLine();
    p->points = std::move(pts);
    p->closed = closed;
    return Add(p);
  }
};

m4vPoint3d P(double x, double y) { return m4vPoint3d(x, y, 0); }
double Cd(double deg) { return std::cos(deg * M_PI / 180); }
double Sd(double deg) { return std::sin(deg * M_PI / 180); }

// A case builds its objects, gives the answers, and names the object whose result is checked:
// `target` after the command, or (target null) the last object of the entity table.
struct CutCase {
  const char* name;
  std::function<void(Scene&, std::vector<zavplat::Answer>&, vDrawDbEntity*& target)> build;
  std::wstring expected;  // Describe of the result; empty: unchanged and `log` logged
  std::wstring log;
};

class CutEdits : public Framework {
 protected:
  template <class Cmd>
  void Run(const CutCase& c) {
    SCOPED_TRACE(c.name);
    SetUp();
    Scene s{db};
    std::vector<zavplat::Answer> answers;
    vDrawDbEntity* target = nullptr;
    c.build(s, answers, target);
    std::wstring before = target ? Describe(target) : L"";
    for (auto& a : answers) Push(a);
    Cmd cmd;
    cmd.Do();
    vDrawDbEntity* got = target ? target : db->GetEntitytable()->zAll().back();
    if (c.expected.empty()) {
      EXPECT_EQ(Describe(got), before);
    } else {
      EXPECT_EQ(Describe(got), c.expected);
    }
    if (!c.log.empty()) {
      EXPECT_NE(zavplat::Transcript::Instance().Dump().find(c.log), std::wstring::npos);
    }
    TearDown();
  }
};

}  // namespace

TEST_F(CutEdits, ExtendGrowsThePickedEndToTheNearestBoundary) {
  const CutCase cases[] = {
      {"line end to a line",
       [](Scene& s, auto& a, auto*& t) {
         auto* b = s.Line(100, -200, 100, 200);
         s.Line(200, -200, 200, 200);
         t = s.Line(0, 0, 60, 0);
         a = {Ref(b), Enter(), At(55, 0), Enter()};
       },
       L"m4vDbLine 0,0 100,0", L""},
      {"line start to a line",
       [](Scene& s, auto& a, auto*& t) {
         auto* b = s.Line(-50, -200, -50, 200);
         t = s.Line(0, 0, 60, 0);
         a = {Ref(b), Enter(), At(5, 0), Enter()};
       },
       L"m4vDbLine -50,0 60,0", L""},
      {"line to an arc",
       [](Scene& s, auto& a, auto*& t) {
         auto* b = s.Arc(50, 0, 90);
         t = s.Line(0, 0, 10, 0);
         a = {Ref(b), Enter(), At(9, 0), Enter()};
       },
       L"m4vDbLine 0,0 50,0", L""},
      {"arc end round its circle",
       [](Scene& s, auto& a, auto*& t) {
         auto* b = s.Line(40, -200, 40, 200);
         t = s.Arc(80, 0, 45);
         a = {Ref(b), Enter(), At(80 * Cd(44), 80 * Sd(44)), Enter()};
       },
       L"m4vDbArc c0,0 r80 0..60", L""},
      {"arc start backwards",
       [](Scene& s, auto& a, auto*& t) {
         auto* b = s.Line(-200, 0, 200, 0);
         t = s.Arc(80, 30, 60);
         a = {Ref(b), Enter(), At(80 * Cd(31), 80 * Sd(31)), Enter()};
       },
       L"m4vDbArc c0,0 r80 0..60", L""},
      {"polyline end segment",
       [](Scene& s, auto& a, auto*& t) {
         auto* b = s.Line(-200, 100, 200, 100);
         t = s.Poly({P(0, 0), P(50, 0), P(50, 50)});
         a = {Ref(b), Enter(), At(50, 45), Enter()};
       },
       L"m4vDb2dPolyLine 0,0 50,0 50,100", L""},
      {"polyline first segment",
       [](Scene& s, auto& a, auto*& t) {
         auto* b = s.Line(-50, -200, -50, 200);
         t = s.Poly({P(0, 0), P(50, 0), P(50, 50)});
         a = {Ref(b), Enter(), At(3, 0), Enter()};
       },
       L"m4vDb2dPolyLine -50,0 50,0 50,50", L""},
      {"circle is closed",
       [](Scene& s, auto& a, auto*& t) {
         auto* b = s.Line(300, -200, 300, 200);
         t = s.Arc(100, 0, 360, true);
         a = {Ref(b), Enter(), At(100, 0), Enter()};
       },
       L"", L"a closed curve cannot be extended"},
      {"no boundary beyond the end",
       [](Scene& s, auto& a, auto*& t) {
         auto* b = s.Line(-50, -200, -50, 200);
         t = s.Line(0, 0, 60, 0);
         a = {Ref(b), Enter(), At(58, 0), Enter()};
       },
       L"", L"no boundary to extend to"},
  };
  for (const auto& c : cases) Run<m4vExtendCmd>(c);
}

TEST_F(CutEdits, TrimCutsAwayThePieceAroundThePick) {
  const CutCase cases[] = {
      {"arc, one cut",
       [](Scene& s, auto& a, auto*& t) {
         auto* e = s.Line(0, 0, 0, 200);
         t = s.Arc(100, 0, 180);
         a = {Ref(e), Enter(), At(100 * Cd(135), 100 * Sd(135)), Enter()};
       },
       L"m4vDbArc c0,0 r100 0..90", L""},
      {"arc, middle cut out: first piece in place",
       [](Scene& s, auto& a, auto*& t) {
         auto* e1 = s.Line(50, 0, 50, 200);
         auto* e2 = s.Line(-50, 0, -50, 200);
         t = s.Arc(100, 0, 180);
         a = {Ref(e1), Ref(e2), Enter(), At(0, 100), Enter()};
       },
       L"m4vDbArc c0,0 r100 0..60", L""},
      {"arc, middle cut out: second piece added",
       [](Scene& s, auto& a, auto*&) {
         auto* e1 = s.Line(50, 0, 50, 200);
         auto* e2 = s.Line(-50, 0, -50, 200);
         s.Arc(100, 0, 180);
         a = {Ref(e1), Ref(e2), Enter(), At(0, 100), Enter()};
       },
       L"m4vDbArc c0,0 r100 120..180", L""},
      {"circle leaves an arc",
       [](Scene& s, auto& a, auto*&) {
         auto* e = s.Line(-200, 0, 200, 0);
         s.Arc(100, 0, 360, true);
         a = {Ref(e), Enter(), At(0, 100), Enter()};
       },
       L"m4vDbArc c0,0 r100 180..360", L""},
      {"circle with one crossing stays",
       [](Scene& s, auto& a, auto*& t) {
         auto* e = s.Line(0, 0, 200, 0);
         t = s.Arc(100, 0, 360, true);
         a = {Ref(e), Enter(), At(0, 100), Enter()};
       },
       L"", L"no cutting edge crosses the object"},
      {"open polyline",
       [](Scene& s, auto& a, auto*& t) {
         auto* e = s.Line(50, -50, 50, 50);
         t = s.Poly({P(0, 0), P(100, 0), P(100, 100)});
         a = {Ref(e), Enter(), At(100, 50), Enter()};
       },
       L"m4vDb2dPolyLine 0,0 50,0", L""},
      {"rectangle opens into a polyline",
       [](Scene& s, auto& a, auto*&) {
         auto* e = s.Line(50, -50, 50, 150);
         s.Poly({P(0, 0), P(100, 0), P(100, 100), P(0, 100)}, true, true);
         a = {Ref(e), Enter(), At(100, 50), Enter()};
       },
       L"m4vDb2dPolyLine 50,100 0,100 0,0 50,0", L""},
      {"ellipse is not handled",
       [](Scene& s, auto& a, auto*& t) {
         auto* e = s.Line(0, -200, 0, 200);
         auto* el = new vDrawDbEllipse();
         el->majorAxis = m4vVector3d(100, 0, 0);
         el->ratio = 0.5;
         t = s.Add(el);
         a = {Ref(e), Enter(), Ref(el), Enter()};
       },
       L"", L"not available: trim of vDrawDbEllipse"},
  };
  for (const auto& c : cases) Run<m4vTrimCmd>(c);
}

TEST_F(CutEdits, OffsetAddsTheShiftedCurveOnTheSideOfThePoint) {
  const CutCase cases[] = {
      {"arc outwards",
       [](Scene& s, auto& a, auto*&) {
         auto* t = s.Arc(100, 0, 90);
         a = {Typed(L"25"), Ref(t), Pt(200, 200), Enter()};
       },
       L"m4vDbArc c0,0 r125 0..90", L""},
      {"circle inwards",
       [](Scene& s, auto& a, auto*&) {
         auto* t = s.Arc(100, 0, 360, true);
         a = {Typed(L"25"), Ref(t), Pt(10, 0), Enter()};
       },
       L"m4vDbCircle c0,0 r75 0..360", L""},
      {"circle too small inwards",
       [](Scene& s, auto& a, auto*& t) {
         t = s.Arc(20, 0, 360, true);
         a = {Typed(L"25"), Ref(t), Pt(1, 0), Enter()};
       },
       L"", L"the offset would leave no radius"},
      {"open polyline, corners mitred",
       [](Scene& s, auto& a, auto*&) {
         auto* t = s.Poly({P(0, 0), P(100, 0), P(100, 100)});
         a = {Typed(L"10"), Ref(t), Pt(50, 5), Enter()};
       },
       L"m4vDb2dPolyLine 0,10 90,10 90,100", L""},
      {"rectangle outwards",
       [](Scene& s, auto& a, auto*&) {
         auto* t = s.Poly({P(0, 0), P(100, 0), P(100, 100), P(0, 100)}, true, true);
         a = {Typed(L"10"), Ref(t), Pt(50, -5), Enter()};
       },
       L"m4vDbRect -10,-10 110,-10 110,110 -10,110 closed", L""},
  };
  for (const auto& c : cases) Run<m4vOffsetCmd>(c);
}

TEST_F(CutEdits, HooksReceiveResultsOfThePickedClassAndTheBaseIsNotRun) {
  Scene s{db};
  auto* edge = s.Line(40, -200, 40, 200);
  auto* arc = s.Arc(80, 0, 45);
  struct Hook : m4vExtendCmd {
    std::wstring got;
    void EditEnty(vDrawDbEntity* picked, vDrawDbCurve* result) override {
      got = picked->getClassName().str() + L" -> " + Describe(result);
      delete result;
    }
  } ext;
  for (auto a : {Ref(edge), Enter(), At(80 * Cd(44), 80 * Sd(44)), Enter()}) Push(a);
  ext.Do();
  EXPECT_EQ(ext.got, L"m4vDbArc -> m4vDbArc c0,0 r80 0..60");
  EXPECT_DOUBLE_EQ(vDrawDbArc::cast(arc)->endDeg, 45);  // the hook owns the change

  struct TrimHook : m4vTrimCmd {
    std::vector<std::wstring> got;
    void EditEnty(vDrawDbEntity*, std::vector<vDrawDbCurve*>& pieces) override {
      for (auto* p : pieces) got.push_back(Describe(p));
      for (auto* p : pieces) delete p;
      pieces.clear();
    }
  } trim;
  auto* e2 = s.Line(-40, -200, -40, 200);
  auto* l = s.Line(-100, 0, 100, 0);
  int before = db->GetEntitytable()->GetCount();
  for (auto a : {Ref(edge), Ref(e2), Enter(), At(0, 0), Enter()}) Push(a);
  trim.Do();
  EXPECT_EQ(trim.got, (std::vector<std::wstring>{L"m4vDbLine -100,0 -40,0", L"m4vDbLine 40,0 100,0"}));
  EXPECT_EQ(db->GetEntitytable()->GetCount(), before);
  EXPECT_FALSE(l->isErased());
}
