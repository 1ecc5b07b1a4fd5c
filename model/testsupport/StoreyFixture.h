// A fresh project on the working database with one standard storey, current, for the tests of
// the grid engine and the placement commands; the engine's distances, the placement prototype
// and the placement switches are reset around every case.
#pragma once
#include <gtest/gtest.h>

#include <GlobalOtherInfo.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <arrange/ArrangeParameters.h>
#include <arrange/Prototype.h>
#include <core/EntityFactory.h>
#include <grid/GridTolerances.h>

#include "ModelTestSupport.h"

class StoreyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGridTolerances();
    db = m4vDbAdministrator::GetWorkingDataBase();
    db->Clear();
    project = zavtest::NewBoundProject();
    floor = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
    floor->OpenforWrite();
    floor->SetHeight(3000);
    floor->Close();
    project->SetCurrentBzcId(floor->GetID());
  }
  void TearDown() override {
    ResetPlacementState();
    g_pModelProject = nullptr;
    g_pGlobalOtherInfo = nullptr;
    delete project;
    db->Clear();
    ResetGridTolerances();
  }
  // A new placement prototype of the kind with the parameter words applied.
  void Prototype(int kind, const wchar_t* words) {
    ASSERT_NE(CreatePrototypeEntity(kind, 0), nullptr);
    CString error;
    ASSERT_TRUE(ApplyArrangeParameters(g_prototypeEntity, words, error)) << error.GetString();
  }
  // Live members of a kind on the storey.
  template <class T>
  std::vector<T*> Live(int kind) const {
    std::vector<T*> out;
    if (m4vDbGroup* g = floor->GetGroup(kind))
      for (const m4vUniqueID& uid : g->zIds())
        if (T* e = project->GetById<T>(uid); e && !e->isErased()) out.push_back(e);
    return out;
  }

  m4vDataBase* db = nullptr;
  CModelProject* project = nullptr;
  CZAVBzcInfo* floor = nullptr;
};
