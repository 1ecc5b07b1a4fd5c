// The host's state, one per process (inside the shared library).
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "drwCmdMng.h"
#include "host/host.h"
#include "zavshost.h"

namespace zavplat::host {

struct Cleaner {
  int (*cb)(void*) = nullptr;
  void* context = nullptr;
  bool ribbon = false;
};

struct MonitorSection {
  void* data = nullptr;
  bool open = false;
};

struct GroupCommand {
  std::wstring group, name;
  CommandFunc::Callback cb = nullptr;
  unsigned flags = 0;
  bool pending = false;  // not built yet: refused, never called
};

struct Stub {
  std::wstring name;
  bool hasState = false;
  int state = 0;
  int calls = 0;
};

struct State {
  RECT viewRect{0, 0, 1600, 900};
  std::wstring ribbonLabel;
  std::map<std::wstring, bool> hidden, disabled;  // keys lower case
  std::map<std::wstring, std::unique_ptr<QCuiComboBoxEdit>> combos;  // keys lower case
  MessageBoxRecord lastBox;
  bool runScript = false;
  int scriptUserState = 0;
  std::deque<std::wstring> scriptParams;
  std::vector<Cleaner> cleaners;
  std::vector<std::unique_ptr<MonitorSection>> sections;
  std::vector<GroupCommand> groupCommands;
  std::vector<Stub> stubs;
  int depth = 0;
  bool inBoundary = false;  // an outermost command or message is running (RunAtBoundary)
  bool processOpen = false;
  std::wstring appDataDefault;
  std::set<const void*> floatingWindows;  // QFloatingUnmanagedWnd
};

State& S();
void ResetState();
std::wstring Lower(const std::wstring& s);
bool SameText(const std::wstring& a, const std::wstring& b);
void Record(const std::wstring& category, const std::wstring& text);
std::wstring W(const CString& s);
int ShowMessageBox(const std::wstring& text, unsigned type);
CommandResult RunFallbackCommand(const std::wstring& name);
std::wstring ExecutableFolder();
// Runs the pending cleaners whatever the depth (the end of the outermost command).
void RunCleanersNow();
// Runs `body` as the host's outermost command or plug-in message: an exception that leaves it
// (std::bad_alloc included) is caught here and recorded as an "error" entry "<what> stopped by
// an exception: <text>", and its text is answered (empty when body ended normally). Inside
// another command or message the exception passes on to that one's boundary.
std::wstring RunAtBoundary(const std::wstring& what, const std::function<void()>& body);
// The framework bridge (connected on first use of the host).
void ConnectFramework();
extern FrameworkCommands g_framework;

}  // namespace zavplat::host
