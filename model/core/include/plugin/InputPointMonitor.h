// The model view's own mouse gestures while no command runs: a double click opens the
// properties of the selection, a right click shows the context menu of recent and editing
// commands.
#pragma once
#include <functional>
#include <vector>

#include <afxstr.h>
#include <cadfw.h>

class CZAVEntity;

// One entry of the context menu as built: a command item (the host runs command), a callback
// item (action), a separator, or the sub-menu of recent commands (children).
struct ContextMenuItem {
  enum Kind { Command, Callback, Separator, SubMenu };
  Kind kind = Command;
  CString label;
  CString description;
  CString command;
  CString icon;
  std::function<void()> action;
  std::vector<ContextMenuItem> children;
};

struct ContextMenu {
  CString label;
  CString description;
  std::vector<ContextMenuItem> items;
};

// What the menu needs of the host: its command history and menus. The host stand-in has
// neither yet; unset members are taken as "nothing there" and an unset show says the menu is
// not available.
struct ContextMenuHost {
  std::function<CString()> previousCommand;
  std::function<void()> resetHistory;
  std::function<bool(CString&)> nextHistory;  // false at the end
  std::function<CString(const CString&)> baseCommand;
  std::function<CString(const CString&)> commandRibbonLabel;
  std::function<void(const ContextMenu&)> show;
};
ContextMenuHost& GetContextMenuHost();

class CZavInputPointMonitor : public vDrawCmdInputPointMonitor {
 public:
  ~CZavInputPointMonitor() override = default;
  int monitorRButtonDown(m4vFilterView* view, const double* point);
  int monitorLButtonDblClick(m4vFilterView* view, const double* point) override;
  int monitorRButtonClick(m4vFilterView* view, const double* point) override;

  int m_installed = 0;
};

CZavInputPointMonitor& GetInputPointMonitor();
void InstallInputPointMonitor();
void RemoveInputPointMonitor();

// Builds the context menu for the current selection; false when none is shown (module labels
// "IDModule_RecastModel" and "IDModule_PcGraph").
bool BuildModelContextMenu(ContextMenu& menu);
void ShowModelContextMenu();
// Selects every member of the member's kind with its definition (for a load: the loads of the
// definition on members of the carrying kind).
void SelectSameSection(CZAVEntity* member);
