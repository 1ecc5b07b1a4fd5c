// Small helpers the placement routines share: whether a load definition fits on a member,
// where an opening lies on its grid line, the side of a picked point to a wall's line, and a
// load by unique id.
#pragma once
#include <cadfw.h>

#include <vector>

class CZAVEntity;
class CZAVGrid;
class CZAVLoad;
class CZAVZrcInfo;

// 1 when the load definition (CAD index) fits on the member: a column always (when the
// definition exists); others by the length of their grid line against the shape's lengths
// (metres); shapes 75, 79, 80 only on walls.
int LoadFitsMember(const CZAVEntity* member, int loadDefIndex);
// Span of an opening of the definition (model ID) on the grid line (CAD index) at positioning
// value c (from the start when positive, back from the end when negative, centred when 0; a
// definition of width 0 takes the whole line). 0 to 0 when either is missing.
void GetWindowSpanOnGrid(int gridIndex, int windowDefId, int c, int& start, int& end);
// Side (+1 / -1) of the picked point to the line of the grid line (kind 1) with the CAD index;
// 9999 without point or grid line. Filler walls (169) are not built: 9999.
void GetPointSideOfWallLine(int index, int& side, const m4vPoint3d* pick, int kind);
CZAVLoad* GetLoadByUid(const m4vUniqueID& uid);

// Plan length of a grid line: a straight line's length, an arc's radius times its span.
double GridPlanLength(const CZAVGrid* g);
// Where a piece of width w lies on a line of length L at positioning value c (from the start
// when positive, back from the end when negative, centred when 0): whole millimetres.
void SpanOnLine(double L, int w, int c, int& start, int& end);
// Side (+1 / -1) to which a cantilever slab on the grid line (CAD index) projects: away from
// its one room (by the room's outline order; an arc grid line reverses it); the side of the
// picked point when the grid line has no room or only opened ones; 0 when undecided (rooms on
// both sides, three or more, or no point where one is needed).
void GetCantileverSide(int gridIndex, int& side, const m4vPoint3d* pick);
// Gives a room slab a hollow-slab definition (kind 66: the model ID in *value, -1 none) or a
// profiled steel-deck definition (kind 94: the CAD index in *value, -1 none; the slab's other
// deck data kept). Other kinds and non-slabs: nothing.
void ApplySlabDefinition(CZAVEntity* slab, int kind, const int* value);
// Natural storeys, in the project's order, that the span from level a to level b crosses
// (a < level + height and level < b after ordering a and b; empty when a equals b).
void GetZrcsCrossedBySpan(int a, int b, std::vector<CZAVZrcInfo*>& out);
