// Shared values of the load drawing: the 3-D sizes, the arrow-length rules, the value texts,
// the load font and the layers of a load's marks.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include <core/ModelInput.h>
#include <definitions/ZAVLoadDef.h>
#include <display/DisplayConfig.h>
#include <load/ZAVLoad.h>
#include <slab/ZAVSlab.h>
#include <m4vEntities.h>

#include "LoadDrawSupport.h"

double g_LoadArrowSpacing = 600;
double g_LoadArrowLength = 400;
double g_LoadArrowRefValue = 0;

CString FormatTrimmedNumber(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return CString(s.c_str());
}

void ArcToChord(double& x, double& y, double radius, double& a, double& b) {
  if (radius < 10) return;
  const double cx = x, cy = y;
  const double ra = a * loaddraw::kDegToRad, rb = b * loaddraw::kDegToRad;
  x = cx + radius * std::cos(ra);
  y = cy + radius * std::sin(ra);
  a = cx + radius * std::cos(rb);
  b = cy + radius * std::sin(rb);
}

void CZAVLoad::ArrowLengthPlan(double value, double reference, double& out) {
  out = reference != 0 ? value / reference * 800.0 : 800.0;
  if (value < 0) out = -out;
}

void CZAVLoad::ArrowLength3d(double value, double reference, double& out, double base) {
  out = reference != 0 ? base * value / reference : base;
  if (value < 0) out = -out;
}

namespace {
// "%.2f" with trailing zeros removed.
CString Trim2(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return CString(s.c_str());
}

// A node load's values: all seven joined by "*" when more than two are present, else each
// present one with its name.
void NodeValueText(const double v[], CString& out) {
  out.Empty();
  int nonZero = 0;
  for (int i = 0; i < 7; ++i) nonZero += std::fabs(v[i]) > 0.01 ? 1 : 0;
  if (nonZero > 2) {
    for (int i = 0; i < 7; ++i) {
      if (i) out += L"*";
      out += Trim2(v[i]);
    }
    return;
  }
  static const wchar_t* const kNames[7] = {L"P=", L"Mx=", L"My=", L"Px=", L"Py=", L"Txy=", L"Ang="};
  for (int i = 0; i < 7; ++i) {
    if (std::fabs(v[i]) <= 0.01) continue;
    out += kNames[i];
    out += Trim2(i == 6 ? std::fabs(v[i]) : v[i]);
    out += L" ";
  }
}

// The definition's values into v. A node load's text is written to out at once; the answer is
// the definition only when the text is still to be made from v.
const CZAVLoadDef* MemberLoadValues(const CZAVLoadDef* def, double v[], CString& out) {
  if (!def) return nullptr;
  def->GetParams(v);
  if (def->GetLoadKind() != -1) return def;
  NodeValueText(v, out);
  return nullptr;
}
}  // namespace

void CZAVLoad::GetValueText(int valueIndex, CString& out) const {
  out.Empty();
  double v[CZAVLoadDef::kValueCount];
  const CZAVLoadDef* def = MemberLoadValues(GetLoadDef(), v, out);
  if (!def) return;
  const int shape = def->GetSectionKind();
  switch (shape) {
    case 5: case 7: case 8: case 10:
      out = Trim2(std::fabs(v[1]));
      return;
    case 75: case 79: case 80:
      if (valueIndex == 0) out = Trim2(std::fabs(v[2])) + L"-" + Trim2(std::fabs(v[1]));
      else if (valueIndex == 1 || valueIndex == 2) out = Trim2(std::fabs(v[valueIndex]));
      return;
    default: {
      // Other shapes: the definition's own short text for the index.
      def->GetText(valueIndex, out);
      return;
    }
  }
}

void CZAVLoad::GetLabelText(int valueIndex, CString& text) const {
  const CZAVEntity* target = GetLoadedEntity();
  if (const CZAVSlab* slab = target && target->GetKind() == 65 && defId_ == 0 ? CZAVSlab::Cast(target) : nullptr) {
    // The slab's own surface load: its dead load for case 1, else its live load in brackets.
    double dead, live;
    slab->GetDeadLive(dead, live);
    text.Format(GetLoadCase() == 1 ? L"%.2f" : L"(%.2f)", GetLoadCase() == 1 ? dead : live);
    return;
  }
  double v[CZAVLoadDef::kValueCount];
  if (!MemberLoadValues(GetLoadDef(), v, text)) return;
  const int shape = static_cast<int>(v[0]);
  const CString p1 = Trim2(std::fabs(v[1])), p2 = Trim2(std::fabs(v[2]));
  switch (shape) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 10:
    case 21: case 24: case 61: case 64: case 71: case 74: case 81:
      text = p1;
      return;
    case 11:
      if (valueIndex == 0) text = p1 + L"*" + p2;
      else if (valueIndex == 1) text = p1;
      else if (valueIndex == 2) text = p2;
      return;
    case 75: case 79: case 80:
      if (valueIndex == 0) text = p2 + L"-" + p1;
      else if (valueIndex == 1) text = p1;
      else if (valueIndex == 2) text = p2;
      return;
    case 78:
      text.Format(L"%.2f*%.2f", v[1], v[2]);
      return;
    default:
      return;
  }
}

vDrawDbEntity* CZAVLoad::DrawLoadLabel(const m4vPoint3d& at, double rotation, int valueIndex,
                                       const m4vVector3d& normal, const m4vVector3d& direction, short alignment,
                                       const m4vUniqueID& layer) {
  CString text;
  GetLabelText(valueIndex, text);
  return loaddraw::AppendLoadText(this, text, at, rotation, alignment, normal, direction, layer);
}

m4vUniqueID CZAVLoad::LoadLayer(int caseKey, int part) const { return GetOrCreateKindLayer(GetKind(), caseKey, part); }

namespace loaddraw {

void LoadFont(double& height, double& widthFactor) {
  if (zavdisp::GetLoadFontHeight() == 0) zavdisp::SetLoadFontHeight(300);
  if (zavdisp::GetLoadFontWidth() == 0) zavdisp::SetLoadFontWidth(200);
  height = zavdisp::GetLoadFontHeight();
  widthFactor = static_cast<double>(zavdisp::GetLoadFontWidth()) / height;
}

vDrawDbEntity* AppendLoadText(m4vDbBlockMesh* block, const CString& text, const m4vPoint3d& at, double rotation,
                              short alignment, const m4vVector3d& normal, const m4vVector3d& direction,
                              const m4vUniqueID& layer) {
  double height = 0, widthFactor = 1;
  LoadFont(height, widthFactor);
  vDrawDbEntity* e = block->AppendText(text, at, height, rotation, layer);
  if (auto* t = dynamic_cast<vDrawDbText*>(e)) {
    t->widthFactor = widthFactor;
    t->alignment = alignment;
    t->normal = normal;
    t->direction = direction;
  }
  return e;
}

double GetAngleInDegrees(double x1, double y1, double x2, double y2) {
  double a = std::atan2(y2 - y1, x2 - x1) * kRadToDeg;
  if (a < 0) a += 360.0;
  if (a >= 360.0) a -= 360.0;
  return a;
}

void TrapezoidArrowLengths(double q1, double q2, double& l1, double& l2) {
  const double r = std::max(std::fabs(q1), std::fabs(q2));
  g_LoadArrowRefValue = r;
  CZAVLoad::ArrowLengthPlan(q1, r, l1);
  CZAVLoad::ArrowLengthPlan(q2, r, l2);
  l1 = q1 < 0 ? -std::fabs(l1) : std::fabs(l1);
  l2 = q2 < 0 ? -std::fabs(l2) : std::fabs(l2);
}

double PointDistance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

m4vPoint2d PolarPoint2d(const m4vPoint2d& base, double angle, double distance) {
  return m4vPoint2d(base.x + distance * std::cos(angle), base.y + distance * std::sin(angle));
}

void MakeRedLabel(vDrawDbEntity* e, int pen) {
  if (!e) return;
  e->SetColor(kLoadRed);
  if (auto* t = dynamic_cast<vDrawDbText*>(e); t && pen) t->penWidth = pen;
}

}  // namespace loaddraw
