// CZAVAxis: a named axis line of a standard storey between two nodes, made of grid lines.
// An arc axis stores its first node's model ID negated. CZAVAxis3D: an axis between two
// points in space (kind -6).
#pragma once
#include <vector>

#include <m4vGeo.h>

#include "ZAVEntity.h"

class CZAVNode;

class CZAVAxis : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVAxis)

 public:
  CZAVAxis();
  CZAVAxis(int id, const m4vDbBlock* floorBlock, const CZAVNode* node1, const CZAVNode* node2, int arc);
  explicit CZAVAxis(const CZAVAxis& other);
  ~CZAVAxis() override;

  void Serialize(m4vSerializeFilter& filter) override;
  int GetKind() const override { return -3; }

  int GetNode1ID() const { return node1Id_; }
  int GetNode2ID() const { return node2Id_; }
  int GetNode1Index() const { return static_cast<int>(node1Index_); }
  int GetNode2Index() const { return static_cast<int>(node2Index_); }
  bool IsArc() const { return node1Id_ < 0; }
  // Both end-node model IDs (the first is minus the centre node's ID on an arc axis).
  void GetEndNodeIds(int& first, int& second) const { first = node1Id_, second = node2Id_; }

  // Grid lines of the axis (CAD indices; no duplicates).
  void AddGridID(int index);
  bool HasGridID(int index) const;
  const std::vector<unsigned>& GetGridList() const { return grids_; }

 protected:
  int node1Id_ = 0;
  int node2Id_ = 0;
  int labelMode_ = 0;
  std::vector<unsigned> grids_;
  unsigned node1Index_ = 0xFFFFFFFFu;
  unsigned node2Index_ = 0xFFFFFFFFu;
};

class CZAVAxis3D : public CZAVAxis {
  ZAV_ENTITY_DECLARE(CZAVAxis3D)

 public:
  CZAVAxis3D();
  CZAVAxis3D(int id, const m4vDbBlock* floorBlock, const m4vPoint3d& p1, const m4vPoint3d& p2);
  explicit CZAVAxis3D(const CZAVAxis3D& other);

  void Serialize(m4vSerializeFilter& filter) override;
  int GetKind() const override { return -6; }
  const m4vPoint3d& GetStart() const { return p1_; }
  const m4vPoint3d& GetEnd() const { return p2_; }
  void SetEnds(const m4vPoint3d& a, const m4vPoint3d& b) { p1_ = a; p2_ = b; }

 protected:
  m4vPoint3d p1_, p2_;
};
