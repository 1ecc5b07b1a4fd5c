// Node loads: the six components as arrows on the global axes with their magnitudes, in the
// plan style and the 3-D style, and the 3-D node mark with the load text.
#include <cmath>

#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <m4vEntities.h>

namespace {

enum { kP = 0, kMx = 1, kMy = 2, kPx = 3, kPy = 4, kTxy = 5, kAng = 6 };
// Drawing order of the components.
constexpr int kOrder[6] = {kP, kTxy, kPx, kMx, kPy, kMy};
// Layer parts of a node load.
enum { kPartMark = 1, kPartText = 2, kPartArrows = 3, kPartMagnitude = 4 };

bool IsZero(double v) { return std::fabs(v) < 1e-5; }

bool ReadNodeValues(const CZAVLoad* load, double v[CZAVLoadDef::kValueCount]) {
  const CZAVLoadDef* def = load->GetLoadDef();
  if (!def) return false;
  def->GetParams(v);
  return true;
}

struct Solid {
  m4vVector3d shaft;                 // from the node
  bool headAtEndWhenNegative;        // v < 0: head tip at E (else at N)
  m4vVector3d pointNegative;         // head pointing for v < 0 (positive: the reverse)
  bool moment;                       // moments also get a curved arrow
  m4vVector3d axisNegative;          // its axis for v < 0 (positive: the reverse)
  m4vVector3d normal, direction;
  short alignment;
};

Solid SolidRow(int c) {
  const m4vVector3d X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
  switch (c) {
    case kP: return {Z, true, Z, false, {}, X, Y, 30};
    case kTxy: return {-Z, false, Z, true, Z, X, Y, 6};
    case kPx: return {X, false, -X, false, {}, Z, -Y, 30};
    case kMx: return {-X, true, -X, true, -X, Z, -Y, 6};
    case kPy: return {Y, false, -Y, false, {}, Z, X, 30};
    default: return {-Y, true, -Y, true, -Y, Z, X, 6};  // My
  }
}

}  // namespace

void CZAVLoad::DrawNodeLoadPlan(double x, double y, double z) {
  double v[CZAVLoadDef::kValueCount];
  if (!ReadNodeValues(this, v)) return;
  const int loadCase = GetLoadCase();
  const m4vUniqueID arrows = LoadLayer(loadCase, kPartArrows), texts = LoadLayer(loadCase, kPartMagnitude);
  for (int c : kOrder) {
    const double value = v[c];
    if (IsZero(value)) continue;
    g_LoadArrowRefValue = std::fabs(value);
    double len = 0;
    ArrowLengthPlan(value, std::fabs(value), len);
    len = std::fabs(len);
    int heads = 1, mode = 0;
    double u = 0, w = 0;
    switch (c) {
      case kP: case kTxy:
        heads = c == kP ? 1 : 2;
        mode = 1;
        if (value < 0) len = -len;
        w = len > 0 ? 1 : -1;
        break;
      case kPx: case kMx:
        heads = c == kPx ? 1 : 2;
        w = value > 0 ? -1 : 1;
        break;
      default:  // Py, My
        heads = c == kPy ? 1 : 2;
        u = value > 0 ? 1 : -1;
        break;
    }
    double tx, ty, tz;
    SetComputeOnly(0);
    DrawLoadArrow(heads, mode, x, y, z, len, tx, ty, tz, u, w, arrows);
    SetComputeOnly(1);
    DrawLoadArrow(heads, mode, x, y, z, len, tx, ty, tz, u, w, arrows);
    DrawNumberText(tx, ty, tz, v[kAng], 0, std::fabs(value), texts);
  }
}

void CZAVLoad::DrawNodeLoad3d(double x, double y, double z) {
  double v[CZAVLoadDef::kValueCount];
  if (!ReadNodeValues(this, v)) return;
  const int loadCase = GetLoadCase();
  const m4vUniqueID arrows = LoadLayer(loadCase, kPartArrows), texts = LoadLayer(loadCase, kPartMagnitude);
  const m4vDbColor green = m4vDbColor::fromRGB(0, 255, 0), white = m4vDbColor::fromRGB(255, 255, 255);
  const m4vPoint3d node(x, y, z);
  for (int c : kOrder) {
    const double value = v[c];
    if (IsZero(value)) continue;
    const Solid row = SolidRow(c);
    g_LoadArrowRefValue = std::fabs(value);
    double len = 0;
    ArrowLength3d(value, std::fabs(value), len, 2 * g_LoadArrowLength);
    len = std::fabs(len);
    const m4vPoint3d end = OffsetPoint3d(node, row.shaft, len);
    if (vDrawDbEntity* shaft = DrawLine3d(node, end, arrows)) shaft->SetColor(green);
    const bool negative = value < 0;
    const m4vPoint3d tip = (negative == row.headAtEndWhenNegative) ? end : node;
    const m4vVector3d pointing = negative ? row.pointNegative : -row.pointNegative;
    // A positive torque's head keeps its layer colour.
    DrawArrowPyramid3d(tip, pointing, arrows, (c == kTxy && value > 0) ? white : green);
    if (row.moment) {
      const m4vPoint3d mid((x + end.x) / 2, (y + end.y) / 2, (z + end.z) / 2);
      DrawMomentArc3d(mid, negative ? row.axisNegative : -row.axisNegative, arrows, green, 18, 270.0, 150.0);
    }
    const int s = GetStackOrder(0, true);
    const m4vPoint3d at(end.x, end.y, end.z + 350.0 * (s - 1));
    if (vDrawDbEntity* t = DrawNumberText3d(at, v[kAng], std::fabs(value), row.normal, row.direction, row.alignment,
                                            texts))
      t->SetColor(green);
  }
}

void CZAVLoad::DrawNodeLoadMark3d(double x, double y, double z) {
  double v[CZAVLoadDef::kValueCount];
  if (!ReadNodeValues(this, v)) return;
  const int loadCase = GetLoadCase();
  const m4vDbColor green = m4vDbColor::fromRGB(0, 255, 0);
  DrawCircleXY(m4vPoint3d(x, y, z), 200.0, green, LoadLayer(loadCase, kPartMark));
  const int n = GetListPosition();
  vDrawDbEntity* t = DrawValueText3d(m4vPoint3d(x, y + 300.0 * (n - 1) + 200.0, z), v[kAng], 0,
                                     m4vVector3d(0, 0, 1), m4vVector3d(1, 0, 0), 30, LoadLayer(loadCase, kPartText));
  if (auto* text = dynamic_cast<vDrawDbText*>(t)) {
    text->SetColor(green);
    text->penWidth = 158;
  }
}
