// Property pages and sheets, and child dialogs built from templates.
#include <afxdlgs.h>

#include <algorithm>

#include "dialog_access.h"
#include "internal.h"
#include "mfc/ui/templates.h"
#include "mfc/ui/ui_host.h"

using namespace zavplat::ui;

namespace zavplat::ui {

BOOL CreateChildDialog(CDialog& dialog, UINT templateId, CWnd* parent) {
  if (dialog.m_hWnd || !DialogAccess::BuildChild(dialog, templateId, parent)) return FALSE;
  DialogAccess::ResetEnd(dialog);
  dialog.OnInitDialog();
  DrainPostedMessages();
  return TRUE;
}

}  // namespace zavplat::ui

// ---- CPropertyPage ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId), captionId_(captionId) {
  m_psp.dwSize = sizeof(m_psp);
}

BOOL CPropertyPage::Create(UINT templateId, CWnd* parent) {
  firstSetActive_ = true;
  return CreateChildDialog(*this, templateId, parent);
}

BOOL CPropertyPage::OnSetActive() {
  if (firstSetActive_) firstSetActive_ = false;
  else UpdateData(FALSE);
  return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

CPropertySheet* CPropertyPage::GetSheet() const {
  return dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

void CPropertyPage::SetModified(BOOL changed) {
  modified_ = changed != FALSE;
  if (CPropertySheet* sheet = GetSheet(); sheet && changed) ::EnableWindow(::GetDlgItem(sheet->m_hWnd, ID_APPLY_NOW), TRUE);
}

CString CPropertyPage::Caption() const {
  if (m_psp.pszTitle) return CString(m_psp.pszTitle);
  if (captionId_) {
    CString s;
    s.LoadString(captionId_);
    return s;
  }
  const DialogTemplate* t = FindDialogTemplate(static_cast<int>(m_lpszTemplateName));
  return t ? CString(t->caption.c_str()) : CString();
}

// ---- CPropertySheet --------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT selectPage)
    : CDialog(0, parent), caption_(caption ? caption : L""), startPage_(selectPage) {
  m_psh.dwSize = sizeof(m_psh);
  m_psh.nStartPage = selectPage;
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : CDialog(0, parent), startPage_(selectPage) {
  CString s;
  s.LoadString(captionId);
  caption_ = s.GetString();
  m_psh.dwSize = sizeof(m_psh);
  m_psh.nStartPage = selectPage;
}

// Pages are often members of the derived sheet and are gone by now: they are not touched.
CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::AddPage(CPropertyPage* page) {
  if (!page) return;
  pages_.push_back(page);
  if (m_hWnd) tab_.InsertItem(GetPageCount() - 1, page->Caption());
}

void CPropertySheet::RemovePage(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  CPropertyPage* p = pages_[index];
  if (p->m_hWnd) p->DestroyWindow();
  pages_.erase(pages_.begin() + index);
  if (tab_.m_hWnd) tab_.DeleteItem(index);
  if (active_ == index) {
    active_ = -1;
    if (m_hWnd && !pages_.empty()) ShowPage(std::min(index, GetPageCount() - 1));
  } else if (active_ > index) {
    --active_;
  }
}

void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? pages_[index] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(active_); }

void CPropertySheet::SetTitle(LPCTSTR title, UINT) {
  caption_ = title ? title : L"";
  if (m_hWnd) SetWindowText(caption_.c_str());
}

bool CPropertySheet::BuildWindow(bool modal) {
  int cx = 0, cy = 0;
  for (CPropertyPage* p : pages_)
    if (const DialogTemplate* t = FindDialogTemplate(static_cast<int>(p->m_lpszTemplateName))) {
      cx = std::max(cx, t->cx);
      cy = std::max(cy, t->cy);
    }
  if (pages_.empty()) {
    ReportUiFailure(L"property sheet \"" + caption_ + L"\" has no pages");
    return false;
  }
  RECT page = DialogUnitsToPixels(0, 0, cx, cy);
  int w = page.right + 2 * 7 + 8, h = page.bottom + 7 + CTabCtrl::kTabHeight + 8 + 40;
  HWND hwnd = CreateWindowRec(L"#32770", caption_, WS_POPUP | WS_CAPTION | (modal ? WS_VISIBLE : 0), 0,
                              RECT{0, 0, w, h}, nullptr, 0);
  m_hWnd = hwnd;
  Rec(hwnd)->attached = this;
  tab_.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, RECT{7, 7, w - 7, h - 40}, this, AFX_IDC_TAB_CONTROL);
  int x = w - 7;
  bool apply = !(m_psh.dwFlags & PSH_NOAPPLYNOW);
  struct Button {
    int id;
    const wchar_t* text;
    DWORD style;
  };
  std::vector<Button> buttons{{IDOK, L"确定", BS_DEFPUSHBUTTON}, {IDCANCEL, L"取消", BS_PUSHBUTTON}};
  if (apply) buttons.push_back({ID_APPLY_NOW, L"应用(&A)", BS_PUSHBUTTON});
  x -= static_cast<int>(buttons.size()) * 81;
  for (const Button& b : buttons) {
    DWORD disabled = b.id == ID_APPLY_NOW ? WS_DISABLED : 0;
    CreateWindowRec(L"Button", b.text, b.style | WS_CHILD | WS_VISIBLE | WS_TABSTOP | disabled, 0,
                    RECT{x, h - 32, x + 75, h - 9}, hwnd, b.id);
    x += 81;
  }
  for (int i = 0; i < GetPageCount(); ++i) tab_.InsertItem(i, pages_[i]->Caption());
  return true;
}

// Shows a page without asking the one that was active (the caller did).
bool CPropertySheet::ShowPage(int index) {
  CPropertyPage* page = GetPage(index);
  if (!page || !m_hWnd) return false;
  if (!page->m_hWnd) {
    if (!CreateChildDialog(*page, page->m_lpszTemplateName, this)) return false;
    page->firstSetActive_ = true;
    CRect area;
    tab_.GetClientRect(&area);
    tab_.AdjustRect(FALSE, &area);
    area.OffsetRect(7, 7);
    page->MoveWindow(&area);
  }
  for (CPropertyPage* p : pages_)
    if (p != page && p->m_hWnd) p->ShowWindow(SW_HIDE);
  active_ = index;
  tab_.SetCurSel(index);
  page->ShowWindow(SW_SHOW);
  page->OnSetActive();
  return true;
}

BOOL CPropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= GetPageCount()) return FALSE;
  if (!m_hWnd) {
    startPage_ = static_cast<UINT>(index);
    return TRUE;
  }
  if (index == active_) return TRUE;
  if (CPropertyPage* current = GetActivePage(); current && current->m_hWnd && !current->OnKillActive()) return FALSE;
  return ShowPage(index) ? TRUE : FALSE;
}

bool CPropertySheet::Apply() {
  CPropertyPage* current = GetActivePage();
  if (current && current->m_hWnd && !current->OnKillActive()) return false;
  for (int i = 0; i < GetPageCount(); ++i) {
    CPropertyPage* p = pages_[i];
    if (!p->m_hWnd) continue;
    if (!p->OnApply()) {
      if (i != active_) ShowPage(i);
      return false;
    }
  }
  for (CPropertyPage* p : pages_) p->modified_ = false;
  ::EnableWindow(::GetDlgItem(m_hWnd, ID_APPLY_NOW), FALSE);
  return true;
}

void CPropertySheet::ResetPages() {
  for (CPropertyPage* p : pages_)
    if (p->m_hWnd) p->OnReset();
}

BOOL CPropertySheet::PressButton(int button) {
  switch (button) {
    case 3: return SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0) != 0;        // PSBTN_OK
    case 4: return SendMessage(WM_COMMAND, MAKELONG(ID_APPLY_NOW, BN_CLICKED), 0) != 0;  // PSBTN_APPLYNOW
    case 5: return SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0) != 0;    // PSBTN_CANCEL
    default: return FALSE;
  }
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam), code = HIWORD(wParam);
  if (code == BN_CLICKED && reinterpret_cast<HWND>(lParam) != tab_.m_hWnd) {
    if (id == IDOK) {
      if (Apply()) EndDialog(IDOK);
      return TRUE;
    }
    if (id == IDCANCEL) {
      CPropertyPage* current = GetActivePage();
      if (current && current->m_hWnd && !current->OnQueryCancel()) return TRUE;
      ResetPages();
      EndDialog(IDCANCEL);
      return TRUE;
    }
    if (id == ID_APPLY_NOW) {
      Apply();
      return TRUE;
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* nm = reinterpret_cast<NMHDR*>(lParam);
  if (nm && nm->hwndFrom == tab_.m_hWnd) {
    if (nm->code == TCN_SELCHANGING) {
      CPropertyPage* current = GetActivePage();
      bool refuse = current && current->m_hWnd && !current->OnKillActive();
      if (result) *result = refuse ? TRUE : FALSE;
      return TRUE;
    }
    if (nm->code == TCN_SELCHANGE) {
      ShowPage(tab_.GetCurSel());
      if (result) *result = 0;
      return TRUE;
    }
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

INT_PTR CPropertySheet::DoModal() {
  if (pages_.empty()) {
    ReportUiFailure(L"property sheet \"" + caption_ + L"\" has no pages");
    return -1;
  }
  int start = std::clamp(static_cast<int>(startPage_), 0, GetPageCount() - 1);
  m_lpszTemplateName = pages_[start]->m_lpszTemplateName;
  DialogAccess::BeginModal(*this);
  active_ = -1;
  if (!BuildWindow(true)) {
    DialogAccess::EndModal(*this);
    return -1;
  }
  PushModal(this);
  ShowPage(start);
  OnInitDialog();
  DrainPostedMessages();
  if (!EndRequested()) CurrentUiHost().RunModal(*this, m_lpszTemplateName);
  DrainPostedMessages();
  if (!EndRequested() && m_hWnd) {
    ReportUiFailure(L"property sheet \"" + caption_ + L"\" was left open");
    DialogAccess::ForceEnd(*this, IDCANCEL);
  }
  DialogAccess::EndModal(*this);
  PopModal(this);
  if (m_hWnd) DestroyWindow();
  active_ = -1;
  return ResultCode();
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD, DWORD) {
  if (m_hWnd) return FALSE;
  m_pParentWnd = parent;
  DialogAccess::ResetEnd(*this);
  active_ = -1;
  if (!BuildWindow(false)) return FALSE;
  ShowPage(std::clamp(static_cast<int>(startPage_), 0, GetPageCount() - 1));
  OnInitDialog();
  ShowWindow(SW_SHOW);
  DrainPostedMessages();
  return TRUE;
}
