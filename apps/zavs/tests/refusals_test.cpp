// What a user sees when zavs refuses something, with the model and design libraries loaded and
// --quiet: every refusal says why on stderr, and the run fails.
#include <vector>

#include "zavs_process.h"

namespace {

using namespace zavstest;
namespace fs = std::filesystem;

const std::string kBothLibs = "--lib " + kBin + "/libZAVCad.so --lib " + kBin + "/libZAVDESIGN.so ";
const std::string kLibs = "--quiet " + kBothLibs;
// The two-storey frame's outside analysis files (spre.json numbers its members 1 to 4 per storey).
const std::string kFrame2Analysis = ZAVS_EXAMPLES "/frame2/analysis";

// Runs zavs in the test's folder (a project without a folder lands there); stderr kept apart.
struct Split {
  int exit = -1;
  std::string out, err;
};

class ZavsRefusals : public ZavsProcessTest {
 protected:
  Split RunQuiet(const std::string& script) {
    Write("s.zs", script);
    const Outcome o =
        Exec("(cd " + dir_ + " && " + kBin + "/zavs " + kLibs + "--appdata " + dir_ + " s.zs 2>err.txt)");
    std::ifstream in(dir_ + "/err.txt");
    return {o.exit, o.output, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
  }
};

struct Refusal {
  const char* what;
  std::string script;
  std::vector<std::string> onStderr;
  bool analysis = false;  // the frame's analysis files in the project folder
};

TEST_F(ZavsRefusals, EachRefusalSaysWhyOnStderrAndFailsTheRun) {
  const std::string project = "msg 8 \"p.zav\" kind=zav\n";
  // The outside analysis module marks the model analysed, then the design runs.
  const std::string design = "stub zavspre_analysis set-state 3000\nrun zavspre_analysis\nrun dsnCalculating_Design\n";
  // Storey assembly: standard storey 1 twice (no members on it).
  const std::string twoStoreys =
      "answer dialog \"choose 1312 2; type 1123 3600; click 1125; click 1355; ok\"\nrun layerbuild\n";
  const std::vector<Refusal> cases = {
      {"an error entry of the libraries", "msg 7 \"none.zav\" kind=zav\n",
       {"s.zs:1: error: cannot open none.zav: missing", "1 error entry"}},
      {"a model command not built yet", project + "run zav_mg_showaxis\n",
       {"s.zs:2: error: command zav_mg_showaxis failed: 命令 zav_mg_showaxis 尚未提供，未执行。"}},
      {"a design command not built yet", "run dsnCompare\n",
       {"s.zs:1: error: command dsnCompare failed: 命令 dsnCompare 尚未提供，未执行。"}},
      {"a command that needs a project", "run zav_arrange_column\n",
       {"s.zs:1: error: command zav_arrange_column failed: not valid now: no project is open"}},
      {"a pick that hits nothing", project + "answer value \"b=500 h=500\"\nanswer pick node@3000,3000\n"
                                             "answer key esc\nrun zav_arrange_column\n",
       {"s.zs:5: error: pick reference not found: node@3000,3000"}},
      {"a design run without results", project + design,
       {"s.zs:4: error: no analysis results in ", ": the design reads the results an outside solver wrote"}},
      {"a design run on another building's storeys", project + design,
       {"s.zs:4: error: the analysis results in ", " are of another building: they hold 2 storeys, the model has 0"},
       true},
      {"a design run on members the model does not hold", project + twoStoreys + design,
       {"s.zs:6: error: the analysis results in ",
        " are of another building: beam 9 of storey 1 is model beam 1; standard storey 1 holds 0 beams"},
       true},
  };
  for (const Refusal& c : cases) {
    for (const auto& e : fs::directory_iterator(kFrame2Analysis))
      if (c.analysis) fs::copy_file(e.path(), dir_ + "/" + e.path().filename().string());
    const Split r = RunQuiet(c.script);
    EXPECT_EQ(r.exit, 1) << c.what << "\n" << r.out << r.err;
    for (const std::string& text : c.onStderr)
      EXPECT_NE(r.err.find(text), std::string::npos) << c.what << ": missing " << text << "\n" << r.err;
    for (const char* file : {"p.zav", "spre.json", "fea.results.json", "fea.dat", "drwdata.json"})
      fs::remove(dir_ + "/" + file);
  }
}

// Loading both libraries says what they did, and nothing that looks like a fault.
TEST_F(ZavsRefusals, StartsWithoutAnAlarmingLine) {
  const Outcome o = Exec(kBin + "/zavs " + kBothLibs + Write("s.zs", "echo \"x\"\n"));
  EXPECT_EQ(o.exit, 0) << o.output;
  EXPECT_NE(o.output.find("log: group commands: not registered; they are started from the work tree and work panel"),
            std::string::npos) << o.output;
  for (const char* alarm : {"not available", "error", "warning", "failed"})
    EXPECT_EQ(o.output.find(alarm), std::string::npos) << alarm << "\n" << o.output;
}

// `dump commands` lists the design library's group commands beside the model library's commands.
TEST_F(ZavsRefusals, DumpCommandsListsBothLibrariesWithBuiltAndPending) {
  const Split r = RunQuiet("dump commands\n");
  EXPECT_EQ(r.exit, 0) << r.err;
  for (const char* line :
       {"--- commands of libZAVCad.so (", "\nzav_mg_showaxis\t-\tpending\n",
        "--- group commands of zavdesign (23, 13 built)\n", "\ndsnCalculating_Design\t8388608\tbuilt\n",
        "\ndsnCalculating_Cal\t8388608\tbuilt\n", "\ndsnCompare\t8388608\tpending\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

}  // namespace
