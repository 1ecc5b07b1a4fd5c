// The record behind every HWND of the headless window layer, and the services around it
// (posted-message queue, focus, hooks, modal stack). Library code uses the Win32/MFC names; tests
// and drivers may look at records directly.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <wingdi.h>
#include "mfc/ui/messages.h"

class CWnd;
class CDialog;

namespace zavplat::ui {

struct ListItem {
  std::wstring text;
  DWORD_PTR data = 0;
  bool selected = false;
};

struct WindowRec : HWND__ {
  std::wstring cls;   // "Button", "Edit", "Static", "ComboBox", "ListBox", "#32770" (dialog), ...
  int id = 0;
  DWORD style = 0, exStyle = 0;
  std::wstring text;
  RECT rect{};        // pixels: a child's in its parent's client area, a top-level window's on screen
  WindowRec* parent = nullptr;
  std::vector<WindowRec*> children;  // creation order = tab and group order
  CWnd* attached = nullptr;
  std::unique_ptr<CWnd> temporary;   // the CWnd that FromHandle hands out for unattached windows

  // Control state
  int check = BST_UNCHECKED;
  UINT limit = 0;
  int selStart = 0, selEnd = 0;
  std::vector<ListItem> items;
  int curSel = -1;
  HBITMAP bitmap = nullptr;
  HFONT font = nullptr;
  std::map<UINT_PTR, UINT> timers;
  bool dropped = false;    // a combo box's list is down
  bool toolTips = false;   // EnableToolTips: hovering a child asks this window for the text

  HDC surface = nullptr;  // records what painting draws; sized like the client area
  bool invalid = true;
};

WindowRec* Rec(HWND hwnd);  // null for a handle that is not a live window
inline HWND Handle(WindowRec* rec) { return rec; }

HWND CreateWindowRec(const std::wstring& cls, const std::wstring& text, DWORD style, DWORD exStyle,
                     const RECT& rect, HWND parent, int id);
void DestroyWindowRec(HWND hwnd);  // children first; sends WM_DESTROY and WM_NCDESTROY

// Sends a message through the attached object (its message map), else the class behaviour.
LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The built-in behaviour of the standard window classes.
LRESULT ClassProc(WindowRec* rec, UINT message, WPARAM wParam, LPARAM lParam);
// WM_COMMAND with a control's notification code to its parent.
void NotifyParent(WindowRec* control, UINT code);

// Posted messages run when the driver drains them, after each action.
void DrainPostedMessages();
std::size_t PostedCount();

// The button a user click acts on: toggles or checks as the style says, then BN_CLICKED.
void ClickButton(WindowRec* button);
// Radio buttons of the group that the given control belongs to (WS_GROUP starts a group).
std::vector<WindowRec*> RadioGroup(WindowRec* control);

// Modal dialogs open now, innermost last.
const std::vector<CDialog*>& ModalStack();
void PushModal(CDialog* dialog);
void PopModal(CDialog* dialog);

// WH_GETMESSAGE hooks see keyboard and mouse messages before the window does.
bool RunMessageHooks(MSG& msg);  // false when a hook swallowed the message (turned it into WM_NULL)

// Dialog units to pixels: one fixed pair of base units (average character 6×13 pixels).
RECT DialogUnitsToPixels(int x, int y, int cx, int cy);

// The main window of the host; the owner of message boxes and top-level dialogs.
HWND MainWindow();

}  // namespace zavplat::ui
