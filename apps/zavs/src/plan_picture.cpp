#include "plan_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "gdi/recording.h"

namespace zavs {
namespace {

constexpr double kMargin = 20;
// The band under the drawing that holds the scale bar.
constexpr double kScaleBand = 30;

COLORREF Colour(int rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

void Line(HDC dc, LONG x1, LONG y1, LONG x2, LONG y2) {
  const POINT pts[2] = {{x1, y1}, {x2, y2}};
  Polyline(dc, pts, 2);
}

// A bar of the chosen length with end ticks at the lower left, its label to its right.
void DrawScaleBar(HDC dc, double scale, double room, int height) {
  const double length = ScaleBarLength(scale, room);
  if (length <= 0) return;
  const LONG x0 = static_cast<LONG>(kMargin), y = static_cast<LONG>(height - kScaleBand / 2);
  const LONG x1 = x0 + static_cast<LONG>(std::lround(length * scale));
  HPEN pen = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(dc, pen);
  Line(dc, x0, y, x1, y);
  Line(dc, x0, y - 5, x0, y + 5);
  Line(dc, x1, y - 5, x1, y + 5);
  SelectObject(dc, old);
  DeleteObject(pen);
  const std::wstring label = ScaleBarLabel(length);
  SetTextColor(dc, RGB(0, 0, 0));
  SetTextAlign(dc, TA_LEFT | TA_BASELINE);
  TextOutW(dc, x1 + 8, y + 5, label.c_str(), static_cast<int>(label.size()));
}

}  // namespace

double ScaleBarLength(double scale, double room) {
  const double longest = room / 4 / scale;
  if (!(longest >= 1) || !std::isfinite(longest)) return 0;
  const double decade = std::pow(10.0, std::floor(std::log10(longest)));
  for (double step : {5.0, 2.0, 1.0})
    if (step * decade <= longest) return step * decade;
  return decade;
}

std::wstring ScaleBarLabel(double length) {
  const long long mm = std::llround(length);
  return mm >= 1000 ? std::to_wstring(mm / 1000) + L" m" : std::to_wstring(mm) + L" mm";
}

bool WritePlanPicture(const zavplat::DisplayList& list, int width, int height, const std::string& file) {
  double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
  for (const auto& item : list.Items())
    for (const auto& p : item.points) {
      minX = std::min(minX, p.x - item.radius), maxX = std::max(maxX, p.x + item.radius);
      minY = std::min(minY, p.y - item.radius), maxY = std::max(maxY, p.y + item.radius);
    }
  const double spanX = std::max(maxX - minX, 1.0), spanY = std::max(maxY - minY, 1.0);
  const double roomX = width - 2 * kMargin, roomY = height - 2 * kMargin - kScaleBand;
  const double scale = std::max(std::min(roomX / spanX, roomY / spanY), 1e-9);
  const double bottom = height - kMargin - kScaleBand;
  auto at = [&](const m4vPoint3d& p) {
    return POINT{static_cast<LONG>(std::lround(kMargin + (p.x - minX) * scale)),
                 static_cast<LONG>(std::lround(bottom - (p.y - minY) * scale))};
  };
  HDC dc = zavplat::gdi::CreateRecordingDC(width, height);
  RECT all{0, 0, width, height};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  SetBkMode(dc, TRANSPARENT);
  for (const auto& item : list.Items()) {
    const COLORREF colour = Colour(item.color);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    if (item.kind == L"circle" && !item.points.empty()) {
      const POINT c = at(item.points[0]);
      const LONG r = std::max<LONG>(2, static_cast<LONG>(std::lround(item.radius * scale)));
      Ellipse(dc, c.x - r, c.y - r, c.x + r, c.y + r);
    } else if (item.kind == L"text" && !item.points.empty()) {
      POINT p = at(item.points[0]);
      SetTextColor(dc, colour);
      // A centred label sits with its middle on the point (a third of the text height above the
      // baseline).
      SetTextAlign(dc, item.centred ? TA_CENTER | TA_BASELINE : TA_LEFT | TA_TOP);
      if (item.centred) p.y += 5;
      TextOutW(dc, p.x, p.y, item.text.c_str(), static_cast<int>(item.text.size()));
    } else if (item.points.size() >= 2) {
      std::vector<POINT> pts;
      for (const auto& p : item.points) pts.push_back(at(p));
      if (item.closed) pts.push_back(pts.front());
      Polyline(dc, pts.data(), static_cast<int>(pts.size()));
    }
    SelectObject(dc, old);
    DeleteObject(pen);
  }
  DrawScaleBar(dc, scale, roomX, height);
  const zavplat::gdi::DisplayList* drawn = zavplat::gdi::GetDisplayList(dc);
  const bool written = drawn && zavplat::gdi::WritePng(*drawn, file);
  DeleteDC(dc);
  return written;
}

}  // namespace zavs
