// Acting on a generic entity by its kind code: the class test a kind names and the data-model
// object of an entity. Classes that convert to the data model register their converter.
#pragma once

class m4vDbBlock;
namespace zavND {
class CZavData_Base;
}

// Group 1 placed elements, group 2 definitions; slabs, skins, strengthening, mid-slabs, rafts,
// axes, grid lines and nodes pass in either group. A placed element must also report the kind
// (a secondary beam is kind 14, not 12). Classes not built yet pass no test.
bool IsBlockOfKind(const m4vDbBlock* block, int group, int kind);

// Fills data (or creates the object when data is null) from the block; null when it fails.
using DataModelConverter = zavND::CZavData_Base* (*)(const m4vDbBlock* block, zavND::CZavData_Base* data);
// floor: the converter of a storey kind (-5, -4); else of a placed-element kind.
void RegisterDataModelConverter(int kind, bool floor, DataModelConverter converter);
// With the floor flag only kinds -5 and -4 convert, without it only the placed-element kinds;
// a kind whose class is not built yet logs "not available" and gives null.
zavND::CZavData_Base* EntityToDataModel(const m4vDbBlock* block, zavND::CZavData_Base* data, bool floor);
