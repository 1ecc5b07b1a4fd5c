// The storey, slab and model-check commands. Commands of other modules are run by name and their
// result is not looked at: a sequence goes on whether they ran or not.
#include <string>

#include <VPropertyProcess.h>
#include <cadfw.h>
#include <win32/files.h>

#include "ModelProject.h"
#include "ProjectFiles.h"
#include "ZAVBzcInfo.h"
#include "commands/CmdServices.h"
#include "commands/ZAVCmd.h"
#include "core/ModelInput.h"
#include "core/SlabGeneration.h"
#include "grid/GridNodeCleanup.h"
#include "plugin/ProjectServices.h"
#include "registration/CommandRegistration.h"
#include "storey/StoreyCommands.h"

namespace {

void RunByName(const wchar_t* name) { m4vInterfaceMgr::RunCmdFromName(name, 0, 0); }

bool HasProject() { return g_pModelProject && CModelProject::GetCurrentBzc(); }

// A command that runs without the project test; what it does needs none or looks itself.
class UntestedCmd : public CZAVCmd {
 public:
  int IsCommandValid() override { return 1; }
};

class CZAVCmdSlabSetting : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdSlabSetting)
  // The project test (forming the pending grid curves) is all it does.
  void Do() override {}
};
ZAV_COMMAND_DEFINE(CZAVCmdSlabSetting)
ZAV_REGISTER_COMMAND(CZAVCmdSlabSetting, L"zav_slabsetting")

class CZAVCmdInquire : public UntestedCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdInquire)
  void Do() override {}
};
ZAV_COMMAND_DEFINE(CZAVCmdInquire)
ZAV_REGISTER_COMMAND(CZAVCmdInquire, L"zav_inquire")

class CZAVCmdShowDataState : public UntestedCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdShowDataState)
  void Do() override { m4vInterfaceMgr::SetCmdLinePrompt(std::to_wstring(zavsvc::GetModuleDataState()).c_str()); }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdShowDataState)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdShowDataState, L"zav_ShowDataState", 2)

class CZAVCmdSetLayerSupport : public UntestedCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdSetLayerSupport)
  void Do() override {
    if (HasProject()) zavcmd::LogNotAvailable(L"support marks of the nodes");
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdSetLayerSupport)
ZAV_REGISTER_COMMAND(CZAVCmdSetLayerSupport, L"zav_setlayersupport")

class CZAVCmdRefreshBot : public UntestedCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdRefreshBot)
  void Do() override { RefreshFoundationBottoms(); }
};
ZAV_COMMAND_DEFINE(CZAVCmdRefreshBot)
ZAV_REGISTER_COMMAND(CZAVCmdRefreshBot, L"zav_refresh_bot")

class CZAVCmdRemoveSlab : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdRemoveSlab)
  void Do() override {
    RemoveCurrentStoreySlabs();
    m4vInterfaceMgr::Regen();
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdRemoveSlab)
ZAV_REGISTER_COMMAND(CZAVCmdRemoveSlab, L"zav_removeslab")

class CZAVCmdModuleCheck : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdModuleCheck)
  void Do() override {
    const int answer = RunModelCheckDialog();
    if (answer < 0) return;
    SyncDataModel(1, 0);
    if (answer == 1) {
      RunByName(L"zavspre_showcheck");
      return;
    }
    // A project never saved is saved first; a failed or declined save does not stop the check.
    const CString model = zavsvc::GetProjectFileName() + L".zav";
    if (!PathFileExistsW(model.GetString())) SaveCurrentProject(1);
    for (const wchar_t* name : {L"zav_setlayersupport", L"zavspre_genmodrel", L"zavspre_checka", L"zavspre_showcheck"})
      RunByName(name);
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdModuleCheck)
ZAV_REGISTER_COMMAND(CZAVCmdModuleCheck, L"zav_modulecheck")

class CZAVCmdGenCalData : public UntestedCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdGenCalData)
  void Do() override {
    if (!HasProject()) return;
    QStartProcessUI();
    zavcmd::LogNotAvailable(L"node transfer of the natural storeys");
    CleanUnusedGridNodes(1, 1, 0, 0);
    RunByName(L"zav_setlayersupport");
    SyncDataModel(1, 1);
    RunByName(L"zavspre_genmodrel");
    FormAllFloorSlabs(1);
    RunByName(L"zavtransload_tlplan");
    RunByName(L"zavtransload_tlvert");
    QEndProcessUI();
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdGenCalData)
ZAV_REGISTER_COMMAND(CZAVCmdGenCalData, L"zav_gencaldata")

class CZAVCmdHZDSParameter : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdHZDSParameter)
  void Do() override { zavcmd::LogNotAvailable(L"load-transfer settings"); }
};
ZAV_COMMAND_DEFINE(CZAVCmdHZDSParameter)
ZAV_REGISTER_COMMAND(CZAVCmdHZDSParameter, L"zav_hzdsparameter")

}  // namespace

void RefreshFoundationBottoms() {
  if (!HasProject()) return;
  // No foundation member can be built yet, so no wall or column stands on one.
  zavcmd::LogNotAvailable(L"foundation members");
}

void RemoveCurrentStoreySlabs() {
  CZAVBzcInfo* floor = CModelProject::GetCurrentBzc();
  m4vDbGroup* g = floor ? floor->GetGroup(65) : nullptr;
  if (!g) return;
  EntityEditScope edit;
  // Destroying a slab takes it out of the group: the ids are taken first.
  const std::vector<m4vUniqueID> ids(g->zIds().begin(), g->zIds().end());
  for (const m4vUniqueID& uid : ids)
    if (CZAVEntity* slab = g_pModelProject->GetById<CZAVEntity>(uid); slab && IsLiveBlock(slab)) slab->Destroy();
}
