#include "core/WallOpeningCreators.h"

#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "base/EntityProperties.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "definitions/DefinitionFrame.h"
#include "defservices/ZAVCapSlabDefs.h"
#include "opening/ZAVWallYMJ.h"
#include "opening/ZAVWallYMJDef.h"
#include "opening/ZAVWindow.h"
#include "opening/ZAVWindowDef.h"
#include "wall/ZAVWall.h"
#include "wall/ZAVWallDef.h"

namespace {

// Shown by the kind's display switch; database, grid member list, storey group, ID index.
template <class T>
T* RegisterOnGrid(CZAVBzcInfo* floor, CZAVGrid* grid, int id, T* e, int kind) {
  if (!e) return nullptr;
  if (id == 0) e->SetID(NormaliseNewId(0));
  SetBlockShown(e, GetKindShown(kind) == 1);
  AddToDatabase(e);
  if (grid) {
    const bool opened = !CZAVEntity::IsBlockOpenForWrite(grid) && grid->OpenforWrite();
    grid->AddMemberID(GetBlockIdIndex(e));
    if (opened) grid->Close();
  }
  if (floor) floor->AddEntity(e);
  if (g_pModelProject) g_pModelProject->IndexObject(e->GetID(), e);
  return e;
}

// A definition of the group equal by the kind's rule and with the same known name.
template <class T, class Same>
T* FindDefinition(int kind, const CString& name, Same same) {
  m4vDbGroup* g = g_pModelProject ? g_pModelProject->GetGroupByKind(kind) : nullptr;
  if (!g) return nullptr;
  for (const m4vUniqueID& uid : g->zIds()) {
    T* d = g_pModelProject->GetById<T>(uid);
    if (d && IsLiveBlock(d) && zavdef::GetCustomName(d).CompareNoCase(name) == 0 && same(d)) return d;
  }
  return nullptr;
}

template <class T>
T* RegisterDefinition(int kind, T* def, const CString& name) {
  if (!name.IsEmpty()) def->GetPropertiesRef().push_back(zavND::CProperty(L"CustomName", name));
  g_pModelProject->IndexObject(def->GetID(), def);
  SetModelInputMode(1);
  AddToDatabase(def);
  AppendBlockToGroup(g_pModelProject->GetGroupByKind(kind), def);
  return def;
}

}  // namespace

CZAVWall* AddWall(CZAVBzcInfo* floor, int id, int defIndex, CZAVGrid* grid, int ea, int ez, int ez1, int ez2, int add,
                  int ea1, int ex1, int ex2, int ez3, int sloping) {
  if (add) id = NormaliseNewId(id);
  const CZAVWall::Placement p{ea, ez, ez1, ez2, sloping, ea1, ex1, ex2, ez3};
  auto* wall = new CZAVWall(floor, id, defIndex, grid ? GetBlockIdIndex(grid) : -1, p);
  if (!add) return wall;
  return RegisterNewWall(floor, grid, id, wall);
}

CZAVWall* RegisterNewWall(CZAVBzcInfo* floor, CZAVGrid* grid, int id, CZAVWall* wall) {
  return RegisterOnGrid(floor, grid, id, wall, 1);
}

CZAVWall* AddWallFromData(CZAVBzcInfo* floor, CZAVGrid* grid, const zavND::CZavData_Base* data) {
  const auto* d = zavND::CZavData_Wall::Cast(data);
  if (!d) return nullptr;
  const zavND::clsAppWall& r = d->GetDataRef();
  CZAVWall* wall = AddWall(floor, 0, static_cast<int>(d->GetDefidNew()), grid, r.EA, r.EZ, r.EZ1, r.EZ2, 1, r.EA1,
                           r.EX1, r.EX2, r.EZ3, r.Sloping);
  if (!wall) return nullptr;
  MergePropertiesFromData(wall, d);
  if (r.YZGJidNew != zavND::kNoIdNew) wall->AssignPrefab(static_cast<int>(r.YZGJidNew));
  return wall;
}

CZAVWindow* AddWindow(CZAVBzcInfo* floor, int id, int defIndex, CZAVGrid* grid, int ec, int ez, int dr, int add) {
  if (add) id = NormaliseNewId(id);
  auto* window = new CZAVWindow(floor, id, defIndex, grid ? GetBlockIdIndex(grid) : -1, ec, ez);
  window->SetDR(dr);
  if (!add) return window;
  return RegisterNewWindow(floor, grid, id, window);
}

CZAVWindow* RegisterNewWindow(CZAVBzcInfo* floor, CZAVGrid* grid, int id, CZAVWindow* window) {
  // The filler walls of the grid would take the opening in: filler walls are not built yet,
  // so a grid carries none.
  return RegisterOnGrid(floor, grid, id, window, 21);
}

CZAVWallDef* FindOrAddWallDef(int kind, int thickness, int t1, int material, int& id, int search,
                              const CString& name) {
  if (!g_pModelProject) return nullptr;
  if (material == 0) material = 6;
  if (search) {
    CZAVWallDef* found = FindDefinition<CZAVWallDef>(1, name, [&](const CZAVWallDef* d) {
      const auto& r = d->GetRecord();
      return r.kind == kind && r.B == thickness && r.V1 == t1 && r.GetMaterial() == (material < 0 ? -material : material);
    });
    if (found) {
      id = found->GetID();
      return found;
    }
  }
  id = NormaliseNewId(id);
  return RegisterDefinition(1, new CZAVWallDef(kind, thickness, t1, material, id), name);
}

CZAVWindowDef* FindOrAddWindowDef(int kind, int width, int height, int& id, int search, const CString& name) {
  if (!g_pModelProject) return nullptr;
  if (search) {
    CZAVWindowDef* found = FindDefinition<CZAVWindowDef>(21, name, [&](const CZAVWindowDef* d) {
      return d->GetSectionKind() == kind && d->GetWidth() == width && d->GetHeight() == height;
    });
    if (found) {
      id = found->GetID();
      return found;
    }
  }
  id = NormaliseNewId(id);
  return RegisterDefinition(21, new CZAVWindowDef(kind, width, height, id), name);
}

CZAVWall* GetWallByUid(int cadIndex) {
  return g_pModelProject ? g_pModelProject->GetByIndex<CZAVWall>(cadIndex) : nullptr;
}

CZAVWindow* GetWindowByUid(int cadIndex) {
  return g_pModelProject ? g_pModelProject->GetByIndex<CZAVWindow>(cadIndex) : nullptr;
}

CZAVZrcInfo* GetZrcByUid(int cadIndex) {
  return g_pModelProject ? g_pModelProject->GetByIndex<CZAVZrcInfo>(cadIndex) : nullptr;
}

CZAVColCapDef* GetColCapDefByIndex(int cadIndex) {
  return g_pModelProject ? g_pModelProject->GetByIndex<CZAVColCapDef>(cadIndex) : nullptr;
}

CZAVWallYMJ* AddWallYmj(CZAVBzcInfo* floor, int id, int defIndex, CZAVGrid* grid, int ec, int ez, int side, int add) {
  if (!grid) return nullptr;
  if (add) id = NormaliseNewId(id);
  auto* part = new CZAVWallYMJ(floor, id, defIndex, GetBlockIdIndex(grid), ec, ez, side);
  if (!add) return part;
  return RegisterOnGrid(floor, grid, id, part, 99);
}

CZAVWallYMJ* RegisterNewWallYmj(CZAVBzcInfo* floor, CZAVGrid* grid, int id, CZAVWallYMJ* part) {
  return RegisterOnGrid(floor, grid, id, part, 99);
}

CZAVWallYMJDef* FindOrAddWallYmjDef(int kind, int width, int height, int depth, int material, int& id, int search,
                                    const CString& name) {
  if (!g_pModelProject) return nullptr;
  if (search) {
    const CZAVWallYMJDef wanted(kind, width, height, depth, material, 0);
    CZAVWallYMJDef* found = FindDefinition<CZAVWallYMJDef>(99, name, [&](const CZAVWallYMJDef* d) {
      return d->IsSameSection(&wanted) && d->GetMaterial() == material;
    });
    if (found) {
      id = found->GetID();
      return found;
    }
  }
  id = NormaliseNewId(id);
  return RegisterDefinition(99, new CZAVWallYMJDef(kind, width, height, depth, material, id), name);
}

CZAVWallYMJ* GetYmjByUid(int cadIndex) {
  return g_pModelProject ? g_pModelProject->GetByIndex<CZAVWallYMJ>(cadIndex) : nullptr;
}

CZAVWallYMJDef* GetWallYmjDefByIndex(int cadIndex) {
  return g_pModelProject ? g_pModelProject->GetByIndex<CZAVWallYMJDef>(cadIndex) : nullptr;
}
