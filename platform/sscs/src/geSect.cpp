#include "DrwGeo/geSect.h"

#include <algorithm>
#include <cstdio>

#include "sscs/sscs.h"

namespace {

// Shape of a parameter list in the model's form (kind, the values the kind uses, M; see
// zavND::clsDefCol::ToParamList): the kinds whose outline the
// section library can draw; null for the others. Encased steel of kinds 13 and 14 goes to `steel`.
geSectionShape* ShapeOfList(const std::vector<int>& p, geEncasedSteel& steel) {
  auto v = [&](std::size_t i) { return i < p.size() ? static_cast<double>(p[i]) : 0.0; };
  const double B = v(1), H = v(2), U = v(3), T = v(4), D = v(5), F = v(6);
  switch (p.empty() ? 0 : p[0]) {
    case 1: return B > 0 && H > 0 ? new geRectShape(B, H) : nullptr;
    case 2: return H > 0 && B > 0 ? new geHShape(H, U, D, T, F, B) : nullptr;
    case 3: return B > 0 ? new geCircleShape(B) : nullptr;
    case 5: return H > 0 && B > 0 ? new geCShape(H, U > 0 ? U : -U, B, T) : nullptr;
    case 9:
      return B > 0 && H > 2 * T && T > 0 && U >= B && D >= B && F >= 0 ? new geDoubleCShape(B, H, U, D, T, F)
                                                                      : nullptr;
    case 7: return B > 0 && H > 0 ? new geBoxShape(B, H, U, D, T, F) : nullptr;
    // Vertical I: B web, H height, T flange thickness, F flange width; horizontal I: U web,
    // D height, L flange thickness, P flange width.
    case 10:
      return geDoubleHShape::IsValidSize(F, T, B, H, v(9), v(7), U, D)
                 ? new geDoubleHShape(F, T, B, H, v(9), v(7), U, D)
                 : nullptr;
    case 204: return new geTubeXShape();
    case 8:
    case 12: return B > H && H >= 0 ? new geRingShape(B, (B - H) / 2) : nullptr;
    case 13:
      if (B <= 0 || H <= 0) return nullptr;
      if (T > 0 && U > 0) steel.Set(new geHShape(T, D, D, F, F, U));
      return new geRectShape(B, H);
    case 14:
      if (B <= 0 || H <= 0) return nullptr;
      if (U > 0 && T > 0) steel.Set(new geBoxShape(U, T, D, D, F, F));
      return new geRectShape(B, H);
    // L and T: {kind, B web thickness, H height, flange width, flange thickness, M}.
    case 28:  // one thickness for both legs: other L shapes are not drawn here
      return B > 0 && B == T && H != 0 && U != 0 ? new geLShape(U > 0 ? U : -U, H > 0 ? H : -H, B) : nullptr;
    case 29: return H > 0 && U > 0 ? new geTShape(H, U, B, T) : nullptr;
    default: return nullptr;
  }
}

std::string Narrow(const std::wstring& w) {
  std::string s;
  for (wchar_t c : w) s.push_back(c < 128 ? static_cast<char>(c) : '?');
  return s;
}

// One channel of a double channel, flanges to the left of its web (mirrored for the right one).
geSectLoop ChannelLoop(double x0, double tw, double h, double bTop, double bBtm, double tf, bool mirror) {
  // Web at x in [W - tw, W] with W the wider flange; flanges reach left from the web's face.
  const double w = bTop > bBtm ? bTop : bBtm;
  std::vector<geSectPoint> p{{w - bBtm, 0},      {w, 0},       {w, h},  {w - bTop, h},
                             {w - bTop, h - tf}, {w - tw, h - tf}, {w - tw, tf}, {w - bBtm, tf}};
  geSectLoop loop;
  for (auto q : p) loop.push_back({x0 + (mirror ? w - q.x : q.x), q.y});
  return loop;
}

geSectRegion DoubleChannelRegion(double tw, double h, double bTop, double bBtm, double tf, double gap) {
  const double w = bTop > bBtm ? bTop : bBtm;
  geSectRegion r;
  r.loops.push_back(ChannelLoop(0, tw, h, bTop, bBtm, tf, false));
  r.loops.push_back(ChannelLoop(w + gap, tw, h, bTop, bBtm, tf, true));
  r.outer = {true, true};
  return r;
}

// Rectangle [x0, x1] x [y0, y1] as a loop.
geSectLoop Box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// The vertical I whole, then the horizontal I's web halves and flanges; bounding box from 0.
geSectRegion DoubleHRegion(double bf1, double tf1, double tw1, double h1, double bf2, double tf2, double tw2,
                           double h2) {
  const double cx = std::max(bf1, h2) / 2, cy = std::max(h1, bf2) / 2;
  geSectRegion r;
  geSectLoop i1{{cx - bf1 / 2, cy - h1 / 2}, {cx + bf1 / 2, cy - h1 / 2}, {cx + bf1 / 2, cy - h1 / 2 + tf1},
                {cx + tw1 / 2, cy - h1 / 2 + tf1}, {cx + tw1 / 2, cy + h1 / 2 - tf1}, {cx + bf1 / 2, cy + h1 / 2 - tf1},
                {cx + bf1 / 2, cy + h1 / 2}, {cx - bf1 / 2, cy + h1 / 2}, {cx - bf1 / 2, cy + h1 / 2 - tf1},
                {cx - tw1 / 2, cy + h1 / 2 - tf1}, {cx - tw1 / 2, cy - h1 / 2 + tf1}, {cx - bf1 / 2, cy - h1 / 2 + tf1}};
  r.loops.push_back(i1);
  for (int side : {-1, 1}) {
    // Web from the vertical web's face to the flange, then the upright flange.
    const double inner = cx + side * tw1 / 2, flangeIn = cx + side * (h2 / 2 - tf2), outer = cx + side * h2 / 2;
    r.loops.push_back(Box(std::min(inner, flangeIn), cy - tw2 / 2, std::max(inner, flangeIn), cy + tw2 / 2));
    r.loops.push_back(Box(std::min(flangeIn, outer), cy - bf2 / 2, std::max(flangeIn, outer), cy + bf2 / 2));
  }
  r.outer.assign(r.loops.size(), true);
  return r;
}

}  // namespace

geDoubleHShape::geDoubleHShape(double bf1, double tf1, double tw1, double h1, double bf2, double tf2, double tw2,
                               double h2)
    : gePolyShape(IsValidSize(bf1, tf1, tw1, h1, bf2, tf2, tw2, h2)
                      ? DoubleHRegion(bf1, tf1, tw1, h1, bf2, tf2, tw2, h2)
                      : geSectRegion{}),
      bf1_(bf1), tf1_(tf1), tw1_(tw1), h1_(h1), bf2_(bf2), tf2_(tf2), tw2_(tw2), h2_(h2) {}

bool geDoubleHShape::IsValidSize(double bf1, double tf1, double tw1, double h1, double bf2, double tf2, double tw2,
                                 double h2) {
  const bool positive = bf1 > 0 && tf1 > 0 && tw1 > 0 && bf2 > 0 && tf2 > 0 && tw2 > 0;
  return positive && h1 > 2 * tf1 && h2 > 2 * tf2 && bf1 >= tw1 && bf2 >= tw2 &&
         h2 - 2 * tf2 > tw1 &&  // the horizontal web reaches past the vertical web
         h2 / 2 - tf2 >= bf1 / 2 && h1 / 2 - tf1 >= bf2 / 2 &&  // flanges clear each other
         h1 - 2 * tf1 >= tw2;
}

geTubeXShape::geTubeXShape(const geTubeXShape& o) : gePolyShape(o) {
  for (int i = 0; i < kSlots; ++i)
    if (o.tubes_[i]) tubes_[i].reset(o.tubes_[i]->Clone());
}

bool geTubeXShape::SetTubeShape(int slot, geSectionShape* shape, bool copy, bool replace) {
  std::unique_ptr<geSectionShape> taken(copy ? nullptr : shape);
  if (slot < 0 || slot >= kSlots || !shape) return false;
  if (tubes_[slot] && !replace) return false;
  tubes_[slot].reset(copy ? shape->Clone() : taken.release());
  return true;
}

int geTubeXShape::TubeCount() const {
  int n = 0;
  for (const auto& t : tubes_) n += t ? 1 : 0;
  return n;
}

geDoubleCShape::geDoubleCShape(double tw, double h, double bTop, double bBtm, double tf, double gap)
    : gePolyShape(DoubleChannelRegion(tw, h, bTop, bBtm, tf, gap)), tw_(tw), h_(h), bTop_(bTop), bBtm_(bBtm),
      tf_(tf), gap_(gap) {}

geSect::geSect(const int values[12], const std::wstring& name) : name_(name) {
  // Short form: material, kind, ten dimensions -> list kind, dimensions, material.
  std::vector<int> list{values[1]};
  for (int i = 2; i < 10; ++i) list.push_back(values[i]);
  list.push_back(values[0]);
  SetSectValue(static_cast<int>(list.size()), list.data());
}

geSect::geSect(const geSect& o)
    : paras_(o.paras_), name_(o.name_), shape_(o.shape_ ? o.shape_->Clone() : nullptr), steel_(o.steel_) {}

geSect& geSect::operator=(const geSect& o) {
  if (this != &o) {
    paras_ = o.paras_;
    name_ = o.name_;
    shape_.reset(o.shape_ ? o.shape_->Clone() : nullptr);
    steel_ = o.steel_;
  }
  return *this;
}

bool geSect::SetSectValue(int count, const int* list) {
  paras_.assign(list, list + (count > 0 && list ? count : 0));
  steel_ = geEncasedSteel();
  shape_.reset(ShapeOfList(paras_, steel_));
  if (!shape_ && !paras_.empty())
    std::fprintf(stderr, "section geometry: section kind %d: shape not available\n", paras_[0]);
  return shape_ != nullptr;
}

bool geSect::SetToSect26(int count, const int* list, const std::wstring& nameKey) {
  paras_.assign(list, list + (count > 0 && list ? count : 0));
  steel_ = geEncasedSteel();
  shape_.reset();
  if (!nameKey.empty()) name_ = nameKey;
  SSCS s;
  if (!nameKey.empty()) s = SSCS_Query::GetSSCS(Narrow(nameKey));
  if (!s && paras_.size() >= 41) {
    unsigned char block[zavplat::kSscsBlockBytes];
    zavplat::SscsBlockFrom40Ints(paras_.data() + 1, block);
    SSCS_Convert::DataBlock160ToSSCS(s, block);
  }
  if (s) shape_ = s->MakeShape();
  if (!shape_)
    std::fprintf(stderr, "section geometry: section library section \"%s\": not available\n",
                 Narrow(nameKey).c_str());
  return shape_ != nullptr;
}

geSectProps geSect::Props() const { return shape_ ? shape_->Props() : geSectProps{}; }

bool geColSect::IsRect(double* b, double* h) const {
  const auto* r = dynamic_cast<const geRectShape*>(ShapePtr());
  if (!r || !Steel().IsEmpty()) return false;
  if (b) *b = r->B();
  if (h) *h = r->H();
  return true;
}
