// The feature pack's property grid and COleVariant.
#include <afxpropertygridctrl.h>

#include <algorithm>
#include <cwchar>

#include "internal.h"

using namespace zavplat::ui;

// ---- COleVariant -----------------------------------------------------------------------------

COleVariant::COleVariant(const VARIANT& v) {
  VariantInit(this);
  VariantCopy(this, &v);
}
COleVariant::COleVariant(LPCTSTR text) {
  VariantInit(this);
  vt = VT_BSTR;
  bstrVal = SysAllocString(text ? text : L"");
}
COleVariant::COleVariant(long value, VARTYPE type) {
  VariantInit(this);
  vt = type == VT_BOOL ? VT_BOOL : (type == VT_I2 ? VT_I2 : VT_I4);
  if (vt == VT_BOOL) boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  else if (vt == VT_I2) iVal = static_cast<SHORT>(value);
  else lVal = value;
}
COleVariant::COleVariant(short value, VARTYPE type) {
  VariantInit(this);
  vt = type == VT_BOOL ? VT_BOOL : VT_I2;
  if (vt == VT_BOOL) boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  else iVal = value;
}
COleVariant::COleVariant(BYTE value) {
  VariantInit(this);
  vt = VT_UI1;
  bVal = value;
}
COleVariant::COleVariant(unsigned int value) {
  VariantInit(this);
  vt = VT_UI4;
  ulVal = value;
}
COleVariant::COleVariant(float value) {
  VariantInit(this);
  vt = VT_R4;
  fltVal = value;
}
COleVariant::COleVariant(double value) {
  VariantInit(this);
  vt = VT_R8;
  dblVal = value;
}
COleVariant::COleVariant(bool value) {
  VariantInit(this);
  vt = VT_BOOL;
  boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

COleVariant& COleVariant::operator=(const VARIANT& v) {
  if (&v != this) {
    VariantClear(this);
    VariantCopy(this, &v);
  }
  return *this;
}

bool COleVariant::operator==(const VARIANT& v) const {
  if (vt != v.vt) return false;
  switch (vt) {
    case VT_EMPTY: case VT_NULL: return true;
    case VT_BSTR: return std::wstring(bstrVal ? bstrVal : L"") == std::wstring(v.bstrVal ? v.bstrVal : L"");
    case VT_I2: return iVal == v.iVal;
    case VT_I4: case VT_INT: return lVal == v.lVal;
    case VT_UI1: return bVal == v.bVal;
    case VT_UI2: return uiVal == v.uiVal;
    case VT_UI4: case VT_UINT: return ulVal == v.ulVal;
    case VT_R4: return fltVal == v.fltVal;
    case VT_R8: return dblVal == v.dblVal;
    case VT_BOOL: return boolVal == v.boolVal;
    default: return llVal == v.llVal;
  }
}

BOOL COleVariant::ChangeType(VARTYPE type, LPVARIANT source) {
  COleVariant src(source ? *source : static_cast<const VARIANT&>(*this));
  if (src.vt == type) {
    *this = src;
    return TRUE;
  }
  double number = 0;
  std::wstring text;
  bool isText = src.vt == VT_BSTR;
  switch (src.vt) {
    case VT_BSTR: text = src.bstrVal ? src.bstrVal : L""; number = _wtof(text.c_str()); break;
    case VT_I2: number = src.iVal; break;
    case VT_I4: case VT_INT: number = src.lVal; break;
    case VT_UI1: number = src.bVal; break;
    case VT_UI2: number = src.uiVal; break;
    case VT_UI4: case VT_UINT: number = src.ulVal; break;
    case VT_R4: number = src.fltVal; break;
    case VT_R8: number = src.dblVal; break;
    case VT_BOOL: number = src.boolVal ? -1 : 0; break;
    default: return FALSE;
  }
  switch (type) {
    case VT_BSTR: {
      CString s;
      if (src.vt == VT_R4 || src.vt == VT_R8) s.Format(L"%g", number);
      else s.Format(L"%ld", static_cast<long>(number));
      *this = COleVariant(s);
      return TRUE;
    }
    case VT_I2: *this = COleVariant(static_cast<short>(isText ? _wtoi(text.c_str()) : number)); return TRUE;
    case VT_I4: case VT_INT: *this = COleVariant(static_cast<long>(isText ? _wtol(text.c_str()) : number)); vt = type; return TRUE;
    case VT_R4: *this = COleVariant(static_cast<float>(number)); return TRUE;
    case VT_R8: *this = COleVariant(number); return TRUE;
    case VT_BOOL: *this = COleVariant(number != 0); return TRUE;
    default: return FALSE;
  }
}

// ---- CMFCPropertyGridProperty ----------------------------------------------------------------

const UINT AFX_WM_PROPERTY_CHANGED = RegisterWindowMessageW(L"AFX_WM_PROPERTY_CHANGED");

IMPLEMENT_DYNAMIC(CMFCPropertyGridProperty, CCmdTarget)

CMFCPropertyGridProperty::CMFCPropertyGridProperty(const CString& groupName, DWORD_PTR data, BOOL isValueList)
    : m_strName(groupName), m_dwData(data), m_bGroup(TRUE), m_bIsValueList(isValueList) {}

CMFCPropertyGridProperty::CMFCPropertyGridProperty(const CString& name, const COleVariant& value, LPCTSTR description,
                                                   DWORD_PTR data, LPCTSTR editMask, LPCTSTR editTemplate,
                                                   LPCTSTR validChars)
    : m_strName(name), m_varValue(value), m_varValueOrig(value), m_dwData(data) {
  if (description) m_strDescr = description;
  if (editMask) m_strEditMask = editMask;
  if (editTemplate) m_strEditTempl = editTemplate;
  if (validChars) m_strValidChars = validChars;
}

CMFCPropertyGridProperty::~CMFCPropertyGridProperty() {
  DestroyInPlace();
  while (!m_lstSubItems.IsEmpty()) delete m_lstSubItems.RemoveHead();
}

void CMFCPropertyGridProperty::DestroyInPlace() {
  if (m_pWndInPlace) {
    delete m_pWndInPlace;
    m_pWndInPlace = nullptr;
  }
  if (m_pWndCombo) {
    delete m_pWndCombo;
    m_pWndCombo = nullptr;
  }
}

void CMFCPropertyGridProperty::SetOwnerList(CMFCPropertyGridCtrl* list) {
  m_pWndList = list;
  for (POSITION p = m_lstSubItems.GetHeadPosition(); p;) m_lstSubItems.GetNext(p)->SetOwnerList(list);
}

BOOL CMFCPropertyGridProperty::AddSubItem(CMFCPropertyGridProperty* prop) {
  if (!prop) return FALSE;
  // Only groups and value lists take sub-items.
  if (!m_bGroup && !m_bIsValueList) return FALSE;
  prop->m_pParent = this;
  prop->SetOwnerList(m_pWndList);
  m_lstSubItems.AddTail(prop);
  return TRUE;
}

BOOL CMFCPropertyGridProperty::RemoveSubItem(CMFCPropertyGridProperty*& prop, BOOL deleteIt) {
  POSITION p = m_lstSubItems.Find(prop);
  if (!p) return FALSE;
  m_lstSubItems.RemoveAt(p);
  if (m_pWndList && m_pWndList->m_pSel == prop) m_pWndList->m_pSel = nullptr;
  if (deleteIt) {
    delete prop;
    prop = nullptr;
  } else {
    prop->m_pParent = nullptr;
  }
  return TRUE;
}

CMFCPropertyGridProperty* CMFCPropertyGridProperty::GetSubItem(int index) const {
  POSITION p = index >= 0 ? m_lstSubItems.FindIndex(index) : nullptr;
  return p ? m_lstSubItems.GetAt(p) : nullptr;
}

CMFCPropertyGridProperty* CMFCPropertyGridProperty::FindSubItemByData(DWORD_PTR data) const {
  for (POSITION p = m_lstSubItems.GetHeadPosition(); p;) {
    CMFCPropertyGridProperty* s = m_lstSubItems.GetNext(p);
    if (s->m_dwData == data) return s;
    if (CMFCPropertyGridProperty* deeper = s->FindSubItemByData(data)) return deeper;
  }
  return nullptr;
}

int CMFCPropertyGridProperty::GetHierarchyLevel() const {
  int level = 0;
  for (const CMFCPropertyGridProperty* p = m_pParent; p; p = p->m_pParent) ++level;
  return level;
}

void CMFCPropertyGridProperty::SetValue(const COleVariant& value) {
  // A text property keeps its type; others take the new one.
  m_varValue = value;
  Redraw();
}

void CMFCPropertyGridProperty::SetOriginalValue(const COleVariant& value) { m_varValueOrig = value; }

void CMFCPropertyGridProperty::ResetOriginalValue() {
  m_varValue = m_varValueOrig;
  m_bIsModified = FALSE;
}

BOOL CMFCPropertyGridProperty::AddOption(LPCTSTR option, BOOL insertUnique) {
  if (!option) return FALSE;
  if (insertUnique && m_lstOptions.Find(option)) return FALSE;
  m_lstOptions.AddTail(option);
  m_dwFlags = AFX_PROP_HAS_LIST;
  return TRUE;
}

void CMFCPropertyGridProperty::RemoveAllOptions() {
  m_lstOptions.RemoveAll();
  m_dwFlags = 0;
}

LPCTSTR CMFCPropertyGridProperty::GetOption(int index) const {
  POSITION p = index >= 0 ? m_lstOptions.FindIndex(index) : nullptr;
  return p ? m_lstOptions.GetAt(p).GetString() : nullptr;
}

void CMFCPropertyGridProperty::SetName(LPCTSTR name, BOOL) { m_strName = name ? name : L""; }

BOOL CMFCPropertyGridProperty::Enable(BOOL enable) {
  BOOL old = m_bEnabled;
  m_bEnabled = enable;
  return old;
}

BOOL CMFCPropertyGridProperty::AllowEdit(BOOL allow) {
  BOOL old = m_bAllowEdit;
  m_bAllowEdit = allow;
  return old;
}

BOOL CMFCPropertyGridProperty::Show(BOOL show, BOOL adjustLayout) {
  m_bIsVisible = show;
  if (adjustLayout && m_pWndList) m_pWndList->AdjustLayout();
  return TRUE;
}

void CMFCPropertyGridProperty::Expand(BOOL expand) {
  m_bExpanded = expand;
  if (m_pWndList) m_pWndList->AdjustLayout();
}

BOOL CMFCPropertyGridProperty::IsSelected() const { return m_pWndList && m_pWndList->m_pSel == this; }

void CMFCPropertyGridProperty::Redraw() {
  if (m_pWndList && m_pWndList->m_hWnd) m_pWndList->Invalidate();
}

BOOL CMFCPropertyGridProperty::IsValueChanged() const {
  if (m_bIsValueList) {
    for (POSITION p = m_lstSubItems.GetHeadPosition(); p;)
      if (m_lstSubItems.GetNext(p)->IsValueChanged()) return TRUE;
    return FALSE;
  }
  return m_varValue == m_varValueOrig ? FALSE : TRUE;
}

void CMFCPropertyGridProperty::SetModifiedFlag() {
  m_bIsModified = IsValueChanged();
  if (m_pParent && m_pParent->m_bIsValueList) m_pParent->SetModifiedFlag();
}

CString CMFCPropertyGridProperty::FormatProperty() {
  CString s;
  if (m_bIsValueList) {
    TCHAR delimiter = m_pWndList ? m_pWndList->m_cListDelimeter : L',';
    int n = 0;
    for (POSITION p = m_lstSubItems.GetHeadPosition(); p;) {
      CMFCPropertyGridProperty* sub = m_lstSubItems.GetNext(p);
      s += sub->FormatProperty();
      if (++n < GetSubItemsCount()) {
        s += CString(delimiter);
        s += CString(L' ');
      }
    }
    return s;
  }
  const COleVariant& v = GetValue();
  switch (v.vt) {
    case VT_BSTR: s = v.bstrVal ? v.bstrVal : L""; break;
    case VT_I2: s.Format(L"%d", static_cast<int>(v.iVal)); break;
    case VT_I4: case VT_INT: s.Format(L"%ld", static_cast<long>(v.lVal)); break;
    case VT_UI1: if (v.bVal) s = CString(static_cast<wchar_t>(v.bVal)); break;
    case VT_UI2: s.Format(L"%u", static_cast<unsigned>(v.uiVal)); break;
    case VT_UI4: case VT_UINT: s.Format(L"%u", static_cast<unsigned>(v.ulVal)); break;
    case VT_R4: s.Format(L"%f", static_cast<double>(v.fltVal)); break;
    case VT_R8: s.Format(L"%lf", v.dblVal); break;
    case VT_BOOL:
      s = v.boolVal == VARIANT_TRUE ? (m_pWndList ? m_pWndList->m_strTrue : CString(L"True"))
                                    : (m_pWndList ? m_pWndList->m_strFalse : CString(L"False"));
      break;
    case VT_EMPTY: break;
    default: s = L"*** error ***"; break;
  }
  return s;
}

// Converts the text into the value's own type. Numbers take their leading part (a text without
// one gives 0); a boolean takes only the grid's two labels.
BOOL CMFCPropertyGridProperty::TextToVar(const CString& text) {
  CString t = text;
  switch (m_varValue.vt) {
    case VT_BSTR: m_varValue = COleVariant(t); return TRUE;
    case VT_UI1: m_varValue = COleVariant(static_cast<BYTE>(t.IsEmpty() ? 0 : t[0])); return TRUE;
    case VT_I2: m_varValue = COleVariant(static_cast<short>(_wtoi(t))); return TRUE;
    case VT_I4: case VT_INT: {
      VARTYPE keep = m_varValue.vt;
      m_varValue = COleVariant(static_cast<long>(_wtol(t)));
      m_varValue.vt = keep;
      return TRUE;
    }
    case VT_UI2: m_varValue.uiVal = static_cast<USHORT>(_wtoi(t)); return TRUE;
    case VT_UI4: case VT_UINT: m_varValue.ulVal = static_cast<ULONG>(_wtol(t)); return TRUE;
    case VT_R4: {
      t.TrimLeft();
      t.TrimRight();
      m_varValue = COleVariant(static_cast<float>(t.IsEmpty() ? 0.0 : _wtof(t)));
      return TRUE;
    }
    case VT_R8: {
      t.TrimLeft();
      t.TrimRight();
      m_varValue = COleVariant(t.IsEmpty() ? 0.0 : _wtof(t));
      return TRUE;
    }
    case VT_BOOL: {
      t.TrimRight();
      CString yes = m_pWndList ? m_pWndList->m_strTrue : CString(L"True");
      CString no = m_pWndList ? m_pWndList->m_strFalse : CString(L"False");
      if (t == yes) m_varValue = COleVariant(true);
      else if (t == no) m_varValue = COleVariant(false);
      else return FALSE;
      return TRUE;
    }
    default: return FALSE;
  }
}

// Takes the in-place editor's text: a value list hands its items to the sub-items in order;
// the owner hears of a change only when the text differs from the shown one.
BOOL CMFCPropertyGridProperty::OnUpdateValue() {
  if (!m_pWndInPlace) return TRUE;
  CString text;
  m_pWndInPlace->GetWindowText(text);
  BOOL changed = FormatProperty() != text;
  BOOL ok = FALSE;
  if (m_bIsValueList) {
    TCHAR d = m_pWndList ? m_pWndList->m_cListDelimeter : L',';
    wchar_t delimiter[2] = {d, 0};
    for (int i = 0; !text.IsEmpty() && i < GetSubItemsCount(); ++i) {
      CString item = text.SpanExcluding(delimiter);
      if (item.GetLength() + 1 > text.GetLength()) text.Empty();
      else text = text.Mid(item.GetLength() + 1);
      item.TrimLeft();
      item.TrimRight();
      GetSubItem(i)->TextToVar(item);
    }
    ok = TRUE;
  } else {
    ok = TextToVar(text);
  }
  if (ok && changed && m_pWndList) m_pWndList->OnPropertyChanged(this);
  return ok;
}

void CMFCPropertyGridProperty::AdjustButtonRect() {
  m_rectButton = m_Rect;
  m_rectButton.left = m_rectButton.right - m_rectButton.Height() + 3;
  m_rectButton.top++;
}

void CMFCPropertyGridProperty::AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin) {
  rectSpin.SetRectEmpty();
  rectEdit = m_Rect;
  if (m_pWndList) rectEdit.left = m_pWndList->m_rectList.left + m_pWndList->m_nLeftColumnWidth + 3;
  if (HasButton()) {
    AdjustButtonRect();
    rectEdit.right = m_rectButton.left;
  }
}

CWnd* CMFCPropertyGridProperty::CreateInPlaceEdit(CRect rectEdit, BOOL& defaultFormat) {
  auto* edit = new CEdit;
  DWORD style = WS_VISIBLE | WS_CHILD | ES_AUTOHSCROLL | (m_bAllowEdit ? 0 : ES_READONLY);
  edit->Create(L"Edit", L"", style, rectEdit, m_pWndList, AFX_PROPLIST_ID_INPLACE);
  defaultFormat = TRUE;
  return edit;
}

CComboBox* CMFCPropertyGridProperty::CreateCombo(CWnd* parent, CRect rect) {
  auto* combo = new CComboBox;
  combo->Create(L"ComboBox", L"", WS_CHILD | CBS_DROPDOWNLIST | WS_VSCROLL, rect, parent, AFX_PROPLIST_ID_INPLACE + 1);
  return combo;
}

BOOL CMFCPropertyGridProperty::OnEdit(LPPOINT) {
  if (!HasValueField() || !m_pWndList) return FALSE;
  DestroyInPlace();
  CRect rectEdit, rectSpin;
  AdjustInPlaceEditRect(rectEdit, rectSpin);
  BOOL defaultFormat = FALSE;
  m_pWndInPlace = CreateInPlaceEdit(rectEdit, defaultFormat);
  if (!m_pWndInPlace) return FALSE;
  if (defaultFormat) m_pWndInPlace->SetWindowText(FormatProperty());
  if (m_dwFlags & AFX_PROP_HAS_LIST) {
    CRect rectCombo = m_Rect;
    rectCombo.left = rectEdit.left - 4;
    m_pWndCombo = CreateCombo(m_pWndList, rectCombo);
    for (POSITION p = m_lstOptions.GetHeadPosition(); p;) m_pWndCombo->AddString(m_lstOptions.GetNext(p));
  }
  m_pWndInPlace->SetFocus();
  m_bInPlaceEdit = TRUE;
  return TRUE;
}

BOOL CMFCPropertyGridProperty::OnEndEdit() {
  m_bInPlaceEdit = FALSE;
  m_bButtonIsFocused = FALSE;
  DestroyInPlace();
  return TRUE;
}

BOOL CMFCPropertyGridProperty::OnClickValue(UINT, CPoint) { return FALSE; }

// The drop button of a list row opens the option list (the next choice goes to OnSelectCombo).
void CMFCPropertyGridProperty::OnClickButton(CPoint) {
  if (m_pWndCombo) {
    m_bButtonIsDown = TRUE;
    Redraw();
    CString text;
    if (m_pWndInPlace) m_pWndInPlace->GetWindowText(text);
    m_pWndCombo->SetCurSel(m_pWndCombo->FindStringExact(-1, text));
    m_pWndCombo->SetFocus();
  }
}

BOOL CMFCPropertyGridProperty::OnDblClk(CPoint) {
  // A double click on a list row moves to the next option.
  if (m_pWndInPlace && m_lstOptions.GetCount() > 0) {
    CString text;
    m_pWndInPlace->GetWindowText(text);
    POSITION p = m_lstOptions.Find(text);
    if (p) m_lstOptions.GetNext(p);
    if (!p) p = m_lstOptions.GetHeadPosition();
    m_pWndInPlace->SetWindowText(m_lstOptions.GetAt(p));
    OnUpdateValue();
    return TRUE;
  }
  return FALSE;
}

// A typed character starts the edit with that character as the text.
BOOL CMFCPropertyGridProperty::PushChar(UINT ch) {
  if (!m_pWndInPlace || !m_bAllowEdit) return FALSE;
  if (ch < 0x20) return FALSE;
  wchar_t text[2] = {static_cast<wchar_t>(ch), 0};
  m_pWndInPlace->SetWindowText(text);
  if (auto* edit = dynamic_cast<CEdit*>(m_pWndInPlace)) edit->SetSel(1, 1);
  return TRUE;
}

void CMFCPropertyGridProperty::OnSelectCombo() {
  if (!m_pWndCombo) return;
  int sel = m_pWndCombo->GetCurSel();
  if (sel < 0) return;
  CString text;
  m_pWndCombo->GetLBText(sel, text);
  if (m_pWndInPlace) m_pWndInPlace->SetWindowText(text);
  OnUpdateValue();
}

void CMFCPropertyGridProperty::OnCloseCombo() {
  m_bButtonIsDown = FALSE;
  Redraw();
  if (m_pWndInPlace) m_pWndInPlace->SetFocus();
}

void CMFCPropertyGridProperty::OnDrawName(CDC* dc, CRect rect) {
  rect.DeflateRect(3, 0, 0, 0);
  dc->DrawText(m_strName, &rect, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CMFCPropertyGridProperty::OnDrawValue(CDC* dc, CRect rect) {
  if (!HasValueField()) return;
  CFont* old = nullptr;
  if (m_bIsModified && m_pWndList && m_pWndList->m_bMarkModifiedProperties) old = dc->SelectObject(&m_pWndList->m_fontBold);
  rect.DeflateRect(3, 0, 3, 0);
  CString text = FormatProperty();
  dc->DrawText(text, &rect, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  m_bValueIsTruncated = dc->GetTextExtent(text).cx > rect.Width();
  if (old) dc->SelectObject(old);
}

void CMFCPropertyGridProperty::OnDrawButton(CDC* dc, CRect rect) {
  dc->Rectangle(&rect);
  CString dots = (m_dwFlags & AFX_PROP_HAS_LIST) ? L"v" : L"...";
  dc->DrawText(dots, &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

void CMFCPropertyGridProperty::OnDrawExpandBox(CDC* dc, CRect rect) {
  dc->Rectangle(&rect);
  dc->DrawText(m_bExpanded ? CString(L"-") : CString(L"+"), &rect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

void CMFCPropertyGridProperty::OnDrawDescription(CDC* dc, CRect rect) {
  dc->DrawText(m_strDescr, &rect, DT_LEFT | DT_WORDBREAK);
}

// ---- CMFCPropertyGridCtrl --------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CMFCPropertyGridCtrl, CWnd)

CMFCPropertyGridCtrl::CMFCPropertyGridCtrl() {
  LOGFONTW lf{};
  lf.lfHeight = -12;
  lf.lfWeight = 700;
  std::wcscpy(lf.lfFaceName, L"宋体");
  m_fontBold.CreateFontIndirect(&lf);
}

CMFCPropertyGridCtrl::~CMFCPropertyGridCtrl() {
  m_pSel = nullptr;
  while (!m_lstProps.IsEmpty()) delete m_lstProps.RemoveHead();
}

BOOL CMFCPropertyGridCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (!CWnd::Create(L"MFCPropertyGrid", L"", style, rect, parent, id)) return FALSE;
  AdjustLayout();
  return TRUE;
}

int CMFCPropertyGridCtrl::AddProperty(CMFCPropertyGridProperty* prop, BOOL redraw, BOOL adjustLayout) {
  if (!prop) return -1;
  if (m_lstProps.Find(prop)) return -1;
  prop->SetOwnerList(this);
  m_lstProps.AddTail(prop);
  if (adjustLayout) AdjustLayout();
  if (redraw && m_hWnd) Invalidate();
  return GetPropertyCount() - 1;
}

BOOL CMFCPropertyGridCtrl::DeleteProperty(CMFCPropertyGridProperty*& prop, BOOL, BOOL adjustLayout) {
  if (!prop) return FALSE;
  // The selection goes if it is the property or lies below it.
  for (CMFCPropertyGridProperty* p = m_pSel; p; p = p->m_pParent)
    if (p == prop) {
      m_pSel = nullptr;
      break;
    }
  if (POSITION pos = m_lstProps.Find(prop)) {
    m_lstProps.RemoveAt(pos);
  } else if (prop->m_pParent) {
    CMFCPropertyGridProperty* parent = prop->m_pParent;
    return parent->RemoveSubItem(prop, TRUE);
  } else {
    return FALSE;
  }
  delete prop;
  prop = nullptr;
  if (adjustLayout) AdjustLayout();
  return TRUE;
}

void CMFCPropertyGridCtrl::RemoveAll() {
  m_pSel = nullptr;
  while (!m_lstProps.IsEmpty()) delete m_lstProps.RemoveHead();
  AdjustLayout();
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::GetProperty(int index) const {
  POSITION p = index >= 0 ? m_lstProps.FindIndex(index) : nullptr;
  return p ? m_lstProps.GetAt(p) : nullptr;
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::FindItemByData(DWORD_PTR data, BOOL searchSubItems) const {
  for (POSITION p = m_lstProps.GetHeadPosition(); p;) {
    CMFCPropertyGridProperty* prop = m_lstProps.GetNext(p);
    if (prop->m_dwData == data) return prop;
    if (searchSubItems)
      if (CMFCPropertyGridProperty* s = prop->FindSubItemByData(data)) return s;
  }
  return nullptr;
}

void CMFCPropertyGridCtrl::SetCurSel(CMFCPropertyGridProperty* prop, BOOL redraw) {
  if (m_pSel == prop) return;
  if (m_pSel && m_pSel->m_bInPlaceEdit) EndEditItem();
  m_pSel = prop;
  if (prop) {
    prop->AdjustButtonRect();
    EnsureVisible(prop);
  }
  if (redraw && m_hWnd) Invalidate();
}

void CMFCPropertyGridCtrl::EnsureVisible(CMFCPropertyGridProperty* prop, BOOL expandParents) {
  if (!prop) return;
  if (expandParents)
    for (CMFCPropertyGridProperty* p = prop->m_pParent; p; p = p->m_pParent) p->m_bExpanded = TRUE;
  AdjustLayout();
}

void CMFCPropertyGridCtrl::ExpandAll(BOOL expand) {
  std::vector<CMFCPropertyGridProperty*> stack;
  for (POSITION p = m_lstProps.GetHeadPosition(); p;) stack.push_back(m_lstProps.GetNext(p));
  while (!stack.empty()) {
    CMFCPropertyGridProperty* prop = stack.back();
    stack.pop_back();
    prop->m_bExpanded = expand;
    for (POSITION p = prop->m_lstSubItems.GetHeadPosition(); p;) stack.push_back(prop->m_lstSubItems.GetNext(p));
  }
  AdjustLayout();
}

std::vector<CMFCPropertyGridProperty*> CMFCPropertyGridCtrl::VisibleRows() const {
  std::vector<CMFCPropertyGridProperty*> out;
  auto walk = [&](auto& self, const CList<CMFCPropertyGridProperty*, CMFCPropertyGridProperty*>& list) -> void {
    for (POSITION p = list.GetHeadPosition(); p;) {
      CMFCPropertyGridProperty* prop = list.GetNext(p);
      if (!prop->m_bIsVisible) continue;
      out.push_back(prop);
      if (prop->m_bExpanded && !prop->m_lstSubItems.IsEmpty()) self(self, prop->m_lstSubItems);
    }
  };
  walk(walk, m_lstProps);
  return out;
}

void CMFCPropertyGridCtrl::AdjustLayout() {
  // Rows not shown get an empty rectangle.
  auto clear = [](auto& self, const CList<CMFCPropertyGridProperty*, CMFCPropertyGridProperty*>& list) -> void {
    for (POSITION p = list.GetHeadPosition(); p;) {
      CMFCPropertyGridProperty* prop = list.GetNext(p);
      prop->m_Rect.SetRectEmpty();
      prop->m_rectButton.SetRectEmpty();
      self(self, prop->m_lstSubItems);
    }
  };
  clear(clear, m_lstProps);
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  m_nHeaderHeight = m_bHeaderCtrl ? m_nRowHeight + 4 : 0;
  m_nDescrHeight = m_bDescriptionArea ? m_nDescrRows * m_nRowHeight + 4 : 0;
  m_rectList = CRect(client.left, client.top + m_nHeaderHeight, client.right, client.bottom - m_nDescrHeight);
  if (!leftColumnSet_) m_nLeftColumnWidth = m_rectList.Width() / 2;
  int y = m_rectList.top;
  for (CMFCPropertyGridProperty* prop : VisibleRows()) {
    prop->m_Rect = CRect(m_rectList.left, y, m_rectList.right, y + m_nRowHeight);
    if (prop == m_pSel || prop->m_bInPlaceEdit) prop->AdjustButtonRect();
    y += m_nRowHeight;
  }
}

void CMFCPropertyGridCtrl::SetLeftColumnWidth(int width) {
  m_nLeftColumnWidth = width;
  leftColumnSet_ = true;
  AdjustLayout();
}

void CMFCPropertyGridCtrl::EnableHeaderCtrl(BOOL enable, LPCTSTR, LPCTSTR) {
  m_bHeaderCtrl = enable;
  AdjustLayout();
}

void CMFCPropertyGridCtrl::EnableDescriptionArea(BOOL enable) {
  m_bDescriptionArea = enable;
  AdjustLayout();
}

void CMFCPropertyGridCtrl::MarkModifiedProperties(BOOL mark, BOOL redraw) {
  m_bMarkModifiedProperties = mark;
  if (redraw && m_hWnd) Invalidate();
}

void CMFCPropertyGridCtrl::SetBoolLabels(LPCTSTR trueText, LPCTSTR falseText) {
  if (trueText) m_strTrue = trueText;
  if (falseText) m_strFalse = falseText;
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::HitTest(CPoint pt, CMFCPropertyGridProperty::ClickArea* area,
                                                       BOOL) const {
  if (m_bDescriptionArea && pt.y >= m_rectList.bottom) {
    if (area) *area = CMFCPropertyGridProperty::ClickDescription;
    return nullptr;
  }
  for (CMFCPropertyGridProperty* prop : VisibleRows()) {
    if (!prop->m_Rect.PtInRect(pt)) continue;
    if (area) {
      int level = prop->GetHierarchyLevel();
      int boxLeft = m_rectList.left + level * m_nRowHeight;
      bool hasBox = !prop->m_lstSubItems.IsEmpty() || (prop->m_bGroup && !prop->m_bIsValueList);
      if (hasBox && pt.x >= boxLeft && pt.x < boxLeft + m_nRowHeight) *area = CMFCPropertyGridProperty::ClickExpandBox;
      else if (pt.x < m_rectList.left + m_nLeftColumnWidth || (prop->m_bGroup && !prop->m_bIsValueList))
        *area = CMFCPropertyGridProperty::ClickName;
      else *area = CMFCPropertyGridProperty::ClickValue;
    }
    return prop;
  }
  return nullptr;
}

BOOL CMFCPropertyGridCtrl::EditItem(CMFCPropertyGridProperty* prop, LPPOINT click) {
  if (!prop) return FALSE;
  if (!EndEditItem()) return FALSE;
  if (prop->m_bGroup && !prop->m_bIsValueList) return FALSE;
  if (prop->OnEdit(click)) {
    prop->Redraw();
    SetCurSel(prop, FALSE);
  }
  return TRUE;
}

// FALSE (the edited text refused) keeps the editor open.
BOOL CMFCPropertyGridCtrl::EndEditItem(BOOL updateData) {
  if (!m_pSel || !m_pSel->m_bInPlaceEdit) return TRUE;
  if (updateData && (!ValidateItemData(m_pSel) || !m_pSel->OnUpdateValue())) return FALSE;
  if (m_pSel && !m_pSel->OnEndEdit()) return FALSE;
  if (m_hWnd) SetFocus();
  return TRUE;
}

void CMFCPropertyGridCtrl::OnPropertyChanged(CMFCPropertyGridProperty* prop) const {
  if (!prop) return;
  prop->SetModifiedFlag();
  CWnd* owner = GetOwner();
  if (owner) owner->SendMessage(AFX_WM_PROPERTY_CHANGED, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(prop));
}

void CMFCPropertyGridCtrl::OnClickButton(CPoint point) {
  if (!m_pSel) return;
  if (m_pSel->OnUpdateValue()) {
    CString before = m_pSel->FormatProperty();
    m_pSel->OnClickButton(point);
    if (m_pSel && before != m_pSel->FormatProperty()) OnPropertyChanged(m_pSel);
  }
}

int CMFCPropertyGridCtrl::OnDrawProperty(CDC* dc, CMFCPropertyGridProperty* prop) const {
  if (!prop || prop->m_Rect.IsRectEmpty()) return FALSE;
  CRect row = prop->m_Rect;
  int level = prop->GetHierarchyLevel();
  CRect box(row.left + level * m_nRowHeight, row.top, row.left + (level + 1) * m_nRowHeight, row.bottom);
  if (!prop->m_lstSubItems.IsEmpty()) prop->OnDrawExpandBox(dc, box);
  CRect name(box.right, row.top, row.left + m_nLeftColumnWidth, row.bottom);
  CRect value(row.left + m_nLeftColumnWidth, row.top, row.right, row.bottom);
  if (prop->m_bGroup && !prop->m_bIsValueList) name.right = row.right;
  prop->OnDrawName(dc, name);
  if (prop->HasValueField()) {
    if (prop->HasButton() && (prop == m_pSel || prop->m_bInPlaceEdit) && !prop->m_rectButton.IsRectEmpty()) {
      value.right = prop->m_rectButton.left;
      prop->OnDrawValue(dc, value);
      prop->OnDrawButton(dc, prop->m_rectButton);
    } else {
      prop->OnDrawValue(dc, value);
    }
  }
  return TRUE;
}

BOOL CMFCPropertyGridCtrl::PreTranslateMessage(MSG* msg) {
  // Enter and Esc in the in-place editor end the edit (Enter keeps it open when refused).
  if (msg && msg->message == WM_KEYDOWN && m_pSel && m_pSel->m_bInPlaceEdit && m_pSel->m_pWndInPlace &&
      msg->hwnd == m_pSel->m_pWndInPlace->m_hWnd) {
    if (msg->wParam == VK_RETURN) {
      if (m_pSel->m_pWndCombo && m_pSel->m_bButtonIsDown) {
        m_pSel->OnSelectCombo();
        m_pSel->OnCloseCombo();
      }
      EndEditItem();
      return TRUE;
    }
    if (msg->wParam == VK_ESCAPE) {
      EndEditItem(FALSE);
      return TRUE;
    }
  }
  return CWnd::PreTranslateMessage(msg);
}

LRESULT CMFCPropertyGridCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  CPoint pt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  switch (message) {
    case WM_LBUTTONDOWN: {
      // An edit whose text is refused keeps the editor open and the click does nothing more.
      if (m_pSel && m_pSel->m_bInPlaceEdit && !EndEditItem()) return 0;
      SetFocus();
      CMFCPropertyGridProperty::ClickArea area = CMFCPropertyGridProperty::ClickName;
      CMFCPropertyGridProperty* hit = HitTest(pt, &area);
      bool selChanged = hit != m_pSel;
      SetCurSel(hit);
      if (!hit) return 0;
      switch (area) {
        case CMFCPropertyGridProperty::ClickExpandBox: hit->Expand(!hit->IsExpanded()); break;
        case CMFCPropertyGridProperty::ClickName: hit->OnClickName(pt); break;
        case CMFCPropertyGridProperty::ClickValue:
          if (hit->IsEnabled() && EditItem(hit, &pt) && hit->m_pWndInPlace) {
            if (hit->m_rectButton.PtInRect(pt)) {
              CString before = hit->FormatProperty();
              hit->OnClickButton(pt);
              if (before != hit->FormatProperty()) OnPropertyChanged(hit);
            } else if (!selChanged || hit->IsProcessFirstClick()) {
              hit->OnClickValue(WM_LBUTTONDOWN, pt);
            }
          }
          break;
        default: break;
      }
      return 0;
    }
    case WM_LBUTTONDBLCLK: {
      if (!m_pSel) return 0;
      if (m_pSel->m_bGroup && !m_pSel->m_bIsValueList) {
        m_pSel->Expand(!m_pSel->IsExpanded());
      } else if (m_pSel->IsEnabled()) {
        EditItem(m_pSel);
        m_pSel->OnDblClk(pt);
      }
      return 0;
    }
    case WM_CHAR: {
      if (!m_pSel || !m_pSel->IsEnabled()) return 0;
      if (m_pSel->m_bGroup && !m_pSel->m_bIsValueList) return 0;
      if (!EditItem(m_pSel)) return 0;
      m_pSel->PushChar(static_cast<UINT>(wParam));
      return 0;
    }
    case WM_COMMAND:
      // The option list of the row being edited: a choice is taken at once.
      if (m_pSel && m_pSel->m_pWndCombo && reinterpret_cast<HWND>(lParam) == m_pSel->m_pWndCombo->m_hWnd) {
        if (HIWORD(wParam) == CBN_SELENDOK) m_pSel->OnSelectCombo();
        else if (HIWORD(wParam) == CBN_CLOSEUP) m_pSel->OnCloseCombo();
      }
      return 0;
    case WM_SIZE:
      AdjustLayout();
      break;
    case WM_PAINT: {
      CPaintDC dc(this);
      for (CMFCPropertyGridProperty* prop : VisibleRows()) OnDrawProperty(&dc, prop);
      if (m_bDescriptionArea && m_pSel) {
        CRect client;
        GetClientRect(&client);
        m_pSel->OnDrawDescription(&dc, CRect(client.left, m_rectList.bottom, client.right, client.bottom));
      }
      return 0;
    }
    case WM_NCDESTROY:
      // The editors' windows went with the grid's children.
      if (m_pSel) {
        m_pSel->m_bInPlaceEdit = FALSE;
        m_pSel->DestroyInPlace();
      }
      break;
    default: break;
  }
  return CWnd::DefWindowProc(message, wParam, lParam);
}
