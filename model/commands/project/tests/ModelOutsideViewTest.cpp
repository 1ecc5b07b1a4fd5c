// The model moved out of the view: the working database empties, the container reads the
// external block table, the module code is 7, the read buffers are stale.
#include "ProjectTestSupport.h"

#include "ZAVBzcInfo.h"
#include "api/ReadBuffers.h"

TEST_F(ProjectTest, MovingTheModelOutOfTheViewLeavesTheViewEmptyAndTheModelReadable) {
  NewProject();
  const int storeys = static_cast<int>(GetStandardStoreys().size());
  ReadProjectTables();
  ASSERT_GT(zavread::Buffers().storeys.kjb, 0);
  zavplat::FindCommand(L"zav_movedatabase")->Do();
  EXPECT_EQ(zavsvc::GetCurrentModule(), 7);
  EXPECT_EQ(zavread::Buffers().storeys.kjb, 0);
  EXPECT_EQ(m4vInterfaceMgr::GetWorkingDataBase()->GetBlocktable()->GetCount(), 0);
  ASSERT_NE(m4vInterfaceMgr::GetExternBlockTable(), nullptr);
  EXPECT_GT(m4vInterfaceMgr::GetExternBlockTable()->GetCount(), 0);
  ASSERT_NE(g_pModelProject, nullptr);
  EXPECT_EQ(g_pModelProject->GetBlockTable(), m4vInterfaceMgr::GetExternBlockTable());
  EXPECT_EQ(static_cast<int>(GetStandardStoreys().size()), storeys);
}
