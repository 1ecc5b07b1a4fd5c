// Building the CAD model from a project of the building data model: the way back of the
// conversion (DataModelConversion). The data project's objects are created as CAD blocks
// through the entity factory; every reference between them travels as a CAD index, which the
// merge translates through its map from each data object's idNew to the block made for it.
#pragma once
#include <map>

#include "beam/ZAVBeam.h"  // CadIndexRemap

namespace zavND {
class CZavProj;
class CZavData_Base;
}  // namespace zavND
class CZAVBzcInfo;
class CZAVEntity;

namespace MERGE {

class CMergeProj : public CadIndexRemap {
 public:
  // mode 1: build the whole model of the current container from the source.
  CMergeProj(zavND::CZavProj* source, int mode);

  // Replaces the current container's definitions and storeys by the source's. Without fresh
  // ids every object keeps its data-model id (the project information, which carries the
  // highest id in use, comes first); with fresh ids every object gets a new id from the
  // project's counter and the project information is left alone. 0 without a source or in
  // another mode.
  int Run(bool freshIds = false);

  // The block made for a data object's idNew (the merge's id map).
  bool GetNewId(unsigned oldIndex, unsigned& newIndex) const override;
  int MappedCount() const { return static_cast<int>(map_.size()); }

 private:
  void CreateDefinitions();
  void CreateStoreys();
  void CreateStoreyMembers(const zavND::CZavData_Base* storeyData, CZAVBzcInfo* storey);
  // The id a created block takes: the data object's, or 0 for a fresh one.
  int IdFor(const zavND::CZavData_Base* data) const;
  void Record(const zavND::CZavData_Base* data, CZAVEntity* block);
  template <class T>
  T* Mapped(unsigned idNew) const;

  zavND::CZavProj* source_;
  int mode_;
  bool fresh_ = false;
  std::map<unsigned, unsigned> map_;
  std::map<int, CZAVBzcInfo*> storeyById_;  // data-model storey id -> storey made for it
};

}  // namespace MERGE
