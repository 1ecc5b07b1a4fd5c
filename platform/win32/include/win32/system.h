// Clock, processor count and COM start-up, each behind a source that tests can replace.
#pragma once
#include "win32/types.h"

namespace zavplat {
using TickSource = ULONGLONG (*)();
using ProcessorCountSource = DWORD (*)();
using GuidSource = GUID (*)();
// Null restores the default: milliseconds of the monotonic clock, the host's processor count,
// random (version 4) GUIDs.
void SetTickSource(TickSource source);
void SetProcessorCountSource(ProcessorCountSource source);
void SetGuidSource(GuidSource source);
DWORD ProcessorCount();
}  // namespace zavplat

struct SYSTEM_INFO {
  WORD wProcessorArchitecture;
  WORD wReserved;
  DWORD dwPageSize;
  LPVOID lpMinimumApplicationAddress;
  LPVOID lpMaximumApplicationAddress;
  DWORD_PTR dwActiveProcessorMask;
  DWORD dwNumberOfProcessors;
  DWORD dwProcessorType;
  DWORD dwAllocationGranularity;
  WORD wProcessorLevel;
  WORD wProcessorRevision;
};
using LPSYSTEM_INFO = SYSTEM_INFO*;

DWORD GetTickCount();  // the low 32 bits of GetTickCount64
ULONGLONG GetTickCount64();
void GetSystemInfo(LPSYSTEM_INFO info);
void Sleep(DWORD milliseconds);

#define COINIT_MULTITHREADED 0x0
#define COINIT_APARTMENTTHREADED 0x2
#define RPC_E_CHANGED_MODE static_cast<HRESULT>(0x80010106)
// Per thread: the first call gives S_OK, later ones S_FALSE; each needs its CoUninitialize.
HRESULT CoInitialize(LPVOID reserved);
HRESULT CoInitializeEx(LPVOID reserved, DWORD coInit);
void CoUninitialize();
HRESULT CoCreateGuid(GUID* guid);
