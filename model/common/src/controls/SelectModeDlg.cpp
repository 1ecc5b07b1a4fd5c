#include "controls/SelectModeDlg.h"

#include <string>

#include <VGlobals.h>
#include <mfc/ui/templates.h>
#include <testkit/transcript.h>
#include <zavshost.h>

#include "commands/SelectionState.h"
#include "controls/ControlNeighbours.h"
#include "controls/ModelessKeyHook.h"

const int kSelectModeRadioIds[4] = {IDC_SELMODE_TARGET, IDC_SELMODE_AXIS, IDC_SELMODE_WINDOW, IDC_SELMODE_POLYGON};

namespace {

constexpr int kGap = 3;
constexpr UINT kKeyDown = 256;
constexpr UINT kRightButtonUp = 517;
constexpr WPARAM kEscape = 27;

CSelectModeDlg* g_selectModeWnd = nullptr;
CSelectModeDlg* g_convertLLDlg = nullptr;
CSelectModeDlg* g_convertWallDlg = nullptr;

HINSTANCE ControlsModule() {
  static int anchor = 0;
  return reinterpret_cast<HINSTANCE>(&anchor);
}

// Hands a window message to the command that is waiting for input.
void SendToCommandAdministrator(UINT message, WPARAM wParam, LPARAM lParam) {
  m4vCmdHookMessageFunc send = VGGet_m4vCmdAdministratorHookMessageFunc();
  if (!send) {
    zavctl::LogNotAvailable(L"command administrator hook");
    return;
  }
  zavplat::Transcript::Instance().Record(
      L"ui", L"select mode panel: message " + std::to_wstring(message) + L"," + std::to_wstring(wParam) +
                 L" to the command administrator");
  send(message, wParam, lParam);
}

bool Shown(CWnd* wnd) { return wnd && ::IsWindow(wnd->GetSafeHwnd()) && wnd->IsWindowVisible(); }

}  // namespace

void EnsureSelectModeTemplate() {
  static const bool registered = [] {
    using zavplat::ui::DialogItem;
    zavplat::ui::DialogTemplate t;
    t.id = IDD_SELECT_MODE;
    t.caption = L"选择模式";
    t.cx = 145;
    t.cy = 27;
    t.font = L"宋体";
    t.pointSize = 9;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.items = {
        DialogItem{IDC_SELMODE_TARGET, L"Button", L"光标", 7, 9, 30, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        DialogItem{IDC_SELMODE_AXIS, L"Button", L"轴线", 41, 9, 30, 10, BS_AUTORADIOBUTTON},
        DialogItem{IDC_SELMODE_WINDOW, L"Button", L"窗口", 75, 9, 30, 10, BS_AUTORADIOBUTTON},
        DialogItem{IDC_SELMODE_POLYGON, L"Button", L"围区", 109, 9, 30, 10, BS_AUTORADIOBUTTON},
        DialogItem{IDOK, L"Button", L"OK", 0, 0, 1, 1, BS_PUSHBUTTON, true},
        DialogItem{IDCANCEL, L"Button", L"Cancel", 0, 0, 1, 1, BS_PUSHBUTTON, true},
    };
    zavplat::ui::RegisterDialogTemplate(ControlsModule(), t);
    return true;
  }();
  (void)registered;
}

// ---- CSelectModeDlg --------------------------------------------------------------------------

CSelectModeDlg::CSelectModeDlg(CWnd* parent) : CDialog(IDD_SELECT_MODE, parent) { EnsureSelectModeTemplate(); }

CSelectModeDlg::CSelectModeDlg(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {
  EnsureSelectModeTemplate();
}

BEGIN_MESSAGE_MAP(CSelectModeDlg, CDialog)
  ON_BN_CLICKED(IDC_SELMODE_TARGET, OnModeRadio)
  ON_BN_CLICKED(IDC_SELMODE_AXIS, OnModeRadio)
  ON_BN_CLICKED(IDC_SELMODE_POLYGON, OnModeRadio)
  ON_BN_CLICKED(IDC_SELMODE_WINDOW, OnModeRadio)
  ON_COMMAND(IDOK, OnEnterKey)
  ON_COMMAND(IDCANCEL, OnEscapeKey)
  ON_WM_DESTROY()
END_MESSAGE_MAP()

void CSelectModeDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, IDC_SELMODE_TARGET, m_nMode);
}

BOOL CSelectModeDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_nMode = GetSelectMode();
  UpdateData(FALSE);
  PlaceBesideWorkWindows();
  zavctl::InstallModelessKeyHook(m_hWnd);
  return TRUE;
}

void CSelectModeDlg::PlaceBesideWorkWindows() {
  CRect own;
  GetWindowRect(&own);
  const int w = own.Width(), h = own.Height();
  if (CWnd* manager = zavctl::GetDefinitionManagerWnd(); Shown(manager)) {
    CRect r;
    manager->GetWindowRect(&r);
    MoveWindow(r.right + kGap, r.top, w, h);
    return;
  }
  if (CWnd* tree = zavctl::GetWorkTreeBar(); Shown(tree)) {
    CRect anchor;
    tree->GetWindowRect(&anchor);
    if (CWnd* info = zavctl::GetSectionInfoWnd(); Shown(info)) {
      CRect r;
      info->GetWindowRect(&r);
      anchor.left -= r.Width();
    }
    MoveWindow(anchor.left - w - kGap, anchor.top, w, h);
    return;
  }
  RECT view{};
  if (!QGetActiveViewRect(&view)) {
    zavctl::LogNotAvailable(L"active view rectangle");
    return;
  }
  MoveWindow(kGap, view.top, w, h);
}

void CSelectModeDlg::OnModeRadio() {
  const int before = m_nMode;
  UpdateData(TRUE);
  if (m_nMode == before) return;
  SetSelectMode(m_nMode);
  // Ends the pick the framework waits on, so the pick loop starts again in the new mode.
  SendToCommandAdministrator(kRightButtonUp, 0, 0);
}

void CSelectModeDlg::OnEnterKey() {}

// Esc and the close box cancel the running command; the panel stays until the command ends.
void CSelectModeDlg::OnEscapeKey() { SendToCommandAdministrator(kKeyDown, kEscape, 0); }

void CSelectModeDlg::OnDestroy() {
  CDialog::OnDestroy();
  zavctl::RemoveModelessKeyHook(m_hWnd);
  SetSelectMode(0);
  // No pointer may outlive its dialog.
  if (g_selectModeWnd == this) g_selectModeWnd = nullptr;
  if (g_convertLLDlg == this) g_convertLLDlg = nullptr;
  if (g_convertWallDlg == this) g_convertWallDlg = nullptr;
}

// ---- panel functions -------------------------------------------------------------------------

CSelectModeDlg* GetSelectModeWnd() { return g_selectModeWnd; }
void SetSelectModeWnd(CSelectModeDlg* dialog) { g_selectModeWnd = dialog; }
void SetConvertLLDialog(CSelectModeDlg* dialog) { g_convertLLDlg = dialog; }
void SetConvertWallDialog(CSelectModeDlg* dialog) { g_convertWallDlg = dialog; }

void ShowSelectModePanel() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  auto* panel = new CSelectModeDlg(static_cast<CWnd*>(nullptr));
  g_selectModeWnd = panel;
  if (!panel->Create(IDD_SELECT_MODE, nullptr)) {
    zavctl::LogNotAvailable(L"selection-mode panel window");
    g_selectModeWnd = nullptr;
    delete panel;
    return;
  }
  panel->ShowWindow(SW_SHOW);
}

void CloseSelectModePanel() {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CSelectModeDlg* panel = g_selectModeWnd;
  if (!panel) return;
  if (panel->GetSafeHwnd()) panel->DestroyWindow();
  delete panel;
  g_selectModeWnd = nullptr;
}

void ShowSelectModeInPanel(int mode) {
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  if (g_selectModeWnd) SetModeRadios(g_selectModeWnd, mode);
  else if (g_convertLLDlg) SetModeRadios(g_convertLLDlg, mode);
  else if (g_convertWallDlg) SetModeRadios(g_convertWallDlg, mode);
}

void EnableSelectModePanel(BOOL enable) {
  if (g_selectModeWnd) EnableModeRadios(g_selectModeWnd, enable);
}

void SetModeRadios(CSelectModeDlg* dialog, int mode) {
  if (!dialog) return;
  dialog->m_nMode = mode;
  if (!dialog->GetSafeHwnd()) return;
  for (int i = 0; i < 4; ++i)
    if (CWnd* button = dialog->GetDlgItem(kSelectModeRadioIds[i]))
      button->SendMessage(BM_SETCHECK, i == mode ? BST_CHECKED : BST_UNCHECKED, 0);
}

void EnableModeRadios(CSelectModeDlg* dialog, BOOL enable) {
  if (!dialog || !dialog->GetSafeHwnd()) return;
  for (int id : kSelectModeRadioIds)
    if (CWnd* button = dialog->GetDlgItem(id)) button->EnableWindow(enable);
}
