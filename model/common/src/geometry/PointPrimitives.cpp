#include <common/PointPrimitives.h>

#include <m4vSerialize.h>

#include <algorithm>
#include <cmath>

using QGEO::geoPoint3d;
using QGEO::geoVector3d;

void ZeroIfTiny(double& value) {
    if (std::fabs(value) < 1e-6) value = 0.0;
}

void OffsetPointByAngle(geoPoint3d p, double a, double d, geoPoint3d& out) {
    geoVector3d u = RotateVectorAboutZ(geoVector3d(1, 0, 0), a).Normal();
    out = p + u * d;
}

geoPoint3d OffsetPointAlong(geoPoint3d s, geoPoint3d a, geoPoint3d b, double d) {
    geoVector3d dir(b.x - a.x, b.y - a.y, 0.0);
    // No plan direction: there is nowhere to go.
    if (dir.Length() < 1e-12) return s;
    dir = dir.Normal();
    return {s.x + d * dir.x, s.y + d * dir.y, s.z};
}

void OffsetPointAlongOut(geoPoint3d s, geoPoint3d a, geoPoint3d b, double d, geoPoint3d& out) {
    out = OffsetPointAlong(s, a, b, d);
}

geoPoint3d AddVectorToPoint(geoPoint3d p, geoVector3d v) { return p + v; }

double GetPlanAngle(geoPoint3d a, geoPoint3d b) { return GeVector2d(b.x - a.x, b.y - a.y).Angle(); }

namespace {
// The arcs here run from P1 through P3 to P2.
bool ArcOf(const geoPoint3d& p1, const geoPoint3d& p2, const geoPoint3d& p3, QGEO::geoArc& arc) {
    return arc.set3PointArc(p1, p3, p2);
}
}  // namespace

bool ArcCentreAndRadius(geoPoint3d p1, geoPoint3d p2, geoPoint3d p3, geoPoint3d& centre, double& radius) {
    QGEO::geoArc arc;
    if (!ArcOf(p1, p2, p3, arc)) {
        radius = 0.0;
        return false;
    }
    centre = arc.center;
    radius = arc.radius;
    return true;
}

geoVector3d ArcStartTangent(geoPoint3d p1, geoPoint3d p2, geoPoint3d p3) {
    QGEO::geoArc arc;
    if (!ArcOf(p1, p2, p3, arc)) return {};
    return (p1 - arc.center).Normal().CrossProduct(arc.normal);
}

geoVector3d RotateVectorAboutZ(geoVector3d v, double a) {
    QGEO::geoMatrix3d m;
    m.OfRotation(a, geoVector3d(0, 0, 1), geoPoint3d(0, 0, 0));
    for (auto& row : m.m)
        for (double& e : row) ZeroIfTiny(e);
    return v.TransformBy(m);
}

geoPoint3d RotatePointAbout(geoPoint3d p, double a, geoPoint3d c) {
    GePoint3d q(p.x, p.y, p.z);
    q.RotateBy(a, GeVector3d(0, 0, 1), GePoint3d(c.x, c.y, c.z));
    return {q.x, q.y, q.z};
}

geoPoint3d PerpendicularFoot(geoPoint3d p, geoPoint3d a, geoPoint3d b) {
    return QGEO::geoLine(a, b).GetPerpPt(p);
}

double DistanceToLine(geoPoint3d p, geoPoint3d a, geoPoint3d b) {
    return p.DistanceTo(PerpendicularFoot(p, a, b));
}

bool IsParallelInPlan(geoPoint3d a, geoPoint3d b, geoPoint3d c, geoPoint3d d, double t) {
    // Plan directions, each made unit in plan: a steep segment keeps its full plan direction
    // instead of shrinking towards zero and passing as parallel to anything.
    geoVector3d u = geoVector3d(a.x - b.x, a.y - b.y, 0).Normal();
    geoVector3d v = geoVector3d(c.x - d.x, c.y - d.y, 0).Normal();
    return t > std::fabs(u.x * v.y - u.y * v.x);
}

void MidPoint(geoPoint3d a, geoPoint3d b, geoPoint3d& out) {
    out = {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

m4vPoint3d MidPointM4v(m4vPoint3d a, m4vPoint3d b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

void PointListBounds(const std::vector<geoPoint3d>& pts, geoPoint3d& minPt, geoPoint3d& maxPt) {
    if (pts.empty()) {
        minPt = maxPt = geoPoint3d(0, 0, 0);
        return;
    }
    minPt = maxPt = pts.front();
    for (const geoPoint3d& p : pts) {
        if (p.x < minPt.x) minPt.x = p.x;
        if (p.y < minPt.y) minPt.y = p.y;
        if (p.z < minPt.z) minPt.z = p.z;
        if (p.x > maxPt.x) maxPt.x = p.x;
        if (p.y > maxPt.y) maxPt.y = p.y;
        if (p.z > maxPt.z) maxPt.z = p.z;
    }
}

void PointListExtent(const std::vector<geoPoint3d>& pts, double& dx, double& dy, double& dz) {
    geoPoint3d lo, hi;
    PointListBounds(pts, lo, hi);
    dx = hi.x - lo.x;
    dy = hi.y - lo.y;
    dz = hi.z - lo.z;
}

m4vPoint3d GeoPointToM4v(geoPoint3d p) { return {p.x, p.y, p.z}; }
geoPoint3d M4vPointToGeo(m4vPoint3d p) { return {p.x, p.y, p.z}; }
GePoint2d ToGePoint2d(geoPoint3d p) { return {p.x, p.y}; }

m4vSerializeFilter& SerializePoint3(double& x, double& y, double& z, m4vSerializeFilter& filter) {
    if (filter.IsStoring())
        filter << x << y << z;
    else
        filter >> x >> y >> z;
    return filter;
}
