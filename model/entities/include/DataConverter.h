// The converter that an entity class registers for EntityToDataModel: its own ToDataModel,
// into a given object only when that object is of the matching data-model class.
#pragma once
#include "base/KindDispatch.h"

template <class Entity, class Data>
zavND::CZavData_Base* ConvertEntityToData(const m4vDbBlock* block, zavND::CZavData_Base* data) {
  const Entity* e = Entity::Cast(block);
  if (!e) return nullptr;
  auto* target = data ? dynamic_cast<Data*>(data) : nullptr;
  if (data && !target) return nullptr;
  return e->ToDataModel(target);
}
