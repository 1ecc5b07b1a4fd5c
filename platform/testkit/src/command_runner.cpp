#include "testkit/command_runner.h"

#include <utility>

namespace zavplat {
namespace {
CommandRunner& Installed() {
  static CommandRunner runner;
  return runner;
}
}  // namespace

void SetCommandRunner(CommandRunner runner) { Installed() = std::move(runner); }

bool HasCommandRunner() { return static_cast<bool>(Installed()); }

CommandResult RunCommandByName(const std::wstring& name, const std::vector<std::wstring>& args) {
  // A copy, so a command may replace the runner while it runs.
  CommandRunner runner = Installed();
  if (!runner) return {CommandStatus::Unknown, L"unknown command: " + name};
  return runner(name, args);
}

}  // namespace zavplat
