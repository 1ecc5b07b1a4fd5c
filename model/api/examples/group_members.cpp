// Hands member groups to a saved project the way another module does, through the exported
// group interface: one group holding every placement of the members of a kind, then a save.
//
//     zav_group_members BASE NAME KIND      (BASE.zav; the group NAME; KIND e.g. 11 columns)
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <testkit/transcript.h>

#include "ModelProject.h"
#include "ProjectFiles.h"
#include "ZAVBzcInfo.h"
#include "api/MemberGroupExports.h"
#include "api/PluginExports.h"
#include "plugin/ProjectServices.h"
#include "project/ProjectCommands.h"

namespace {

CString Wide(const std::string& s) {
  std::wstring w(s.size() + 1, L'\0');
  const std::size_t n = std::mbstowcs(w.data(), s.c_str(), w.size());
  w.resize(n == static_cast<std::size_t>(-1) ? 0 : n);
  return CString(w.c_str());
}

int Fail() {
  std::fwprintf(stderr, L"%ls\n", zavplat::Transcript::Instance().Dump().c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s BASE NAME KIND\n", argv[0]);
    return 2;
  }
  std::setlocale(LC_ALL, "C.UTF-8");
  m4vDllMain(0);
  zavsvc::SetCurrentModule(1);  // the modelling module, where saving is allowed
  if (!OpenModelFile(Wide(std::string(argv[1]) + ".zav"), 1)) return Fail();
  const int kind = std::atoi(argv[3]);
  zavND::clsGroupInfo record;
  record.Name = Wide(argv[2]);
  for (CZAVBzcInfo* bzc : GetStandardStoreys())
    if (m4vDbGroup* g = bzc->GetGroup(kind))
      for (const m4vUniqueID& uid : g->zIds())
        if (CZAVEntity* e = g_pModelProject->GetById<CZAVEntity>(uid); IsLiveBlock(e)) record.List1.push_back(e->GetID());
  // No storey list: every placement of each member joins the group.
  const std::vector<zavND::clsGroupInfo> records = {record};
  zavSetGrpInfo(&records, 0);
  if (!SaveCurrentProject(0)) return Fail();
  std::printf("group with %d members written to %s.zav\n", static_cast<int>(record.List1.size()), argv[1]);
  return 0;
}
