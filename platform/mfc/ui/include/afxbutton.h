// The feature pack's buttons: an image button and a colour button. Pictures are placeholders;
// a click on the colour button asks the user-interface host for a colour.
#pragma once
#include <afxwin.h>

class CMFCButton : public CButton {
 public:
  enum FlatStyle { BUTTONSTYLE_3D, BUTTONSTYLE_FLAT, BUTTONSTYLE_SEMIFLAT, BUTTONSTYLE_NOBORDERS };
  void SetImage(UINT bitmapId, UINT hotId = 0, UINT disabledId = 0) { (void)hotId; (void)disabledId; imageId_ = bitmapId; }
  void SetImage(HBITMAP bitmap, BOOL autoDestroy = TRUE, HBITMAP hot = nullptr) { (void)autoDestroy; (void)hot; SetBitmap(bitmap); }
  UINT ImageId() const { return imageId_; }
  void SetTooltip(LPCTSTR text) { tooltip_ = text ? text : L""; }
  CString GetTooltip() const { return CString(tooltip_.c_str()); }
  void SetFaceColor(COLORREF color, BOOL redraw = TRUE) { (void)redraw; face_ = color; }
  void SetTextColor(COLORREF color) { textColor_ = color; }
  void SizeToContent(BOOL = FALSE) {}
  BOOL m_bTransparent = FALSE;
  int m_nFlatStyle = BUTTONSTYLE_3D;
  BOOL m_bDrawFocus = TRUE;
  BOOL m_bRightImage = FALSE;
  BOOL m_bTopImage = FALSE;

 private:
  UINT imageId_ = 0;
  std::wstring tooltip_;
  COLORREF face_ = RGB(240, 240, 240), textColor_ = 0;
};

class CMFCColorButton : public CMFCButton {
 public:
  COLORREF GetColor() const { return color_; }
  void SetColor(COLORREF color) { color_ = color; }
  COLORREF GetAutomaticColor() const { return automatic_; }
  void EnableAutomaticButton(LPCTSTR label, COLORREF automatic, BOOL enable = TRUE) {
    (void)label;
    automatic_ = automatic;
    automaticEnabled_ = enable != FALSE;
  }
  void EnableOtherButton(LPCTSTR label, BOOL altDialog = TRUE, BOOL enable = TRUE) { (void)label; (void)altDialog; otherEnabled_ = enable != FALSE; }
  void SetColumnsNumber(int columns) { columns_ = columns; }
  // A user click: the colour chosen through the host becomes the button's colour, and the
  // parent hears BN_CLICKED only when a colour was chosen.
  bool ChooseColorByUser();
  COLORREF m_Color = static_cast<COLORREF>(-1);

 private:
  COLORREF color_ = static_cast<COLORREF>(-1);
  COLORREF automatic_ = 0;
  bool automaticEnabled_ = false, otherEnabled_ = false;
  int columns_ = 0;
};
