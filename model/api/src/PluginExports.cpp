#include "api/PluginExports.h"

#include <host/host.h>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "plugin/PluginMessages.h"
#include "plugin/ProjectServices.h"
#include "plugin/ZAVCadApp.h"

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

}  // extern "C"

std::wstring DumpModelText() {
  std::wstring out;
  if (!g_pModelProject) return L"no project";
  out += L"project " + std::wstring(zavsvc::GetProjectFileName().GetString());
  out += L"\nmodule data state " + std::to_wstring(zavsvc::GetModuleDataState());
  CGlobalOtherInfo* info = g_pModelProject->GetInfoBlock();
  out += L"\ncurrent standard storey " + std::to_wstring(info ? info->GetCurrentBzcID() : 0);
  if (m4vDbGroup* g = g_pModelProject->GetGroupByKind(-4)) {
    for (const m4vUniqueID& uid : g->zIds()) {
      CZAVBzcInfo* b = g_pModelProject->GetById<CZAVBzcInfo>(uid);
      if (!b || b->isErased()) continue;
      out += L"\nstandard storey " + std::to_wstring(b->GetID()) + (b->IsSpace() ? L" spatial" : L"") +
             L" height " + std::to_wstring(b->GetHeight());
    }
  }
  return out;
}
