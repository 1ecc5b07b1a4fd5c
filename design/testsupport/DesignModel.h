// A small building model in the design test's project: the model library's two-storey model
// (three natural storeys over two standard storeys, one room each), read into the model
// library's read buffers the way the design dispatcher does before a run.
#pragma once
#include <TwoStoreyModel.h>
#include <api/zavModelApi.h>

#include "DesignTestSupport.h"

namespace dsntest {

struct DesignModel : zavtest::TwoStoreyModel {
  // The read buffers are process-wide: no later test sees this model's storey table.
  ~DesignModel() { FreeReadBuffers(); }
  // Builds the model into the current (open) project and reads the project-level tables.
  void BuildAndRead() {
    AllocReadBuffers(0);
    Build();
    zavRedlyr(0);
  }
  // Gives the room of standard storey s (0-based) a new hollow-slab definition.
  void MakeRoomHollow(int s) {
    auto* def = new CZAVHollowSlabDef(1, 0, 0, 300, 0, 0, 80, 70, NormaliseNewId(0));
    AddToDatabase(def);
    g_pModelProject->IndexBlock(def);
    AppendBlockToGroup(g_pModelProject->GetGroupByKind(66), def);
    EntityWriteScope w(storeys[s].slab);
    storeys[s].slab->GetRecordRef().HollowDefIndex = static_cast<unsigned>(GetBlockIdIndex(def));
  }
};

// A design test on a project holding the small model, read as before a run.
class DesignModelTest : public DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    NewProject(3000);
    model_.BuildAndRead();
  }
  DesignModel model_;
};

}  // namespace dsntest
