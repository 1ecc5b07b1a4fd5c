// The standard control wrappers: each member sends the control message MFC's does.
#include "internal.h"

using namespace zavplat::ui;

#define STM_SETIMAGE 0x0172
#define STM_GETIMAGE 0x0173
#define IMAGE_BITMAP 0

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
  return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}
HBITMAP CStatic::GetBitmap() const {
  return reinterpret_cast<HBITMAP>(Dispatch(m_hWnd, STM_GETIMAGE, IMAGE_BITMAP, 0));
}

int CButton::GetCheck() const { return static_cast<int>(Dispatch(m_hWnd, BM_GETCHECK, 0, 0)); }
void CButton::SetCheck(int check) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(check), 0); }
UINT CButton::GetButtonStyle() const { return GetStyle() & 0xFF; }
HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
  WindowRec* r = Rec(m_hWnd);
  if (!r) return nullptr;
  HBITMAP old = r->bitmap;
  r->bitmap = bitmap;
  return old;
}

void CComboBox::ShowDropDown(BOOL show) { SendMessage(CB_SHOWDROPDOWN, show ? TRUE : FALSE, 0); }
BOOL CComboBox::GetDroppedState() const { return static_cast<BOOL>(Dispatch(m_hWnd, CB_GETDROPPEDSTATE, 0, 0)); }

void CEdit::SetLimitText(UINT max) { SendMessage(EM_LIMITTEXT, max, 0); }
UINT CEdit::GetLimitText() const { return static_cast<UINT>(Dispatch(m_hWnd, EM_GETLIMITTEXT, 0, 0)); }
void CEdit::SetSel(int start, int end, BOOL) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }
void CEdit::GetSel(int& start, int& end) const {
  DWORD s = 0, e = 0;
  Dispatch(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  start = static_cast<int>(s);
  end = static_cast<int>(e);
}
BOOL CEdit::SetReadOnly(BOOL readOnly) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly, 0)); }
void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
  WindowRec* r = Rec(m_hWnd);
  if (!r) return;
  std::wstring t = r->text;
  t.replace(static_cast<size_t>(r->selStart), static_cast<size_t>(r->selEnd - r->selStart), text ? text : L"");
  int caret = r->selStart + static_cast<int>(text ? wcslen(text) : 0);
  SetWindowText(t.c_str());
  r->selStart = r->selEnd = caret;
}

namespace {
template <class W>
LRESULT Send(const W* w, UINT msg, WPARAM wp = 0, LPARAM lp = 0) { return Dispatch(w->m_hWnd, msg, wp, lp); }
LPARAM Text(LPCTSTR t) { return reinterpret_cast<LPARAM>(t); }
WPARAM Index(int i) { return static_cast<WPARAM>(static_cast<INT_PTR>(i)); }
}  // namespace

int CComboBox::AddString(LPCTSTR t) { return static_cast<int>(Send(this, CB_ADDSTRING, 0, Text(t))); }
int CComboBox::InsertString(int i, LPCTSTR t) { return static_cast<int>(Send(this, CB_INSERTSTRING, Index(i), Text(t))); }
int CComboBox::DeleteString(UINT i) { return static_cast<int>(Send(this, CB_DELETESTRING, i)); }
void CComboBox::ResetContent() { Send(this, CB_RESETCONTENT); }
int CComboBox::GetCount() const { return static_cast<int>(Send(this, CB_GETCOUNT)); }
int CComboBox::GetCurSel() const { return static_cast<int>(Send(this, CB_GETCURSEL)); }
int CComboBox::SetCurSel(int i) { return static_cast<int>(Send(this, CB_SETCURSEL, Index(i))); }
int CComboBox::GetLBText(int i, CString& text) const {
  int n = GetLBTextLen(i);
  if (n < 0) return n;
  std::wstring buf(static_cast<size_t>(n) + 1, L'\0');
  Send(this, CB_GETLBTEXT, Index(i), reinterpret_cast<LPARAM>(buf.data()));
  buf.resize(static_cast<size_t>(n));
  text = CString(buf);
  return n;
}
int CComboBox::GetLBTextLen(int i) const { return static_cast<int>(Send(this, CB_GETLBTEXTLEN, Index(i))); }
int CComboBox::FindString(int a, LPCTSTR t) const { return static_cast<int>(Send(this, CB_FINDSTRING, Index(a), Text(t))); }
int CComboBox::FindStringExact(int a, LPCTSTR t) const { return static_cast<int>(Send(this, CB_FINDSTRINGEXACT, Index(a), Text(t))); }
int CComboBox::SelectString(int a, LPCTSTR t) { return static_cast<int>(Send(this, CB_SELECTSTRING, Index(a), Text(t))); }
int CComboBox::SetItemData(int i, DWORD_PTR d) { return static_cast<int>(Send(this, CB_SETITEMDATA, Index(i), static_cast<LPARAM>(d))); }
DWORD_PTR CComboBox::GetItemData(int i) const { return static_cast<DWORD_PTR>(Send(this, CB_GETITEMDATA, Index(i))); }

int CListBox::AddString(LPCTSTR t) { return static_cast<int>(Send(this, LB_ADDSTRING, 0, Text(t))); }
int CListBox::InsertString(int i, LPCTSTR t) { return static_cast<int>(Send(this, LB_INSERTSTRING, Index(i), Text(t))); }
int CListBox::DeleteString(UINT i) { return static_cast<int>(Send(this, LB_DELETESTRING, i)); }
void CListBox::ResetContent() { Send(this, LB_RESETCONTENT); }
int CListBox::GetCount() const { return static_cast<int>(Send(this, LB_GETCOUNT)); }
int CListBox::GetCurSel() const { return static_cast<int>(Send(this, LB_GETCURSEL)); }
int CListBox::SetCurSel(int i) { return static_cast<int>(Send(this, LB_SETCURSEL, Index(i))); }
int CListBox::GetSel(int i) const { return static_cast<int>(Send(this, LB_GETSEL, Index(i))); }
int CListBox::SetSel(int i, BOOL s) { return static_cast<int>(Send(this, LB_SETSEL, static_cast<WPARAM>(s), i)); }
int CListBox::GetSelCount() const { return static_cast<int>(Send(this, LB_GETSELCOUNT)); }
int CListBox::GetText(int i, CString& text) const {
  int n = GetTextLen(i);
  if (n < 0) return n;
  std::wstring buf(static_cast<size_t>(n) + 1, L'\0');
  Send(this, LB_GETTEXT, Index(i), reinterpret_cast<LPARAM>(buf.data()));
  buf.resize(static_cast<size_t>(n));
  text = CString(buf);
  return n;
}
int CListBox::GetTextLen(int i) const { return static_cast<int>(Send(this, LB_GETTEXTLEN, Index(i))); }
int CListBox::FindString(int a, LPCTSTR t) const { return static_cast<int>(Send(this, LB_FINDSTRING, Index(a), Text(t))); }
int CListBox::FindStringExact(int a, LPCTSTR t) const { return static_cast<int>(Send(this, LB_FINDSTRINGEXACT, Index(a), Text(t))); }
int CListBox::SelectString(int a, LPCTSTR t) { return static_cast<int>(Send(this, LB_SELECTSTRING, Index(a), Text(t))); }
int CListBox::SetItemData(int i, DWORD_PTR d) { return static_cast<int>(Send(this, LB_SETITEMDATA, Index(i), static_cast<LPARAM>(d))); }
DWORD_PTR CListBox::GetItemData(int i) const { return static_cast<DWORD_PTR>(Send(this, LB_GETITEMDATA, Index(i))); }
