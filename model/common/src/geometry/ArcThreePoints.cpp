#include <common/ArcThreePoints.h>

#include <zavge.h>

#include <cmath>

using QGEO::geoPoint3d;

void ArcThroughThreePoints(geoPoint3d start, geoPoint3d middle, geoPoint3d end, geoPoint3d& centre,
                           float& radius, float& startAngle, float& endAngle) {
    GeArc2d arc(GePoint2d(start.x, start.y), GePoint2d(middle.x, middle.y), GePoint2d(end.x, end.y));
    centre = geoPoint3d(arc.center().x, arc.center().y, 0.0);
    radius = static_cast<float>(arc.radius());
    startAngle = static_cast<float>(arc.startAngle());
    endAngle = static_cast<float>(arc.endAngle());
}

void SegmentArcParameters(const ThreePointSegment& seg, geoPoint3d& centre, double& radius, double& startAngle,
                          double& endAngle) {
    GeArc2d arc(GePoint2d(seg.start.x, seg.start.y), GePoint2d(seg.middle.x, seg.middle.y),
                GePoint2d(seg.end.x, seg.end.y));
    centre = geoPoint3d(arc.center().x, arc.center().y, 0.0);
    radius = arc.radius();
    startAngle = arc.startAngle();
    endAngle = arc.endAngle();
}

void ArcThroughThreePointsDeg(geoPoint3d start, geoPoint3d end, geoPoint3d between, geoPoint3d& centre,
                              float& radius, float& startAngle, float& endAngle) {
    GePoint2d c;
    SketchArcThroughPoints(GePoint2d(start.x, start.y), GePoint2d(end.x, end.y), GePoint2d(between.x, between.y),
                           c, radius, startAngle, endAngle);
    centre = geoPoint3d(c.x, c.y, 0.0);
}

namespace {
double DirectionDeg(const GePoint2d& from, const GePoint2d& to) {
    double a = std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
    return a < 0 ? a + 360.0 : a;
}
}  // namespace

void SketchArcThroughPoints(const GePoint2d& start, const GePoint2d& end, const GePoint2d& third,
                            GePoint2d& centre, float& radius, float& startAngle, float& endAngle) {
    double cx = end.x - start.x, cy = end.y - start.y;
    double c = std::hypot(cx, cy);
    // Signed distance of the third point from the chord's line (left positive).
    double s = c > 0 ? ((third.x - start.x) * cy - (third.y - start.y) * cx) / -c : 0.0;
    if (c <= 0 || std::fabs(s) / c < 0.01) {
        centre = third;
        radius = 0.0f;
        startAngle = 0.0f;
        endAngle = 360.0f;
        return;
    }
    double r = (c * c / 4 + s * s) / (2 * std::fabs(s));
    // Unit normal of the chord pointing from the third point towards the chord's line.
    double nx = -cy / c, ny = cx / c;  // left normal
    if (s > 0) { nx = -nx; ny = -ny; }
    centre = GePoint2d(third.x + r * nx, third.y + r * ny);
    double sa = DirectionDeg(centre, start), ea = DirectionDeg(centre, end), ta = DirectionDeg(centre, third);
    // The third point lies on the anticlockwise run from sa to ea (or within 0.01 degree of an end).
    double dr = std::fabs(centre.distanceTo(third) - r);
    double span = ea >= sa ? ea - sa : ea + 360.0 - sa;
    double off = ta >= sa ? ta - sa : ta + 360.0 - sa;
    bool nearEnd = std::fabs(ta - sa) < 0.01 || std::fabs(ta - ea) < 0.01;
    bool onRun = dr <= 0.1 && (nearEnd || off <= span);
    if (!onRun) std::swap(sa, ea);
    radius = static_cast<float>(r);
    startAngle = static_cast<float>(sa);
    endAngle = static_cast<float>(ea);
}

ThreePointSegment MakeSegmentFromCurveValues(double x, double y, double r, double a, double b, double value) {
    ThreePointSegment seg;
    if (r > 1) {
        // The sweep is taken in double precision: a whole turn (0 to 360 degrees) stays a full
        // circle instead of collapsing to a zero-length arc in single-precision angles.
        const double twoPi = 2 * 3.14159265358979323846;
        const double sa = a * kPlanCurveDegToRad;
        double sweep = std::fmod(b * kPlanCurveDegToRad - sa, twoPi);
        if (sweep < 0) sweep += twoPi;
        if (sweep < 1e-6 || std::fabs(sweep - twoPi) < 1e-6) sweep = twoPi;
        auto at = [&](double ang) { return geoPoint3d(x + r * std::cos(ang), y + r * std::sin(ang), 0); };
        seg.start = at(sa);
        seg.end = at(sa + sweep);
        seg.middle = at(sa + sweep / 2);
        seg.isArc = true;
        seg.value = value;
        return seg;
    }
    MakeStraightSegment(seg, geoPoint3d(x, y, 0), geoPoint3d(a, b, 0), value);
    return seg;
}
