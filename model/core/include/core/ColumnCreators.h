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
