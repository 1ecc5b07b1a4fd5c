#include "axis/ZAVAxis.h"

#include <algorithm>

#include "ModelProject.h"
#include "ZAVNode.h"

ZAV_ENTITY_DEFINE(CZAVAxis, CZAVEntity)
ZAV_ENTITY_DEFINE(CZAVAxis3D, CZAVAxis)

namespace {
// Longest grid list a stored axis may name: beyond it the stream is damaged.
constexpr int kMaxStoredGrids = 1 << 20;
}  // namespace

CZAVAxis::CZAVAxis() = default;

CZAVAxis::CZAVAxis(int newId, const m4vDbBlock* floorBlock, const CZAVNode* node1, const CZAVNode* node2, int arc)
    : CZAVEntity(floorBlock) {
  id = newId;
  if (node1) {
    node1Index_ = static_cast<unsigned>(GetBlockIdIndex(node1));
    node1Id_ = arc ? -node1->GetID() : node1->GetID();
  }
  if (node2) {
    node2Index_ = static_cast<unsigned>(GetBlockIdIndex(node2));
    node2Id_ = node2->GetID();
  }
}

CZAVAxis::CZAVAxis(const CZAVAxis& other) : CZAVEntity() { copyFrom(&other); }

CZAVAxis::~CZAVAxis() = default;

void CZAVAxis::AddGridID(int index) {
  if (HasGridID(index)) return;
  grids_.push_back(static_cast<unsigned>(index));
}

bool CZAVAxis::HasGridID(int index) const {
  return std::find(grids_.begin(), grids_.end(), static_cast<unsigned>(index)) != grids_.end();
}

void CZAVAxis::Serialize(m4vSerializeFilter& f) {
  CZAVEntity::Serialize(f);
  if (f.IsStoring()) {
    f << node1Id_ << node2Id_ << labelMode_ << static_cast<std::int32_t>(grids_.size());
    for (unsigned g : grids_) f << static_cast<std::uint32_t>(g);
    f << static_cast<std::uint32_t>(node1Index_) << static_cast<std::uint32_t>(node2Index_);
    return;
  }
  std::int32_t n = 0;
  f >> node1Id_ >> node2Id_ >> labelMode_ >> n;
  if (f.IsBad() || n < 0 || n > kMaxStoredGrids) return;
  grids_.assign(static_cast<size_t>(n), 0xFFFFFFFFu);
  for (auto& g : grids_) {
    std::uint32_t v = 0xFFFFFFFFu;
    f >> v;
    g = v;
  }
  std::uint32_t a = 0xFFFFFFFFu, b = 0xFFFFFFFFu;
  f >> a >> b;
  node1Index_ = a;
  node2Index_ = b;
}

CZAVAxis3D::CZAVAxis3D() = default;

CZAVAxis3D::CZAVAxis3D(int newId, const m4vDbBlock* floorBlock, const m4vPoint3d& p1, const m4vPoint3d& p2)
    : CZAVAxis(newId, floorBlock, nullptr, nullptr, 0), p1_(p1), p2_(p2) {}

CZAVAxis3D::CZAVAxis3D(const CZAVAxis3D& other) : CZAVAxis() { copyFrom(&other); }

void CZAVAxis3D::Serialize(m4vSerializeFilter& f) {
  CZAVAxis::Serialize(f);
  if (f.IsStoring()) {
    f << p1_.x << p1_.y << p1_.z << p2_.x << p2_.y << p2_.z;
  } else {
    f >> p1_.x >> p1_.y >> p1_.z >> p2_.x >> p2_.y >> p2_.z;
  }
}
