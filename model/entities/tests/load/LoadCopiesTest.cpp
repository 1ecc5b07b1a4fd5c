// Copies of loads between hosts, skin-load removal, the load tooltip, the list check, the load
// summaries of the geometry exchange and the beam's load end values.
#include <cmath>
#include <vector>

#include <base/EntityProperties.h>
#include <base/LoadSummary.h>
#include <core/EntityFactory.h>
#include <core/LoadCreators.h>
#include <definitions/ZAVLoadDef.h>
#include <display/DisplayConfig.h>
#include <load/ZAVLoad.h>
#include <zavND/elements.h>

#include "beam/BeamTestSupport.h"

namespace {

class LoadCopies : public beamtest::BeamProject {
 protected:
  void SetUp() override {
    BeamProject::SetUp();
    a = Place(Grid(Node(0, 0), Node(6000, 0)));
    b = Place(Grid(Node(0, 3000), Node(6000, 3000)));
    uniform = Def({1, 10, 0, 0, 0, 0, 0});
    showDead = zavdisp::IsShowLoadDead();
    showLive = zavdisp::IsShowLoadLive();
  }
  void TearDown() override {
    SetCurLoadCaseId(0);
    zavdisp::SetShowLoadDead(showDead);
    zavdisp::SetShowLoadLive(showLive);
    BeamProject::TearDown();
  }
  CZAVLoadDef* Def(std::vector<double> v) { return Register(new CZAVLoadDef(12, NormaliseNewId(0), v.data())); }
  CZAVLoad* Load(CZAVEntity* host, int loadCase, CZAVLoadDef* d = nullptr) {
    CZAVLoad* l = AddLoad(floor, 0, loadCase, GetBlockIdIndex(d ? d : uniform), GetBlockIdIndex(host), 1);
    host->AddLoadIndex(GetBlockIdIndex(l), true);
    return l;
  }
  std::vector<int> Cases(const CZAVEntity* host) {
    std::vector<int> out;
    for (int idx : *host->GetLoadList())
      if (const CZAVLoad* l = GetLoadByIndex(host, idx); l && !CZAVEntity::IsBlockErased(l)) out.push_back(l->GetLoadCase());
    return out;
  }

  CZAVBeam* a = nullptr;
  CZAVBeam* b = nullptr;
  CZAVLoadDef* uniform = nullptr;
  int showDead = 1, showLive = 1;
};

TEST_F(LoadCopies, CopyLoadsMakesNewLoadsOnTheTargetAndSkipsBayLoads) {
  Load(a, 1);
  CZAVLoad* bay = Load(a, 2);
  SetPinSegment(bay, 0);
  CZAVLoad* old = Load(b, 5);

  b->CopyLoads(a, false, true, false);
  EXPECT_EQ(Cases(b), (std::vector<int>{5, 1}));
  const CZAVLoad* copy = GetLoadByIndex(b, b->GetLoadList()->back());
  EXPECT_EQ(static_cast<int>(copy->GetTargetIndex()), GetBlockIdIndex(b));
  EXPECT_EQ(copy->GetDefinitionIndex(), GetBlockIdIndex(uniform));
  EXPECT_NE(copy, GetLoadByIndex(a, a->GetLoadList()->front()));

  b->CopyLoads(a, true, true, true);  // clear first: the old loads go, both source loads come
  EXPECT_TRUE(CZAVEntity::IsBlockErased(old));
  EXPECT_EQ(Cases(b), (std::vector<int>{1, 2}));
  EXPECT_EQ(Cases(a), (std::vector<int>{1, 2}));
}

TEST_F(LoadCopies, CopyLoadsFromDataUsesTheElementsList) {
  CZAVLoad* l = Load(a, 3);
  zavND::CZavData_Node data(1, 2, 3, 4);
  data.GetLoadListRef().push_back(static_cast<zavND::IdNew>(GetBlockIdIndex(l)));
  b->CopyLoadsFromData(&data, false, true, false);
  EXPECT_EQ(Cases(b), (std::vector<int>{3}));
}

// Copy filters take |case| odd as dead; the current case decides which custom loads pass.
TEST_F(LoadCopies, CopyLoadsFilteredFollowsTheCurrentCase) {
  for (int c : {1, 2, 10003, -10003, 10005, 10004}) Load(a, c);
  struct Case {
    int current;
    int choice[2];
    std::vector<int> copied;
  };
  const Case cases[] = {
      {0, {1, 1}, {1, 2}},
      {0, {1, 0}, {1}},
      {10003, {1, 1}, {10003, -10003}},
      {10003, {0, 1}, {}},
      {10004, {0, 1}, {10004}},
  };
  for (const Case& c : cases) {
    CZAVBeam* target = Place(Grid(Node(0, 9000), Node(6000, 9000)));
    SetCurLoadCaseId(c.current);
    target->CopyLoadsFiltered(a, c.choice);
    EXPECT_EQ(Cases(target), c.copied) << c.current << " " << c.choice[0] << c.choice[1];
  }
}

TEST_F(LoadCopies, CopyLoadFromAColumnNeedsTheChoiceOfItsCase) {
  CZAVEntity* column = Hang(11);
  CZAVLoad* x = Load(a, 3);
  const int without[4] = {1, 1, 0, 1};
  const int with[4] = {0, 0, 1, 0};
  b->CopyLoadFrom(column, x, without);
  EXPECT_TRUE(Cases(b).empty());
  b->CopyLoadFrom(column, x, with);
  EXPECT_EQ(Cases(b), (std::vector<int>{3}));
  b->CopyLoadFrom(a, x, with);  // a beam source: dead needs choice[0]
  EXPECT_EQ(Cases(b), (std::vector<int>{3}));

  SetCurLoadCaseId(10002);
  CZAVLoad* negLive = Load(a, -10002);
  const int negLiveOnly[4] = {0, 0, 0, 1};
  b->CopyLoadFrom(column, negLive, negLiveOnly);
  b->CopyLoadFrom(column, x, negLiveOnly);  // case 3 is not the current custom case
  EXPECT_EQ(Cases(b), (std::vector<int>{3, -10002}));
}

TEST_F(LoadCopies, RemoveSkinLoadRemovesOnlyTheFirstMatchingLiveSkinLoad) {
  CZAVLoad* plain = Load(a, 2);
  CZAVLoad* skin1 = Load(a, 2);
  CZAVLoad* skin2 = Load(a, 2);
  SetIntProperty(skin1, L"skinload", 1);
  SetIntProperty(skin2, L"skinload", 1);
  a->RemoveSkinLoad(2);
  EXPECT_FALSE(CZAVEntity::IsBlockErased(plain));
  EXPECT_TRUE(CZAVEntity::IsBlockErased(skin1));
  EXPECT_FALSE(CZAVEntity::IsBlockErased(skin2));
  EXPECT_EQ(a->GetLoadList()->size(), 2u);
}

// Display parity: the signed remainder, so -1 (odd negative) is always listed.
TEST_F(LoadCopies, TipTextListsShownLoadsWithTheirListPositions) {
  Load(a, 1);
  Load(a, 2);
  Load(a, -3);
  Load(a, 1);
  zavdisp::SetShowLoadDead(1);
  zavdisp::SetShowLoadLive(0);
  CString tip = L"kept";
  a->GetLoadTipText(tip);
  EXPECT_EQ(tip.Find(L"荷载数量:3\n"), 0);
  EXPECT_EQ(tip.Find(L"荷载类型"), -1);
  EXPECT_NE(tip.Find(L"\n1"), -1);
  EXPECT_EQ(tip.Find(L"\n2"), -1);
  EXPECT_NE(tip.Find(L"\n3"), -1);
  EXPECT_NE(tip.Find(L"\n4"), -1);
  EXPECT_NE(tip.Right(1), CString(L"\n"));

  zavdisp::SetShowLoadDead(0);
  CString none = L"kept";
  b->GetLoadTipText(none);
  Load(b, 2);
  b->GetLoadTipText(none);
  EXPECT_EQ(none, CString(L"kept"));
}

TEST_F(LoadCopies, ValidateLoadListFlagsForeignAndErasedLoads) {
  CZAVLoad* own = Load(a, 1);
  CZAVLoad* foreign = Load(b, 1);
  ZavIndexList list{GetBlockIdIndex(own), GetBlockIdIndex(foreign)};
  EXPECT_EQ(a->ValidateLoadList(list, true), 0);
  EXPECT_EQ(list.size(), 2u);
  own->Remove(nullptr, 0, -1);
  ZavIndexList erased{GetBlockIdIndex(own)};
  EXPECT_EQ(a->ValidateLoadList(erased, true), 0);
  EXPECT_TRUE(erased.empty());
}

// Equivalent uniform values on a 6 m line; shape 6 carries its load value (q (2L - 2X) / 2 / L).
TEST_F(LoadCopies, LoadSummariesGiveEquivalentValues) {
  struct Case {
    std::vector<double> def;
    int type;
    double value;
  };
  const Case cases[] = {
      {{1, 10, 0, 0, 0, 0, 0}, 1, 10},
      {{2, 20, 3, 0, 0, 0, 0}, 1, 10},
      {{4, 30, 0, 0, 0, 0, 0}, 1, 5},
      {{6, 12, 1.5, 0, 0, 0, 0}, 1, 12 * 4.5 / 6},
      {{11, 2, 4, 1, 3, 0, 0}, 1, 9.0 / 6},   // 2..4 kN/m from 1 m over 3 m
      {{11, 2, 4, 4, 3, 0, 0}, 1, 6.0 / 6},   // cut at the line's end: 2 m
      {{64, 6, 0, 0, 0, 0, 0}, 61, 1},
      {{99, 6, 0, 0, 0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    CZAVBeam* beam = Place(Grid(Node(0, 9000), Node(6000, 9000)));
    Load(beam, 1, Def(c.def));
    zavgeo::GeometryRecord rec;
    beam->AddLoadSummaries(rec);
    beam->AddLoadSummaries(rec);  // an equal record is held once
    ASSERT_EQ(rec.loads.size(), 1u) << c.def[0];
    EXPECT_EQ(rec.loads[0].loadType, c.type) << c.def[0];
    EXPECT_NEAR(rec.loads[0].loadVal, c.value, 1e-9) << c.def[0];
    EXPECT_EQ(rec.loads[0].loadCase, 1);
    EXPECT_EQ(rec.loads[0].pte.x, 6000);
  }
  int type = 0;
  double value = 0;
  CZAVLoad* point = Load(a, 1, Def({2, 20, 3, 0, 0, 0, 0}));
  EXPECT_FALSE(zavgeo::EquivalentLoadValue(a, point, 0.0, type, value));  // zero length: no division
}

TEST_F(LoadCopies, LoadEndValuesSumPerCaseWithinTheCapacity) {
  Load(a, 2, Def({4, 10, 1.5, 0, 0, 0, 0}));
  Load(a, 1);
  Load(a, 1);
  CZAVBeam::LoadEndValue out[2];
  int count = 0;
  EXPECT_EQ(a->GetLoadEndValues(count, out, 2), 2);
  EXPECT_EQ(out[0].loadCase, 2);
  EXPECT_DOUBLE_EQ(out[0].end1, 7.5);
  EXPECT_DOUBLE_EQ(out[0].end2, 2.5);
  EXPECT_DOUBLE_EQ(out[1].end1, 60);
  EXPECT_DOUBLE_EQ(out[1].end2, 60);
  EXPECT_EQ(a->GetLoadEndValues(count, out, 1), 1);  // no room for the second case
  EXPECT_EQ(out[0].loadCase, 2);
}

}  // namespace
