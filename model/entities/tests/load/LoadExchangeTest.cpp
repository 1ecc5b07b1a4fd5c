// The load's construction by record, data-model reading (own and merged) and ID refresh.
#include <map>
#include <memory>

#include <ZAVNode.h>
#include <core/LoadCreators.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <zavND/elements.h>

#include "beam/BeamTestSupport.h"

namespace {

class MapOf : public CadIndexRemap {
 public:
  std::map<unsigned, unsigned> m;
  bool GetNewId(unsigned o, unsigned& n) const override {
    auto it = m.find(o);
    if (it == m.end()) return false;
    n = it->second;
    return true;
  }
};

class LoadExchange : public beamtest::BeamProject {
 protected:
  CZAVLoadDef* PointDef() {
    const double v[7] = {4, 5.0, 0, 0, 0, 0, 0};
    return Register(new CZAVLoadDef(65, NormaliseNewId(0), v));
  }
};

TEST_F(LoadExchange, PlacedOnAMissingElementKeepsTheIndex) {
  std::unique_ptr<CZAVLoad> l(CZAVLoad::CZAVLoad_Placed(floor, 77, 12345, -1, 3));
  EXPECT_EQ(l->GetElementidNew(), 12345);
  EXPECT_EQ(l->GetElementID(), -1);
  EXPECT_EQ(l->GetID(), 77);
  EXPECT_EQ(l->GetLoadCase(), 3);
  EXPECT_EQ(l->GetLoadedEntity(), nullptr);
  std::unique_ptr<CZAVLoad> f(CZAVLoad::CZAVLoad_FloorBlock(floor));
  EXPECT_EQ(f->GetDefidNew(), -1);
  EXPECT_EQ(f->GetNodeidNew(), -1);
  EXPECT_EQ(f->GetFloorIndex(), GetBlockIdIndex(floor));
}

TEST_F(LoadExchange, RoundTripKeepsEveryFieldAndAnEmptyPathKeepsTheOldOne) {
  CZAVNode* n = Node(0, 0);
  CZAVLoadDef* def = PointDef();
  CZAVLoad* l = AddLoad(floor, 0, 4, GetBlockIdIndex(def), GetBlockIdIndex(n), 1);
  const double p[5] = {0.0, 100, 200, 30, 0};
  l->SetParams5(p);
  l->SetMovingLoadVertices({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  std::unique_ptr<zavND::CZavData_Load> data(l->ToDataModel());
  CZAVLoad fresh;
  ASSERT_EQ(fresh.FromDataModel(data.get()), 1);
  EXPECT_EQ(fresh.GetElementidNew(), l->GetElementidNew());
  EXPECT_EQ(fresh.GetElementID(), l->GetElementID());
  EXPECT_EQ(fresh.GetLoadCase(), 4);
  EXPECT_EQ(fresh.GetNodeidNew(), l->GetNodeidNew());
  EXPECT_EQ(fresh.GetDefID(), def->GetID());
  EXPECT_EQ(fresh.GetDefidNew(), GetBlockIdIndex(def));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(fresh.GetFPara(i), l->GetFPara(i));
  std::vector<zavND::clsPoint3d> path;
  fresh.GetMovingLoadVertices(path);
  ASSERT_EQ(path.size(), 3u);
  EXPECT_EQ(path[2].z, 9);

  data->GetMovingLoadVertexVect().clear();
  ASSERT_EQ(fresh.FromDataModel(data.get()), 1);
  fresh.GetMovingLoadVertices(path);
  EXPECT_EQ(path.size(), 3u);
}

// An object of another kind is refused with 0 (described: 1 with nothing read).
TEST_F(LoadExchange, OtherKindsAreRefused) {
  CZAVLoad l;
  zavND::CZavData_Node node(1, 2, 3, 4);
  EXPECT_EQ(l.FromDataModel(&node), 0);
  EXPECT_EQ(l.FromDataModel(nullptr), 0);
  EXPECT_EQ(l.ReadFromMergedData(&node, nullptr), 0);
}

TEST_F(LoadExchange, MergedReadMapsOnlyTheIdsTheMapKnows) {
  CZAVNode* n = Node(0, 0);
  CZAVLoadDef* def = PointDef();
  CZAVNode* ref = Node(500, 0);
  CZAVLoad* l = AddLoad(floor, 0, 4, GetBlockIdIndex(def), GetBlockIdIndex(n), 1);
  l->SetNodeidNew(GetBlockIdIndex(ref));
  std::unique_ptr<zavND::CZavData_Load> data(l->ToDataModel());
  MapOf map;
  map.m[static_cast<unsigned>(l->GetElementidNew())] = 900;
  CZAVLoad merged;
  ASSERT_EQ(merged.ReadFromMergedData(data.get(), &map), 1);
  EXPECT_EQ(merged.GetElementidNew(), 900);
  EXPECT_EQ(merged.GetDefidNew(), GetBlockIdIndex(def));
  EXPECT_EQ(merged.GetNodeidNew(), GetBlockIdIndex(ref));
  EXPECT_EQ(data->GetElementidNew(), static_cast<unsigned>(GetBlockIdIndex(n)));  // the original stays
}

// A missing definition gives DefID 0; the element and node IDs are refreshed all the same.
TEST_F(LoadExchange, RefreshWithADeletedDefinition) {
  CZAVNode* n = Node(0, 0);
  CZAVNode* ref = Node(500, 0);
  CZAVLoadDef* def = PointDef();
  CZAVLoad* l = AddLoad(floor, 0, 4, GetBlockIdIndex(def), GetBlockIdIndex(n), 1);
  l->SetNodeidNew(GetBlockIdIndex(ref));
  l->SetElementID(4242);
  def->Erase();
  l->RefreshIDs(nullptr);
  EXPECT_EQ(l->GetDefID(), 0);
  EXPECT_EQ(l->GetElementID(), n->GetID());
  EXPECT_EQ(l->GetFPara(0), ref->GetID());
  EXPECT_EQ(l->GetLoadedEntity(), n);
}

}  // namespace
