#include <algorithm>
#include <cmath>
#include <cstdio>

#include <wingdi.h>

#include <testkit/scripted_input.h>

#include "sscs/sscs_dialog.h"
#include "win32/codepage.h"

using zavplat::AnswerKind;
using zavplat::ScriptedInput;

namespace {

std::string TakeChoice(const wchar_t* dialog) {
  auto a = ScriptedInput::Instance().Take(AnswerKind::Dialog, dialog);
  if (!a) return {};
  return zavplat::WideToUtf8(a->text);
}

bool EditOne(SSCS& s, const wchar_t* dialog) {
  const std::string name = TakeChoice(dialog);
  SSCS chosen = name.empty() ? SSCS() : SSCS_Query::GetSSCS(name);
  s = chosen;
  return s.IsValid();
}

std::vector<SSCS> ChooseMany(const wchar_t* dialog) {
  std::vector<SSCS> out;
  const std::string text = TakeChoice(dialog);
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    SSCS s = SSCS_Query::GetSSCS(text.substr(start, end - start));
    if (s) out.push_back(s);
    start = end + 1;
  }
  return out;
}

}  // namespace

bool SSCS_Dialog_Function::Entry_Normal(SSCS& s) { return EditOne(s, L"SSCS Entry_Normal"); }
bool SSCS_Dialog_Function::Entry_Normal_LC(SSCS& s) { return EditOne(s, L"SSCS Entry_Normal_LC"); }
bool SSCS_Dialog_Function::Entry_Thin(SSCS& s) { return EditOne(s, L"SSCS Entry_Thin"); }
bool SSCS_Dialog_Function::Entry_RectanglePipe_SquareCold(SSCS& s) {
  return EditOne(s, L"SSCS Entry_RectanglePipe_SquareCold");
}
bool SSCS_Dialog_Function::Entry_Assembly2(SSCS& s) { return EditOne(s, L"SSCS Entry_Assembly2"); }
bool SSCS_Dialog_Function::Entry_Assembly3(SSCS& s) { return EditOne(s, L"SSCS Entry_Assembly3"); }
bool SSCS_Dialog_Function::Entry_Assembly4(SSCS& s) { return EditOne(s, L"SSCS Entry_Assembly4"); }

SSCS SSCS_Dialog_Function::Entry_H_Optimization1(double, double, int, int) {
  SSCS s;
  EditOne(s, L"SSCS Entry_H_Optimization1");
  return s;
}

std::vector<SSCS> SSCS_Dialog_Function::Entry_Normals() { return ChooseMany(L"SSCS Entry_Normals"); }
std::vector<SSCS> SSCS_Dialog_Function::Entry_Thins() { return ChooseMany(L"SSCS Entry_Thins"); }

void SSCS_Dialog_Function::Entry_Inquire_General(const std::vector<SSCS>&) {}
void SSCS_Dialog_Function::Entry_Inquire_SSCS24() {}

bool SSCS_Dialog_Function::Window_Preview(HDC dc, const SSCS& s, const RECT& rect) {
  SSCS_Outline loops;
  if (!dc || !s || !s->GetOutline(loops) || loops.empty()) {
    std::fprintf(stderr, "SSCS Window_Preview: no section outline to draw\n");
    return false;
  }
  const double w = s->GetWidthMm(), h = s->GetHeightMm();
  const int rw = rect.right - rect.left, rh = rect.bottom - rect.top;
  if (w <= 0 || h <= 0 || rw <= 0 || rh <= 0) return false;
  // Fit with a margin of a tenth of the shorter side, centred; the section's y axis points up.
  const double margin = std::min(rw, rh) / 10.0;
  const double scale = std::min((rw - 2 * margin) / w, (rh - 2 * margin) / h);
  if (scale <= 0) return false;
  const double ox = rect.left + (rw - w * scale) / 2, oy = rect.bottom - (rh - h * scale) / 2;
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  for (const auto& loop : loops) {
    std::vector<POINT> pts;
    for (const SSCS_Coord& c : loop) {
      const POINT p{static_cast<LONG>(std::lround(ox + c.x * scale)),
                    static_cast<LONG>(std::lround(oy - c.y * scale))};
      if (pts.empty() || pts.back().x != p.x || pts.back().y != p.y) pts.push_back(p);
    }
    if (pts.size() >= 3) Polygon(dc, pts.data(), static_cast<int>(pts.size()));
  }
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  return true;
}
