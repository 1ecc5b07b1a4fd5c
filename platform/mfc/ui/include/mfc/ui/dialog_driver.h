// Acts on an open dialog the way a person would, and reads it back. It refuses what a person
// could not do (typing into a hidden or disabled control), reporting a failure through the
// scripted input. Posted messages are drained after every action.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <afxwin.h>
#include "gdi/display_list.h"
#include "mfc/ui/window.h"

namespace zavplat::ui {

class DialogDriver {
 public:
  explicit DialogDriver(CWnd& dialog);
  explicit DialogDriver(HWND dialog);
  // The innermost modal dialog open now; reports a failure when there is none.
  static DialogDriver TopModal();

  HWND Handle() const { return dialog_; }
  bool IsOpen() const;                 // a modal that has not ended, or a visible modeless dialog
  std::optional<INT_PTR> Result() const;  // set once EndDialog ran

  // Reading
  bool Exists(int id) const;
  std::wstring Text(int id = 0) const;  // 0: the dialog's caption
  int CheckState(int id) const;
  bool Checked(int id) const { return CheckState(id) == BST_CHECKED; }
  bool Enabled(int id) const;
  bool Visible(int id) const;
  std::vector<std::wstring> Items(int id) const;  // combo and list box entries
  int Selection(int id) const;
  bool HasFocus(int id) const;

  // Acting
  void Type(int id, std::wstring_view text);    // focus, then the new text (EN_CHANGE)
  void Leave(int id);                            // focus moves to the next control (EN_KILLFOCUS)
  // A cell of an in-place editing list: opens its editor, types the text (a drop-down: chooses the
  // item of that text), then moves the focus back to the list so the cell takes the text.
  void EditCell(int id, int row, int column, std::wstring_view text);
  // A row of a list view selected alone (and focused), as a click on it would: LVN_ITEMCHANGED.
  void SelectRow(int id, int row);
  // A left click at the control's centre: button down and up go through hooks and
  // PreTranslateMessage to the control like a user's (the cursor moves there); then, unless one
  // of them was taken on the way, the button acts as on BM_CLICK: toggles, checks radios, BN_CLICKED.
  void Click(int id);
  void Choose(int id, std::wstring_view item);   // a combo/list entry by its text; CBN/LBN_SELCHANGE
  void ChooseIndex(int id, int index);
  // One more entry of a list box that takes several (LBS_EXTENDEDSEL / LBS_MULTIPLESEL) added to
  // its selection, as a Ctrl+click on it would: LBN_SELCHANGE.
  void Pick(int id, std::wstring_view item);
  // Key down to the focused control: hooks, PreTranslateMessage, dialog keys. With ctrl, a
  // Ctrl key-down goes first and a Ctrl key-up after, the same way.
  void Key(UINT virtualKey, bool ctrl = false);
  void KeyUp(UINT virtualKey);
  void Wheel(int overId, int delta);
  void FireTimer(UINT_PTR timerId, int id = 0);
  LRESULT Send(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // What the dialog (or one control) paints now.
  const gdi::DisplayList* Paint(int id = 0);
  // A picture of the dialog for a person to look at: the frame, each visible control's box and
  // text, then what the dialog itself paints. Written as PNG; never compared in tests.
  bool SavePng(const std::string& file);

  // A small action language for scripts: "type 1203 100; click 1; check 1001; choose 1005 text;
  // key 13; ok; cancel". Returns false (after reporting) at the first action it cannot do, and
  // after an action whose value the dialog refused (ScriptedInput::Refuse): the rest is not run.
  bool RunActions(std::wstring_view script);

 private:
  WindowRec* Control(int id, bool acting) const;
  void KeyMessage(UINT message, UINT virtualKey, LPARAM lParam);
  HWND dialog_;
};

}  // namespace zavplat::ui
