#include <common/PlanCurve.h>

#include <common/ArcThreePoints.h>
#include <zavge.h>

#include <cmath>

using QGEO::geoPoint3d;

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kStepSlackDeg = 1e-3;

void PointAtDeg(const PlanCurve& c, double deg, geoPoint3d& p) {
    p.x = c.x1 + c.radius * std::cos(deg * kPlanCurveDegToRad);
    p.y = c.y1 + c.radius * std::sin(deg * kPlanCurveDegToRad);
}
}  // namespace

void PlanCurve::GetEndPoints(geoPoint3d& start, geoPoint3d& end) const {
    if (!IsArc()) {
        start = geoPoint3d(x1, y1, 0);
        end = geoPoint3d(x2, y2, 0);
        return;
    }
    PointAtDeg(*this, x2, start);
    PointAtDeg(*this, y2, end);
}

void PlanCurve::GetMidPoint(geoPoint3d& mid) const {
    if (!IsArc()) {
        mid = geoPoint3d((x1 + x2) * 0.5, (y1 + y2) * 0.5, 0);
        return;
    }
    // An arc across 0 degrees ends at y2 + 360; the record itself stays as it is.
    double endDeg = x2 > y2 ? y2 + 360.0 : y2;
    PointAtDeg(*this, x2 + (endDeg - x2) * 0.5, mid);
}

ThreePointSegment::ThreePointSegment(const PlanCurve& curve) {
    geoPoint3d s, e, m;
    curve.GetEndPoints(s, e);
    curve.GetMidPoint(m);
    if (curve.IsArc()) {
        start = s;
        end = e;
        middle = m;
        isArc = true;
        value = 0.0;
    } else {
        MakeStraightSegment(*this, s, e, 0.0);
    }
}

void MakeStraightSegment(ThreePointSegment& seg, geoPoint3d start, geoPoint3d end, double value) {
    seg.start = start;
    seg.end = end;
    seg.middle = geoPoint3d((start.x + end.x) * 0.5, (start.y + end.y) * 0.5, start.z);
    seg.isArc = false;
    seg.value = value;
}

ThreePointSegment CurveToSegment(PlanCurve curve) { return ThreePointSegment(curve); }

PlanCurve SegmentToCurve(const ThreePointSegment& seg) {
    if (seg.isArc) {
        geoPoint3d centre;
        float r = 0, sa = 0, ea = 0;
        ArcThroughThreePoints(seg.start, seg.middle, seg.end, centre, r, sa, ea);
        if (r > 0) {
            float saDeg = static_cast<float>(static_cast<double>(sa) * kRadToDeg);
            float eaDeg = static_cast<float>(static_cast<double>(ea) * kRadToDeg);
            return {centre.x, centre.y, static_cast<double>(r), static_cast<double>(saDeg),
                    static_cast<double>(eaDeg)};
        }
    }
    return {seg.start.x, seg.start.y, 0.0, seg.end.x, seg.end.y};
}

namespace {
// Plan arc of a segment in its own running sense: centre, radius, the angle of the start and
// end, and whether it runs counter-clockwise. False when the three points have no circle.
struct RunningArc {
    GePoint2d centre;
    double radius = 0, startAng = 0, endAng = 0;
    bool ccw = true;
};

bool ArcOfSegment(const ThreePointSegment& seg, RunningArc& arc) {
    GePoint2d s(seg.start.x, seg.start.y), m(seg.middle.x, seg.middle.y), e(seg.end.x, seg.end.y);
    GeCircle2d circle(s, m, e);
    if (circle.radius() <= 0) return false;
    arc.centre = circle.center();
    arc.radius = circle.radius();
    arc.startAng = std::atan2(s.y - arc.centre.y, s.x - arc.centre.x);
    arc.endAng = std::atan2(e.y - arc.centre.y, e.x - arc.centre.x);
    arc.ccw = (m.x - s.x) * (e.y - s.y) - (m.y - s.y) * (e.x - s.x) > 0;
    return true;
}

// Angle swept from a to b in the arc's running sense, 0 to under 2 pi.
double Swept(const RunningArc& arc, double a, double b) {
    double d = arc.ccw ? b - a : a - b;
    d = std::fmod(d, kTwoPi);
    return d < 0 ? d + kTwoPi : d;
}

double PointAngle(const RunningArc& arc, const geoPoint3d& p) {
    return std::atan2(p.y - arc.centre.y, p.x - arc.centre.x);
}
}  // namespace

double SegmentLengthFromStart(geoPoint3d pt, const ThreePointSegment& seg) {
    RunningArc arc;
    if (!seg.isArc || !ArcOfSegment(seg, arc)) return pt.DistanceTo(seg.start);
    return Swept(arc, arc.startAng, PointAngle(arc, pt)) * arc.radius;
}

double SegmentLengthToEnd(geoPoint3d pt, const ThreePointSegment& seg) {
    RunningArc arc;
    if (!seg.isArc || !ArcOfSegment(seg, arc)) return pt.DistanceTo(seg.end);
    return Swept(arc, PointAngle(arc, pt), arc.endAng) * arc.radius;
}

double CurveLengthFromStart(geoPoint3d pt, PlanCurve curve) {
    return SegmentLengthFromStart(pt, CurveToSegment(curve));
}

double CurveLengthToEnd(geoPoint3d pt, PlanCurve curve) { return SegmentLengthToEnd(pt, CurveToSegment(curve)); }

int ArcStepCount(const ThreePointSegment& seg) {
    if (!seg.isArc) return 0;
    geoPoint3d centre;
    double r = 0, sa = 0, ea = 0;
    SegmentArcParameters(seg, centre, r, sa, ea);
    if (r <= 0) return 0;
    double s = sa / kPlanCurveDegToRad, e = ea / kPlanCurveDegToRad;
    if (s > e) e += 360.0;
    // The angles come in single precision: an arc of exactly 90 degrees may read as 89.99999
    // (or start at 360.00001), which must still give 18 whole steps.
    return static_cast<int>((e - s + kStepSlackDeg) / 5.0);
}

void ExtractSubArc(const ThreePointSegment& seg, double startDist, double length, ThreePointSegment& out) {
    GeArc3d arc(GePoint3d(seg.start.x, seg.start.y, seg.start.z), GePoint3d(seg.middle.x, seg.middle.y, seg.middle.z),
                GePoint3d(seg.end.x, seg.end.y, seg.end.z));
    if (!seg.isArc || arc.radius() <= 0) {
        // The straight piece at the same distances along the line.
        double len = seg.start.DistanceTo(seg.end);
        auto at = [&](double d) {
            double t = len > 0 ? d / len : 0.0;
            return geoPoint3d(seg.start.x + (seg.end.x - seg.start.x) * t, seg.start.y + (seg.end.y - seg.start.y) * t,
                              seg.start.z + (seg.end.z - seg.start.z) * t);
        };
        MakeStraightSegment(out, at(startDist), at(startDist + length), seg.value);
        return;
    }
    GePoint3d a = arc.GetPointAtDist(startDist), m = arc.GetPointAtDist(startDist + length * 0.5),
              b = arc.GetPointAtDist(startDist + length);
    out.start = geoPoint3d(a.x, a.y, a.z);
    out.middle = geoPoint3d(m.x, m.y, m.z);
    out.end = geoPoint3d(b.x, b.y, b.z);
    out.isArc = true;
    out.value = seg.value;
}
