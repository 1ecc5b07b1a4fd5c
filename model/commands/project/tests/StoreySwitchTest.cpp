// Switching the current standard storey: the project's current storey, the current height and
// elevation offset, the work plane, the storey the view is told about; never a save.
#include "ProjectTestSupport.h"

#include <zavshost.h>

#include "GlobalOtherInfo.h"
#include "StoreySwitch.h"
#include "ZAVBzcInfo.h"
#include "api/ModelAccess.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"

namespace {

class StoreySwitch : public ProjectTest {};

TEST_F(StoreySwitch, TheLowestNaturalStoreyGivesHeightLevelAndWorkPlane) {
  NewProject();
  CZAVBzcInfo* second = AddBzcInfo(0, 5.0, 2.0, nullptr, 0);
  AddZrcInfo(second, 0, 3000, 6600, 0, CString(L"3"), 1);
  std::vector<CZAVZrcInfo*> zrcs;
  second->GetZrcList(zrcs);
  for (CZAVZrcInfo* z : zrcs)
    if (z->GetZrcName() == L"0") second->RemoveZrcID(GetBlockIdIndex(z)), z->Destroy();
  zavsvc::RefreshFloorCombo(1);
  const std::string before = Bytes("p.zav");

  SelectFloorComboItem(second->GetID());
  int height = 0, level = 0;
  GetCurrentStoreyHeight(height);
  GetGlobalZOffset(level);
  EXPECT_EQ(CModelProject::GetCurrentBzc(), second);
  EXPECT_EQ(height, 3000);
  EXPECT_EQ(level, 6600);
  EXPECT_EQ(m4vInterfaceMgr::GetWorkPlane(), 6600.0);
  EXPECT_EQ(vDrawInterfaceMgr::GetCurrentFloor(), 2);
  EXPECT_EQ(Bytes("p.zav"), before);  // a switch is no save

  // The spatial storey stands at height and offset 0.
  CZAVBzcInfo* space = nullptr;
  {
    EntityEditScope edit;
    space = AddSpaceBzc();
  }
  ASSERT_NE(space, nullptr);
  MakeStoreyCurrent(space, -1);
  GetCurrentStoreyHeight(height);
  GetGlobalZOffset(level);
  EXPECT_EQ(height, 0);
  EXPECT_EQ(level, 0);
}

}  // namespace
