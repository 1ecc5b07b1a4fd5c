// Data-model objects of a project by id (the CAD index the copies of model entities keep as
// their id): null for -1, a missing object or an object of another type.
#pragma once

namespace zavND {
class CZavProj;
class CZavData_Node;
class CZavData_Grid;
}  // namespace zavND

zavND::CZavData_Node* FindDataNode(zavND::CZavProj* project, int id);
zavND::CZavData_Grid* FindDataGrid(zavND::CZavProj* project, int id);
