// "zav_movedatabase" and the move of the model out of the view.
#include "project/ModelOutsideView.h"

#include <cadfw.h>
#include <zavND/project.h>

#include "ModelProject.h"
#include "ProjectFiles.h"
#include "api/ModelAccess.h"
#include "api/ReadBuffers.h"
#include "arrange/Prototype.h"
#include "commands/ZAVCmd.h"
#include "plugin/ProjectServices.h"
#include "registration/CommandRegistration.h"

void MoveModelDatabase() {
  if (g_prototypeEntity) DestroyPrototypeEntity();
  ClearModelCaches();
  m4vInterfaceMgr::MoveCurrentBlocktabletoExternBlocktable();
  m4vInterfaceMgr::Clear();
  m4vInterfaceMgr::Regen();
  AttachModelProject(ModelProjectHolder::Global(), 1);
  if (zavND::CZavProj* data = CModelProject::GetDataProj()) data->SetAllEntState(0);
}

namespace {

class CZAVCmdMoveDatabase : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdMoveDatabase)
  void Do() override {
    SyncDataModel(1, 1);
    zavsvc::SetCurrentModule(7);
    MoveModelDatabase();
    if (g_pModelProject) g_pModelProject->RebuildIndex(1, 0);
    // The next reader of the exported interface fills the buffers again.
    std::lock_guard<std::recursive_mutex> guard(zavread::BufferLock());
    zavread::Buffers().storeys.kjb = 0;
    zavread::Buffers().storeys.njb = 0;
  }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdMoveDatabase)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdMoveDatabase, L"zav_movedatabase", 2)

}  // namespace
