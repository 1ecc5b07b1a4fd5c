// The partial storey range dialog and the commands "layershowpart" and "layershowpartex".
#include "project/LayerShowPartDlg.h"

#include <afxwin.h>

#include <cwchar>
#include <vector>

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "commands/ZAVCmd.h"
#include "display/DisplayConfig.h"
#include "plugin/ProjectServices.h"
#include "project/DialogTemplates.h"
#include "registration/CommandRegistration.h"

namespace {

enum : int { IDD_STOREY_RANGE = 1164, IDC_RANGE_START = 1058, IDC_RANGE_END = 1060 };
constexpr int kLoadModule = 6;

int g_start = 0;
int g_end = 0;

void EnsureTemplate() {
  static const bool registered = [] {
    using zavplat::ui::DialogItem;
    zavprojdlg::RegisterTemplate(IDD_STOREY_RANGE, L"局部楼层设置", 155, 67, {
        DialogItem{1001, L"Static", L"起始层号", 7, 9, 40, 10, 0},
        DialogItem{IDC_RANGE_START, L"ComboBox", L"", 50, 7, 60, 80, CBS_DROPDOWN | WS_TABSTOP},
        DialogItem{1002, L"Static", L"终止层号", 7, 27, 40, 10, 0},
        DialogItem{IDC_RANGE_END, L"ComboBox", L"", 50, 25, 60, 80, CBS_DROPDOWN | WS_TABSTOP},
        DialogItem{IDOK, L"Button", L"确定(&Y)", 30, 46, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        DialogItem{IDCANCEL, L"Button", L"取消(&C)", 90, 46, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
                                                  });
    return true;
  }();
  (void)registered;
}

std::vector<CZAVZrcInfo*> NaturalStoreys() {
  return g_pModelProject ? g_pModelProject->GetLiveOfKind<CZAVZrcInfo>(-5) : std::vector<CZAVZrcInfo*>{};
}

CString Number(int n) {
  CString s;
  s.Format(L"%d", n);
  return s;
}

// The leading integer of a typed number, 0 for none.
int LeadingInt(const CString& text) { return static_cast<int>(std::wcstol(text.GetString(), nullptr, 10)); }

class CLayerShowPartDlg : public CDialog {
 public:
  explicit CLayerShowPartDlg(int count) : CDialog(IDD_STOREY_RANGE, nullptr), count_(count) { EnsureTemplate(); }

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    auto* start = static_cast<CComboBox*>(GetDlgItem(IDC_RANGE_START));
    auto* end = static_cast<CComboBox*>(GetDlgItem(IDC_RANGE_END));
    for (int i = 1; i <= count_; ++i) {
      start->AddString(Number(i));
      end->AddString(Number(i));
    }
    end->AddString(L"0");
    if (g_start == 0) g_start = 1;
    if (g_end == 0 || g_end > count_) g_end = count_;
    SetDlgItemText(IDC_RANGE_START, Number(g_start));
    SetDlgItemText(IDC_RANGE_END, Number(g_end));
    return TRUE;
  }
  void OnOK() override {
    CString text;
    GetDlgItemText(IDC_RANGE_START, text);
    const int s = LeadingInt(text);
    GetDlgItemText(IDC_RANGE_END, text);
    const int e = LeadingInt(text);
    if (s <= 0 || s > count_) {
      AfxMessageBox(s <= 0 ? L"起始层号不能小于1" : L"起始层号不能大于总自然层数", MB_OK);
      GotoDlgCtrl(GetDlgItem(IDC_RANGE_START));
      return;
    }
    g_start = s;
    g_end = e < count_ ? e : count_;
    CDialog::OnOK();
  }

 private:
  int count_;
};

// 1 when the range was confirmed; without natural storeys the user is told to assemble first.
bool RunRangeDialog() {
  const int count = static_cast<int>(NaturalStoreys().size());
  if (count == 0) {
    AfxMessageBox(L"请首先进行楼层组装!", MB_OK);
    return false;
  }
  CLayerShowPartDlg dlg(count);
  return dlg.DoModal() == IDOK;
}

}  // namespace

void ResetStoreyRange() { g_start = g_end = 0; }

int AskStoreyRange(int& start, int& end) {
  if (NaturalStoreys().empty()) {
    AfxMessageBox(L"请首先进行楼层组装!", MB_OK);
    return 0;
  }
  start = end = 0;
  if (!RunRangeDialog()) return 0;
  start = g_start;
  end = g_end;
  return 1;
}

void ShowPartialStoreys() {
  if (!RunRangeDialog()) return;
  CModelProject::SetDisplayedZrcRange(g_start, g_end);
  zavsvc::ClearAnnotations(1);
  zavsvc::ClearAnnotations(0);
  std::vector<int> indices;
  const std::vector<CZAVZrcInfo*> zrcs = NaturalStoreys();
  for (int n = g_start; n <= g_end && n <= static_cast<int>(zrcs.size()); ++n)
    indices.push_back(GetBlockIdIndex(zrcs[static_cast<std::size_t>(n - 1)]));
  const bool loadModule = zavsvc::GetCurrentModule() == kLoadModule;
  if (loadModule) {
    if (CZAVBzcInfo* space = g_pModelProject->GetSpaceBzc())
      if (CZAVZrcInfo* lowest = space->GetLowestZrc()) indices.push_back(GetBlockIdIndex(lowest));
    zavdisp::SetShowLoadDead(0);
    zavdisp::SetShowLoadLive(0);
  }
  g_pModelProject->ShowZrcs(indices, 0);
  // Loads outside the frame of the current spatial axis stay as they are: portal frames (and so
  // a current frame axis) are not built.
  if (loadModule) {
    zavdisp::SetShowLoadDead(1);
    zavdisp::SetShowLoadLive(1);
  }
}

class CZAVCmdLayerShowPart : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdLayerShowPart)
  void Do() override { ShowPartialStoreys(); }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdLayerShowPart)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdLayerShowPart, L"layershowpart", 32)

class CZAVCmdLayerShowPartEx : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdLayerShowPartEx)
  void Do() override { ShowPartialStoreys(); }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdLayerShowPartEx)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdLayerShowPartEx, L"layershowpartex", 32)
