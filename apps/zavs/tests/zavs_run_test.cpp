// Runs the zavs binary on scripts and checks exit codes and output.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

#ifdef ZAVS_MODEL_LIB
const std::string kModel = std::string("--lib ") + ZAVS_MODEL_LIB + " ";

// A run without --appdata makes its application-data folder under the temporary folder with a
// name of its own and removes it at the end (the model library reads its settings there).
TEST_F(ZavsRun, ARunWithoutAppdataLeavesNoFolderBehind) {
  const std::string tmp = dir_ + "/tmp";
  fs::create_directory(tmp);
  auto o = Exec("cd " + dir_ + " && TMPDIR=" + tmp + " " + IsolatedZavs() + " -q " + kModel +
                Write("s.zs", "msg 8 \"p.zav\" kind=zav\n"));
  EXPECT_EQ(o.exit, 0) << o.output;
  EXPECT_TRUE(fs::is_empty(tmp)) << fs::directory_iterator(tmp)->path();
}

// Two processes on one project. The first opens it and waits (its script reads a named pipe
// that the test writes only later); the second is told that the project is open elsewhere, gets
// it read-only and its save is refused; the first then saves; the lock file goes with them.
TEST_F(ZavsRun, ASecondProcessOnAnOpenProjectGetsItReadOnlyAndCannotSave) {
  const std::string zavs = "cd " + dir_ + " && " + IsolatedZavs() + " " + kModel;
  auto made = Exec(zavs + "-q " + Write("made.zs", "msg 8 \"p.zav\" kind=zav\ncombo ID_Floors 1\nsave\n"));
  ASSERT_EQ(made.exit, 0) << made.output;
  const std::string saved = ReadFile(dir_ + "/p.zav");
  ASSERT_EQ(::mkfifo((dir_ + "/gate").c_str(), 0600), 0);
  FILE* first = ::popen((zavs + Write("first.zs", "msg 7 \"p.zav\" kind=zav\nexpect file \"gate\" \"go\"\nsave\n") +
                         " 2>&1").c_str(), "r");
  ASSERT_NE(first, nullptr);
  // Opening the pipe for writing returns once the first process reads it: it has the project.
  const int gate = ::open((dir_ + "/gate").c_str(), O_WRONLY);
  ASSERT_GE(gate, 0);
  EXPECT_TRUE(fs::exists(dir_ + "/p.zav.lock"));

  auto second = Exec(zavs + Write("second.zs", "msg 7 \"p.zav\" kind=zav\nsave\n"));
  EXPECT_EQ(second.exit, 1) << second.output;
  for (const char* said : {"the project is open in another process (pid ", "opened read-only here, saves are refused",
                           "error: cannot save p.zav: the project is open in another process (pid "})
    EXPECT_NE(second.output.find(said), std::string::npos) << said << "\n" << second.output;
  EXPECT_EQ(ReadFile(dir_ + "/p.zav"), saved);

  ASSERT_EQ(::write(gate, "go\n", 3), 3);
  ::close(gate);
  std::string out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, first)) > 0;) out.append(buf, n);
  const int status = ::pclose(first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  EXPECT_NE(out.find("project saved: p.zav"), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(dir_ + "/p.zav.lock"));
}
#endif

}  // namespace
