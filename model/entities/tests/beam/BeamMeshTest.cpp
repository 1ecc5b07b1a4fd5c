// The beam's body in its block: which meshes, with which ends and section points.
#include <VGlobals.h>
#include <m4vEntities.h>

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
