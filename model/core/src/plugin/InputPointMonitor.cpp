#include "plugin/InputPointMonitor.h"

#include <algorithm>

#include <zavshost.h>

#include "ModelProject.h"
#include "ZAVEntity.h"
#include "plugin/Options.h"
#include "plugin/ProjectServices.h"

namespace {

constexpr int kMaxRecentCommands = 16;

// The one selected object as a model member: a placement (insert) of a model entity.
CZAVEntity* SingleSelectedEntity() {
  if (!g_pModelProject) return nullptr;
  auto* sel = g_pModelProject->GetSelectedObjects();
  if (!sel || sel->size() != 1) return nullptr;
  m4vDbInsert* ins = m4vDbInsert::cast((*sel)[0]);
  return ins ? CZAVEntity::Cast(ins->GetBlock()) : nullptr;
}

void OpenSelectionProperties() {
  // The framework has no property bar to switch off here.
  m4vInterfaceMgr::RunCmdAbortCurSCOperator(L"zav_property", 1, 0);
}

ContextMenuItem CommandItem(const wchar_t* label, const wchar_t* description, const wchar_t* command,
                            const wchar_t* icon) {
  ContextMenuItem it;
  it.kind = ContextMenuItem::Command;
  it.label = label;
  it.description = description;
  it.command = command;
  it.icon = icon;
  return it;
}

ContextMenuItem CallbackItem(const wchar_t* label, const wchar_t* description, std::function<void()> action,
                             const wchar_t* icon = L"") {
  ContextMenuItem it;
  it.kind = ContextMenuItem::Callback;
  it.label = label;
  it.description = description;
  it.action = std::move(action);
  it.icon = icon;
  return it;
}

ContextMenuItem SeparatorItem() {
  ContextMenuItem it;
  it.kind = ContextMenuItem::Separator;
  return it;
}

CString BaseOf(const CString& name) {
  const ContextMenuHost& h = GetContextMenuHost();
  return h.baseCommand ? h.baseCommand(name) : name;
}

CString RibbonLabelOf(const CString& name) {
  const ContextMenuHost& h = GetContextMenuHost();
  return h.commandRibbonLabel ? h.commandRibbonLabel(name) : CString();
}

CString PreviousCommand() {
  const ContextMenuHost& h = GetContextMenuHost();
  return h.previousCommand ? h.previousCommand() : CString();
}

void RepeatPreviousCommand() {
  const CString name = PreviousCommand();
  if (!name.IsEmpty()) m4vInterfaceMgr::RunCmdFromName(name);
}

std::vector<CString> CollectRecentCommands() {
  std::vector<CString> names;
  const ContextMenuHost& h = GetContextMenuHost();
  if (!h.nextHistory) return names;
  if (h.resetHistory) h.resetHistory();
  CString name;
  while (h.nextHistory(name)) {
    const CString base = BaseOf(name);
    const bool known = std::any_of(names.begin(), names.end(), [&](const CString& n) { return n == base; });
    if (!known) names.push_back(base);
  }
  return names;
}

}  // namespace

ContextMenuHost& GetContextMenuHost() {
  static ContextMenuHost host;
  return host;
}

CZavInputPointMonitor& GetInputPointMonitor() {
  static CZavInputPointMonitor monitor;
  return monitor;
}

void InstallInputPointMonitor() {
  if (IsRunScript()) return;
  vDrawCmdInputPointManager* mgr = m4vInterfaceMgr::GetInputPointManager();
  if (!mgr) return;
  CZavInputPointMonitor& m = GetInputPointMonitor();
  m.m_installed = 1;
  mgr->addPointMonitor(&m);
}

void RemoveInputPointMonitor() {
  if (IsRunScript()) return;
  CZavInputPointMonitor& m = GetInputPointMonitor();
  if (!m.m_installed) return;
  if (vDrawCmdInputPointManager* mgr = m4vInterfaceMgr::GetInputPointManager()) mgr->removePointMonitor(&m);
}

int CZavInputPointMonitor::monitorRButtonDown(m4vFilterView*, const double*) { return 1; }

int CZavInputPointMonitor::monitorLButtonDblClick(m4vFilterView*, const double*) {
  auto* sel = g_pModelProject ? g_pModelProject->GetSelectedObjects() : nullptr;
  const bool oneNonMember = sel && sel->size() == 1 && !m4vDbInsert::cast((*sel)[0]);
  // One selected drawing object that is not a member: its own editing, not the member properties.
  if (oneNonMember) return 1;
  OpenSelectionProperties();
  return 1;
}

int CZavInputPointMonitor::monitorRButtonClick(m4vFilterView*, const double*) {
  if (GetRButtonMenuOption() == 0) return 1;
  ShowModelContextMenu();
  return 0;
}

bool BuildModelContextMenu(ContextMenu& menu) {
  const CString label = QGetCurrentRibbonLabel();
  if (label.CompareNoCase(L"IDModule_RecastModel") == 0 || label.CompareNoCase(L"IDModule_PcGraph") == 0) return false;
  menu = ContextMenu();
  const CString previous = PreviousCommand();
  if (!previous.IsEmpty()) {
    CString text;
    text.Format(L"重复 %s", RibbonLabelOf(BaseOf(previous)));
    ContextMenuItem repeat = CallbackItem(L"", L"", RepeatPreviousCommand);
    repeat.label = text;
    repeat.description = text;
    menu.items.push_back(repeat);
  }
  ContextMenuItem recent;
  recent.kind = ContextMenuItem::SubMenu;
  recent.label = L"最近命令";
  recent.description = L"最近命令";
  for (const CString& name : CollectRecentCommands()) {
    if (static_cast<int>(recent.children.size()) == kMaxRecentCommands) break;
    ContextMenuItem it;
    it.kind = ContextMenuItem::Command;
    it.label = RibbonLabelOf(name);
    it.command = name;
    recent.children.push_back(it);
  }
  menu.items.push_back(recent);
  menu.items.push_back(SeparatorItem());
  menu.label = L"CommandMenu";
  menu.description = L"Test Command Menu";
  menu.items.push_back(CallbackItem(L"删除", L"删除所选",
                                    [] { zavsvc::NotAvailable(L"group command deleting the selected members"); },
                                    L"RCDATA_ERASE"));
  menu.items.push_back(CommandItem(L"移动", L"移动", L"zav_edit_move_module", L"RCDATA_MOVE"));
  menu.items.push_back(CommandItem(L"复制", L"复制", L"zav_edit_copy_module", L"RCDATA_COPY"));
  menu.items.push_back(
      CommandItem(L"拖动", L"拖拽节点连带和节点相连的网格和构件", L"ZAV_EDIT_STRETCH", L"RCDATA_STRETCH"));
  menu.items.push_back(CommandItem(L"旋转", L"旋转", L"zav_edit_rotate", L"RCDATA_ROTATE"));
  menu.items.push_back(CommandItem(L"镜像", L"镜像", L"zav_edit_mirror", L"RCDATA_MIRROR"));
  menu.items.push_back(CommandItem(L"平移节点", L"平移节点", L"zav_edit_stretch_node", L"RCDATA_590"));
  menu.items.push_back(SeparatorItem());
  menu.items.push_back(CallbackItem(L"过滤", L"过滤所选对象",
                                    [] { zavsvc::NotAvailable(L"group filter command"); }));
  menu.items.push_back(CallbackItem(L"属性", L"所选对象属性", OpenSelectionProperties));
  if (CZAVEntity* e = SingleSelectedEntity()) {
    const int kind = e->GetKind();
    if (kind == 1 || kind == 11 || kind == 13 || kind == 12 || kind == 71) {
      menu.items.push_back(SeparatorItem());
      menu.items.push_back(CallbackItem(L"选择相同截面", L"选择相同截面的构件", [e] { SelectSameSection(e); }));
    }
  }
  return true;
}

void ShowModelContextMenu() {
  ContextMenu menu;
  if (!BuildModelContextMenu(menu)) return;
  const ContextMenuHost& h = GetContextMenuHost();
  if (h.show) h.show(menu);
  else zavsvc::NotAvailable(L"context menu of the host");
}

void SelectSameSection(CZAVEntity*) { zavsvc::NotAvailable(L"members of the same definition"); }
