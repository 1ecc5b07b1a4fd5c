#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cwchar>
#include <filesystem>
#include <fstream>

#include "gdi/recording.h"

using namespace zavplat::gdi;

namespace {

struct Dc {
  HDC h;
  Dc(int w = 200, int hgt = 100) : h(CreateRecordingDC(w, hgt)) {}
  ~Dc() { DeleteDC(h); }
  const DisplayList& list() const { return *GetDisplayList(h); }
};

PointD Mapped(HDC dc, int x, int y) {
  MoveToEx(dc, x, y, nullptr);
  LineTo(dc, x, y);
  return GetDisplayList(dc)->ops.back().device[1];
}

}  // namespace

TEST(GdiMapping, MetricModeWithOriginAtBottomLeftTurnsYUp) {
  Dc dc(300, 200);
  SetMapMode(dc.h, MM_LOMETRIC);
  SetViewportOrgEx(dc.h, 0, 200, nullptr);
  PointD p = Mapped(dc.h, 254, 254);  // one inch right and up
  EXPECT_DOUBLE_EQ(p.x, 96);
  EXPECT_DOUBLE_EQ(p.y, 200 - 96);
}

TEST(GdiMapping, WorldTransformAppliesOnlyInAdvancedMode) {
  Dc dc;
  XFORM xf{2, 0, 0, 2, 10, 5};
  EXPECT_FALSE(SetWorldTransform(dc.h, &xf));
  SetGraphicsMode(dc.h, GM_ADVANCED);
  ASSERT_TRUE(SetWorldTransform(dc.h, &xf));
  PointD p = Mapped(dc.h, 3, 4);
  EXPECT_DOUBLE_EQ(p.x, 16);
  EXPECT_DOUBLE_EQ(p.y, 13);
}

TEST(GdiMapping, DeviceToLogicalUndoesLogicalToDevice) {
  Dc dc(400, 300);
  SetGraphicsMode(dc.h, GM_ADVANCED);
  SetMapMode(dc.h, MM_LOMETRIC);
  SetViewportOrgEx(dc.h, 0, 300, nullptr);
  XFORM xf{3, 0, 0, 3, 21, 21};
  SetWorldTransform(dc.h, &xf);
  POINT pts[] = {{0, 0}, {50, 70}, {-20, 33}};
  POINT orig[3];
  std::copy(std::begin(pts), std::end(pts), orig);
  LPtoDP(dc.h, pts, 3);
  DPtoLP(dc.h, pts, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(pts[i].x, orig[i].x, 1) << i;
    EXPECT_NEAR(pts[i].y, orig[i].y, 1) << i;
  }
}

TEST(GdiMapping, IsotropicModeKeepsUnitsSquare) {
  Dc dc;
  SetMapMode(dc.h, MM_ISOTROPIC);
  SetWindowExtEx(dc.h, 100, 100, nullptr);
  SetViewportExtEx(dc.h, 400, -200, nullptr);
  PointD p = Mapped(dc.h, 10, 10);
  EXPECT_DOUBLE_EQ(p.x, 20);
  EXPECT_DOUBLE_EQ(p.y, -20);
}

TEST(GdiPens, ZeroWidthDrawsOnePixelAndWiderPensScaleWithTheMapping) {
  Dc dc;
  SetGraphicsMode(dc.h, GM_ADVANCED);
  XFORM xf{4, 0, 0, 4, 0, 0};
  SetWorldTransform(dc.h, &xf);
  for (auto [width, expected] : {std::pair{0, 1.0}, std::pair{1, 4.0}, std::pair{3, 12.0}}) {
    HPEN pen = CreatePen(PS_SOLID, width, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(dc.h, pen);
    LineTo(dc.h, 5, 5);
    EXPECT_DOUBLE_EQ(dc.list().ops.back().pen.width, expected) << width;
    EXPECT_EQ(dc.list().ops.back().pen.color, RGB(255, 0, 0));
    SelectObject(dc.h, old);
    DeleteObject(pen);
  }
}

TEST(GdiObjects, DeletedOrForeignHandlesAreRefused) {
  Dc dc;
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  ASSERT_TRUE(DeleteObject(brush));
  EXPECT_EQ(SelectObject(dc.h, brush), nullptr);
  RECT r{0, 0, 5, 5};
  EXPECT_EQ(FillRect(dc.h, &r, brush), 0);
  int notAnObject = 0;
  EXPECT_EQ(SelectObject(dc.h, &notAnObject), nullptr);
  EXPECT_TRUE(dc.list().ops.empty());
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));  // stock objects survive
  EXPECT_NE(SelectObject(dc.h, GetStockObject(BLACK_PEN)), nullptr);
}

TEST(GdiState, RestoreDcBringsBackTheSavedMappingAndObjects) {
  Dc dc;
  int level = SaveDC(dc.h);
  SetMapMode(dc.h, MM_LOMETRIC);
  SetTextColor(dc.h, RGB(9, 9, 9));
  ASSERT_TRUE(RestoreDC(dc.h, level));
  EXPECT_EQ(GetMapMode(dc.h), MM_TEXT);
  EXPECT_EQ(SetTextColor(dc.h, 0), RGB(0, 0, 0));
  EXPECT_FALSE(RestoreDC(dc.h, level));  // already popped
}

TEST(GdiText, ExtentsAreHalfHeightForAsciiAndFullHeightOtherwise) {
  Dc dc;
  HFONT font = CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, L"宋体");
  SelectObject(dc.h, font);
  struct Case { const wchar_t* text; LONG cx; } cases[] = {
      {L"", 0}, {L"AB", 20}, {L"楼层", 40}, {L"1层", 30}};
  for (const Case& c : cases) {
    SIZE s{};
    ASSERT_TRUE(GetTextExtentPoint32W(dc.h, c.text, -1, &s));
    EXPECT_EQ(s.cx, c.cx) << c.text;
    EXPECT_EQ(s.cy, 20);
  }
  DeleteObject(font);
}

TEST(GdiText, DrawTextMeasuresCentresAndCutsWithAnEllipsis) {
  Dc dc;
  HFONT font = CreateFontW(10, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, L"Arial");
  SelectObject(dc.h, font);
  RECT calc{0, 0, 0, 0};
  EXPECT_EQ(DrawTextW(dc.h, L"ab\ncdef", -1, &calc, DT_CALCRECT), 20);
  EXPECT_EQ(calc.right, 20);
  EXPECT_EQ(calc.bottom, 20);
  EXPECT_TRUE(dc.list().ops.empty());

  RECT box{0, 0, 100, 30};
  DrawTextW(dc.h, L"abcd", -1, &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  EXPECT_EQ(dc.list().ops.back().logical[0].x, 40);
  EXPECT_EQ(dc.list().ops.back().logical[0].y, 10);

  RECT narrow{0, 0, 30, 10};
  DrawTextW(dc.h, L"abcdefghij", -1, &narrow, DT_SINGLELINE | DT_END_ELLIPSIS);
  EXPECT_EQ(dc.list().ops.back().text, L"abc...");
}

TEST(GdiArcs, DefaultDirectionIsCounterClockwiseOnTheScreen) {
  // On a y-down screen, counter-clockwise from the right-hand point passes through the top.
  Dc dc;
  Arc(dc.h, -10, -10, 10, 10, 10, 0, -10, 0);
  const auto& pts = dc.list().ops.back().device;
  EXPECT_LT(pts[pts.size() / 2].y, -9.9);
  SetArcDirection(dc.h, AD_CLOCKWISE);
  Arc(dc.h, -10, -10, 10, 10, 10, 0, -10, 0);
  const auto& cw = dc.list().ops.back().device;
  EXPECT_GT(cw[cw.size() / 2].y, 9.9);
}

TEST(GdiArcs, AdvancedModeWithYUpMappingDrawsCounterClockwiseInLogicalSpaceAsAYDownPlane) {
  Dc dc(100, 100);
  SetGraphicsMode(dc.h, GM_ADVANCED);
  SetMapMode(dc.h, MM_LOMETRIC);
  SetViewportOrgEx(dc.h, 50, 50, nullptr);
  Arc(dc.h, -100, -100, 100, 100, 100, 0, -100, 0);
  const auto& pts = dc.list().ops.back().device;
  // Falling logical angle: through logical y = -100, which the y-up mapping puts below the centre.
  EXPECT_GT(pts[pts.size() / 2].y, 50 + 30);
}

TEST(GdiDump, SmallDrawingHasAStableTextForm) {
  Dc dc(40, 30);
  HPEN pen = CreatePen(PS_SOLID, 2, RGB(0, 255, 255));
  SelectObject(dc.h, pen);
  MoveToEx(dc.h, 1, 2, nullptr);
  LineTo(dc.h, 11, 2);
  RECT r{0, 0, 4, 4};
  HBRUSH brush = CreateSolidBrush(RGB(0, 0, 0));
  FillRect(dc.h, &r, brush);
  SetBkMode(dc.h, TRANSPARENT);
  SetTextColor(dc.h, RGB(255, 255, 0));
  TextOutW(dc.h, 5, 6, L"梁", -1);
  EXPECT_EQ(dc.list().Dump(),
            L"surface 40x30\n"
            L"  line pen(0,2.00,#00ffff) at (1,2) (11,2) dev (1.00,2.00) (11.00,2.00)\n"
            L"  fill brush(0,#000000) at (0,0) (4,4) dev (0.00,0.00) (4.00,0.00) (4.00,4.00) (0.00,4.00)\n"
            L"  text \"梁\" font(System,16.00,0,700) color #ffff00 transparent align 0 at (5,6) dev (5.00,6.00)\n");
  DeleteObject(pen);
  DeleteObject(brush);
}

TEST(GdiBlit, MemoryDcDrawingTravelsWithTheBlit) {
  Dc dc(50, 50);
  HDC mem = CreateCompatibleDC(dc.h);
  HBITMAP bmp = CreatePlaceholderBitmap(20, 10, 2020);
  SelectObject(mem, bmp);
  LineTo(mem, 3, 3);
  ASSERT_TRUE(BitBlt(dc.h, 5, 5, 20, 10, mem, 0, 0, SRCCOPY));
  const Op& blit = dc.list().ops.back();
  EXPECT_EQ(blit.bitmapId, 2020);
  ASSERT_TRUE(blit.source);
  EXPECT_EQ(blit.source->ops.size(), 1u);
  EXPECT_EQ(blit.source->width, 20);
  DeleteDC(mem);
  DeleteObject(bmp);
}

TEST(GdiPng, RenderingWritesAPngFile) {
  Dc dc(30, 20);
  LineTo(dc.h, 29, 19);
  TextOutW(dc.h, 2, 2, L"柱", -1);
  auto file = std::filesystem::temp_directory_path() / ("zav_gdi_render_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(WritePng(dc.list(), file));
  std::ifstream in(file, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  std::filesystem::remove(file);
}

// Text is shaped with font fallback: a Windows face that is not installed, Chinese and Latin
// letters and symbols in one string all find a glyph; a character no font has is counted.
TEST(GdiPng, MixedChineseAndLatinTextFindsAGlyphForEveryCharacter) {
  Dc dc(300, 40);
  LOGFONTW lf{};
  lf.lfHeight = -20;
  wcscpy(lf.lfFaceName, L"宋体");
  HFONT font = CreateFontIndirectW(&lf);
  SelectObject(dc.h, font);
  TextOutW(dc.h, 2, 2, L"KL1 框架梁 300x600 φ12@150 ≥C30", -1);
  TextOutW(dc.h, 2, 20, L"Beam \uE000", -1);  // a private-use character: no font has it
  ASSERT_EQ(dc.list().ops.size(), 2u);
  EXPECT_EQ(CountMissingGlyphs(dc.list().ops[0]), 0);
  EXPECT_EQ(CountMissingGlyphs(dc.list().ops[1]), 1);
  auto file = std::filesystem::temp_directory_path() / ("zav_gdi_text_" + std::to_string(::getpid()) + ".png");
  EXPECT_TRUE(WritePng(dc.list(), file));
  std::filesystem::remove(file);
  DeleteObject(font);
}
