// The command bus, stand-ins for absent modules, command-life cleaners, script parameters and
// the command functions of the command manager.
#include <dlfcn.h>

#include <algorithm>
#include <cwchar>
#include <fstream>
#include <sstream>

#include "drwCmdMng.h"
#include "state.h"
#include "testkit/scripted_input.h"
#include "win32/codepage.h"
#include "win32/files.h"

namespace zavplat::host {
namespace {

std::function<bool(int)>& StateSetter() {
  static std::function<bool(int)> setter;
  return setter;
}

GroupCommand* FindGroupCommand(const std::wstring& name) {
  const std::wstring key = Lower(name);
  for (auto& c : S().groupCommands)
    if (Lower(c.name) == key || Lower(c.group + L"_" + c.name) == key) return &c;
  return nullptr;
}

Stub* FindStub(const std::wstring& name) {
  const std::wstring key = Lower(name);
  for (auto& s : S().stubs)
    if (Lower(s.name) == key) return &s;
  return nullptr;
}

bool SetModuleDataState(int state) {
  if (StateSetter()) return StateSetter()(state);
  // The model library exports the setter once it is loaded (RTLD_GLOBAL).
  using SetFn = void (*)(int);
  auto fn = reinterpret_cast<SetFn>(::dlsym(RTLD_DEFAULT, "zavSetModuleDataState"));
  if (!fn) return false;
  fn(state);
  return true;
}

void RunStub(Stub& stub) {
  ++stub.calls;
  Record(L"stub", stub.name);
  if (!stub.hasState) return;
  if (SetModuleDataState(stub.state)) {
    Record(L"stub", stub.name + L": module data state " + std::to_wstring(stub.state));
  } else {
    Record(L"stub", stub.name + L": module data state not available (no model library)");
  }
}

// One level of the host's run depth; the cleaners run when the outermost level unwinds, also
// when a command leaves by an exception.
struct RunLevel {
  RunLevel() { ++S().depth; }
  ~RunLevel() {
    --S().depth;
    RunCleanersIfIdle();
  }
  RunLevel(const RunLevel&) = delete;
  RunLevel& operator=(const RunLevel&) = delete;
};

int FrameworkDepth() { return g_framework.depth ? g_framework.depth() : 0; }

// Group commands and stand-ins; the framework's own tables are asked first by the callers.
CommandResult RunHostCommand(const std::wstring& name) {
  if (GroupCommand* c = FindGroupCommand(name)) {
    if (c->pending) {
      const std::wstring text = NotBuiltText(c->name);
      Record(L"cmdline", text);
      return {CommandStatus::Failed, text};
    }
    CommandFunc::Callback cb = c->cb;  // the table may change while it runs
    Record(L"command", c->group + L"_" + c->name);
    RunLevel level;
    if (cb) cb();
    return {CommandStatus::Done, L""};
  }
  if (Stub* st = FindStub(name)) {
    RunLevel level;
    RunStub(*st);
    return {CommandStatus::Done, L""};
  }
  return {CommandStatus::Unknown, L""};
}

}  // namespace

void SetFrameworkCommands(FrameworkCommands f) { g_framework = std::move(f); }

std::wstring RunAtBoundary(const std::wstring& what, const std::function<void()>& body) {
  State& s = S();
  if (s.inBoundary || s.depth > 0 || FrameworkDepth() > 0) {
    body();
    return std::wstring();
  }
  std::wstring error;
  s.inBoundary = true;
  try {
    body();
  } catch (const std::bad_alloc&) {
    error = L"out of memory (std::bad_alloc)";
  } catch (const std::exception& e) {
    error = zavplat::Utf8ToWide(e.what());
    if (error.empty()) error = L"exception without text";
  } catch (...) {
    error = L"unknown exception";
  }
  s.inBoundary = false;
  if (error.empty()) return error;
  Record(L"error", what + L" stopped by an exception: " + error);
  return error;
}

// Called by the framework bridge for names the framework does not know.
CommandResult RunFallbackCommand(const std::wstring& name) { return RunHostCommand(name); }

bool HasCommand(const std::wstring& name) {
  if (g_framework.has && g_framework.has(name)) return true;
  return FindGroupCommand(name) || FindStub(name);
}

int CommandDepth() { return S().depth; }

CommandResult RunCommand(const std::wstring& name, const std::vector<std::wstring>& args) {
  // Commands take at most the framework's two numbers (w, l); nothing else can reach them.
  std::uint64_t w = 0;
  std::int64_t l = 0;
  if (args.size() > 2) return {CommandStatus::Failed, L"a command takes at most two numbers"};
  // A command refused before this one has ended: a new top-level command takes its answers.
  if (S().depth == 0) zavplat::ScriptedInput::Instance().EndRefusal();
  for (std::size_t i = 0; i < args.size(); ++i) {
    wchar_t* end = nullptr;
    const long long v = std::wcstoll(args[i].c_str(), &end, 0);
    if (args[i].empty() || !end || *end) return {CommandStatus::Failed, L"not a number: " + args[i]};
    if (i == 0) w = static_cast<std::uint64_t>(v); else l = v;
  }
  const std::wstring what = L"command " + name;
  if (g_framework.has && g_framework.has(name)) {
    int ran = 0;
    const std::wstring error = RunAtBoundary(what, [&] {
      RunLevel level;
      ran = g_framework.run(name, w, l);
    });
    if (!error.empty()) return {CommandStatus::Failed, error};
    // Known, but its validity test refused it: it says why (not built yet, no project ...).
    if (!ran) {
      const std::wstring reason = g_framework.refusal ? g_framework.refusal() : std::wstring();
      return {CommandStatus::Failed, reason.empty() ? L"not valid now" : reason};
    }
    return {CommandStatus::Done, L""};
  }
  if (!args.empty() && (FindGroupCommand(name) || FindStub(name)))
    return {CommandStatus::Failed, name + L" takes no arguments"};
  CommandResult r;
  const std::wstring error = RunAtBoundary(what, [&] { r = RunHostCommand(name); });
  if (!error.empty()) return {CommandStatus::Failed, error};
  if (r.status != CommandStatus::Unknown) return r;
  Record(L"command", L"unknown " + name);
  return {CommandStatus::Unknown, L"unknown command: " + name};
}

std::wstring NotBuiltText(const std::wstring& name) { return L"命令 " + name + L" 尚未提供，未执行。"; }

bool MarkGroupCommandPending(const std::wstring& name) {
  GroupCommand* c = FindGroupCommand(name);
  if (c) c->pending = true;
  return c != nullptr;
}

std::vector<GroupCommandInfo> GroupCommands() {
  std::vector<GroupCommandInfo> out;
  out.reserve(S().groupCommands.size());
  for (const auto& c : S().groupCommands) out.push_back({c.group, c.name, c.flags, c.pending});
  return out;
}

void InstallCommandRunner() {
  S();
  SetCommandRunner([](const std::wstring& name, const std::vector<std::wstring>& args) {
    return RunCommand(name, args);
  });
}

void RunCleanersIfIdle() {
  State& s = S();
  if (s.depth > 0 || FrameworkDepth() > 0) return;
  RunCleanersNow();
}

void RunCleanersNow() {
  State& s = S();
  // A cleaner may register another one; that one waits for the next command.
  std::vector<Cleaner> now;
  now.swap(s.cleaners);
  for (const auto& c : now) {
    Record(L"cleaner", c.ribbon ? L"ribbon command ended" : L"command ended");
    if (c.cb) c.cb(c.context);
  }
}

std::size_t PendingCleaners() { return S().cleaners.size(); }

void AddStub(const std::wstring& name) {
  if (!FindStub(name)) S().stubs.push_back(Stub{name});
}

void SetStubState(const std::wstring& name, int state) {
  AddStub(name);
  Stub* s = FindStub(name);
  s->hasState = true;
  s->state = state;
}

void RemoveStub(const std::wstring& name) {
  auto& v = S().stubs;
  const std::wstring key = Lower(name);
  v.erase(std::remove_if(v.begin(), v.end(), [&](const Stub& s) { return Lower(s.name) == key; }), v.end());
}

int StubCalls(const std::wstring& name) {
  Stub* s = FindStub(name);
  return s ? s->calls : 0;
}

void AddDefaultStubs() {
  static const wchar_t* const names[] = {
      // view commands of the host's drawing module
      L"zoomall", L"TopView", L"FrontView", L"RightView", L"ZoomView", L"PanView", L"orbit", L"unslsh",
      L"trfview", L"_Zot", L"_Zit",
      // commands of modules outside this system
      L"zavspre_gendata", L"zavspre_enterspre", L"zavspre_genmodrel", L"zavspre_checka", L"zavspre_showcheck",
      L"zavtransload_tlplan", L"zavtransload_tlvert", L"draw_layer",
      L"draw_layers", L"zavcftwsswall_dsnCFTWSSWall_Calculate", L"zavpool_BaseCalcu",
      L"vovPcGDoBeforeSwitch_Floor", L"fundax_null"};
  for (const wchar_t* n : names) AddStub(n);
}

void SetModuleStateSetter(std::function<bool(int)> setter) { StateSetter() = std::move(setter); }

namespace {
std::function<std::wstring()>& Dumper() {
  static std::function<std::wstring()> dumper;
  return dumper;
}
}  // namespace

void SetModelDumper(std::function<std::wstring()> dumper) { Dumper() = std::move(dumper); }

bool DumpModel(std::wstring& text) {
  if (!Dumper()) return false;
  text = Dumper()();
  return true;
}

void PushScriptParam(const std::wstring& param) { S().scriptParams.push_back(param); }
void ClearScriptParams() { S().scriptParams.clear(); }
std::size_t PendingScriptParams() { return S().scriptParams.size(); }

}  // namespace zavplat::host

using namespace zavplat::host;

void QRegisterCommandLifeCleaner(int (*cb)(void*), void* context) { S().cleaners.push_back({cb, context, false}); }
void QAddRibbonCommandLifeCleaner(int (*cb)(void*), void* context) { S().cleaners.push_back({cb, context, true}); }

int QRunCommandEx(const CString& command, const CString& args, int flag) {
  (void)flag;
  std::vector<std::wstring> a;
  if (!args.IsEmpty()) a.push_back(W(args));
  return RunCommand(W(command), a).status == zavplat::CommandStatus::Done ? 1 : 0;
}

int QRunUICommand(const CString& command, const CString& args, int flag) { return QRunCommandEx(command, args, flag); }

bool IsRunScript() { return S().runScript; }

void SetRunScript(bool on) {
  S().runScript = on;
  Record(L"script", on ? L"on" : L"off");
}

void SetScriptUserState(int state) {
  S().scriptUserState = state;
  Record(L"script", L"user state " + std::to_wstring(state));
}

int GetScriptUserState() { return S().scriptUserState; }

bool GetScriptParam(CString& param) {
  auto& q = S().scriptParams;
  if (q.empty()) return false;
  param = q.front();
  q.pop_front();
  return true;
}

bool ParseParm(const CString& param, CString& name, CString& value) {
  std::wstring p = W(param);
  const auto start = p.find_first_not_of(L" \t");
  if (start == std::wstring::npos) return false;
  p = p.substr(start);
  const auto blank = p.find_first_of(L" \t");
  if (blank == std::wstring::npos) {
    name = p;
    value.Empty();
  } else {
    name = p.substr(0, blank);
    const auto v = p.find_first_not_of(L" \t", blank);
    value = v == std::wstring::npos ? std::wstring() : p.substr(v);
  }
  return true;
}

void AmendString(CString& value) {
  value.Trim();
  if (value.GetLength() >= 2 && value[0] == L'"' && value[value.GetLength() - 1] == L'"')
    value = value.Mid(1, value.GetLength() - 2);
}

int CommandFunc::AddCommand(const CString& group, const CString& name, Callback cb, unsigned flags,
                            const CString& description, void* reserved, int image, HINSTANCE resources) {
  (void)description; (void)reserved; (void)image; (void)resources;
  if (name.IsEmpty()) return 0;
  const std::wstring g = W(group), n = W(name);
  // Taken when either spelling is already known anywhere on the bus.
  if (HasCommand(n) || HasCommand(g + L"_" + n)) return 0;
  S().groupCommands.push_back(GroupCommand{g, n, cb, flags});
  return 1;
}

int CommandFunc::RemoveCmdGroup(const CString& group) {
  auto& v = S().groupCommands;
  const std::wstring key = Lower(W(group));
  const auto before = v.size();
  v.erase(std::remove_if(v.begin(), v.end(), [&](const GroupCommand& c) { return Lower(c.group) == key; }), v.end());
  return static_cast<int>(before - v.size());
}

int CommandFunc::RunCommand(const CString& name) {
  return zavplat::host::RunCommand(W(name)).status == zavplat::CommandStatus::Done ? 1 : 0;
}

bool CommandFunc::IsScriptRunning() { return S().runScript; }

void CommandFunc::RefPrint(const CString& text, int newLine) {
  (void)newLine;
  Record(L"cmdline", W(text));
}

CString CommandFunc::GetModulePath() {
  std::wstring p = Config().pluginFolder;
  if (p.empty()) p = ExecutableFolder();
  if (p.back() != L'/' && p.back() != L'\\') p += L'/';
  return CString(p);
}

namespace {
std::wstring TrimBlanks(const std::wstring& text) {
  const auto first = text.find_first_not_of(L" \t\r");
  if (first == std::wstring::npos) return std::wstring();
  return text.substr(first, text.find_last_not_of(L" \t\r") - first + 1);
}
}  // namespace

CString CommandFunc::GetDrawSet(const CString& file, const CString& key) {
  const std::wstring name = W(file);
  // Only a file of the configuration folder itself.
  if (name.empty() || name == L"." || name == L".." || name.find_first_of(L"/\\") != std::wstring::npos)
    return CString();
  std::wstring folder = W(QGetAppDataPath());
  if (!folder.empty() && folder.back() != L'/' && folder.back() != L'\\') folder += L'/';
  std::ifstream in(zavplat::ToHostPath(folder + name), std::ios::binary);
  if (!in) return CString();
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::wistringstream lines(zavplat::AnsiToWide(bytes.str()));
  const std::wstring wanted = TrimBlanks(W(key));
  for (std::wstring line; std::getline(lines, line);) {
    const auto comma = line.find(L',');
    if (comma == std::wstring::npos || TrimBlanks(line.substr(0, comma)) != wanted) continue;
    std::wstring value = line.substr(comma + 1);
    value = TrimBlanks(value.substr(0, value.find(L',')));  // further fields are comments
    if (value.size() >= 2 && value.front() == L'"' && value.back() == L'"') value = value.substr(1, value.size() - 2);
    return CString(value.c_str());
  }
  return CString();
}

void CommandFunc::AbortCurrentInteractive() {
  if (g_framework.abort) {
    g_framework.abort();
  } else {
    Record(L"command", L"abort: no framework");
  }
}

void GraphicFunc::ClearCurrentMdl() { Record(L"ui", L"clear current model view"); }
