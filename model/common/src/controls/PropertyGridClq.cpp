#include "controls/PropertyGridClq.h"

#include <cwchar>

namespace {

// One flag per message: set while its box is on screen.
bool g_realRangeBoxOpen = false;
bool g_intRangeBoxOpen = false;

class BoxOpenFlag {
 public:
  explicit BoxOpenFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~BoxOpenFlag() { flag_ = false; }
  BoxOpenFlag(const BoxOpenFlag&) = delete;
  BoxOpenFlag& operator=(const BoxOpenFlag&) = delete;

 private:
  bool& flag_;
};

// Bounds become whole numbers as bound + 0.5 truncated toward zero.
int IntegerBound(double bound) { return static_cast<int>(bound + 0.5); }

}  // namespace

CMFCPropertyGridProperty_Clq::CMFCPropertyGridProperty_Clq(const CString& groupName, DWORD_PTR data, BOOL isValueList)
    : CMFCPropertyGridProperty(groupName, data, isValueList) {}

CMFCPropertyGridProperty_Clq::CMFCPropertyGridProperty_Clq(const CString& name, const COleVariant& value,
                                                           LPCTSTR description, DWORD_PTR data, LPCTSTR editMask,
                                                           LPCTSTR editTemplate, LPCTSTR validChars)
    : CMFCPropertyGridProperty(name, value, description, data, editMask, editTemplate, validChars) {}

CMFCPropertyGridProperty_Clq::CMFCPropertyGridProperty_Clq(const CString& name, const COleVariant& value,
                                                           double minValue, double maxValue, LPCTSTR description,
                                                           DWORD_PTR data, LPCTSTR editMask, LPCTSTR editTemplate,
                                                           LPCTSTR validChars)
    : CMFCPropertyGridProperty(name, value, description, data, editMask, editTemplate, validChars),
      m_dMinValue(minValue),
      m_dMaxValue(maxValue) {}

CMFCPropertyGridProperty_Clq::CMFCPropertyGridProperty_Clq(const CString& name, const COleVariant& value,
                                                           int minValue, int maxValue, LPCTSTR description,
                                                           DWORD_PTR data, LPCTSTR editMask, LPCTSTR editTemplate,
                                                           LPCTSTR validChars)
    : CMFCPropertyGridProperty(name, value, description, data, editMask, editTemplate, validChars),
      m_dMinValue(minValue),
      m_dMaxValue(maxValue) {}

BOOL CMFCPropertyGridProperty_Clq::CheckRange(const COleVariant& value, const CString& text) {
  // Without a range there is nothing to refuse (the list rows ask for every changed text).
  if (!HasRange()) return TRUE;
  switch (value.vt) {
    case VT_R8: {
      const double number = _wtof(text);
      // Written this way round so that a text read as NaN is refused too.
      if (number >= m_dMinValue && number <= m_dMaxValue) return TRUE;
      // A second failure while the box is up is refused quietly: the value is still out of range.
      if (g_realRangeBoxOpen) return FALSE;
      CString low, high;
      low.Format(L"%.2lf", m_dMinValue);
      high.Format(L"%.2lf", m_dMaxValue);
      CString message = CString(L"输入值必须在") + low + L"与" + high + L"之间";
      BoxOpenFlag open(g_realRangeBoxOpen);
      AfxMessageBox(message, MB_OK);
      return FALSE;
    }
    case VT_I2:
    case VT_I4:
    case VT_INT: {
      const int number = _wtoi(text);
      const int low = IntegerBound(m_dMinValue);
      const int high = IntegerBound(m_dMaxValue);
      if (number >= low && number <= high) return TRUE;
      if (g_intRangeBoxOpen) return FALSE;
      CString message;
      message.Format(L"输入值必须在%d与%d之间", low, high);
      BoxOpenFlag open(g_intRangeBoxOpen);
      AfxMessageBox(message, MB_OK);
      return FALSE;
    }
    default:
      return TRUE;
  }
}

CString CMFCPropertyGridProperty_Clq::FormatProperty() {
  const COleVariant& value = GetValue();
  if (value.vt == VT_R8) {
    CString text;
    text.Format(L"%.2lf", value.dblVal);
    return text;
  }
  return CMFCPropertyGridProperty::FormatProperty();
}

BOOL CMFCPropertyGridProperty_Clq::OnUpdateValue() {
  if (!HasRange()) return CMFCPropertyGridProperty::OnUpdateValue();
  if (!m_pWndInPlace) return TRUE;
  CString text;
  m_pWndInPlace->GetWindowText(text);
  // The shown text is rounded; confirming it unchanged must keep the full value.
  if (text == FormatProperty()) return TRUE;
  if (!CheckRange(GetValue(), text)) return FALSE;
  return CMFCPropertyGridProperty::OnUpdateValue();
}

void CMFCPropertyGridProperty_Clq::OnClickName(CPoint) {
  CMFCPropertyGridCtrl* grid = GetOwnerList();
  if (!grid || !grid->GetSafeHwnd()) return;
  CWnd* owner = grid->GetOwner();
  if (!owner) return;
  owner->SendMessage(WM_PROPGRID_NAMECLICK, static_cast<WPARAM>(grid->GetDlgCtrlID()),
                     reinterpret_cast<LPARAM>(grid->GetCurSel()));
}

BOOL CMFCPropertyGridCtrl_Clq::PreTranslateMessage(MSG* msg) { return CMFCPropertyGridCtrl::PreTranslateMessage(msg); }
