// "zav_formnode2": the pending temporary grid curves of the current storey become grid lines
// and nodes; the style prompt asks whether for this storey or the whole building (whose own
// forming does nothing further).
#include <afxwin.h>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <commands/ZAVCmd.h>
#include <core/ModelInput.h>
#include <draw/TempGridCurves.h>
#include <project/DialogTemplates.h>
#include <registration/CommandRegistration.h>

#include "axisinput/AxisInput.h"

namespace {

enum : int { IDD_FORM_NODE_STYLE = 1377, IDC_FNS_TEXT = 1000, IDC_FNS_WHOLE = 1001 };

class CFormNodeStyleDlg : public CDialog {
 public:
  CFormNodeStyleDlg() : CDialog(IDD_FORM_NODE_STYLE, nullptr) {
    static const bool registered = [] {
      using zavplat::ui::DialogItem;
      zavprojdlg::RegisterTemplate(IDD_FORM_NODE_STYLE, L"提示", 160, 60, {
          DialogItem{IDC_FNS_TEXT, L"Static", L"选择形成网点方式", 7, 7, 140, 10, 0},
          DialogItem{IDOK, L"Button", L"本层", 7, 35, 45, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
          DialogItem{IDC_FNS_WHOLE, L"Button", L"全楼", 57, 35, 45, 14, BS_PUSHBUTTON | WS_TABSTOP},
          DialogItem{IDCANCEL, L"Button", L"取消", 107, 35, 45, 14, BS_PUSHBUTTON | WS_TABSTOP},
                                                    });
      return true;
    }();
    (void)registered;
  }

 protected:
  void OnWhole() { EndDialog(IDC_FNS_WHOLE); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFormNodeStyleDlg, CDialog)
  ON_BN_CLICKED(IDC_FNS_WHOLE, OnWhole)
END_MESSAGE_MAP()

class CZAVCmdFormNode : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdFormNode)
 public:
  void Do() override {
    if (!IsCommandValid()) return;
    int style = -1;
    AskFormNodeStyle(style);
    if (style == -1) return;
    FormGridFromTempCurves(nullptr);
    if (style == 2) {
      m4vInterfaceMgr::RunCmdFromName(L"zav_formnodeex");
      return;
    }
    EntityEditScope edit;
    CZAVBzcInfo* current = CModelProject::GetCurrentBzc();
    FormBzcGrid(current ? current->GetID() : 0);
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdFormNode)
ZAV_REGISTER_COMMAND(CZAVCmdFormNode, L"zav_formnode2")

}  // namespace

void AskFormNodeStyle(int& style) {
  CFormNodeStyleDlg dlg;
  const INT_PTR r = dlg.DoModal();
  style = r == IDOK ? 1 : r == IDC_FNS_WHOLE ? 2 : -1;
}
