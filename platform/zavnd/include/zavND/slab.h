// The room slab of the data model.
#pragma once
#include <zavND/base.h>
#include <zavND/records/slab.h>

namespace zavND {

class CZavData_Slab : public CZavData_RecT<CZavData_Slab, clsAppSlab, CZavData_App_Base, 65> {
 public:
  using CZavData_RecT::CZavData_RecT;
  ZAVND_DECLARE_CAST(CZavData_Slab)

  std::vector<IdNew>& GetHoleListRef() { return rec_.HoleList; }
  std::vector<IdNew>& GetMemberListRef() { return rec_.MemberList; }
  std::vector<int>& GetGridIndicesRef() { return rec_.GridIndices; }
};

}  // namespace zavND
