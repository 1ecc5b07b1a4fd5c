// The column's centre and the plan outline and size of its cap, as the slab's solid zones at
// corner columns use them.
#include <cmath>
#include <cstdlib>

#include <column/ZAVColumn.h>
#include <defservices/ZAVCapSlabDefs.h>
#include <testkit/transcript.h>

namespace {
// Cap kind whose definition carries a drop panel only.
constexpr int kPanelOnlyCap = 3;
}  // namespace

bool CZAVColumn::GetCentre(double& x, double& y) const {
  double xs[4], ys[4];
  if (!GetCorners(xs, ys)) return false;
  x = (xs[0] + xs[1] + xs[2] + xs[3]) / 4;
  y = (ys[0] + ys[1] + ys[2] + ys[3]) / 4;
  return true;
}

void CZAVColumn::GetCapSize(double& length, double& width) const {
  length = width = 0;
  const CZAVColCapDef* cap = GetCapDef();
  if (!cap || std::abs(cap->GetRecord().GetKind()) == kPanelOnlyCap) return;
  length = cap->GetRecord().L;
  width = cap->GetRecord().W;
}

std::vector<m4vPoint2d> CZAVColumn::GetCapOutline() const {
  double length, width, cx, cy;
  GetCapSize(length, width);
  if (length <= 0 || width <= 0 || !GetCentre(cx, cy)) return {};
  // The cap's length along the column's local x, its width along local y.
  const double a = GetAG() * 3.14159265358979323846 / 180.0;
  const double ux = std::cos(a), uy = std::sin(a), vx = -uy, vy = ux;
  static const int kSign[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  std::vector<m4vPoint2d> out;
  for (const auto& s : kSign)
    out.emplace_back(cx + s[0] * length / 2 * ux + s[1] * width / 2 * vx,
                     cy + s[0] * length / 2 * uy + s[1] * width / 2 * vy);
  return out;
}

int CZAVColumn::FitCapToOutline(int count, const double*, const double*) {
  // How a cap is fitted to a room outline is not settled for this library: refuse, do not guess.
  CString msg;
  msg.Format(L"column cap fitting to an outline of %d points: not available", count);
  zavplat::Transcript::Instance().Record(L"log", msg.GetString());
  return 0;
}
