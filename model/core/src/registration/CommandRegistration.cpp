#include "registration/CommandRegistration.h"

#include <algorithm>
#include <cwctype>
#include <map>

#include <host/host.h>
#include <testkit/transcript.h>

namespace zavreg {

namespace {

struct Registry {
  std::vector<CString> names;  // live registrations of the library, in registration order
  std::vector<vDrawBaseCmd*> objects;
  std::size_t refused = 0;
  // Registrations of pending stand-ins by lower-case name, so a built command can take over.
  std::map<std::wstring, CommandRegistration*> pending;
};

std::wstring Lower(const CString& name) {
  std::wstring s = name.str();
  for (auto& c : s) c = static_cast<wchar_t>(std::towlower(c));
  return s;
}

// Constructed on first use: registrations run from static initialisers of any unit.
Registry& Reg() {
  static Registry r;
  return r;
}

void Log(const std::wstring& text) { zavplat::Transcript::Instance().Record(L"log", text); }

}  // namespace

CommandRegistration::CommandRegistration(const CString& name, vDrawBaseCmd* cmd) { Enter(name, cmd, false, 0); }

CommandRegistration::CommandRegistration(const CString& name, vDrawBaseCmd* cmd, short flags) {
  Enter(name, cmd, true, flags);
}

void CommandRegistration::Enter(const CString& name, vDrawBaseCmd* cmd, bool flagged, short flags) {
  if (!cmd) {
    ++Reg().refused;
    Log(L"command not registered, its object could not be made: " + name.str());
    return;
  }
  const bool pending = dynamic_cast<CZAVPendingCmd*>(cmd) != nullptr;
  vDrawBaseCmd* holder = name.IsEmpty() ? nullptr : zavplat::FindCommand(name);
  if (holder && pending && !dynamic_cast<CZAVPendingCmd*>(holder)) return;  // built already
  if (holder && !pending && dynamic_cast<CZAVPendingCmd*>(holder)) {
    auto it = Reg().pending.find(Lower(name));
    if (it != Reg().pending.end()) {
      it->second->Release();
      holder = nullptr;
    }
  }
  if (name.IsEmpty() || holder) {
    // The registry keeps the first object of a name; a second one would never run.
    ++Reg().refused;
    Log(L"command not registered, the name is taken: " + name.str());
    return;
  }
  reg_ = flagged ? std::make_unique<vDrawRegistCommand>(name, cmd, flags) : std::make_unique<vDrawRegistCommand>(name, cmd);
  Reg().names.push_back(name);
  Reg().objects.push_back(cmd);
  if (pending) Reg().pending[Lower(name)] = this;
}

void CommandRegistration::Release() {
  if (!reg_) return;
  reg_.reset();
  auto& r = Reg();
  for (std::size_t i = r.names.size(); i-- > 0;) {
    if (zavplat::FindCommand(r.names[i]) == nullptr) {
      r.pending.erase(Lower(r.names[i]));
      r.names.erase(r.names.begin() + static_cast<std::ptrdiff_t>(i));
      r.objects.erase(r.objects.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

// The name leaves the library's list with its registration; the object itself is kept.
CommandRegistration::~CommandRegistration() { Release(); }

CString PendingCommandMessage(const CString& name) {
  return CString(zavplat::host::NotBuiltText(name.str()).c_str());
}

int CZAVPendingCmd::IsCommandValid() {
  const CString text = PendingCommandMessage(pendingName_);
  m4vInterfaceMgr::SetCmdLinePrompt(text);
  zavplat::SetCommandRefusal(text);
  Log(L"command not available: " + pendingName_.str());
  return 0;
}

std::size_t LibraryCommandCount() { return Reg().names.size(); }

std::size_t RefusedCommandCount() { return Reg().refused; }

std::vector<CString> LibraryCommandNames() { return Reg().names; }

bool IsPendingCommand(const CString& name) {
  return dynamic_cast<CZAVPendingCmd*>(zavplat::FindCommand(name)) != nullptr;
}

}  // namespace zavreg
