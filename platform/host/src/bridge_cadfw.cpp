// Connects the host to the CAD framework: the framework's command tables join the bus, names it
// does not know come back to the bus, its top-level command ends run the life cleaners, and its
// message boxes go through the host's, and its application data folder is the host's.
#include "VGlobals.h"
#include "cadfw.h"
#include "state.h"

namespace zavplat::host {

void ConnectFramework() {
  FrameworkCommands f;
  f.has = [](const std::wstring& name) { return vDrawCmdAdministrator::HasCommand(CString(name)); };
  f.run = [](const std::wstring& name, std::uint64_t w, std::int64_t l) {
    return vDrawCmdAdministrator::RunCmdFromName(CString(name), w, l);
  };
  f.depth = [] { return zavplat::CommandDepth(); };
  f.abort = [] { m4vInterfaceMgr::AbortSCOperator(); };
  f.refusal = [] { return zavplat::TakeCommandRefusal().str(); };
  g_framework = std::move(f);
  zavplat::SetCommandFallback([](const CString& name, std::uint64_t, std::int64_t) {
    const CommandResult r = RunFallbackCommand(name.str());
    if (r.status == CommandStatus::Failed) zavplat::SetCommandRefusal(CString(r.message.c_str()));
    return r.status == CommandStatus::Done;
  });
  // The framework says its top-level command ended; only runs through the host may still be open.
  zavplat::AddCommandEndListener([](const CString&) {
    if (CommandDepth() == 0) RunCleanersNow();
  });
  zavplat::SetMessageBoxHandler([](const CString& text, UINT type) { return ShowMessageBox(text.str(), type); });
  // The framework's application data folder is the host's.
  GlobalVariable::SetApplicationDataPathSource(&QGetAppDataPath);
}

}  // namespace zavplat::host
