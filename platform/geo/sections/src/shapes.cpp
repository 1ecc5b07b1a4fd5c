#include "DrwGeo/geShapes.h"

#include "rolled_torsion.h"

#include <algorithm>
#include <cmath>
#include <vector>

using zavplat::BuildCircleLoop;
using zavplat::BuildFilletedLoop;
using zavplat::ComputeRegionProps;
using zavplat::FinishElastic;

namespace {

geSectLoop RectLoop(double x0, double y0, double x1, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Exact elastic properties of a sum of axis-parallel rectangles (sign -1 removes one).
struct RectPart {
  double x0, y0, x1, y1, sign;
};

void ElasticFromRects(const std::vector<RectPart>& parts, geSectProps& p) {
  double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, ixy = 0;
  for (const RectPart& r : parts) {
    const double b = r.x1 - r.x0, h = r.y1 - r.y0, ar = r.sign * b * h;
    const double cx = (r.x0 + r.x1) / 2, cy = (r.y0 + r.y1) / 2;
    a += ar;
    sx += ar * cy;
    sy += ar * cx;
    ixx += r.sign * b * h * h * h / 12 + ar * cy * cy;
    iyy += r.sign * h * b * b * b / 12 + ar * cx * cx;
    ixy += ar * cx * cy;
  }
  p.A = a;
  p.yc = sx / a;
  p.xc = sy / a;
  p.Ix = ixx - a * p.yc * p.yc;
  p.Iy = iyy - a * p.xc * p.xc;
  p.Ixy = ixy - a * p.xc * p.yc;
  FinishElastic(p);
}

void SetExtents(geSectProps& p, double b, double h) {
  p.xmin = 0;
  p.ymin = 0;
  p.xmax = b;
  p.ymax = h;
}

double RectTorsion(double b, double h) {
  const double a = std::max(b, h), t = std::min(b, h);
  if (a <= 0 || t <= 0) return 0;
  return a * t * t * t * (1.0 / 3 - 0.21 * (t / a) * (1 - std::pow(t / a, 4) / 12));
}

}  // namespace

// ---- base ----

geSectProps geSectionShape::Props() const {
  geSectProps p = ComputeRegionProps(Outline());
  AddTorsionAndShear(p);
  return p;
}

void geSectionShape::AddTorsionAndShear(geSectProps& p) const {
  p.hasTorsion = false;
  p.J = p.Asx = p.Asy = 0;
}

// ---- rectangle ----

geSectRegion geRectShape::Outline() const { return {{RectLoop(0, 0, b_, h_)}}; }

geSectProps geRectShape::Props() const {
  geSectProps p;
  SetExtents(p, b_, h_);
  ElasticFromRects({{0, 0, b_, h_, 1}}, p);
  p.Zx = b_ * h_ * h_ / 4;
  p.Zy = h_ * b_ * b_ / 4;
  p.hasTorsion = true;
  p.J = RectTorsion(b_, h_);
  p.Asx = p.Asy = p.A * 5 / 6;
  return p;
}

// ---- circle and ring ----

geSectRegion geCircleShape::Outline() const { return {{BuildCircleLoop(d_ / 2, d_ / 2, d_ / 2)}}; }

geSectProps geCircleShape::Props() const {
  geSectProps p;
  SetExtents(p, d_, d_);
  p.xc = p.yc = d_ / 2;
  p.A = M_PI * d_ * d_ / 4;
  p.Ix = p.Iy = M_PI * std::pow(d_, 4) / 64;
  FinishElastic(p);
  p.Zx = p.Zy = d_ * d_ * d_ / 6;
  p.hasTorsion = true;
  p.J = M_PI * std::pow(d_, 4) / 32;
  p.Asx = p.Asy = 0.9 * p.A;
  return p;
}

geSectRegion geRingShape::Outline() const {
  return {{BuildCircleLoop(d_ / 2, d_ / 2, d_ / 2), BuildCircleLoop(d_ / 2, d_ / 2, d_ / 2 - t_)}};
}

geSectProps geRingShape::Props() const {
  geSectProps p;
  const double di = InnerD();
  SetExtents(p, d_, d_);
  p.xc = p.yc = d_ / 2;
  p.A = M_PI * (d_ * d_ - di * di) / 4;
  p.Ix = p.Iy = M_PI * (std::pow(d_, 4) - std::pow(di, 4)) / 64;
  FinishElastic(p);
  p.Zx = p.Zy = (d_ * d_ * d_ - di * di * di) / 6;
  p.hasTorsion = true;
  p.J = M_PI * (std::pow(d_, 4) - std::pow(di, 4)) / 32;
  p.Asx = p.Asy = p.A / 2;
  return p;
}

// ---- box ----

geSectRegion geBoxShape::Outline() const {
  return {{RectLoop(0, 0, b_, h_), RectLoop(tl_, tb_, b_ - tr_, h_ - tt_)}};
}

geSectProps geBoxShape::Props() const {
  // Plastic moduli from the outline (exact for polygons); the rest in closed form.
  geSectProps p = ComputeRegionProps(Outline());
  SetExtents(p, b_, h_);
  ElasticFromRects({{0, 0, b_, h_, 1}, {tl_, tb_, b_ - tr_, h_ - tt_, -1}}, p);
  p.hasTorsion = true;
  const double bm = b_ - (tl_ + tr_) / 2, hm = h_ - (tt_ + tb_) / 2;
  const double loop = bm * (1 / tt_ + 1 / tb_) + hm * (1 / tl_ + 1 / tr_);
  p.J = 4 * bm * bm * hm * hm / loop;
  p.Asy = h_ * (tl_ + tr_);
  p.Asx = b_ * (tt_ + tb_);
  return p;
}

// ---- H / I ----

geSectRegion geHShape::Outline() const {
  const double bm = std::max(bt_, bb_), cx = bm / 2, s = rolled_.Slope;
  const double R = rolled_.R, R1 = rolled_.R1;
  const double ob = (bb_ - tw_) / 2, ot = (bt_ - tw_) / 2;
  const double tipB = tfb_ - s * ob / 2, rootB = tfb_ + s * ob / 2;
  const double tipT = tft_ - s * ot / 2, rootT = tft_ + s * ot / 2;
  std::vector<zavplat::geFilletCorner> c = {
      {cx - bb_ / 2, 0, 0},          {cx + bb_ / 2, 0, 0},
      {cx + bb_ / 2, tipB, R1},      {cx + tw_ / 2, rootB, R},
      {cx + tw_ / 2, h_ - rootT, R}, {cx + bt_ / 2, h_ - tipT, R1},
      {cx + bt_ / 2, h_, 0},         {cx - bt_ / 2, h_, 0},
      {cx - bt_ / 2, h_ - tipT, R1}, {cx - tw_ / 2, h_ - rootT, R},
      {cx - tw_ / 2, rootB, R},      {cx - bb_ / 2, tipB, R1}};
  return {{BuildFilletedLoop(c)}};
}

geSectProps geHShape::Props() const {
  geSectProps p = ComputeRegionProps(Outline());
  if (rolled_.Plain()) {
    const double bm = std::max(bt_, bb_), cx = bm / 2;
    ElasticFromRects({{cx - bb_ / 2, 0, cx + bb_ / 2, tfb_, 1},
                      {cx - tw_ / 2, tfb_, cx + tw_ / 2, h_ - tft_, 1},
                      {cx - bt_ / 2, h_ - tft_, cx + bt_ / 2, h_, 1}},
                     p);
  }
  AddTorsionAndShear(p);
  return p;
}

void geHShape::AddTorsionAndShear(geSectProps& p) const {
  p.hasTorsion = true;
  // Rolled (root radius): fillet-corrected; welded: thin plates on the flanges' midlines.
  p.J = rolled_.R > 0 ? zavplat::rolled::ITorsion(h_, bt_, tft_, bb_, tfb_, tw_, rolled_.R, rolled_.Slope)
                      : (bt_ * std::pow(tft_, 3) + bb_ * std::pow(tfb_, 3) +
                         (h_ - (tft_ + tfb_) / 2) * std::pow(tw_, 3)) / 3;
  p.Asy = h_ * tw_;
  p.Asx = 5.0 / 6 * (bt_ * tft_ + bb_ * tfb_);
}

// ---- channel ----

geSectRegion geCShape::Outline() const {
  const double s = rolled_.Slope, R = rolled_.R, R1 = rolled_.R1;
  const double o = b_ - tw_;
  const double tip = tf_ - s * o / 2, root = tf_ + s * o / 2;
  std::vector<zavplat::geFilletCorner> c = {
      {0, 0, 0},         {b_, 0, 0},           {b_, tip, R1},      {tw_, root, R},
      {tw_, h_ - root, R}, {b_, h_ - tip, R1}, {b_, h_, 0},        {0, h_, 0}};
  return {{BuildFilletedLoop(c)}};
}

void geCShape::AddTorsionAndShear(geSectProps& p) const {
  p.hasTorsion = true;
  p.J = rolled_.R > 0 ? zavplat::rolled::ChannelTorsion(h_, b_, tw_, tf_, rolled_.R, rolled_.Slope)
                      : (2 * (b_ - tw_ / 2) * std::pow(tf_, 3) + (h_ - tf_) * std::pow(tw_, 3)) / 3;
  p.Asy = h_ * tw_;
  p.Asx = 5.0 / 6 * 2 * b_ * tf_;
}

// ---- angle ----

geSectRegion geLShape::Outline() const {
  std::vector<zavplat::geFilletCorner> c = {
      {0, 0, 0}, {b_, 0, 0}, {b_, t_, r1_}, {t_, t_, r_}, {t_, h_, r1_}, {0, h_, 0}};
  return {{BuildFilletedLoop(c)}};
}

void geLShape::AddTorsionAndShear(geSectProps& p) const {
  p.hasTorsion = true;
  p.J = r_ > 0 ? zavplat::rolled::AngleTorsion(b_, h_, t_, r_) : ((b_ - t_ / 2) + (h_ - t_ / 2)) * std::pow(t_, 3) / 3;
  p.Asx = b_ * t_;
  p.Asy = h_ * t_;
}

// ---- T ----

geSectRegion geTShape::Outline() const {
  const double cx = b_ / 2;
  std::vector<zavplat::geFilletCorner> c = {
      {cx - tw_ / 2, 0, 0},       {cx + tw_ / 2, 0, 0},      {cx + tw_ / 2, h_ - tf_, r_},
      {b_, h_ - tf_, 0},          {b_, h_, 0},               {0, h_, 0},
      {0, h_ - tf_, 0},           {cx - tw_ / 2, h_ - tf_, r_}};
  return {{BuildFilletedLoop(c)}};
}

void geTShape::AddTorsionAndShear(geSectProps& p) const {
  p.hasTorsion = true;
  p.J = (b_ * std::pow(tf_, 3) + (h_ - tf_ / 2) * std::pow(tw_, 3)) / 3;
  p.Asy = h_ * tw_;
  p.Asx = 5.0 / 6 * b_ * tf_;
}

// ---- cross ----

geSectRegion geXShape::Outline() const {
  const double x0 = (b_ - bc_) / 2, x1 = x0 + bc_, y0 = (h_ - hc_) / 2, y1 = y0 + hc_;
  return {{{{x0, 0}, {x1, 0}, {x1, y0}, {b_, y0}, {b_, y1}, {x1, y1}, {x1, h_}, {x0, h_},
            {x0, y1}, {0, y1}, {0, y0}, {x0, y0}}}};
}

void geXShape::AddTorsionAndShear(geSectProps& p) const {
  p.hasTorsion = true;
  const double legs = (h_ - hc_);  // two vertical legs outside the horizontal bar
  p.J = RectTorsion(b_, hc_) + legs * bc_ * bc_ * bc_ / 3;
  p.Asx = 5.0 / 6 * b_ * hc_;
  p.Asy = 5.0 / 6 * h_ * bc_;
}

// ---- cold-formed thin-walled ----

namespace {

struct Seg {
  double ux, uy, len;
};

std::vector<Seg> Segments(const std::vector<geSectPoint>& m) {
  std::vector<Seg> out;
  for (std::size_t i = 0; i + 1 < m.size(); ++i) {
    const double dx = m[i + 1].x - m[i].x, dy = m[i + 1].y - m[i].y, l = std::hypot(dx, dy);
    out.push_back({l > 0 ? dx / l : 0, l > 0 ? dy / l : 0, l});
  }
  return out;
}

// Turning angle at midline vertex i (between segment i-1 and i), in (-π, π).
double TurnAt(const std::vector<Seg>& s, std::size_t i) {
  const Seg& a = s[i - 1];
  const Seg& b = s[i];
  return std::atan2(a.ux * b.uy - a.uy * b.ux, a.ux * b.ux + a.uy * b.uy);
}

// Point of the face offset by `off` (left positive) at midline vertex i: the meeting point of
// the two offset segments (their common normal offset at the ends).
geSectPoint OffsetCorner(const std::vector<geSectPoint>& m, const std::vector<Seg>& s,
                         std::size_t i, double off) {
  if (i == 0) return {m[0].x - s[0].uy * off, m[0].y + s[0].ux * off};
  if (i + 1 == m.size()) {
    const Seg& l = s.back();
    return {m[i].x - l.uy * off, m[i].y + l.ux * off};
  }
  const Seg& a = s[i - 1];
  const Seg& b = s[i];
  const double nx = -a.uy - b.uy, ny = a.ux + b.ux;  // sum of the two left normals
  const double dot = 1 + a.ux * b.ux + a.uy * b.uy;  // n·(left normal of a) times 2 / 2
  return {m[i].x + nx * off / dot, m[i].y + ny * off / dot};
}

}  // namespace

bool geThinWalledShape::IsValid() const {
  if (mid_.size() < 2 || t_ <= 0 || r_ < 0) return false;
  const std::vector<Seg> s = Segments(mid_);
  for (const Seg& g : s)
    if (g.len <= 0) return false;
  // Tangent length of each bend on the midline (radius R + T/2).
  std::vector<double> tan(mid_.size(), 0.0);
  for (std::size_t i = 1; i + 1 < mid_.size(); ++i) {
    const double turn = std::fabs(TurnAt(s, i));
    if (turn > M_PI - 1e-6) return false;  // folds back onto itself
    tan[i] = (r_ + t_ / 2) * std::tan(turn / 2);
    // The inner face must keep a positive length past the bend.
    if (r_ == 0 && turn > 0 && t_ / 2 * std::tan(turn / 2) >= std::min(s[i - 1].len, s[i].len))
      return false;
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    // End segments must also leave room for half the thickness at a sharp corner.
    if (tan[i] + tan[i + 1] > s[i].len + 1e-9) return false;
  }
  return true;
}

geSectRegion geThinWalledShape::Outline() const {
  if (!IsValid()) return {};
  const std::vector<Seg> s = Segments(mid_);
  const std::size_t n = mid_.size();
  std::vector<zavplat::geFilletCorner> corners;
  // Left face forward, right face backward. At a bend the face on the inside of the turn gets
  // radius R, the other R + T; both arcs share one centre.
  for (std::size_t i = 0; i < n; ++i) {
    const geSectPoint p = OffsetCorner(mid_, s, i, t_ / 2);
    double r = 0;
    if (r_ > 0 && i > 0 && i + 1 < n) r = TurnAt(s, i) > 0 ? r_ : r_ + t_;
    corners.push_back({p.x, p.y, r});
  }
  for (std::size_t k = n; k-- > 0;) {
    const geSectPoint p = OffsetCorner(mid_, s, k, -t_ / 2);
    double r = 0;
    if (r_ > 0 && k > 0 && k + 1 < n) r = TurnAt(s, k) > 0 ? r_ + t_ : r_;
    corners.push_back({p.x, p.y, r});
  }
  geSectLoop loop = BuildFilletedLoop(corners, 8);
  double x0 = loop[0].x, y0 = loop[0].y;
  for (const auto& q : loop) {
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
  }
  for (auto& q : loop) {
    q.x -= x0;
    q.y -= y0;
  }
  return {{loop}};
}

void geThinWalledShape::AddTorsionAndShear(geSectProps& p) const {
  if (!IsValid()) return geSectionShape::AddTorsionAndShear(p);
  p.hasTorsion = true;
  p.J = p.Asx = p.Asy = 0;
  for (const Seg& g : Segments(mid_)) {
    p.J += g.len * t_ * t_ * t_ / 3;
    p.Asx += g.len * t_ * g.ux * g.ux;
    p.Asy += g.len * t_ * g.uy * g.uy;
  }
}

std::vector<geSectPoint> geThinWalledShape::ChannelMidline(double h, double b, double a, double t) {
  const double c = t / 2;
  std::vector<geSectPoint> m;
  if (a > 0) m.push_back({b - c, h - a});
  m.push_back({a > 0 ? b - c : b, h - c});
  m.push_back({c, h - c});
  m.push_back({c, c});
  m.push_back({a > 0 ? b - c : b, c});
  if (a > 0) m.push_back({b - c, a});
  return m;
}

std::vector<geSectPoint> geThinWalledShape::ZMidline(double h, double b, double a, double t,
                                                     double lipDeg) {
  // Web midline on x = 0; each flange's width b runs from the far face of the web to its tip.
  // A lip's bend lies on the midline of a square lip; the lip rises a − T/2 towards the other
  // flange and leans back over its flange by the interior angle.
  const double c = t / 2;
  const double th = (lipDeg > 0 ? lipDeg : 90) * M_PI / 180;
  const double rise = a - c, run = a > 0 ? rise / std::tan(th) : 0;
  const double tip = a > 0 ? b - t : b - c;
  std::vector<geSectPoint> m;
  if (a > 0) m.push_back({-tip + run, c + rise});
  m.push_back({-tip, c});
  m.push_back({0, c});
  m.push_back({0, h - c});
  m.push_back({tip, h - c});
  if (a > 0) m.push_back({tip - run, h - c - rise});
  return m;
}

std::vector<geSectPoint> geThinWalledShape::AngleMidline(double h, double b, double a, double t) {
  const double c = t / 2;
  std::vector<geSectPoint> m;
  if (a > 0) m.push_back({a, h - c});
  m.push_back({c, a > 0 ? h - c : h});
  m.push_back({c, c});
  m.push_back({a > 0 ? b - c : b, c});
  if (a > 0) m.push_back({b - c, a});
  return m;
}
