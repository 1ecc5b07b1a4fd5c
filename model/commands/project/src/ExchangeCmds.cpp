// The model exchanged through the converter library "zavtransjws", loaded by name for each call
// and freed again. The converter is outside this system: without it (the default) each command
// says "the converter library zavtransjws: not available" and does only its own steps.
#include <string>

#include <cadfw.h>
#include <windows.h>
#include <win32/modules.h>
#include <zavshost.h>

#include "ProjectFiles.h"
#include "api/LoadCaseExports.h"
#include "api/zavModelApi.h"
#include "commands/CmdServices.h"
#include "commands/ZAVCmd.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "display/DisplayConfig.h"
#include "plugin/ProjectServices.h"
#include "registration/CommandRegistration.h"

namespace {

const wchar_t* const kConverter = L"zavtransjws.dll";

// One load of the converter: freed when it goes out of scope.
class Converter {
 public:
  Converter() : module_(LoadLibraryW(kConverter)) {
    if (!module_) zavcmd::LogNotAvailable(L"the converter library zavtransjws");
  }
  ~Converter() {
    if (module_) FreeLibrary(module_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool Loaded() const { return module_ != nullptr; }
  // Calls the entry without arguments when the library has it; a missing entry is said.
  void Call(const char* entry) const {
    if (!module_) return;
    if (FARPROC proc = GetProcAddress(module_, entry)) {
      reinterpret_cast<void (*)()>(proc)();
      return;
    }
    const std::string name = entry;
    zavcmd::LogNotAvailable((L"the converter entry " + std::wstring(name.begin(), name.end())).c_str());
  }

 private:
  HMODULE module_;
};

// Exports that stop without the converter before the data model is synchronised.
void ExportWhenLoaded(const char* entry) {
  Converter c;
  if (!c.Loaded()) return;
  SyncDataModel(1, 1);
  c.Call(entry);
}

class CZAVCmdExportzdbDefault : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdExportzdbDefault)
  void Do() override { ExportWhenLoaded("zavExportZdbDefault"); }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdExportzdbDefault)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdExportzdbDefault, L"zav_exportzdbdefault", 2)

class CZAVCmdExportzdb_dtlmodel : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdExportzdb_dtlmodel)
  void Do() override { ExportWhenLoaded("zavExportZdb_dtlmodel"); }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdExportzdb_dtlmodel)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdExportzdb_dtlmodel, L"zav_exportzdb_dtlmodel", 2)

class CZAVCmdExportzdb : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdExportzdb)
  void Do() override {
    // The export leaves the model as it found it: the data state the synchronisation or the
    // converter changed comes back.
    const int state = zavsvc::GetModuleDataState();
    {
      Converter c;
      SyncDataModel(1, 1);
      c.Call("zavExportZdb");
    }
    m4vInterfaceMgr::Regen();
    zavsvc::SetModuleDataState(state);
  }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdExportzdb)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdExportzdb, L"zav_exportzdb", 2)

class CZAVCmdExportjws : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdExportjws)
  void Do() override {
    Converter c;
    SyncDataModel(1, 1);
    c.Call("zavExportJws");
  }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdExportjws)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdExportjws, L"zav_exportjws", 2)

// The load layers after an import: no custom load case in force and, in the load module, dead
// loads shown, live loads hidden and the first layer of every custom case closed; in the slab
// module the slab layers open.
void ResetLoadLayersAfterImport() {
  SetCurLoadCaseId(0);
  switch (zavsvc::GetCurrentModule()) {
    case 4: {
      zavdisp::SetShowLoadDead(1);
      zavdisp::SetShowLoadLive(0);
      int count = 0;
      zavGetLoadGkCnt(&count);
      for (int i = 1; i <= count; ++i) {
        CString name;
        int number = 0, id = 0, category = 0;
        float gravity = 0;
        zavGetLoadGk(i, &name, &number, &id, &gravity, &category);
        SetKindLayerOpen(71, number, 1, 0);
      }
      m4vInterfaceMgr::Regen();
      break;
    }
    case 3:
      SetKindLayerOpen(65, 6, 1, 1);
      m4vInterfaceMgr::Regen();
      break;
    default:
      break;
  }
}

class CZAVCmdImportzdb : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdImportzdb)
  void Do() override {
    {
      Converter c;
      if (c.Loaded()) {
        // The work tree is never open in this host, so it is neither closed nor opened again.
        c.Call("zavImportZdb");
        m4vInterfaceMgr::RunCmdFromName(L"zoomall", 0, 0);
        m4vInterfaceMgr::RunCmdFromName(L"clearunvaliddata", 0, 0);
      }
    }
    ResetLoadLayersAfterImport();
  }
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdImportzdb)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdImportzdb, L"zav_importzdb", 2)

class CZAVCmdTransJws : public CZAVCmd {
  ZAV_COMMAND_DECLARE(CZAVCmdTransJws)
  void Do() override {
    if (!QLoadPlugIn(kConverter)) {
      zavcmd::LogNotAvailable(L"the converter library zavtransjws");
      return;
    }
    vDrawCmdAdministrator::RunCmdFromName(L"zav_transjwsex");
    QUnloadPlugIn(kConverter);
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdTransJws)
ZAV_REGISTER_COMMAND(CZAVCmdTransJws, L"zav_transjws")

class CZAVCmdReadJWS : public CZAVCmd {
  ZAV_COMMAND_DECLARE_FLAGGED(CZAVCmdReadJWS)
  void Do() override {}
};
ZAV_COMMAND_DEFINE_FLAGGED(CZAVCmdReadJWS)
ZAV_REGISTER_COMMAND_FLAGS(CZAVCmdReadJWS, L"zav_jws2zav", 2)

}  // namespace
