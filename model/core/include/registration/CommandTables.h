// The library's command tables: every command name the host, the ribbon, menus and scripts can
// call, one table per family of commands, registered while the library loads. A name whose
// command is built is held by that command; the others by a pending stand-in that refuses to run
// ("命令 <name> 尚未提供，未执行。", see CommandRegistration.h).
#pragma once
#include <memory>
#include <vector>

#include "registration/CommandRegistration.h"

namespace zavreg {

struct CommandTableRow {
  const wchar_t* name;       // as registered (mixed case kept)
  const wchar_t* className;  // the command class that implements it
  const wchar_t* baseName;   // the class it derives from
  short flags;               // registration flags; kNoFlags: two-argument registration
};

constexpr short kNoFlags = -1;

// Registers a pending stand-in for every row of a table (rows whose command is built keep it).
class TableRegistration {
 public:
  explicit TableRegistration(const std::vector<CommandTableRow>& rows);
  ~TableRegistration();
  TableRegistration(const TableRegistration&) = delete;
  TableRegistration& operator=(const TableRegistration&) = delete;

 private:
  std::vector<std::unique_ptr<CommandRegistration>> regs_;
};

// The tables, one per family.
const std::vector<CommandTableRow>& StoreyArrangeTable();         // storeys, arrangement, prefab statistics
const std::vector<CommandTableRow>& MemberEditTable();            // member drawing, deletion, modification
const std::vector<CommandTableRow>& ProjectFileTable();           // projects, files, general modelling
const std::vector<CommandTableRow>& GridEditTable();              // grid input, geometric editing
const std::vector<CommandTableRow>& SlabLoadToolTable();          // slabs, precast, loads, display, tools
const std::vector<CommandTableRow>& PoolTankFoundationPvTable();  // pools, tanks, foundations, photovoltaics
const std::vector<CommandTableRow>& PortalPlaneFrameTable();      // portal and plane frames

// Every row of every table, in table order.
std::vector<const CommandTableRow*> AllCommandRows();
// The row of a name (any case); null when no table has it.
const CommandTableRow* FindCommandRow(const CString& name);

// One line of the command list: name, flags (kNoFlags: none), built or pending.
struct CommandState {
  CString name;
  short flags;
  bool built;
};
// The library's registered commands, tabled ones first in table order, then any others, then
// the callback commands it added to the framework's administrator.
std::vector<CommandState> ListCommandStates();
// Adds a callback command (vDrawCmdAdministrator::AddCommand, flags 0) and notes it for the
// list; false when the name is taken.
bool AddCallbackCommand(const CString& name, void (*run)());

}  // namespace zavreg
