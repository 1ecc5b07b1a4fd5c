// Factories of building data-model objects with the identifiers of their CAD blocks: idNew (the
// block's CAD index) and ID (its model id); placed elements also carry their storey's, and
// elements that refer to a definition (CZavData_App) the definition's CAD index and id.
#pragma once
#include <type_traits>

#include <zavND/zavND.h>

template <class T>
T* CreateDataDef(zavND::IdNew idNew, int id) {
  return new T(idNew, id);
}

template <class T>
T* CreateDataApp(const zavND::CZavData_Base* storey, zavND::IdNew idNew, int id, int defIndex, int defId) {
  const zavND::IdNew layerIdNew = storey ? storey->GetidNew() : zavND::kNoIdNew;
  const int layerId = storey ? storey->GetID() : -1;
  const zavND::IdNew defIdNew = defIndex < 0 ? zavND::kNoIdNew : static_cast<zavND::IdNew>(defIndex);
  T* data = nullptr;
  if constexpr (std::is_constructible_v<T, zavND::IdNew, int, zavND::IdNew, int, zavND::IdNew, int>) {
    data = new T(idNew, id, layerIdNew, layerId, defIdNew, defId);
  } else {
    data = new T(idNew, id, layerIdNew, layerId);
  }
  if constexpr (std::is_base_of_v<zavND::CZavData_App, T>) {
    data->SetDefidNew(defIdNew);
    data->SetDefID(defId);
  }
  return data;
}
