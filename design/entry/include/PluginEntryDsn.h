// The design library's door for the host: the application object, the one plug-in object, the
// command table of group "zavdesign" and the plain exports the host calls.
#pragma once
#include <afxstr.h>
#include <drwCmdMng.h>

class dsnInterfaceImp;

// The application object: owns the one design-result interface object.
class CZAVDESIGNApp {
 public:
  static CZAVDESIGNApp& Instance();
  // Creates the design-result interface object when none exists; TRUE in both cases.
  BOOL InitInstance();
  // Deletes it; answers 0.
  int ExitInstance();
  dsnInterfaceImp* InterfaceObject() const { return m_pInterface; }

 private:
  dsnInterfaceImp* m_pInterface = nullptr;
};

// Starts the library on the first call into any export (there is no library attach here).
void EnsureDesignStarted();

class PluginEntryDsn : public PluginBase {
 public:
  static PluginEntryDsn& Instance();
  ~PluginEntryDsn() override = default;
  int OnLoad(std::uint64_t w, std::int64_t l) override;
  int OnUnload() override;
  int OnInit() override;
  CString GetPluginName() override { return L"zavdesign"; }
  void* GetPluginInstance() override { return this; }
  int GetPluginVersion() override { return 20110101; }
  int RegisterCommands() override;
  int UnregisterCommands() override;
  int OnRibbonSwitchOut(const wchar_t* label) override;
  int OnRibbonSwitchIn(const wchar_t* previous, const wchar_t* label) override;
  int QueryStatus() override { return 0; }
  HINSTANCE GetResourceInstance(unsigned short id) override;
};

// One row of the command table. A command that is not built yet is registered as pending: the
// host refuses it and lists it so (its callback only says "not available" when called directly).
struct DsnCommand {
  const wchar_t* name;
  CommandFunc::Callback callback;
  bool built = true;
};
// The 23 commands in the order of registration.
const DsnCommand* DesignCommands(int& count);

extern "C" {
int zavPluginRegistry(int* version, int* flag, wchar_t** name);
intptr_t zavEntryPoint(unsigned long code, void* data);
int zavVMCL();
void dsnControl();
int dsnGetCodeKind();
int dsnGetLangKind();
int dsnExportDB();
}
