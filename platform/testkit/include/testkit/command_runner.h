// How zavs and test sessions run a command by name. The layer that owns the command registry
// installs the runner; until one is installed every name is unknown.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace zavplat {

enum class CommandStatus {
  Done,     // the command ran (it may still have been cancelled by its own input)
  Unknown,  // no command of that name
  Failed,   // found, but it could not run; `message` says why
};

struct CommandResult {
  CommandStatus status = CommandStatus::Unknown;
  std::wstring message;
};

using CommandRunner =
    std::function<CommandResult(const std::wstring& name, const std::vector<std::wstring>& args)>;

// Replaces the installed runner; an empty function removes it.
void SetCommandRunner(CommandRunner runner);
bool HasCommandRunner();
// Runs through the installed runner; without one the result is Unknown.
CommandResult RunCommandByName(const std::wstring& name, const std::vector<std::wstring>& args);

}  // namespace zavplat
