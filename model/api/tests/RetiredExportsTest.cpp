// Retired exports do nothing, with or without a project: every buffer handed to them keeps its
// bytes, and the model keeps its rooms.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "TwoStoreyProject.h"
#include "api/ModelAccess.h"
#include "api/RetiredExports.h"
#include "api/zavModelApi.h"

namespace {

// Calls every retired export with pointers into one sentinel-filled buffer; answers whether the
// buffer is untouched.
bool EveryRetiredExportLeavesItsArgumentsAlone() {
  std::vector<unsigned char> buffer(4096, 0xa5);
  void* a = buffer.data();
  void* b = buffer.data() + 2048;
  const std::vector<std::function<void()>> calls = {
      [] { zavEraseEntity(1); },          [&] { zavGetPrjBakName(a, b); },    [&] { zavGetSlab(a); },
      [&] { zavSetJJW2Entity(1, a); },    [] { zavClearAxialJt(1.5); },       [] { zavClearJt(1.5); },
      [&] { zavGetPrjVersion(a, b); },    [&] { zavGetDesignParameter(a); },  [&] { zavSetDesignParameter(a); },
      [] { zavSetDataType(2); },          [&] { zavGetFy(a); },               [&] { zavSetFy(a); },
      [&] { zavGetWallSteelJb(a); },      [] { zavSetWallSteelJb(3); },       [] { zavDelAllRoom(); },
      [&] { zavGetGlobalPropertyCnt(a); }, [] { zavRemoveGlobalProperty(); }, [&] { zavGetLayerPropertyCnt(a); },
      [] { zavSetKzgzcs(4); },            [&] { zavGetKzgzcs(a); },           [] { zavSetRoomCnt(0); },
      [&] { zavGetWall2Room(1, a); },     [&] { zavGetBeam2Room(1, a); },     [&] { zavGetQuli2Room(1, a); },
      [] { zavFormRoomCilg(); },          [&] { zavGetRoom2Cilg(1, a, b); },  [&] { zavGetCilg2Room(1, a); },
      [] { zavFormRoomEdgeGJ(); },        [&] { zavGetRoomEdgeGJ(1, a, b); }, [&] { zavGetRoomEdgeGJEx(1, a, b); },
      [] { zavGetRoomEdgeGJ(1, nullptr, nullptr); },
  };
  for (const auto& call : calls) call();
  return buffer == std::vector<unsigned char>(4096, 0xa5);
}

TEST(RetiredExports, HarmlessBeforeAProjectIsOpen) { EXPECT_TRUE(EveryRetiredExportLeavesItsArgumentsAlone()); }

class RetiredExportsInAProject : public zavtest::TwoStoreyProject {};

TEST_F(RetiredExportsInAProject, NothingChanges) {
  SetCurrentBzcIdStored(storeys[0].bzc->GetID());
  EXPECT_TRUE(EveryRetiredExportLeavesItsArgumentsAlone());
  int rooms = 0;
  zavGetRoomCnt(&rooms);
  EXPECT_EQ(rooms, 1);
  EXPECT_TRUE(IsLiveBlock(storeys[0].slab));
}

}  // namespace
