// CZAVGrid (kind -2): one segment of a storey's plan skeleton between two nodes, straight
// or an arc about a centre node. Keeps the members placed on it and the room slabs it bounds.
#pragma once
#include <vector>

#include "ZAVEntity.h"

class CZAVNode;

class CZAVGrid : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVGrid)

 public:
  static constexpr unsigned kNone = 0xFFFFFFFFu;
  static constexpr int kMaxStoredList = 1 << 20;

  CZAVGrid();
  // Placed: nodes stored as (CAD index, model id); centre null = straight.
  CZAVGrid(int id, int axisId, const m4vDbBlock* floorBlock, const CZAVNode* n1, const CZAVNode* n2,
           const CZAVNode* centre);
  CZAVGrid(const CZAVGrid& other);

  int GetKind() const override { return -2; }
  int GetGridID() const override { return GetID(); }
  int GetGridIndex() const override;
  void Serialize(m4vSerializeFilter& f) override;

  int GetNode1ID() const { return node1Id_; }
  int GetNode2ID() const { return node2Id_; }
  int GetAxisID() const { return axisId_; }
  int GetNode1idNew() const { return static_cast<int>(node1_); }
  int GetNode2idNew() const { return static_cast<int>(node2_); }
  // -1 for a straight grid line.
  int GetCenidNew() const { return static_cast<int>(cen_); }
  int GetAxisidNew() const { return static_cast<int>(axis_); }
  void SetAxisidNew(int idx) { axis_ = static_cast<unsigned>(idx); }
  void GetAxisAndNodeidNew(int& axisIdx, int& n1, int& n2) const;
  bool IsArc() const { return cen_ != kNone; }
  // Nodes looked up in the grid's own database (the current project when it has none).
  CZAVNode* GetNode1() const;
  CZAVNode* GetNode2() const;
  CZAVNode* GetCenNode() const;

  // Re-links one end (0 start, 1 end) or the centre (2) to a node by CAD index and model ID
  // (the centre keeps no ID); the grid engine's node changes go through here.
  void SetNodeRef(int which, int index, int modelId) {
    if (which == 0) { node1_ = static_cast<unsigned>(index); node1Id_ = modelId; }
    else if (which == 1) { node2_ = static_cast<unsigned>(index); node2Id_ = modelId; }
    else if (which == 2) { cen_ = index < 0 ? kNone : static_cast<unsigned>(index); }
  }

  void AddMemberID(int index);
  void RemoveMemberID(int index);
  bool HasMemberID(int index) const;
  const std::vector<unsigned>& GetMemberIDs() const { return members_; }
  void AddSlabID(int index);
  void RemoveSlabID(int index);
  const std::vector<unsigned>& GetSlabIDs() const { return slabs_; }

 private:
  CZAVNode* NodeAt(unsigned idx) const;
  int axisId_ = 0;
  int node1Id_ = 0;
  int node2Id_ = 0;
  unsigned node1_ = kNone;
  unsigned node2_ = kNone;
  unsigned cen_ = kNone;
  unsigned axis_ = kNone;
  std::vector<unsigned> members_;
  std::vector<unsigned> slabs_;
};
