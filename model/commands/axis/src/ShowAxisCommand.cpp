// "ShowAxis": shows or hides the axes of the model (their layers) and names the ribbon button
// after what it does next.
#include <GlobalOtherInfo.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <axis/ZAVAxis.h>
#include <commands/ZAVCmd.h>
#include <core/ModelInput.h>
#include <host/element_labels.h>
#include <plugin/ProjectServices.h>
#include <registration/CommandRegistration.h>
#include <zavshost.h>

#include "axisinput/AxisExports.h"

// Axes here carry no annotation marks (the axis annotation is not built).
bool HasAnnotation(const CZAVAxis*) { return false; }

bool AllAxesLabelled() {
  CZAVBzcInfo* storey = CModelProject::GetCurrentBzc();
  m4vDbGroup* axes = storey && g_pModelProject ? storey->GetGroup(-3) : nullptr;
  if (!axes) return true;
  for (const m4vUniqueID& uid : axes->zIds())
    if (const CZAVAxis* axis = g_pModelProject->GetById<CZAVAxis>(uid); IsLiveBlock(axis) && !HasAnnotation(axis))
      return false;
  return true;
}

// The axis name dialog is not built: showing it says so, and there is never one to close.
void ShowAxisNameDlg() { zavsvc::NotAvailable(L"axis name dialog"); }
void CloseAxisNameDlg() {}

int CloseAxisNameDialogOnCommandEnd(void*) {
  CloseAxisNameDlg();
  return 1;
}

namespace {

class CZAVCmdShowAxis : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdShowAxis)
 public:
  void Do() override {
    if (!IsCommandValid()) return;
    CGlobalOtherInfo::SetChangeTracking(false);
    CZAVCmd::Do();
    const int remembered = GetRememberedKindLayerOpen(-3, 0, 1);
    const bool open = remembered > 0;
    if (!open) {
      ShowAxisNameDlg();
      QRegisterCommandLifeCleaner(&CloseAxisNameDialogOnCommandEnd, nullptr);
      if (!AllAxesLabelled()) zavsvc::NotAvailable(L"axis annotation");
    }
    if (QGetLanguageCode() == 0) QSetElementLabel(L"ID_Line12", open ? L"轴线\n显示" : L"轴线\n隐藏");
    SetKindLayerOpen(-3, 0, 1, open ? 0 : 1);
    m4vInterfaceMgr::Regen();
    CGlobalOtherInfo::SetChangeTracking(true);
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdShowAxis)
ZAV_REGISTER_COMMAND(CZAVCmdShowAxis, L"ShowAxis")

}  // namespace
