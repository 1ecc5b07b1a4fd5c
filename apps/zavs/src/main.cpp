// zavs [options] SCRIPT — the command-line host.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "host.h"
#include "testkit/utf8.h"

namespace {

void PrintHelp(const zavs::VerbRegistry& verbs) {
  std::printf(
      "usage: zavs [options] SCRIPT\n"
      "  --lib PATH     load this library (repeatable; replaces the default list)\n"
      "  --strict       an unanswered prompt, or unsaved changes at the end, is a failure (script: strict on|off)\n"
      "  --appdata DIR  application-data folder (default: a new temporary one, removed at exit)\n"
      "  --lang N       language code\n"
      "  --code N       building-code type\n"
      "  --quiet        print only dumps and failures\n"
      "  -h, --help     this text\n"
      "Without --lib, zavs loads from its own folder, when present:");
  for (const auto& name : zavs::DefaultLibraryNames()) std::printf(" %s", name.c_str());
  std::printf("\nScript verbs:\n");
  for (const auto* verb : verbs.All())
    std::printf("  %s\n", zavplat::Utf8FromWide(verb->usage).c_str());
  std::printf("Exit: 0 ok, 1 unmet expectation or failure, 2 usage or script error.\n");
}

int UsageError(const std::string& message) {
  std::fprintf(stderr, "zavs: %s (zavs --help)\n", message.c_str());
  return zavs::kExitUsage;
}

bool ParseInt(const char* text, int& value) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (!*text || *end || v < -2147483647L - 1 || v > 2147483647L) return false;
  value = static_cast<int>(v);
  return true;
}

std::string ExecutableDir() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string path(buf, static_cast<std::size_t>(n));
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The application-data folder of a run without --appdata: a new folder of a name no other run
// has, under the system's temporary folder, removed with its contents when zavs ends.
class TemporaryAppData {
 public:
  TemporaryAppData() {
    std::error_code ec;
    std::string dir = (std::filesystem::temp_directory_path(ec) / "zavs-appdata-XXXXXX").string();
    if (!ec && ::mkdtemp(dir.data())) path_ = dir;
  }
  ~TemporaryAppData() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TemporaryAppData(const TemporaryAppData&) = delete;
  TemporaryAppData& operator=(const TemporaryAppData&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
  zavs::Options options;
  bool help = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    bool hasInline = false;
    if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
      value = arg.substr(arg.find('=') + 1);
      arg = arg.substr(0, arg.find('='));
      hasInline = true;
    }
    auto takeValue = [&](std::string& out) {
      if (hasInline) { out = value; return true; }
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    if (arg == "-h" || arg == "--help") {
      help = true;
    } else if (arg == "--strict") {
      options.strict = true;
    } else if (arg == "--quiet" || arg == "-q") {
      options.quiet = true;
    } else if (arg == "--lib") {
      std::string path;
      if (!takeValue(path) || path.empty()) return UsageError("--lib needs a path");
      options.libs.push_back(path);
    } else if (arg == "--appdata") {
      if (!takeValue(options.appdata) || options.appdata.empty())
        return UsageError("--appdata needs a folder");
    } else if (arg == "--lang" || arg == "--code") {
      std::string text;
      int n = 0;
      if (!takeValue(text) || !ParseInt(text.c_str(), n))
        return UsageError(arg + " needs an integer");
      (arg == "--lang" ? options.lang : options.code) = n;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return UsageError("unknown option " + arg);
    } else if (options.script.empty()) {
      options.script = arg;
    } else {
      return UsageError("one script only");
    }
  }
  if (help) {
    zavs::VerbRegistry verbs;
    zavs::RegisterCoreVerbs(verbs);
    zavs::RegisterHostVerbs(verbs);
    zavs::RegisterModelVerbs(verbs);
    PrintHelp(verbs);
    return zavs::kExitOk;
  }
  if (options.script.empty()) return UsageError("no script given");

  std::error_code ec;
  if (std::filesystem::is_directory(options.script, ec)) return UsageError("cannot read script " + options.script + ": a directory");
  std::ifstream in(options.script, std::ios::binary);
  if (!in) return UsageError("cannot read script " + options.script);
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) return UsageError("cannot read script " + options.script);
  std::vector<zavs::ScriptLine> lines;
  zavs::ScriptError error;
  if (!zavs::ParseScript(text.str(), lines, error)) {
    std::fprintf(stderr, "%s:%d: error: %s\n", options.script.c_str(), error.line,
                 zavplat::Utf8FromWide(error.message).c_str());
    return zavs::kExitUsage;
  }

  const bool ownAppData = options.appdata.empty();
  std::optional<TemporaryAppData> appdata;
  if (ownAppData) {
    appdata.emplace();
    if (appdata->path().empty()) return UsageError("cannot make an application-data folder (--appdata DIR names one)");
    options.appdata = appdata->path();
  }
  zavs::Host host(options);
  if (!host.Check(lines)) return zavs::kExitUsage;
  if (!ownAppData) host.Say(L"application data " + zavplat::WideFromUtf8(options.appdata));
  if (options.lang) host.Say(L"language code " + std::to_wstring(*options.lang));
  if (options.code) host.Say(L"building code " + std::to_wstring(*options.code));
  if (!host.LoadLibraries(ExecutableDir())) return zavs::kExitUsage;
  if (host.plugins().empty()) host.Say(L"no library loaded");
  return host.Run(lines);
}
