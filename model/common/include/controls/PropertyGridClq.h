// Property-grid rows with optional numeric bounds, and the grid control of the equipment
// dialog. A bounded row refuses an edited value outside its bounds with a message box and keeps
// its editor open; a click on a row's name is reported to the grid's owner.
#pragma once
#include <afxpropertygridctrl.h>

// Sent to the grid's owner (the parent when none is set): wParam = the grid's control id,
// lParam = the grid's current selection (the property whose name was clicked).
#define WM_PROPGRID_NAMECLICK (WM_USER + 201)

class CMFCPropertyGridProperty_Clq : public CMFCPropertyGridProperty {
 public:
  // Group (or value list): no range.
  CMFCPropertyGridProperty_Clq(const CString& groupName, DWORD_PTR data = 0, BOOL isValueList = FALSE);
  // Value without a range.
  CMFCPropertyGridProperty_Clq(const CString& name, const COleVariant& value, LPCTSTR description = nullptr,
                               DWORD_PTR data = 0, LPCTSTR editMask = nullptr, LPCTSTR editTemplate = nullptr,
                               LPCTSTR validChars = nullptr);
  // Value with bounds; a lower bound above the upper one means no range.
  CMFCPropertyGridProperty_Clq(const CString& name, const COleVariant& value, double minValue, double maxValue,
                               LPCTSTR description = nullptr, DWORD_PTR data = 0, LPCTSTR editMask = nullptr,
                               LPCTSTR editTemplate = nullptr, LPCTSTR validChars = nullptr);
  CMFCPropertyGridProperty_Clq(const CString& name, const COleVariant& value, int minValue, int maxValue,
                               LPCTSTR description = nullptr, DWORD_PTR data = 0, LPCTSTR editMask = nullptr,
                               LPCTSTR editTemplate = nullptr, LPCTSTR validChars = nullptr);

  // Tests a text against the bounds, by the type of the given value (real or integer; other
  // types pass). A failure shows the range in a message box and answers FALSE.
  BOOL CheckRange(const COleVariant& value, const CString& text);
  bool HasRange() const { return m_dMinValue <= m_dMaxValue; }
  double GetMinValue() const { return m_dMinValue; }
  double GetMaxValue() const { return m_dMaxValue; }

  CString FormatProperty() override;
  BOOL OnUpdateValue() override;
  void OnClickName(CPoint point) override;

 protected:
  double m_dMinValue = 100.0;
  double m_dMaxValue = 1.0;
};

class CMFCPropertyGridCtrl_Clq : public CMFCPropertyGridCtrl {
 public:
  BOOL PreTranslateMessage(MSG* msg) override;
};
