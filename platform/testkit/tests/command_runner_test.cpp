#include <gtest/gtest.h>

#include "testkit/command_runner.h"

namespace {

using zavplat::CommandStatus;

TEST(CommandRunner, WithoutARunnerEveryNameIsUnknown) {
  zavplat::SetCommandRunner(nullptr);
  EXPECT_FALSE(zavplat::HasCommandRunner());
  auto r = zavplat::RunCommandByName(L"zav_line", {});
  EXPECT_EQ(r.status, CommandStatus::Unknown);
  EXPECT_EQ(r.message, L"unknown command: zav_line");
}

TEST(CommandRunner, InstalledRunnerGetsNameAndArgsAndMayReplaceItselfWhileRunning) {
  std::vector<std::wstring> seen;
  zavplat::SetCommandRunner([&](const std::wstring& name, const std::vector<std::wstring>& args) {
    seen.push_back(name);
    seen.insert(seen.end(), args.begin(), args.end());
    zavplat::SetCommandRunner(nullptr);
    return zavplat::CommandResult{CommandStatus::Done, L""};
  });
  EXPECT_EQ(zavplat::RunCommandByName(L"a", {L"1", L"2"}).status, CommandStatus::Done);
  EXPECT_EQ(seen, (std::vector<std::wstring>{L"a", L"1", L"2"}));
  EXPECT_FALSE(zavplat::HasCommandRunner());
}

}  // namespace
