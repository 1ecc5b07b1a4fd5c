// The add-storey dialog "添加标准层" (1128) of the storey combo box's add item: the number of
// standard storeys, the list of them, and the three ways to copy the current one.
#include <afxwin.h>


#include "ProjectFiles.h"
#include "project/DialogTemplates.h"
#include "StoreySwitch.h"

namespace {

enum : int {
  IDD_ADD_STOREY = 1128,
  IDC_ADD_COUNT = 1001,
  IDC_ADD_STOREYS = 1002,
  IDC_ADD_COPY_ALL = 1003,
  IDC_ADD_COPY_PART = 1004,
  IDC_ADD_COPY_GRID = 1005,
};

void EnsureTemplate() {
  static const bool registered = [] {
    using zavplat::ui::DialogItem;
    zavprojdlg::RegisterTemplate(IDD_ADD_STOREY, L"添加标准层", 180, 120, {
        DialogItem{IDC_ADD_COUNT, L"Static", L"", 7, 7, 160, 10, 0},
        DialogItem{IDC_ADD_STOREYS, L"ListBox", L"", 7, 20, 60, 70, WS_TABSTOP},
        DialogItem{IDC_ADD_COPY_ALL, L"Button", L"全部复制", 80, 20, 80, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        DialogItem{IDC_ADD_COPY_PART, L"Button", L"局部复制", 80, 35, 80, 10, BS_AUTORADIOBUTTON},
        DialogItem{IDC_ADD_COPY_GRID, L"Button", L"只复制网格", 80, 50, 80, 10, BS_AUTORADIOBUTTON},
        DialogItem{IDOK, L"Button", L"确定", 60, 100, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        DialogItem{IDCANCEL, L"Button", L"取消", 120, 100, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
                                                  });
    return true;
  }();
  (void)registered;
}

class CAddStoreyDlg : public CDialog {
 public:
  CAddStoreyDlg() : CDialog(IDD_ADD_STOREY, nullptr) { EnsureTemplate(); }
  int option = -1;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    const auto storeys = GetStandardStoreys();
    CString count;
    count.Format(L"当前第%d标准层，共%d个标准层", GetCurrentBzcNo(), static_cast<int>(storeys.size()));
    SetDlgItemText(IDC_ADD_COUNT, count);
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_ADD_STOREYS));
    for (std::size_t i = 0; i < storeys.size(); ++i) list->AddString(std::to_wstring(i + 1).c_str());
    list->SetCurSel(GetCurrentBzcNo() - 1);
    CheckDlgButton(IDC_ADD_COPY_ALL, BST_CHECKED);
    return TRUE;
  }
  void OnOK() override {
    option = IsDlgButtonChecked(IDC_ADD_COPY_PART) == BST_CHECKED   ? 1
             : IsDlgButtonChecked(IDC_ADD_COPY_GRID) == BST_CHECKED ? 2
                                                                     : 0;
    CDialog::OnOK();
  }
};

int PickBzcDialog() {
  CAddStoreyDlg dlg;
  return dlg.DoModal() == IDOK ? dlg.option : -1;
}

[[maybe_unused]] const bool kInstalled = [] {
  SetPickBzcDialog(&PickBzcDialog);
  return true;
}();

}  // namespace
