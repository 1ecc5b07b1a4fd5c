// The library's command names: every name a user or script may call is registered with its
// flags, and a name whose command is not built refuses to run and says so. The expected list
// (ExpectedCommandNames.h: name, flags or "-") is kept apart from the tables in the code.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include <registration/CommandTables.h>
#include <testkit/transcript.h>

#include "ExpectedCommandNames.h"

namespace {

struct Expected {
  std::wstring name;
  short flags;
};

std::wstring Widen(const std::string& s) {
  std::wstring out;
  for (char c : s) out += static_cast<wchar_t>(static_cast<unsigned char>(c));  // names are ASCII
  return out;
}

std::vector<Expected> ExpectedNames() {
  std::istringstream in(kExpectedCommandNames);
  std::vector<Expected> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::istringstream cells(line);
    std::string name, flags;
    cells >> name >> flags;
    out.push_back({Widen(name), static_cast<short>(flags == "-" ? -1 : std::stoi(flags))});
  }
  return out;
}

bool PromptSaid(const std::wstring& text) {
  for (const auto& e : zavplat::Transcript::Instance().Entries())
    if (e.category == L"prompt" && e.text == text) return true;
  return false;
}

}  // namespace

TEST(CommandTables, EveryNameIsRegisteredOnceWithItsCaseAndFlags) {
  const auto expected = ExpectedNames();
  ASSERT_EQ(expected.size(), 590u);
  std::set<std::wstring> lower;
  for (const Expected& e : expected) {
    vDrawBaseCmd* cmd = zavplat::FindCommand(CString(e.name.c_str()));
    ASSERT_NE(cmd, nullptr) << "not registered: " << CString(e.name.c_str()).GetString();
    EXPECT_EQ(cmd->globalName().str(), e.name) << "case changed";
    EXPECT_EQ(cmd->flags(), e.flags) << CString(e.name.c_str()).GetString();
    std::wstring l = e.name;
    for (auto& c : l) c = static_cast<wchar_t>(std::towlower(c));
    EXPECT_TRUE(lower.insert(l).second) << "twice: " << CString(e.name.c_str()).GetString();
  }
  EXPECT_EQ(zavreg::AllCommandRows().size(), expected.size()) << "a table holds a name the list does not";
}

TEST(CommandTables, APendingNameRefusesToRunAndSaysSo) {
  // A few names from different tables, mixed case included.
  for (const wchar_t* name : {L"zav_arrange_WallYMJ", L"zav_static_yzAll", L"zav_insertlayer", L"zav_BOXLAY",
                              L"zavSpre_ParaDlg2D", L"zav_insertReference"}) {
    ASSERT_TRUE(zavreg::IsPendingCommand(name)) << CString(name).GetString();
    zavplat::Transcript::Instance().Clear();
    EXPECT_EQ(vDrawCmdAdministrator::RunCmdFromName(name), 0) << CString(name).GetString();
    EXPECT_TRUE(PromptSaid(std::wstring(L"命令 ") + name + L" 尚未提供，未执行。")) << CString(name).GetString();
  }
}

TEST(CommandTables, TheListShowsFlagsAndState) {
  const auto states = zavreg::ListCommandStates();
  ASSERT_GE(states.size(), 590u);
  EXPECT_EQ(states.front().name, CString(L"zav_deletebzc"));
  EXPECT_EQ(states.front().flags, -1);
  EXPECT_TRUE(states.front().built);
  const auto pending = std::find_if(states.begin(), states.end(),
                                    [](const zavreg::CommandState& s) { return s.name == CString(L"zav_showsection"); });
  ASSERT_NE(pending, states.end());
  EXPECT_EQ(pending->flags, 2);
  EXPECT_FALSE(pending->built);
  const auto insert = std::find_if(states.begin(), states.end(),
                                   [](const zavreg::CommandState& s) { return s.name == CString(L"zav_insertlayer"); });
  ASSERT_NE(insert, states.end());
  EXPECT_EQ(insert->flags, 2);
}

namespace {
class CBuiltStandIn : public vDrawBaseCmd {
 public:
  void Do() override { ++runs; }
  int runs = 0;
};
}  // namespace

TEST(CommandTables, ABuiltCommandTakesItsNameOverFromTheStandInAndAStandInYields) {
  CBuiltStandIn built;
  {
    zavreg::CommandRegistration reg(L"zav_showsection", &built);
    ASSERT_TRUE(reg.IsRegistered());
    EXPECT_EQ(zavplat::FindCommand(L"ZAV_SHOWSECTION"), &built);
    EXPECT_FALSE(zavreg::IsPendingCommand(L"zav_showsection"));
    EXPECT_EQ(vDrawCmdAdministrator::RunCmdFromName(L"zav_showsection"), 1);
    EXPECT_EQ(built.runs, 1);
    // A stand-in arriving after the built command leaves it in place, and is not a refusal.
    const std::size_t refused = zavreg::RefusedCommandCount();
    zavreg::CommandRegistration late(L"zav_showsection", new zavreg::CZAVPendingCmd(L"zav_showsection"));
    EXPECT_FALSE(late.IsRegistered());
    EXPECT_EQ(zavplat::FindCommand(L"zav_showsection"), &built);
    EXPECT_EQ(zavreg::RefusedCommandCount(), refused);
    const auto states = zavreg::ListCommandStates();
    EXPECT_TRUE(std::find_if(states.begin(), states.end(), [](const zavreg::CommandState& s) {
                  return s.name == CString(L"zav_showsection");
                })->built);
  }
  EXPECT_EQ(zavplat::FindCommand(L"zav_showsection"), nullptr) << "the built command's registration ended";
}
