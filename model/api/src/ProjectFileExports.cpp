#include "api/ProjectFileExports.h"

#include <testkit/transcript.h>
#include <windows.h>
#include <zavND/zavND.h>

#include "ModelProject.h"
#include "ProjectFiles.h"
#include "api/ModelAccess.h"
#include "column/ZAVColumn.h"
#include "plugin/ProjectServices.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The converter of the exchange model file, found in the module registry by its file name.
constexpr const wchar_t* kZdbConverter = L"zavTransZDB.dll";
constexpr int kSerializeVersion = 146;

CString ProjectName() {
  wchar_t name[kPrjNameBuffer];
  int length = 0;
  zavGetPrjName(name, &length);
  return CString(name);
}

void WriteExchangeModelFile(const CString& projectName) {
  zavND::CZavProj* data = nullptr;
  zavND::GetProjPtr(data);
  HMODULE lib = LoadLibraryW(kZdbConverter);
  using ExportFn = int (*)(zavND::CZavProj*, CString, CString);
  auto fn = lib ? reinterpret_cast<ExportFn>(GetProcAddress(lib, "zav_ExportZDB")) : nullptr;
  if (fn && data) fn(data, projectName + L".zmd", projectName);
  if (lib) FreeLibrary(lib);
  // Never a silent gap: the exchange model file is not written, and the log says why.
  if (!fn) zavsvc::NotAvailable(L"exchange model file (.zmd): the converter zavTransZDB");
  else if (!data) zavsvc::NotAvailable(L"exchange model file (.zmd): no data-model project");
}

// Kinds that are foundations wherever they occur: raft, pile or anchor, foundation beam.
bool IsFoundationKind(int kind) { return kind == 101 || kind == 103 || kind == 104; }

}  // namespace

ZAV_EXPORT void zavOpenProjectToMem() {}
ZAV_EXPORT void zavCloseProjectInMem() {}
ZAV_EXPORT void zavSetNjb_F(void*, int) {}
ZAV_EXPORT void zavBakPrjFile() {}
ZAV_EXPORT void zavResPrjFile() {}

ZAV_EXPORT int zavGetPrjName(wchar_t* buffer, int* length) {
  const CString name = zavsvc::GetProjectFileName();
  int n = name.GetLength();
  if (n >= kPrjNameBuffer) {
    zavplat::Transcript::Instance().Record(L"log", L"project name longer than the name buffer: not passed on");
    n = 0;
  }
  if (buffer) {
    if (n) std::wmemcpy(buffer, name.GetString(), n);
    buffer[n] = 0;
  }
  if (length) *length = n;
  return n;
}

ZAV_EXPORT void zavSetPrjName(const wchar_t* path) { zavsvc::SetProjectFileName(CString(path ? path : L"")); }

ZAV_EXPORT void zavJzbzc(int, int) {
  const CString name = ProjectName();
  m4vInterfaceMgr::SetSpecialtyVersionNumberofSerialize(kSerializeVersion);
  // While the model is in the working database (the modelling modules) there is no external
  // block table to save; a table that cannot be written is an error naming the file.
  if (!m4vInterfaceMgr::GetExternDataBase())
    zavplat::Transcript::Instance().Record(L"log", L"external block table not in use: nothing saved");
  else if (!m4vInterfaceMgr::SaveExternBlockTable(name))
    zavplat::Transcript::Instance().Record(L"error", std::wstring(L"cannot save the external block table ") + name.GetString() +
                                                         L".zvb: " + m4vInterfaceMgr::GetLastFileError().GetString());
  if (!CModelProject::GetValidDataProj()) SyncDataModel(0, 1);
  WriteExchangeModelFile(name);
}

ZAV_EXPORT void zavSaveExternBlockTable() { zavJzbzc(0, 0); }

ZAV_EXPORT CModelProject* zavOpenExternBlockTable() {
  m4vInterfaceMgr::OpenExternBlockTable(ProjectName());
  return RebindModelProject(1);
}

ZAV_EXPORT void zavRestoreBzc(int bzcId) { SetCurrentBzcId(bzcId); }

ZAV_EXPORT int zavHaveJC() {
  m4vDataBase* db = m4vInterfaceMgr::GetWorkingDataBase();
  if (!db) return 0;
  m4vDbBlockTable* table = m4vInterfaceMgr::GetBlockTable();
  if (!zavsvc::IsModelModule() && m4vInterfaceMgr::GetExternBlockTable()) table = m4vInterfaceMgr::GetExternBlockTable();
  if (!table) return 0;
  for (m4vDbBlock* block : table->zAll()) {
    const CZAVEntity* e = CZAVEntity::Cast(block);
    if (!IsLiveBlock(e)) continue;
    if (IsFoundationKind(e->GetKind())) return 1;
    // A column stands on a footing through its footing link; footings are not built yet, so no
    // column of this model has one.
  }
  return 0;
}
