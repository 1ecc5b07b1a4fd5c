#include "api/ProjectPathExport.h"

#include <cwchar>

#include "plugin/ProjectServices.h"

extern "C" __attribute__((visibility("default"))) void zavGetPrjPath(wchar_t* buffer) {
  if (!buffer) return;
  buffer[0] = 0;
  const CString folder = zavsvc::GetProjectFolder();
  if (folder.IsEmpty()) return;
  const int n = folder.GetLength() < 1023 ? folder.GetLength() : 1023;
  std::wmemcpy(buffer, folder.GetString(), n);
  buffer[n] = 0;
}
