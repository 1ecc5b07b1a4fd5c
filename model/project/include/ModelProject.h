// CModelProject: the in-memory index of the open project: the project-level groups by kind
// code, the project information block, an index from model ids to blocks and the bindings to
// the database's tables (to the external block and block-group tables while the model is held
// there). It owns only its id index; groups and blocks belong to the database.
#pragma once
#include <map>
#include <unordered_map>
#include <vector>

#include <cadfw.h>

#include "KindCodes.h"
#include "ZAVEntity.h"
#include <zavND/records/storey.h>

class CGlobalOtherInfo;
class CExpData_Grp;
class CZAVBzcInfo;
class CZAVZrcInfo;
class CZAVInsert;
class CZAVAxis3D;
class CZAVPlao;
class CZAVHollowSlabDef;
class CZAVLoad;
class CZAVSlabJYDef;
class CZAVJG;
class CZAVPetroDevice;
class jcEntDJDef;
class jcEntDaisDef;
class jcEntPSG;
class CZAVCrane;
class CZAVFillerWall;
class ZAVArchiFillWallDef;
class CZAVStair;
class jcEntPile;
class CZAVYZGJ;
class CZAVSkin;
class CZAVColFootDef;
class CZAVPrecastSlabDef;
namespace zavND {
class CZavProj;
}

class CModelProject {
 public:
  static constexpr int kGroupCount = 38;

  explicit CModelProject(int clearDataModel = 0);
  ~CModelProject();
  CModelProject(const CModelProject&) = delete;
  CModelProject& operator=(const CModelProject&) = delete;

  // --- binding and release ---
  // Binds to the working database; while an external block table is open, its block table and
  // the external block-group table stand in for the database's, and there is no entity table.
  void BindDatabase();
  // The block-group table in force: the external one while an external block table is open,
  // else the working database's (null without one).
  static m4vDbBlockGroupTable* CurrentBlockGroupTable();
  // Takes the project information block of the bound block table (the last live one; the
  // global one only when no table is bound).
  CGlobalOtherInfo* AttachInfoBlock();
  // The last live project information block of a block table; null when it holds none.
  static CGlobalOtherInfo* FindInfoBlock(const m4vDbBlockTable* table);
  void Clear();
  void Close() { Clear(); }
  void OnUndoRedo() {}
  void ClearPointers();

  // --- project groups (also the new-project objects) ---
  void CreateDefaultObjects(int withInfo);
  void NameGroups();
  void RegisterGroups();
  void LoadGroups();
  void BindBzcCollections();
  void SetGroupRemoveBehaviour();
  // 1 when every entry of every project group names a live block; with repair the dead
  // entries are erased (the result still reports them).
  int CheckGroups(int repair);

  // --- groups by kind ---
  m4vDbGroup* GetGroupByKind(int kind) const;
  // Group held at table entry 0..37 (the order of the group-index table), null outside.
  m4vDbGroup* GetGroupAtEntry(int entry) const;
  void SetGroupAtEntry(int entry, m4vDbGroup* g);
  CZAVEntity* GetItemByNo(int kind, int n) const;
  int GetItemIndexByNo(int kind, int n) const;
  int EraseAllOfKind(int kind);

  // --- id index ---
  void IndexObject(int id, CZAVEntity* block);
  void IndexBlock(CZAVEntity* block);
  CZAVEntity* GetObjectById(int id) const;
  int GetIdByIndex(int cadIndex) const;
  void ClearIndex() { index_.clear(); }
  void RebuildIndex(int refresh, int renumber);
  void RecomputeMaxId();
  // Model ids held by more than one live block, each once, ascending.
  std::vector<int> FindDuplicateIds() const;
  int IndexSize() const { return static_cast<int>(index_.size()); }

  // --- typed look-ups ---
  template <class T>
  T* GetByIndex(int cadIndex) const {
    if (cadIndex == -1 || !blockTable_) return nullptr;
    return T::Cast(blockTable_->GetBlock(cadIndex));
  }
  template <class T>
  T* GetById(m4vUniqueID uid) const {
    if (!blockTable_) return nullptr;
    return T::Cast(blockTable_->GetBlock(uid));
  }
  // The natural storey with that unique ID; null for none or another kind.
  CZAVZrcInfo* GetZrcByUid(m4vUniqueID uid) const;

  // Named instances of the look-ups that callers use (by CAD index, as the others).
  CZAVAxis3D* GetAxis3DByUid(int cadIndex) const;
  CZAVPlao* GetPlaoByUid(int cadIndex) const;
  CZAVHollowSlabDef* GetHollowSlabDefByIndex(int cadIndex) const;
  CZAVLoad* GetLoadByIndex(int cadIndex) const;
  CZAVSlabJYDef* GetSlabJYDefByIndex(int cadIndex) const;
  // Look-ups of kinds whose entities the library does not build yet (strengthening,
  // petrochemical equipment, footing and pile-cap definitions, lowered slabs, cranes, filler
  // walls and their definitions, stairs, piles, precast components, skins, column-foot and
  // precast-slab definitions): null, and "not available" is logged when the project has a
  // block table to look in.
  CZAVJG* GetJGByUid(int cadIndex) const;
  CZAVJG* GetJGByIndex(int cadIndex) const;
  CZAVPetroDevice* GetPetroDeviceByUid(int cadIndex) const;
  jcEntDJDef* GetDJDefByUid(int cadIndex) const;
  jcEntDaisDef* GetDaisDefByUid(int cadIndex) const;
  jcEntPSG* GetPSGByUid(int cadIndex) const;
  CZAVCrane* GetCraneByUid(int cadIndex) const;
  CZAVFillerWall* GetFillWallByUid(int cadIndex) const;
  ZAVArchiFillWallDef* GetFillWallDefByUid(int cadIndex) const;
  ZAVArchiFillWallDef* GetFillWallDefByIndex(int cadIndex) const;
  CZAVStair* GetStairByUid(int cadIndex) const;
  jcEntPile* GetPileByUid(int cadIndex) const;
  CZAVYZGJ* GetYZGJByUid(int cadIndex) const;
  CZAVYZGJ* GetYzgjByIndex(int cadIndex) const;
  CZAVSkin* GetSkinByIndex(int cadIndex) const;
  CZAVColFootDef* GetColFootDefByIndex(int cadIndex) const;
  CZAVPrecastSlabDef* GetPrecastSlabDefByIndex(int cadIndex) const;

  // --- foundation definitions ---
  // 1 with the result set to the last equal pile (103), pile-cap (105) or footing (106)
  // definition of the project; 0 with the result null otherwise.
  int FindEqualFoundationDef(const CZAVEntity* definition, CZAVEntity*& result) const;
  // CAD index of the current pile definition in the information block; -1 without one.
  int GetCurrentPileDefIndex() const;
  // Stores it when there is an information block.
  void SetCurrentPileDefIndex(int cadIndex);

  // --- database access ---
  // The live blocks of class T in the project group of a kind, in group order.
  template <class T>
  std::vector<T*> GetLiveOfKind(int kind) const {
    std::vector<T*> out;
    if (m4vDbGroup* g = GetGroupByKind(kind))
      for (const m4vUniqueID& uid : g->zIds())
        if (T* b = GetById<T>(uid); b && !b->isErased()) out.push_back(b);
    return out;
  }

  m4vUniqueID AppendBlock(m4vDbBlock* block);
  void AddBlock(m4vUniqueID& out, m4vDbBlock* block) { out = AppendBlock(block); }
  // A reference showing the block through the matrix, added to the entity table on the layer.
  CZAVInsert* AddInsert(m4vDbBlock* block, const m4vUniqueID& layer, const m4vMatrix3d& matrix);
  CZAVInsert* InsertReference(m4vDbBlock* block, const m4vUniqueID& layer, const m4vMatrix3d& matrix) {
    return AddInsert(block, layer, matrix);
  }
  std::vector<vDrawDbEntity*>* GetSelectedObjects() const;
  void ClearSelection();

  m4vDataBase* GetDatabase() const { return db_; }
  m4vDbBlockTable* GetBlockTable() const { return blockTable_; }
  m4vDbObjectTable* GetEntityTable() const { return entityTable_; }
  m4vDbObjectTable* GetProjectInsertTable() const { return entityTable_; }
  m4vDbBlockGroupTable* GetBlockGroupTable() const { return groupTable_; }

  // --- information block and storeys ---
  CGlobalOtherInfo* GetInfoBlock() const { return info_; }
  void SetInfoBlock(CGlobalOtherInfo* info) { info_ = info; }
  int GetProjectKind() const;
  // Storeys of the current container (g_pModelProject), whatever container is asked.
  static CZAVBzcInfo* GetCurrentBzc();
  void SetCurrentBzcId(int id);
  // The spatial standard storey (model id -1) of this container, null when none.
  CZAVBzcInfo* GetSpaceBzc() const;
  // The standard storey of the natural storey above the current storey's lowest one; null
  // below 2 standard and 2 natural storeys, at the top, or when it is the current one.
  static CZAVBzcInfo* GetUpperBzc();
  // "LeaveLayerNo": the number of the current standard storey, stored at a save; read back at
  // least 1.
  static void SaveLeaveLayerNo();
  static int GetLeaveLayerNo();
  // Assembled standard storeys; the spatial storey only when it holds nodes.
  int CountUsedBzcs() const;
  // 0-based position of a natural storey (by CAD index) in the natural-storey group; -2 when
  // it is not there.
  int GetZrcPosition(int cadIndex) const;
  // --- deleting standard storeys (StoreyDeletion.cpp) ---
  // Removes the storeys with their natural storeys and members; every natural storey that
  // stood above a removed one is lowered by the removed heights (storeys marked "PetroDevice"
  // keep their levels). Then the storey box is rebuilt on the current storey's old number (1
  // when it was deleted) and the storey switch runs.
  void DeleteBzcs(const std::vector<CZAVBzcInfo*>& storeys);
  // --- member groups (MemberGroups.cpp): CExpData_Grp elements of the information block's
  // data-element list; other elements of the list are left alone ---
  CExpData_Grp* AddMemberGroup(const CString& name);
  // Removes all groups first when remove is set; then one group per record, in order, its
  // members resolved from the record's id lists when resolve is set.
  void SetMemberGroups(const std::vector<zavND::clsGroupInfo>& records, int resolve, int remove);
  void GetMemberGroupInfos(std::vector<zavND::clsGroupInfo>& out) const;
  void CollectMemberGroups(std::vector<CExpData_Grp*>& out) const;
  // The given group, or every group for null; true when anything was removed.
  bool RemoveMemberGroups(CExpData_Grp* group);
  // --- display of natural storeys (ZrcDisplay.cpp) ---
  // mode 0: exactly the listed natural storeys (CAD indices); 1: shows them without first
  // checking the flags; 2 with an empty list: hides every flagged storey, empties the list.
  void ShowZrcs(const std::vector<int>& zrcIndices, int mode);
  // The fast path: shows only the listed storeys, kind by kind by the display switches.
  void ShowOnlyZrcs(const std::vector<int>& zrcIndices);
  // Shows again the storeys of g_ShownZrcIds (mode 0).
  void RefreshShownZrcs();
  void GetShownZrcIndices(std::vector<int>& out) const;
  // Highlights the compared differences on the standard storeys of the listed natural storeys,
  // when a project comparison has a result (comparing projects is not built: none has).
  void HighlightComparison(const std::vector<int>& zrcIndices);
  // Natural storeys of assembled storeys whose reference to the storey's first node has the
  // visibility state (1 shown, 0 hidden).
  void CollectZrcsByRefState(int state, std::vector<int>& out) const;
  // Whether the displayed range is a single storey (or nothing displayed yet).
  static int IsSingleZrcShown();
  static void SetDisplayedZrcRange(int first, int last);
  // The natural storeys (first, last) shown together; first 0: the current standard storey alone.
  static void GetDisplayedZrcRange(int& first, int& last);

  // Hands the spatial storey's grid lines (and axes, when they can be written) to the data
  // project's spatial storey record with cleared state; the number of grid lines.
  int SpaceAxesToDataModel();

  // --- links of a model read from the block table alone (ContainerLinks.cpp) ---
  // Natural storeys join the standard storeys of the map (model id -> storey) they name;
  // block references join their natural storey, get one made for them, or are removed.
  void LinkZrcsAndReferences(const std::map<int, CZAVBzcInfo*>& bzcs);
  // Turns the model ids stored in the storey's members into CAD-index links.
  void RelinkBzcMembers(CZAVBzcInfo* bzc);

  int GetRebuildMode() const { return rebuildMode_; }
  void SetRebuildMode(int m) { rebuildMode_ = m; }
  int GetProjectEditState() const { return editState_; }
  void SetProjectEditState(int s) { editState_ = s; }

  // --- data model ---
  static zavND::CZavProj* GetDataProj();
  static zavND::CZavProj* GetValidDataProj();
  void GlobalToDataModel(zavND::CZavProj* proj);
  // The whole model into a data-model project (null: the container's own), emptied first;
  // stamped with the data-source code and state flag 8.
  void ConvertToDataModel(zavND::CZavProj* target);
  static constexpr int kDataSourceCode = 20190520;

 private:
  m4vDbGroup* zrcGroup_ = nullptr;   // -5
  m4vDbGroup* bzcGroup_ = nullptr;   // -4
  CGlobalOtherInfo* info_ = nullptr;
  m4vDbGroup* kindGroups_[36] = {};
  m4vDataBase* db_ = nullptr;
  m4vDbBlockTable* blockTable_ = nullptr;
  m4vDbObjectTable* entityTable_ = nullptr;
  m4vDbBlockGroupTable* groupTable_ = nullptr;
  std::unordered_map<int, CZAVEntity*> index_;
  int rebuildMode_ = 0;
  int editState_ = 3;
};

// Appends a block to a group: a block group records it as a member, a plain group by its id.
// A group of a database is opened for writing when it is closed, and closed again. Answers the
// member's id (ERR for a null group or block, or a block group refusing the block).
m4vUniqueID AppendToBlockGroup(m4vDbGroup* g, m4vDbBlock* block);
// The same, for callers that do not need the id.
inline void AppendBlockToGroup(m4vDbGroup* g, m4vDbBlock* block) { AppendToBlockGroup(g, block); }

extern CModelProject* g_pModelProject;
// Model ids of the natural storeys shown by the last display operation, in request order.
extern std::vector<int> g_ShownZrcIds;
extern CGlobalOtherInfo* g_pGlobalOtherInfo;

// Project comparison: whether a result exists (never yet), and the highlight of its
// differences on one standard storey (not available).
bool HasComparisonResult();
void HighlightComparedMembers(CZAVBzcInfo* storey);
// The state of the member layers: outside module 4 the state flag 8 of the first existing layer
// of the keys (12,6,1) (12,5,1) (11,6,1) (11,5,1) (1,6,1) (1,5,1) (13,6,1) (13,5,1), 0 without
// one; in module 4 the remembered open state of (11,6,1), else of (1,6,1), else 0.
int GetMemberLayerState();

// The spatial storey, made with the loads and floor parameters of the current standard storey;
// null when the project has no standard storey to take them from.
CZAVBzcInfo* AddSpaceBzc();
// Rebuilds the storey axes of every standard storey but the spatial one (with the project-ready
// flag cleared meanwhile), then regenerates the view.
void RefreshModelProject();

// The next model id of the current project (advances the information block's counter);
// 0 when there is no information block.
int GetProjectIdCounter();

// CAD index of a block / an insert (-1 for null).
int GetBlockIdIndex(const m4vDbBlock* block);
int GetInsertIdIndex(const m4vDbInsert* insert);
