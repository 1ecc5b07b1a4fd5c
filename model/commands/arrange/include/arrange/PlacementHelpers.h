// Small helpers the placement routines share: whether a load definition fits on a member,
// where an opening lies on its grid line, the side of a picked point to a wall's line, and a
// load by unique id.
#pragma once
#include <cadfw.h>

class CZAVEntity;
class CZAVLoad;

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
