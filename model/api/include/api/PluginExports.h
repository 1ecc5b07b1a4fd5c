// The library's plain entry points for the host's plug-in loader, and the module data state
// that the host's stand-ins of other modules set.
#pragma once
#include <cstdint>

extern "C" {
int m4vDllMain(int arg);
int GetDllVersion(void);
intptr_t PlugInMessageProc(int message, void* first, void* second, intptr_t third);
void zavGetModuleDataState(int* value);
void zavSetModuleDataState(int value);
}

// Text of the model for the host's "dump model": project file, module data state, storeys and
// the current one.
#include <string>
std::wstring DumpModelText();
