#include "controls/MFCGridProp.h"

#include "controls/ControlNeighbours.h"
#include "mfc/ui/user.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kLight = RGB(255, 255, 255);
// The shadow pen takes the system's dark-shadow colour once, when the library loads.
const COLORREF kShadow = GetSysColor(COLOR_3DDKSHADOW);
COLORREF ButtonFace() { return GetSysColor(COLOR_BTNFACE); }

}  // namespace

// ---- CMFCGridProp ----------------------------------------------------------------------------

CMFCGridProp::CMFCGridProp(const CString& name, const COleVariant& value, LPCTSTR description, DWORD_PTR data,
                           LPCTSTR editMask, LPCTSTR editTemplate, LPCTSTR validChars, int listMode, int minValue,
                           int maxValue)
    : CMFCPropertyGridProperty_Clq(name, value, minValue, maxValue, description, data, editMask, editTemplate,
                                   validChars),
      m_nListMode(listMode) {}

CMFCGridProp::CMFCGridProp(const CString& groupName, DWORD_PTR data, BOOL isValueList, int listMode)
    : CMFCPropertyGridProperty_Clq(groupName, data, isValueList), m_nListMode(listMode) {}

CMFCGridProp::~CMFCGridProp() { delete m_pValueFont; }

void CMFCGridProp::SetValueFont(CFont* font) {
  if (font == m_pValueFont) return;
  delete m_pValueFont;
  m_pValueFont = font;
}

BOOL CMFCGridProp::OnUpdateValue() {
  if (m_nListMode == 0) return CMFCPropertyGridProperty_Clq::OnUpdateValue();
  if (!m_pWndInPlace) return TRUE;
  CString text;
  m_pWndInPlace->GetWindowText(text);
  const BOOL changed = text != FormatProperty();
  if (changed && !CheckRange(GetValue(), text)) return FALSE;

  BOOL ok = FALSE;
  if (IsValueList()) {
    const TCHAR d = m_pWndList ? m_pWndList->GetListDelimiter() : L',';
    const wchar_t delimiter[2] = {d, 0};
    for (int i = 0; !text.IsEmpty() && i < GetSubItemsCount(); ++i) {
      CString item = text.SpanExcluding(delimiter);
      if (item.GetLength() >= text.GetLength()) text.Empty();
      else text = text.Mid(item.GetLength() + 1);
      item.TrimLeft();
      item.TrimRight();
      GetSubItem(i)->TextToVar(item);
    }
    ok = TRUE;
  } else {
    ok = TextToVar(text);
  }
  // A list row tells its owner only of a value chosen from the open drop-down list.
  if (ok && m_bButtonIsDown && m_pWndList) m_pWndList->OnPropertyChanged(this);
  return ok;
}

void CMFCGridProp::OnDrawValue(CDC* dc, CRect rect) {
  if ((IsGroup() && !IsValueList()) || !HasValueField()) return;
  CFont* previous = nullptr;
  if (m_bIsModified && m_pWndList && m_pWndList->IsMarkModifiedProperties())
    previous = dc->SelectObject(&m_pWndList->GetBoldFont());
  if (m_pValueFont) {
    CFont* before = dc->SelectObject(m_pValueFont);
    if (!previous) previous = before;
  }
  // Black also for disabled rows.
  dc->SetTextColor(m_clrValueText);
  rect.DeflateRect(3, 0, 3, 0);
  const CString text = FormatProperty();
  dc->DrawText(text, &rect, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  dc->SetTextColor(kBlack);
  m_bValueIsTruncated = dc->GetTextExtent(text).cx > rect.Width();
  if (previous) dc->SelectObject(previous);
}

// ---- CMFCGridPropButton ----------------------------------------------------------------------

CMFCGridPropButton::CMFCGridPropButton(const CString& name, const COleVariant& value, LPCTSTR description,
                                       DWORD_PTR data, LPCTSTR editMask, LPCTSTR editTemplate, LPCTSTR validChars,
                                       int listMode, int minValue, int maxValue)
    : CMFCGridProp(name, value, description, data, editMask, editTemplate, validChars, listMode, minValue,
                   maxValue) {}

// ---- CMFCGridPropEx --------------------------------------------------------------------------

BOOL CMFCGridPropEx::OnUpdateValue() { return CMFCGridProp::OnUpdateValue(); }

BOOL CMFCGridPropEx::OnClickValue(UINT, CPoint) {
  if (!m_pWndInPlace || !m_pWndCombo) return FALSE;
  m_bButtonIsDown = TRUE;
  Redraw();
  CString text;
  m_pWndInPlace->GetWindowText(text);
  m_pWndCombo->SetCurSel(m_pWndCombo->FindStringExact(-1, text));
  m_pWndCombo->SetFocus();
  m_pWndCombo->SendMessage(CB_SHOWDROPDOWN, TRUE, 0);
  return TRUE;
}

void CMFCGridPropEx::OnCloseCombo() {
  m_bButtonIsDown = FALSE;
  Redraw();
  if (m_pWndInPlace) m_pWndInPlace->SetFocus();
  OnEndEdit();
}

void CMFCGridPropEx::OnClickButton(CPoint) {
  int code = 0;
  zavctl::ChooseSectionType(m_nMemberKind, code);
  if (code == 0) return;
  CString name;
  if (!zavctl::GetSectionTypeName(m_nMemberKind, code, name)) return;
  const CString current = FormatProperty();
  // Types 26 and 405 are chosen again to pick another library section: a trailing blank makes
  // the grid see a change.
  if ((code == 26 || code == 405) && name.CompareNoCase(current) == 0) name = current + L" ";
  SetValue(COleVariant(name));
  if (m_pWndInPlace) m_pWndInPlace->SetWindowText(name);
}

void CMFCGridPropEx::OnDrawButton(CDC* dc, CRect rect) {
  dc->FillSolidRect(&rect, ButtonFace());
  CRect textRect = rect;
  dc->DrawText(CString(L"..."), &textRect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  if (m_bButtonIsDown) dc->Draw3dRect(&rect, kShadow, kLight);
  else dc->Draw3dRect(&rect, kLight, kShadow);
  if (m_bButtonIsFocused) {
    CRect focus = rect;
    focus.DeflateRect(2, 2);
    dc->Draw3dRect(&focus, kBlack, kBlack);
  }
}

// ---- CMFCGridPropFilterEdit ------------------------------------------------------------------

CMFCGridPropFilterEdit::CMFCGridPropFilterEdit(const CString& name, const COleVariant& value, LPCTSTR description,
                                               DWORD_PTR data, LPCTSTR editMask, LPCTSTR editTemplate,
                                               LPCTSTR validChars, int listMode, int minValue, int maxValue)
    : CMFCGridProp(name, value, description, data, editMask, editTemplate, validChars, listMode, minValue,
                   maxValue) {
  AllowEdit(FALSE);
}

BOOL CMFCGridPropFilterEdit::OnClickValue(UINT, CPoint) {
  zavctl::EditFilterSelectedDefinition(m_nDefKind);
  return TRUE;
}

// ---- CCheckBoxProp ---------------------------------------------------------------------------

CCheckBoxProp::CCheckBoxProp(const CString& name, BOOL checked, LPCTSTR description, DWORD_PTR data)
    : CMFCPropertyGridProperty(name, COleVariant(static_cast<long>(checked)), description, data) {}

void CCheckBoxProp::Flip() {
  m_varValue = COleVariant(static_cast<long>(IsChecked() ? 0 : 1));
  if (m_pWndList && m_pWndList->GetSafeHwnd()) m_pWndList->InvalidateRect(&m_rectCheck);
}

void CCheckBoxProp::OnDrawName(CDC* dc, CRect rect) {
  m_rectCheck = rect;
  m_rectCheck.DeflateRect(1, 1);
  m_rectCheck.right = m_rectCheck.left + m_rectCheck.Height();
  CRect nameRect = rect;
  nameRect.left = m_rectCheck.right + 1;
  CMFCPropertyGridProperty::OnDrawName(dc, nameRect);
  OnDrawCheckBox(dc, m_rectCheck, IsChecked());
}

void CCheckBoxProp::OnDrawCheckBox(CDC* dc, CRect rect, BOOL checked) {
  const COLORREF text = dc->SetTextColor(kBlack);
  dc->FillSolidRect(&rect, IsEnabled() ? kLight : ButtonFace());
  dc->Draw3dRect(&rect, kShadow, kShadow);
  if (checked) {
    const int w = rect.Width(), h = rect.Height();
    dc->MoveTo(rect.left + w / 5, rect.top + h / 2);
    dc->LineTo(rect.left + w * 2 / 5, rect.bottom - h / 4);
    dc->LineTo(rect.right - w / 5, rect.top + h / 4);
  }
  dc->SetTextColor(text);
}

void CCheckBoxProp::OnClickName(CPoint point) {
  if (!IsEnabled() || !m_rectCheck.PtInRect(point)) return;
  Flip();
  CWnd* parent = m_pWndList ? m_pWndList->GetParent() : nullptr;
  if (parent) parent->SendMessage(AFX_WM_PROPERTY_CHANGED, 0, reinterpret_cast<LPARAM>(this));
}

BOOL CCheckBoxProp::OnDblClk(CPoint point) {
  // Inside the box the first click of the double click has already flipped it.
  if (IsEnabled() && m_rectCheck.PtInRect(point)) return TRUE;
  Flip();
  return TRUE;
}

BOOL CCheckBoxProp::PushChar(UINT ch) {
  if (ch == VK_SPACE) OnDblClk(CPoint(-1, -1));
  return TRUE;
}
