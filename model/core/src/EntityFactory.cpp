#include "core/EntityFactory.h"

#include <cmath>
#include <cstdlib>

#include "GlobalOtherInfo.h"
#include "ModelProject.h"
#include "ZAVBzcInfo.h"
#include "ZAVGrid.h"
#include "ZAVInsert.h"
#include "ZAVNode.h"
#include "load/ZAVLoad.h"
#include "axis/ZAVAxis.h"
#include "core/ModelInput.h"
#include "display/DisplayConfig.h"
#include "slab/ZAVSlab.h"

namespace {

CModelProject* Project() { return g_pModelProject; }

void Register(CZAVBzcInfo* floor, CZAVEntity* e) {
  if (CModelProject* p = Project()) p->IndexObject(e->GetID(), e);
  if (floor) floor->AddEntity(e);
}

void AppendToProjectGroup(int kind, m4vDbBlock* block) {
  CModelProject* p = Project();
  if (p) AppendBlockToGroup(p->GetGroupByKind(kind), block);
}

// Integer custom property, replaced when present (names without case).
void SetIntPropertyInherited(CZAVEntity* e, const wchar_t* name, int value) {
  zavND::PropertyList& list = e->GetPropertiesRef();
  for (auto& prop : list) {
    if (prop.GetName().CompareNoCase(name) == 0) {
      prop.SetIntVal(value);
      prop.SetInherit(1);
      return;
    }
  }
  zavND::CProperty prop(CString(name), value);
  prop.SetInherit(1);
  list.push_back(prop);
}

int& CurrentLoadCase() {
  static int c = 0;
  return c;
}

// The kinds placed into natural storeys, in placement order.
constexpr int kAssemblyKinds[25] = {-1, -3, -2, 12, 1,  169, 14, 90, 13, 11,  71,  62,  65,
                                    21, 22, 87, 41, 81, 95,  98, 101, 103, 104, 106, 105};

void PrepareAssemblyLayers(int kind) {
  GetOrCreateKindLayer(kind, 0, 0);
  if (kind == 1) {
    GetOrCreateKindLayer(1, 6, 1);
    GetOrCreateKindLayer(1, 6, 2);
  } else if (kind == 169) {
    GetOrCreateKindLayer(169, 37, 1);
    GetOrCreateKindLayer(169, 37, 2);
    GetOrCreateKindLayer(169, 38, 1);
    GetOrCreateKindLayer(169, 38, 2);
  } else if (kind == -2) {
    GetOrCreateKindLayer(-2, 0, 1);
    GetOrCreateKindLayer(-2, -1, 1);
  }
}

// One reference of a block in a natural storey, stored with the natural storey's identity and
// entered in its reference list.
CZAVInsert* PlaceReference(CZAVZrcInfo* zrc, int kind, m4vDbBlock* block, const m4vUniqueID& layer,
                           const m4vMatrix3d& m) {
  CModelProject* p = Project();
  if (!p || !zrc || !block) return nullptr;
  CZAVInsert* ins = p->AddInsert(block, layer, m);
  if (!ins) return nullptr;
  // A load in a shown natural storey is shown when its case is (IsLoadReferenceShown).
  bool shown = zrc->GetShown() != 0;
  if (kind == 71)
    if (const CZAVLoad* load = CZAVLoad::Cast(block)) shown = shown && IsLoadReferenceShown(load->GetLoadCase());
  ins->Visible(shown);
  ins->SetZrcID(zrc->GetID());
  ins->SetZrcIndex(GetBlockIdIndex(zrc));
  zrc->AddSubID(GetInsertIdIndex(ins));
  return ins;
}

const int kDefaultFloorParams[30] = {9999, 100, 200, 15, 250, 250, 250, 2, 2, 0, 100, 100, 2, 0, 9999,
                                     0,    0,   0,   0,  0,   0,   0,   0, 1, 0, 0,   0,   0, 0, 0};

// The storey record's own parameter defaults.
const int kStandardFloorParams[30] = {9999, 100, 300, 15, 300, 300, 300, 3, 3, 50,  100, 200, 3, 0, 9999,
                                      250,  3,   3,   1,  1,   2,   235, 15, 1, 235, 235, 235, 235, 0, 0};

}  // namespace

m4vUniqueID AddToDatabase(m4vDbBlock* block) {
  CModelProject* p = Project();
  if (!p || !block) return m4vUniqueID::ERR;
  return p->AppendBlock(block);
}

int NormaliseNewId(int id) {
  CModelProject* p = Project();
  CGlobalOtherInfo* info = p ? p->GetInfoBlock() : nullptr;
  if (!info) {
    DebugHook(L"NormaliseNewId: no project information");
    return 0;
  }
  if (id > 0 && id <= info->GetMaxID()) {
    CZAVEntity* holder = p->GetObjectById(id);
    if (!holder || holder->isErased()) return id;
  }
  return info->NextID();
}

// ---------------------------------------------------------------- nodes, grids, axes

CZAVNode* AddNode(CZAVBzcInfo* floor, int id, double x, double y, int eon, int is3D, int add) {
  if (add) id = NormaliseNewId(id);
  const int floorId = floor ? floor->GetID() : -1;
  CZAVNode* node = is3D ? new CZAVNode3D(floorId, id, x, y, eon) : new CZAVNode(floorId, id, x, y, eon);
  if (!add) return node;
  node->SetFloorIndex(floor ? GetBlockIdIndex(floor) : -1);
  AddToDatabase(node);
  Register(floor, node);
  return node;
}

namespace {

void RegisterGrid(CZAVBzcInfo* floor, CZAVGrid* grid, CZAVNode* start, CZAVNode* end, CZAVNode* centre) {
  AddToDatabase(grid);
  const int idx = GetBlockIdIndex(grid);
  for (CZAVNode* n : {start, end, centre})
    if (n) n->AddConnectedID(idx);
  Register(floor, grid);
}

}  // namespace

CZAVGrid* AddGrid(CZAVBzcInfo* floor, int id, CZAVNode* start, CZAVNode* end, CZAVNode* centre, CZAVAxis* axis,
                  int add) {
  id = NormaliseNewId(id);
  const int axisId = axis ? axis->GetID() : 0;
  auto* grid = new CZAVGrid(id, axisId, floor, start, end, centre);
  if (!add) return grid;
  RegisterGrid(floor, grid, start, end, centre);
  if (axis) {
    grid->SetAxisidNew(GetBlockIdIndex(axis));
    EntityWriteScope w(axis);
    axis->AddGridID(GetBlockIdIndex(grid));
  }
  return grid;
}

CZAVGrid* FindOrAddGrid(CZAVBzcInfo* floor, int id, CZAVNode* start, CZAVNode* end, CZAVNode* centre, int add,
                        int search) {
  CModelProject* p = Project();
  if (!start || !end) return nullptr;
  const double d = GetNodeMergeDistance();
  double sx, sy, ex, ey;
  start->GetXY(sx, sy);
  end->GetXY(ex, ey);
  m4vDbGroup* grids = floor ? floor->GetGroup(-2) : nullptr;
  if (search && grids && p) {
    const int wantCentre = centre ? GetBlockIdIndex(centre) : -1;
    for (const m4vUniqueID& uid : grids->zIds()) {
      CZAVGrid* g = p->GetById<CZAVGrid>(uid);
      if (!g || g->isErased()) continue;
      // An arc and a straight line between the same nodes are different grid lines.
      if (g->GetCenidNew() != wantCentre) continue;
      CZAVNode* a = g->GetNode1();
      CZAVNode* b = g->GetNode2();
      if (!a || !b) continue;
      double ax, ay, bx, by;
      a->GetXY(ax, ay);
      b->GetXY(bx, by);
      const auto near = [d](double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2) < d; };
      if ((near(ax, ay, sx, sy) && near(bx, by, ex, ey)) || (near(ax, ay, ex, ey) && near(bx, by, sx, sy))) return g;
    }
  }
  id = NormaliseNewId(id);
  auto* grid = new CZAVGrid(id, 0, floor, start, end, centre);
  if (!add) return grid;
  RegisterGrid(floor, grid, start, end, centre);
  return grid;
}

CZAVAxis* AddAxis(CZAVBzcInfo* floor, int id, CZAVNode* first, CZAVNode* second, int arc, const CString& name) {
  id = NormaliseNewId(id);
  auto* axis = new CZAVAxis(id, floor, first, second, arc);
  axis->SetName(name);
  AddToDatabase(axis);
  Register(floor, axis);
  return axis;
}

CZAVAxis3D* AddAxis3D(CZAVBzcInfo* floor, int id, double x1, double y1, double z1, double x2, double y2, double z2,
                      int portalFrame) {
  if (!portalFrame && !(floor && floor->Is3DFloor())) return nullptr;
  id = NormaliseNewId(id);
  auto* axis = new CZAVAxis3D(id, floor, m4vPoint3d(x1, y1, z1), m4vPoint3d(x2, y2, z2));
  AddToDatabase(axis);
  Register(floor, axis);
  if (portalFrame) {
    SetIntPropertyInherited(axis, L"ZAV_MG", 1);
    SetIntPropertyInherited(axis, L"ZAV_MGCAL", 1);
  }
  return axis;
}

vDrawDbLine* NewTempLine(double x1, double y1, double z1, double x2, double y2, double z2) {
  GetOrCreateKindLayer(-65, -2, 0);
  return new vDrawDbLine(m4vPoint3d(x1, y1, z1), m4vPoint3d(x2, y2, z2));
}

m4vUniqueID CreateEntityInTable(vDrawDbEntity* entity, const m4vUniqueID& layer) {
  CModelProject* p = Project();
  m4vDbObjectTable* table = p ? p->GetEntityTable() : nullptr;
  if (!table) return m4vUniqueID::ERR;
  return table->CreateNewEntity(entity, layer);
}

m4vUniqueID CreateEntityInTable2(vDrawDbEntity* entity, const m4vUniqueID& layer) {
  return CreateEntityInTable(entity, layer);
}

// ---------------------------------------------------------------- slabs

CZAVSlab* AddSlab(CZAVBzcInfo* floor, int id, int gridCount, const int* gridIndices, int thick, int drop, int shape,
                  int add, int hollowDefIndex, int deckDefIndex, int linkGrids) {
  if (add) id = NormaliseNewId(id);
  auto* slab = new CZAVSlab(floor, id, gridCount, gridIndices, thick, drop, shape, hollowDefIndex, deckDefIndex);
  if (!add) return slab;
  return RegisterNewSlab(floor, id, slab, linkGrids);
}

CZAVSlab* RegisterNewSlab(CZAVBzcInfo* floor, int id, CZAVSlab* slab, int linkGrids) {
  if (!slab) return nullptr;
  if (id == 0) slab->SetID(NormaliseNewId(0));
  SetBlockShown(slab, GetKindShown(65) == 1);
  AddToDatabase(slab);
  Register(floor, slab);
  if (linkGrids) slab->AttachToGrids();
  return slab;
}

// ---------------------------------------------------------------- storeys

CZAVBzcInfo* NewBzcInfo(int id, double dead, double live, const int* params, int add) {
  CModelProject* p = Project();
  if (id != -1) id = NormaliseNewId(id);
  auto* bzc = new CZAVBzcInfo(id, dead, live, params ? params : kDefaultFloorParams);
  if (!add) return bzc;
  bzc->EnsureLayerGJ();
  AddToDatabase(bzc);
  if (p) p->IndexObject(bzc->GetID(), bzc);
  if (!params) {
    int standard[30];
    std::copy(std::begin(kStandardFloorParams), std::end(kStandardFloorParams), standard);
    if (p && p->GetProjectKind() == 5) {
      standard[1] = 150;
      standard[3] = 30;
      standard[22] = 30;
    }
    EntityWriteScope w(bzc);
    bzc->SetFloorParams(standard);
    bzc->SetHeight(3300);
  }
  AppendToProjectGroup(-4, bzc);
  // The space storey stays last in the group.
  CZAVBzcInfo* space = p ? p->GetSpaceBzc() : nullptr;
  m4vDbGroup* group = p ? p->GetGroupByKind(-4) : nullptr;
  if (space && group && space != bzc) {
    const int pos = group->Find(GetBlockIdIndex(space));
    if (pos >= 0 && pos != group->GetCount() - 1) {
      group->Erase(pos);
      if (CGlobalOtherInfo* info = p->GetInfoBlock()) info->SetModuleDataState(0);
      AppendToProjectGroup(-4, space);
    }
  }
  return bzc;
}

CZAVZrcInfo* NewDefaultZrc(CZAVBzcInfo* bzc) {
  if (!bzc) return nullptr;
  return AddZrcInfo(bzc, 0, bzc->GetHeight(), 0, 0, CString(L"0"), 0);
}

CZAVBzcInfo* AddBzcInfo(int id, double dead, double live, const int* params, int detach) {
  CZAVBzcInfo* bzc = NewBzcInfo(id, dead, live, params, 1);
  if (!bzc) return nullptr;
  if (detach) {
    EntityWriteScope w(bzc);
    bzc->SetHeight(0);
    bzc->SetFloorID(-1);
    bzc->SetID(-1);
  }
  NewDefaultZrc(bzc);
  return bzc;
}

CZAVBzcInfo* AddBzcInfoForZrc(int id, double dead, double live, const int* params, int zrcIndex) {
  CModelProject* p = Project();
  CZAVZrcInfo* zrc = p ? p->GetByIndex<CZAVZrcInfo>(zrcIndex) : nullptr;
  if (!zrc) return nullptr;
  CZAVBzcInfo* bzc = NewBzcInfo(id, dead, live, params, 1);
  {
    EntityWriteScope w(bzc);
    bzc->AddZrcID(zrcIndex);
    bzc->SetAssembled(1);
  }
  {
    EntityWriteScope w(zrc);
    zrc->AssignToBzc(bzc);
  }
  return bzc;
}

CZAVZrcInfo* AddZrcInfo(CZAVBzcInfo* bzc, int id, int height, int level, int llReduce, const CString& name,
                        int add) {
  CModelProject* p = Project();
  if (!bzc || !p) return nullptr;
  id = NormaliseNewId(id);
  auto* zrc = new CZAVZrcInfo(bzc, id, height, level, llReduce, name);
  AddToDatabase(zrc);
  p->IndexObject(zrc->GetID(), zrc);
  {
    EntityWriteScope w(bzc);
    bzc->AddZrcID(GetBlockIdIndex(zrc));
  }
  AssembleZrcFromBzc(bzc, zrc);
  if (add) AppendToProjectGroup(-5, zrc);
  return zrc;
}

m4vMatrix3d ZrcPlacementMatrix(const CZAVBzcInfo* bzc, const CZAVZrcInfo* zrc, int kind) {
  m4vMatrix3d m;
  if (!bzc || !zrc) return m;
  int hz = 0, lz = 0;
  zrc->GetHeightLevel(hz, lz);
  const int hs = bzc->GetHeight();
  if (kind == 12 || kind == 14 || kind == 95) {
    m.Translate(0, 0, static_cast<double>(hz) + lz - hs);
    return m;
  }
  const double f = hs != 0 ? static_cast<double>(hz) / hs : 1.0;
  m.Scale(1, 1, f).Translate(0, 0, lz);
  return m;
}

int IsLoadReferenceShown(int caseRef) {
  const int current = GetCurLoadCaseId();
  if (caseRef == 78) return 1;
  if (current != 0 && std::abs(caseRef) == std::abs(current)) return 1;
  return (caseRef % 2 == 1) ? zavdisp::IsShowLoadDead() : zavdisp::IsShowLoadLive();
}

void AssembleZrcFromBzc(CZAVBzcInfo* bzc, CZAVZrcInfo* zrc) {
  CModelProject* p = Project();
  if (!bzc || !zrc || !p) return;
  if (zrc->GetID() == 0) {
    EntityWriteScope w(zrc);
    zrc->SetID(NormaliseNewId(0));
  }
  m4vDbBlockTable* blocks = p->GetBlockTable();
  for (int kind : kAssemblyKinds) {
    PrepareAssemblyLayers(kind);
    const m4vUniqueID layer = GetOrCreateKindLayer(kind, 0, 0);
    m4vDbGroup* group = bzc->GetGroup(kind);
    if (!group || !blocks) continue;
    const m4vMatrix3d m = ZrcPlacementMatrix(bzc, zrc, kind);
    for (const m4vUniqueID& uid : group->zIds()) {
      m4vDbBlock* block = blocks->GetBlock(uid);
      if (!block || block->isErased()) continue;
      PlaceReference(zrc, kind, block, layer, m);
    }
  }
}

void InsertBlockIntoZrcs(CZAVBzcInfo* bzc, int kind, m4vDbBlock* block, std::vector<CZAVInsert*>* out) {
  CModelProject* p = Project();
  if (!bzc || !block || !p) return;
  const int savedMode = GetModelInputMode();
  SetModelInputMode(2);
  const CZAVEntity* ent = CZAVEntity::Cast(block);
  const m4vUniqueID layer = GetOrCreateKindLayer(kind, ent && ent->GetFloorID() == -1 ? -1 : 0, 0);
  const std::vector<zavND::IdNew> zrcs = bzc->GetZrcList();
  for (zavND::IdNew zi : zrcs) {
    CZAVZrcInfo* zrc = p->GetByIndex<CZAVZrcInfo>(static_cast<int>(zi));
    if (!zrc || zrc->isErased()) continue;
    const m4vMatrix3d saved = GetPlacementMatrix();
    SetPlacementMatrix(ZrcPlacementMatrix(bzc, zrc, kind));
    CZAVInsert* ins = PlaceReference(zrc, kind, block, layer, GetPlacementMatrix());
    SetPlacementMatrix(saved);
    if (ins && out) out->push_back(ins);
  }
  SetModelInputMode(savedMode);
}

CZAVInsert* InsertBlockIntoZrc(CZAVBzcInfo* bzc, CZAVZrcInfo* zrc, int kind, m4vDbBlock* block) {
  if (!bzc || !zrc || !block) return nullptr;
  const CZAVEntity* ent = CZAVEntity::Cast(block);
  const m4vUniqueID layer = GetOrCreateKindLayer(kind, ent && ent->GetFloorID() == -1 ? -1 : 0, 0);
  return PlaceReference(zrc, kind, block, layer, ZrcPlacementMatrix(bzc, zrc, kind));
}

int GetCurLoadCaseId() { return CurrentLoadCase(); }
void SetCurLoadCaseId(int id) { CurrentLoadCase() = id; }
