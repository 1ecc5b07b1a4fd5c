// A storey with one load of each kind drawn, as a picture for a person to look at (nothing is
// compared): set ZAV_UI_PNG_DIR to a folder and run this test; it writes load-storey.png there.
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include <beam/ZAVBeam.h>
#include <column/ZAVColumn.h>
#include <core/ColumnCreators.h>
#include <core/WallOpeningCreators.h>
#include <defservices/DefinitionReuse.h>
#include <wall/ZAVWall.h>
#include <wall/ZAVWallDef.h>
#include <display/DisplayConfig.h>
#include <display/PlanView.h>
#include <gdi/recording.h>
#include <m4vFilterView.h>

#include "LoadDrawTestSupport.h"

namespace {

// The storey's plan view fitted into 1600 x 600 pixels with y up, written as <name>.png.
void WriteStoreyPicture(CZAVBzcInfo* floor, const char* name) {
  zavplat::DisplayList list;
  m4vFilterView view(&list);
  zavview::DrawStoreyPlan(floor, view);
  double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (const auto& item : list.Items())
    for (const auto& p : item.points) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
                                      y1 = std::max(y1, p.y);
  const int w = 1600, h = 600;
  const double k = std::min((w - 40) / std::max(x1 - x0, 1.0), (h - 40) / std::max(y1 - y0, 1.0));
  auto px = [&](const m4vPoint3d& p) { return POINT{LONG(20 + (p.x - x0) * k), LONG(h - 20 - (p.y - y0) * k)}; };
  HDC dc = zavplat::gdi::CreateRecordingDC(w, h);
  for (const auto& item : list.Items()) {
    const COLORREF c = RGB((item.color >> 16) & 0xFF, (item.color >> 8) & 0xFF, item.color & 0xFF);
    HPEN pen = CreatePen(PS_SOLID, 1, c);
    HGDIOBJ old = SelectObject(dc, pen);
    std::vector<POINT> pts;
    for (const auto& p : item.points) pts.push_back(px(p));
    if (item.kind == L"text" && !pts.empty()) {
      SetTextColor(dc, c);
      TextOutW(dc, pts[0].x, pts[0].y, item.text.c_str(), static_cast<int>(item.text.size()));
    } else if (pts.size() >= 2) {
      Polyline(dc, pts.data(), static_cast<int>(pts.size()));
    }
    SelectObject(dc, old);
    DeleteObject(pen);
  }
  zavplat::gdi::WritePngIfRequested(*zavplat::gdi::GetDisplayList(dc), name);
  DeleteDC(dc);
}

class LoadStoreyPicture : public loaddrawtest::LoadDrawProject {
 protected:
  // One column a load, every `step` along the row y from x = cx (turned by ag), each load
  // redrawn; answers how many drew something and leaves cx past the last column.
  int DrawColumnLoads(const std::vector<std::vector<double>>& loads, double y, double step, double ag, double& cx) {
    int drawn = 0;
    for (const auto& v : loads) {
      CZAVLoad* l = ValuesLoad(ColumnOn(Node(cx, y), ag), 11, v);
      l->ReDraw();
      drawn += l->GetCountofEntities() > 0 ? 1 : 0;
      cx += step;
    }
    return drawn;
  }
  // The out-of-plane trapezoid across the wall on the grid line, redrawn.
  CZAVLoad* DrawWallFaceLoad(CZAVGrid* grid) {
    CZAVLoad* l = ValuesLoad(WallOn(grid), 1, {75, 10, 5, 0.5, 1});
    l->ReDraw();
    return l;
  }
};

TEST_F(LoadStoreyPicture, OneLoadOfEachKindInPlanStyle) {
  UseLoadStyle(0);
  struct Member { int shape; double q1, q2, p3, p4; double x; };
  const Member members[] = {{1, 5, 0, 0, 0, 0},       {81, 4, 0, 0, 0, 8000},  {2, 6, 2, 0, 0, 16000},
                            {3, 6, 2, 0, 0, 24000},   {11, -5, -3, 1, 4, 32000}, {21, 3, 0, 0, 0, 40000},
                            {61, 2, 0, 0, 0, 48000},  {6, 4, 1.5, 0, 0, 56000},  {10, 5, 1, 2, 0, 64000},
                            {4, 20, 2, 0, 0, 72000},  {24, 10, 3, 0, 0, 80000},  {64, 3, 4, 0, 0, 88000}};
  int drawn = 0;
  for (const Member& m : members) {
    CZAVBeam* beam = Place(Grid(Node(m.x, 0), Node(m.x + 6000, 0)));
    const double v[7] = {double(m.shape), m.q1, m.q2, m.p3, m.p4, 0, 0};
    CZAVLoad* l = NewLoad(beam, ShapeDef(12, v), 1);
    l->ReDraw();
    drawn += l->GetCountofEntities() > 0 ? 1 : 0;
  }
  CZAVLoad* node = NewLoad(Node(0, 6000), NodeDef(10, 2, 0, 5, 3, 0, 0), 1);
  node->ReDraw();
  const double path[7] = {78, 5, 0, 0, 0, 0, 0};
  CZAVLoad* moving = AddLoad(floor, 0, 1, GetBlockIdIndex(ShapeDef(12, path)), -1, 1);
  moving->SetMovingLoadVertices({{8000, 6000, 0}, {20000, 6000, 0}, {26000, 9000, 0}});
  moving->ClearEntities();
  moving->ReDraw();
  // Column loads (point, lower-part side load, side force, trapezoid) and the out-of-plane
  // trapezoid across a wall.
  double cx = 0;
  drawn += DrawColumnLoads({{5, 10, 1.5}, {7, 5, 1}, {8, 10, 1.5}, {11, 2, 4, 0.5, 1}}, 12000, 8000, 0, cx);
  CZAVLoad* faceLoad = DrawWallFaceLoad(Grid(Node(cx, 12000), Node(cx + 6000, 12000)));
  drawn += faceLoad->GetCountofEntities() > 0 ? 1 : 0;
  EXPECT_EQ(drawn, 17);
  EXPECT_GT(node->GetCountofEntities(), 0);
  EXPECT_GT(moving->GetCountofEntities(), 0);

  WriteStoreyPicture(floor, "load-storey");
}

TEST_F(LoadStoreyPicture, ColumnAndWallLoadsInSolidStyle) {
  UseLoadStyle(1);
  double cx = 0;
  const int drawn = DrawColumnLoads({{5, 10, 1.5, 0.1}, {7, 5, 1}, {8, 10, 1.5}, {8, -10, 1.5}, {11, 2, 4, 0.5, 1}},
                                    0, 3000, 30, cx);
  CZAVLoad* straight = DrawWallFaceLoad(Grid(Node(cx, 0), Node(cx + 6000, 0)));
  CZAVLoad* arc = DrawWallFaceLoad(Grid(Node(cx + 13000, 0), Node(cx + 8000, 5000), Node(cx + 8000, 0)));
  EXPECT_EQ(drawn, 5);
  EXPECT_GT(straight->GetCountofEntities(), 0);
  EXPECT_GT(arc->GetCountofEntities(), 0);
  WriteStoreyPicture(floor, "load-storey-solid");
}

}  // namespace
