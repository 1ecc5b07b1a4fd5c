// Load entity: stored form by version, parameters, list position, slab footprints, shape
// names, the data model with merge mapping, the creator and the rebuild of node loads.
#include <cmath>
#include <map>
#include <memory>

#include <ZAVNode.h>
#include <core/LoadCreators.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <zavND/elements.h>
#include <zavND/project.h>

#include "IndexRemapForTests.h"
#include "beam/BeamTestSupport.h"

namespace {

using zavtest::Load;
using zavtest::Store;

class LoadTest : public beamtest::BeamProject {
 protected:
  CZAVLoadDef* SlabDef(int shape, double b, double h) {
    const double v[7] = {double(shape), 5.0, b, h, 0, 0, 0};
    return Register(new CZAVLoadDef(65, NormaliseNewId(0), v));
  }
  CZAVLoad* NewLoad(CZAVEntity* target, CZAVEntity* def, int loadCase) {
    return AddLoad(floor, 0, loadCase, def ? GetBlockIdIndex(def) : -1, target ? GetBlockIdIndex(target) : -1, 1);
  }
};

// The stored form as a writer of an older version left it.
vDrawBinaryData OlderStream(CZAVLoad& shell, int version, const double params[5], int pathPoints, unsigned node) {
  vDrawBinaryData b;
  m4vSerializeFilter f(&b, true, version);
  shell.m4vDbBlockMesh::Serialize_basic(f);
  shell.CZAVEntity::Serialize(f);
  f << std::int32_t(7) << std::int32_t(50) << std::int32_t(6) << std::int32_t(160) << 0.3 << std::int32_t(0)
    << std::int32_t(1234) << std::int32_t(2);
  if (version >= 9) {
    f << std::int32_t(5);
    f.WriteBytes(params, 40);
  }
  if (version >= 15) {
    std::vector<zavND::clsPoint3d> pts(static_cast<size_t>(pathPoints), zavND::clsPoint3d{1, 2, 3});
    f << std::int32_t(pathPoints);
    if (pathPoints > 0) f.WriteBytes(pts.data(), pts.size() * 24);
  }
  if (version >= 101) {
    f << std::uint32_t(40) << std::uint32_t(41);
    if (params[0] > 0.5) f << node;
  }
  return b;
}

TEST(LoadStoredForm, VersionGates) {
  struct Case { int version; bool params; bool path; bool indexes; };
  const Case cases[] = {{8, false, false, false}, {14, true, false, false}, {100, true, true, false},
                        {101, true, true, true}};
  const double params[5] = {12.0, 1, 2, 3, 4};
  for (const Case& c : cases) {
    CZAVLoad shell, dst;
    auto bytes = OlderStream(shell, c.version, params, 2, 77);
    ASSERT_TRUE(Load(dst, bytes, c.version)) << c.version;
    int element, def, lc;
    dst.GetTypeInfo(element, def, lc);
    EXPECT_EQ(element, 1234);
    EXPECT_EQ(def, 7);
    EXPECT_EQ(lc, 2);
    int gap, head;
    double angle;
    dst.GetArrowSettings(gap, head, angle);
    EXPECT_EQ(head, 160);
    double p[5];
    dst.GetParams5(p);
    EXPECT_EQ(p[0], c.params ? 12.0 : 0.0) << c.version;
    EXPECT_EQ(dst.GetRecord().MovingLoadVertexVect.size(), c.path ? 2u : 0u) << c.version;
    EXPECT_EQ(dst.GetTargetIndex(), c.indexes ? 41u : CZAVLoad::kNone) << c.version;
    EXPECT_EQ(dst.GetGridIndex(), c.indexes ? 77 : -1) << c.version;
  }
}

TEST(LoadStoredForm, RoundTripAndNoNodeIndexForSmallP0) {
  CZAVLoad src;
  src.SetLoadCase(10005);
  src.SetTargetIndex(9);
  src.SetGridIndex(33);
  const double p[5] = {0.5, -2.5, 3, 4, 5};
  src.SetParams5(p);
  src.SetMovingLoadVertices({{1, 2, 3}, {4, 5, 6}});
  src.SetComputeOnly(1);
  CZAVLoad dst;
  auto bytes = Store(src);
  ASSERT_TRUE(Load(dst, bytes));
  EXPECT_EQ(dst.GetLoadCase(), 10005);
  EXPECT_EQ(dst.GetTargetIndex(), 9u);
  EXPECT_EQ(dst.GetGridIndex(), -1);  // p0 0.5 writes no reference node
  EXPECT_EQ(dst.GetRecord().MovingLoadVertexVect, src.GetRecord().MovingLoadVertexVect);
  EXPECT_EQ(dst.GetComputeOnly(), 1);
  EXPECT_EQ(dst.GetReserved(), 50);
}

TEST(LoadStoredForm, LongParameterListKeepsFiveAndDamagedPathFails) {
  CZAVLoad shell;
  {
    vDrawBinaryData b;
    m4vSerializeFilter f(&b, true, 101);
    shell.m4vDbBlockMesh::Serialize_basic(f);
    shell.CZAVEntity::Serialize(f);
    f << std::int32_t(7) << std::int32_t(50) << std::int32_t(5) << std::int32_t(150) << 0.2 << std::int32_t(0)
      << std::int32_t(1) << std::int32_t(1);
    const double seven[7] = {0, 1, 2, 3, 4, 5, 6};
    f << std::int32_t(7);
    f.WriteBytes(seven, sizeof seven);
    f << std::int32_t(0) << std::uint32_t(1) << std::uint32_t(2);
    CZAVLoad dst;
    ASSERT_TRUE(Load(dst, b, 101));
    double p[5];
    dst.GetParams5(p);
    EXPECT_EQ(p[4], 4.0);
    EXPECT_EQ(dst.GetTargetIndex(), 2u);
  }
  {
    vDrawBinaryData b;
    m4vSerializeFilter f(&b, true, 101);
    shell.m4vDbBlockMesh::Serialize_basic(f);
    shell.CZAVEntity::Serialize(f);
    f << std::int32_t(7) << std::int32_t(50) << std::int32_t(5) << std::int32_t(150) << 0.2 << std::int32_t(0)
      << std::int32_t(1) << std::int32_t(1) << std::int32_t(0) << std::int32_t(1 << 30);
    CZAVLoad dst;
    EXPECT_FALSE(Load(dst, b, 101));
    EXPECT_TRUE(dst.GetRecord().MovingLoadVertexVect.empty());
  }
}

TEST(LoadParams, Rounding) {
  CZAVLoad l;
  const double p[5] = {12.9, -2.5, 2.5, 44.5, -0.4};
  l.SetParams5(p);
  int a, b, c, d, e;
  double r;
  l.GetParams3(a, b, c, r);
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, -3);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(r, 45.0);
  l.GetParams4(a, b, c, d, e);
  EXPECT_EQ(a, 13);
  EXPECT_EQ(b, -3);
  EXPECT_EQ(e, 0);
  EXPECT_EQ(l.GetRefNodeId(), 13);
}

TEST(LoadShapeNames, KnownAndEmpty) {
  EXPECT_EQ(GetLoadShapeName(1), CString(L"均布"));
  EXPECT_EQ(GetLoadShapeName(74), CString(L"楼板集中力"));
  EXPECT_EQ(GetLoadShapeName(80), CString(L"面外梯形荷载(沿墙)"));
  for (int code : {9, 62, 78}) EXPECT_TRUE(GetLoadShapeName(code).IsEmpty()) << code;
}

TEST_F(LoadTest, CreatorListsTheLoadOnItsTargetAndStartsHidden) {
  CZAVNode* n = Node(0, 0);
  CZAVLoad* l = NewLoad(n, SlabDef(4, 0, 0), 1);
  EXPECT_EQ(l->GetElementID(), n->GetID());
  EXPECT_TRUE(n->FindLoad(GetBlockIdIndex(l)));
  EXPECT_FALSE(l->GetState() & kDbShown);
  EXPECT_EQ(l->GetShapeCode(), 4);
  CZAVLoad* orphan = NewLoad(nullptr, nullptr, 78);
  EXPECT_EQ(orphan->GetTargetIndex(), CZAVLoad::kNone);
}

TEST_F(LoadTest, ListPositionCountsUpToTheLoad) {
  CZAVNode* n = Node(0, 0);
  CZAVLoadDef* def = SlabDef(4, 0, 0);
  CZAVLoad* first = NewLoad(n, def, 1);
  CZAVLoad* second = NewLoad(n, def, 2);
  NewLoad(n, def, 1);
  EXPECT_EQ(first->GetListPosition(), 1);
  EXPECT_EQ(second->GetListPosition(), 2);
  CZAVLoad placing(floor, 0, GetBlockIdIndex(n), GetBlockIdIndex(def), 1);
  EXPECT_EQ(placing.GetListPosition(), 4);
  CZAVLoad custom(floor, 0, GetBlockIdIndex(n), GetBlockIdIndex(def), 10005);
  EXPECT_EQ(custom.GetListPosition(), 0);
}

TEST_F(LoadTest, SetParams5FindsTheNodeOrKeepsTheOldOne) {
  CZAVNode* n = Node(0, 0);
  CZAVLoad l;
  l.SetGridIndex(5);
  const double unknown[5] = {987654, 0, 0, 0, 0};
  l.SetParams5(unknown);
  EXPECT_EQ(l.GetGridIndex(), 5);
  const double known[5] = {double(n->GetID()), 0, 0, 0, 0};
  l.SetParams5(known);
  EXPECT_EQ(l.GetGridIndex(), GetBlockIdIndex(n));
}

TEST_F(LoadTest, SlabFootprints) {
  CZAVNode* n = Node(1000, 2000);
  CZAVLoad* point = NewLoad(n, SlabDef(74, 0.4, 0.2), 1);
  const double p[5] = {double(n->GetID()), 0, 0, 0, 0};
  point->SetParams5(p);
  int count = 0;
  double x[4], y[4];
  point->GetSlabPointLoadOutline(count, x, y);
  ASSERT_EQ(count, 4);
  const double ex[4] = {-200, -200, 200, 200}, ey[4] = {100, -100, -100, 100};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(x[k], 1000 + ex[k], 1e-9);
    EXPECT_NEAR(y[k], 2000 + ey[k], 1e-9);
  }
  point->GetSlabPointLoadOutline(count, nullptr, y);
  EXPECT_EQ(count, 4);

  CZAVLoad* line = NewLoad(n, SlabDef(71, 0.2, 0), 1);
  const double q[5] = {double(n->GetID()), 0, 0, 1000, 0};
  line->SetParams5(q);
  line->GetSlabLineLoadOutline(count, x, y);
  EXPECT_EQ(count, 4);
  EXPECT_NEAR(y[0], 2100, 1e-9);  // A+, B+, B-, A-
  EXPECT_NEAR(x[1], 2000, 1e-9);
  EXPECT_NEAR(y[2], 1900, 1e-9);
  EXPECT_NEAR(x[3], 1000, 1e-9);
}

TEST_F(LoadTest, DataModelRoundTripWithMergeMapping) {
  CZAVNode* n = Node(0, 0);
  CZAVLoadDef* def = SlabDef(4, 0, 0);
  CZAVLoad* l = NewLoad(n, def, 3);
  std::unique_ptr<zavND::CZavData_Load> data(l->ToDataModel());
  EXPECT_EQ(data->GetLoadType(), 3);
  EXPECT_EQ(data->GetDefidNew(), static_cast<unsigned>(GetBlockIdIndex(def)));
  enttest::Remap map;
  map.m[static_cast<unsigned>(GetBlockIdIndex(n))] = 900;
  CZAVLoad merged;
  EXPECT_EQ(merged.ReadFromDataMapped(data.get(), &map), 1);
  EXPECT_EQ(merged.GetTargetIndex(), 900u);
  EXPECT_EQ(merged.GetDefinitionIndex(), GetBlockIdIndex(def));
  EXPECT_EQ(merged.GetDefinitionID(), def->GetID());
  EXPECT_EQ(merged.ReadFromData(nullptr), 0);
}

TEST_F(LoadTest, NodeRebuildsItsLoadsFromTheDataProject) {
  CZAVNode* n = Node(0, 0);
  CZAVLoadDef* def = SlabDef(4, 0, 0);
  zavND::CZavProj proj;
  zavND::CZavData_Load rec(500, 1, 0, 0);
  rec.GetDataRef().LoadType = 2;
  rec.SetDefidNew(static_cast<unsigned>(GetBlockIdIndex(def)));
  proj.AddEntity(&rec, 0, 0);
  zavND::CZavData_Node* data = n->ToDataModel();
  data->GetLoadListRef() = {500, 501};
  zavND::CZavData_Node* owned = static_cast<zavND::CZavData_Node*>(proj.AddEntity(data, 0, 0));
  delete data;
  n->AfterReadFromData(1, owned);
  ASSERT_EQ(n->GetLoadList()->size(), 1u);  // 501 has no record
  CZAVLoad* made = GetLoadByIndex(n, n->GetLoadList()->front());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetLoadCase(), 2);
  EXPECT_EQ(made->GetElementID(), n->GetID());
}

}  // namespace
