#include "win32/system.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <thread>

#include "win32/errors.h"

namespace {

std::atomic<zavplat::TickSource> g_tick{nullptr};
std::atomic<zavplat::ProcessorCountSource> g_processors{nullptr};
std::atomic<zavplat::GuidSource> g_guid{nullptr};
thread_local int t_comInits = 0;

GUID RandomGuid() {
  static std::mutex mutex;
  static std::mt19937_64 engine{std::random_device{}()};
  std::lock_guard<std::mutex> lock(mutex);
  std::uint64_t a = engine(), b = engine();
  GUID g;
  g.Data1 = static_cast<DWORD>(a >> 32);
  g.Data2 = static_cast<WORD>(a >> 16);
  g.Data3 = static_cast<WORD>((a & 0x0FFF) | 0x4000);  // version 4
  for (int i = 0; i < 8; ++i) g.Data4[i] = static_cast<BYTE>(b >> (8 * i));
  g.Data4[0] = static_cast<BYTE>((g.Data4[0] & 0x3F) | 0x80);  // variant 1
  return g;
}

}  // namespace

namespace zavplat {
void SetTickSource(TickSource source) { g_tick = source; }
void SetProcessorCountSource(ProcessorCountSource source) { g_processors = source; }
void SetGuidSource(GuidSource source) { g_guid = source; }

DWORD ProcessorCount() {
  if (auto s = g_processors.load()) return s();
  unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : n;
}
}  // namespace zavplat

ULONGLONG GetTickCount64() {
  if (auto s = g_tick.load()) return s();
  using namespace std::chrono;
  return static_cast<ULONGLONG>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

void GetSystemInfo(LPSYSTEM_INFO info) {
  if (!info) return;
  *info = SYSTEM_INFO{};
  info->wProcessorArchitecture = 9;  // x64
  info->dwPageSize = 4096;
  info->dwAllocationGranularity = 65536;
  info->dwNumberOfProcessors = zavplat::ProcessorCount();
  DWORD n = info->dwNumberOfProcessors;
  info->dwActiveProcessorMask = n >= 64 ? ~DWORD_PTR{0} : ((DWORD_PTR{1} << n) - 1);
  info->dwProcessorType = 8664;
}

void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

HRESULT CoInitialize(LPVOID reserved) { return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED); }

HRESULT CoInitializeEx(LPVOID, DWORD) { return t_comInits++ == 0 ? S_OK : S_FALSE; }

void CoUninitialize() {
  if (t_comInits > 0) --t_comInits;
}

HRESULT CoCreateGuid(GUID* guid) {
  if (!guid) return static_cast<HRESULT>(0x80070057);
  auto s = g_guid.load();
  *guid = s ? s() : RandomGuid();
  return S_OK;
}
