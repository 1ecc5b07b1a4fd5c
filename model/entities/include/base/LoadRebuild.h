// Loads of a host re-created from the load records that a data-model element lists.
#pragma once

class CZAVEntity;
namespace zavND {
class CZavData_Base;
}

// For each id of the element's load list with a load record in its data project: a new load
// (the record's load type and definition index, the host as element) on the host's standard
// storey, placed into the natural storeys and listed by the host. Nothing for an element
// without a project or without loads.
void AddLoadsFromDataRecords(CZAVEntity* host, const zavND::CZavData_Base* data);
