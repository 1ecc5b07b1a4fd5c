// Command registry and running commands by name.
#include <algorithm>
#include <deque>

#include <testkit/transcript.h>

#include "../internal.h"

namespace {

std::map<CString, vDrawBaseCmd*>& CommandMap() {
  static std::map<CString, vDrawBaseCmd*> m;
  return m;
}

std::wstring Lower(const CString& s) {
  CString l(s);
  l.MakeLower();
  return l.str();
}

std::map<std::wstring, zavplat::RuntimeCommand>& Runtime() {
  static std::map<std::wstring, zavplat::RuntimeCommand> m;
  return m;
}

struct Deferred {
  CString name;
  std::uint64_t w;
  std::int64_t l;
};

struct RunState {
  std::vector<CString> stack;
  std::deque<Deferred> deferred;
  zavplat::CommandFallback fallback;
  std::vector<std::function<void(const CString&)>> endListeners;
  CString refusal;  // why the last command refused to run
};

RunState& R() {
  static RunState r;
  return r;
}

void Log(const std::wstring& text) { zavplat::Transcript::Instance().Record(L"fwlog", text); }

}  // namespace

std::map<CString, vDrawBaseCmd*>& vDrawBaseCmd::m_StrToCmdMap = CommandMap();

vDrawRegistCommand::vDrawRegistCommand(CString name, vDrawBaseCmd* cmd) : vDrawRegistCommand(name, cmd, -1) {}

vDrawRegistCommand::vDrawRegistCommand(CString name, vDrawBaseCmd* cmd, short flags) : name_(name) {
  if (zavplat::FindCommand(name)) {
    Log(L"command registered twice, the first one stays: " + name.str());
    name_.Empty();
    return;
  }
  CommandMap()[name] = cmd;
  if (cmd) {
    cmd->zSetName(name);
    cmd->zSetFlags(flags);
  }
}

vDrawRegistCommand::~vDrawRegistCommand() {
  if (!name_.IsEmpty()) CommandMap().erase(name_);
}

namespace zavplat {

std::size_t RegisteredCommandCount() { return CommandMap().size(); }
std::size_t RuntimeCommandCount() { return Runtime().size(); }

vDrawBaseCmd* FindCommand(const CString& name) {
  auto& m = CommandMap();
  auto it = m.find(name);
  if (it != m.end()) return it->second;
  for (auto& [k, v] : m)
    if (k.CompareNoCase(name) == 0) return v;
  return nullptr;
}

const RuntimeCommand* FindRuntimeCommand(const CString& name) {
  auto it = Runtime().find(Lower(name));
  return it == Runtime().end() ? nullptr : &it->second;
}

void SetCommandFallback(CommandFallback f) { R().fallback = std::move(f); }

void SetCommandRefusal(const CString& reason) { R().refusal = reason; }

CString TakeCommandRefusal() {
  CString reason = R().refusal;
  R().refusal.Empty();
  return reason;
}

void AddCommandEndListener(std::function<void(const CString&)> f) { R().endListeners.push_back(std::move(f)); }

void NotifyStepUndone(const CString& step, bool redo) {
  if (step.IsEmpty()) return;
  if (const RuntimeCommand* rc = FindRuntimeCommand(step)) {
    if (redo && rc->redo) rc->redo();
    if (!redo && rc->undo) rc->undo();
  }
}

int CommandDepth() { return static_cast<int>(R().stack.size()); }

namespace fw {
void ResetCommandState() {
  R().stack.clear();
  R().deferred.clear();
}
}  // namespace fw

}  // namespace zavplat

namespace {

int RunNow(const CString& name, std::uint64_t w, std::int64_t l);

// Ends the top-level command. One that left by an exception does not start the commands it
// queued: they are dropped (and logged) while the exception goes on to the host's boundary.
void EndTopLevel(const CString& name, m4vDataBase* startDb, bool failed) {
  startDb->zEndOfCommand();
  startDb->zSetCommandName(CString());
  m4vDataBase* now = m4vInterfaceMgr::GetWorkingDataBase();
  if (now != startDb) now->zEndOfCommand();
  for (auto* r : std::vector<vDrawCmdEditorReactor*>(zavplat::fw::EditorReactors())) r->CommandEnded(name);
  for (auto& f : std::vector<std::function<void(const CString&)>>(R().endListeners)) f(name);
  if (failed) {
    for (const Deferred& d : R().deferred) Log(L"queued command dropped after a failed command: " + d.name.str());
    R().deferred.clear();
  }
  while (!R().deferred.empty() && R().stack.empty()) {
    Deferred d = R().deferred.front();
    R().deferred.pop_front();
    RunNow(d.name, d.w, d.l);
  }
}

int RunNow(const CString& name, std::uint64_t w, std::int64_t l) {
  R().refusal.Empty();
  vDrawBaseCmd* cmd = zavplat::FindCommand(name);
  const zavplat::RuntimeCommand* rc = cmd ? nullptr : zavplat::FindRuntimeCommand(name);
  if (!cmd && !rc) {
    if (R().fallback) return R().fallback(name, w, l) ? 1 : 0;
    return 0;
  }
  if (cmd && cmd->IsCommandValid() == 0) return 0;
  CString shown = cmd ? cmd->globalName() : rc->name;
  if (shown.IsEmpty()) shown = name;
  bool top = R().stack.empty();
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  if (top) {
    db->zSetCommandName(shown);
    for (auto* r : std::vector<vDrawCmdEditorReactor*>(zavplat::fw::EditorReactors())) r->commandWillStart(shown);
  }
  zavplat::Transcript::Instance().Record(L"command", std::wstring(R().stack.size(), L'>') + shown.str());
  R().stack.push_back(shown);
  // Not a destructor: ending a command runs listeners and queued commands, which may throw too.
  try {
    if (cmd) {
      cmd->Do(w, l);
    } else if (rc->runArgs && (w || l || !rc->run)) {
      rc->runArgs(w, l);
    } else if (rc->run) {
      rc->run();
    }
  } catch (...) {
    R().stack.pop_back();
    if (top) EndTopLevel(shown, db, true);
    throw;
  }
  R().stack.pop_back();
  if (top) EndTopLevel(shown, db, false);
  return 1;
}

}  // namespace

bool vDrawCmdAdministrator::AddCommand(const CString& name, RunFunc run, RunArgsFunc runArgs, RunFunc undo,
                                       RunFunc redo, short flags) {
  if (name.IsEmpty() || zavplat::FindCommand(name) || zavplat::FindRuntimeCommand(name)) return false;
  zavplat::RuntimeCommand rc;
  rc.name = name;
  rc.run = run;
  rc.runArgs = runArgs;
  rc.undo = undo;
  rc.redo = redo;
  rc.flags = flags;
  Runtime()[Lower(name)] = rc;
  return true;
}

bool vDrawCmdAdministrator::RemoveCommand(const CString& name) { return Runtime().erase(Lower(name)) > 0; }

int vDrawCmdAdministrator::RunCmdFromName(const CString& name, std::uint64_t w, std::int64_t l) {
  return RunNow(name, w, l);
}

bool vDrawCmdAdministrator::HasCommand(const CString& name) {
  return zavplat::FindCommand(name) || zavplat::FindRuntimeCommand(name);
}

CString vDrawCmdAdministrator::GetCurrentCmd() { return R().stack.empty() ? CString() : R().stack.back(); }

int m4vInterfaceMgr::RunCmdFromName(const CString& name, std::uint64_t w, std::int64_t l) {
  return RunNow(name, w, l);
}

int m4vInterfaceMgr::RunCmdAbortCurSCOperator(const CString& name, std::uint64_t w, std::int64_t l) {
  zavplat::fw::RequestAbort();
  if (!R().stack.empty()) {
    R().deferred.push_back({name, w, l});
    return 1;
  }
  return RunNow(name, w, l);
}

void m4vInterfaceMgr::GetNextCmdName(CString& name) {
  name = R().deferred.empty() ? CString() : R().deferred.front().name;
}
