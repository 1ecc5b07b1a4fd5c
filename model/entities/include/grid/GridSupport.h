// Small services the grid line and the node share.
#pragma once

class CZAVEntity;

// The grid line's view of walls before the wall class is part of this library: the wall
// entity installs its sloping-wall test here. Without it every wall counts as plain.
void SetSlopingWallTest(bool (*test)(const CZAVEntity*));
bool IsSlopingWall(const CZAVEntity* wall);

// Whether the entity is in its standard storey's group of that kind (the "group number" of
// its block); false without a storey.
bool IsInStoreyGroup(const CZAVEntity* e, int kind);
