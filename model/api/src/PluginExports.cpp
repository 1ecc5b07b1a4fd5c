#include "api/PluginExports.h"

#include <cstddef>

#include "api/zavModelApi.h"

#include <host/host.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "plugin/PluginMessages.h"
#include "plugin/ProjectServices.h"
#include "plugin/ZAVCadApp.h"

// C callers describe the file of message 7 with the exported header's record.
static_assert(sizeof(ZavPluginFileRecord) == sizeof(PluginFileRecord) &&
                  offsetof(ZavPluginFileRecord, mode) == offsetof(PluginFileRecord, mode),
              "the exported file record matches the message's");

namespace {

void StartOnce() {
  static bool dumperSet = false;
  EnsureCadAppStarted();
  if (!dumperSet) {
    dumperSet = true;
    zavplat::host::SetModelDumper(DumpModelText);
  }
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int m4vDllMain(int arg) {
  StartOnce();
  return arg;
}

__attribute__((visibility("default"))) int GetDllVersion(void) {
  StartOnce();
  return kZavCadDllVersion;
}

__attribute__((visibility("default"))) intptr_t PlugInMessageProc(int message, void* first, void* second,
                                                                   intptr_t third) {
  StartOnce();
  return DispatchPluginMessage(message, first, second, third);
}

__attribute__((visibility("default"))) void zavGetModuleDataState(int* value) {
  if (value) *value = zavsvc::GetModuleDataState();
}

__attribute__((visibility("default"))) void zavSetModuleDataState(int value) { zavsvc::SetModuleDataState(value); }

// 1 while a project is open whose changes are not saved (zavs warns when a script stops then).
__attribute__((visibility("default"))) int zavIsProjectUnsaved(void) {
  return g_pModelProject && !zavsvc::GetProjectFileName().IsEmpty() && zavsvc::GetModuleDataState() < 100 ? 1 : 0;
}

}  // extern "C"

// DumpModelText (the engineer's page of "dump model") is in model/commands/project.
