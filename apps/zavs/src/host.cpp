#include "host.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>
#include <new>

#include "testkit/scripted_input.h"
#include "testkit/transcript.h"
#include "testkit/utf8.h"

namespace zavs {

using zavplat::Utf8FromWide;
using zavplat::WideFromUtf8;

const std::vector<std::string>& DefaultLibraryNames() {
  static const std::vector<std::string> names = {"libZAVCad.so", "libZAVDESIGN.so"};
  return names;
}

void VerbRegistry::Add(Verb verb) {
  std::wstring name = verb.name;
  verbs_[name] = std::move(verb);
}

const Verb* VerbRegistry::Find(const std::wstring& name) const {
  auto it = verbs_.find(name);
  return it == verbs_.end() ? nullptr : &it->second;
}

std::vector<const Verb*> VerbRegistry::All() const {
  std::vector<const Verb*> all;
  for (const auto& [name, verb] : verbs_) all.push_back(&verb);
  return all;
}

Host::Host(Options options) : options_(std::move(options)) {
  auto& in = zavplat::ScriptedInput::Instance();
  in.Clear();
  in.ClearFailures();
  in.SetStrict(options_.strict);
  in.SetFailureHandler([this](const std::wstring& m) { Fail(L"input: " + m); });
  zavplat::Transcript::Instance().SetEcho(!options_.quiet);
  // The host's settings and its command bus behind `run` (a loaded library may install its own).
  auto& cfg = zavplat::host::Config();
  if (!options_.appdata.empty()) cfg.appDataPath = WideFromUtf8(options_.appdata);
  if (options_.lang) cfg.language = *options_.lang;
  if (options_.code) cfg.codeType = *options_.code;
  zavplat::host::InstallCommandRunner();
  zavplat::host::AddDefaultStubs();
  RegisterCoreVerbs(verbs_);
  RegisterHostVerbs(verbs_);
  RegisterModelVerbs(verbs_);
}

Host::~Host() {
  // The libraries stay loaded until the process ends: their objects may still be referenced
  // from the process-wide registries.
  zavplat::ScriptedInput::Instance().SetFailureHandler(nullptr);
  zavplat::Transcript::Instance().SetEcho(false);
}

void Host::Print(const std::wstring& text) {
  std::string s = Utf8FromWide(text);
  if (s.empty() || s.back() != '\n') s.push_back('\n');
  std::fwrite(s.data(), 1, s.size(), stdout);
  std::fflush(stdout);
}

void Host::Say(const std::wstring& text) { zavplat::Transcript::Instance().Record(L"zavs", text); }

namespace {

void ReportTo(const std::string& script, int line, const char* what, const std::wstring& message) {
  std::fflush(stdout);
  std::string where = script;
  if (line > 0) where += ":" + std::to_string(line);
  std::fprintf(stderr, "%s: %s: %s\n", where.c_str(), what, Utf8FromWide(message).c_str());
  std::fflush(stderr);
}

}  // namespace

void Host::Report(const char* what, const std::wstring& message) {
  ReportTo(options_.script, current_ ? current_->number : 0, what, message);
}

void Host::Fail(const std::wstring& message) {
  ++failures_;
  stop_ = true;
  Report("error", message);
}

// Commands and messages through the host's bus have their own boundary; this one takes what
// a verb or a command runner of a plug-in lets out, as the bus would.
void Host::StoppedByException(const ScriptLine& line, const std::wstring& text) {
  const std::wstring message = line.tokens[0].text + L" stopped by an exception: " + text;
  zavplat::Transcript::Instance().Record(L"error", message);
  Fail(message);
}

void Host::Unmet(const std::wstring& message) {
  ++unmet_;
  Report("unmet", message);
}

bool Host::LoadLibraries(const std::string& defaultDir) {
  if (!options_.libs.empty()) {
    for (const auto& path : options_.libs)
      if (!LoadLibrary(path)) return false;
    return true;
  }
  for (const auto& name : DefaultLibraryNames()) {
    std::string path = defaultDir + "/" + name;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) continue;  // not built (yet): skipped
    if (!LoadLibrary(path)) return false;
  }
  return true;
}

bool Host::LoadLibrary(const std::string& path) {
  std::wstring error;
  if (!zavplat::host::LoadPlugin(WideFromUtf8(path), &error, L"zavs")) {
    Report("error", error);
    return false;
  }
  return true;
}

bool Host::Broadcast(int message, void* first, void* second, std::intptr_t third) {
  bool any = false, failed = false;
  zavplat::host::Broadcast(message, first, second, third, &any, L"zavs", &failed);
  // The error entry says why; the script stops here, as after a failed command.
  if (failed) Fail(L"message " + std::to_wstring(message) + L" stopped by an exception");
  return any;
}

bool Host::Check(const std::vector<ScriptLine>& lines) {
  for (const auto& line : lines) {
    if (!verbs_.Find(line.tokens[0].text) || line.tokens[0].quoted) {
      current_ = &line;
      Report("error", L"unknown verb: " + line.tokens[0].text);
      current_ = nullptr;
      return false;
    }
  }
  return true;
}

int Host::UnconsumedErrors() const {
  int n = 0;
  const auto& entries = zavplat::Transcript::Instance().Entries();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].category == L"error" && !consumedErrors.count(i)) ++n;
  return n;
}

void Host::NoteErrorLines(std::size_t from, int line) {
  const auto& entries = zavplat::Transcript::Instance().Entries();
  for (std::size_t i = from; i < entries.size(); ++i)
    if (entries[i].category == L"error") errorLines_[i] = line;
}

void Host::ReportUnconsumedErrors() const {
  const auto& entries = zavplat::Transcript::Instance().Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].category != L"error" || consumedErrors.count(i)) continue;
    const auto line = errorLines_.find(i);
    ReportTo(options_.script, line == errorLines_.end() ? 0 : line->second, "error", entries[i].text);
  }
}

bool Host::ProjectUnsaved() const {
  for (const auto& p : zavplat::host::Plugins()) {
    using Fn = int (*)();
    if (auto fn = reinterpret_cast<Fn>(p.handle ? ::dlsym(p.handle, "zavIsProjectUnsaved") : nullptr); fn && fn())
      return true;
  }
  return false;
}

int Host::Run(const std::vector<ScriptLine>& lines) {
  if (!Check(lines)) return kExitUsage;
  if (stop_) Report("stopped", L"the script is not run");
  for (const auto& line : lines) {
    if (stop_) break;
    current_ = &line;
    if (!options_.quiet) Print(L"> " + line.source);
    const std::size_t recorded = zavplat::Transcript::Instance().Entries().size();
    try {
      verbs_.Find(line.tokens[0].text)->run(*this, line);
    } catch (const UsageError& e) {
      Report("error", e.message + L"  (usage: " + verbs_.Find(line.tokens[0].text)->usage + L")");
      NoteErrorLines(recorded, line.number);
      ReportUnconsumedErrors();
      return kExitUsage;
    } catch (const std::bad_alloc&) {
      StoppedByException(line, L"out of memory (std::bad_alloc)");
    } catch (const std::exception& e) {
      StoppedByException(line, WideFromUtf8(e.what()));
    } catch (...) {
      StoppedByException(line, L"unknown exception");
    }
    NoteErrorLines(recorded, line.number);
    if (stop_ && &line != &lines.back()) Report("stopped", L"the rest of the script is not run");
  }
  current_ = nullptr;
  auto& in = zavplat::ScriptedInput::Instance();
  if (ProjectUnsaved()) {
    // Said however the script ends; in strict mode unsaved work is a failure of the run.
    const std::wstring text = std::wstring(L"the script ") + (stop_ ? L"stopped" : L"ended") +
                              L" with unsaved changes in the project (not saved)";
    if (in.Strict()) {
      Fail(text);
    } else {
      std::fprintf(stderr, "zavs: %s\n", Utf8FromWide(text).c_str());
      std::fflush(stderr);
    }
  }
  if (!stop_ && in.Pending() > 0) {
    std::wstring text = std::to_wstring(in.Pending()) + L" answer(s) left unused";
    if (in.Strict()) {
      Fail(text);
    } else {
      Report("warning", text);
    }
  }
  const int errors = UnconsumedErrors();
  ReportUnconsumedErrors();
  if (failures_ || unmet_ || errors) {
    std::fprintf(stderr, "zavs: %d failure(s), %d unmet expectation(s), %d error entr%s\n", failures_, unmet_, errors,
                 errors == 1 ? "y" : "ies");
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace zavs
