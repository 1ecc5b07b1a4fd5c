// The zavs host: options, loaded plug-ins, the verb registry and the script runner.
#pragma once
#include <set>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "script.h"

namespace zavs {

enum ExitCode { kExitOk = 0, kExitFailed = 1, kExitUsage = 2 };

struct Options {
  std::vector<std::string> libs;  // --lib, in order; empty = the default list beside zavs
  bool strict = false;
  bool quiet = false;
  std::string appdata;            // kept for the layers that need them
  std::optional<int> lang;
  std::optional<int> code;
  std::string script;
};

// Loaded plug-ins are the host layer's (zavplat::host): its plug-in manager runs the handshake.
using Plugin = zavplat::host::Plugin;

// The libraries zavs looks for beside its own executable when no --lib is given, in load order.
const std::vector<std::string>& DefaultLibraryNames();

// A script argument error: zavs stops with exit code 2.
struct UsageError {
  std::wstring message;
};

class Host;
using VerbHandler = std::function<void(Host&, const ScriptLine&)>;

struct Verb {
  std::wstring name;
  std::wstring usage;  // one line, shown in messages and --help
  VerbHandler run;
};

class VerbRegistry {
 public:
  // A later registration of the same name replaces the earlier one.
  void Add(Verb verb);
  const Verb* Find(const std::wstring& name) const;
  std::vector<const Verb*> All() const;

 private:
  std::map<std::wstring, Verb> verbs_;
};

// The built-in verbs: answer, run, msg, expect, strict, echo, dump.
void RegisterCoreVerbs(VerbRegistry& verbs);
// The host's verbs: combo, ribbon, stub, param, runscript, undo, save, reopen, dump model.
void RegisterHostVerbs(VerbRegistry& verbs);
// The verbs that ask the model library: dump commands, png.
void RegisterModelVerbs(VerbRegistry& verbs);

class Host {
 public:
  explicit Host(Options options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  Options& options() { return options_; }
  VerbRegistry& verbs() { return verbs_; }
  const std::vector<Plugin>& plugins() const { return zavplat::host::Plugins(); }

  // Loads the --lib libraries, or the default ones found in `defaultDir` (absent ones skipped).
  // Runs the handshake of each. Returns false (and has said why) when a library cannot load.
  bool LoadLibraries(const std::string& defaultDir);
  bool LoadLibrary(const std::string& path);
  // Sends a message to every plug-in offering PlugInMessageProc; false when there is none.
  bool Broadcast(int message, void* first, void* second, std::intptr_t third);

  // Unknown verbs are script errors, found before anything runs. False: said why.
  bool Check(const std::vector<ScriptLine>& lines);
  // Runs a parsed script and gives the exit code.
  int Run(const std::vector<ScriptLine>& lines);

  // What verbs report. Say: zavs's own line in the transcript (category "zavs").
  // Fail: a failed command or input; the script stops after the current line.
  // Unmet: an unmet expectation; the script goes on. Both make the exit code 1.
  void Say(const std::wstring& text);
  void Fail(const std::wstring& message);
  void Unmet(const std::wstring& message);
  // A verb left by an exception: an "error" entry and a failure that stops the script.
  void StoppedByException(const ScriptLine& line, const std::wstring& text);
  [[noreturn]] static void Usage(const std::wstring& message) { throw UsageError{message}; }

  // Print to stdout (always, also with --quiet): dumps.
  static void Print(const std::wstring& text);

  // Transcript position where the next expectation starts looking.
  std::size_t expectFrom = 0;
  // expect file: per file, the number of the line the last expectation matched (from 1).
  std::map<std::wstring, std::size_t> fileLineFrom;
  // Transcript positions of "error" entries that an expectation matched (they do not fail the run).
  std::set<std::size_t> consumedErrors;

 private:
  void Report(const char* what, const std::wstring& message);
  // "error" entries of the transcript that no expectation matched.
  int UnconsumedErrors() const;
  // Gives the error entries recorded since `from` the line of the statement that recorded them.
  void NoteErrorLines(std::size_t from, int line);
  // Prints each error entry that no expectation matched on stderr with its text and line.
  void ReportUnconsumedErrors() const;
  // True when a loaded library holds a project with changes that are not saved.
  bool ProjectUnsaved() const;
  Options options_;
  VerbRegistry verbs_;
  const ScriptLine* current_ = nullptr;
  std::map<std::size_t, int> errorLines_;  // transcript position of an error entry -> script line
  int failures_ = 0;
  int unmet_ = 0;
  bool stop_ = false;
};

}  // namespace zavs
