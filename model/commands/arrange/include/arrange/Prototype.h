// The prototype entity of a placement run: one entity of the member kind, not in the model,
// whose definition and placement values every placed member copies; and the placement
// routines that put a copy of it on a picked node or grid line.
#pragma once
#include <vector>

#include <m4vGeo.h>

class CZAVEntity;
class CZAVGrid;
class CZAVNode;

extern CZAVEntity* g_prototypeEntity;

// Kinds with a prototype here: 1 wall, 11 column, 12 beam, 21 wall opening. Any other kind
// leaves no prototype (and says so on the transcript). Replaces a previous prototype.
CZAVEntity* CreatePrototypeEntity(int kind, int show);
void DestroyPrototypeEntity();

// Places the prototype at a picked entity (a node, column, grid line or a member on a grid
// line). pick: the single picked point, null for window picks. 1 when something was placed or
// updated. A prototype without definition places nothing.
int PlacePrototypeAt(CZAVEntity* target, const m4vPoint3d* pick);

// Column at a node: an existing column there takes the prototype's values, else a new one.
int PlaceColumnAtNode(CZAVNode* node);
// Beam on a grid line: beams whose height bands overlap (level prototype) or whose end
// elevations are equal (sloping) take the values; else a new beam.
int PlaceBeamOnGrid(CZAVGrid* grid, const m4vPoint3d* pick);
// Wall on a grid line: refused (with a message) when the top lies at or below the storey's
// bottom; a wall of the same slope kind takes the values; else a new wall.
int PlaceWallOnGrid(CZAVGrid* grid, const m4vPoint3d* pick);
// Wall opening on a grid line with a wall.
int PlaceWindowOnGrid(CZAVGrid* grid);
