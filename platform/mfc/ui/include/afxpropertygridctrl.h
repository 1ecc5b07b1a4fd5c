// The feature pack's property grid: rows (properties) with variant values, options, sub-items,
// data, enabled and modified flags, edited in place; AFX_WM_PROPERTY_CHANGED tells the owner.
//
// Layout, in pixels: rows 18 high under an optional header row; the name column is half the
// list width unless set; a row's expand box is one row height wide per hierarchy level; the
// button of the selected row sits at the right end of its value.
#pragma once
#include <afxcmn.h>
#include <afxdisp.h>

#include <mfc/collections.h>

class CMFCPropertyGridCtrl;

#define AFX_PROP_HAS_LIST 0x0001
#define AFX_PROP_HAS_BUTTON 0x0002
#define AFX_PROP_HAS_SPIN 0x0004
#define AFX_PROPLIST_ID_INPLACE 3

// Sent to the grid's owner: wParam = the grid's control id, lParam = the property.
extern const UINT AFX_WM_PROPERTY_CHANGED;

class CMFCPropertyGridProperty : public CCmdTarget {
  DECLARE_DYNAMIC(CMFCPropertyGridProperty)
  friend class CMFCPropertyGridCtrl;

 public:
  enum ClickArea { ClickExpandBox, ClickName, ClickValue, ClickDescription };

  // A group (or a value list when isValueList).
  explicit CMFCPropertyGridProperty(const CString& groupName, DWORD_PTR data = 0, BOOL isValueList = FALSE);
  CMFCPropertyGridProperty(const CString& name, const COleVariant& value, LPCTSTR description = nullptr,
                           DWORD_PTR data = 0, LPCTSTR editMask = nullptr, LPCTSTR editTemplate = nullptr,
                           LPCTSTR validChars = nullptr);
  ~CMFCPropertyGridProperty() override;

  // Sub-items (owned)
  BOOL AddSubItem(CMFCPropertyGridProperty* prop);
  BOOL RemoveSubItem(CMFCPropertyGridProperty*& prop, BOOL deleteIt = TRUE);
  int GetSubItemsCount() const { return static_cast<int>(m_lstSubItems.GetCount()); }
  CMFCPropertyGridProperty* GetSubItem(int index) const;
  CMFCPropertyGridProperty* GetParent() const { return m_pParent; }
  CMFCPropertyGridProperty* FindSubItemByData(DWORD_PTR data) const;
  int GetHierarchyLevel() const;

  // Value, options, fields
  virtual const COleVariant& GetValue() const { return m_varValue; }
  virtual void SetValue(const COleVariant& value);
  const COleVariant& GetOriginalValue() const { return m_varValueOrig; }
  void SetOriginalValue(const COleVariant& value);
  void ResetOriginalValue();
  BOOL AddOption(LPCTSTR option, BOOL insertUnique = TRUE);
  void RemoveAllOptions();
  int GetOptionCount() const { return static_cast<int>(m_lstOptions.GetCount()); }
  LPCTSTR GetOption(int index) const;
  const CString& GetName() const { return m_strName; }
  void SetName(LPCTSTR name, BOOL redraw = TRUE);
  const CString& GetDescription() const { return m_strDescr; }
  void SetDescription(const CString& text) { m_strDescr = text; }
  DWORD_PTR GetData() const { return m_dwData; }
  void SetData(DWORD_PTR data) { m_dwData = data; }
  BOOL IsGroup() const { return m_bGroup; }
  BOOL IsValueList() const { return m_bIsValueList; }
  BOOL Enable(BOOL enable = TRUE);
  BOOL IsEnabled() const { return m_bEnabled; }
  BOOL AllowEdit(BOOL allow = TRUE);
  BOOL IsAllowEdit() const { return m_bAllowEdit; }
  BOOL Show(BOOL show = TRUE, BOOL adjustLayout = TRUE);
  BOOL IsVisible() const { return m_bIsVisible; }
  void Expand(BOOL expand = TRUE);
  BOOL IsExpanded() const { return m_bExpanded; }
  BOOL IsModified() const { return m_bIsModified; }
  BOOL IsSelected() const;
  BOOL IsInPlaceEditing() const { return m_bInPlaceEdit; }
  CRect GetRect() const { return m_Rect; }
  CRect ButtonRect() const { return m_rectButton; }  // empty unless the row is selected
  CMFCPropertyGridCtrl* GetOwnerList() const { return m_pWndList; }
  CWnd* GetInPlaceWnd() const { return m_pWndInPlace; }
  CComboBox* GetComboWnd() const { return m_pWndCombo; }
  void Redraw();

  // Overridable behaviour
  virtual CString FormatProperty();
  virtual BOOL TextToVar(const CString& text);
  virtual BOOL OnUpdateValue();
  virtual BOOL OnEdit(LPPOINT click);
  virtual BOOL OnEndEdit();
  virtual CWnd* CreateInPlaceEdit(CRect rectEdit, BOOL& defaultFormat);
  virtual CComboBox* CreateCombo(CWnd* parent, CRect rect);
  virtual BOOL OnClickValue(UINT message, CPoint point);
  virtual void OnClickButton(CPoint point);
  virtual void OnClickName(CPoint point) { (void)point; }
  virtual BOOL OnDblClk(CPoint point);
  virtual BOOL PushChar(UINT ch);
  virtual void OnSelectCombo();
  virtual void OnCloseCombo();
  virtual BOOL HasButton() const { return (m_dwFlags & (AFX_PROP_HAS_LIST | AFX_PROP_HAS_BUTTON)) != 0; }
  virtual BOOL HasValueField() const { return !m_bGroup || m_bIsValueList; }
  virtual BOOL IsProcessFirstClick() const { return TRUE; }
  virtual void AdjustButtonRect();
  virtual void AdjustInPlaceEditRect(CRect& rectEdit, CRect& rectSpin);
  virtual void OnDrawName(CDC* dc, CRect rect);
  virtual void OnDrawValue(CDC* dc, CRect rect);
  virtual void OnDrawButton(CDC* dc, CRect rectButton);
  virtual void OnDrawExpandBox(CDC* dc, CRect rectExpand);
  virtual void OnDrawDescription(CDC* dc, CRect rect);
  virtual BOOL IsValueChanged() const;

 protected:
  void SetOwnerList(CMFCPropertyGridCtrl* list);
  void SetModifiedFlag();
  void DestroyInPlace();

  CString m_strName;
  CString m_strDescr;
  CString m_strEditMask, m_strEditTempl, m_strValidChars;
  COleVariant m_varValue;
  COleVariant m_varValueOrig;
  DWORD_PTR m_dwData = 0;
  DWORD m_dwFlags = 0;
  BOOL m_bGroup = FALSE;
  BOOL m_bIsValueList = FALSE;
  BOOL m_bEnabled = TRUE;
  BOOL m_bAllowEdit = TRUE;
  BOOL m_bIsVisible = TRUE;
  BOOL m_bExpanded = TRUE;
  BOOL m_bIsModified = FALSE;
  BOOL m_bInPlaceEdit = FALSE;
  BOOL m_bButtonIsDown = FALSE;
  BOOL m_bButtonIsFocused = FALSE;
  BOOL m_bValueIsTruncated = FALSE;
  CRect m_Rect;
  CRect m_rectButton;
  CWnd* m_pWndInPlace = nullptr;
  CComboBox* m_pWndCombo = nullptr;
  CMFCPropertyGridCtrl* m_pWndList = nullptr;
  CMFCPropertyGridProperty* m_pParent = nullptr;
  CList<CMFCPropertyGridProperty*, CMFCPropertyGridProperty*> m_lstSubItems;
  CStringList m_lstOptions;
};

class CMFCPropertyGridCtrl : public CWnd {
  DECLARE_DYNAMIC(CMFCPropertyGridCtrl)
  friend class CMFCPropertyGridProperty;

 public:
  CMFCPropertyGridCtrl();
  ~CMFCPropertyGridCtrl() override;

  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL Create(LPCTSTR, LPCTSTR, DWORD style, const RECT& rect, CWnd* parent, UINT id, void*) override {
    return Create(style, rect, parent, id);
  }

  // Top-level properties (owned)
  int AddProperty(CMFCPropertyGridProperty* prop, BOOL redraw = TRUE, BOOL adjustLayout = TRUE);
  BOOL DeleteProperty(CMFCPropertyGridProperty*& prop, BOOL redraw = TRUE, BOOL adjustLayout = TRUE);
  void RemoveAll();
  int GetPropertyCount() const { return static_cast<int>(m_lstProps.GetCount()); }
  CMFCPropertyGridProperty* GetProperty(int index) const;
  CMFCPropertyGridProperty* FindItemByData(DWORD_PTR data, BOOL searchSubItems = TRUE) const;
  CMFCPropertyGridProperty* GetCurSel() const { return m_pSel; }
  virtual void SetCurSel(CMFCPropertyGridProperty* prop, BOOL redraw = TRUE);
  void EnsureVisible(CMFCPropertyGridProperty* prop, BOOL expandParents = FALSE);
  void ExpandAll(BOOL expand = TRUE);
  CMFCPropertyGridProperty* HitTest(CPoint point, CMFCPropertyGridProperty::ClickArea* area = nullptr,
                                    BOOL propsOnly = FALSE) const;

  // Editing
  virtual BOOL EditItem(CMFCPropertyGridProperty* prop, LPPOINT click = nullptr);
  virtual BOOL EndEditItem(BOOL updateData = TRUE);
  virtual BOOL ValidateItemData(CMFCPropertyGridProperty*) { return TRUE; }
  virtual void OnPropertyChanged(CMFCPropertyGridProperty* prop) const;
  virtual void OnClickButton(CPoint point);
  virtual int OnDrawProperty(CDC* dc, CMFCPropertyGridProperty* prop) const;

  // Look
  void EnableHeaderCtrl(BOOL enable = TRUE, LPCTSTR left = L"Property", LPCTSTR right = L"Value");
  BOOL IsHeaderCtrl() const { return m_bHeaderCtrl; }
  void EnableDescriptionArea(BOOL enable = TRUE);
  BOOL IsDescriptionArea() const { return m_bDescriptionArea; }
  void SetVSDotNetLook(BOOL set = TRUE) { m_bVSDotNetLook = set; }
  void MarkModifiedProperties(BOOL mark = TRUE, BOOL redraw = TRUE);
  BOOL IsMarkModifiedProperties() const { return m_bMarkModifiedProperties; }
  void SetAlphabeticMode(BOOL set = TRUE) { m_bAlphabeticMode = set; }
  void SetListDelimiter(TCHAR delimiter) { m_cListDelimeter = delimiter; }
  TCHAR GetListDelimiter() const { return m_cListDelimeter; }
  void SetBoolLabels(LPCTSTR trueText, LPCTSTR falseText);
  void SetLeftColumnWidth(int width);
  int GetLeftColumnWidth() const { return m_nLeftColumnWidth; }
  int GetPropertyColumnWidth() const { return m_nLeftColumnWidth; }
  int GetRowHeight() const { return m_nRowHeight; }
  CRect GetListRect() const { return m_rectList; }
  CFont& GetBoldFont() { return m_fontBold; }
  void SetCustomColors(COLORREF, COLORREF, COLORREF, COLORREF, COLORREF, COLORREF, COLORREF) {}
  void AdjustLayout();
  // Rows in display order: visible properties, sub-items of expanded ones after their parent.
  std::vector<CMFCPropertyGridProperty*> VisibleRows() const;

  CString m_strTrue = L"True";
  CString m_strFalse = L"False";

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  CList<CMFCPropertyGridProperty*, CMFCPropertyGridProperty*> m_lstProps;
  CMFCPropertyGridProperty* m_pSel = nullptr;
  CRect m_rectList;
  int m_nLeftColumnWidth = 0;
  int m_nRowHeight = 18;
  int m_nHeaderHeight = 0;
  int m_nDescrHeight = 0;
  int m_nDescrRows = 3;
  BOOL m_bHeaderCtrl = TRUE;
  BOOL m_bDescriptionArea = FALSE;
  BOOL m_bVSDotNetLook = FALSE;
  BOOL m_bMarkModifiedProperties = FALSE;
  BOOL m_bAlphabeticMode = FALSE;
  BOOL m_bTracking = FALSE;
  BOOL m_bTrackingDescr = FALSE;
  TCHAR m_cListDelimeter = L',';
  CFont m_fontBold;
  bool leftColumnSet_ = false;
};
