// Runs the zavs binary on scripts and checks exit codes and output.
#include <vector>

#include "zavs_process.h"

namespace {

using namespace zavstest;
namespace fs = std::filesystem;
const std::string kPlugin = "--lib " + kBin + "/libzavs_test_plugin.so ";

using ZavsRun = ZavsProcessTest;

TEST_F(ZavsRun, PassingScriptExitsZeroAndShowsWhatItDoes) {
  auto o = Exec(kBin + "/zavs " + kPlugin + ZAVS_FIXTURES "/pass.zs");
  EXPECT_EQ(o.exit, 0) << o.output;
  for (const char* shown :
       {"zavs: loaded libzavs_test_plugin.so version 201206214", "plugin: main 1",
        "plugin: message 2 0 0 0", "zavs: msg 2 -> libzavs_test_plugin.so: answered 4",
        "> run hello", "prompt: Pick a point", "plugin: point 1 2 3",
        "plugin: message 8 \"/p/a\" kind=zav mode=0", "plugin: message 9000 \"\xE6\xA5\xBC\xE5\xB1\x82\"",
        "echo: say \"hi\"", "--- queue (7 answers)", "pick window 0 0 10 5", "key 27 ctrl",
        "--- transcript ("}) {
    EXPECT_NE(o.output.find(shown), std::string::npos) << shown << "\n" << o.output;
  }
  EXPECT_EQ(o.output.find("warning"), std::string::npos) << o.output;
}

TEST_F(ZavsRun, QuietPrintsOnlyDumpsAndProblems) {
  auto o = Run("--quiet", "echo \"x\"\ndump transcript\n");
  EXPECT_EQ(o.exit, 0);
  EXPECT_EQ(o.output, "--- transcript (2 entries)\nzavs: no library loaded\necho: x\n");
}

struct FailCase {
  const char* what;
  std::string options;
  std::string script;
  int exit;
  std::vector<std::string> shown;     // must appear
  std::vector<std::string> notShown;  // must not appear
};

TEST_F(ZavsRun, FailuresGiveTheirExitCodeAndSayWhy) {
  const std::vector<FailCase> cases = {
      {"unmet expectation, script goes on", "",
       "echo \"a\"\nexpect prompt \"never\"\necho \"after\"\n", 1,
       {"s.zs:2: unmet: no prompt \"never\"", "echo: a", "echo: after",
        "0 failure(s), 1 unmet expectation(s)"}, {}},
      {"expectations look only past the last met one", "",
       "echo \"b\"\necho \"a\"\nexpect transcript \"echo\" \"a\"\nexpect transcript \"echo\" \"b\"\n", 1,
       {"s.zs:4: unmet: no echo \"b\""}, {}},
      {"unknown command stops the script", "", "run nothing\necho \"after\"\n", 1,
       {"s.zs:1: error: unknown command: nothing", "stopped"}, {"echo: after"}},
      {"failing command", kPlugin, "run broken\n", 1, {"command broken failed: it broke"}, {}},
      {"a command out of memory stops the script", kPlugin, "run exhaust\necho \"after\"\n", 1,
       {"error: run stopped by an exception: out of memory (std::bad_alloc)", "1 error entry"}, {"echo: after"}},
      {"a message out of memory stops the script", kPlugin, "msg 9001\necho \"after\"\n", 1,
       {"error: msg 9001 -> libzavs_test_plugin.so stopped by an exception: out of memory (std::bad_alloc)",
        "1 error entry"}, {"echo: after"}},
      {"message without a plug-in", "", "msg 8\n", 1, {"no plug-in loaded"}, {}},
      {"strict: a prompt without an answer", kPlugin, "strict on\nrun hello\n", 1,
       {"error: input: no answer for: Pick a point", "plugin: hello cancelled"}, {}},
      {"not strict: a prompt without an answer cancels", kPlugin, "run hello\n", 0,
       {"plugin: hello cancelled"}, {"error"}},
      {"answer of the wrong kind", kPlugin, "answer value \"3\"\nrun hello\n", 1,
       {"expected a point answer but a value answer is queued, for: Pick a point"}, {}},
      {"unused answers in strict mode", "--strict", "answer key esc\n", 1,
       {"1 answer(s) left unused"}, {}},
      {"unused answers otherwise only warn", "", "answer key esc\n", 0, {"warning: 1 answer(s) left unused"}, {}},
      {"unterminated quote", "", "echo \"a\n", 2, {"s.zs:1: error: unterminated quoted string"}, {}},
      {"unknown verb, nothing runs", "", "echo \"a\"\nfly away\n", 2,
       {"s.zs:2: error: unknown verb: fly"}, {"echo: a"}},
      {"bad argument", "", "answer point 1 x\n", 2, {"not a number: x", "usage: answer point"}, {}},
      {"bad msgbox button", "", "answer msgbox maybe\n", 2, {"not an integer: maybe"}, {}},
      {"library that cannot load", "--lib /nonexistent/libX.so", "echo \"a\"\n", 2,
       {"cannot load /nonexistent/libX.so"}, {}},
      {"unknown option", "--fast", "", 2, {"unknown option --fast"}, {}},
      {"bad language code", "--lang x", "", 2, {"--lang needs an integer"}, {}},
  };
  for (const auto& c : cases) {
    auto o = Run(c.options, c.script);
    EXPECT_EQ(o.exit, c.exit) << c.what << "\n" << o.output;
    for (const auto& s : c.shown)
      EXPECT_NE(o.output.find(s), std::string::npos) << c.what << ": missing " << s << "\n" << o.output;
    for (const auto& s : c.notShown)
      EXPECT_EQ(o.output.find(s), std::string::npos) << c.what << ": unexpected " << s << "\n" << o.output;
  }
}

TEST_F(ZavsRun, MissingScriptIsAUsageErrorAndHelpIsNot) {
  EXPECT_EQ(Exec(kBin + "/zavs").exit, 2);
  EXPECT_EQ(Exec(kBin + "/zavs " + dir_ + "/none.zs").exit, 2);
  auto help = Exec(kBin + "/zavs --help");
  EXPECT_EQ(help.exit, 0);
  EXPECT_NE(help.output.find("expect prompt TEXT"), std::string::npos) << help.output;
}

TEST_F(ZavsRun, SettingsAreAcceptedAndShown) {
  auto o = Run("--appdata /tmp/app --lang 1 --code=2", "expect output \"language code 1\"\n");
  EXPECT_EQ(o.exit, 0) << o.output;
  EXPECT_NE(o.output.find("zavs: application data /tmp/app"), std::string::npos);
  EXPECT_NE(o.output.find("zavs: building code 2"), std::string::npos);
}

// Without --lib, zavs loads the known library names found in its own folder, in order.
TEST_F(ZavsRun, LoadsTheDefaultLibrariesFoundBesideIt) {
  IsolatedZavs();
  fs::copy_file(kBin + "/libzavs_test_plugin.so", dir_ + "/libZAVDESIGN.so");
  auto o = Run("", "msg 51 7\n", dir_ + "/zavs");
  EXPECT_EQ(o.exit, 0) << o.output;
  EXPECT_NE(o.output.find("zavs: loaded libZAVDESIGN.so version 201206214"), std::string::npos)
      << o.output;
  EXPECT_NE(o.output.find("plugin: message 51 7 0 0"), std::string::npos) << o.output;
  EXPECT_EQ(o.output.find("libZAVCad.so"), std::string::npos) << "absent ones are skipped";

  // Nothing beside it: nothing loaded, and a message has nowhere to go.
  fs::remove(dir_ + "/libZAVDESIGN.so");
  o = Run("", "msg 51\n", dir_ + "/zavs");
  EXPECT_EQ(o.exit, 1);
  EXPECT_NE(o.output.find("zavs: no library loaded"), std::string::npos) << o.output;
}

}  // namespace
