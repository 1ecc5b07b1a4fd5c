// Writes the two-storey test model as a project file (the set-up of the C reader's test).
//
//     zav_write_two_storey BASE      (writes BASE.zav)
#include <cstdio>
#include <string>

#include <testkit/transcript.h>

#include "TwoStoreyModel.h"
#include "api/PluginExports.h"
#include "project/ProjectCommands.h"
#include "ProjectFiles.h"
#include "plugin/ProjectServices.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s BASE\n", argv[0]);
    return 2;
  }
  m4vDllMain(0);
  zavsvc::SetCurrentModule(1);  // the modelling module, where saving is allowed
  const std::string base = argv[1];
  CreateNewProject(CString(std::wstring(base.begin(), base.end()).c_str()), 0);
  zavtest::TwoStoreyModel model;
  model.Build();
  if (!SaveCurrentProject(0)) {
    std::fwprintf(stderr, L"%ls\n", zavplat::Transcript::Instance().Dump().c_str());
    return 1;
  }
  std::printf("written %s.zav\n", base.c_str());
  return 0;
}
