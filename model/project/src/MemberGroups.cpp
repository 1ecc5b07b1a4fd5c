// The project's member groups in the information block's data-element list.
#include <algorithm>

#include <GlobalOtherInfo.h>

#include "ExpDataGrp.h"
#include "ModelProject.h"
#include "core/ModelInput.h"

CExpData_Grp* CModelProject::AddMemberGroup(const CString& name) {
  if (!info_) return nullptr;
  EntityWriteScope write(info_);  // an undo step; the project changed
  auto* group = new CExpData_Grp(name);
  group->addRef();
  info_->GetExpData().push_back(group);
  return group;
}

void CModelProject::SetMemberGroups(const std::vector<zavND::clsGroupInfo>& records, int resolve, int remove) {
  if (!info_) return;
  EntityWriteScope write(info_);  // an undo step; the project changed
  if (remove) RemoveMemberGroups(nullptr);
  for (const auto& record : records) {
    auto* group = new CExpData_Grp(record);
    group->addRef();
    if (resolve) group->RestoreMembersFromLists();
    info_->GetExpData().push_back(group);
  }
}

void CModelProject::CollectMemberGroups(std::vector<CExpData_Grp*>& out) const {
  if (!info_) return;
  for (vDrawDataElement* e : info_->GetExpData())
    if (auto* g = CExpData_Grp::Cast(e)) out.push_back(g);
}

void CModelProject::GetMemberGroupInfos(std::vector<zavND::clsGroupInfo>& out) const {
  std::vector<CExpData_Grp*> groups;
  CollectMemberGroups(groups);
  for (const CExpData_Grp* g : groups) out.push_back(g->GetInfo());
}

bool CModelProject::RemoveMemberGroups(CExpData_Grp* group) {
  if (!info_) return false;
  auto& list = info_->GetExpData();
  auto matches = [group](vDrawDataElement* e) {
    CExpData_Grp* g = CExpData_Grp::Cast(e);
    return g && (!group || g == group);
  };
  if (std::none_of(list.begin(), list.end(), matches)) return false;
  EntityWriteScope write(info_);  // an undo step; the project changed
  for (auto it = list.begin(); it != list.end();) {
    if (matches(*it)) {
      (*it)->release();
      it = list.erase(it);
    } else {
      ++it;
    }
  }
  return true;
}
