// The named typed look-ups of the project container: each is GetByIndex of its class.
#include "ModelProject.h"

#include "axis/ZAVAxis.h"
#include "defservices/ZAVCapSlabDefs.h"
#include "defservices/ZAVSlabJYDef.h"
#include "load/ZAVLoad.h"
#include "plao/ZAVPlao.h"

CZAVAxis3D* CModelProject::GetAxis3DByUid(int cadIndex) const { return GetByIndex<CZAVAxis3D>(cadIndex); }
CZAVPlao* CModelProject::GetPlaoByUid(int cadIndex) const { return GetByIndex<CZAVPlao>(cadIndex); }
CZAVHollowSlabDef* CModelProject::GetHollowSlabDefByIndex(int cadIndex) const {
  return GetByIndex<CZAVHollowSlabDef>(cadIndex);
}
CZAVLoad* CModelProject::GetLoadByIndex(int cadIndex) const { return GetByIndex<CZAVLoad>(cadIndex); }
CZAVSlabJYDef* CModelProject::GetSlabJYDefByIndex(int cadIndex) const {
  return GetByIndex<CZAVSlabJYDef>(cadIndex);
}
