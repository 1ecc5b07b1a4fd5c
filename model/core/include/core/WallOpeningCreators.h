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
class CZAVWallYMJ;
class CZAVWallYMJDef;
namespace zavND {
class CZavData_Base;
}
class CZAVColCapDef;

// Placement values in the wall's order: EA, EZ, EZ1, EZ2 (1 to 4), then EA1, EX1, EX2, EZ3 and
// the sloping flag (5 to 9); add is the ninth argument.
CZAVWall* AddWall(CZAVBzcInfo* floor, int id, int defIndex, CZAVGrid* grid, int ea, int ez, int ez1, int ez2,
                  int add, int ea1 = 0, int ex1 = 0, int ex2 = 0, int ez3 = 0, int sloping = 0);
// id 0: a new ID. Shown by the wall display switch; database, the grid's member list, the
// storey's wall group, the ID index.
CZAVWall* RegisterNewWall(CZAVBzcInfo* floor, CZAVGrid* grid, int id, CZAVWall* wall);

// A new wall from a data-model wall on the grid (new model ID), its properties merged, put into
// the data wall's precast component; null for another object.
CZAVWall* AddWallFromData(CZAVBzcInfo* floor, CZAVGrid* grid, const zavND::CZavData_Base* data);

// grid may be null (grid index -1, in no grid list). DR is stored with or without add.
CZAVWindow* AddWindow(CZAVBzcInfo* floor, int id, int defIndex, CZAVGrid* grid, int ec, int ez, int dr, int add);
CZAVWindow* RegisterNewWindow(CZAVBzcInfo* floor, CZAVGrid* grid, int id, CZAVWindow* window);

// A wall embedded part on a grid line (required); side +1 left face, -1 right face.
CZAVWallYMJ* AddWallYmj(CZAVBzcInfo* floor, int id, int defIndex, CZAVGrid* grid, int ec, int ez, int side, int add);
// Registers a made embedded part on the grid line as AddWallYmj does (id 0: a new ID).
CZAVWallYMJ* RegisterNewWallYmj(CZAVBzcInfo* floor, CZAVGrid* grid, int id, CZAVWallYMJ* part);
// Equal section (kind, sizes), material and custom name reuse a definition.
CZAVWallYMJDef* FindOrAddWallYmjDef(int kind, int width, int height, int depth, int material, int& id, int search,
                                    const CString& name = CString());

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
CZAVWallYMJ* GetYmjByUid(int cadIndex);
CZAVWallYMJDef* GetWallYmjDefByIndex(int cadIndex);
