// Storey entities: CZAVBzcInfo (standard storey, kind -4), on which members are laid out and
// which owns their member collection, and CZAVZrcInfo (natural storey, kind -5), one storey
// of the assembled building showing a standard storey's members through references.
#pragma once
#include <vector>

#include <zavND/records/storey.h>

#include "ZAVEntity.h"

class CLayerGJ;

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

  // Natural storeys built from this storey (CAD indices, in the order added).
  const std::vector<zavND::IdNew>& GetZrcList() const { return rec_.ZrcList; }
  void AddZrcID(int zrcIndex);
  void RemoveZrcID(int zrcIndex);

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
  const CString& GetZrcName() const { return zrcName_; }
  void SetZrcName(const CString& n) { zrcName_ = n; }
  int GetShown() const { return shown_; }
  void SetShown(int v) { shown_ = v; }
  void AssignToBzc(const CZAVBzcInfo* bzc);

  // References made for this natural storey (CAD indices; not stored).
  void AddSubID(int index) { subIds_.push_back(static_cast<unsigned>(index)); }
  void ClearSubIDs() { subIds_.clear(); }
  const std::vector<unsigned>& GetSubIDs() const { return subIds_; }

  zavND::clsZrc& GetDataRef() { return rec_; }
  const zavND::clsZrc& GetDataRef() const { return rec_; }

 private:
  int reserved_ = 0;
  zavND::clsZrc rec_;
  CString zrcName_;
  std::vector<unsigned> subIds_;
  int shown_ = 0;
};
