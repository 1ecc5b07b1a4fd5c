// Command registry of the framework: static registrations (vDrawRegistCommand into
// vDrawBaseCmd::m_StrToCmdMap, a function-local static) and run-time commands
// (vDrawCmdAdministrator::AddCommand). Names are kept as registered and found without case;
// an unknown name does nothing. Running a command asks IsCommandValid first (0: not run),
// then calls Do(w, l), whose base form calls Do().
//
// Flags of a registration are kept and answered by flags(); the framework gives them no
// meaning of its own.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include <afxstr.h>

class vDrawBaseCmd;
class m4vFilterView;

using vDrawCmdExecFunc = void (*)(void*);

class vDrawBaseCmd {
 public:
  vDrawBaseCmd() = default;
  virtual ~vDrawBaseCmd() = default;
  virtual int IsCommandValid() { return 1; }
  virtual void Do(std::vector<CString>& args) { (void)args; Do(); }
  virtual void Do(std::uint64_t w, std::int64_t l) { (void)w; (void)l; Do(); }
  virtual void Do() {}
  virtual void Undo() {}
  virtual void Redo() {}
  virtual void FreeMemory() {}
  virtual CString groupName() const { return CString(); }
  virtual CString globalName() const { return name_; }
  virtual CString localName() const { return name_; }
  virtual short flags() const { return flags_; }
  virtual vDrawCmdExecFunc GETEXCFUNC() const { return exec_; }

  void SetExecFunc(vDrawCmdExecFunc f) { exec_ = f; }
  void zSetName(const CString& n) { name_ = n; }
  void zSetFlags(short f) { flags_ = f; }

  // The registry: name as registered -> command object.
  static std::map<CString, vDrawBaseCmd*>& m_StrToCmdMap;

 protected:
  vDrawCmdExecFunc exec_ = nullptr;
  CString name_;
  short flags_ = -1;
};

class vDrawRegistCommand {
 public:
  vDrawRegistCommand(CString name, vDrawBaseCmd* cmd);
  vDrawRegistCommand(CString name, vDrawBaseCmd* cmd, short flags);
  ~vDrawRegistCommand();

 private:
  CString name_;
};

class vDrawCmdAdministrator {
 public:
  using RunFunc = void (*)();
  using RunArgsFunc = void (*)(std::uint64_t, std::int64_t);
  // A run-time command; false when the name (without case) is taken.
  static bool AddCommand(const CString& name, RunFunc run, RunArgsFunc runArgs, RunFunc undo, RunFunc redo,
                         short flags);
  static bool RemoveCommand(const CString& name);
  static int RunCmdFromName(const CString& name, std::uint64_t w = 0, std::int64_t l = 0);
  static bool HasCommand(const CString& name);
  // Name of the running command (innermost), empty when none.
  static CString GetCurrentCmd();
};

// Command-editor reactor: told when commands start and end, and about in-place text edits.
class vDrawCmdEditorReactor {
 public:
  virtual ~vDrawCmdEditorReactor() = default;
  virtual CString getClassName() const { return L"vDrawCmdEditorReactor"; }
  virtual void commandWillStart(const CString& name) { (void)name; }
  virtual void CommandEnded(const CString& name) { (void)name; }
  virtual int TextEdited(int textId, const CString& newText, void* objects) { (void)textId; (void)newText; (void)objects; return 0; }
};

// Input-point monitors: the view's own mouse gestures while no command runs.
class vDrawCmdInputPointMonitor {
 public:
  virtual ~vDrawCmdInputPointMonitor() = default;
  virtual int monitorInputPoint(m4vFilterView* view, const double* point) { (void)view; (void)point; return 0; }
  virtual int monitorLButtonDblClick(m4vFilterView* view, const double* point) { (void)view; (void)point; return 0; }
  virtual int monitorRButtonClick(m4vFilterView* view, const double* point) { (void)view; (void)point; return 0; }
};

class vDrawCmdInputPointManager {
 public:
  void addPointMonitor(vDrawCmdInputPointMonitor* m);
  void removePointMonitor(vDrawCmdInputPointMonitor* m);
  const std::vector<vDrawCmdInputPointMonitor*>& monitors() const { return monitors_; }
  // Gesture 0 input point, 1 double click, 2 right click; answers the first non-zero result.
  int Dispatch(int gesture, const double* point);

 private:
  std::vector<vDrawCmdInputPointMonitor*> monitors_;
};

namespace zavplat {

struct RuntimeCommand {
  CString name;
  vDrawCmdAdministrator::RunFunc run = nullptr;
  vDrawCmdAdministrator::RunArgsFunc runArgs = nullptr;
  vDrawCmdAdministrator::RunFunc undo = nullptr;
  vDrawCmdAdministrator::RunFunc redo = nullptr;
  short flags = 0;
};

// Counts of what registered (static registrations, run-time commands).
std::size_t RegisteredCommandCount();
std::size_t RuntimeCommandCount();
vDrawBaseCmd* FindCommand(const CString& name);
const RuntimeCommand* FindRuntimeCommand(const CString& name);

// Names that neither table knows go to this fallback (the host's bus); true when it ran one.
using CommandFallback = std::function<bool(const CString& name, std::uint64_t w, std::int64_t l)>;
void SetCommandFallback(CommandFallback f);
// Called when a top-level command ends, however it ends (after its undo step closed).
void AddCommandEndListener(std::function<void(const CString& name)> f);
// Undo/redo of a named step reaches the run-time command of that name.
void NotifyStepUndone(const CString& step, bool redo);
// A validity test that refuses its command says why here ("not valid now: no project is open");
// running a command clears it first, and whoever ran it takes it when the command was refused.
void SetCommandRefusal(const CString& reason);
CString TakeCommandRefusal();

}  // namespace zavplat
