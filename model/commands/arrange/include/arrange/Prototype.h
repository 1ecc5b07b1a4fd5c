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
// Column angle from a reference grid line: 0 off, 1 on without a grid chosen yet, above 1 the
// model ID of the reference grid line.
extern int g_axisAngleRef;

// Kinds with a prototype here: 1 wall, 11 column, 12 beam, 21 wall opening, 62 cantilever slab
// (bound to the current standard storey). Any other kind leaves no prototype (and says so on
// the transcript). Replaces a previous prototype. show: the definition manager's bar is shown
// first.
CZAVEntity* CreatePrototypeEntity(int kind, int show);
void DestroyPrototypeEntity();
// The kind the prototype reports; 0 without one.
int GetPrototypeKind();
// Writes one placement value into the prototype by parameter number (the numbers the parameter
// dialog and the definition manager send): 22 the definition (index in *index, the integer
// value as its ID); then by kind, e.g. wall 16 EA, 17 EZ, 18 EZ1, 19 EZ2, 33 EX1, 36 EX2, 61 EA1,
// 110 EZ3 := EZ; column 7 EX, 8 EY, 9 EZ, 10 AG (real); beam 10 rotation (the integer value), 16
// offset, 18 and 19 end elevations; opening and cantilever slab 9 EZ, 20 EC. Offsets (16)
// beyond plus or minus 100000 are stored as 0. Other numbers do nothing.
void SetPrototypeParam(int param, int value, double real, const int* index);
// No prototype, open parameter dialog, definition-manager window or placement switch left
// behind (the host session's end; tests between cases).
void ResetPlacementState();

// Places the prototype at a picked entity (a node, column, grid line or a member on a grid
// line). pick: the single picked point, null for window picks. 1 when something was placed or
// updated. A prototype without definition places nothing.
// axisGrid: the grid line of an axis-mode pick (the column angle follows it).
int PlacePrototypeAt(CZAVEntity* target, const m4vPoint3d* pick, CZAVGrid* axisGrid = nullptr);

// Column at a node: a column there that stands in a natural storey takes the prototype's
// values; one that stands in none is replaced; else a new one. With a reference grid line
// (g_axisAngleRef, or axisGrid for a pick in axis mode) the angle follows it; an arc reference
// needs the picked point (refused without one). vertical: the "Vertical" value of tapered
// sections, null to leave it.
int PlaceColumnAtNode(CZAVNode* node, const m4vPoint3d* pick = nullptr, CZAVGrid* axisGrid = nullptr,
                      const int* vertical = nullptr);
// The column angle (degrees) at a node along a reference grid line; false for an arc without
// a picked point.
bool ColumnAngleOnGrid(const CZAVGrid* grid, double nx, double ny, const m4vPoint3d* pick, int ex, int ey,
                       double& ag);
// The "Vertical" property of tapered columns (inherit flag set).
void SetVerticalProperty(CZAVEntity* column, int value);
void RemoveVerticalProperty(CZAVEntity* column);
// Beam on a grid line: beams whose height bands overlap (level prototype) or whose end
// elevations are equal (sloping) take the values; else a new beam.
int PlaceBeamOnGrid(CZAVGrid* grid, const m4vPoint3d* pick);
// Wall on a grid line: refused (with a message) when the top lies at or below the storey's
// bottom; a wall of the same slope kind takes the values; else a new wall.
int PlaceWallOnGrid(CZAVGrid* grid, const m4vPoint3d* pick);
// Wall opening on a grid line with a wall.
int PlaceWindowOnGrid(CZAVGrid* grid);
// Cantilever slab on a grid line, on the side away from its room (or the picked point's side);
// an overlapping slab (same side, spans and heights meeting) takes the values instead; an
// undecided side places nothing.
int PlaceCantileverSlabOnGrid(CZAVGrid* grid, const m4vPoint3d* pick);
