// What the run takes from the building model's storey table before a design run.
#include "DesignModel.h"

namespace {

using RunModelStoreysTest = dsntest::DesignModelTest;

TEST_F(RunModelStoreysTest, NoStandardStoreyWithANegativeIdentifierExcludesNone) {
  DesignRun().m_nExcludedFloor = 9;
  DesignRun().PrepareRun();
  EXPECT_EQ(DesignRun().m_nExcludedFloor, 0);
}

TEST_F(RunModelStoreysTest, FirstNaturalStoreyOnANegativeIdentifierIsExcluded) {
  int top = 0;
  zavBzcByZrc(3, &top);  // the roof storey has a standard storey of its own
  zavSetBzcId(top, -model_.storeys[1].bzc->GetID());
  DesignRun().PrepareRun();
  EXPECT_EQ(DesignRun().m_nExcludedFloor, 3);
  int first = 0;
  zavBzcByZrc(1, &first);  // storeys 1 and 2 share a standard storey: the first one found counts
  zavSetBzcId(first, -model_.storeys[0].bzc->GetID());
  DesignRun().PrepareRun();
  EXPECT_EQ(DesignRun().m_nExcludedFloor, 1);
}

}  // namespace
