#include "registration/CommandRegistration.h"

#include <algorithm>

#include <testkit/transcript.h>

namespace zavreg {

namespace {

struct Registry {
  std::vector<CString> names;  // live registrations of the library, in registration order
  std::vector<vDrawBaseCmd*> objects;
  std::size_t refused = 0;
};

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
  if (name.IsEmpty() || zavplat::FindCommand(name)) {
    // The registry keeps the first object of a name; a second one would never run.
    ++Reg().refused;
    Log(L"command not registered, the name is taken: " + name.str());
    return;
  }
  reg_ = flagged ? std::make_unique<vDrawRegistCommand>(name, cmd, flags) : std::make_unique<vDrawRegistCommand>(name, cmd);
  Reg().names.push_back(name);
  Reg().objects.push_back(cmd);
}

CommandRegistration::~CommandRegistration() {
  if (!reg_) return;
  reg_.reset();
  // The name leaves the library's list with its registration; the object itself is kept.
  auto& r = Reg();
  for (std::size_t i = r.names.size(); i-- > 0;) {
    if (zavplat::FindCommand(r.names[i]) == nullptr) {
      r.names.erase(r.names.begin() + static_cast<std::ptrdiff_t>(i));
      r.objects.erase(r.objects.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

CString PendingCommandMessage(const CString& name) {
  return CString(L"命令 ") + name + CString(L" 尚未提供，未执行。");
}

void CZAVPendingCmd::Do() {
  m4vInterfaceMgr::SetCmdLinePrompt(PendingCommandMessage(pendingName_));
  Log(L"command not available: " + pendingName_.str());
}

std::size_t LibraryCommandCount() { return Reg().names.size(); }

std::size_t RefusedCommandCount() { return Reg().refused; }

std::vector<CString> LibraryCommandNames() { return Reg().names; }

bool IsPendingCommand(const CString& name) {
  return dynamic_cast<CZAVPendingCmd*>(zavplat::FindCommand(name)) != nullptr;
}

}  // namespace zavreg
