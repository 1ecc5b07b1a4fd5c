#include "grid/edit/DataModelLookups.h"

#include <zavND/elements.h>
#include <zavND/project.h>

namespace {

template <class T>
T* FindTyped(zavND::CZavProj* project, int id) {
  if (!project || id == -1) return nullptr;
  return T::Cast(project->FindEnt(static_cast<zavND::IdNew>(id)));
}

}  // namespace

zavND::CZavData_Node* FindDataNode(zavND::CZavProj* project, int id) {
  return FindTyped<zavND::CZavData_Node>(project, id);
}

zavND::CZavData_Grid* FindDataGrid(zavND::CZavProj* project, int id) {
  return FindTyped<zavND::CZavData_Grid>(project, id);
}
