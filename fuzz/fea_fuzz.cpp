// A results file of any bytes ("<job>.results.json"): read or refused, and every table that it
// claims answers within its own counts.
#include <cstddef>
#include <cstdint>

#include <win32/modules.h>
#include <zavfea.h>

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FeaResultsInterface* results = [] {
    zavplat::RegisterFeaModule();
    HMODULE m = LoadLibraryW(L"zavfea64.dll");
    auto get = reinterpret_cast<GetZAVFeaInterfaceExFn>(GetProcAddress(m, "GetZAVFeaInterfaceEx"));
    return get("zavfuzz");
  }();
  zavfuzz::WriteInput("job.results.json", data, size);
  if (results->OpenFiles("job.dat", zavfuzz::Folder().c_str()) != 1) return 0;
  for (int i = 0; i < results->GetCaseCount() && i < 1024; ++i) {
    int number = 0;
    const char *keyword = nullptr, *name = nullptr;
    results->GetCase(i, number, keyword, name);
  }
  for (int set = 0; set < 2; ++set)
    for (int kind = 0; kind <= 9; ++kind)
      if (FeaResultReaderInterface* r = results->GetReader(set, kind)) {
        int modes = 0;
        double periods[64];
        r->GetEigenInfo(modes, periods, 64);
        r->GetMaxSeismicAngle();
        double disp[6];
        r->GetNodeDisp(1, 1, disp);
      }
  results->Close();
  return 0;
}
