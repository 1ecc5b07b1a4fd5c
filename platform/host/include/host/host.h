// Host internals for sessions, zavs and tests: settings, the command bus, stand-in commands of
// absent modules, the plug-in manager, and the user's actions on the ribbon.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <windows.h>

#include "testkit/command_runner.h"

class CWnd;

namespace zavplat::host {

// ---- settings ----
struct Settings {
  int language = 0;
  int codeType = 0;
  int platformId = 0;
  std::wstring appDataPath;  // empty: a folder of its own under the system's temporary folder
  std::wstring hostName = L"zavs";
  std::wstring edition;      // information item 2
  std::wstring version = L"1.0";
  std::wstring projectPath, projectName;
  std::wstring pluginFolder; // where QLoadPlugIn looks for library names; empty: beside the executable
};
Settings& Config();

// Back to a fresh host (tests): settings, ribbon, elements, commands, stubs, cleaners, script
// state, windows. Loaded plug-ins stay loaded (their libraries cannot be unloaded safely).
void ResetHost();

// ---- windows ----
void SetActiveViewRect(const RECT& rect);
// Whether QFloatingUnmanagedWnd marked the window floating (the marks go with ResetHost).
bool IsFloatingUnmanaged(const CWnd* wnd);

// ---- ribbon and elements ----
bool IsElementShown(const std::wstring& element);   // true for elements never hidden
bool IsElementEnabled(const std::wstring& element);
// Adds a combo box to the ribbon (LoadElement finds it); the host has "ID_Floors" from the start.
void AddComboElement(const std::wstring& name);
// The user picks item `index` of a combo box: the selection changes, then plug-in message 51
// goes out with the element name as first argument. False (nothing sent) when the element or
// index does not exist.
bool SelectComboItem(const std::wstring& element, int index);
// Like SelectComboItem for the first item with this data.
bool SelectComboItemByData(const std::wstring& element, intptr_t data);

// ---- the last message box ----
struct MessageBoxRecord {
  std::wstring text, caption;
  unsigned type = 0;
  HWND owner = nullptr;
  int answer = 0;
};
const MessageBoxRecord& LastMessageBox();

// ---- command bus ----
// One case-insensitive table over the framework's commands (static and run-time), the plug-ins'
// grouped commands (found as "name" and "group_name") and the stand-ins. An unknown name does
// nothing. Runs nest; the command-life cleaners run when the outermost run ends. The outermost
// run is the host's boundary: an exception leaving the command (std::bad_alloc included) is
// caught there, recorded as an "error" entry "command NAME stopped by an exception: TEXT" and
// answered as Failed with TEXT; nested runs let it pass to the outermost one.
CommandResult RunCommand(const std::wstring& name, const std::vector<std::wstring>& args = {});
bool HasCommand(const std::wstring& name);
// Depth of commands running through the host (0 = none).
int CommandDepth();
// Installs the bus as the test kit's command runner (zavs `run`, sessions).
void InstallCommandRunner();

// A command that is not built yet refuses to run with this command-line text:
// "命令 NAME 尚未提供，未执行。"
std::wstring NotBuiltText(const std::wstring& name);
// A plug-in marks a group command of its own whose work is not built yet: the bus then refuses it
// (the text above on the command line, status Failed) and the listing shows it pending. False
// when no group command of that name is registered.
bool MarkGroupCommandPending(const std::wstring& name);
struct GroupCommandInfo {
  std::wstring group, name;
  unsigned flags = 0;
  bool pending = false;
};
// The plug-ins' group commands, in the order they were registered.
std::vector<GroupCommandInfo> GroupCommands();

// Framework bridge: set by the framework layer when present (the host links it).
struct FrameworkCommands {
  std::function<bool(const std::wstring&)> has;
  std::function<int(const std::wstring&, std::uint64_t, std::int64_t)> run;
  std::function<int()> depth;  // commands running inside the framework
  std::function<void()> abort; // cancels the pending interaction
  // Why the command just refused by its validity test refused (empty: it did not say).
  std::function<std::wstring()> refusal;
};
void SetFrameworkCommands(FrameworkCommands f);

// Runs the pending cleaners now when no command runs anywhere (the framework's end-of-command
// notice calls it too).
void RunCleanersIfIdle();
std::size_t PendingCleaners();

// ---- stand-ins for commands of modules that are not part of this system ----
// A stand-in records each call (transcript "stub": NAME) and, when given a state, sets the model
// library's module data state (through zavSetModuleDataState when a loaded library exports it;
// otherwise it says "not available").
void AddStub(const std::wstring& name);
void SetStubState(const std::wstring& name, int state);
void RemoveStub(const std::wstring& name);
int StubCalls(const std::wstring& name);
// Adds the stand-ins the libraries run by name (view commands, other modules).
void AddDefaultStubs();
// How a stand-in sets the module data state; default: the loaded library's export.
void SetModuleStateSetter(std::function<bool(int)> setter);

// ---- script parameters ----
void PushScriptParam(const std::wstring& param);
void ClearScriptParams();
std::size_t PendingScriptParams();

// ---- plug-ins ----
using DllMainFn = int (*)(int);
using DllVersionFn = int (*)();
using MessageProcFn = intptr_t (*)(int, void*, void*, intptr_t);
using RegistryFn = int (*)(int*, int*, wchar_t**);
using EntryPointFn = intptr_t (*)(unsigned long, void*);

struct Plugin {
  std::wstring path;
  std::wstring name;  // file name
  void* handle = nullptr;        // dlopen handle, or the module registry's handle
  bool fromRegistry = false;
  DllMainFn dllMain = nullptr;
  DllVersionFn version = nullptr;
  MessageProcFn messageProc = nullptr;
  RegistryFn registry = nullptr;
  EntryPointFn entryPoint = nullptr;
  std::wstring registeredName;  // the name zavPluginRegistry gave
};

// Loads a library file (dlopen RTLD_NOW|RTLD_GLOBAL) and runs the handshake: GetDllVersion,
// m4vDllMain(1), start-up message 2; zavPluginRegistry, then zavEntryPoint with load, init and
// register-commands. Each step is a transcript line (category `category`). Null and `error`
// set when the library cannot load.
const Plugin* LoadPlugin(const std::wstring& path, std::wstring* error = nullptr,
                         const std::wstring& category = L"host");
const std::vector<Plugin>& Plugins();
const Plugin* FindPlugin(const std::wstring& nameOrPath);
// Sends a message to every plug-in with PlugInMessageProc; one transcript line per answer.
// `any` tells whether there was one. Answers the first non-zero answer. Sent from outside any
// command or message, it is the host's boundary: a plug-in that leaves by an exception gets an
// "error" entry with its text, the later plug-ins are not sent the message and `failed` is set.
intptr_t Broadcast(int message, void* first, void* second, intptr_t third, bool* any = nullptr,
                   const std::wstring& category = L"host", bool* failed = nullptr);
// Takes every plug-in out of the host (unregister and unload events); the libraries stay mapped,
// and loading one again runs its handshake again, as a new host would.
void UnloadPlugins();
// Calls zavEntryPoint of every plug-in offering it.
void SendEntryEvent(unsigned long code, void* data);

// ---- model dump ----
// The model library installs a dumper once it can describe its model as text; until then a dump
// is not available (false).
void SetModelDumper(std::function<std::wstring()> dumper);
bool DumpModel(std::wstring& text);

// The file record of plug-in messages 7 and 8.
struct PlugInFileDescriptor {
  const wchar_t* kind = nullptr;  // without the dot
  std::int64_t mode = 0;
};

}  // namespace zavplat::host
