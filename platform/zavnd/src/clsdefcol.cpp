#include <zavND/records/defs.h>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace zavND {

clsDefCol& clsDefCol::operator=(const clsDefCol& src) {
  if (this == &src) return *this;
  CopyValues(src);
  // An exact copy: a source without lists leaves none behind.
  if (!src.cols) {
    cols.reset();
    infos.reset();
    return *this;
  }
  std::vector<clsDefCol> c = *src.cols;  // copied first: src may be one of our own elements
  std::vector<stuOtherInfo> i = src.infos ? *src.infos : std::vector<stuOtherInfo>();
  if (!cols) cols = std::make_unique<std::vector<clsDefCol>>();
  if (!infos) infos = std::make_unique<std::vector<stuOtherInfo>>();
  *cols = std::move(c);
  *infos = std::move(i);
  return *this;
}

void clsDefCol::CopyValues(const clsDefCol& s) {
  kind = s.kind; B = s.B; H = s.H; U = s.U; T = s.T; D = s.D; F = s.F; L = s.L; M = s.M; P = s.P;
  params = s.params;
}

void clsDefCol::GetValues(int& k, int& b, int& h, int& u, int& t, int& d, int& f, int& l, int& m,
                          int& p) const {
  k = kind; b = B; h = H; u = U; t = T; d = D; f = F; l = L; m = M; p = P;
}

void clsDefCol::SetParamList(int n, const int* values) {
  if (n <= 0 || !values) {
    params.clear();
    return;
  }
  params.assign(values, values + n);
}

int clsDefCol::GetParamList(int* count, int* values) const {
  int n = static_cast<int>(params.size());
  if (count) *count = n;
  if (values)
    for (int i = 0; i < n; ++i) values[i] = params[static_cast<size_t>(i)];
  return n;
}

int clsDefCol::GetHalfNetHeight() const {
  if (kind != 28 && kind != 29) return 0;
  int h = H > 0 ? (H - F) / 2 : (H + F) / 2;
  return static_cast<int>(h + 0.5);
}

void clsDefCol::GetColList(std::vector<clsDefCol>& c, std::vector<stuOtherInfo>& i) const {
  c.clear();
  i.clear();
  if (cols) c = *cols;
  if (infos) i = *infos;
}

void clsDefCol::SetColList(const std::vector<clsDefCol>& c, const std::vector<stuOtherInfo>& i) {
  if (c.size() != i.size()) return;
  std::vector<clsDefCol> cc = c;
  std::vector<stuOtherInfo> ii = i;
  if (!cols) cols = std::make_unique<std::vector<clsDefCol>>();
  if (!infos) infos = std::make_unique<std::vector<stuOtherInfo>>();
  *cols = std::move(cc);
  *infos = std::move(ii);
}

void clsDefCol::DelColList() {
  cols.reset();
  infos.reset();
}

namespace {
bool In(int k, std::initializer_list<int> ks) {
  for (int v : ks)
    if (v == k) return true;
  return false;
}
}  // namespace

int clsDefCol::EqualValues(const clsDefCol& o) const {
  if (kind != o.kind || M != o.M) return 0;
  const int k = o.kind;
  bool eq = true;
  if (In(k, {1, 4, 8, 12}))
    eq = B == o.B && H == o.H;
  else if (k == 3)
    eq = B == o.B;
  else if (In(k, {2, 5, 6, 7, 9, 13, 14, 15, 103}))
    eq = B == o.B && H == o.H && U == o.U && T == o.T && D == o.D && F == o.F;
  else if (k == 10)
    eq = B == o.B && H == o.H && U == o.U && T == o.T && D == o.D && F == o.F && L == o.L && P == o.P;
  else if (k == 11)
    eq = B == o.B && H == o.H && T == o.T && F == o.F;
  else if (In(k, {21, 104}))
    eq = B == o.B && H == o.H && U == o.U;
  else if (In(k, {22, 206}))
    eq = B == o.B && H == o.H && U == o.U && T == o.T && D == o.D && F == o.F && L == o.L;
  else if (k == 23)
    eq = B == o.B && H == o.H && U == o.U && T == o.T && D == o.D;
  else if (In(k, {28, 29}))
    eq = B == o.B && H == o.H && D == o.D && F == o.F;
  else if (In(k, {30, 102}))
    eq = B == o.B && H == o.H && U == o.U && T == o.T;
  else if (In(k, {26, 201, 202, 204, 301, 302, 303, 304, 50, 51, 101, 105}))
    eq = params == o.params;
  return eq ? 1 : 0;
}

int clsDefCol::Equal(const clsDefCol& o) const {
  if (!EqualValues(o)) return 0;
  if (cols) {
    if (!o.cols || cols->size() != o.cols->size()) return 0;
    for (size_t i = 0; i < cols->size(); ++i)
      if (!(*cols)[i].EqualValues((*o.cols)[i])) return 0;
  } else if (o.cols) {
    return 0;
  }
  if (infos) {
    if (!o.infos || infos->size() != o.infos->size()) return 0;
    for (size_t i = 0; i < infos->size(); ++i)
      if (std::fabs((*infos)[i].value - (*o.infos)[i].value) > 0.1) return 0;
  } else if (o.infos) {
    return 0;
  }
  return 1;
}

void clsDefCol::ToParamList(std::vector<int>& out, int trailing, int omitMaterial) const {
  const int k = kind;
  if (In(k, {1, 4, 8, 12, 203}))
    out = {k, B, H, M};
  else if (k == 3)
    out = {k, B, M};
  else if (In(k, {2, 5, 6, 7, 9, 13, 14, -14, 15, 24, 25}))
    out = {k, B, H, U, T, D, F, M};
  else if (k == 10)
    out = {k, B, H, T, F, U, D, L, P, M};
  else if (k == 11)
    out = {k, B, H, T, F, M};
  else if (In(k, {21, 104}))
    out = {k, B, H, U, M};
  else if (k == 22)
    out = {k, D, U, H, L, B, F, T, M};
  else if (k == 23)
    out = {k, B, H, U, T, D, M};
  else if (In(k, {28, 29}))
    out = {k, B, H, D, F, M};
  else if (In(k, {30, 102}))
    out = {k, B, H, U, T, M};
  else if (k == 103)
    out = {k, B, U, T, D, F, M};
  else if (In(k, {26, 50, 51, 99, 101, 105, 201, 202, 204, 301, 302, 303, 304, 405})) {
    out.assign(1, k);
    out.insert(out.end(), params.begin(), params.end());
    // List-given sections are steel, except the two asymmetric composite kinds.
    if (!omitMaterial) out.push_back((k == 101 || k == 105) ? M : 5);
  } else {
    out = {k};
  }
  out.push_back(trailing);
}

int clsDefCol::ReverseSection() {
  switch (kind) {
    case 5:
      U = -U;
      D = -D;
      return 1;
    case 21:
    case 23:
      std::swap(H, U);
      return 1;
    case 22:
      std::swap(H, L);
      return 1;
    default:
      return 0;
  }
}

}  // namespace zavND
