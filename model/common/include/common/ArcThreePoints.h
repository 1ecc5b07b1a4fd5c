// Arc parameters through three plan points, and segments from the five values of a curve.
#pragma once

#include <common/PlanCurve.h>
#include <zavge.h>

// Arc through start, middle, end in plan; centre with z 0; angles radians, single precision.
// Radius 0 when the points lie on one line.
void ArcThroughThreePoints(QGEO::geoPoint3d start, QGEO::geoPoint3d middle, QGEO::geoPoint3d end,
                           QGEO::geoPoint3d& centre, float& radius, float& startAngle, float& endAngle);
// As above from a segment's start, middle and end, in double precision.
void SegmentArcParameters(const ThreePointSegment& seg, QGEO::geoPoint3d& centre, double& radius,
                          double& startAngle, double& endAngle);
// The dialog sketches' arc (SketchArcThroughPoints) of the plan points; angles in degrees.
void ArcThroughThreePointsDeg(QGEO::geoPoint3d start, QGEO::geoPoint3d end, QGEO::geoPoint3d between,
                              QGEO::geoPoint3d& centre, float& radius, float& startAngle, float& endAngle);

// Sketch arc from the chord start-end and the third point's distance s from the chord's line
// (the third point taken as the arc's mid-point). When s is under 1% of the chord (or the chord
// has no length) the answer is radius 0, centre the third point, angles 0 and 360. Otherwise
// angles in degrees 0..360, ordered so the anticlockwise run passes the third point.
void SketchArcThroughPoints(const GePoint2d& start, const GePoint2d& end, const GePoint2d& third,
                            GePoint2d& centre, float& radius, float& startAngle, float& endAngle);

// Radius above 1: arc about (x, y) from angle a to b (degrees). Otherwise the line (x, y)-(a, b).
ThreePointSegment MakeSegmentFromCurveValues(double x, double y, double r, double a, double b, double value);
