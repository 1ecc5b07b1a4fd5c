// Mesh appenders added for curved and tapered bodies, and the read-back of sweeps.
#include <cmath>

#include "test_support.h"

namespace {
// A block whose redraw runs one appender given by the test.
class MeshBlock : public m4vDbBlockMesh {
 public:
  static vDrawRxClass* desc() {
    static vDrawRxClass* c = newM4vRxClass(L"MeshTestBlock", m4vDbBlockMesh::desc(), &Create, L"", 0);
    return c;
  }
  vDrawRxClass* isA() const override { return desc(); }
  static vDrawRxObjectPtr Create() { return vDrawRxObjectPtr(new MeshBlock()); }
  std::function<void(MeshBlock*)> draw;
  void ReDraw() override {
    if (draw) draw(this);
  }
};

const double kBoxX[] = {0, 50, -50, -50, 50, 25, -25, -25, 25};
const double kBoxY[] = {0, 0, 0, -100, -100, 0, 0, -60, -60};
}  // namespace

using Meshes = Framework;

TEST_F(Meshes, EachAppenderRecordsItsKindAndRefusesBadInput) {
  MeshBlock b;
  m4vUniqueID layer(3);
  double one[] = {0};
  const double h[] = {1000}, w[] = {10}, sill[] = {900}, off[] = {5};
  struct Case {
    const char* what;
    std::function<vDrawDbEntity*()> append;
    const wchar_t* cls;  // null: refused
  } cases[] = {
      {"variable stretch", [&] { return b.AppendVariableStrecthMesh(9, kBoxX, kBoxY, {0, 0, 0}, {1000, 0, 0}, true, short(3), layer); }, L"m4vDbStretch"},
      {"vertical variable stretch", [&] { return b.AppendVariableStrecthMesh(9, kBoxX, kBoxY, {0, 0, 0}, {0, 0, 3000}, 0, layer); }, L"m4vDbVerticalStretch"},
      {"variable stretch, odd outlines", [&] { return b.AppendVariableStrecthMesh(8, kBoxX, kBoxY, 0, 0, 0, 1, 0, 0, 0, layer); }, nullptr},
      {"rotate mesh", [&] { return b.AppendRotateMesh(5, kBoxX, kBoxY, 0, 0, 0, 5000, 30, 90, -1, 30, layer); }, L"m4vDbRotateMesh"},
      {"rotate mesh, no section", [&] { return b.AppendRotateMesh(1, one, one, 0, 0, 0, 5000, 30, 90, -1, 30, layer); }, nullptr},
      {"ring cylinder", [&] { return b.AppendRingCylinder(1, 2, 3, 1, 2, 3, 250, 200, 0, 0, 0, 0, 0, -9000, -1, 0, layer); }, L"m4vDbRingCylinder"},
      {"ring cylinder, inner not inside", [&] { return b.AppendRingCylinder(0, 0, 0, 0, 0, 0, 200, 250, 0, 0, 0, 0, 0, -9000, -1, 0, layer); }, nullptr},
      {"arc mesh", [&] { return b.AppendArcMesh({0, 0, 0}, 6000, 0, 90, 3000, 0, -1, layer); }, L"m4vDbArcMesh"},
      {"arc mesh ex", [&] { return b.AppendArcMeshEx({0, 0, 0}, 6000, 0, 90, 3000, 3200, 0, 100, -1, layer); }, L"m4vDbArcMesh"},
      {"arc mesh with holes", [&] { return b.AppendArcMeshWithHoleEx({0, 0, 0}, 6000, 0, 90, 3000, 3000, 0, 0, 1, h, w, sill, off, -1, layer); }, L"m4vDbArcMesh"},
      {"arc mesh, no radius", [&] { return b.AppendArcMesh({0, 0, 0}, 0, 0, 90, 3000, 0, -1, layer); }, nullptr},
      {"plane with a flag", [&] { double x[] = {0, 1, 1}, y[] = {0, 0, 1}, z[] = {0, 0, 0}; return b.AppendPlaneEx(3, x, y, z, layer, 1); }, L"m4vDbPlaneMesh"},
      {"plane with a hole", [&] { double x[] = {0, 1000, 1000, 0}, y[] = {0, 0, 0, 0}, z[] = {0, 0, 3000, 3000}; return b.AppendPlaneWithHoleEx(x, y, z, 200, 900, 1200, 600, layer, 0); }, L"m4vDbPlaneMesh"},
      {"plane with a hole past its edge", [&] { double x[] = {0, 1000, 1000, 0}, y[] = {0, 0, 0, 0}, z[] = {0, 0, 3000, 3000}; return b.AppendPlaneWithHoleEx(x, y, z, 600, 900, 1200, 600, layer, 0); }, nullptr},
      {"frustum", [&] { return b.AppendFrustum(6000, 6100, {0, 0, 0}, {0, 0, 2100}, 10, 20, 0.0, 0, layer); }, L"m4vDbFrustum"},
      {"frustum, no radius", [&] { return b.AppendFrustum(0, 0, {0, 0, 0}, {0, 0, 2100}, 10, 20, 0.0, 0, layer); }, nullptr},
  };
  for (const auto& c : cases) {
    int before = b.GetCountofEntities();
    vDrawDbEntity* e = c.append();
    if (!c.cls) {
      EXPECT_EQ(e, nullptr) << c.what;
      EXPECT_EQ(b.GetCountofEntities(), before) << c.what;
      continue;
    }
    ASSERT_NE(e, nullptr) << c.what;
    EXPECT_EQ(e->getClassName(), CString(c.cls)) << c.what;
    EXPECT_EQ(e->GetLayerId(), layer) << c.what;
    EXPECT_EQ(b.GetEntities(before), e) << c.what;
    std::vector<std::vector<m4vPoint3d>> outl;
    e->GetOutlines(outl);
    EXPECT_FALSE(outl.empty()) << c.what;
  }
  b.ClearEntities();
}

TEST_F(Meshes, VariableStretchKeepsBothOutlinesAndReadsBackItsStart) {
  MeshBlock b;
  auto* m = m4vDbMeshEntity::cast(b.AppendVariableStrecthMesh(9, kBoxX, kBoxY, {0, 0, 0}, {1000, 0, 0}, 1, m4vUniqueID()));
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->IsExtrusion());
  EXPECT_TRUE(m->IsVariable());
  auto sec = m->GetSectionVertexes();
  ASSERT_EQ(sec.size(), 4u);
  EXPECT_DOUBLE_EQ(sec[2].y, -100);
  // Path along +X: section x goes to -Y (left of the path is +Y, x positive to the left).
  auto end = m->SectionAt(m->GetTrackEnd(), true);
  ASSERT_EQ(end.size(), 4u);
  EXPECT_NEAR(end[2].z, -60, 1e-9);
  EXPECT_NEAR(end[2].x, 1000, 1e-9);
  b.ClearEntities();
}

TEST_F(Meshes, SweepsReadBackThroughTheInsertTransform) {
  auto* b = new MeshBlock();
  b->draw = [](MeshBlock* self) {
    double x[] = {0, 0, 100, 100, 0}, y[] = {0, 0, 0, 100, 100};
    self->AppendStrecthMesh(5, x, y, m4vPoint3d(0, 0, 0), m4vPoint3d(0, 0, 3000), 0, m4vUniqueID());
    double px[] = {0, 100, 100, 0}, py[] = {0, 0, 100, 100};
    self->AppendPyramid(4, px, py, 0, m4vPoint3d(50, 50, -500), m4vUniqueID());
  };
  db->GetBlocktable()->Add(b);
  auto* ins = Place(b, 1000, 2000);
  ASSERT_EQ(b->GetCountofEntities(), 2);

  auto* vs = m4vDbMeshEntity::cast(b->GetEntities(0));
  ASSERT_EQ(vs->getClassName(), CString(L"m4vDbVerticalStretch"));
  EXPECT_DOUBLE_EQ(vs->GetHeight(), 3000);
  auto v = vs->GetVertexes();
  ASSERT_EQ(v.size(), 4u);
  m4vPoint3d first = ins->GetMatrix().Apply(v[0]);
  EXPECT_DOUBLE_EQ(first.x, 1000);
  EXPECT_DOUBLE_EQ(first.y, 2000);

  auto* py = m4vDbMeshEntity::cast(b->GetEntities(1));
  ASSERT_EQ(py->getClassName(), CString(L"m4vDbPyramid"));
  auto pv = py->GetVertexes();
  ASSERT_EQ(pv.size(), 5u);
  m4vPoint3d apex = ins->GetMatrix().Apply(pv.back());
  EXPECT_DOUBLE_EQ(apex.x, 1050);
  EXPECT_DOUBLE_EQ(apex.z, -500);
}

TEST_F(Meshes, CurvedMeshesArePickedByTheirOutlineAndSurviveACopy) {
  auto* b = new MeshBlock();
  b->draw = [](MeshBlock* self) { self->AppendFrustum(5000, 5000, {0, 0, 0}, {0, 0, 3000}, 0, 90, 0.0, 0, m4vUniqueID()); };
  db->GetBlocktable()->Add(b);
  auto* ins = Place(b, 0, 0);
  // A point on the arc at 45 degrees picks it; the centre does not.
  zavplat::Answer on;
  on.kind = zavplat::AnswerKind::Pick;
  on.pickShape = zavplat::PickShape::Point;
  on.coords = {5000 * std::cos(M_PI / 4), 5000 * std::sin(M_PI / 4)};
  on.code = 50;
  zavplat::Answer off = on;
  off.coords = {0, 0};
  Push(on);
  Push(off);
  int key = 0;
  std::vector<vDrawDbEntity*> picked;
  std::vector<m4vPoint3d> pts;
  m4vInterfaceMgr::PickSCObject(key, picked, pts, nullptr, L"pick");
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], ins);
  m4vInterfaceMgr::PickSCObject(key, picked, pts, nullptr, L"pick");
  EXPECT_TRUE(picked.empty());

  auto copy = b->GetEntities(0)->clone();
  auto* f = m4vDbMeshEntity::cast(copy.get());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->getClassName(), CString(L"m4vDbFrustum"));
  EXPECT_EQ(f->params, m4vDbMeshEntity::cast(b->GetEntities(0))->params);
}

TEST_F(Meshes, PlaneHoleIsPlacedAlongTheBottomEdgeAndUp) {
  MeshBlock b;
  double x[] = {0, 1000, 1000, 0}, y[] = {0, 0, 0, 0}, z[] = {0, 0, 3000, 3000};
  auto* m = m4vDbMeshEntity::cast(b.AppendPlaneWithHoleEx(x, y, z, 200, 900, 1200, 600, m4vUniqueID(), 0));
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->loopCounts, (std::vector<int>{4, 4}));
  EXPECT_DOUBLE_EQ(m->points[4].x, 200);
  EXPECT_DOUBLE_EQ(m->points[4].z, 900);
  EXPECT_DOUBLE_EQ(m->points[6].x, 800);
  EXPECT_DOUBLE_EQ(m->points[6].z, 2100);
  b.ClearEntities();
}
