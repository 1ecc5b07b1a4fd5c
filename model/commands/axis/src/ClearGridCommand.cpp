// "cleargrid": removes the unused nodes and grid lines of the current storey ("本层") or of
// every assembled standard storey ("全楼"); the dialog's boxes choose the wall-node mode, the
// through-brace merge and the removal of unused grid lines.
#include <afxwin.h>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <commands/ZAVCmd.h>
#include <draw/TempGridCurves.h>
#include <grid/GridNodeCleanup.h>
#include <project/DialogTemplates.h>
#include <registration/CommandRegistration.h>

namespace {

enum : int {
  IDD_CLEAR_NODE = 1786,
  IDC_CLR_WALL_NODES = 1190,
  IDC_CLR_BRACES = 1079,
  IDC_CLR_UNUSED_GRIDS = 1192,
  IDC_CLR_WHOLE = 1001,
};

class CDlgClrNode : public CDialog {
 public:
  CDlgClrNode() : CDialog(IDD_CLEAR_NODE, nullptr) {
    static const bool registered = [] {
      using zavplat::ui::DialogItem;
      zavprojdlg::RegisterTemplate(IDD_CLEAR_NODE, L"清理网点", 190, 80, {
          DialogItem{IDC_CLR_WALL_NODES, L"Button", L"清理墙中无用节点(墙上无梁)", 7, 7, 170, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
          DialogItem{IDC_CLR_BRACES, L"Button", L"贯通斜撑", 7, 20, 170, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
          DialogItem{IDC_CLR_UNUSED_GRIDS, L"Button", L"清理无用网格（两端不能有柱）", 7, 33, 170, 10,
                     BS_AUTOCHECKBOX | WS_TABSTOP},
          DialogItem{IDOK, L"Button", L"本层", 7, 55, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
          DialogItem{IDC_CLR_WHOLE, L"Button", L"全楼", 67, 55, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
          DialogItem{IDCANCEL, L"Button", L"取消", 127, 55, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
                                                    });
      return true;
    }();
    (void)registered;
  }

  int scope = 1;
  int wallNodes = 0, braces = 0, unusedGrids = 0;

 protected:
  void ReadBoxes() {
    wallNodes = IsDlgButtonChecked(IDC_CLR_WALL_NODES) == BST_CHECKED;
    braces = IsDlgButtonChecked(IDC_CLR_BRACES) == BST_CHECKED;
    unusedGrids = IsDlgButtonChecked(IDC_CLR_UNUSED_GRIDS) == BST_CHECKED;
  }
  void OnOK() override {
    ReadBoxes();
    scope = 1;
    CDialog::OnOK();
  }
  void OnWhole() {
    ReadBoxes();
    scope = 2;
    CDialog::OnOK();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDlgClrNode, CDialog)
  ON_BN_CLICKED(IDC_CLR_WHOLE, OnWhole)
END_MESSAGE_MAP()

class CZAVCmdClrUnusedNode : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdClrUnusedNode)
 public:
  void Do() override {
    CDlgClrNode dlg;
    if (dlg.DoModal() != IDOK) return;
    WallNodeCleanMode = dlg.wallNodes ? 0 : 1;
    FormGridFromTempCurves(nullptr);
    if (dlg.scope == 1)
      CleanUnusedNodesOfStorey(dlg.braces, CModelProject::GetCurrentBzc(), dlg.unusedGrids);
    else
      CleanUnusedGridNodes(0, WallNodeCleanMode, dlg.braces, dlg.unusedGrids);
    m4vInterfaceMgr::Regen();
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdClrUnusedNode)
ZAV_REGISTER_COMMAND(CZAVCmdClrUnusedNode, L"cleargrid")

}  // namespace
