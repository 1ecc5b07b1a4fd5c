// A standard storey made from its data-model counterpart (rebuild of a project from the data
// model): model ID, loads and floor parameters, then the whole record and the assembled flag.
#pragma once

class CZAVBzcInfo;
namespace zavND {
class CZavData_Base;
}

// Null for an object that is not a data-model standard storey.
CZAVBzcInfo* AddBzcInfoFromData(const zavND::CZavData_Base* data, int add);
