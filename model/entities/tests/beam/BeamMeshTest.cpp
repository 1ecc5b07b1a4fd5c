// The beam's body in its block: which meshes, with which ends and section points.
#include <VGlobals.h>
#include <m4vEntities.h>
#include <beam/ZAVBeamYDef.h>
#include <sscs/sscs.h>
#include <ZAVInsert.h>
#include <base/ChangeRecording.h>

#include "BeamTestSupport.h"

using beamtest::BeamProject;

namespace {

std::vector<m4vDbMeshEntity*> Meshes(const CZAVBeam* b, const wchar_t* cls) {
  std::vector<m4vDbMeshEntity*> out;
  for (int i = 0; i < b->GetCountofEntities(); ++i)
    if (auto* m = dynamic_cast<m4vDbMeshEntity*>(b->GetEntities(i)))
      if (m->getClassName().CompareNoCase(cls) == 0) out.push_back(m);
  return out;
}

// Section vertices (without the reference point), rounded to 0.01 mm.
std::vector<std::pair<double, double>> Vertices(const m4vDbMeshEntity* m) {
  std::vector<std::pair<double, double>> v;
  for (std::size_t i = 1; i < m->sectionX.size(); ++i)
    v.emplace_back(std::round(m->sectionX[i] * 100) / 100, std::round(m->sectionY[i] * 100) / 100);
  return v;
}

class BeamMesh : public BeamProject {
 protected:
  CZAVBeam* Built(CZAVBeam* b) {
    b->ClearEntities();
    b->BuildMesh();
    return b;
  }
  CZAVBeamDef* Def(int kind, int b, int h, int u = 0) {
    return Register(new CZAVBeamDef(kind, b, h, u, 0, 0, 0, 0, 6, 0, NormaliseNewId(0)));
  }
};

}  // namespace

TEST_F(BeamMesh, ARectangleHangsFromTheTopBetweenTheEnds) {
  CZAVBeam* b = Built(Place(Grid(Node(0, 0, 100), Node(6000, 0)), 0, 0, -200));
  auto stretches = Meshes(b, L"m4vDbStretch");
  ASSERT_EQ(stretches.size(), 1u);
  const m4vDbMeshEntity* body = stretches[0];
  EXPECT_EQ(body->GetTrackStart(), m4vPoint3d(0, 0, 3000 + 100 - 300));
  EXPECT_EQ(body->GetTrackEnd(), m4vPoint3d(6000, 0, 3000 - 200 - 300));
  auto v = Vertices(body);
  ASSERT_EQ(v.size(), 4u);
  for (const auto& [x, y] : v) {
    EXPECT_EQ(std::fabs(x), 150);
    EXPECT_EQ(std::fabs(y), 300);
  }
  // The axis runs through the grid line at the top.
  auto axis = Meshes(b, L"m4vDbPolyLine3d");
  ASSERT_EQ(axis.size(), 1u);
  EXPECT_EQ(axis[0]->points[0], m4vPoint3d(0, 0, 3100));
}

TEST_F(BeamMesh, RotationTurnsTheOutlineAboutTheReferencePoint) {
  CZAVBeam* b = Built(Place(Grid(Node(0, 0), Node(6000, 0)), 0, 0, 0, 90.0));
  auto stretches = Meshes(b, L"m4vDbStretch");
  ASSERT_EQ(stretches.size(), 1u);
  for (const auto& [x, y] : Vertices(stretches[0])) {
    EXPECT_EQ(std::fabs(x), 300);
    EXPECT_EQ(std::fabs(y), 150);
  }
}

TEST_F(BeamMesh, ANearlyVerticalGridRunningDownIsOffsetAsRunningUp) {
  CZAVBeam* b = Built(Place(Grid(Node(0, 0), Node(0, -5000)), 100));
  auto stretches = Meshes(b, L"m4vDbStretch");
  ASSERT_EQ(stretches.size(), 1u);
  EXPECT_EQ(stretches[0]->GetTrackStart().x, -100);
  EXPECT_EQ(stretches[0]->GetTrackEnd().x, -100);
}

TEST_F(BeamMesh, ATaperedRectangleKeepsItsTopAndIsNotRotated) {
  CZAVBeam* b = Built(Place(Grid(Node(0, 0), Node(6000, 0)), 0, 0, 0, 30.0, Def(21, 300, 800, 500)));
  auto stretches = Meshes(b, L"m4vDbStretch");
  ASSERT_EQ(stretches.size(), 1u);
  const std::vector<std::pair<double, double>> want = {{150, 0}, {-150, 0}, {-150, -800}, {150, -800},
                                                       {150, 0}, {-150, 0}, {-150, -500}, {150, -500}};
  EXPECT_EQ(Vertices(stretches[0]), want);
  EXPECT_EQ(stretches[0]->GetTrackStart().z, 3000);
}

TEST_F(BeamMesh, AnArcWithRisingEndsIsBuiltInPiecesOfTheSegmentAngle) {
  const int saved = GlobalVariable::s_intCountofArcSegMent;
  GlobalVariable::s_intCountofArcSegMent = 36;
  // 95 degrees about the origin, radius 10000, end 2 raised by 950.
  const double r = 10000, a2 = 95 * 3.14159265358979323846 / 180;
  CZAVBeam* b = Built(Place(Grid(Node(r, 0), Node(r * std::cos(a2), r * std::sin(a2)), Node(0, 0)), 0, 0, 950));
  auto pieces = Meshes(b, L"m4vDbStretch");
  ASSERT_EQ(pieces.size(), 10u);
  EXPECT_NEAR(pieces[0]->GetTrackStart().z, 3000 - 300, 1e-6);
  EXPECT_NEAR(pieces[9]->GetTrackEnd().z, 3000 + 950 - 300, 1e-6);
  EXPECT_NEAR(pieces[1]->GetTrackStart().z - pieces[0]->GetTrackStart().z, 95, 1e-6);
  // The last piece is the 5 degrees left over.
  const m4vPoint3d s = pieces[9]->GetTrackStart(), e = pieces[9]->GetTrackEnd();
  EXPECT_NEAR(std::atan2(s.y, s.x) * 180 / 3.14159265358979323846, 90, 1e-6);
  EXPECT_NEAR(std::atan2(e.y, e.x) * 180 / 3.14159265358979323846, 95, 1e-6);
  GlobalVariable::s_intCountofArcSegMent = saved;
}

TEST_F(BeamMesh, ACircleIsACylinderOnAStraightGridWhoseTopTouchesTheBeamLine) {
  CZAVBeam* b = Built(Place(Grid(Node(0, 0), Node(6000, 0)), 0, 0, 0, 0.0, Def(3, 400, 0)));
  auto cylinders = Meshes(b, L"m4vDbCylinder");
  ASSERT_EQ(cylinders.size(), 1u);
  EXPECT_EQ(cylinders[0]->points[0].z, 3000 - 200);
}

TEST_F(BeamMesh, MissingStoreyDefinitionOrNodeDrawsNothing) {
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)));
  b->SetDefinitionIndex(-1);
  Built(b);
  EXPECT_EQ(b->GetCountofEntities(), 0);
  CZAVBeam loose;
  loose.BuildMesh();
  EXPECT_EQ(loose.GetCountofEntities(), 0);
}

namespace {

// A 500 x 500 column standing at a node, for the support face of haunches.
class TestColumn : public CZAVEntity {
 public:
  int GetKind() const override { return 11; }
};

std::vector<std::vector<m4vPoint3d>> Planes(const CZAVBeam* b) {
  std::vector<std::vector<m4vPoint3d>> out;
  for (auto* m : Meshes(b, L"m4vDbPlaneMesh")) out.push_back(m->points);
  return out;
}

}  // namespace

TEST_F(BeamMesh, AVerticalHaunchAtEnd2StartsAtTheColumnFace) {
  CZAVNode* end = Node(6000, 0);
  CZAVBeam* b = Place(Grid(Node(0, 0), end));
  auto* col = Register(new TestColumn());
  end->AddConnectedID(GetBlockIdIndex(col));
  BeamSupportReaders r;
  r.columnCorners = [](const CZAVEntity*, m4vPoint2d out[4]) {
    out[0] = {5750, -250}, out[1] = {6250, -250}, out[2] = {6250, 250}, out[3] = {5750, 250};
    return true;
  };
  SetBeamSupportReaders(r);
  auto* haunch = Register(new CZAVBeamYDef(NormaliseNewId(0), 0, {1000, 300, 0}));
  ASSERT_EQ(b->SetHaunch(1, GetBlockIdIndex(haunch), 0), 1);
  Built(b);
  const auto planes = Planes(b);
  ASSERT_EQ(planes.size(), 3u) << "two triangular sides and the sloped bottom";
  double minX = 1e9, maxX = -1e9, minZ = 1e9;
  for (const auto& pl : planes)
    for (const auto& p : pl) minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minZ = std::min(minZ, p.z);
  EXPECT_EQ(maxX, 5750) << "from the column face";
  EXPECT_EQ(minX, 4750) << "1000 toward end 1";
  EXPECT_EQ(minZ, 3000 - 600 - 300);
}

TEST_F(BeamMesh, AHorizontalHaunchAtPosition3WidensTheRightSideOfTheGridDirection) {
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)));
  auto* haunch = Register(new CZAVBeamYDef(NormaliseNewId(0), 1, {800, 200, 0, 0, 0, 0}));
  ASSERT_EQ(b->SetHaunch(3, GetBlockIdIndex(haunch), 0), 1);
  Built(b);
  const auto planes = Planes(b);
  ASSERT_FALSE(planes.empty());
  double minY = 1e9, maxY = -1e9;
  for (const auto& pl : planes)
    for (const auto& p : pl) minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  EXPECT_EQ(maxY, -150) << "nothing on the left of the grid direction";
  EXPECT_EQ(minY, -350);
}

namespace {

// The outline of a catalogue section, as the library gives it.
SSCS_Outline Outline(const char* name, double& mcx, double& mcy) {
  SSCS s = SSCS_Query::GetSSCS(name);
  SSCS_Outline loops;
  if (s.IsValid()) s->GetOutline(loops);
  mcx = s.IsValid() ? s->GetMcxMm() : 0;
  mcy = s.IsValid() ? s->GetMcyMm() : 0;
  return loops;
}

}  // namespace

TEST_F(BeamMesh, LibrarySectionsAreChangedAndShiftedByTheirClass) {
  struct Case {
    const char* name;
    bool flip;
    bool byMcx;
  } cases[] = {{"L100x10", true, true}, {"I20a", false, false}};
  for (const Case& c : cases) {
    CZAVBeamDef* d = Def(26, 0, 0);
    d->SetName(CString(c.name));
    CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)), 0, 0, 0, 0.0, d);
    b->ClearEntities();
    b->ReDraw();
    double mcx = 0, mcy = 0;
    const SSCS_Outline loops = Outline(c.name, mcx, mcy);
    ASSERT_FALSE(loops.empty()) << c.name;
    auto bodies = Meshes(b, L"m4vDbStretch");
    ASSERT_EQ(bodies.size(), loops.size()) << c.name;
    const double r = c.byMcx ? mcx : mcy;
    const auto& first = loops[0][1];
    EXPECT_NEAR(bodies[0]->sectionX[2], first.x, 1e-6) << c.name;
    EXPECT_NEAR(bodies[0]->sectionY[2], (c.flip ? -first.y : first.y) - r, 1e-6) << c.name;
  }
}

TEST(BeamLibraryOutlines, FlipAndThreeQuarterTurn) {
  SSCS_Outline loops = {{{10, 20, 0}}};
  FlipOutlineAboutX(loops);
  EXPECT_EQ(loops[0][0].y, -20);
  loops = {{{10, 20, 0}}};
  RotateOutlineThreeQuarters(loops);
  EXPECT_NEAR(loops[0][0].x, 20, 1e-12);
  EXPECT_NEAR(loops[0][0].y, -10, 1e-12);
}

TEST_F(BeamMesh, TheTrussPropertyDisplayColoursTheBeamByItsProperty) {
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)));
  project->AddInsert(b, m4vUniqueID(), m4vMatrix3d());
  std::vector<double> sp(23, 0.0);
  sp[22] = 2;
  b->GetPropertiesRef().emplace_back(CString(L"SpBeam"), sp);
  zavrec::SetTrussPropertyDisplay(true);
  Built(b);
  zavrec::SetTrussPropertyDisplay(false);
  const m4vDbColor c = b->GetReferences()[0]->GetColor();
  EXPECT_EQ(c.colorMethod(), m4vDbColor::kByColor);
  EXPECT_EQ(c.rgb(), RGB(25, 210, 130));
}
