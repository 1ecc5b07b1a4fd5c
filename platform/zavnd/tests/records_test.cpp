#include <gtest/gtest.h>
#include <zavND/zavND.h>

#include <memory>

using namespace zavND;

namespace {

template <class T>
std::unique_ptr<T> CloneAs(const T& o) {
  std::unique_ptr<CZavData_Base> c(o.Clone());
  T* t = T::Cast(c.get());
  EXPECT_NE(t, nullptr);
  c.release();
  return std::unique_ptr<T>(t);
}

TEST(RecordDefaults, BeamRecordStartsWithNoLinks) {
  clsAppBeam r;
  EXPECT_EQ(r.GrididNew, kNoIdNew);
  EXPECT_EQ(r.JGidNew, kNoIdNew);
  EXPECT_EQ(r.YZGJidNew, kNoIdNew);
  for (IdNew h : r.BeamYidNew) EXPECT_EQ(h, kNoIdNew);
  EXPECT_EQ(r.EA, 0);
  EXPECT_DOUBLE_EQ(r.AG, 0.0);
  clsDefCol c;
  EXPECT_EQ(c.kind, 1);
  EXPECT_EQ(c.B, 500);
  EXPECT_EQ(c.H, 500);
  EXPECT_EQ(c.M, 6);
  EXPECT_FALSE(c.HasColList());
  clsZrc z;
  EXPECT_EQ(z.Value5, -1);
  EXPECT_EQ(z.Height, 3000);
  clsGlobalOtherInfo g;
  EXPECT_EQ(g.MaxID, 1000);
  EXPECT_EQ(g.DE, 50);
  EXPECT_EQ(g.GroupCount, 38);
  EXPECT_EQ(g.ExtraGroupIndex, kNoIdNew);
  EXPECT_FALSE(g.ListA.has_value());
}

TEST(CloneKeepsEveryField, Beam) {
  CZavData_Beam b(7, 70, 3, 30);
  b.SetDefidNew(9);
  b.SetDefID(90);
  clsAppBeam& r = b.GetDataRef();
  r.GridID = 11; r.EA = -50; r.EZ1 = 100; r.EZ2 = -200; r.AG = 12.5;
  r.GrididNew = 21; r.JGidNew = 22; r.YZGJidNew = 23;
  r.BeamYidNew[0] = 31; r.BeamYidNew[3] = 34;
  r.LoadList = {41, 42};
  b.AddProperty(CProperty(CString(L"SpBeam"), std::vector<double>{1, 2}));
  b.SetState(kStateChanged);
  int slot = 0;
  b.SetTmpPtr(&slot);

  auto c = CloneAs(b);
  EXPECT_EQ(c->GetidNew(), 7u);
  EXPECT_EQ(c->GetID(), 70);
  EXPECT_EQ(c->GetLayeridNew(), 3u);
  EXPECT_EQ(c->GetLayerID(), 30);
  EXPECT_EQ(c->GetDefidNew(), 9u);
  EXPECT_EQ(c->GetDefID(), 90);
  EXPECT_EQ(c->GetGridID(), 11);
  EXPECT_EQ(c->GetEA(), -50);
  EXPECT_EQ(c->GetEZ1(), 100);
  EXPECT_EQ(c->GetEZ2(), -200);
  EXPECT_DOUBLE_EQ(c->GetAG(), 12.5);
  EXPECT_EQ(c->GetGrididNew(), 21u);
  EXPECT_EQ(c->GetJGidNew(), 22u);
  EXPECT_EQ(c->GetYZGJidNew(), 23u);
  EXPECT_EQ(c->GetBeamYidNewByIdx(0), 31u);
  EXPECT_EQ(c->GetBeamYidNew(1), kNoIdNew);
  EXPECT_EQ(c->GetBeamYidNewByIdx(3), 34u);
  EXPECT_EQ(c->GetBeamYidNew(4), kNoIdNew);
  EXPECT_EQ(c->GetLoadListRef(), (std::vector<IdNew>{41, 42}));
  ASSERT_EQ(c->GetPropertyCnt(), 1);
  EXPECT_EQ(c->GetProperty(0)->GetDataVect(), (std::vector<double>{1, 2}));
  EXPECT_EQ(c->GetState(kStateChanged), 1);
  EXPECT_EQ(c->GetTmpPtr(), &slot);
  EXPECT_FALSE(c->IsOwned());
  // The clone is independent of the original.
  c->GetDataRef().LoadList.push_back(43);
  EXPECT_EQ(b.GetLoadListRef().size(), 2u);
}

TEST(CloneKeepsEveryField, AxisGridNodeLoad) {
  CZavData_Axis3D a(1, 10, 2, 20);
  a.GetDataRef().Node1ID = -5;
  a.GetDataRef().Name = CString(L"A");
  a.GetDataRef().Labels.push_back({1, 2, 300, 45, CString(L"A")});
  a.GetDataRef().Segments.push_back({0, 0, 10, 10});
  a.GetDataRef().GridList = {4, 5};
  a.SetPt1(1, 2, 3);
  a.SetPt2(4, 5, 6);
  auto ac = CloneAs(a);
  EXPECT_EQ(ac->GetKind(), kKindAxis3D);
  EXPECT_EQ(ac->IsArc(), 1);
  EXPECT_TRUE(ac->GetName() == CString(L"A"));
  EXPECT_DOUBLE_EQ(ac->GetDataRef().Labels[0].radius, 300);
  EXPECT_DOUBLE_EQ(ac->GetDataRef().Segments[0].x2, 10);
  EXPECT_EQ(ac->GetDataRef().GridList.size(), 2u);
  EXPECT_DOUBLE_EQ(ac->GetPt2().z, 6);
  EXPECT_EQ(CZavData_Axis::Cast(ac.get()), nullptr);

  CZavData_Grid g(8, 80, 2, 20);
  g.GetDataRef().Node1idNew = 1;
  g.GetDataRef().Node2idNew = 2;
  g.GetDataRef().CenidNew = 3;
  g.GetDataRef().ConnectedEnt = {7};
  g.GetDataRef().ConnectedSlab = {9};
  auto gc = CloneAs(g);
  EXPECT_EQ(gc->IsArc(), 1);
  EXPECT_EQ(gc->GetConnectedSlabRef(), (std::vector<IdNew>{9}));

  CZavData_Node n(1, 10, 2, 20);
  n.SetX(1.5); n.SetY(-2.5); n.SetEon(300);
  n.GetGJListRef() = {8};
  n.GetLoadListRef() = {12};
  auto nc = CloneAs(n);
  EXPECT_DOUBLE_EQ(nc->GetX(), 1.5);
  EXPECT_DOUBLE_EQ(nc->GetY(), -2.5);
  EXPECT_EQ(nc->GetEon(), 300);
  EXPECT_EQ(nc->GetGJListRef(), (std::vector<IdNew>{8}));
  EXPECT_EQ(nc->GetLoadListRef(), (std::vector<IdNew>{12}));

  CZavData_Load l(5, 50, 2, 20);
  clsAppLoad& lr = l.GetDataRef();
  lr.ElementidNew = 7; lr.ElementID = 70; lr.LoadType = -10003;
  lr.FPara[4] = 2.5;
  lr.MovingLoadVertexVect = {{1, 2, 3}};
  lr.NodeidNew = 1;
  auto lc = CloneAs(l);
  EXPECT_EQ(lc->GetElementidNew(), 7u);
  EXPECT_EQ(lc->GetElementID(), 70);
  EXPECT_EQ(lc->GetLoadType(), -10003);
  EXPECT_DOUBLE_EQ(lc->GetFPara()[4], 2.5);
  EXPECT_EQ(lc->GetMovingLoadVertexVect()[0], (clsPoint3d{1, 2, 3}));
  EXPECT_EQ(lc->GetNodeidNew(), 1u);
}

TEST(CloneKeepsEveryField, StoreysAndDefinitions) {
  CZavData_Bzc s(4, 40);
  s.GetDataRef().Dead = 6.5;
  s.GetDataRef().DataVect[29] = 7;
  s.GetDataRef().ZrcList = {5};
  s.ResizeGj(kKindBeam, 3, 1);
  auto sc = CloneAs(s);
  EXPECT_DOUBLE_EQ(sc->GetDead(), 6.5);
  EXPECT_EQ(sc->GetDataVect()[29], 7);
  EXPECT_EQ(*sc->GetZrcListPtr(), (std::vector<IdNew>{5}));
  ASSERT_NE(sc->GetGjPtr(kKindBeam), nullptr);
  EXPECT_EQ(sc->GetGjPtr(kKindBeam)->size(), 3u);

  CZavData_Zrc z(5, 50);
  z.GetDataRef().Level = 3000;
  z.SetName(CString(L"楼层1"));
  auto zc = CloneAs(z);
  EXPECT_EQ(zc->GetLevel(), 3000);
  EXPECT_TRUE(zc->GetName() == CString(L"楼层1"));

  CZavDataDef_Beam d(6, 60);
  d.SetName(CString(L"B1"));
  d.GetDataRef().kind = 26;
  d.GetDataRef().SetParamList(3, std::vector<int>{1, 2, 3}.data());
  d.GetDataRef().SetColList({clsDefCol()}, {{2.5}});
  auto dc = CloneAs(d);
  EXPECT_EQ(dc->GetKind(), kKindBeam);
  EXPECT_NE(CZavDataDef_Col::Cast(dc.get()), nullptr);
  EXPECT_EQ(dc->GetK(), 26);
  EXPECT_EQ(dc->GetPara(), 3);
  EXPECT_EQ(dc->Equal(&d, 0), 1);

  CZavDataDef_Wall w(7, 70);
  w.GetDataRef().SetValues(31, 250, -6, 12, 14, 600.0);
  w.GetDataRef().Cols.resize(2);
  auto wc = CloneAs(w);
  EXPECT_EQ(wc->GetT(), 250);
  EXPECT_EQ(wc->GetM(), 6);
  EXPECT_EQ(wc->GetDataRef().IsMaterialSignClear(), 0);
  EXPECT_EQ(wc->GetDataRef().Cols.size(), 2u);
  EXPECT_EQ(wc->Equal(&w, 0), 1);

  CZavDataDef_Load ld(8, 80);
  ld.GetDataRef().Kind = 12;
  ld.GetDataRef().Val[6] = 3.25;
  auto ldc = CloneAs(ld);
  EXPECT_DOUBLE_EQ(ldc->GetDataRef().Val[6], 3.25);
  EXPECT_EQ(ldc->Equal(&ld, 0), 1);
  EXPECT_EQ(ldc->Equal(&d, 0), 0);
}

TEST(Properties, TypesAndNamedLookup) {
  CZavData_Node n(1, 1, 2, 2);
  CProperty old(CString(L"hntdj"), 30.0);
  old.SetType(4);
  n.AddProperty(CProperty(CString(L"CustomName"), CString(L"x")));
  n.AddProperty(old);
  n.AddProperty(CProperty(CString(L"support"), 1));
  EXPECT_EQ(n.GetPropertyCnt(), 3);
  const CProperty* p = n.GetProperty(CString(L"HNTDJ"));
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->IsReal());
  EXPECT_DOUBLE_EQ(p->GetDoubleVal(), 30.0);
  EXPECT_EQ(n.GetProperty(CString(L"support"))->GetIntVal(), 1);
  EXPECT_EQ(n.GetProperty(5), nullptr);
  EXPECT_EQ(n.GetProperty(CString(L"none")), nullptr);

  CZavDataDef_Col d(1, 1);
  EXPECT_TRUE(d.GetCustomName() == CString());
  d.AddProperty(CProperty(CString(L"customname"), CString(L"柱A")));
  EXPECT_TRUE(d.GetCustomName() == CString(L"柱A"));
}

TEST(GridRecord, InlineOperations) {
  clsAppGrid g;
  EXPECT_FALSE(g.IsArc());
  EXPECT_TRUE(g.IsCircle());  // both ends unset
  g.Node1idNew = 1; g.Node2idNew = 2; g.Node1ID = 10; g.Node2ID = 20;
  EXPECT_FALSE(g.IsCircle());
  g.Reverse();
  EXPECT_EQ(g.Node1idNew, 2u);
  EXPECT_EQ(g.Node1ID, 20);
  EXPECT_EQ(g.AddMemberIdNew(5), 1);
  EXPECT_EQ(g.AddMemberIdNew(5), 0);
  EXPECT_EQ(g.ConnectedEnt.size(), 1u);
}

struct LoadReverseCase {
  double v[7];
  double x;
  int flag;
  int result;
  double after[7];
};

TEST(LoadDefinition, ReverseOnMember) {
  const LoadReverseCase cases[] = {
      {{2, 5, 1000}, 6000, 0, 1, {3, 5, 1000}},
      {{4, 10, 2000}, 6000, 0, 1, {4, 10, 4000}},
      {{4, 10, 7000}, 6000, 0, 0, {4, 10, 7000}},
      {{24, 10, 7000}, 6000, 0, 0, {24, -10, 7000}},
      {{64, 10, 1000}, 6000, 0, 1, {64, -10, 5000}},
      {{10, 1, 1000, 500}, 6000, 0, 1, {10, 1, 4000, 500}},
      {{11, 10, 20, 1000, 2000}, 6000, 0, 1, {11, 20, 10, 3000, 2000}},
      {{75, 1, 2, 3}, 6000, 0, 1, {75, -1, -2, 3}},
      {{75, 1, 2, 3}, 6000, 1, 1, {75, 1, 2, 3}},
      {{1, 5}, 6000, 0, 0, {1, 5}},
  };
  for (const auto& c : cases) {
    clsDefLoad d;
    d.Kind = 12;
    std::copy(c.v, c.v + 7, d.Val);
    EXPECT_EQ(d.ReverseOnMember(c.x, c.flag), c.result) << c.v[0];
    for (int i = 0; i < 7; ++i) EXPECT_DOUBLE_EQ(d.Val[i], c.after[i]) << c.v[0] << " value " << i;
  }
  clsDefLoad node;
  node.Kind = -1;
  node.Val[0] = 2.4;
  EXPECT_EQ(node.GetShapeCode(), -1);
  const double six[6] = {0.2, 0.0, 0.004, 0, 0, 0.01};
  EXPECT_EQ(clsDefLoad::HasValues(six, 1), 0);
  EXPECT_EQ(clsDefLoad::HasValues(six, 0), 1);
}

}  // namespace
