// References of loads in natural storeys follow the display of their load case.
#include "ModelFixture.h"
#include "ZAVInsert.h"
#include "core/LoadCreators.h"
#include "display/DisplayConfig.h"
#include "load/ZAVLoad.h"

namespace {

class LoadReferencesInStoreys : public ModelFixture {};

TEST_F(LoadReferencesInStoreys, ShownByCaseInAShownStorey) {
  CZAVBzcInfo* s = NewFloor(3000);
  auto* z = project->GetByIndex<CZAVZrcInfo>(static_cast<int>(s->GetZrcList()[0]));
  z->OpenforWrite();
  z->SetShown(1);
  z->Close();
  BuildBays(s, 1, 1);
  CZAVNode* node = nodes[0][0];
  const int dead = zavdisp::IsShowLoadDead(), live = zavdisp::IsShowLoadLive();
  zavdisp::SetShowLoadDead(1);
  zavdisp::SetShowLoadLive(0);
  struct Case { int loadCase; bool shown; };
  const Case cases[] = {{1, true}, {2, false}, {78, true}, {10004, false}};
  for (const Case& c : cases) {
    CZAVLoad* load = AddLoad(s, 0, c.loadCase, -1, GetBlockIdIndex(node), 1);
    std::vector<CZAVInsert*> made;
    InsertBlockIntoZrcs(s, 71, load, &made);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->IsVisible(), c.shown) << c.loadCase;
  }
  z->OpenforWrite();
  z->SetShown(0);
  z->Close();
  std::vector<CZAVInsert*> hidden;
  InsertBlockIntoZrcs(s, 71, AddLoad(s, 0, 1, -1, GetBlockIdIndex(node), 1), &hidden);
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_FALSE(hidden[0]->IsVisible());
  zavdisp::SetShowLoadDead(dead);
  zavdisp::SetShowLoadLive(live);
}

}  // namespace
