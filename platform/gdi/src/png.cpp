// PNG rendering of a display list for a person to look at; nothing compares these pixels.
#include <cairo.h>

#include <cmath>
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
      case OpKind::Text: {
        cairo_save(cr);
        cairo_select_font_face(cr, "WenQuanYi Micro Hei", CAIRO_FONT_SLANT_NORMAL,
                               op.font.weight >= 700 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, op.font.height);
        SetColor(cr, op.textColor);
        cairo_translate(cr, op.device[0].x, op.device[0].y);
        cairo_rotate(cr, -op.font.escapement * M_PI / 1800.0);
        double advance = TextAdvance(op.text, op.font.height);
        double dx = (op.textAlign & TA_CENTER) == TA_CENTER ? -advance / 2
                    : (op.textAlign & TA_RIGHT) ? -advance : 0;
        double dy = (op.textAlign & TA_BASELINE) == TA_BASELINE ? 0
                    : (op.textAlign & TA_BOTTOM) ? -op.font.height * 0.2 : op.font.height * 0.8;
        cairo_move_to(cr, dx, dy);
        cairo_show_text(cr, zavplat::WideToUtf8(op.text).c_str());
        cairo_restore(cr);
        break;
      }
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

bool WritePngIfRequested(const DisplayList& list, std::string_view name) {
  const char* dir = std::getenv("ZAV_UI_PNG_DIR");
  if (!dir || !*dir) return false;
  return WritePng(list, std::filesystem::path(dir) / (std::string(name) + ".png"));
}

}  // namespace zavplat::gdi
