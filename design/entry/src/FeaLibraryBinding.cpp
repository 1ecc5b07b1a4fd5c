#include "FeaLibraryBinding.h"

#include <afxstr.h>
#include <drwCmdMng.h>
#include <win32/errors.h>
#include <win32/modules.h>

#include "ghMethod.h"

CString FeaLibraryBinding::FileName(int version) {
  CString name = L"zavfea64.dll";
  if (version > 0) name.Format(L"zavfea64-%d.dll", version);
  return name;
}

void FeaLibraryBinding::Bind(const char* name, int version) {
  *this = FeaLibraryBinding{};
  m_hModule = LoadLibraryW(FileName(version).GetString());
  if (!m_hModule) return;
  m_pGet = reinterpret_cast<GetZAVFeaInterfaceExFn>(GetProcAddress(m_hModule, "GetZAVFeaInterfaceEx"));
  m_pRelease = reinterpret_cast<ReleaseZAVFeaInterfaceFn>(GetProcAddress(m_hModule, "ReleaseZAVFeaInterface"));
  if (m_pGet) m_pResults = m_pGet(name);
}

void FeaLibraryBinding::Release() {
  if (m_pResults) {
    m_pResults->Close();
    if (m_pRelease) m_pRelease(m_pResults);
  }
  if (m_hModule) FreeLibrary(m_hModule);
  *this = FeaLibraryBinding{};
}

void VtkBridgeBinding::Bind(char* buffer) {
  Release();
  m_hModule = LoadLibraryW(L"VtkBridge.dll");
  if (!m_hModule) return;
  m_pGet = reinterpret_cast<void* (*)(char*)>(GetProcAddress(m_hModule, "GetVtkBridgeInterface"));
  m_pRelease = reinterpret_cast<void (*)(void*)>(GetProcAddress(m_hModule, "ReleaseVtkBridgeInterface"));
  if (m_pGet) m_pInterface = m_pGet(buffer);
}

void VtkBridgeBinding::Release() {
  if (m_pInterface && m_pRelease) m_pRelease(m_pInterface);
  if (m_hModule) FreeLibrary(m_hModule);
  *this = VtkBridgeBinding{};
}

namespace {
struct KRTState {
  HMODULE module = nullptr;
  KRT2ZAVInterface* (*entry)() = nullptr;
  int error = 0;
};
KRTState& K() {
  static KRTState s;
  return s;
}
}  // namespace

KRT2ZAVInterface* LoadKRT2ZAVInterface() {
  KRTState& k = K();
  if (k.entry) return k.entry();
  if (k.error) return nullptr;
  if (!k.module) {
    const CString folder = CommandFunc::GetModulePath();
    if (folder.IsEmpty()) return nullptr;
    // Only the file name counts for the module registry; the folder is the host's own.
    k.module = LoadLibraryW(ghMethod::JoinPath(folder, L"KRT2ZAV.dll").GetString());
    if (!k.module) {
      k.error = static_cast<int>(GetLastError());
      if (!k.error) k.error = 1;
      return nullptr;
    }
  }
  k.entry = reinterpret_cast<KRT2ZAVInterface* (*)()>(GetProcAddress(k.module, "getKRT2ZAVInterface"));
  if (!k.entry) {
    if (!k.error) k.error = GetLastError() ? static_cast<int>(GetLastError()) : 1;
    FreeLibrary(k.module);
    k.module = nullptr;
    return nullptr;
  }
  return k.entry();
}

void ResetKRT2ZAVBindingForTests() { K() = KRTState{}; }
int KRT2ZAVErrorCode() { return K().error; }
