#include <algorithm>
#include <cmath>

#include <cstdio>

#include "DrwGeo/geShapes.h"
#include "assembly.h"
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
    case kFormThinC:
    case kFormThinZ:
    case kFormThinL: {
      const double h = d[0], b = (cls_->Form() == kFormThinL && d[1] <= 0) ? d[0] : d[1];
      const double a = d[2], t = d[3], r = d[4];
      if (h <= 0 || b <= 0 || t <= 0 || a < 0 || r < 0 || (a > 0 && a <= t)) return nullptr;
      if (cls_->Form() == kFormThinZ) {
        // A leaning lip must stay over its own flange.
        if (d[5] < 0 || d[5] > 90) return nullptr;
        if (a > 0 && d[5] > 0 && (a - t / 2) / std::tan(d[5] * M_PI / 180) >= b - 2 * t)
          return nullptr;
      }
      std::vector<geSectPoint> mid =
          cls_->Form() == kFormThinC   ? geThinWalledShape::ChannelMidline(h, b, a, t)
          : cls_->Form() == kFormThinZ ? geThinWalledShape::ZMidline(h, b, a, t, d[5])
                                       : geThinWalledShape::AngleMidline(h, b, a, t);
      auto shape = std::make_unique<geThinWalledShape>(std::move(mid), t, r);
      if (!shape->IsValid()) return nullptr;
      return shape;
    }
    case kFormAssembly: {
      geSectRegion region;
      if (!BuildAssemblyRegion(parts_, region)) return nullptr;
      return std::make_unique<gePolyShape>(std::move(region));
    }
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
  if (mcx || mcy) {  // the centroid needs the full properties; skip them when not asked
    const geSectProps p = shape->Props();
    if (mcx) *mcx = p.xc;
    if (mcy) *mcy = p.yc;
  }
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

namespace {
bool SameDims(const std::array<double, 10>& a, const std::array<double, 10>& b) {
  for (int i = 0; i < 10; ++i)
    if (std::lround(a[i] * 10) != std::lround(b[i] * 10)) return false;
  return true;
}
}  // namespace

bool SSCS_Object::Equals(const SSCS_Object& o) const {
  if (cls_ != o.cls_ || subKind_ != o.subKind_ || name_ != o.name_ || material_ != o.material_)
    return false;
  if (!SameDims(dims_, o.dims_) || parts_.size() != o.parts_.size()) return false;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    const SSCS_Part& a = parts_[i];
    const SSCS_Part& b = o.parts_[i];
    // Components are compared by what a block keeps of them: class, dimensions, placement.
    if (a.orient != b.orient || std::lround(a.dx * 10) != std::lround(b.dx * 10) ||
        std::lround(a.dy * 10) != std::lround(b.dy * 10) ||
        &a.section->GetRTTI() != &b.section->GetRTTI() ||
        !SameDims(a.section->GetDims(), b.section->GetDims()))
      return false;
  }
  return true;
}

int SSCS_Object::GetPartCount() const { return static_cast<int>(parts_.size()); }

const SSCS_Part* SSCS_Object::GetPart(int i) const {
  return (i >= 0 && i < GetPartCount()) ? &parts_[i] : nullptr;
}

SSCS SSCS_Object::GetComponent(int i) const {
  const SSCS_Part* p = GetPart(i);
  return p ? p->section : SSCS();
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

SSCS SSCS_Factory::CreateAssembly(const SSCS_RTTI& cls, const std::vector<SSCS_Part>& parts,
                                  const std::string& name, int material) {
  if (cls.Form() != kFormAssembly || parts.empty() || parts.size() > kSscsMaxParts) return {};
  for (const SSCS_Part& p : parts)
    if (!p.section || p.section->GetRTTI().Form() == kFormAssembly || p.orient < 0 || p.orient > 7)
      return {};
  SSCS s = Create(cls, 0, {}, name, material);
  s->parts_ = parts;
  return s;
}

SSCS SSCS_Factory::CreateDouble(const SSCS_RTTI& cls, const SSCS& c, double gap,
                                const std::string& name) {
  if (!c || gap < 0) return {};
  const int form = c->GetRTTI().Form();
  const double w = c->GetWidthMm(), h = c->GetHeightMm();
  if (w <= 0) return {};
  const bool angles = form == kFormAngle || form == kFormThinL;
  const bool channels = form == kFormChannel || form == kFormThinC;
  // Angles stand with their long leg vertical on the left: back to back, the left one is the
  // mirror image. Short legs back to back: each is first turned onto its diagonal.
  if (angles && (&cls == &SSCS_Assembly1_L_HotRolledEquilateral_Normal::RTTI ||
                 &cls == &SSCS_Assembly1_L_HotRolledInequilateral_LLBB::RTTI ||
                 &cls == &SSCS_Assembly1_L_ThinEquilateral::RTTI ||
                 &cls == &SSCS_Assembly1_L_ThinEquilateralRolled::RTTI))
    return CreateAssembly(cls, {{c, 2, 0, 0}, {c, 0, w + gap, 0}}, name, c->GetMaterial());
  if (angles && &cls == &SSCS_Assembly1_L_HotRolledInequilateral_SSBB::RTTI)
    return CreateAssembly(cls, {{c, 3, 0, 0}, {c, 1, h + gap, 0}}, name, c->GetMaterial());
  // Channels have their web on the left: back to back the left one is mirrored; face to face
  // the right one is.
  if (channels && (&cls == &SSCS_Assembly1_C_HotRolledNormal_Back2Back::RTTI ||
                   &cls == &SSCS_Assembly1_C_HotRolledLight_Back2Back::RTTI ||
                   &cls == &SSCS_Assembly1_C_ThinNormal_Back2Back::RTTI ||
                   &cls == &SSCS_Assembly1_C_ThinRolled_Back2Back::RTTI))
    return CreateAssembly(cls, {{c, 2, 0, 0}, {c, 0, w + gap, 0}}, name, c->GetMaterial());
  if (channels && (&cls == &SSCS_Assembly1_C_HotRolledNormal_Face2Face::RTTI ||
                   &cls == &SSCS_Assembly1_C_HotRolledLight_Face2Face::RTTI ||
                   &cls == &SSCS_Assembly1_C_ThinNormal_Face2Face::RTTI ||
                   &cls == &SSCS_Assembly1_C_ThinRolled_Face2Face::RTTI))
    return CreateAssembly(cls, {{c, 0, 0, 0}, {c, 2, w + gap, 0}}, name, c->GetMaterial());
  return {};
}

// ---- component access ----

namespace {
SSCS ComponentOf(const SSCS_Object* s, const SSCS_RTTI& cls, int i) {
  if (!s || !s->IsDerived(cls)) return {};
  return s->GetComponent(i);
}
}  // namespace

SSCS SSCS_Assembly2::GetSSCS1(const SSCS_Object* s) { return ComponentOf(s, RTTI, 0); }
SSCS SSCS_Assembly2::GetSSCS2(const SSCS_Object* s) { return ComponentOf(s, RTTI, 1); }
SSCS SSCS_Assembly2::GetSSCS3(const SSCS_Object* s) { return ComponentOf(s, RTTI, 2); }
SSCS SSCS_Assembly2::GetSSCS4(const SSCS_Object* s) { return ComponentOf(s, RTTI, 3); }
SSCS SSCS_Assembly3::GetSSCS1(const SSCS_Object* s) { return ComponentOf(s, RTTI, 0); }
SSCS SSCS_Assembly3::GetSSCS2(const SSCS_Object* s) { return ComponentOf(s, RTTI, 1); }
SSCS SSCS_Assembly3::GetSSCS3(const SSCS_Object* s) { return ComponentOf(s, RTTI, 2); }
SSCS SSCS_Assembly3::GetSSCS4(const SSCS_Object* s) { return ComponentOf(s, RTTI, 3); }
SSCS SSCS_Assembly4::GetSSCS1(const SSCS_Object* s) { return ComponentOf(s, RTTI, 0); }
SSCS SSCS_Assembly4::GetSSCS2(const SSCS_Object* s) { return ComponentOf(s, RTTI, 1); }
SSCS SSCS_Assembly4::GetSSCS3(const SSCS_Object* s) { return ComponentOf(s, RTTI, 2); }

int SSCS_Assembly3::GetSSCSCount(const SSCS_Object* s) {
  return (s && s->IsDerived(RTTI)) ? s->GetPartCount() : 0;
}

bool SSCS_Assembly3::GetPlateOutlines(const SSCS_Object* s, double,
                                      std::vector<std::vector<SSCS_Coord>>& plates) {
  plates.clear();
  if (s && s->IsDerived(RTTI))
    std::fprintf(stderr, "SSCS_Assembly3: plate outlines not available\n");
  return false;
}
