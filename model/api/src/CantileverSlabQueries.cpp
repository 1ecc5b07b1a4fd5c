// Cantilever-slab queries of the design library: a definition's type and values, and the
// thickness of a cantilever slab of the current standard storey.
#include <vector>

#include "api/CantileverSlabExports.h"
#include "api/ModelAccess.h"
#include "api/zavModelApi.h"
#include "plao/ZAVPlao.h"
#include "plao/ZAVPlaoDef.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

ZAV_EXPORT void zavGetPlaoDefPara(int id, int* type, std::vector<int>* values) {
  if (type) *type = 0;
  if (values) values->clear();
  CZAVEntity* e = GetModelBlockById(id);
  const CZAVPlaoDef* def = e && IsLiveBlock(e) ? CZAVPlaoDef::Cast(e) : nullptr;
  if (!def) return;
  if (type) *type = def->GetCategory();
  if (values) def->GetCategoryParams(*values);
}

ZAV_EXPORT void zavGetPlaoThick(int n, int* thick) {
  CZAVEntity* e = GetBzcMemberByNo(62, n);
  const CZAVPlao* slab = e && IsLiveBlock(e) ? CZAVPlao::Cast(e) : nullptr;
  if (thick) *thick = slab ? slab->GetThickness() : 0;
}
