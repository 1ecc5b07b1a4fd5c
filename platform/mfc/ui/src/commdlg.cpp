// Common dialogs (file, colour, folder), answered by the installed user-interface host.
#include <afxdlgs.h>

#include <algorithm>
#include <memory>
#include <set>

#include "internal.h"
#include "mfc/ui/ui_host.h"

using namespace zavplat::ui;

// ---- CFileDialog -----------------------------------------------------------------------------

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent, DWORD, BOOL)
    : CDialog(0, parent), open_(openFileDialog != FALSE) {
  if (defaultExt) defaultExt_ = defaultExt;
  if (filter) filter_ = filter;
  if (fileName) initialName_ = fileName;
  buffer_.assign(MAX_PATH, 0);
  std::copy_n(initialName_.begin(), std::min<size_t>(initialName_.size(), MAX_PATH - 1), buffer_.begin());
  m_ofn.lStructSize = sizeof(m_ofn);
  m_ofn.Flags = flags;
  m_ofn.lpstrFilter = filter_.c_str();
  m_ofn.lpstrFile = buffer_.data();
  m_ofn.nMaxFile = MAX_PATH;
  m_ofn.lpstrDefExt = defaultExt_.empty() ? nullptr : defaultExt_.c_str();
}

INT_PTR CFileDialog::DoModal() {
  std::wstring path;
  if (!CurrentUiHost().ChooseFile(open_, filter_, path)) return IDCANCEL;
  // A save dialog adds the default extension to a name without one.
  size_t slash = path.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  if (!open_ && !defaultExt_.empty() && name.find(L'.') == std::wstring::npos) path += L"." + defaultExt_;
  path_ = path;
  if (m_ofn.lpstrFile && m_ofn.nMaxFile > 0) {
    size_t n = std::min<size_t>(path_.size(), m_ofn.nMaxFile - 1);
    std::copy_n(path_.begin(), n, m_ofn.lpstrFile);
    m_ofn.lpstrFile[n] = 0;
  }
  return IDOK;
}

CString CFileDialog::GetPathName() const { return CString(path_.c_str()); }

CString CFileDialog::GetFileName() const {
  size_t slash = path_.find_last_of(L"\\/");
  return CString((slash == std::wstring::npos ? path_ : path_.substr(slash + 1)).c_str());
}

CString CFileDialog::GetFileExt() const {
  std::wstring name = GetFileName().GetString();
  size_t dot = name.rfind(L'.');
  return dot == std::wstring::npos ? CString() : CString(name.substr(dot + 1).c_str());
}

CString CFileDialog::GetFileTitle() const {
  std::wstring name = GetFileName().GetString();
  size_t dot = name.rfind(L'.');
  return CString((dot == std::wstring::npos ? name : name.substr(0, dot)).c_str());
}

CString CFileDialog::GetFolderPath() const {
  size_t slash = path_.find_last_of(L"\\/");
  return CString(slash == std::wstring::npos ? L"" : path_.substr(0, slash).c_str());
}

// ---- Colour dialogs --------------------------------------------------------------------------

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : CDialog(0, parent) {
  m_cc.lStructSize = sizeof(m_cc);
  m_cc.rgbResult = initial;
  m_cc.Flags = flags | CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() {
  COLORREF c = m_cc.rgbResult;
  if (!CurrentUiHost().ChooseColor(c)) return IDCANCEL;
  m_cc.rgbResult = c;
  return IDOK;
}

CMFCColorDialog::CMFCColorDialog(COLORREF initial, DWORD, CWnd* parent, void*) : CDialog(0, parent), color_(initial) {}

INT_PTR CMFCColorDialog::DoModal() {
  COLORREF c = color_;
  if (!CurrentUiHost().ChooseColor(c)) return IDCANCEL;
  color_ = c;
  return IDOK;
}

// ---- Folder browser --------------------------------------------------------------------------

struct ITEMIDLIST {
  std::wstring path;  // empty for a virtual folder
};

namespace {
std::set<ITEMIDLIST*>& Lists() {
  static std::set<ITEMIDLIST*> lists;
  return lists;
}
ITEMIDLIST* NewList(std::wstring path) {
  auto* l = new ITEMIDLIST{std::move(path)};
  Lists().insert(l);
  return l;
}
}  // namespace

LPITEMIDLIST SHBrowseForFolderW(BROWSEINFOW* info) {
  if (!info) return nullptr;
  std::wstring path;
  if (!CurrentUiHost().ChooseFolder(info->lpszTitle ? info->lpszTitle : L"", path)) return nullptr;
  if (info->pszDisplayName) {
    std::wstring p = path;
    while (!p.empty() && (p.back() == L'\\' || p.back() == L'/')) p.pop_back();
    size_t slash = p.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? p : p.substr(slash + 1);
    size_t n = std::min<size_t>(name.size(), MAX_PATH - 1);
    std::copy_n(name.begin(), n, info->pszDisplayName);
    info->pszDisplayName[n] = 0;
  }
  return NewList(path);
}

BOOL SHGetPathFromIDListW(LPCITEMIDLIST list, LPWSTR path) {
  auto* l = const_cast<ITEMIDLIST*>(list);
  if (!path) return FALSE;
  path[0] = 0;
  if (!l || !Lists().count(l) || l->path.empty() || l->path.size() >= MAX_PATH) return FALSE;
  std::copy(l->path.begin(), l->path.end(), path);
  path[l->path.size()] = 0;
  return TRUE;
}

HRESULT SHGetSpecialFolderLocation(HWND, int, LPITEMIDLIST* list) {
  if (!list) return E_FAIL;
  *list = NewList(L"");  // the drives (or the desktop) have no file-system path
  return S_OK;
}

void CoTaskMemFree(void* memory) {
  auto* l = static_cast<ITEMIDLIST*>(memory);
  if (Lists().erase(l)) delete l;
}
