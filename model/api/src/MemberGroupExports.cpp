#include "api/MemberGroupExports.h"

#include <zavND/zavND.h>

#include "MergeProject.h"
#include "ModelProject.h"
#include "core/ModelInput.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

ZAV_EXPORT void zavSetGrpInfo(const std::vector<zavND::clsGroupInfo>* records, int replace) {
  if (!g_pModelProject || !records) return;
  EntityEditScope edit;
  g_pModelProject->SetMemberGroups(*records, 1, replace);
}

ZAV_EXPORT std::vector<zavND::clsGroupInfo>* zavGetGrpInfo(std::vector<zavND::clsGroupInfo>* out) {
  if (out && g_pModelProject) g_pModelProject->GetMemberGroupInfos(*out);
  return out;
}

ZAV_EXPORT void zavCreateProj(zavND::CZavProj* project) {
  if (!project || !g_pModelProject) return;
  EntityEditScope edit;
  MERGE::CMergeProj merge(project, 1);
  if (!merge.Run()) return;
  std::vector<zavND::clsGroupInfo> records;
  for (int i = 0; i < project->GetGrpCount(); ++i)
    if (const zavND::clsGroupInfo* g = project->GetGrp(i)) records.push_back(*g);
  g_pModelProject->SetMemberGroups(records, 1, 1);
}
