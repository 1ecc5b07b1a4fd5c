// A fresh project with one standard storey, nodes, grid lines and a beam section, and beams
// placed the way the factory registers them (database, grid member list, storey group, ids).
#pragma once
#include <gtest/gtest.h>

#include <GlobalOtherInfo.h>
#include <ModelProject.h>
#include <ModelTestSupport.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <core/EntityFactory.h>
#include <definitions/ZAVColumnDef.h>

namespace beamtest {

// A member of any kind that records its removal, for loads, precast parts and strengthening.
class Hanger : public CZAVEntity {
 public:
  explicit Hanger(int kind) : kind_(kind) {}
  int GetKind() const override { return kind_; }
  void Remove(std::vector<CZAVEntity*>* removed, int, int) override {
    if (removed) removed->push_back(this);
    CZAVEntity::Remove(removed, 0, -1);
  }

 private:
  int kind_;
};

class BeamProject : public ::testing::Test {
 protected:
  void SetUp() override {
    db = m4vDbAdministrator::GetWorkingDataBase();
    db->Clear();
    project = zavtest::NewBoundProject();
    floor = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
    floor->OpenforWrite();
    floor->SetHeight(3000);
    floor->Close();
    project->SetCurrentBzcId(floor->GetID());
    def = Register(new CZAVBeamDef(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, NormaliseNewId(0)));
  }
  void TearDown() override {
    CZAVBeam::SetRemovalQueue(nullptr);
    SetBeamSupportReaders({});
    g_pModelProject = nullptr;
    g_pGlobalOtherInfo = nullptr;
    delete project;
    db->Clear();
  }
  template <class T>
  T* Register(T* e) {
    AddToDatabase(e);
    project->IndexBlock(e);
    return e;
  }
  CZAVNode* Node(double x, double y, int eon = 0) { return AddNode(floor, 0, x, y, eon, 0, 1); }
  CZAVGrid* Grid(CZAVNode* a, CZAVNode* b, CZAVNode* centre = nullptr) {
    return AddGrid(floor, 0, a, b, centre, nullptr, 1);
  }
  CZAVBeam* Place(CZAVGrid* g, int ea = 0, int ez1 = 0, int ez2 = 0, double ag = 0.0, CZAVEntity* d = nullptr) {
    auto* b = new CZAVBeam(floor, NormaliseNewId(0), GetBlockIdIndex(d ? d : def), GetBlockIdIndex(g), ea, ez1, ez2,
                           ag);
    AddToDatabase(b);
    b->SetGrid(2, g);
    floor->AddEntity(b);
    project->IndexObject(b->GetID(), b);
    return b;
  }
  CZAVEntity* Hang(int kind) { return Register(new Hanger(kind)); }

  m4vDataBase* db = nullptr;
  CModelProject* project = nullptr;
  CZAVBzcInfo* floor = nullptr;
  CZAVBeamDef* def = nullptr;
};

}  // namespace beamtest
