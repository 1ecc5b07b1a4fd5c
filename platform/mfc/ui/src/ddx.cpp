// Dialog data exchange and validation. A failed check shows the framework's message, puts the
// focus back on the control and abandons the exchange; members exchanged before keep their values.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <limits>
#include <cwchar>
#include <cwctype>

#include "internal.h"

using namespace zavplat::ui;

namespace {

std::wstring Trimmed(const std::wstring& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::iswspace(s[a])) ++a;
  while (b > a && std::iswspace(s[b - 1])) --b;
  return s.substr(a, b - a);
}

std::wstring ControlText(CDataExchange* dx, int id) {
  WindowRec* r = Rec(::GetDlgItem(dx->m_pDlgWnd->m_hWnd, id));
  return r ? r->text : std::wstring();
}

// Loading sets the text only when it differs, so an unchanged field raises no change notification.
void SetControlText(CDataExchange* dx, int id, const std::wstring& text) {
  HWND h = ::GetDlgItem(dx->m_pDlgWnd->m_hWnd, id);
  WindowRec* r = Rec(h);
  if (r && r->text != text) ::SetWindowTextW(h, text.c_str());
}

[[noreturn]] void FailWith(CDataExchange* dx, const std::wstring& message) {
  AfxMessageBox(message.c_str(), MB_ICONEXCLAMATION);
  dx->Fail();
}

// A whole integer: blanks around it allowed, nothing else.
bool ParseInteger(const std::wstring& text, long long& value) {
  std::wstring t = Trimmed(text);
  if (t.empty()) return false;
  wchar_t* end = nullptr;
  errno = 0;
  value = std::wcstoll(t.c_str(), &end, 10);
  return errno == 0 && end && *end == 0;
}

// A whole real: blanks around it allowed, nothing else, and finite ("nan", "inf" and values
// beyond the type's range are not numbers a person means).
bool ParseReal(const std::wstring& text, double& value, double limit) {
  std::wstring t = Trimmed(text);
  if (t.empty()) return false;
  wchar_t* end = nullptr;
  value = std::wcstod(t.c_str(), &end);
  return end && *end == 0 && std::isfinite(value) && std::fabs(value) <= limit;
}

// MFC writes reals with "%.*g" of its run-time; the formatter follows that run-time.
std::wstring RealText(double v, int digits) { return zavplat::FormatW(L"%.*g", digits, v); }

template <class T>
void ExchangeInteger(CDataExchange* dx, int id, T& value, long long lo, long long hi, bool isSigned) {
  dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    SetControlText(dx, id, std::to_wstring(value));
    return;
  }
  long long v = 0;
  if (!ParseInteger(ControlText(dx, id), v) || v < lo || v > hi)
    FailWith(dx, isSigned ? L"Please enter an integer." : L"Please enter a positive integer.");
  value = static_cast<T>(v);
}

template <class T>
void ExchangeReal(CDataExchange* dx, int id, T& value, int digits) {
  dx->PrepareEditCtrl(id);
  if (!dx->m_bSaveAndValidate) {
    SetControlText(dx, id, RealText(value, digits));
    return;
  }
  double v = 0;
  if (!ParseReal(ControlText(dx, id), v, std::numeric_limits<T>::max())) FailWith(dx, L"Please enter a number.");
  value = static_cast<T>(v);
}

template <class T>
void CheckRange(CDataExchange* dx, T value, T lo, T hi, const std::wstring& loText, const std::wstring& hiText,
                bool integer) {
  if (!dx->m_bSaveAndValidate) return;
  if (value < lo || value > hi)
    FailWith(dx, (integer ? L"Please enter an integer between " : L"Please enter a number between ") + loText +
                     L" and " + hiText + L".");
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int id) {
  m_idLastControl = id;
  m_bEditLastControl = FALSE;
  HWND h = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
  if (!h) ReportUiFailure(L"data exchange with control " + Wide(id) + L", which the dialog does not have");
  return h;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND h = PrepareCtrl(id);
  m_bEditLastControl = TRUE;
  return h;
}

void CDataExchange::Fail() {
  if (HWND h = ::GetDlgItem(m_pDlgWnd->m_hWnd, m_idLastControl)) {
    ::SetFocus(h);
    if (m_bEditLastControl) Dispatch(h, EM_SETSEL, 0, -1);
  }
  throw CUserException();
}

void DDX_Text(CDataExchange* dx, int id, int& v) { ExchangeInteger(dx, id, v, INT32_MIN, INT32_MAX, true); }
void DDX_Text(CDataExchange* dx, int id, long& v) { ExchangeInteger(dx, id, v, INT32_MIN, INT32_MAX, true); }
void DDX_Text(CDataExchange* dx, int id, short& v) { ExchangeInteger(dx, id, v, INT16_MIN, INT16_MAX, true); }
void DDX_Text(CDataExchange* dx, int id, UINT& v) { ExchangeInteger(dx, id, v, 0, UINT32_MAX, false); }
void DDX_Text(CDataExchange* dx, int id, float& v) { ExchangeReal(dx, id, v, FLT_DIG); }
void DDX_Text(CDataExchange* dx, int id, double& v) { ExchangeReal(dx, id, v, DBL_DIG); }

void DDX_Text(CDataExchange* dx, int id, CString& v) {
  dx->PrepareEditCtrl(id);
  if (dx->m_bSaveAndValidate) v = CString(ControlText(dx, id));
  else SetControlText(dx, id, v.str());
}

void DDX_Check(CDataExchange* dx, int id, int& v) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) v = static_cast<int>(Dispatch(h, BM_GETCHECK, 0, 0));
  else Dispatch(h, BM_SETCHECK, static_cast<WPARAM>(v), 0);
}

// The group runs from the given radio to the next control that starts a group.
void DDX_Radio(CDataExchange* dx, int id, int& v) {
  HWND h = dx->PrepareCtrl(id);
  std::vector<WindowRec*> group = RadioGroup(Rec(h));
  if (dx->m_bSaveAndValidate) v = -1;
  for (size_t i = 0; i < group.size(); ++i) {
    if (dx->m_bSaveAndValidate) {
      if (group[i]->check == BST_CHECKED) v = static_cast<int>(i);
    } else {
      group[i]->check = static_cast<int>(i) == v ? BST_CHECKED : BST_UNCHECKED;
    }
  }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) index = static_cast<int>(Dispatch(h, CB_GETCURSEL, 0, 0));
  else Dispatch(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_CBString(CDataExchange* dx, int id, CString& v) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    v = CString(Rec(h) ? Rec(h)->text : std::wstring());
  } else if (Dispatch(h, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(v.GetString())) < 0) {
    if (WindowRec* r = Rec(h)) r->text = v.str();  // an editable combo shows text that is no item
  }
}

void DDX_CBStringExact(CDataExchange* dx, int id, CString& v) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    v = CString(Rec(h) ? Rec(h)->text : std::wstring());
    return;
  }
  LRESULT i = Dispatch(h, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(v.GetString()));
  if (i >= 0) Dispatch(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
  else if (WindowRec* r = Rec(h)) r->text = v.str();
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
  HWND h = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) index = static_cast<int>(Dispatch(h, LB_GETCURSEL, 0, 0));
  else Dispatch(h, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_LBString(CDataExchange* dx, int id, CString& v) {
  HWND h = dx->PrepareCtrl(id);
  WindowRec* r = Rec(h);
  if (dx->m_bSaveAndValidate) {
    v = r && r->curSel >= 0 ? CString(r->items[static_cast<size_t>(r->curSel)].text) : CString();
  } else {
    Dispatch(h, LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(v.GetString()));
  }
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;
  HWND h = dx->PrepareCtrl(id);
  if (h && !control.SubclassWindow(h))
    ReportUiFailure(L"control " + Wide(id) + L" is already attached to another object");
}

void DDV_MinMaxInt(CDataExchange* dx, int v, int lo, int hi) {
  CheckRange(dx, v, lo, hi, std::to_wstring(lo), std::to_wstring(hi), true);
}
void DDV_MinMaxLong(CDataExchange* dx, long v, long lo, long hi) {
  CheckRange(dx, v, lo, hi, std::to_wstring(lo), std::to_wstring(hi), true);
}
void DDV_MinMaxUInt(CDataExchange* dx, UINT v, UINT lo, UINT hi) {
  CheckRange(dx, v, lo, hi, std::to_wstring(lo), std::to_wstring(hi), true);
}
void DDV_MinMaxDWord(CDataExchange* dx, DWORD v, DWORD lo, DWORD hi) {
  CheckRange(dx, v, lo, hi, std::to_wstring(lo), std::to_wstring(hi), true);
}
void DDV_MinMaxShort(CDataExchange* dx, short v, short lo, short hi) {
  CheckRange(dx, v, lo, hi, std::to_wstring(lo), std::to_wstring(hi), true);
}
// Single-precision values compare as single precision.
void DDV_MinMaxFloat(CDataExchange* dx, float v, float lo, float hi) {
  CheckRange(dx, v, lo, hi, RealText(lo, FLT_DIG), RealText(hi, FLT_DIG), false);
}
void DDV_MinMaxDouble(CDataExchange* dx, double v, double lo, double hi) {
  CheckRange(dx, v, lo, hi, RealText(lo, DBL_DIG), RealText(hi, DBL_DIG), false);
}

void DDV_MaxChars(CDataExchange* dx, const CString& v, int count) {
  if (dx->m_bSaveAndValidate) {
    if (v.GetLength() > count)
      FailWith(dx, L"Please enter no more than " + std::to_wstring(count) + L" characters.");
  } else if (HWND h = ::GetDlgItem(dx->m_pDlgWnd->m_hWnd, dx->m_idLastControl)) {
    Dispatch(h, EM_LIMITTEXT, static_cast<WPARAM>(count), 0);
  }
}
