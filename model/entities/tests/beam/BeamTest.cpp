#include <cmath>

#include <zavND/elements.h>

#include "ModelTestSupport.h"
#include "beam/BeamTestSupport.h"

namespace {

using beamtest::BeamProject;

// A beam with every field set away from its default.
void Fill(CZAVBeam& b) {
  b.SetID(41);
  b.SetFloorID(7);
  b.SetPlacement(55, 120, -30, 40, 12.5);
  b.SetGridID(66);
  b.SetDefinitionIndex(9);
  b.SetGridIndex(10);
  b.SetStrengtheningIndex(11);
  b.SetPrefabIndex(12);
  for (int i = 0; i < 4; ++i) b.SetHaunchId(i, 20 + i);
  b.AddLoadID(30);
  b.AddLoadID(31);
  b.AddLoadID(30);  // duplicate check on: kept once
}

TEST(BeamStoredForm, EachVersionReadsItsFieldsAndKeepsDefaultsForTheRest) {
  struct Case {
    int version;
    bool indices;
    bool haunches;
  };
  const Case cases[] = {{146, true, true}, {121, true, true}, {120, true, false}, {101, true, false},
                        {100, false, false}};
  for (const Case& c : cases) {
    CZAVBeam src;
    Fill(src);
    vDrawBinaryData bytes = zavtest::Store(src, c.version);
    CZAVBeam back;
    ASSERT_TRUE(zavtest::Load(back, bytes, c.version)) << c.version;
    int defId, gridId, ea, ez1, ez2;
    double ag;
    back.GetPlacement(defId, gridId, ea, ez1, ez2, ag);
    EXPECT_EQ(defId, 55);
    EXPECT_EQ(gridId, 66);
    EXPECT_EQ(ea, 120);
    EXPECT_EQ(ez1, -30);
    EXPECT_EQ(ez2, 40);
    EXPECT_DOUBLE_EQ(ag, 12.5);
    EXPECT_EQ(back.GetID(), 41);
    EXPECT_EQ(back.GetDefinitionIndex(), c.indices ? 9 : -1) << c.version;
    EXPECT_EQ(back.GetGridIndex(), c.indices ? 10 : -1) << c.version;
    EXPECT_EQ(back.GetStrengtheningIndex(), c.indices ? 11 : -1) << c.version;
    EXPECT_EQ(back.GetPrefabIndex(), c.indices ? 12 : -1) << c.version;
    EXPECT_EQ(*back.GetLoadList(), c.indices ? (ZavIndexList{30, 31}) : ZavIndexList{}) << c.version;
    unsigned h[4];
    back.GetHaunchIds(h);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(h[i], c.haunches ? 20u + i : CZAVBeam::kNone) << c.version;
  }
}

TEST(BeamStoredForm, ReadingReplacesTheLoadListAndADamagedCountChangesNothing) {
  CZAVBeam src;
  Fill(src);
  vDrawBinaryData bytes = zavtest::Store(src);
  CZAVBeam back;
  back.AddLoadID(99);
  ASSERT_TRUE(zavtest::Load(back, bytes));
  EXPECT_EQ(*back.GetLoadList(), (ZavIndexList{30, 31}));

  // A stream cut short inside the load list: the reader fails and keeps its values.
  CZAVBeam big;
  big.GetLoadList()->assign(3, 1);
  vDrawBinaryData damaged = zavtest::Store(big);
  damaged.bytes().resize(damaged.size() - 30);
  CZAVBeam target;
  target.SetOffset(77);
  EXPECT_FALSE(zavtest::Load(target, damaged));
  EXPECT_EQ(target.GetOffset(), 77);
  EXPECT_TRUE(target.GetLoadList()->empty());
}

TEST(BeamPlacement, OffsetSetterLimitsWhileConstructorsStoreUnchanged) {
  struct Case {
    int value;
    int stored;
  };
  const Case cases[] = {{100000, 100000}, {-100000, -100000}, {100001, 0}, {-100001, 0}, {250, 250}};
  for (const Case& c : cases) {
    CZAVBeam b;
    b.SetOffset(c.value);
    EXPECT_EQ(b.GetOffset(), c.stored) << c.value;
  }
  CZAVBeam built(1, 2, 3, 4, 100001, 0, 0, 0.0);
  EXPECT_EQ(built.GetOffset(), 100001);
  built.SetPlacementValues(-100001, 1, 2, 3.0);
  EXPECT_EQ(built.GetOffset(), -100001);
}

TEST(BeamPlacement, DefaultsAndRunTimeClass) {
  CZAVBeam b;
  EXPECT_EQ(b.GetKind(), 12);
  EXPECT_EQ(b.GetDefinitionIndex(), -1);
  EXPECT_EQ(b.GetGridIndex(), -1);
  EXPECT_EQ(b.IsYZGJ(), 0);
  b.SetPrefabIndex(4);
  EXPECT_EQ(b.IsYZGJ(), 1);
  EXPECT_EQ(CZAVBeam::Cast(&b), &b);
  EXPECT_EQ(CZAVBeam::Cast(nullptr), nullptr);
  CZAVNode n;
  EXPECT_EQ(CZAVBeam::Cast(&n), nullptr);
  CZAVBeam copy(b);
  EXPECT_EQ(copy.GetPrefabIndex(), 4);
}

TEST(BeamPlacement, ReversingEndsSwapsHaunchPairsAndSpBeamItems) {
  CZAVBeam b;
  for (int i = 0; i < 4; ++i) b.SetHaunchId(i, 10 + i);
  b.GetPropertiesRef().push_back(zavND::CProperty(L"SpBeam", std::vector<double>{1.0, 2.0, 3.0}));
  b.ReverseEnds();
  unsigned h[4];
  b.GetHaunchIds(h);
  EXPECT_EQ(h[0], 11u);
  EXPECT_EQ(h[1], 10u);
  EXPECT_EQ(h[2], 13u);
  EXPECT_EQ(h[3], 12u);
  EXPECT_EQ(b.GetProperties()[0].GetDataVect(), (std::vector<double>{2.0, 1.0, 3.0}));
}

TEST(BeamPlacement, SpaceAndPhotovoltaicProperties) {
  CZAVBeam b;
  EXPECT_EQ(b.GetSpaceMemberProperty(), 0);
  b.SetSpBeamItem(22, 4.0);  // no vector: nothing happens
  EXPECT_TRUE(b.GetProperties().empty());
  b.GetPropertiesRef().push_back(zavND::CProperty(L"SpBeam", std::vector<double>(23, 0.0)));
  b.SetSpBeamItem(22, 6.6);
  EXPECT_EQ(b.GetSpaceMemberProperty(), 7);
  b.SetSpBeamItem(23, 1.0);  // beyond the vector: nothing happens
  EXPECT_EQ(b.GetProperties()[0].GetDataVect().size(), 23u);

  EXPECT_EQ(b.GetPvBeamProperty(1), 0);
  b.SetPvBeamProperty(1, 3);
  b.SetPvBeamProperty(1, 4);
  EXPECT_EQ(b.GetPvBeamProperty(1), 4);
  EXPECT_EQ(b.GetProperties().size(), 2u);
  EXPECT_EQ(b.GetProperties()[1].GetInherit(), 1);
  b.GetPropertiesRef().push_back(zavND::CProperty(L"PVBeamKind", CString(L"text")));
  EXPECT_EQ(b.GetPvBeamProperty(0), 0);  // not an integer
}

// --- on a project ---

TEST_F(BeamProject, PlacedBeamTakesIdsFromItsBlocksAndJoinsItsGrid) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  CZAVBeam* b = Place(g, 50, 10, 20, 0.0);
  EXPECT_EQ(b->GetDefinitionID(), def->GetID());
  EXPECT_EQ(b->GetGridID(), g->GetID());
  EXPECT_EQ(b->GetFloorID(), floor->GetID());
  EXPECT_TRUE(g->HasMemberID(GetBlockIdIndex(b)));
  EXPECT_EQ(b->GetGrid(), g);
  EXPECT_EQ(b->GetSectionWidth(), 300);
  EXPECT_EQ(b->GetSectionHeight(), 600);
  EXPECT_EQ(b->GetSectionKind(), 1);
  EXPECT_EQ(b->GetMaterial(), 6);
  EXPECT_EQ(GetDefMaterial(b), 6);

  CZAVBeam missing(floor, 0, 9999, 9998, 0, 0, 0, 0.0);
  EXPECT_EQ(missing.GetDefinitionID(), -1);
  EXPECT_EQ(missing.GetGridID(), -1);
  EXPECT_EQ(missing.GetSectionHeight(), 0);
}

TEST_F(BeamProject, LengthOfStraightAndArcBeams) {
  CZAVNode* a = Node(0, 0, 100);
  CZAVNode* b = Node(3000, 4000, 0);
  CZAVBeam* straight = Place(Grid(a, b), 0, 0, 100);
  double len = 0;
  ASSERT_EQ(straight->GetLength(len), 1);
  EXPECT_NEAR(len, 5000.0, 1e-9);  // both ends at 100 mm
  straight->SetEndElevations(0, 1300);
  ASSERT_EQ(straight->GetLength(len), 1);
  EXPECT_NEAR(len, std::sqrt(5000.0 * 5000.0 + 1200.0 * 1200.0), 1e-9);

  // Quarter circle of radius 1000 counter-clockwise from 0 to 90 degrees.
  CZAVNode* c = Node(0, -5000);
  CZAVBeam* arc = Place(Grid(Node(1000, -5000), Node(0, -4000), c));
  ASSERT_EQ(arc->GetLength(len), 1);
  EXPECT_NEAR(len, 90.0 * 1000.0 * 0.0174533, 1e-6);

  CZAVBeam loose;
  EXPECT_EQ(loose.GetLength(len), 0);
  EXPECT_EQ(len, 0.0);
}

TEST_F(BeamProject, EndCoordinatesApplyOffsetToTheLeftOfTheGridDirection) {
  struct Case {
    double x1, y1, x2, y2;
    double wx1, wy1, wx2, wy2;
  };
  const Case cases[] = {
      {0, 0, 6000, 0, 0, 100, 6000, 100},           // along +x: left is +y
      {6000, 1000, 0, 1000, 6000, 900, 0, 900},     // along -x: left is -y
      {0, 0, 3, 5000, -100, 0, -97, 5000},          // nearly +y (3 mm apart): left is -x
      {3, 5000, 0, 0, -97, 5000, -100, 0},          // nearly -y: taken as +y too, as stored models expect
  };
  for (const Case& c : cases) {
    CZAVBeam* b = Place(Grid(Node(c.x1, c.y1, 20), Node(c.x2, c.y2, 0)), 100, -50, 10);
    double x1, y1, z1, x2, y2, z2;
    ASSERT_EQ(b->GetEndCoordinates(x1, y1, z1, x2, y2, z2), 1);
    EXPECT_NEAR(x1, c.wx1, 1e-6) << c.x1 << "," << c.y1;
    EXPECT_NEAR(y1, c.wy1, 1e-6) << c.x1 << "," << c.y1;
    EXPECT_NEAR(x2, c.wx2, 1e-6) << c.x1 << "," << c.y1;
    EXPECT_NEAR(y2, c.wy2, 1e-6) << c.x1 << "," << c.y1;
    EXPECT_DOUBLE_EQ(z1, 3000 + 20 - 50);
    EXPECT_DOUBLE_EQ(z2, 3000 + 0 + 10);
  }
}

TEST_F(BeamProject, ArcEndCoordinatesGrowTheRadiusByTheOffset) {
  CZAVBeam* b = Place(Grid(Node(1000, 0), Node(0, 1000), Node(0, 0)), 200);
  double x1, y1, z1, x2, y2, z2;
  ASSERT_EQ(b->GetEndCoordinates(x1, y1, z1, x2, y2, z2), 1);
  EXPECT_NEAR(x1, 1200.0, 1e-6);
  EXPECT_NEAR(y1, 0.0, 1e-6);
  EXPECT_NEAR(x2, 0.0, 1e-6);
  EXPECT_NEAR(y2, 1200.0, 1e-6);
}

TEST_F(BeamProject, EndCoordinatesNeedALiveDefinition) {
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)));
  def->Erase();
  double x1, y1, z1, x2, y2, z2;
  EXPECT_EQ(b->GetEndCoordinates(x1, y1, z1, x2, y2, z2), 0);
}

TEST(BeamClearSpan, ColumnSizeByAngleBetweenColumnAndGrid) {
  struct Case {
    double column, grid;
    int width;
  };
  // x size 400, y size 800.
  const Case cases[] = {{0, 0, 400},     {44.4, 0, 400}, {44.6, 0, 800}, {90, 0, 800},  {135, 0, 800},
                        {136, 0, 400},   {180, 0, 400},  {0, 90, 800},   {-90, 0, 800}, {-30, 0, 400},
                        {-135.5, 0, 400}, {0, 270, 800}};
  for (const Case& c : cases)
    EXPECT_EQ(ColumnSupportWidth(c.column, c.grid, 400, 800), c.width) << c.column << " vs " << c.grid;
}

class TestColumn : public CZAVEntity {
 public:
  explicit TestColumn(double angle) : angle_(angle) {}
  int GetKind() const override { return 11; }
  double angle_;
};

TEST_F(BeamProject, ClearSpanTakesHalfTheSupportAtEachEnd) {
  CZAVNode* a = Node(0, 0);
  CZAVNode* b = Node(6000, 0);
  CZAVBeam* beam = Place(Grid(a, b));
  EXPECT_DOUBLE_EQ(beam->GetClearSpan(), 6000.0);  // nothing at either end

  auto* c1 = Register(new TestColumn(0.0));
  auto* c2 = Register(new TestColumn(-90.0));
  a->AddConnectedID(GetBlockIdIndex(c1));
  b->AddConnectedID(GetBlockIdIndex(c2));
  BeamSupportReaders r;
  r.column = [](const CZAVEntity* e, double& angle, int& sx, int& sy) {
    auto* c = dynamic_cast<const TestColumn*>(e);
    if (!c) return false;
    angle = c->angle_;
    sx = 400;
    sy = 800;
    return true;
  };
  r.walls = [](const CZAVEntity*, int) { return 1000.0; };
  SetBeamSupportReaders(r);
  // 400 at the start (0 degrees), 800 at the end (-90 degrees).
  EXPECT_DOUBLE_EQ(beam->GetClearSpan(), 6000.0 - 600.0);

  CZAVBeam* walled = Place(Grid(Node(0, 5000), Node(6000, 5000)));
  EXPECT_DOUBLE_EQ(walled->GetClearSpan(), 5000.0);
}

// --- data model ---

TEST_F(BeamProject, CopiesToTheDataModelAndBackWholeRecord) {
  CZAVBeam* b = Place(Grid(Node(0, 0), Node(6000, 0)), 120, -30, 40, 12.5);
  b->SetPrefabIndex(70);
  b->SetStrengtheningIndex(71);
  for (int i = 0; i < 4; ++i) b->SetHaunchId(i, 80 + i);
  b->AddLoadID(90);
  b->AddLoadID(91);
  b->GetPropertiesRef().push_back(zavND::CProperty(L"Mark", 3));

  zavND::CZavData_Beam* data = CZAVBeam::ToData(b);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetidNew(), static_cast<zavND::IdNew>(GetBlockIdIndex(b)));
  EXPECT_EQ(data->GetID(), b->GetID());
  EXPECT_EQ(data->GetLayeridNew(), static_cast<zavND::IdNew>(GetBlockIdIndex(floor)));
  EXPECT_EQ(data->GetLayerID(), floor->GetID());
  EXPECT_EQ(data->GetDefidNew(), static_cast<zavND::IdNew>(GetBlockIdIndex(def)));
  EXPECT_EQ(data->GetDefID(), def->GetID());
  EXPECT_EQ(data->GetEA(), 120);
  EXPECT_EQ(data->GetEZ1(), -30);
  EXPECT_EQ(data->GetEZ2(), 40);
  EXPECT_DOUBLE_EQ(data->GetAG(), 12.5);
  EXPECT_EQ(data->GetGridID(), b->GetGridID());
  EXPECT_EQ(data->GetYZGJidNew(), 70u);
  EXPECT_EQ(data->GetJGidNew(), 71u);
  EXPECT_EQ(data->GetBeamYidNew(3), 83u);
  EXPECT_EQ(data->GetLoadListRef(), (std::vector<zavND::IdNew>{90, 91}));
  ASSERT_EQ(data->GetPropertyCnt(), 1);

  CZAVBeam* back = CZAVBeam::CreateFromData(data);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetID(), b->GetID());
  EXPECT_EQ(back->GetFloorID(), floor->GetID());
  EXPECT_EQ(back->GetDefinitionIndex(), b->GetDefinitionIndex());
  EXPECT_EQ(back->GetDefinitionID(), b->GetDefinitionID());
  EXPECT_EQ(back->GetGridIndex(), b->GetGridIndex());
  EXPECT_EQ(back->GetOffset(), 120);
  EXPECT_EQ(back->GetPrefabIndex(), 70);
  EXPECT_EQ(*back->GetLoadList(), (ZavIndexList{90, 91}));
  unsigned h[4];
  back->GetHaunchIds(h);
  EXPECT_EQ(h[2], 82u);
  ASSERT_EQ(back->GetProperties().size(), 1u);
  EXPECT_EQ(back->GetProperties()[0].GetIntVal(), 3);
  delete back;

  // Another kind of data object is refused.
  zavND::CZavData_Node other(1, 2, 3, 4);
  EXPECT_EQ(CZAVBeam::CreateFromData(&other), nullptr);
  CZAVBeam plain;
  EXPECT_EQ(plain.ReadFromData(&other), 0);
  delete data;
}

class AddThousand : public CadIndexRemap {
 public:
  bool GetNewId(unsigned oldIndex, unsigned& newIndex) const override {
    if (oldIndex == 5u || oldIndex == CZAVBeam::kNone) return false;  // 5 has no mapping
    newIndex = oldIndex + 1000;
    return true;
  }
};

TEST(BeamDataModel, MergeMapsEveryIndexAndLeavesTheSourceAlone) {
  zavND::CZavData_Beam data(1, 2, 3, 4);
  data.SetDefidNew(10);
  data.SetDefID(77);
  data.SetGrididNew(11);
  data.SetJGidNew(12);
  data.SetYZGJidNew(5);
  for (int i = 0; i < 4; ++i) data.SetBeamYidNewByIdx(i, 20 + i);
  data.GetLoadListRef() = {30, 5};
  AddThousand map;
  CZAVBeam b;
  ASSERT_EQ(b.FromData(&data, &map), 1);
  EXPECT_EQ(b.GetDefinitionIndex(), 1010);
  EXPECT_EQ(b.GetDefinitionID(), 77);
  EXPECT_EQ(b.GetGridIndex(), 1011);
  EXPECT_EQ(b.GetStrengtheningIndex(), 1012);
  EXPECT_EQ(b.GetPrefabIndex(), 5);
  unsigned h[4];
  b.GetHaunchIds(h);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(h[i], 1020u + i);
  EXPECT_EQ(*b.GetLoadList(), (ZavIndexList{1030, 5}));
  EXPECT_EQ(data.GetDefidNew(), 10u);  // the source is not changed
  EXPECT_EQ(data.GetLoadListRef(), (std::vector<zavND::IdNew>{30, 5}));
}

// --- ids, checks and removal ---

TEST_F(BeamProject, RefreshIdTakesIdsFromTheIndexedBlocksOrZero) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  CZAVBeam* b = Place(g);
  b->SetPlacement(0, 0, 0, 0, 0.0);
  b->SetGridID(0);
  b->RefreshID(project);
  EXPECT_EQ(b->GetDefinitionID(), def->GetID());
  EXPECT_EQ(b->GetGridID(), g->GetID());
  b->SetDefinitionIndex(-1);
  b->SetGridIndex(99999);
  b->RefreshID(nullptr);
  EXPECT_EQ(b->GetDefinitionID(), 0);
  EXPECT_EQ(b->GetGridID(), 0);
}

std::vector<m4vDbBlock*> g_queued;
void Queue(m4vDbBlock* b) { g_queued.push_back(b); }

TEST_F(BeamProject, CheckBeforeChangeRepairsTheGridListAndQueuesFaultyBeams) {
  g_queued.clear();
  CZAVBeam::SetRemovalQueue(&Queue);
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  CZAVBeam* b = Place(g);
  // A beam that no natural storey shows is faulty.
  EXPECT_EQ(b->CheckBeforeChange(0), 0);
  ASSERT_EQ(g_queued.size(), 1u);
  g_queued.clear();
  project->AddInsert(b, m4vUniqueID(), m4vMatrix3d());
  EXPECT_EQ(b->CheckBeforeChange(0), 1);

  g->OpenforWrite();
  g->RemoveMemberID(GetBlockIdIndex(b));
  g->Close();
  EXPECT_EQ(b->CheckBeforeChange(0), 1);  // same storey: put back on the grid
  EXPECT_TRUE(g->HasMemberID(GetBlockIdIndex(b)));

  CZAVEntity* load = Hang(71);
  b->AddLoadID(GetBlockIdIndex(load));
  b->AddLoadID(987654);
  EXPECT_EQ(b->CheckBeforeChange(0), 0);  // a dead load entry: not sound, not queued
  EXPECT_TRUE(g_queued.empty());
  EXPECT_EQ(b->CheckBeforeChange(1), 0);
  EXPECT_EQ(*b->GetLoadList(), (ZavIndexList{GetBlockIdIndex(load)}));
  EXPECT_EQ(b->CheckBeforeChange(0), 1);

  b->SetDefinitionIndex(-1);
  EXPECT_EQ(b->CheckBeforeChange(0), 0);
  ASSERT_EQ(g_queued.size(), 1u);
  EXPECT_EQ(g_queued[0], b);
  EXPECT_FALSE(b->isErased());  // queued, never removed on the spot
}

TEST_F(BeamProject, RemovalTakesLoadsPrecastPartAndStrengtheningWithIt) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  CZAVBeam* b = Place(g);
  CZAVEntity* l1 = Hang(71);
  CZAVEntity* l2 = Hang(71);
  CZAVEntity* part = Hang(300);
  CZAVEntity* jg = Hang(301);
  b->AddLoadID(GetBlockIdIndex(l1));
  b->AddLoadID(GetBlockIdIndex(l2));
  b->SetPrefabIndex(GetBlockIdIndex(part));
  b->SetStrengtheningIndex(GetBlockIdIndex(jg));
  std::vector<CZAVEntity*> removed;
  b->Remove(&removed, 1, -1);
  EXPECT_TRUE(b->isErased());
  for (CZAVEntity* e : {l1, l2, part, jg}) EXPECT_TRUE(e->isErased());
  EXPECT_EQ(removed.size(), 4u);
  EXPECT_TRUE(b->GetLoadList()->empty());
  EXPECT_EQ(b->GetStrengtheningIndex(), -1);
  EXPECT_FALSE(g->HasMemberID(GetBlockIdIndex(b)));
  b->Remove(&removed, 1, -1);  // erased: nothing more happens
  EXPECT_EQ(removed.size(), 4u);
}

TEST_F(BeamProject, RemovalKeepsTheGridListForTheKeptGrid) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  CZAVBeam* b = Place(g);
  b->Remove(nullptr, 1, GetBlockIdIndex(g));
  EXPECT_TRUE(b->isErased());
  EXPECT_TRUE(g->HasMemberID(GetBlockIdIndex(b)));
}

TEST_F(BeamProject, BeamAtSameLevelOnAGrid) {
  CZAVGrid* g = Grid(Node(0, 0), Node(6000, 0));
  CZAVBeam* a = Place(g);
  // The probe lies on another grid; it touches the band of a at -600.
  CZAVBeam* probe = Place(Grid(Node(0, 1000), Node(6000, 1000)), 0, -600, -600);
  EXPECT_EQ(CZAVBeam::FindBeamAtSameLevel(probe, g), a);
  probe->SetEndElevations(-1300, -1300);
  EXPECT_EQ(CZAVBeam::FindBeamAtSameLevel(probe, g), nullptr);
  // Every listed member counts, the beam itself included when the grid lists it.
  EXPECT_EQ(CZAVBeam::FindBeamAtSameLevel(a, g), a);
}

}  // namespace
