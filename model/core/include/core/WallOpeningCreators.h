// Creators and registrars of walls (kind 1) and wall openings (kind 21) on grid lines, the
// find-or-add creators of their definitions, and the typed look-ups of these kinds.
#pragma once
#include <afxstr.h>

class CZAVBzcInfo;
class CZAVGrid;
class CZAVWall;
class CZAVWallDef;
class CZAVWindow;
class CZAVWindowDef;
class CZAVZrcInfo;
class CZAVColCapDef;

// Placement values in the wall's order: EA, EZ, EZ1, EZ2 (1 to 4), then EA1, EX1, EX2, EZ3 and
// the sloping flag (5 to 9); add is the ninth argument.
CZAVWall* AddWall(CZAVBzcInfo* floor, int id, int defIndex, CZAVGrid* grid, int ea, int ez, int ez1, int ez2,
                  int add, int ea1 = 0, int ex1 = 0, int ex2 = 0, int ez3 = 0, int sloping = 0);
// id 0: a new ID. Shown by the wall display switch; database, the grid's member list, the
// storey's wall group, the ID index.
CZAVWall* RegisterNewWall(CZAVBzcInfo* floor, CZAVGrid* grid, int id, CZAVWall* wall);

// grid may be null (grid index -1, in no grid list). DR is stored with or without add.
CZAVWindow* AddWindow(CZAVBzcInfo* floor, int id, int defIndex, CZAVGrid* grid, int ec, int ez, int dr, int add);
CZAVWindow* RegisterNewWindow(CZAVBzcInfo* floor, CZAVGrid* grid, int id, CZAVWindow* window);

// With search: a definition of the group with the same values and custom name (without case)
// is reused; otherwise a new one (material 0 becomes 6 for walls).
CZAVWallDef* FindOrAddWallDef(int kind, int thickness, int t1, int material, int& id, int search,
                              const CString& name = CString());
CZAVWindowDef* FindOrAddWindowDef(int kind, int width, int height, int& id, int search,
                                  const CString& name = CString());

// Typed look-ups by CAD index in the current project (null for another kind or none).
CZAVWall* GetWallByUid(int cadIndex);
CZAVWindow* GetWindowByUid(int cadIndex);
CZAVZrcInfo* GetZrcByUid(int cadIndex);
CZAVColCapDef* GetColCapDefByIndex(int cadIndex);
