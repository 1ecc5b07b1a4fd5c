#include "core/StoreyCreators.h"

#include <zavND/storey.h>

#include "ZAVBzcInfo.h"
#include "core/EntityFactory.h"

CZAVBzcInfo* AddBzcInfoFromData(const zavND::CZavData_Base* data, int add) {
  const auto* d = zavND::CZavData_Bzc::Cast(data);
  if (!d) return nullptr;
  int params[CZAVBzcInfo::kParams] = {};
  std::copy(d->GetDataVect(), d->GetDataVect() + CZAVBzcInfo::kParams, params);
  CZAVBzcInfo* bzc = NewBzcInfo(d->GetID(), d->GetDead(), d->GetLive(), params, add);
  if (!bzc) return nullptr;
  const bool opened = !CZAVEntity::IsBlockOpenForWrite(bzc) && bzc->OpenforWrite();
  bzc->GetDataRef() = d->GetDataRef();
  bzc->SetAssembled(d->GetBuild());
  if (opened) bzc->Close();
  return bzc;
}
