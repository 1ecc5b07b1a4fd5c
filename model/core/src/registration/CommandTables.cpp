#include "registration/CommandTables.h"

#include <cwctype>
#include <new>
#include <set>

namespace zavreg {

TableRegistration::TableRegistration(const std::vector<CommandTableRow>& rows) {
  regs_.reserve(rows.size());
  for (const CommandTableRow& row : rows) {
    const CString name(row.name);
    auto* cmd = new (std::nothrow) CZAVPendingCmd(name);
    regs_.push_back(row.flags == kNoFlags ? std::make_unique<CommandRegistration>(name, cmd)
                                          : std::make_unique<CommandRegistration>(name, cmd, row.flags));
  }
}

TableRegistration::~TableRegistration() = default;

std::vector<const CommandTableRow*> AllCommandRows() {
  std::vector<const CommandTableRow*> out;
  for (const auto* table : {&StoreyArrangeTable(), &MemberEditTable(), &ProjectFileTable(), &GridEditTable(),
                            &SlabLoadToolTable(), &PoolTankFoundationPvTable(), &PortalPlaneFrameTable()})
    for (const CommandTableRow& row : *table) out.push_back(&row);
  return out;
}

const CommandTableRow* FindCommandRow(const CString& name) {
  for (const CommandTableRow* row : AllCommandRows())
    if (CString(row->name).CompareNoCase(name) == 0) return row;
  return nullptr;
}

namespace {
std::vector<CString>& CallbackNames() {
  static std::vector<CString> names;
  return names;
}
}  // namespace

std::vector<CommandState> ListCommandStates() {
  std::vector<CommandState> out;
  std::set<std::wstring> seen;
  auto lower = [](const CString& n) {
    std::wstring s = n.str();
    for (auto& c : s) c = static_cast<wchar_t>(std::towlower(c));
    return s;
  };
  auto add = [&](const CString& name) {
    vDrawBaseCmd* cmd = zavplat::FindCommand(name);
    if (!cmd || !seen.insert(lower(name)).second) return;
    out.push_back({cmd->globalName(), cmd->flags(), dynamic_cast<CZAVPendingCmd*>(cmd) == nullptr});
  };
  for (const CommandTableRow* row : AllCommandRows()) add(CString(row->name));
  for (const CString& name : LibraryCommandNames()) add(name);
  for (const CString& name : CallbackNames())
    if (vDrawCmdAdministrator::HasCommand(name) && seen.insert(lower(name)).second) out.push_back({name, 0, true});
  return out;
}

bool AddCallbackCommand(const CString& name, void (*run)()) {
  if (!vDrawCmdAdministrator::AddCommand(name, run, nullptr, nullptr, nullptr, 0)) return false;
  CallbackNames().push_back(name);
  return true;
}

}  // namespace zavreg
