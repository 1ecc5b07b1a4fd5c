// The host's command manager for plug-ins built on it: the plug-in base class that the host
// enters through the plug-in's zavEntryPoint export, and the command functions.
#pragma once
#include <cstdint>

#include <windows.h>
#include <afxstr.h>

// Codes of PluginBase::EntryPoint; `data` points to a PluginEventArgs for the events that carry
// arguments (null otherwise).
enum PluginEntryCode : unsigned long {
  kPluginLoad = 1,
  kPluginInit = 2,
  kPluginRegisterCommands = 3,
  kPluginUnregisterCommands = 4,
  kPluginTerm = 5,
  kPluginUnload = 6,
  kPluginRibbonSwitchInquire = 10,  // first: current label, second: target label
  kPluginRibbonSwitchOut = 11,      // first: the label left
  kPluginRibbonSwitchIn = 12,       // first: the label left, second: the new label
};

struct PluginEventArgs {
  const wchar_t* first = nullptr;
  const wchar_t* second = nullptr;
  std::uint64_t w = 0;
  std::int64_t l = 0;
};

// zavPluginRegistry answers this when one of its pointers is null.
constexpr int kPluginRegistryBadPointer = 0x20000007;

class PluginBase {
 public:
  PluginBase() = default;
  virtual ~PluginBase() = default;
  // Dispatches an entry code to the operation below; unknown codes answer 0.
  virtual intptr_t EntryPoint(unsigned long code, void* data);
  virtual int OnLoad(std::uint64_t w, std::int64_t l) { (void)w; (void)l; return 0; }
  virtual int OnUnload() { return 0; }
  virtual int OnInit() { return 0; }
  virtual int OnTerm() { return 0; }
  virtual CString OnGetDescription() { return CString(); }
  virtual CString GetPluginName() { return CString(); }
  virtual void* GetPluginInstance() { return this; }
  virtual int GetPluginVersion() { return 0; }
  virtual int RegisterCommands() { return 0; }
  virtual int UnregisterCommands() { return 0; }
  virtual int OnRibbonSwitchInquire(const wchar_t* current, const wchar_t* target) { (void)current; (void)target; return 0; }
  virtual int OnRibbonSwitchOut(const wchar_t* label) { (void)label; return 0; }
  virtual int OnRibbonSwitchIn(const wchar_t* previous, const wchar_t* label) { (void)previous; (void)label; return 0; }
  virtual int OnFloorComboChanging() { return 0; }
  virtual int OnFloorComboChanged() { return 0; }
  virtual int SaveOnClose() { return 0; }
  virtual int OnRespondPluginEvent(int event, void* data) { (void)event; (void)data; return 0; }
  virtual int QueryStatus() { return 0; }
  virtual int OnCreatePackage() { return 0; }
  virtual HINSTANCE GetResourceInstance(unsigned short id) { (void)id; return nullptr; }
  virtual int RegisterUserWndClasses() { return 0; }
  virtual int OnProjectChanging() { return 0; }
  virtual int OnProjectChanged() { return 0; }
  virtual int OnProjectChangeCanceled() { return 0; }
  virtual int OnDocumentCreating() { return 0; }
  virtual int OnDocumentCreated() { return 0; }
  virtual int OnDocumentCreateCanceled() { return 0; }
  virtual int OnDocumentDestroying() { return 0; }
  virtual int OnDocumentDestroyed() { return 0; }
  virtual int OnDocumentSaving() { return 0; }
  virtual int OnDocumentSaved() { return 0; }
  virtual int OnDocumentToBeActive() { return 0; }
  virtual int OnDocumentToBeDeactive() { return 0; }
  virtual int OnDocumentActivated() { return 0; }
  virtual int OnDocumentBecameCurrent() { return 0; }
  virtual int OnProjectFileOpening() { return 0; }
  virtual int OnProjectFileCreating() { return 0; }
};

class CommandFunc {
 public:
  using Callback = void (*)();
  // A command of a plug-in's group, found as "name" and as "group_name", without case.
  // 1 when added, 0 when the name is taken or empty.
  static int AddCommand(const CString& group, const CString& name, Callback cb, unsigned flags,
                        const CString& description, void* reserved, int image, HINSTANCE resources);
  // Removes every command of the group; answers how many went.
  static int RemoveCmdGroup(const CString& group);
  // Runs a command of any module by name through the host's command bus and returns when it has
  // finished; 1 when a command ran.
  static int RunCommand(const CString& name);
  static bool IsScriptRunning();
  // Prints a line on the host's command line (transcript "cmdline").
  static void RefPrint(const CString& text, int newLine);
  // Cancels the pending interaction of the running command.
  static void AbortCurrentInteractive();
  // The folder of the host's plug-ins, ending with a separator.
  static CString GetModulePath();
  // A drawing setting: the value of `key` in the settings file `file` (a plain file name, such
  // as "DrawSet_Col.CSV") of the configuration folder (QGetAppDataPath). The file is GBK text,
  // one "KEY,VALUE" line per setting (further fields ignored); blanks around the fields and a
  // pair of quotation marks around the value are dropped. Empty when the file, the key or the value is missing, or when
  // `file` is not a plain file name.
  static CString GetDrawSet(const CString& file, const CString& key);
};

class GraphicFunc {
 public:
  // Empties the current model view of the host's drawing module (recorded).
  static void ClearCurrentMdl();
};
