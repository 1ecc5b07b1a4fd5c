// A fresh project in the working database for each test, and a plain on-grid member of a
// chosen kind (beams and walls are not built yet; slab generation only needs a member of kind
// 12 or 1 that names its grid line).
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVNode.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"

class TestGridMember : public CZAVEntity {
  ZAV_ENTITY_DECLARE(TestGridMember)

 public:
  TestGridMember() = default;
  TestGridMember(int kind, int grid) : kind_(kind), grid_(grid) {}
  int GetKind() const override { return kind_; }
  int GetGridIndex() const override { return grid_; }
  void SetGridIndex(int g) override { grid_ = g; }

 private:
  int kind_ = 12;
  int grid_ = -1;
};

class ModelFixture : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  CZAVBzcInfo* NewFloor(int height = 3000);
  // A member of the kind on the grid, registered like a creator does.
  CZAVEntity* AddMember(CZAVBzcInfo* floor, CZAVGrid* grid, int kind = 12);
  // nx x ny bays of 6000 x 5000 mm with a beam on every grid line; nodes[j][i].
  void BuildBays(CZAVBzcInfo* floor, int nx, int ny);
  CZAVGrid* GridBetween(int i1, int j1, int i2, int j2) const;
  std::vector<CZAVEntity*> Live(CZAVBzcInfo* floor, int kind) const;

  CModelProject* project = nullptr;
  CGlobalOtherInfo* info = nullptr;
  m4vDataBase* db = nullptr;
  std::vector<std::vector<CZAVNode*>> nodes;
};
