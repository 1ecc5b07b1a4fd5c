#include "ModelInputExports.h"

#include <cadfw.h>

#include "GlobalOtherInfo.h"
#include "LayerGJ.h"
#include "ModelProject.h"
#include "ProjectFiles.h"
#include "ZAVBzcInfo.h"
#include "ZAVNode.h"
#include "core/EntityFactory.h"
#include "core/ModelInput.h"
#include "api/ModelAccess.h"
#include "plugin/ProjectServices.h"

namespace {

constexpr int kMaxPath = 260;

m4vDataBase* g_bracketDb = nullptr;  // the model edit bracket, open while set

CGlobalOtherInfo* Info() { return g_pModelProject ? g_pModelProject->GetInfoBlock() : nullptr; }

CZAVBzcInfo* BzcByNo(int n) { return CZAVBzcInfo::Cast(GetProjectItemByNo(-4, n)); }


// Whether any member of the storey has a reference in the natural storey.
bool HasReferencesIn(CZAVBzcInfo* bzc, CZAVZrcInfo* zrc) {
  CLayerGJ* layer = bzc->GetLayerGJ();
  if (!layer) return false;
  int ids[CZAVBzcInfo::kGroupIds];
  bzc->GetGroupIdsAsInt(ids);
  std::vector<m4vDbInsert*> refs;
  layer->CollectReferencesInZrc(GetBlockIdIndex(zrc), ids, &refs);
  return !refs.empty();
}

}  // namespace

CZAVEntity* GetProjectItemByNo(int kind, int n) {
  m4vDbGroup* g = g_pModelProject ? g_pModelProject->GetGroupByKind(kind) : nullptr;
  if (!g || n < 1 || n > g->GetCount()) return nullptr;
  CZAVEntity* e = g_pModelProject->GetById<CZAVEntity>(g->GetAt(n - 1));
  return IsLiveBlock(e) ? e : nullptr;
}

CZAVBzcInfo* GetBzcById(int id) {
  return g_pModelProject ? CZAVBzcInfo::Cast(g_pModelProject->GetObjectById(id)) : nullptr;
}

bool IsEntityEditOpen() { return g_bracketDb != nullptr; }
m4vDataBase* BracketDatabase() { return g_bracketDb; }

// The bracket keeps the database it opened: a container rebuilt inside it (zavMoveDataToZVB)
// does not leave the framework's edit open on the old one.
void BeginEntityEdit() {
  if (g_bracketDb || !g_pModelProject || !g_pModelProject->GetDatabase()) return;
  g_bracketDb = g_pModelProject->GetDatabase();
  g_bracketDb->BeginEditEntity();
}

void EndEntityEdit() {
  if (!g_bracketDb) return;
  m4vDataBase* db = g_bracketDb;
  g_bracketDb = nullptr;
  db->EndEditEntity();
}

void zavOpenDatabase() { BeginEntityEdit(); }
void zavCloseDatabase() { EndEntityEdit(); }

void zavAddDataType(int mode) { SetModelInputMode(mode); }
void zavClearLayer() { ClearLayerCaches(); }
void zavClearAll() { ClearModelCaches(); }

void zavMoveDataToZVB() {
  if (!m4vInterfaceMgr::GetExternBlockTable()) return;
  zavClearAll();
  const bool opened = !IsEntityEditOpen();
  if (opened) BeginEntityEdit();
  RebindModelProject(1);
  if (opened) EndEntityEdit();
}

void zavGetLbzz(int* value) {
  if (value && Info()) *value = Info()->GetLbzz();
}

void zavSetLbzz(int value) {
  if (CGlobalOtherInfo* info = Info()) {
    EntityWriteScope w(info);
    info->SetLbzz(value);
  }
}

// Mend: an index outside the node group gives zeros instead of reading past it.
void zavNodcoo(int n, double* x, double* y, int* id) {
  if (x) *x = 0;
  if (y) *y = 0;
  if (id) *id = 0;
  CZAVBzcInfo* bzc = CModelProject::GetCurrentBzc();
  m4vDbGroup* nodes = bzc ? bzc->GetGroup(-1) : nullptr;
  if (!nodes || n < 1 || n > nodes->GetCount()) return;
  CZAVNode* node = g_pModelProject->GetById<CZAVNode>(nodes->GetAt(n - 1));
  if (!node) return;
  double z = 0;
  double nx = 0, ny = 0;
  node->GetXYEon(nx, ny, z);
  if (x) *x = nx;
  if (y) *y = ny;
  if (id) *id = node->GetID();
}

// Mend: the path is kept in a string; a path the platform's 260-character buffer would cut is
// refused instead of being truncated into another project's name.
bool NewProjectBasePath(const wchar_t* path, CString& base) {
  CString p = path ? CString(path) : CString();
  if (p.GetLength() >= kMaxPath) return false;
  if (p.GetLength() > 3 && p.Right(4) == L".zav") p = p.Left(p.GetLength() - 4);
  base = p;
  return true;
}

void zavNewProject(const wchar_t* path, int) {
  CString p;
  if (!NewProjectBasePath(path, p)) {
    DebugHook(L"zavNewProject: path too long");
    return;
  }
  m4vInterfaceMgr::CameraModelToFit(1);
  ResetLayerStates();
  zavsvc::SetProjectFileName(p);
  // The new container empties the working database (and sets the file version): the drawing
  // layer of kind 0 is made current in the new one.
  ResetModelProject(ModelProjectHolder::Global(), 0);
  GetOrCreateKindLayer(0, 0, 0);
  m4vInterfaceMgr::SetRenderSDK(0);
  m4vInterfaceMgr::SetCameraState(1);
}

void zavRestCadInfo() { SyncDataModel(1, 1); }

void zavAddBzcDef(int id, int height, const int* params, int) {
  if (!g_pModelProject) return;
  if (id == -1) {
    // Mend: without a standard storey there is nothing to take the loads from; AddSpaceBzc
    // refuses.
    if (!AddSpaceBzc()) DebugHook(L"标准层为空,zavAddBzcDef");
    return;
  }
  CZAVBzcInfo* bzc = AddBzcInfo(id, 5.0, 2.0, params, 0);
  if (!bzc) return;
  EntityWriteScope w(bzc);
  bzc->SetHeight(height);
}

void zavSetBzcDef(int number, const int* params) {
  CZAVBzcInfo* bzc = BzcByNo(number);
  if (!bzc || !params) return;
  EntityWriteScope w(bzc);
  bzc->SetFloorParams(params);
}

void zavSetBzcLoad(int number, double dead, double live) {
  CZAVBzcInfo* bzc = BzcByNo(number);
  if (!bzc) return DebugHook(L"标准层为空,zavSetBzcLoad");
  EntityWriteScope w(bzc);
  bzc->SetDeadLive(dead, live);
}

void zavSetCurrentBzc(int number) {
  CZAVBzcInfo* bzc = BzcByNo(number);
  if (!bzc) return DebugHook(L"标准层为空,zavSetCurrentBzc");
  g_pModelProject->SetCurrentBzcId(bzc->GetID());
}

void zavAddZrcDef(int id, int bzcNumber, int height, int level, const wchar_t* name) {
  CZAVBzcInfo* bzc = BzcByNo(bzcNumber);
  if (!bzc) return DebugHook(L"标准层为空,zavAddZrcDef");
  const CString zrcName = name ? CString(name) : CString();
  const int reduce = bzc->GetLLReduce() != 0 ? 1 : 0;
  CZAVZrcInfo* lowest = bzc->GetLowestZrc();
  // The default natural storey "0" of a new standard storey is used once.
  if (lowest && lowest->GetZrcName() == L"0" && !HasReferencesIn(bzc, lowest)) {
    {
      EntityWriteScope w(lowest);
      lowest->SetData(bzc->GetID(), height, level, reduce, NormaliseNewId(id), zrcName);
      lowest->SetFloorIndex(GetBlockIdIndex(bzc));
    }
    AppendBlockToGroup(g_pModelProject->GetGroupByKind(-5), lowest);
    g_pModelProject->IndexObject(lowest->GetID(), lowest);
    EntityWriteScope w(bzc);
    bzc->SetAssembled(1);
    bzc->SetHeight(height);
    return;
  }
  AddZrcInfo(bzc, id, height, level, reduce, zrcName, 1);
}

void zavAddZrcDefEx(int id, int bzcId, int level, const wchar_t* name) {
  CZAVBzcInfo* bzc = GetBzcById(bzcId);
  if (!bzc) return DebugHook(L"标准层为空,zavAddZrcDefEx");
  AddZrcInfo(bzc, id, bzc->GetHeight(), level, bzc->GetLLReduce(), name ? CString(name) : CString(), 1);
}

void zavSetZrcsBzc(int zrcNumber, int bzcNumber) {
  CZAVZrcInfo* zrc = CZAVZrcInfo::Cast(GetProjectItemByNo(-5, zrcNumber));
  if (!zrc) return DebugHook(L"自然层为空,zavSetZrcsBzc");
  CZAVBzcInfo* bzc = BzcByNo(bzcNumber);
  if (!bzc) return DebugHook(L"标准层为空,zavSetZrcsBzc");
  int height = 0, level = 0;
  zrc->GetHeightLevel(height, level);
  EntityWriteScope w(zrc);
  zrc->SetBzcID(bzc->GetID());
  zrc->SetFloorIndex(GetBlockIdIndex(bzc));
  zrc->SetHeightLevel(bzc->GetHeight(), level);
}

void zavAddLayerInsert(int, int id, int) {
  CZAVEntity* e = g_pModelProject ? g_pModelProject->GetObjectById(id) : nullptr;
  if (CZAVBzcInfo* bzc = CZAVBzcInfo::Cast(e)) {
    PlaceBzcMembersInZrc(bzc, nullptr);
  } else if (CZAVZrcInfo* z = CZAVZrcInfo::Cast(e)) {
    CZAVBzcInfo* owner = g_pModelProject->GetByIndex<CZAVBzcInfo>(z->GetFloorIndex());
    if (!owner) return DebugHook(L"标准层为空,zavAddLayerInsert");
    PlaceBzcMembersInZrc(owner, z);
  }
}

void PlaceBzcMembersInZrc(CZAVBzcInfo* bzc, CZAVZrcInfo* zrc) {
  if (!bzc) return;
  if (zrc) return AssembleZrcFromBzc(bzc, zrc);
  std::vector<CZAVZrcInfo*> zrcs;
  bzc->GetZrcList(zrcs);
  for (CZAVZrcInfo* z : zrcs) AssembleZrcFromBzc(bzc, z);
}

void zavCreatePureDataFJG(zavND::CZavProj* target) {
  if (target && g_pModelProject) g_pModelProject->ConvertToDataModel(target);
}
