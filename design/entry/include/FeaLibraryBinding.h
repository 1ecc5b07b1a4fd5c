// Run-time binding of the outside libraries loaded by name: the finite-element results library
// zavfea64, the 3-D display library VtkBridge and the result converter KRT2ZAV of the general
// finite-element module. Only file names reach the loader (never a path from project data).
#pragma once
#include <map>

#include <windows.h>
#include <afxstr.h>
#include <zavfea.h>

struct FeaLibraryBinding {
  HMODULE m_hModule = nullptr;
  GetZAVFeaInterfaceExFn m_pGet = nullptr;
  ReleaseZAVFeaInterfaceFn m_pRelease = nullptr;
  FeaResultsInterface* m_pResults = nullptr;

  // "zavfea64.dll", or "zavfea64-%d.dll" for a version above 0.
  static CString FileName(int version);
  // Loads the library and asks it for an interface for the name.
  void Bind(const char* name, int version);
  // Close, release, free.
  void Release();
};

class VtkBridgeBinding {
 public:
  void Bind(char* buffer);
  void Release();
  void* GetInterface() const { return m_pInterface; }

 private:
  HMODULE m_hModule = nullptr;
  void* (*m_pGet)(char*) = nullptr;
  void (*m_pRelease)(void*) = nullptr;
  void* m_pInterface = nullptr;
};

class KRT2ZAVInterface {
 public:
  virtual ~KRT2ZAVInterface() = default;
  virtual bool IsModelReady() = 0;
  virtual bool ConvertResults() = 0;
  virtual void SetLoadCases(const std::map<int, CString>& cases) = 0;
  virtual void GetLoadCaseMap(std::map<int, int>& cases) = 0;
  virtual FeaResultReaderInterface* CreateReader() = 0;
  virtual bool LoadResults() = 0;
};

// The converter's interface, or null. A failure is remembered for the life of the process.
KRT2ZAVInterface* LoadKRT2ZAVInterface();
// Forgets the remembered state (tests only).
void ResetKRT2ZAVBindingForTests();
int KRT2ZAVErrorCode();

#include "KRTFeaResultReaderInterface.h"
