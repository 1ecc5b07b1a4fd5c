// MFC's dialog classes beyond CDialog: property pages and sheets, and the common file and
// colour dialogs, whose answers come from the installed user-interface host (the test's script).
#pragma once
#include <afxcmn.h>

#include <string>
#include <vector>

#include <shlobj.h>

namespace zavplat::ui {
// Builds a dialog's window from its template as a child of the given window (a page on a tab, a
// pane in a panel), runs OnInitDialog and leaves it hidden unless the template says visible.
BOOL CreateChildDialog(CDialog& dialog, UINT templateId, CWnd* parent);
}  // namespace zavplat::ui

// ---- Property pages and sheets ---------------------------------------------------------------

#define PSH_NOAPPLYNOW 0x00000080
#define PSH_WIZARD 0x00000020
#define AFX_IDC_TAB_CONTROL 0x3020
#define ID_APPLY_NOW 0x3021
#define ID_WIZBACK 0x3023
#define ID_WIZNEXT 0x3024
#define ID_WIZFINISH 0x3025

struct PROPSHEETPAGEW {
  DWORD dwSize = 0;
  DWORD dwFlags = 0;
  LPCWSTR pszTitle = nullptr;
};
struct PROPSHEETHEADERW {
  DWORD dwSize = 0;
  DWORD dwFlags = 0;
  LPCWSTR pszCaption = nullptr;
  UINT nStartPage = 0;
};

class CPropertySheet;

class CPropertyPage : public CDialog {
  DECLARE_DYNAMIC(CPropertyPage)

 public:
  explicit CPropertyPage(UINT templateId = 0, UINT captionId = 0);
  // Creating a page on its own (on a tab, say) makes it a child window of the parent given.
  BOOL Create(UINT templateId, CWnd* parent = nullptr) override;

  // The page framework's steps: the first activation only shows the page (its OnInitDialog
  // exchanged the data already); later ones exchange into the controls. Leaving validates
  // (UpdateData); FALSE keeps the page active.
  virtual BOOL OnSetActive();
  virtual BOOL OnKillActive();
  virtual BOOL OnApply();       // OnOK, then TRUE
  virtual void OnReset();       // OnCancel
  virtual BOOL OnQueryCancel() { return TRUE; }
  void OnOK() override {}       // pages do not end anything themselves
  void OnCancel() override {}
  void SetModified(BOOL changed = TRUE);
  bool IsModified() const { return modified_; }
  CPropertySheet* GetSheet() const;  // the sheet whose window holds the page
  CString Caption() const;

  PROPSHEETPAGEW m_psp;

 private:
  friend class CPropertySheet;
  UINT captionId_ = 0;
  bool firstSetActive_ = true;
  bool modified_ = false;
};

// A sheet is a dialog with a tab control (AFX_IDC_TAB_CONTROL), the buttons OK, Cancel and
// Apply (unless PSH_NOAPPLYNOW), and its pages as children. A page window is created the first
// time the page is shown. OK: the active page must accept leaving (OnKillActive), then every
// created page hears OnApply; a page answering FALSE becomes active and the sheet stays open.
// Cancel: every created page hears OnReset. The modal sheet's template id, as the test's script
// sees it, is the template of the page it opens on.
class CPropertySheet : public CDialog {
  DECLARE_DYNAMIC(CPropertySheet)

 public:
  explicit CPropertySheet(LPCTSTR caption = nullptr, CWnd* parent = nullptr, UINT selectPage = 0);
  explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
  ~CPropertySheet() override;

  void AddPage(CPropertyPage* page);
  void RemovePage(CPropertyPage* page);
  void RemovePage(int index);
  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(CPropertyPage* page) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const { return active_; }
  // FALSE when the active page refuses to be left.
  BOOL SetActivePage(int index);
  BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
  CTabCtrl* GetTabControl() { return &tab_; }
  void SetTitle(LPCTSTR title, UINT style = 0);
  CString GetTitle() const { return CString(caption_.c_str()); }
  void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
  BOOL PressButton(int button);

  INT_PTR DoModal() override;
  virtual BOOL Create(CWnd* parent = nullptr, DWORD style = static_cast<DWORD>(-1), DWORD exStyle = 0);
  BOOL Create(UINT, CWnd* parent = nullptr) override { return Create(parent); }
  BOOL OnInitDialog() override { return TRUE; }

  PROPSHEETHEADERW m_psh;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  bool BuildWindow(bool modal);
  bool ShowPage(int index);
  bool Apply();
  void ResetPages();
  std::vector<CPropertyPage*> pages_;
  CTabCtrl tab_;
  std::wstring caption_;
  int active_ = -1;
  UINT startPage_ = 0;
};

// ---- Common dialogs --------------------------------------------------------------------------

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_ALLOWMULTISELECT 0x00000200
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000
#define OFN_EXPLORER 0x00080000

struct OPENFILENAMEW {
  DWORD lStructSize = 0;
  HWND hwndOwner = nullptr;
  LPCWSTR lpstrFilter = nullptr;
  DWORD nFilterIndex = 1;
  LPWSTR lpstrFile = nullptr;
  DWORD nMaxFile = 0;
  LPCWSTR lpstrInitialDir = nullptr;
  LPCWSTR lpstrTitle = nullptr;
  DWORD Flags = 0;
  LPCWSTR lpstrDefExt = nullptr;
};
using OPENFILENAME = OPENFILENAMEW;

class CFileDialog : public CDialog {
 public:
  // The filter is MFC's: pairs of "name|patterns|" ending with "|".
  explicit CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt = nullptr, LPCTSTR fileName = nullptr,
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                       CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);
  // IDOK with the chosen path, or IDCANCEL.
  INT_PTR DoModal() override;
  CString GetPathName() const;
  CString GetFileName() const;
  CString GetFileExt() const;
  CString GetFileTitle() const;
  CString GetFolderPath() const;
  BOOL IsOpenDialog() const { return open_; }
  // The prompt the script sees: the filter as the program gave it.
  const std::wstring& Filter() const { return filter_; }

  OPENFILENAMEW m_ofn;

 private:
  bool open_;
  std::wstring defaultExt_, filter_, initialName_, path_, title_;
  std::vector<wchar_t> buffer_;
};

#define CC_RGBINIT 0x00000001
#define CC_FULLOPEN 0x00000002
#define CC_ANYCOLOR 0x00000100

struct CHOOSECOLORW {
  DWORD lStructSize = 0;
  HWND hwndOwner = nullptr;
  COLORREF rgbResult = 0;
  COLORREF* lpCustColors = nullptr;
  DWORD Flags = 0;
};

class CColorDialog : public CDialog {
 public:
  explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
  INT_PTR DoModal() override;  // IDOK with the chosen colour, or IDCANCEL
  COLORREF GetColor() const { return m_cc.rgbResult; }
  void SetCurrentColor(COLORREF color) { m_cc.rgbResult = color; }
  CHOOSECOLORW m_cc;
};

// The feature pack's colour dialog, answered the same way.
class CMFCColorDialog : public CDialog {
 public:
  explicit CMFCColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr, void* palette = nullptr);
  INT_PTR DoModal() override;
  COLORREF GetColor() const { return color_; }
  void SetCurrentColor(COLORREF color) { color_ = color; }

 private:
  COLORREF color_;
};
