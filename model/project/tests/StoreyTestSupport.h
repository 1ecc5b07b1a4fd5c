// A standard storey of a given height, made through the entity factory (with its default
// natural storey), for the storey tests of the container.
#pragma once
#include <gtest/gtest.h>

#include <cadfw.h>

#include "ModelProject.h"
#include "ModelTestSupport.h"
#include "ZAVBzcInfo.h"
#include "core/EntityFactory.h"

namespace zavtest {

inline CZAVBzcInfo* NewStoreyOfHeight(int height) {
  CZAVBzcInfo* b = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
  b->OpenforWrite();
  b->SetHeight(height);
  b->Close();
  return b;
}

// A new project on an emptied working database, released after the test.
class StoreyProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m4vDbAdministrator::GetWorkingDataBase()->Clear();
    project = NewBoundProject();
  }
  void TearDown() override {
    g_pModelProject = nullptr;
    g_pGlobalOtherInfo = nullptr;
    delete project;
    m4vDbAdministrator::GetWorkingDataBase()->Clear();
  }
  CModelProject* project = nullptr;
};

}  // namespace zavtest
