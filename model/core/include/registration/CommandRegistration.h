// Registration of the library's commands with the framework's command registry, made by
// static objects while the library loads.
//
// A command class registered without flags:
//   class CZAVCmdFoo : public vDrawBaseCmd { ZAV_COMMAND_DECLARE(CZAVCmdFoo) ... };
//   ZAV_COMMAND_DEFINE(CZAVCmdFoo)                       (Create sets the global instance
//   ZAV_REGISTER_COMMAND(CZAVCmdFoo, L"zav_foo")          and Dispatch as execution function)
// A command class registered with flags:
//   ZAV_COMMAND_DECLARE_FLAGGED / ZAV_COMMAND_DEFINE_FLAGGED (Create makes the object only)
//   ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdFoo, L"zav_foo", 2)
// A name whose command is not built yet: ZAV_REGISTER_PENDING_COMMAND(L"zav_foo") (or with a
// flags value); running it says so on the command line, is refused (IsCommandValid answers 0)
// and does nothing. Every command name of the library is in the command tables
// (registration/CommandTables.h), which register the pending stand-ins; a built command of a
// tabled name takes the name over from its stand-in, whichever registers first.
//
// The declare macros leave the class body public. Names are handed over exactly as written;
// the framework finds them without regard to case.
#pragma once
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include <cadfw.h>

namespace zavreg {

// One registration. A null command object (a failed allocation) is refused: nothing enters
// the registry and the refusal is logged, so that a name never resolves to nothing.
class CommandRegistration {
 public:
  CommandRegistration(const CString& name, vDrawBaseCmd* cmd);
  CommandRegistration(const CString& name, vDrawBaseCmd* cmd, short flags);
  // A pending stand-in (CZAVPendingCmd) yields to a built command of the same name: nothing
  // enters when one holds the name already, and a built command registered later takes the
  // name over (the stand-in's registration ends).
  ~CommandRegistration();
  CommandRegistration(const CommandRegistration&) = delete;
  CommandRegistration& operator=(const CommandRegistration&) = delete;

  // True when the name and its object entered the registry.
  bool IsRegistered() const { return reg_ != nullptr; }

 private:
  void Enter(const CString& name, vDrawBaseCmd* cmd, bool flagged, short flags);
  // Gives up the name (a built command takes it over).
  void Release();
  std::unique_ptr<vDrawRegistCommand> reg_;
};

// Stand-in object of a registered name whose command is not built yet: asked whether it may
// run, it writes "命令 <name> 尚未提供，未执行。" on the command line and "command not available"
// in the log and answers 0, so the framework does not run it and the caller sees a failure.
class CZAVPendingCmd : public vDrawBaseCmd {
 public:
  explicit CZAVPendingCmd(const CString& name) : pendingName_(name) {}
  int IsCommandValid() override;
  // Reached only by a direct call: refuses the same way.
  void Do() override { IsCommandValid(); }
  const CString& PendingName() const { return pendingName_; }

 private:
  CString pendingName_;
};

// Command-line text of a pending command.
CString PendingCommandMessage(const CString& name);

// What the library registered (live registrations only) and what it refused.
std::size_t LibraryCommandCount();
std::size_t RefusedCommandCount();
std::vector<CString> LibraryCommandNames();
// True when the name (any case) belongs to a command of the library that is not built yet.
bool IsPendingCommand(const CString& name);

}  // namespace zavreg

#define ZAV_COMMAND_DECLARE(Cls)            \
 public:                                    \
  static vDrawBaseCmd* Create();            \
  static void Dispatch(void* unused);       \
  static Cls*& GlobalInstance();

#define ZAV_COMMAND_DEFINE(Cls)                          \
  Cls*& Cls::GlobalInstance() {                          \
    static Cls* instance = nullptr;                      \
    return instance;                                     \
  }                                                      \
  vDrawBaseCmd* Cls::Create() {                          \
    Cls* cmd = new (std::nothrow) Cls();                 \
    if (!cmd) return nullptr;                            \
    GlobalInstance() = cmd;                              \
    cmd->SetExecFunc(&Cls::Dispatch);                    \
    return cmd;                                          \
  }                                                      \
  void Cls::Dispatch(void*) {                            \
    if (Cls* cmd = GlobalInstance()) cmd->Do();          \
  }

#define ZAV_COMMAND_DECLARE_FLAGGED(Cls) \
 public:                                 \
  static vDrawBaseCmd* Create();

#define ZAV_COMMAND_DEFINE_FLAGGED(Cls) \
  vDrawBaseCmd* Cls::Create() { return new (std::nothrow) Cls(); }

#define ZAV_REG_CONCAT2(a, b) a##b
#define ZAV_REG_CONCAT(a, b) ZAV_REG_CONCAT2(a, b)

#define ZAV_REGISTER_COMMAND(Cls, Name)                                                           \
  namespace {                                                                                     \
  const zavreg::CommandRegistration ZAV_REG_CONCAT(zav_cmdreg_, __LINE__)(CString(Name), Cls::Create()); \
  }

#define ZAV_REGISTER_COMMAND_FLAGS(Cls, Name, Flags)                                             \
  namespace {                                                                                     \
  const zavreg::CommandRegistration ZAV_REG_CONCAT(zav_cmdreg_, __LINE__)(CString(Name), Cls::Create(), \
                                                                          static_cast<short>(Flags)); \
  }

#define ZAV_REGISTER_PENDING_COMMAND(Name)                                                        \
  namespace {                                                                                     \
  const zavreg::CommandRegistration ZAV_REG_CONCAT(zav_cmdreg_, __LINE__)(                        \
      CString(Name), new (std::nothrow) zavreg::CZAVPendingCmd(CString(Name)));                   \
  }

#define ZAV_REGISTER_PENDING_COMMAND_FLAGS(Name, Flags)                                           \
  namespace {                                                                                     \
  const zavreg::CommandRegistration ZAV_REG_CONCAT(zav_cmdreg_, __LINE__)(                        \
      CString(Name), new (std::nothrow) zavreg::CZAVPendingCmd(CString(Name)), static_cast<short>(Flags)); \
  }
