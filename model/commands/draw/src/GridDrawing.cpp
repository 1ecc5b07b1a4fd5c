// Plain grid drawing: "zav_line2p" draws segments by two points; each segment only goes onto
// the temporary layer "temp-grid" (FormGridFromTempCurves turns the curves into grid lines when
// the model next needs its whole network). Its validity test asks only for a project.
#include <registration/CommandRegistration.h>

#include "draw/MemberDrawing.h"
#include "draw/TempGridCurves.h"
#include "plugin/ProjectServices.h"

namespace {

class CZAVCmdGridLine2P : public CZAVCmdAddLine2P {
  ZAV_COMMAND_DECLARE(CZAVCmdGridLine2P)

 public:
  int IsCommandValid() override { return zavsvc::GetProjectFileName().IsEmpty() ? 0 : 1; }
  void Do() override {
    if (!IsCommandValid()) return;
    m4vSegLineCmd::Do();
  }
  void OnEntityDrawn(vDrawDbCurve* e, const m4vUniqueID&) override {
    CopyEntityToTempLayer(e);
    // The drawn segment itself is not kept (only its copy on "temp-grid"): its entry goes with
    // it, so a later entity at the same address cannot reach this copy.
    ForgetDrawnEntity(e);
    delete e;
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdGridLine2P)
ZAV_REGISTER_COMMAND(CZAVCmdGridLine2P, L"zav_line2p")

}  // namespace
