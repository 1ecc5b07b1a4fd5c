#include "testkit/command_runner.h"

#include <utility>

#include "testkit/scripted_input.h"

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
  // A command refused before this one has ended: this one takes its answers again.
  ScriptedInput::Instance().EndRefusal();
  return runner(name, args);
}

}  // namespace zavplat
