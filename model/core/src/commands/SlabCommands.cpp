// "zav_formslab": the room slabs of the current standard storey formed from its grid network.
#include <cadfw.h>

#include "commands/ZAVCmd.h"
#include "core/ModelInput.h"
#include "core/SlabGeneration.h"
#include "registration/CommandRegistration.h"

class CZAVCmdAutoArrangeSlab : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdAutoArrangeSlab)

 public:
  void Do() override {
    CZAVCmd::Do();
    // A slab that already stands on a closed area takes the area's grid loop again.
    FormFloorSlabs(1, nullptr, 0);
    // The storeys edited together get their slabs once inter-storey editing exists; with its
    // list empty only the current storey is formed, as here.
    SetKindLayerOpen(65, 6, 1, 1);
    m4vInterfaceMgr::Regen();
  }
};

ZAV_COMMAND_DEFINE(CZAVCmdAutoArrangeSlab)
ZAV_REGISTER_COMMAND(CZAVCmdAutoArrangeSlab, L"zav_formslab")
