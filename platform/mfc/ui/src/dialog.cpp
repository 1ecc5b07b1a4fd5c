// CDialog: windows built from templates, modal runs handed to the user-interface host.
#include <map>

#include "mfc/ui/templates.h"
#include "mfc/ui/ui_host.h"
#include "internal.h"

using namespace zavplat::ui;

namespace zavplat::ui {
namespace {

struct ResourceTables {
  std::map<std::pair<HINSTANCE, int>, DialogTemplate> templates;
  std::map<std::pair<HINSTANCE, int>, std::pair<int, int>> bitmaps;
};
ResourceTables& Tables() {
  static ResourceTables t;
  return t;
}

template <class Map>
auto FindInModules(Map& map, int id) -> decltype(&map.begin()->second) {
  auto it = map.find({AfxGetResourceHandle(), id});
  if (it != map.end()) return &it->second;
  for (auto& [key, value] : map)
    if (key.second == id) return &value;
  return nullptr;
}

}  // namespace

void RegisterDialogTemplate(HINSTANCE module, DialogTemplate tmpl) {
  int id = tmpl.id;
  Tables().templates[{module, id}] = std::move(tmpl);
}

const DialogTemplate* FindDialogTemplate(int id) { return FindInModules(Tables().templates, id); }

void RegisterBitmapSize(HINSTANCE module, int id, int width, int height) {
  Tables().bitmaps[{module, id}] = {width, height};
}

bool FindBitmapSize(int id, int& width, int& height) {
  const auto* size = FindInModules(Tables().bitmaps, id);
  if (!size) return false;
  width = size->first;
  height = size->second;
  return true;
}

}  // namespace zavplat::ui

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_lpszTemplateName(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
  PopModal(this);
}

// The dialog window sits on the screen at its template position (dialog units turned into
// pixels); its controls follow in template order, which is the tab and group order.
bool CDialog::BuildFromTemplate(UINT templateId, CWnd* parent, bool modal, bool asChild) {
  const DialogTemplate* t = FindDialogTemplate(static_cast<int>(templateId));
  if (!t) {
    ReportUiFailure(L"dialog template " + Wide(static_cast<int>(templateId)) + L" is not registered");
    return false;
  }
  bool child = !modal && (asChild || (t->style & WS_CHILD));
  HWND h = nullptr;
  if (child) {
    // A child dialog (a page on a tab, a panel in a bar) sits at its parent's client origin.
    RECT r = DialogUnitsToPixels(0, 0, t->cx, t->cy);
    h = CreateWindowRec(L"#32770", t->caption, (t->style & ~WS_POPUP) | WS_CHILD, 0, r,
                        parent ? parent->m_hWnd : nullptr, 0);
  } else {
    // A top-level dialog: its owner is not its parent in the record tree, so its rectangle
    // stays in screen coordinates.
    RECT r = DialogUnitsToPixels(t->x, t->y, t->cx, t->cy);
    DWORD style = (t->style & ~WS_CHILD) | WS_POPUP | (modal ? WS_VISIBLE : 0);
    h = CreateWindowRec(L"#32770", t->caption, style, 0, r, nullptr, 0);
  }
  m_hWnd = h;
  Rec(h)->attached = this;
  m_lpszTemplateName = templateId;
  m_pParentWnd = parent;
  for (const DialogItem& item : t->items) {
    RECT cr = DialogUnitsToPixels(item.x, item.y, item.cx, item.cy);
    DWORD itemStyle = item.style | WS_CHILD | (item.hidden ? 0 : WS_VISIBLE) | (item.disabled ? WS_DISABLED : 0);
    CreateWindowRec(item.cls, item.text, itemStyle, item.exStyle, cr, h, item.id);
  }
  return true;
}

INT_PTR CDialog::DoModal() {
  endRequested_ = false;
  result_ = -1;
  if (!BuildFromTemplate(m_lpszTemplateName, m_pParentWnd, true)) return -1;
  modalRunning_ = true;
  PushModal(this);
  if (OnInitDialog()) {
    // The first enabled, visible control with a tab stop takes the focus.
    for (WindowRec* c : Rec(m_hWnd)->children)
      if ((c->style & WS_TABSTOP) && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED)) {
        ::SetFocus(c);
        break;
      }
  }
  DrainPostedMessages();
  if (!endRequested_) CurrentUiHost().RunModal(*this, m_lpszTemplateName);
  DrainPostedMessages();
  if (!endRequested_ && Rec(m_hWnd)) {
    ReportUiFailure(L"dialog " + Wide(static_cast<int>(m_lpszTemplateName)) + L" was left open");
    result_ = IDCANCEL;
    endRequested_ = true;
  }
  modalRunning_ = false;
  PopModal(this);
  if (Rec(m_hWnd)) DestroyWindow();
  return result_;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_lpszTemplateName = templateId;
  m_pParentWnd = parent;
  endRequested_ = false;
  if (!BuildFromTemplate(templateId, parent, false)) return FALSE;
  OnInitDialog();
  DrainPostedMessages();
  return TRUE;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int result) {
  result_ = result;
  endRequested_ = true;
  if (!modalRunning_) ShowWindow(SW_HIDE);
}

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (control) ::SetFocus(control->m_hWnd);
}

void CDialog::NextDlgCtrl() {
  WindowRec* dlg = Rec(m_hWnd);
  if (!dlg || dlg->children.empty()) return;
  auto& kids = dlg->children;
  auto it = std::find(kids.begin(), kids.end(), Rec(::GetFocus()));
  for (size_t k = 1; k <= kids.size(); ++k) {
    size_t start = it == kids.end() ? kids.size() - 1 : static_cast<size_t>(it - kids.begin());
    WindowRec* c = kids[(start + k) % kids.size()];
    if ((c->style & WS_TABSTOP) && (c->style & WS_VISIBLE) && !(c->style & WS_DISABLED)) {
      ::SetFocus(c);
      return;
    }
  }
}

BOOL CDialog::OnCmdMsgDefault(UINT) { return FALSE; }

// Keyboard handling of a dialog: Enter presses the default button, Esc cancels, Tab moves on.
BOOL IsDialogMessageW(HWND dialog, MSG* msg) {
  WindowRec* dlg = Rec(dialog);
  if (!dlg || !msg) return FALSE;
  bool inside = false;
  for (WindowRec* r = Rec(msg->hwnd); r; r = r->parent)
    if (r == dlg) inside = true;
  if (!inside) return FALSE;
  if (msg->message == WM_KEYDOWN) {
    WindowRec* target = Rec(msg->hwnd);
    bool multiline = target && target->cls == L"Edit" && (target->style & ES_MULTILINE);
    if (msg->wParam == VK_RETURN && !multiline) {
      CDialog* d = dynamic_cast<CDialog*>(dlg->attached);
      UINT def = d ? static_cast<UINT>(d->GetDefID()) : IDOK;
      HWND button = ::GetDlgItem(dialog, static_cast<int>(def));
      if (!button || IsWindowEnabled(button))
        Dispatch(dialog, WM_COMMAND, MAKELONG(def, BN_CLICKED), reinterpret_cast<LPARAM>(button));
      return TRUE;
    }
    if (msg->wParam == VK_ESCAPE) {
      Dispatch(dialog, WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDCANCEL)));
      return TRUE;
    }
    if (msg->wParam == VK_TAB) {
      if (auto* d = dynamic_cast<CDialog*>(dlg->attached)) d->NextDlgCtrl();
      return TRUE;
    }
  }
  Dispatch(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  return TRUE;
}
