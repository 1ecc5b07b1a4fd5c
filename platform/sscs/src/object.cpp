#include <algorithm>
#include <cmath>

#include "DrwGeo/geShapes.h"
#include "sscs/sscs.h"

using namespace zavplat;

SSCS_Object::SSCS_Object(const SSCS_RTTI& cls, int subKind, const std::array<double, 10>& dims,
                         std::string name, int material)
    : cls_(&cls), subKind_(subKind), dims_(dims), name_(std::move(name)), material_(material) {}

SSCS_Object::~SSCS_Object() = default;

void SSCS_Object::DecRef() const {
  if (--refs_ <= 0) delete this;
}

int SSCS_Object::GetFamily() const {
  // Short-record family codes of the rolled catalogue.
  switch (cls_->GetID()) {
    case 10: return 39;  // national-standard H (HW/HM/HN/HT)
    case 14: return 40;  // high-frequency welded H
    case 12: return 31;  // hot-rolled I
    case 20: return 32;  // hot-rolled channel
    case 30: case 31: return 33;  // hot-rolled angles (sub-kind 1 equal, 2 unequal)
    case 50: case 62: return 34;  // tubes (sub-kind 1 round, 2 rectangular)
    default: return 0;
  }
}

std::string SSCS_Object::GetText() const { return std::string(cls_->GetRTTIName()) + " " + name_; }

std::unique_ptr<geSectionShape> SSCS_Object::MakeShape() const {
  const auto& d = dims_;
  switch (cls_->Form()) {
    case kFormH: {
      if (d[0] <= 0 || d[1] <= 0 || d[2] <= 0 || d[3] <= 0) return nullptr;
      const double slope = d[6] > 0 ? 1.0 / d[6] : 0.0;
      const double bb = d[7] > 0 ? d[7] : d[1], tfb = d[8] > 0 ? d[8] : d[3];
      return std::make_unique<geHShape>(d[0], d[1], bb, d[3], tfb, d[2],
                                        geRolledDetail{d[4], d[5], slope});
    }
    case kFormChannel:
      if (d[0] <= 0 || d[1] <= 0 || d[2] <= 0 || d[3] <= 0) return nullptr;
      return std::make_unique<geCShape>(d[0], d[1], d[2], d[3],
                                        geRolledDetail{d[4], d[5], d[6] > 0 ? 1.0 / d[6] : 0.0});
    case kFormAngle:
      if (d[0] <= 0 || d[1] <= 0 || d[2] <= 0) return nullptr;
      // Long leg vertical, short leg horizontal.
      return std::make_unique<geLShape>(d[1], d[0], d[2], d[3], d[4]);
    case kFormT:
      if (d[0] <= 0 || d[1] <= 0 || d[2] <= 0 || d[3] <= 0) return nullptr;
      return std::make_unique<geTShape>(d[0], d[1], d[2], d[3], d[4]);
    case kFormPipe:
      if (d[0] <= 0 || d[1] <= 0 || 2 * d[1] >= d[0]) return nullptr;
      return std::make_unique<geRingShape>(d[0], d[1]);
    case kFormRect:
      if (d[0] <= 0 || d[1] <= 0) return nullptr;
      return std::make_unique<geRectShape>(d[1], d[0]);
    case kFormBox:
      if (d[0] <= 0 || d[1] <= 0 || d[2] <= 0 || 2 * d[2] >= std::min(d[0], d[1])) return nullptr;
      return std::make_unique<geBoxShape>(d[1], d[0], d[2]);
    default:
      return nullptr;
  }
}

bool SSCS_Object::GetProps(geSectProps& props) const {
  auto shape = MakeShape();
  if (!shape) return false;
  props = shape->Props();
  return true;
}

bool SSCS_Object::GetOutline(SSCS_Outline& loops, double* mcx, double* mcy) const {
  loops.clear();
  auto shape = MakeShape();
  if (!shape) return false;
  const geSectRegion region = shape->Outline();
  for (const geSectLoop& loop : region.loops) {
    std::vector<SSCS_Coord> out;
    out.reserve(loop.size());
    for (const geSectPoint& p : loop) out.push_back({p.x, p.y, 0.0});
    loops.push_back(std::move(out));
  }
  const geSectProps p = shape->Props();
  if (mcx) *mcx = p.xc;
  if (mcy) *mcy = p.yc;
  return true;
}

double SSCS_Object::GetMcxMm() const {
  geSectProps p;
  return GetProps(p) ? p.xc : 0.0;
}

double SSCS_Object::GetMcyMm() const {
  geSectProps p;
  return GetProps(p) ? p.yc : 0.0;
}

double SSCS_Object::GetHeightMm() const {
  geSectProps p;
  return GetProps(p) ? p.ymax - p.ymin : 0.0;
}

double SSCS_Object::GetWidthMm() const {
  geSectProps p;
  return GetProps(p) ? p.xmax - p.xmin : 0.0;
}

bool SSCS_Object::Equals(const SSCS_Object& o) const {
  if (cls_ != o.cls_ || subKind_ != o.subKind_ || name_ != o.name_ || material_ != o.material_)
    return false;
  for (int i = 0; i < 10; ++i)
    if (std::lround(dims_[i] * 10) != std::lround(o.dims_[i] * 10)) return false;
  return true;
}

bool SSCS::operator==(const SSCS& o) const {
  if (!p_ || !o.p_) return p_ == o.p_;
  return p_ == o.p_ || p_->Equals(*o.p_);
}

SSCS SSCS_Factory::Create(const SSCS_RTTI& cls, int subKind, const std::array<double, 10>& dims,
                          const std::string& name, int material) {
  return SSCS(new SSCS_Object(cls, subKind, dims, name, material));
}

void SSCS_Factory::Destroy(std::vector<SSCS>& list) {
  for (SSCS& s : list) s.Release();
  list.clear();
}
