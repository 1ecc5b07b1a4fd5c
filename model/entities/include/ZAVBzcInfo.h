// Storey entities: CZAVBzcInfo (standard storey, kind -4), on which members are laid out and
// which owns their member collection, and CZAVZrcInfo (natural storey, kind -5), one storey
// of the assembled building showing a standard storey's members through references.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include <zavND/records/storey.h>

#include "ZAVEntity.h"

class CLayerGJ;
class CZAVZrcInfo;
namespace zavND {
class CZavData_Base;
class CZavData_Bzc;
class CZavData_Zrc;
}

// One crane of a storey as the crane-load service computes it: 35 four-byte values; 0 and 1
// are node CAD indices, 2 and 18 integers, the others reals.
union CraneRecordValue {
  float r;
  std::int32_t i;
};
using CraneRecord = std::array<CraneRecordValue, 35>;
// The crane-load service of a storey (by model id); null until the crane loads are built.
using FloorCraneRecordsService = std::vector<CraneRecord> (*)(int bzcId);
void SetFloorCraneRecordsService(FloorCraneRecordsService service);

class CZAVBzcInfo : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVBzcInfo)

 public:
  static constexpr int kGroupIds = 33;
  static constexpr int kParams = 30;
  // Most natural storeys a stored list may name.
  static constexpr int kMaxStoredZrc = 100000;

  CZAVBzcInfo();
  // The model id doubles as the floor id; params may be null (all 0).
  CZAVBzcInfo(int id, double dead, double live, const int* params);
  CZAVBzcInfo(const CZAVBzcInfo& other);
  ~CZAVBzcInfo() override;

  int GetKind() const override { return -4; }
  void Serialize(m4vSerializeFilter& f) override;
  void Remove(std::vector<CZAVEntity*>* removed = nullptr, int detach = 0, int keptHost = -1) override;
  int IsSpace() const { return GetID() == -1 ? 1 : 0; }
  virtual int Is3DFloor() const { return IsSpace(); }

  // Filler walls of the storey by the grid line they stand on (CAD index). Filler walls are not
  // built yet: the map is emptied and the call says "not available".
  static void MapFillerWallsByGrid(const CZAVBzcInfo* storey, std::map<int, CZAVEntity*>& out);

  int GetHeight() const { return rec_.Height; }
  void SetHeight(int h) { rec_.Height = h; }
  void GetDeadLive(double& dead, double& live) const { dead = rec_.Dead; live = rec_.Live; }
  void SetDeadLive(double dead, double live) { rec_.Dead = dead; rec_.Live = live; }
  int GetLLReduce() const { return rec_.LLReduce == 1 ? 1 : 0; }
  void SetLLReduce(int v) { rec_.LLReduce = v; }
  int GetSortNo() const { return rec_.SortNo; }
  void SetSortNo(int v) { rec_.SortNo = v; }
  int IsAssembled() const { return IsSpace() ? 1 : (rec_.Build != 0 ? 1 : 0); }
  void SetAssembled(int v) { rec_.Build = v; }
  void SetFloorParams(const int params[kParams]);
  // Copy with the unset values repaired (index 22 from 3, 24..27 from 21).
  void GetFloorParams(int params[kParams]) const;
  void GetData(double& dead, double& live, int params[kParams], int& outId) const;
  void SetData(double dead, double live, const int params[kParams], int newId);
  // Storey dialog setter: values in display form. With propagate, steel grade changes are
  // first handed to the members that follow the storey ("gangh" negative); the rebar classes
  // are stored with 40 added above 10. Opens the storey itself when it is closed.
  void ApplyFloorParams(const int params[kParams], int propagate);
  // GetFloorParams with the rebar classes in display form (40 less above 50).
  void GetFloorParamsNormalized(int params[kParams]) const;
  // Stored main bar class / concrete grade (divided by 10) of a member kind; -1 for others.
  int GetMainBarGrade(int kind) const;
  int GetConcreteGrade(int kind) const;
  static CString GetParamName(int index);
  static bool IsRebarClassParam(int index);

  // --- data model ---
  zavND::CZavData_Bzc* ToDataModel(zavND::CZavData_Bzc* data = nullptr) const;
  // Crane loads of the storey as records of 30 reals (see the crane-load export); count is
  // left alone when the storey has no crane load. records null: only the count.
  void FillFloorCraneLoads(int& count, float* records) const;

  // --- checks ---
  // Where the model check queues faulty storeys and natural storeys (the repair's queue).
  using RemovalQueue = void (*)(m4vDbBlock*);
  static void SetRemovalQueue(RemovalQueue q);
  // Model check of the storey (repair: queue faulty storeys, drop dead entries).
  int CheckBeforeChange(int repair) override;
  // Every entry of every known group is a live member of its kind; remove erases the others.
  int CheckGroups(int remove);
  // Removes the references of a natural storey from the members unless it is the only one;
  // then reset clears Build.
  virtual void DetachZrc(int zrcIndex, int reset);

  // Natural storeys built from this storey (CAD indices, in the order added).
  const std::vector<zavND::IdNew>& GetZrcList() const { return rec_.ZrcList; }
  // 1 when added, 0 when the list held it already.
  int AddZrcID(int zrcIndex);
  // The last entry stays: removing it clears Build instead.
  void RemoveZrcID(int zrcIndex);
  void ClearZrcList() { rec_.ZrcList.clear(); }
  // The list by the names the copy algorithms use.
  const std::vector<zavND::IdNew>& GetZrcIdList() const { return GetZrcList(); }
  int GetZrcCount() const { return static_cast<int>(rec_.ZrcList.size()); }

  // --- assembly links (natural storeys built from this storey) ---
  // Appends the existing natural storeys of the list, in list order.
  void GetZrcList(std::vector<CZAVZrcInfo*>& out) const;
  // The existing natural storeys sorted by level, lowest first.
  void GetZrcListByLevel(std::vector<CZAVZrcInfo*>& out) const;
  CZAVZrcInfo* NewDefaultZrc(int addToGroup);
  CZAVZrcInfo* GetLowestZrc() const;
  CZAVZrcInfo* GetHighestZrc() const;
  int GetLowestZrcLevel() const;
  void ShowLowestZrc();
  // Standard storey of the natural storey directly above this storey's highest natural storey
  // / below its lowest; null at the ends, without natural storeys and for the space storey.
  CZAVBzcInfo* GetUpperBzc() const;
  CZAVBzcInfo* GetLowerBzc() const;
  void PurgeZrcs();
  void RebuildZrcList();
  int ZrcHeightsEqual() const;
  // New storey height; the natural storeys of the storey and all above move (undo cleared).
  void ChangeHeight(int newHeight);
  // 1 when equal in natural-storey count, space-storey role and height; else 6 and the message.
  static int CompareStoreyWith(const CZAVBzcInfo* mine, const CZAVBzcInfo* other, CString& message);
  int GetUserNo() const;
  void GetTitle(CString& out) const;

  // --- member collection ---
  CLayerGJ* GetLayerGJ() const { return layer_; }
  // Creates the collection with fresh groups when there is none; refreshes the indices.
  void EnsureLayerGJ();
  // Creates the collection without groups and binds it to the stored indices.
  void AttachLayerGJ();
  void RefreshGroupIndices();
  m4vDbGroup* GetGroup(int kind) const;
  int GetGroupKind(const m4vDbGroup* g) const;
  void AddToGroup(CZAVEntity* ent);
  // AddToGroup, opening the storey for write when it is closed.
  void AddEntity(CZAVEntity* ent);
  const unsigned* GetGroupIds() const { return groupIds_; }
  void GetGroupIdsAsInt(int out[kGroupIds]) const;
  int GetGroupIdCount() const { return groupCount_; }
  void SetGroupIdCount(int n) { groupCount_ = n; }

  zavND::clsBzc& GetDataRef() { return rec_; }
  const zavND::clsBzc& GetDataRef() const { return rec_; }

 private:
  zavND::clsBzc rec_;
  CLayerGJ* layer_ = nullptr;
  unsigned groupIds_[kGroupIds];
  int groupCount_ = kGroupIds;
};

class CZAVZrcInfo : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVZrcInfo)

 public:
  CZAVZrcInfo();
  // On a standard storey: floor id and index from it, BzcID its model id.
  CZAVZrcInfo(const CZAVBzcInfo* bzc, int id, int height, int level, int llReduce, const CString& zrcName);
  CZAVZrcInfo(const CZAVZrcInfo& other);

  int GetKind() const override { return -5; }
  void Serialize(m4vSerializeFilter& f) override;

  int GetBzcID() const { return rec_.BzcID; }
  void SetBzcID(int v) { rec_.BzcID = v; }
  int GetHeightLevel(int& height, int& level) const { height = rec_.Height; level = rec_.Level; return level; }
  void SetHeightLevel(int height, int level) { rec_.Height = height; rec_.Level = level; }
  int GetLLReduce() const { return rec_.LLReduce; }
  void SetLLReduce(int v) { rec_.LLReduce = v; }
  // The natural storey's name is the entity name: one field for the storey assembly, the
  // stored form and GetValues alike.
  const CString& GetZrcName() const { return name; }
  void SetZrcName(const CString& n) { name = n; }
  void SetData(int bzcId, int height, int level, int llReduce, int newId, const CString& zrcName);
  void GetData(int& bzcId, int& height, int& level, int& llReduce, int& outId, CString& zrcName) const;
  void SetValues(int height, int level, int llReduce, const CString& zrcName);
  void GetValues(int& height, int& level, int& llReduce, CString& zrcName) const;

  // --- references of this natural storey ---
  void DeleteInserts();
  void ShowInserts(int show, int restricted);
  void TransformInserts(const m4vMatrix3d& m);
  // Fresh placement of every reference: level L, z ratio r for members, beams lifted by
  // L + h - Hs keeping their size.
  void RelocateInserts(int newLevel, double ratio, int height);
  // Data-model counterpart; a stale BzcID is repaired in the copy only.
  zavND::CZavData_Zrc* ToDataModel(zavND::CZavData_Zrc* data = nullptr) const;
  int GetShown() const { return shown_; }
  void SetShown(int v) { shown_ = v; }
  void AssignToBzc(const CZAVBzcInfo* bzc);
  // The model ID; a natural storey still without one (older data) gets the next one first.
  virtual int EnsureID();

  // The further number stored ahead of the storey data: older files name natural storeys by it
  // where it differs from the model id.
  int GetFurtherNo() const { return reserved_; }
  void SetFurtherNo(int v) { reserved_ = v; }

  // References made for this natural storey (CAD indices; not stored).
  void AddSubID(int index) { subIds_.push_back(static_cast<unsigned>(index)); }
  void ClearSubIDs() { subIds_.clear(); }
  const std::vector<unsigned>& GetSubIDs() const { return subIds_; }

  zavND::clsZrc& GetDataRef() { return rec_; }
  const zavND::clsZrc& GetDataRef() const { return rec_; }

 private:
  int reserved_ = 0;
  zavND::clsZrc rec_;
  std::vector<unsigned> subIds_;
  int shown_ = 0;
};

// Order of natural storeys by level: true when a lies lower than b.
bool CompareZrcByLevel(const CZAVZrcInfo* a, const CZAVZrcInfo* b);
