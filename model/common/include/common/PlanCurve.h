// The two records that carry grid lines, member axes and outline edges through the geometry
// helpers: PlanCurve (five numbers, the stored form) and ThreePointSegment (the working form).
#pragma once

#include <QGEO.h>

// Degrees to radians as every reader of a PlanCurve converts them (not the exact pi/180).
inline constexpr double kPlanCurveDegToRad = 0.0174532925;
inline constexpr double kRadToDeg = 57.29577951308232;
// A PlanCurve with a smaller radius is a straight line.
inline constexpr double kPlanCurveArcRadius = 10.0;

// Line: (x1, y1) start, radius 0, (x2, y2) end. Arc (radius 10 or more): (x1, y1) centre,
// x2 start angle and y2 end angle in degrees, counter-clockwise; an end angle below the start
// angle is read as end + 360.
struct PlanCurve {
    double x1 = 0.0;
    double y1 = 0.0;
    double radius = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;

    bool IsArc() const { return radius >= kPlanCurveArcRadius; }
    // Line ends get z 0; arc ends get only x and y written.
    void GetEndPoints(QGEO::geoPoint3d& start, QGEO::geoPoint3d& end) const;
    // Half-way along the curve; a line's mid gets z 0, an arc's only x and y written.
    void GetMidPoint(QGEO::geoPoint3d& mid) const;
    // The same two under the names the grid engine uses; MidPoint also keeps an arc's end
    // angle raised by 360 when it was below the start angle.
    void EndPoints(QGEO::geoPoint3d& start, QGEO::geoPoint3d& end) const { GetEndPoints(start, end); }
    void MidPoint(QGEO::geoPoint3d& mid) {
        if (IsArc() && x2 > y2) y2 += 360.0;
        GetMidPoint(mid);
    }
};

struct ThreePointSegment {
    QGEO::geoPoint3d start;
    QGEO::geoPoint3d end;
    // On an arc a point strictly between the ends that fixes it; on a line the mid-point.
    QGEO::geoPoint3d middle;
    bool isArc = false;
    // Travels with the segment into copies and pieces; no geometry reads it.
    double value = 0.0;

    ThreePointSegment() = default;
    explicit ThreePointSegment(const PlanCurve& curve);
};

// Straight segment; the middle takes the z of the start.
void MakeStraightSegment(ThreePointSegment& seg, QGEO::geoPoint3d start, QGEO::geoPoint3d end, double value);

ThreePointSegment CurveToSegment(PlanCurve curve);
// An arc whose three points lie on one line has no circle: it becomes the straight curve
// between its ends. The value is dropped.
PlanCurve SegmentToCurve(const ThreePointSegment& seg);

// Distance along the segment from its start to the point (expected on the segment), and from
// the point to the end. Lines measure the plain 3-D distance.
double SegmentLengthFromStart(QGEO::geoPoint3d pt, const ThreePointSegment& seg);
double SegmentLengthToEnd(QGEO::geoPoint3d pt, const ThreePointSegment& seg);
double CurveLengthFromStart(QGEO::geoPoint3d pt, PlanCurve curve);
double CurveLengthToEnd(QGEO::geoPoint3d pt, PlanCurve curve);

// Number of whole 5 degree steps of an arc; 0 for a straight segment.
int ArcStepCount(const ThreePointSegment& seg);
// The piece from distance startDist of the given length. On an arc the piece is an arc with
// its half-way point as middle; on a line it is the straight piece. Keeps the source's value.
void ExtractSubArc(const ThreePointSegment& seg, double startDist, double length, ThreePointSegment& out);
