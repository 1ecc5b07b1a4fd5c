// Placing member loads: add and replace among the loads already on a member, loads from skins
// kept, the target kinds of a load list, the case under a custom load case, and the step of a
// concentrated load.
#include <gtest/gtest.h>

#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <base/EntityProperties.h>
#include <beam/ZAVBeam.h>
#include <column/ZAVColumn.h>
#include <core/EntityFactory.h>
#include <definitions/ZAVLoadDef.h>
#include <defservices/DefinitionReuse.h>
#include <load/ZAVLoad.h>
#include <wall/ZAVWall.h>

#include "StoreyFixture.h"
#include "arrange/LoadPlacement.h"
#include "arrange/Prototype.h"

namespace {

class LoadPlacement : public StoreyFixture {
 protected:
  // A 6000 long grid line with a beam, a column at its start, a second grid line with a wall.
  void SetUp() override {
    StoreyFixture::SetUp();
    CZAVNode* a = AddNode(floor, 0, 0, 0, 0, 0, 1);
    CZAVNode* b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
    CZAVNode* c = AddNode(floor, 0, 6000, 5000, 0, 0, 1);
    CZAVGrid* front = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
    CZAVGrid* side = AddGrid(floor, 0, b, c, nullptr, nullptr, 1);
    Prototype(12, L"b=250 h=500");
    PlacePrototypeAt(front, nullptr);
    Prototype(1, L"t=200");
    PlacePrototypeAt(side, nullptr);
    Prototype(11, L"b=500 h=500");
    PlacePrototypeAt(a, nullptr);
    beam = Live<CZAVBeam>(12).at(0);
    wall = Live<CZAVWall>(1).at(0);
    column = Live<CZAVColumn>(11).at(0);
  }
  void TearDown() override {
    SetCurLoadCaseId(0);
    StoreyFixture::TearDown();
  }
  // A load prototype of the case for the target kind's list with a definition of these values.
  void LoadPrototype(int targetKind, int loadCase, std::initializer_list<double> values) {
    ASSERT_NE(CreatePrototypeEntity(71, 0), nullptr);
    LoadDialog().targetKind = targetKind;
    SetPrototypeParam(54, loadCase, 0.0, nullptr);
    double v[CZAVLoadDef::kValueCount] = {};
    std::copy(values.begin(), values.end(), v);
    int id = 0, created = 0;
    const CZAVLoadDef* def = FindOrAddLoadDef(targetKind, id, v, 2, created, CString(), 0.005);
    ASSERT_NE(def, nullptr);
    const int index = GetBlockIdIndex(def);
    SetPrototypeParam(22, def->GetID(), 0.0, &index);
  }
  // The member's live loads as (case, first value after the shape, second).
  static std::vector<std::tuple<int, double, double>> Loads(const CZAVEntity* e) {
    std::vector<std::tuple<int, double, double>> out;
    for (int index : *e->GetLoadList())
      if (const CZAVLoad* l = GetLoadByIndex(e, index); IsLiveBlock(l)) {
        double v[CZAVLoadDef::kValueCount];
        l->GetLoadDef()->GetParams(v);
        out.emplace_back(l->GetLoadCase(), v[1], v[2]);
      }
    return out;
  }
  CZAVBeam* beam = nullptr;
  CZAVWall* wall = nullptr;
  CZAVColumn* column = nullptr;
};

using L = std::vector<std::tuple<int, double, double>>;

TEST_F(LoadPlacement, ReplaceMeetsOnlyTheSameCaseAndShapeAndNeverSkinLoads) {
  LoadPrototype(12, 1, {4, 12, 2});  // a point load
  PlaceLoadOnEntity(beam);
  LoadPrototype(12, 2, {1, 9});  // a live uniform load
  PlaceLoadOnEntity(beam);
  LoadPrototype(12, 1, {1, 5});
  PlaceLoadOnEntity(beam);
  LoadPrototype(12, 1, {1, 4});
  PlaceLoadOnEntity(beam);
  SetIntProperty(GetLoadByIndex(beam, beam->GetLoadList()->back()), L"skinload", 1);
  EXPECT_EQ(Loads(beam), (L{{1, 12, 2}, {2, 9, 0}, {1, 5, 0}, {1, 4, 0}}));  // add: all stay

  LoadDialog().replace = 1;
  LoadPrototype(12, 1, {1, 7});
  EXPECT_EQ(PlaceLoadOnEntity(beam), 1);
  EXPECT_EQ(Loads(beam), (L{{1, 12, 2}, {2, 9, 0}, {1, 4, 0}, {1, 7, 0}}));
}

TEST_F(LoadPlacement, TargetsOfEachListAndCasesUnderACustomCase) {
  LoadPrototype(12, 1, {1, 5});
  EXPECT_EQ(PlaceLoadOnEntity(wall), 1);    // the beam list takes walls
  EXPECT_EQ(PlaceLoadOnEntity(column), 0);  // but no column
  LoadPrototype(11, 3, {1, 80});
  EXPECT_EQ(PlaceLoadOnEntity(beam), 0);
  EXPECT_EQ(PlaceLoadOnEntity(column), 1);

  struct Custom { int protoCase, custom, placed; };
  const Custom cases[] = {{2, 10003, 10003}, {1, 10003, 10003}, {-10001, 10003, -10003}, {3, 0, 3}};
  for (const Custom& c : cases) {
    SetCurLoadCaseId(0);
    LoadPrototype(11, c.protoCase, {1, 10});
    SetCurLoadCaseId(c.custom);
    ASSERT_EQ(PlaceLoadOnEntity(column), 1);
    EXPECT_EQ(std::get<0>(Loads(column).back()), c.placed) << c.protoCase << " under " << c.custom;
  }
  // Set while a custom case is current, the case is that case for dead and live, else negative.
  SetCurLoadCaseId(10005);
  LoadPrototype(11, 4, {1, 10});
  ASSERT_EQ(PlaceLoadOnEntity(column), 1);
  EXPECT_EQ(std::get<0>(Loads(column).back()), -10005);
}

TEST_F(LoadPlacement, ConcentratedLoadsStepAlongTheMember) {
  struct Case { double shape, step; L positions; };
  const Case cases[] = {
      {4, 1.5, {{1, 12, 1}, {1, 12, 2.5}, {1, 12, 4}}},
      {4, 0.005, {{1, 12, 1}, {1, 12, 1}, {1, 12, 1}}},  // too small a step does nothing
      {1, 1.5, {{1, 12, 0}, {1, 12, 0}, {1, 12, 0}}},    // nor on a uniform load (no position)
  };
  for (const Case& c : cases) {
    for (int index : std::vector<int>(*beam->GetLoadList())) {
      GetLoadByIndex(beam, index)->Remove(nullptr, 1, -1);
      beam->RemoveLoadIndex(index);
    }
    LoadDialog().step = c.step;
    LoadPrototype(12, 1, {c.shape, 12, 1});
    for (int i = 0; i < 3; ++i) ASSERT_EQ(PlaceLoadOnEntity(beam), 1);
    EXPECT_EQ(Loads(beam), c.positions) << c.shape << " by " << c.step;
  }
}

}  // namespace
