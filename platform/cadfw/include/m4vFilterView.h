// Headless drawing: views record primitives into a display list with a stable text dump.
#pragma once
#include <string>
#include <vector>

#include <m4vGeo.h>
#include <afxstr.h>

namespace zavplat {

struct DisplayItem {
  std::wstring kind;  // "polyline", "circle", "text", "point", "entity"
  int color = 0;
  int width = 0;
  bool closed = false;
  std::vector<m4vPoint3d> points;
  double radius = 0;
  std::wstring text;
  bool centred = false;  // a text centred on its point (else it begins there)
};

class DisplayList {
 public:
  void Add(DisplayItem item) { items_.push_back(std::move(item)); }
  const std::vector<DisplayItem>& Items() const { return items_; }
  void Clear() { items_.clear(); }
  bool Empty() const { return items_.empty(); }
  std::size_t Size() const { return items_.size(); }
  // One line per item: kind, colour, point list (two decimals).
  std::wstring Dump() const;

 private:
  std::vector<DisplayItem> items_;
};

}  // namespace zavplat

class vDrawGiCommonDraw {
 public:
  virtual ~vDrawGiCommonDraw() = default;
};

// The view handed to drawing callbacks: pen state and primitives, recorded.
class m4vFilterView : public vDrawGiCommonDraw {
 public:
  explicit m4vFilterView(zavplat::DisplayList* list) : list_(list) {}
  void SetPen(int style, int width, int color, double scale = 1.0, int flags = 0);
  void SetColor(int color) { color_ = color; }
  int GetColor() const { return color_; }
  void DrawPolyline(int count, const m4vPoint3d* pts, bool closed = false);
  void DrawLine(const m4vPoint3d& a, const m4vPoint3d& b);
  void DrawCircle(const m4vPoint3d& centre, double radius);
  void DrawText(const m4vPoint3d& at, const CString& text);
  // A label centred on its point (a slab's thickness in its room, an axis name in its bubble).
  void DrawCentredText(const m4vPoint3d& at, const CString& text);
  void DrawPoint(const m4vPoint3d& p);
  zavplat::DisplayList* list() const { return list_; }

 protected:
  void AddText(const m4vPoint3d& at, const CString& text, bool centred);

  zavplat::DisplayList* list_;
  int color_ = 0;
  int width_ = 0;
};

class m4vDragFilterView : public m4vFilterView {
 public:
  using m4vFilterView::m4vFilterView;
};
