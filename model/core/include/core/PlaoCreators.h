// Creator of cantilever slabs (kind 62) on a grid line: see EntityFactory.h for the pattern.
#pragma once

class CZAVBzcInfo;
class CZAVPlao;

// The grid line is looked up by CAD index; with add: database, ID index, floor group, then the
// grid line lists the slab. (The overlap check of the placement commands is not part of it.)
CZAVPlao* AddPlao(CZAVBzcInfo* floor, int id, int defIndex, int gridIndex, int ec, int ez, int dr, int add);
