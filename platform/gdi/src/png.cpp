// PNG rendering of a display list for a person to look at; nothing compares these pixels.
// Text goes through Pango, which shapes it and falls back from font to font character by
// character, so Chinese and Latin text in one string both render.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gdi/recording.h"
#include "win32/codepage.h"

namespace zavplat::gdi {
namespace {

void SetColor(cairo_t* cr, COLORREF c) {
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

void Path(cairo_t* cr, const std::vector<PointD>& pts, bool close) {
  if (pts.empty()) return;
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  if (close) cairo_close_path(cr);
}

void Stroke(cairo_t* cr, const Op& op) {
  if (op.pen.style == PS_NULL) {
    cairo_new_path(cr);
    return;
  }
  SetColor(cr, op.pen.color);
  cairo_set_line_width(cr, op.pen.width);
  cairo_stroke(cr);
}

void FillThenStroke(cairo_t* cr, const Op& op) {
  if (op.brush.style != BS_NULL) {
    SetColor(cr, op.brush.color);
    cairo_fill_preserve(cr);
  }
  Stroke(cr, op);
}

// The record's face first (often a Windows face not installed here), then the CJK font the
// setup installs, then whatever sans-serif font the system has.
PangoLayout* TextLayout(cairo_t* cr, const Op& op) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* desc = pango_font_description_new();
  std::string families = zavplat::WideToUtf8(op.font.face);
  families += (families.empty() ? "" : ",") + std::string("WenQuanYi Micro Hei,sans-serif");
  pango_font_description_set_family(desc, families.c_str());
  pango_font_description_set_weight(desc, op.font.weight >= 700 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(desc, op.font.height * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);
  std::string utf8 = zavplat::WideToUtf8(op.text);
  pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
  return layout;
}

void DrawText(cairo_t* cr, const Op& op) {
  cairo_save(cr);
  SetColor(cr, op.textColor);
  cairo_translate(cr, op.device[0].x, op.device[0].y);
  cairo_rotate(cr, -op.font.escapement * M_PI / 1800.0);
  PangoLayout* layout = TextLayout(cr, op);
  if (int missing = pango_layout_get_unknown_glyphs_count(layout))
    std::fprintf(stderr, "WritePng: %d character(s) of \"%s\" have no glyph in the installed fonts\n",
                 missing, zavplat::WideToUtf8(op.text).c_str());
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, nullptr, &logical);
  double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
  double dx = (op.textAlign & TA_CENTER) == TA_CENTER ? -logical.width / 2.0
              : (op.textAlign & TA_RIGHT) ? -logical.width : 0;
  double dy = (op.textAlign & TA_BASELINE) == TA_BASELINE ? -baseline
              : (op.textAlign & TA_BOTTOM) ? -logical.height : 0;
  cairo_move_to(cr, dx, dy);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
  cairo_restore(cr);
}

void Render(cairo_t* cr, const DisplayList& list) {
  for (const Op& op : list.ops) {
    switch (op.kind) {
      case OpKind::Line:
      case OpKind::Polyline:
      case OpKind::Arc:
        Path(cr, op.device, false);
        Stroke(cr, op);
        break;
      case OpKind::Polygon:
      case OpKind::Rectangle:
      case OpKind::Ellipse:
        Path(cr, op.device, true);
        FillThenStroke(cr, op);
        break;
      case OpKind::Fill:
        Path(cr, op.device, true);
        SetColor(cr, op.brush.color);
        cairo_fill(cr);
        break;
      case OpKind::Frame:
        Path(cr, op.device, true);
        SetColor(cr, op.brush.color);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        break;
      case OpKind::Pixel:
        SetColor(cr, op.pen.color);
        cairo_rectangle(cr, op.device[0].x, op.device[0].y, 1, 1);
        cairo_fill(cr);
        break;
      case OpKind::Text:
        DrawText(cr, op);
        break;
      case OpKind::Blit:
        if (op.source && op.device.size() >= 4) {
          cairo_save(cr);
          cairo_translate(cr, op.device[0].x, op.device[0].y);
          Render(cr, *op.source);
          cairo_restore(cr);
        }
        break;
    }
  }
}

}  // namespace

bool WritePng(const DisplayList& list, const std::filesystem::path& file) {
  int w = std::max(1, list.width), h = std::max(1, list.height);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  Render(cr, list);
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

int CountMissingGlyphs(const Op& text) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* cr = cairo_create(surface);
  PangoLayout* layout = TextLayout(cr, text);
  int missing = pango_layout_get_unknown_glyphs_count(layout);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return missing;
}

bool WritePngIfRequested(const DisplayList& list, std::string_view name) {
  const char* dir = std::getenv("ZAV_UI_PNG_DIR");
  if (!dir || !*dir) return false;
  return WritePng(list, std::filesystem::path(dir) / (std::string(name) + ".png"));
}

}  // namespace zavplat::gdi
