#include <gtest/gtest.h>
#include <zavND/zavND.h>

using namespace zavND;

namespace {

// Counts live instances so tests can see when the project frees objects.
struct Counted : CZavData_Node {
  static int& Live() {
    static int n = 0;
    return n;
  }
  Counted(IdNew idNew, int id) : CZavData_Node(idNew, id, kNoIdNew, 0) { ++Live(); }
  Counted(const Counted& o) : CZavData_Node(o) { ++Live(); }
  ~Counted() override { --Live(); }
  CZavData_Base* Clone() const override { return new Counted(*this); }
};

TEST(ProjectOwnership, ObjectsLiveUntilClearAll) {
  Counted::Live() = 0;
  {
    CZavProj p;
    auto* s = new CZavData_Bzc(100, 1);
    p.SetAtGrow(0, s);
    s->SetAtGrow(0, new Counted(1, 10));
    auto* first = new Counted(2, 20);
    s->SetAtGrow(1, first);
    // A later store at the same position replaces the id, and frees nothing.
    s->SetAtGrow(1, new Counted(3, 30));
    EXPECT_EQ(Counted::Live(), 3);
    EXPECT_EQ((*s->GetGjPtr(kKindNode))[1], 3u);
    EXPECT_EQ(p.FindEnt(2), first);
    p.DefResize(kKindBzc, 0);  // cut off the storey: still owned
    EXPECT_EQ(p.FindEnt(100), s);
    p.ClearAll();
    EXPECT_EQ(Counted::Live(), 0);
    EXPECT_EQ(p.FindEnt(1), nullptr);
    EXPECT_TRUE(p.GetGlobalPtr(kKindBzc)->empty());
    p.SetAtGrow(0, new Counted(4, 40));
  }
  EXPECT_EQ(Counted::Live(), 0);  // the destructor frees what is left
}

TEST(ProjectOwnership, StoreyKeepsMembersUntilItJoinsAProject) {
  Counted::Live() = 0;
  {
    auto* s = new CZavData_Bzc(100, 1);
    s->SetAtGrow(2, new Counted(7, 70));
    EXPECT_EQ(s->GetGjPtr(kKindNode)->size(), 3u);
    EXPECT_EQ((*s->GetGjPtr(kKindNode))[0], kNoIdNew);
    CZavProj p;
    p.SetAtGrow(0, s);
    ASSERT_NE(p.FindEnt(7), nullptr);
    EXPECT_EQ(p.FindEnt(7)->GetProjPtr(), &p);
  }
  EXPECT_EQ(Counted::Live(), 0);
}

TEST(ProjectOwnership, AnObjectOwnedElsewhereIsRefused) {
  CZavProj a, b;
  auto* n = new CZavData_Node(1, 1, kNoIdNew, 0);
  EXPECT_EQ(a.SetAtGrow(0, n), 0);
  EXPECT_EQ(b.SetAtGrow(0, n), -1);
  EXPECT_EQ(b.FindEnt(1), nullptr);
  // A refused object stays with the caller.
  CZavData_Node loose(2, 2, kNoIdNew, 0);
  EXPECT_EQ(a.SetAtGrow(-1, &loose), -1);
  EXPECT_FALSE(loose.IsOwned());
}

TEST(ProjectOwnership, AddEntityAddsACopy) {
  CZavProj p;
  CZavData_Bzc local(100, 1);
  local.GetDataRef().Height = 4200;
  CZavData_Base* added = p.AddEntity(&local, 0, 1);
  ASSERT_NE(added, nullptr);
  EXPECT_NE(added, &local);
  EXPECT_EQ(added->GetProjPtr(), &p);
  EXPECT_EQ(CZavData_Bzc::Cast(added)->GetHeight(), 4200);
  ASSERT_EQ(p.GetGlobalPtr(kKindBzc)->size(), 1u);
  EXPECT_EQ((*p.GetGlobalPtr(kKindBzc))[0], added);
  EXPECT_EQ(local.GetProjPtr(), nullptr);

  // A placed element goes onto its storey in the project.
  CZavData_Beam beam(7, 70, 100, 1);
  CZavData_Base* b = p.AddEntity(&beam, 0, 1);
  EXPECT_EQ(CZavData_Beam::Cast(b)->GetBzc(), added);
  EXPECT_EQ(CZavData_Bzc::Cast(added)->GetGjPtr(kKindBeam)->at(0), 7u);
  EXPECT_EQ(p.FindEnt(7), b);
}

TEST(ProjectLookup, SparseStoreAtCadIndices) {
  // A load and its element are stored at the same CAD index, in two kind lists.
  CZavProj p;
  CZavData_Bzc local(100, 1);
  auto* s = CZavData_Bzc::Cast(p.AddEntity(&local, 0, 1));
  struct Case {
    int pos;
    CZavData_Base* obj;
  };
  const Case cases[] = {
      {42, new CZavData_Load(901, 0, 100, 1)},
      {42, new CZavData_Beam(42, 5, 100, 1)},
      {42, new CZavData_Load(902, 0, 100, 1)},  // second load on the same element
      {7, new CZavData_Node(7, 6, 100, 1)},
  };
  for (const Case& c : cases) EXPECT_EQ(s->SetAtGrow(c.pos, c.obj), c.pos);
  EXPECT_EQ(s->GetGjPtr(kKindLoad)->size(), 43u);
  EXPECT_EQ((*s->GetGjPtr(kKindLoad))[42], 902u);
  EXPECT_EQ((*s->GetGjPtr(kKindLoad))[41], kNoIdNew);
  EXPECT_EQ((*s->GetGjPtr(kKindBeam))[42], 42u);
  for (const Case& c : cases) EXPECT_EQ(p.FindEnt(c.obj->GetidNew()), c.obj);
  EXPECT_EQ(s->GetGjPtr(kKindWall), nullptr);
  EXPECT_EQ(s->SpaceIsNULL(), 0);
}

TEST(ProjectLookup, DuplicateIdNewFindsTheFirst) {
  CZavProj p;
  auto* a = new CZavData_Node(5, 50, kNoIdNew, 0);
  auto* b = new CZavData_Node(5, 51, kNoIdNew, 0);
  auto* c = new CZavDataDef_Col(5, 50);
  p.SetAtGrow(0, a);
  p.SetAtGrow(1, b);
  p.SetAtGrow(0, c);
  EXPECT_EQ(p.FindEnt(5), a);
  EXPECT_EQ(p.GetEntityFromID(50), a);
  EXPECT_EQ(p.GetEntityFromID(51), b);
  EXPECT_EQ(p.FindEnt(kNoIdNew), nullptr);
  EXPECT_EQ(p.FindEnt(6), nullptr);
  // Changing an id is seen by the next look-up.
  a->SetidNew(6);
  EXPECT_EQ(p.FindEnt(5), b);
  EXPECT_EQ(p.FindEnt(6), a);
}

TEST(ProjectLookup, GlobalListsAreAlwaysLists) {
  CZavProj p;
  for (int kind : std::initializer_list<int>{kKindBzc, kKindZrc, kKindCol, 999}) {
    ObjArray* l = p.GetGlobalPtr(kind);
    ASSERT_NE(l, nullptr) << kind;
    EXPECT_TRUE(l->empty());
  }
  p.DefResize(kKindZrc, 2);
  auto* z1 = new CZavData_Zrc(11, 1);
  z1->GetDataRef().BzcID = 40;
  p.SetAtGrow(1, z1);
  auto* s = new CZavData_Bzc(100, 40);
  p.SetAtGrow(0, s);
  ObjArray* zrcs = p.GetGlobalPtr(kKindZrc);
  ASSERT_EQ(zrcs->size(), 2u);
  EXPECT_EQ((*zrcs)[0], nullptr);
  EXPECT_EQ((*zrcs)[1], z1);
  EXPECT_EQ(z1->GetBzc(), s);
  EXPECT_EQ((*p.GetGlobalPtr(kKindBzc))[0], s);
  p.DefResize(kKindZrc, 1);
  EXPECT_EQ(p.GetGlobalPtr(kKindZrc)->size(), 1u);
  EXPECT_EQ(p.FindEnt(11), z1);  // cut off, still owned
}

TEST(ProjectState, FlagsOfProjectAndObjects) {
  CZavProj p;
  EXPECT_EQ(p.GetState(STATE_CONVERTED), 0);
  EXPECT_FALSE(p.IsValid());
  p.SetState(STATE_CONVERTED);
  p.SetDataResource(20190520);
  EXPECT_EQ(p.GetState(STATE_CONVERTED), 1);
  EXPECT_TRUE(p.IsValid());
  auto* n = new CZavData_Node(1, 1, kNoIdNew, 0);
  auto* d = new CZavDataDef_Col(2, 2);
  p.SetAtGrow(0, n);
  p.SetAtGrow(0, d);
  n->SetState(kStateAdded);
  d->SetState(kStateRemoved | kStateChanged);
  ObjArray list;
  p.GetAllEntities(list, 0);
  EXPECT_EQ(list.size(), 2u);
  p.GetAllEntities(list, kStateRemoved);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], d);
  EXPECT_EQ(d->GetState(kStateChanged), 1);
  EXPECT_EQ(d->GetState(kStateAdded), 0);
  p.SetAllEntState(0);
  p.GetAllEntities(list, kStateRemoved | kStateAdded | kStateChanged);
  EXPECT_TRUE(list.empty());
  p.SetStateNULL();
  EXPECT_EQ(p.GetState(STATE_CONVERTED), 0);
}

TEST(ProjectParts, GlobalDataGroupsSpaceZrcAndCurrentProject) {
  CZavProj p;
  auto* g = new CZavData_Global(1, 1);
  g->GetDataRef().DE = 80;
  p.SetGlobalDataPtr(g);
  clsGlobalOtherInfo info;
  p.GetGlobalDataPtr()->GetData(info);
  EXPECT_EQ(info.DE, 80);

  auto* grp = new clsGroupInfo;
  grp->Ids = {1, 2};
  grp->Name = CString(L"组1");
  p.SetAtGrowGrp(2, grp);
  EXPECT_EQ(p.GetGrpCount(), 3);
  EXPECT_EQ(p.GetGrp(0), nullptr);
  EXPECT_EQ(p.GetGrp(2), grp);
  p.SetAtGrowGrp(2, new clsGroupInfo);  // the replaced group stays valid until ClearAll
  EXPECT_EQ(grp->Ids.size(), 2u);

  auto* z = new CZavData_Zrc(9, 9);
  p.SetSpaceZrc(z);
  EXPECT_EQ(p.GetSpaceZrc(), z);
  EXPECT_EQ(p.FindEnt(9), z);

  CZavProj* cur = &p;
  GetProjPtr(cur);
  EXPECT_EQ(cur, nullptr);
  {
    CZavProj q;
    SetProjPtr(&q);
    GetProjPtr(cur);
    EXPECT_EQ(cur, &q);
  }
  GetProjPtr(cur);
  EXPECT_EQ(cur, nullptr);  // a destroyed project is no longer current
}

TEST(ProjectLinks, PointerGettersResolveThroughTheProject) {
  CZavProj p;
  CZavData_Bzc local(100, 1);
  auto* s = CZavData_Bzc::Cast(p.AddEntity(&local, 0, 1));
  auto* n1 = new CZavData_Node(1, 10, 100, 1);
  auto* n2 = new CZavData_Node(2, 20, 100, 1);
  auto* g = new CZavData_Grid(3, 30, 100, 1);
  g->GetDataRef().Node1idNew = 1;
  g->GetDataRef().Node2idNew = 2;
  auto* br = new CZavData_Beam(4, 40, 100, 1);
  br->SetGrididNew(3);
  br->SetDefidNew(50);
  auto* def = new CZavDataDef_Beam(50, 5);
  for (CZavData_Base* o : std::initializer_list<CZavData_Base*>{n1, n2, g, br}) s->SetAtGrow(0, o);
  p.SetAtGrow(0, def);
  n1->GetGJListRef() = {3, 4, 99};
  EXPECT_EQ(g->GetNode1Ptr(), n1);
  EXPECT_EQ(g->GetNode2Ptr(), n2);
  EXPECT_EQ(g->GetCenNodePtr(), nullptr);
  EXPECT_EQ(g->GetCenPtr(), nullptr);
  EXPECT_EQ(br->GetGridPtr(), g);
  EXPECT_EQ(br->GetDefPtr(), def);
  EXPECT_EQ(br->GetBzc(), s);
  std::vector<IdNew> beams{77};
  EXPECT_EQ(n1->GetConnectedEnt(kKindBeam, beams, 1), 1);
  EXPECT_EQ(beams, (std::vector<IdNew>{4}));
  // A clone still answers its project, so its links resolve.
  std::unique_ptr<CZavData_Base> c(br->Clone());
  EXPECT_EQ(CZavData_Beam::Cast(c.get())->GetGridPtr(), g);
}

}  // namespace
