// Deletion: each removal takes what depends on it (loads, the openings on a wall's line, its
// place in its grid line's or node's list); a member picked with its own load goes once; the
// spatial module keeps a storey's members.
#include <gtest/gtest.h>

#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <arrange/LoadPlacement.h>
#include <beam/ZAVBeam.h>
#include <column/ZAVColumn.h>
#include <definitions/ZAVLoadDef.h>
#include <defservices/DefinitionReuse.h>
#include <load/ZAVLoad.h>
#include <opening/ZAVWindow.h>
#include <plugin/ProjectServices.h>
#include <testkit/answers.h>
#include <testkit/scripted_input.h>
#include <wall/ZAVWall.h>

#include "StoreyFixture.h"

namespace {

namespace answers = zavplat::answers;

class Deletion : public StoreyFixture {
 protected:
  // Two grid lines from a node a: a beam with a column at a, a wall with an opening; a load on
  // each of beam, column, wall and opening.
  void SetUp() override {
    StoreyFixture::SetUp();
    zavsvc::SetProjectFileName(L"delete-test");
    a = AddNode(floor, 0, 0, 0, 0, 0, 1);
    CZAVNode* b = AddNode(floor, 0, 6000, 0, 0, 0, 1);
    CZAVNode* c = AddNode(floor, 0, 0, 5000, 0, 0, 1);
    front = AddGrid(floor, 0, a, b, nullptr, nullptr, 1);
    side = AddGrid(floor, 0, a, c, nullptr, nullptr, 1);
    Prototype(12, L"b=250 h=500");
    PlacePrototypeAt(front, nullptr);
    Prototype(11, L"b=500 h=500");
    PlacePrototypeAt(a, nullptr);
    Prototype(1, L"t=200");
    PlacePrototypeAt(side, nullptr);
    Prototype(21, L"w=1000 h=1500");
    PlacePrototypeAt(side, nullptr);
    beam = Live<CZAVBeam>(12).at(0);
    column = Live<CZAVColumn>(11).at(0);
    wall = Live<CZAVWall>(1).at(0);
    opening = Live<CZAVWindow>(21).at(0);
    for (CZAVEntity* e : std::vector<CZAVEntity*>{beam, column, wall, opening}) {
      ASSERT_NE(CreatePrototypeEntity(71, 0), nullptr);
      LoadDialog().targetKind = e->GetKind() == 1 ? 12 : e->GetKind();
      SetPrototypeParam(54, 1, 0.0, nullptr);
      const double v[CZAVLoadDef::kValueCount] = {1, 5};
      int id = 0, created = 0;
      const CZAVLoadDef* def = FindOrAddLoadDef(LoadDialog().targetKind, id, v, 2, created, CString(), 0.005);
      const int index = GetBlockIdIndex(def);
      SetPrototypeParam(22, def->GetID(), 0.0, &index);
      ASSERT_EQ(PlaceLoadOnEntity(e), 1);
    }
    DestroyPrototypeEntity();
    floor->ShowLowestZrc();
  }
  void TearDown() override {
    zavplat::ScriptedInput::Instance().Clear();
    zavsvc::SetProjectFileName(L"");
    zavsvc::SetCurrentModule(-1);
    StoreyFixture::TearDown();
  }
  void Delete(const wchar_t* command, std::initializer_list<CZAVEntity*> picked) {
    auto& input = zavplat::ScriptedInput::Instance();
    std::wstring refs;
    for (CZAVEntity* e : picked) refs += std::to_wstring(GetBlockIdIndex(e)) + L" ";
    input.Push(answers::PickRef(refs));
    input.Push(answers::Key(2));
    m4vInterfaceMgr::RunCmdFromName(command);
    input.Clear();
  }
  int LiveLoads() const { return static_cast<int>(Live<CZAVLoad>(71).size()); }

  CZAVNode* a = nullptr;
  CZAVGrid *front = nullptr, *side = nullptr;
  CZAVBeam* beam = nullptr;
  CZAVColumn* column = nullptr;
  CZAVWall* wall = nullptr;
  CZAVWindow* opening = nullptr;
};

TEST_F(Deletion, RemovalsTakeTheirDependantsAndLeaveTheirHosts) {
  zavsvc::SetCurrentModule(1);
  ASSERT_EQ(LiveLoads(), 4);
  CZAVLoad* beamLoad = GetLoadByIndex(beam, beam->GetLoadList()->front());
  Delete(L"zav_delete", {beam, beamLoad});  // the beam and its own load: the load goes once
  EXPECT_TRUE(beam->isErased());
  EXPECT_EQ(LiveLoads(), 3);
  EXPECT_FALSE(front->HasMemberID(GetBlockIdIndex(beam)));
  EXPECT_FALSE(front->isErased());  // grid line and nodes stay

  Delete(L"zav_delete", {column});
  EXPECT_TRUE(column->isErased());
  EXPECT_EQ(LiveLoads(), 2);
  EXPECT_FALSE(a->IsConnected(GetBlockIdIndex(column)));

  CZAVLoad* openingLoad = GetLoadByIndex(opening, opening->GetLoadList()->front());
  Delete(L"zav_delete_deadload", {openingLoad});  // a load alone leaves its member's list
  EXPECT_TRUE(openingLoad->isErased());
  EXPECT_TRUE(opening->GetLoadList()->empty());

  Delete(L"zav_delete", {wall});  // the wall takes the opening on its line
  EXPECT_TRUE(wall->isErased());
  EXPECT_TRUE(opening->isErased());
  EXPECT_EQ(LiveLoads(), 0);
  EXPECT_FALSE(side->HasMemberID(GetBlockIdIndex(wall)));
  EXPECT_FALSE(side->HasMemberID(GetBlockIdIndex(opening)));
}

TEST_F(Deletion, TheSpatialModuleKeepsAStoreysMembersAndTheirLoads) {
  zavsvc::SetCurrentModule(6);
  CZAVLoad* beamLoad = GetLoadByIndex(beam, beam->GetLoadList()->front());
  Delete(L"zav_delete", {beam, column, beamLoad, wall});
  EXPECT_FALSE(beam->isErased());
  EXPECT_FALSE(column->isErased());
  EXPECT_FALSE(beamLoad->isErased());
  EXPECT_FALSE(wall->isErased());
  EXPECT_EQ(LiveLoads(), 4);
  // A wind load on the storey beam goes.
  beamLoad->OpenforWrite();
  beamLoad->SetLoadCase(7);
  beamLoad->Close();
  Delete(L"zav_delete", {beamLoad});
  EXPECT_TRUE(beamLoad->isErased());
  EXPECT_TRUE(beam->GetLoadList()->empty());
}

}  // namespace
