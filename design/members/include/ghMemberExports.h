// Exported queries of a designed member's values for other modules: its adjustment factors and
// its frame numbers, by floor, member type code and member number.
#pragma once
#include "ghExportRecords.h"

class ghComBase;

// The designed member of a floor by type code and number; null when there is none (the look-up
// of members by floor and number is not built yet: logged, null).
ghComBase* ghFindDesignMember(int floor, int type, int no);

extern "C" {
// 0 for a null record or a member not found; 1 untouched for a type code other than 1, 3, 5, 6,
// 7, 10, 12, 23; else the member's factors of the end or section and 1.
int dsnGetComAdjustCoe(int floor, int type, int no, int index, ghComAdjustCoe* out);
// The same for the member's frame numbers.
int dsnGetComProp(int floor, int type, int no, ghComPropOut* out);
}
