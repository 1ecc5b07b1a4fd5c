// "zav_formslab": the room slabs of the current standard storey and of the storeys edited together
// formed from their grid networks.
#include <cadfw.h>

#include "api/ModelAccess.h"
#include "commands/CmdServices.h"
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
    // Then each storey edited together that the user does not skip; the current storey comes back.
    zavcmd::CmdServices& services = zavcmd::Services();
    if (const int count = services.GetInterStoreyEditCount(); count > 0) {
      const int keptId = GetCurrentBzcId();
      for (int i = 1; i <= count; ++i)
        if (!services.StepInterStoreyEdit(i, keptId)) FormFloorSlabs(0, nullptr, 0);
      services.StepInterStoreyEdit(0, keptId);
    }
    SetKindLayerOpen(65, 6, 1, 1);
    m4vInterfaceMgr::Regen();
  }
};

ZAV_COMMAND_DEFINE(CZAVCmdAutoArrangeSlab)
ZAV_REGISTER_COMMAND(CZAVCmdAutoArrangeSlab, L"zav_formslab")
