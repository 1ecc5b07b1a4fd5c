// "zav_assemfloor", "zav_assemproject", "zav_assemprojectauto": what the commands do around the
// assembly of storeys and projects. The assembly itself (its dialog and the import of storeys
// and projects) is not built: each command says so where it would start.
#include <afxwin.h>
#include <cadfw.h>
#include <zavshost.h>

#include "ProjectFiles.h"
#include "commands/CmdServices.h"
#include "commands/ZAVCmd.h"
#include "project/AssemblySchemes.h"
#include "registration/CommandRegistration.h"

namespace {

void RunAssembly(int /*mode*/) { zavcmd::LogNotAvailable(L"assembly of storeys and projects"); }

// Saves the project and copies the saved file into backup/, with the real-time backup off
// meanwhile so that the save makes no copy of its own; the backup switch comes back as it was.
void SaveAndBackUp() {
  const bool realTime = m4vInterfaceMgr::IsRealTimeBackup();
  m4vInterfaceMgr::SetRealTimeBackup(false);
  SaveCurrentProject(0);
  m4vInterfaceMgr::makeBackup();
  m4vInterfaceMgr::SetRealTimeBackup(realTime);
}

class CZAVCmdAssemFloor : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdAssemFloor)
  void Do() override {
    CZAVCmd::Do();
    RunAssembly(0);
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdAssemFloor)
ZAV_REGISTER_COMMAND(CZAVCmdAssemFloor, L"zav_assemfloor")

class CZAVCmdAssemProject : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdAssemProject)
  void Do() override {
    SaveAndBackUp();
    CZAVCmd::Do();
    RunAssembly(1);
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdAssemProject)
ZAV_REGISTER_COMMAND(CZAVCmdAssemProject, L"zav_assemproject")

class CZAVCmdAssemProjectAuto : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdAssemProjectAuto)
  void Do() override {
    if (zavassem::CountValidAssemblySchemes(zavassem::SchemeFile()) == 0) {
      AfxMessageBox(L"没有保存过组装方案!", MB_OK);
      return;
    }
    if (AfxMessageBox(L"自动拼装将清空当前工程的所有数据，是否继续?", MB_YESNO) != IDYES) return;
    // The replay would empty the project before it assembles: while the assembly is not
    // built, the project is neither saved nor emptied.
    RunAssembly(2);
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdAssemProjectAuto)
ZAV_REGISTER_COMMAND(CZAVCmdAssemProjectAuto, L"zav_assemprojectauto")

}  // namespace
