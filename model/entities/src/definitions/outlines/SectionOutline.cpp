#include "definitions/outlines/SectionOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <unordered_map>

#include <zavND/records/defs.h>

#include "LibraryOutline.h"
#include "definitions/ZAVColumnDef.h"

namespace zavsec {

namespace {

using Pts = std::vector<IntPt>;

constexpr double kPi = 3.141592653589793;

int Half(int v) { return v / 2; }  // truncates toward zero: -B/2 == -(B/2)
int Trunc(double v) { return static_cast<int>(std::trunc(v)); }
int ListAt(const std::vector<int>& v, std::size_t i) { return i < v.size() ? v[i] : 0; }

bool IsLibraryKind(int k) { return k == 26 || (k >= 301 && k <= 304); }

void Rect(Pts& p, int x0, int x1, int y0, int y1) {  // from the lower-left corner, counter-clockwise
  p.insert(p.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

void Box(Pts& p, int b, int h) {
  p.insert(p.end(), {{Half(b), Half(h)}, {-Half(b), Half(h)}, {-Half(b), -Half(h)}, {Half(b), -Half(h)}});
}

void Placeholder(Pts& p) { p.insert(p.end(), {{-50, 50}, {-50, -50}, {50, -50}, {50, 50}}); }

// Regular polygon of n sides and circumscribed diameter d; none for 3 sides or fewer, and none
// beyond the vertex bound (the side count is outside input).
void RegularPolygon(Pts& p, int d, int n) {
  if (n <= 3 || n > kMaxOutlineVertices) return;
  const double step = 2.0 * kPi / n;
  for (int l = 1; l <= n; ++l) {
    const double a = (step - kPi) / 2.0 + (l - 1) * step;
    p.push_back({Trunc(d * std::cos(a) * 0.5), Trunc(d * std::sin(a) * 0.5)});
  }
}

// Channel and L shapes with the flange down (H < 0) are described turned upside down.
void TurnUpsideDown(SectionValues& s) {
  if (s.H >= 0) return;
  s.H = -s.H;
  s.U = s.D;
  s.T = s.F;
  s.D = 0;
  s.F = 0;
}

void ISection(Pts& p, SectionValues s, bool envelope) {
  if (s.U <= 0 || s.T <= 0) { s.U = s.B; s.T = 0; }
  if (s.D <= 0 || s.F <= 0) { s.D = s.B; s.F = 0; }
  const int b = Half(s.B), h = Half(s.H), u = Half(s.U), d = Half(s.D);
  if (envelope) {
    p.insert(p.end(), {{u, h}, {-u, h}, {-d, -h}, {d, -h}});
    return;
  }
  p.insert(p.end(), {{u, h}, {-u, h}, {-u, h - s.T}, {-b, h - s.T}, {-b, -h + s.F}, {-d, -h + s.F},
                     {-d, -h}, {d, -h}, {d, -h + s.F}, {b, -h + s.F}, {b, h - s.T}, {u, h - s.T}});
}

// Channel (5) and L (28). A flange whose width and thickness fit neither side is left out
// (its points coincide with the web's corner and are simplified away).
void Channel(Pts& p, SectionValues s) {
  TurnUpsideDown(s);
  const int b = Half(s.B), h = Half(s.H);
  int D = s.D, F = s.F;
  if (!((D >= 0 && F >= 0) || (D < 0 && F > 0))) D = F = 0;
  if (D >= 0)
    p.insert(p.end(), {{-b, -h + F}, {-b - D, -h + F}, {-b - D, -h}, {b, -h}});
  else
    p.insert(p.end(), {{-b, -h}, {b - D, -h}, {b - D, -h + F}, {b, -h + F}});
  int U = s.U, T = s.T;
  if (!((U >= 0 && T >= 0) || (U < 0 && T > 0))) U = T = 0;
  if (U >= 0)
    p.insert(p.end(), {{b, h}, {-b - U, h}, {-b - U, h - T}, {-b, h - T}});
  else
    p.insert(p.end(), {{b, h - T}, {b - U, h - T}, {b - U, h}, {-b, h}});
}

// Hull of a channel: a flange of width 0 takes the side of the other flange.
void ChannelEnvelope(Pts& p, SectionValues s) {
  TurnUpsideDown(s);
  const int b = Half(s.B), h = Half(s.H);
  const bool upLeft = s.U > 0 || (s.U == 0 && s.D >= 0);
  const bool downLeft = s.D > 0 || (s.D == 0 && s.U >= 0);
  if (upLeft && downLeft)
    p.insert(p.end(), {{-b - s.D, -h}, {b, -h}, {b, h}, {-b - s.U, h}});
  else if (!upLeft && !downLeft)
    p.insert(p.end(), {{-b, -h}, {b - s.D, -h}, {b - s.U, h}, {-b, h}});
  else if (!upLeft)
    Rect(p, -b - s.D, b - s.U, -h, h);
  else
    Rect(p, -b - s.U, b - s.D, -h, h);
}

// Hull of an L: the flange is the bottom one, or the top one once turned upside down.
void LEnvelope(Pts& p, SectionValues s) {
  TurnUpsideDown(s);
  const int b = Half(s.B), h = Half(s.H);
  const int w = s.D != 0 ? s.D : s.U;
  if (w >= 0)
    Rect(p, -b - w, b, -h, h);
  else
    Rect(p, -b, b - w, -h, h);
}

void TShape(Pts& p, SectionValues s, bool envelope) {
  TurnUpsideDown(s);
  const int n = (s.B >= s.D || s.F <= 0) ? s.B : s.D;
  const int r = (s.B >= s.U || s.T <= 0) ? s.B : s.U;
  const int b = Half(s.B), h = Half(s.H);
  if (envelope) {
    // The wider flange: once turned, the flange is the top one.
    const int w = Half(std::max(n, r));
    p.insert(p.end(), {{-w, -h}, {w, -h}, {w, h}, {-w, h}});
    return;
  }
  const int nh = Half(n), rh = Half(r);
  p.insert(p.end(), {{-nh, -h}, {nh, -h}, {nh, -h + s.F}, {b, -h + s.F}, {b, h - s.T}, {rh, h - s.T}, {rh, h},
                     {-rh, h}, {-rh, h - s.T}, {-b, h - s.T}, {-b, -h + s.F}, {-nh, -h + s.F}});
}

void Cross(Pts& p, const SectionValues& s) {
  const int b = Half(s.B), h = Half(s.H);
  const int U = s.U, T = s.T, D = s.D, F = s.F;
  p.insert(p.end(), {{-b, -h}, {b, -h}, {b, h - U - T}, {b + F, h - U - T}, {b + F, h - U}, {b, h - U}, {b, h},
                     {-b, h}, {-b, h - U}, {-b - D, h - U}, {-b - D, h - U - T}, {-b, h - U - T}});
}

// Left limb of a double channel; inward flanges (negative widths) move the web outward so
// that the limbs keep the clear distance F between them.
Pts DoubleChannelLimb(const SectionValues& s) {
  const int U = s.U, D = s.D, B = s.B, T = s.T, h = Half(s.H);
  int m = Half(s.F);
  if (U < 0 && D < 0)
    m += std::max(std::abs(U), std::abs(D));
  else if (U < 0)
    m += std::abs(U);
  else if (D < 0)
    m += std::abs(D);
  Pts p;
  if (D >= 0)
    p.insert(p.end(), {{-m - B, -h + T}, {-m - B - D, -h + T}, {-m - B - D, -h}, {-m, -h}});
  else
    p.insert(p.end(), {{-m - B, -h}, {-m - D, -h}, {-m - D, -h + T}, {-m, -h + T}});
  if (U >= 0)
    p.insert(p.end(), {{-m, h}, {-m - B - U, h}, {-m - B - U, h - T}, {-m - B, h - T}});
  else
    p.insert(p.end(), {{-m, h - T}, {-m - U, h - T}, {-m - U, h}, {-m - B, h}});
  return p;
}

void CrossOfISections(Pts& p, const SectionValues& s) {
  const int B = Half(s.B), H = Half(s.H), U = Half(s.U), D = Half(s.D), P = Half(s.P), F = Half(s.F);
  const int T = s.T, L = s.L;
  const Pts left = {{-F, -H}, {-F, -H + T}, {-B, -H + T}, {-B, -U},    {-D + L, -U}, {-D + L, -P}, {-D, -P},
                    {-D, P},  {-D + L, P},  {-D + L, U},  {-B, U},     {-B, H - T},  {-F, H - T},  {-F, H}};
  p.insert(p.end(), left.begin(), left.end());
  for (auto it = left.rbegin(); it != left.rend(); ++it) p.push_back({-it->x, it->y});
}

void Trapezoid(Pts& p, const SectionValues& s) {
  const int b = Half(s.B), h = Half(s.H);
  p.insert(p.end(), {{-b, -h}, {b, -h}, {b + s.F, h}, {-b - s.T, h}});
}

// Tapered cross of I-sections (50): a ring for the height at each end, in reals.
void TaperedCross(Pts& p, const std::vector<int>& w) {
  if (w.size() < 9) return;
  const double w1 = w[0] * 0.5, w4 = w[3], w5 = w[4] * 0.5, w6 = w[5] * 0.5, w7 = w[6] * 0.5, w8 = w[7],
               w9 = w[8] * 0.5;
  for (const int height : {w[1], w[2]}) {
    const double h = height * 0.5;
    const double ring[28][2] = {
        {-w5, h},      {w5, h},       {w5, h - w4},  {w1, h - w4},  {w1, w6},       {w7 - w8, w6},  {w7 - w8, w9},
        {w7, w9},      {w7, -w9},     {w7 - w8, -w9}, {w7 - w8, -w6}, {w1, -w6},     {w1, -h + w4},  {w5, -h + w4},
        {w5, -h},      {-w5, -h},     {-w5, -h + w4}, {-w1, -h + w4}, {-w1, -w6},    {-w7 + w8, -w6}, {-w7 + w8, -w9},
        {-w7, -w9},    {-w7, w9},     {-w7 + w8, w9}, {-w7 + w8, w6}, {-w1, w6},     {-w1, h - w4},  {-w5, h - w4}};
    for (const auto& q : ring) p.push_back({Trunc(q[0]), Trunc(q[1])});
  }
}

// Tapered T of I-sections (51): a ring for the stem height at each end, in reals.
void TaperedT(Pts& p, const std::vector<int>& w) {
  if (w.size() < 9) return;
  const double w1 = w[0] * 0.5, w2 = w[1] * 0.5, w3 = w[2], w4 = w[3] * 0.5, w5 = w[4] * 0.5, w8 = w[7],
               w9 = w[8] * 0.5;
  for (const int stem : {w[5], w[6]}) {
    const double e = -w1 - stem;  // underside of the bottom flange
    const double ring[20][2] = {
        {-w9, e},       {w9, e},        {w9, e + w8},  {w5, e + w8},   {w5, -w1},       {w2 - w3, -w1}, {w2 - w3, -w4},
        {w2, -w4},      {w2, w4},       {w2 - w3, w4}, {w2 - w3, w1},  {-w2 + w3, w1},  {-w2 + w3, w4}, {-w2, w4},
        {-w2, -w4},     {-w2 + w3, -w4}, {-w2 + w3, -w1}, {-w5, -w1},  {-w5, e + w8},   {-w9, e + w8}};
    for (const auto& q : ring) p.push_back({Trunc(q[0]), Trunc(q[1])});
  }
}

// Arbitrary polygon (99): pairs of the list; the last pair is the reference point and the one
// before it (the first point repeated) is no vertex.
void PolygonOfList(Pts& p, const std::vector<int>& v, IntPt& ref) {
  const int n = static_cast<int>(v.size());
  if (n >= 2) ref = {v[n - 2], v[n - 1]};
  int count = std::max(0, (n - 2) / 2 - 1);
  if (count > kMaxOutlineVertices) return;
  for (int i = 0; i < count; ++i) p.push_back({v[2 * i], v[2 * i + 1]});
  if (count >= 2) {
    const double dx = double(p.back().x) - p.front().x, dy = double(p.back().y) - p.front().y;
    if (std::sqrt(dx * dx + dy * dy) < 1.0) p.pop_back();
  }
}

void ISteel(Pts& p, int U, int T, int D, int F) {
  const int u = Half(U), t = Half(T), d = Half(D);
  p.insert(p.end(), {{d, t}, {-d, t}, {-d, t - F}, {-u, t - F}, {-u, -t + F}, {-d, -t + F}, {-d, -t}, {d, -t},
                     {d, -t + F}, {u, -t + F}, {u, t - F}, {d, t - F}});
}

// Embedded cross of I-steels: upright (uv, tv, dv, fv) and cross-wise (uh, th, dh, fh).
void CrossSteel(Pts& p, const int v[8]) {
  const int Uv = Half(v[0]), Tv = v[1], Dv = Half(v[2]), Fv = Half(v[3]);
  const int Uh = Half(v[4]), Th = v[5], Dh = Half(v[6]), Fh = Half(v[7]);
  const Pts half = {{Fv, Dv},       {-Fv, Dv},       {-Fv, Dv - Tv}, {-Uv, Dv - Tv}, {-Uv, Uh},
                    {-Dh + Th, Uh}, {-Dh + Th, Fh},  {-Dh, Fh},      {-Dh, -Fh},     {-Dh + Th, -Fh},
                    {-Dh + Th, -Uh}, {-Uv, -Uh},     {-Uv, -Dv + Tv}, {-Fv, -Dv + Tv}, {-Fv, -Dv}};
  p.insert(p.end(), half.begin(), half.end());
  for (int k = 16; k <= 28; ++k) {
    const IntPt& q = half[31 - k - 1];
    p.push_back({-q.x, q.y});
  }
}

bool IsRectangleKind(int kind, OutlineRule rule) {
  switch (kind) {
    case 1: case 7: case 13: case 14: case 15: case 101: case 102:
      return true;
    case -14:
      return rule != OutlineRule::Envelope;
    case 201: case 202:
      return rule == OutlineRule::Full;
    default:
      return false;
  }
}

}  // namespace

SectionValues ValuesOfRecord(const zavND::clsDefCol& r) {
  SectionValues s;
  r.GetValues(s.kind, s.B, s.H, s.U, s.T, s.D, s.F, s.L, s.M, s.P);
  if (s.kind == 28 || s.kind == 29) s.U = s.T = 0;  // these shapes keep B, H, D and F only
  s.params = r.GetParams();
  return s;
}

std::vector<IntPt> OuterVertices(const SectionValues& s, OutlineRule rule, IntPt& ref) {
  Pts p;
  ref = {0, 0};
  const bool envelope = rule == OutlineRule::Envelope;
  const int k = s.kind;
  if (IsRectangleKind(k, rule)) {
    if (k == 101) {
      if (s.params.size() >= 2) Box(p, s.params[0], s.params[1]);
    } else {
      Box(p, s.B, s.H);
    }
    return p;
  }
  switch (k) {
    case 2: ISection(p, s, envelope); break;
    case 5: envelope ? ChannelEnvelope(p, s) : Channel(p, s); break;
    case 28: envelope ? LEnvelope(p, s) : Channel(p, s); break;
    case 29: TShape(p, s, envelope); break;
    case 6: Cross(p, s); break;
    case 9: p = DoubleChannelLimb(s); break;
    case 10: CrossOfISections(p, s); break;
    case 11: Trapezoid(p, s); break;
    case 3: case 8: case 12: case 103: case 104: RegularPolygon(p, s.B, 16); break;
    case 105: if (!s.params.empty()) RegularPolygon(p, s.params[0], 16); break;
    case 4: RegularPolygon(p, s.B, s.H); break;
    case 99: PolygonOfList(p, s.params, ref); break;
    case 50: if (!envelope) TaperedCross(p, s.params); else Placeholder(p); break;
    case 51: if (!envelope) TaperedT(p, s.params); else Placeholder(p); break;
    default:
      // Library sections take their outline from the section library; a section the library
      // cannot draw, like every kind without an outline, gives the placeholder square.
      if (!(IsLibraryKind(k) && LibraryOutline(s, envelope, p))) Placeholder(p);
      break;
  }
  if (static_cast<int>(p.size()) > kMaxOutlineVertices) p.clear();
  return p;
}

std::vector<IntPt> InnerVertices(const SectionValues& s) {
  Pts p;
  const int b = Half(s.B), h = Half(s.H);
  switch (s.kind) {
    case 7: {
      const int x0 = -b + s.T, x1 = b - s.F, y0 = -h + s.D, y1 = h - s.U;
      p.insert(p.end(), {{x1, y1}, {x0, y1}, {x0, y0}, {x1, y0}});
      break;
    }
    case 9:
      for (const IntPt& q : DoubleChannelLimb(s)) p.push_back({-q.x, q.y});
      break;
    case 13: case 103:
      ISteel(p, s.U, s.T, s.D, s.F);
      break;
    case 14:
      Box(p, s.U, s.T);
      break;
    case 15: {
      const int v[8] = {s.U, s.T, s.D, s.F, s.U, s.T, s.D, s.F};
      CrossSteel(p, v);
      break;
    }
    case 101: case 105: {
      const std::size_t first = s.kind == 101 ? 2 : 1;
      if (s.params.size() < first + 8) break;
      int v[8];
      for (int i = 0; i < 8; ++i) v[i] = ListAt(s.params, first + i);
      CrossSteel(p, v);
      break;
    }
    default:
      break;
  }
  return p;
}

int SectionWidth(const SectionValues& s) {
  const auto& v = s.params;
  const bool flangeWidth = GetFlangeWidthMode() == 1;
  switch (s.kind) {
    case 2:
      return flangeWidth ? std::max(s.U, s.D) : s.B;
    case 5:
      return flangeWidth ? std::max(std::abs(s.U), std::abs(s.D)) : s.B;
    case 10:
      return s.D;
    case 50: case 51:
      return std::max(ListAt(v, 4), ListAt(v, 5));
    case 99: {
      IntPt ref;
      Pts p;
      PolygonOfList(p, v, ref);
      if (p.empty()) return 0;
      auto [lo, hi] = std::minmax_element(p.begin(), p.end(), [](const IntPt& a, const IntPt& b) { return a.x < b.x; });
      return hi->x - lo->x;
    }
    case 101: case 105:
      return ListAt(v, 0);
    default:
      return s.B;
  }
}

namespace {

// What one WriteOuter gives for its inputs: the count without arrays, and the arrays with
// their count. Outlines are a function of the values alone (library sections excepted: they
// ask the section library), so the members of one definition are outlined once.
struct OuterInputs {
  SectionValues s;
  OutlineRule rule;
  double tolerance;
};

// The inputs of one call, looked up without copying them.
struct OuterInputsRef {
  const SectionValues& s;
  OutlineRule rule;
  double tolerance;
};

bool SameInputs(const SectionValues& a, OutlineRule ra, double ta, const SectionValues& b, OutlineRule rb, double tb) {
  return ra == rb && ta == tb && a.kind == b.kind && a.B == b.B && a.H == b.H && a.U == b.U && a.T == b.T &&
         a.D == b.D && a.F == b.F && a.L == b.L && a.M == b.M && a.P == b.P && a.params == b.params && a.name == b.name;
}

std::size_t HashInputs(const SectionValues& s, OutlineRule rule, double tolerance) {
  std::size_t h = std::hash<double>()(tolerance) ^ static_cast<std::size_t>(rule);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  for (int v : {s.kind, s.B, s.H, s.U, s.T, s.D, s.F, s.L, s.M, s.P}) mix(static_cast<std::size_t>(v));
  for (int v : s.params) mix(static_cast<std::size_t>(v));
  mix(std::hash<std::wstring>()(s.name));
  return h;
}

struct OuterInputsHash {
  using is_transparent = void;
  std::size_t operator()(const OuterInputs& k) const { return HashInputs(k.s, k.rule, k.tolerance); }
  std::size_t operator()(const OuterInputsRef& k) const { return HashInputs(k.s, k.rule, k.tolerance); }
};

struct OuterInputsEqual {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return SameInputs(a.s, a.rule, a.tolerance, b.s, b.rule, b.tolerance);
  }
};

struct OuterArrays {
  int countOnly = 0;        // without arrays: vertices + 1
  int count = 0;            // with arrays: simplified vertices + 1
  std::vector<int> xs, ys;  // every entry a call with arrays writes (countOnly of them)
};

OuterArrays BuildOuter(const SectionValues& s, OutlineRule rule, double tolerance) {
  IntPt ref;
  const Pts p = OuterVertices(s, rule, ref);
  int n = static_cast<int>(p.size());
  OuterArrays out;
  out.countOnly = n + 1;
  out.xs.resize(static_cast<std::size_t>(n) + 1);
  out.ys.resize(static_cast<std::size_t>(n) + 1);
  out.xs[0] = ref.x;
  out.ys[0] = ref.y;
  for (int i = 0; i < n; ++i) {
    out.xs[static_cast<std::size_t>(i) + 1] = p[static_cast<std::size_t>(i)].x;
    out.ys[static_cast<std::size_t>(i) + 1] = p[static_cast<std::size_t>(i)].y;
  }
  if (n > 0) SimplifyIntPolygon(n, out.xs.data() + 1, out.ys.data() + 1, tolerance);
  out.count = n + 1;
  return out;
}

// Per thread: the design's member loops outline sections on several threads.
const OuterArrays& KnownOuter(const SectionValues& s, OutlineRule rule, double tolerance) {
  thread_local std::unordered_map<OuterInputs, OuterArrays, OuterInputsHash, OuterInputsEqual> known;
  if (auto it = known.find(OuterInputsRef{s, rule, tolerance}); it != known.end()) return it->second;
  if (known.size() >= 1024) known.clear();
  return known.emplace(OuterInputs{s, rule, tolerance}, BuildOuter(s, rule, tolerance)).first->second;
}

}  // namespace

void WriteOuter(const SectionValues& s, OutlineRule rule, double tolerance, int* count, int* xs, int* ys) {
  if (!count) return;
  const OuterArrays built = IsLibraryKind(s.kind) ? BuildOuter(s, rule, tolerance) : OuterArrays();
  const OuterArrays& o = IsLibraryKind(s.kind) ? built : KnownOuter(s, rule, tolerance);
  if (!xs || !ys) {
    *count = o.countOnly;
    return;
  }
  std::copy(o.xs.begin(), o.xs.end(), xs);
  std::copy(o.ys.begin(), o.ys.end(), ys);
  *count = o.count;
}

void WriteInner(const SectionValues& s, int* count, int* xs, int* ys) {
  if (!count) return;
  const Pts p = InnerVertices(s);
  const int n = static_cast<int>(p.size());
  if (n == 0) {
    *count = 0;
    return;
  }
  *count = n + 1;
  if (!xs || !ys) return;
  xs[0] = ys[0] = 0;
  for (int i = 0; i < n; ++i) {
    xs[i + 1] = p[i].x;
    ys[i + 1] = p[i].y;
  }
}

}  // namespace zavsec
