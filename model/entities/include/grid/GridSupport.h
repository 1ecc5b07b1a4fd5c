// Small services the grid line and the node share.
#pragma once

class CZAVEntity;

// The grid line's sloping-wall test: an installed test (tests and other wall kinds) decides;
// without one a CZAVWall answers its own sloping flag and any other block is plain.
void SetSlopingWallTest(bool (*test)(const CZAVEntity*));
bool IsSlopingWall(const CZAVEntity* wall);

// Whether the entity is in its standard storey's group of that kind (the "group number" of
// its block); false without a storey.
bool IsInStoreyGroup(const CZAVEntity* e, int kind);
