#include "project/CallbackCommands.h"

#include <afxwin.h>

#include "commands/CmdServices.h"
#include "project/SaveOverlays.h"
#include "registration/CommandTables.h"

namespace {

// The equipment entity is not built: converting would first delete the equipment walls of the
// whole model and then make none, so nothing is deleted.
void ConvertPetroDevicesToWalls() { zavcmd::LogNotAvailable(L"equipment"); }

void ShowOverrunMovedMessage() { AfxMessageBox(L"该功能转入　工作树->工程树->设计信息->超限信息中！", MB_OK); }

void OpenSkinLoadDisplayPanel() { zavcmd::LogNotAvailable(L"skin-load display panel"); }

}  // namespace

void RegisterCallbackCommands() {
  // Foundation editing callbacks come first once foundations exist.
  zavreg::AddCallbackCommand(L"zav_changepetrodevice2wall", &ConvertPetroDevicesToWalls);
  zavreg::AddCallbackCommand(L"zav_showoverload", &ShowOverrunMembers);
  zavreg::AddCallbackCommand(L"zav_closeoverload", &CloseOverrunDisplay);
  zavreg::AddCallbackCommand(L"zav_check_overload", &ShowOverrunMovedMessage);
  zavreg::AddCallbackCommand(L"zav_edit_showload_skin", &OpenSkinLoadDisplayPanel);
}
