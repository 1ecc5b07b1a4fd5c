// Creator and registrar of columns (kind 11) on nodes (see EntityFactory.h for the pattern).
#pragma once

class CZAVBzcInfo;
class CZAVNode;
class CZAVColumn;

// node may be null (node index -1). Without add the column is only constructed.
CZAVColumn* AddColumn(CZAVBzcInfo* floor, int id, int defIndex, CZAVNode* node, int ex, int ey, int ez, double ag,
                      int add);
// id 0: a new ID from the counter. Shown by the column display switch; then database, the
// node's connected list, the storey's column group, the ID index.
CZAVColumn* RegisterNewColumn(CZAVBzcInfo* floor, CZAVNode* node, int id, CZAVColumn* column);

namespace zavND {
class CZavData_Column;
}
// A column at the node from a data-model column record: definition, eccentricities, bottom
// elevation and angle through AddColumn (add 1), then the cap and foot definitions by their
// recorded CAD indexes. Null without floor or record.
CZAVColumn* AddColumnFromData(CZAVBzcInfo* floor, CZAVNode* node, int id, const zavND::CZavData_Column* record);
