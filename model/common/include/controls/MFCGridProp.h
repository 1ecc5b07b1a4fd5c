// The row classes of the model library's property grids: value and group rows with bounds and
// a list mode, button rows, the section-type row, the definition-filter row and the check-box row.
#pragma once
#include <afxpropertygridctrl.h>

#include "controls/PropertyGridClq.h"

class CMFCGridProp : public CMFCPropertyGridProperty_Clq {
 public:
  // Value row. Bounds (100, 1) mean no range. A non-zero list mode notifies the owner only when
  // a value is chosen from the drop-down list, never when a text is typed.
  CMFCGridProp(const CString& name, const COleVariant& value, LPCTSTR description = nullptr, DWORD_PTR data = 0,
               LPCTSTR editMask = nullptr, LPCTSTR editTemplate = nullptr, LPCTSTR validChars = nullptr,
               int listMode = 0, int minValue = 100, int maxValue = 1);
  // Group row: no range.
  CMFCGridProp(const CString& groupName, DWORD_PTR data, BOOL isValueList, int listMode);
  ~CMFCGridProp() override;

  // Takes ownership of an allocated font; the value is drawn with it.
  void SetValueFont(CFont* font);
  CFont* GetValueFont() const { return m_pValueFont; }
  int GetListMode() const { return m_nListMode; }
  COLORREF GetValueTextColor() const { return m_clrValueText; }

  void OnDrawValue(CDC* dc, CRect rect) override;
  BOOL OnUpdateValue() override;

 protected:
  COLORREF m_clrValueText = 0;
  int m_nListMode = 0;
  CFont* m_pValueFont = nullptr;
};

class CMFCGridPropButton : public CMFCGridProp {
 public:
  CMFCGridPropButton(const CString& name, const COleVariant& value, LPCTSTR description = nullptr,
                     DWORD_PTR data = 0, LPCTSTR editMask = nullptr, LPCTSTR editTemplate = nullptr,
                     LPCTSTR validChars = nullptr, int listMode = 0, int minValue = 100, int maxValue = 1);
  BOOL HasButton() const override { return TRUE; }
  virtual BOOL IsButtonAlwaysShown() { return TRUE; }
};

// The section-type row: its button opens the section-type chooser for the member kind, a click
// on the value drops its list.
class CMFCGridPropEx : public CMFCGridPropButton {
 public:
  using CMFCGridPropButton::CMFCGridPropButton;
  // 11 column, 12 beam, 13 brace.
  void SetMemberKind(int kind) { m_nMemberKind = kind; }
  int GetMemberKind() const { return m_nMemberKind; }
  bool IsButtonDown() const { return m_bButtonIsDown != FALSE; }

  void OnDrawButton(CDC* dc, CRect rectButton) override;
  BOOL OnUpdateValue() override;
  void OnClickButton(CPoint point) override;
  BOOL OnClickValue(UINT message, CPoint point) override;
  void OnCloseCombo() override;

 protected:
  int m_nMemberKind = 0;
};

// A read-only row whose value click opens the definition editor of the definition filter window.
class CMFCGridPropFilterEdit : public CMFCGridProp {
 public:
  CMFCGridPropFilterEdit(const CString& name, const COleVariant& value, LPCTSTR description = nullptr,
                         DWORD_PTR data = 0, LPCTSTR editMask = nullptr, LPCTSTR editTemplate = nullptr,
                         LPCTSTR validChars = nullptr, int listMode = 0, int minValue = 100, int maxValue = 1);
  BOOL OnClickValue(UINT message, CPoint point) override;

 protected:
  int m_nDefKind = 0;
};

// A check box drawn in the name column; the state is the low 16 bits of a VT_I4 value.
class CCheckBoxProp : public CMFCPropertyGridProperty {
 public:
  CCheckBoxProp(const CString& name, BOOL checked, LPCTSTR description = nullptr, DWORD_PTR data = 0);

  BOOL IsChecked() const { return (GetValue().lVal & 0xFFFF) != 0; }
  CRect GetCheckRect() const { return m_rectCheck; }

  void OnDrawName(CDC* dc, CRect rect) override;
  void OnDrawValue(CDC*, CRect) override {}
  void OnDrawButton(CDC*, CRect) override {}
  BOOL OnEdit(LPPOINT) override { return FALSE; }
  BOOL OnDblClk(CPoint point) override;
  BOOL PushChar(UINT ch) override;
  void OnClickName(CPoint point) override;
  BOOL HasButton() const override { return FALSE; }
  virtual void OnDrawCheckBox(CDC* dc, CRect rect, BOOL checked);

 protected:
  void Flip();
  CRect m_rectCheck;
};
