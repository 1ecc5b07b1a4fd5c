// The model-check choice: check and show, or show the last result.
#include <afxwin.h>

#include <project/DialogTemplates.h>

#include "storey/StoreyCommands.h"

namespace {

enum : int { IDD_MODEL_CHECK = 1359, IDC_MC_CHECK = 1001, IDC_MC_SHOW_LAST = 1002 };

class CModelCheckDlg : public CDialog {
 public:
  CModelCheckDlg() : CDialog(IDD_MODEL_CHECK, nullptr) {
    static const bool registered = [] {
      using zavplat::ui::DialogItem;
      zavprojdlg::RegisterTemplate(IDD_MODEL_CHECK, L"模型检查", 150, 70, {
          DialogItem{IDC_MC_CHECK, L"Button", L"模型检查并显示结果", 10, 8, 130, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
          DialogItem{IDC_MC_SHOW_LAST, L"Button", L"显示上次的数据结果", 10, 28, 130, 14, BS_PUSHBUTTON | WS_TABSTOP},
          DialogItem{IDCANCEL, L"Button", L"取消", 50, 48, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      });
      return true;
    }();
    (void)registered;
  }

 protected:
  void OnCheck() { EndDialog(IDC_MC_CHECK); }
  void OnShowLast() { EndDialog(IDC_MC_SHOW_LAST); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CModelCheckDlg, CDialog)
  ON_BN_CLICKED(IDC_MC_CHECK, OnCheck)
  ON_BN_CLICKED(IDC_MC_SHOW_LAST, OnShowLast)
END_MESSAGE_MAP()

}  // namespace

int RunModelCheckDialog() {
  CModelCheckDlg dlg;
  const INT_PTR r = dlg.DoModal();
  return r == IDC_MC_CHECK ? 0 : r == IDC_MC_SHOW_LAST ? 1 : -1;
}
