// The selection-mode panel: four radio buttons (target, axis, window, polygon) that mirror and
// change the pick loop's selection mode, and the base of the modeless command dialogs whose
// templates carry the same buttons.
#pragma once
#include <afxwin.h>

// Radio buttons by mode: 0 target, 1 axis, 2 window, 3 polygon.
enum : int {
  IDD_SELECT_MODE = 1442,
  IDC_SELMODE_TARGET = 1259,
  IDC_SELMODE_AXIS = 1262,
  IDC_SELMODE_WINDOW = 1271,
  IDC_SELMODE_POLYGON = 1265,
};
extern const int kSelectModeRadioIds[4];

class CSelectModeDlg : public CDialog {
 public:
  explicit CSelectModeDlg(CWnd* parent = nullptr);
  CSelectModeDlg(UINT templateId, CWnd* parent);

  int m_nMode = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;

  afx_msg void OnModeRadio();
  afx_msg void OnEnterKey();
  afx_msg void OnEscapeKey();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void PlaceBesideWorkWindows();
};

// Creates and shows the plain panel and makes it the current selection-mode window.
void ShowSelectModePanel();
// Destroys and deletes the current selection-mode window, if any.
void CloseSelectModePanel();
// Shows the mode in the current selection-mode window, else in the wall or line conversion
// dialog when one is open.
void ShowSelectModeInPanel(int mode);
void EnableSelectModePanel(BOOL enable);
// A mode outside 0..3 turns all four buttons off; missing buttons are skipped.
void SetModeRadios(CSelectModeDlg* dialog, int mode);
void EnableModeRadios(CSelectModeDlg* dialog, BOOL enable);

// The current selection-mode window (derived dialogs register themselves while shown).
CSelectModeDlg* GetSelectModeWnd();
void SetSelectModeWnd(CSelectModeDlg* dialog);
// The two conversion dialogs consulted when no selection-mode window is current.
void SetConvertLLDialog(CSelectModeDlg* dialog);
void SetConvertWallDialog(CSelectModeDlg* dialog);

// Registers the panel's dialog template (done on first use; idempotent).
void EnsureSelectModeTemplate();
