// The delete-storey dialog "删除标准层" (1444): the standard storeys in a list that takes several
// at once; the command "zav_deletebzc" asks before it deletes and always keeps one storey.
#include <afxwin.h>

#include <vector>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "commands/ZAVCmd.h"
#include "display/SectionKindNames.h"
#include "project/DeleteStoreyDlg.h"
#include "project/DialogTemplates.h"
#include "registration/CommandRegistration.h"

namespace {

enum : int {
  IDD_DELETE_STOREYS = 1444,
  IDC_DEL_COUNT = 1067,
  IDC_DEL_CURRENT = 1070,
  IDC_DEL_STOREYS = 1312,
};

void EnsureTemplate() {
  static const bool registered = [] {
    using zavplat::ui::DialogItem;
    zavprojdlg::RegisterTemplate(IDD_DELETE_STOREYS, L"添加标准层", 180, 130, {
        DialogItem{IDC_DEL_COUNT, L"Static", L"", 7, 7, 160, 10, 0},
        DialogItem{IDC_DEL_CURRENT, L"Static", L"", 7, 19, 160, 10, 0},
        DialogItem{IDC_DEL_STOREYS, L"ListBox", L"", 7, 32, 100, 70, LBS_EXTENDEDSEL | WS_TABSTOP},
        DialogItem{IDOK, L"Button", L"确定(&Y)", 60, 110, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        DialogItem{IDCANCEL, L"Button", L"取消(&C)", 120, 110, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
                                                  });
    return true;
  }();
  (void)registered;
}

// Standard storeys of the project group in order, the spatial storey left out.
std::vector<CZAVBzcInfo*> OrdinaryStoreys() {
  std::vector<CZAVBzcInfo*> out;
  if (!g_pModelProject) return out;
  for (CZAVBzcInfo* b : g_pModelProject->GetLiveOfKind<CZAVBzcInfo>(-4))
    if (!b->Is3DFloor()) out.push_back(b);
  return out;
}

class CBzcDelDlg : public CDialog {
 public:
  CBzcDelDlg() : CDialog(IDD_DELETE_STOREYS, nullptr) { EnsureTemplate(); }
  std::vector<CZAVBzcInfo*> selected;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    const bool english = GetUiLanguage() == 1;
    const auto storeys = OrdinaryStoreys();
    const CZAVBzcInfo* current = CModelProject::GetCurrentBzc();
    CString text;
    text.Format(english ? L"Count of standard floor:%d" : L"现有标准层数:%d", static_cast<int>(storeys.size()));
    SetDlgItemText(IDC_DEL_COUNT, text);
    text.Format(english ? L"Current standard floor number:%d" : L"当前标准层号:%d", current ? current->GetNo() : 0);
    SetDlgItemText(IDC_DEL_CURRENT, text);
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_DEL_STOREYS));
    for (std::size_t i = 0; i < storeys.size(); ++i) {
      text.Format(english ? L"No.%d standard floor" : L"第%d标准层", static_cast<int>(i + 1));
      const int at = list->AddString(text);
      list->SetItemData(at, reinterpret_cast<DWORD_PTR>(storeys[i]));
    }
    // A list of several choices opens with nothing chosen.
    SetWindowText(english ? L"Delete" : L"删除标准层");
    return TRUE;
  }
  void OnOK() override {
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_DEL_STOREYS));
    for (int i = 0; i < list->GetCount(); ++i)
      if (list->GetSel(i) > 0) selected.push_back(reinterpret_cast<CZAVBzcInfo*>(list->GetItemData(i)));
    CDialog::OnOK();
  }
};

}  // namespace

void RunDeleteBzcDialog() {
  if (!g_pModelProject) return;
  CBzcDelDlg dlg;
  if (dlg.DoModal() != IDOK) return;
  if (dlg.selected.empty()) return;
  // Counted without the usability test: a spatial storey never counts.
  const std::size_t count = OrdinaryStoreys().size();
  if (dlg.selected.size() == count) {
    AfxMessageBox(L"至少要保留一个标准层！", MB_OK);
    return;
  }
  if (AfxMessageBox(L"是否删除选择的标准层？", MB_YESNO) != IDYES) return;
  g_pModelProject->DeleteBzcs(dlg.selected);
}

class CZAVCmdDeleteBzc : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdDeleteBzc)
  void Do() override { RunDeleteBzcDialog(); }
};
ZAV_COMMAND_DEFINE(CZAVCmdDeleteBzc)
ZAV_REGISTER_COMMAND(CZAVCmdDeleteBzc, L"zav_deletebzc")
