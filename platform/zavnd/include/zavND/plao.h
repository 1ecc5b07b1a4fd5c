// The cantilever slab of the data model and its definition.
#pragma once
#include <zavND/base.h>
#include <zavND/records/plao.h>

namespace zavND {

class CZavData_Plao : public CZavData_RecT<CZavData_Plao, clsAppPlao, CZavData_App, 62> {
 public:
  using CZavData_RecT::CZavData_RecT;
  ZAVND_DECLARE_CAST(CZavData_Plao)
  std::vector<IdNew>& GetLoadListRef() override { return rec_.LoadList; }
};

}  // namespace zavND
