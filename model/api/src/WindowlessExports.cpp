// Project access for programs without a window: open and close a project without showing it,
// optionally with the model moved into the external block table.
#include <mutex>

#include <cadfw.h>
#include <zavND/project.h>
#include <zav_spara/zavspara.h>

#include "ModelProject.h"
#include "ProjectFiles.h"
#include "api/ModelAccess.h"
#include "api/ReadBuffers.h"
#include "api/zavModelApi.h"
#include "plugin/ProjectServices.h"
#include "plugin/Reactors.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The project path without ".zav" (a caller may pass the file name).
CString BasePath(const wchar_t* path) {
  CString base = path ? CString(path) : CString();
  if (base.GetLength() > 4 && base.Right(4).CompareNoCase(L".zav") == 0) base = base.Left(base.GetLength() - 4);
  return base;
}

// Nothing done here is tracked as a change of the model.
void BeginWindowlessOpen(const CString& base) {
  zavsvc::SetProjectFileName(base);
  UnregisterDbReactor();
}

// The next reader of the exported interface fills the read buffers again.
void MarkReadBuffersStale() {
  {
    std::lock_guard<std::recursive_mutex> guard(zavread::BufferLock());
    zavread::Buffers().storeys.kjb = 0;
  }
  zavSParaReload();
  ResetReadBzcNo();
}

}  // namespace

ZAV_EXPORT void zavOpenProject(const wchar_t* basePath) {
  const CString base = BasePath(basePath);
  BeginWindowlessOpen(base);
  if (OpenProjectFile(base, ModelProjectHolder::Global(), 0, 1)) MarkReadBuffersStale();
}

ZAV_EXPORT void zavOpenProjectWithoutScreen(const wchar_t* basePath) {
  const CString base = BasePath(basePath);
  BeginWindowlessOpen(base);
  if (!OpenProjectFile(base, ModelProjectHolder::Global(), 1, 0)) return;
  SyncDataModel(1, 1);
  MarkReadBuffersStale();
}

ZAV_EXPORT void zavOpenProjectWithoutScreenMoveZvb(const wchar_t* basePath) {
  const CString base = BasePath(basePath);
  BeginWindowlessOpen(base);
  if (m4vInterfaceMgr::GetExternBlockTable()) m4vInterfaceMgr::DeleteExternBlockTable();
  // The open merges P.zvb and writes P.zav before P.zvb goes. A project that cannot be read is
  // said by the open and nothing else happens: P.zvb is kept and nothing is moved.
  if (!OpenProjectFile(base, ModelProjectHolder::Global(), 1, 0)) return;
  MarkReadBuffersStale();
  m4vInterfaceMgr::MoveCurrentBlocktabletoExternBlocktable();
  AttachModelProject(ModelProjectHolder::Global(), 1);
  if (g_pModelProject) g_pModelProject->ConvertToDataModel(nullptr);
}

ZAV_EXPORT void zavCloseProjectWithoutScreen(const wchar_t*) {
  ReleaseModelProject(ModelProjectHolder::Global());
  ClearLayerCaches();
  m4vInterfaceMgr::Clear();
}

ZAV_EXPORT void zavCloseProjectWithoutScreenZvb(const wchar_t* basePath) {
  m4vInterfaceMgr::DeleteExternBlockTable();
  if (zavND::CZavProj* data = CModelProject::GetDataProj()) data->ClearAll();
  zavCloseProjectWithoutScreen(basePath);
}
