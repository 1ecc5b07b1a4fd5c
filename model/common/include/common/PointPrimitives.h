// Plan and space point primitives: offsets, plan angles, turns about z, arcs through three
// points, perpendicular feet, plan parallelism, mid-points, bounds, point-type conversions and
// the stored form of a point. Angles are radians, counter-clockwise in plan from +x.
#pragma once

#include <QGEO.h>
#include <m4vGeo.h>
#include <zavge.h>

#include <vector>

class m4vSerializeFilter;

// Sets the value to exactly 0 when its magnitude is below 1e-6.
void ZeroIfTiny(double& value);

// P moved by d along the plan direction of angle a; z stays that of P.
void OffsetPointByAngle(QGEO::geoPoint3d p, double a, double d, QGEO::geoPoint3d& out);
// S moved by d along the plan direction from A to B; z stays that of S. A and B at the same
// plan position give S unchanged.
QGEO::geoPoint3d OffsetPointAlong(QGEO::geoPoint3d s, QGEO::geoPoint3d a, QGEO::geoPoint3d b, double d);
void OffsetPointAlongOut(QGEO::geoPoint3d s, QGEO::geoPoint3d a, QGEO::geoPoint3d b, double d,
                         QGEO::geoPoint3d& out);
QGEO::geoPoint3d AddVectorToPoint(QGEO::geoPoint3d p, QGEO::geoVector3d v);

// Plan angle of the vector A->B, 0 to under 2 pi; z is ignored.
double GetPlanAngle(QGEO::geoPoint3d a, QGEO::geoPoint3d b);

// Arc with ends P1 and P2 passing through P3. False (radius 0, centre untouched) when the three
// points lie on one line.
bool ArcCentreAndRadius(QGEO::geoPoint3d p1, QGEO::geoPoint3d p2, QGEO::geoPoint3d p3,
                        QGEO::geoPoint3d& centre, double& radius);
// (P1 - centre) normalised, crossed with the arc's normal; zero when there is no arc.
QGEO::geoVector3d ArcStartTangent(QGEO::geoPoint3d p1, QGEO::geoPoint3d p2, QGEO::geoPoint3d p3);

// v turned by a about z; rotation entries below 1e-6 are snapped to 0 so quarter turns are exact.
QGEO::geoVector3d RotateVectorAboutZ(QGEO::geoVector3d v, double a);
// P turned by a about the vertical axis through C (plan rotation; z is kept).
QGEO::geoPoint3d RotatePointAbout(QGEO::geoPoint3d p, double a, QGEO::geoPoint3d c);

QGEO::geoPoint3d PerpendicularFoot(QGEO::geoPoint3d p, QGEO::geoPoint3d a, QGEO::geoPoint3d b);
double DistanceToLine(QGEO::geoPoint3d p, QGEO::geoPoint3d a, QGEO::geoPoint3d b);

// True when the plan directions of A->B and C->D differ by less than t (as the sine of the
// angle between them). A segment without plan extent (vertical or a point) counts as parallel.
bool IsParallelInPlan(QGEO::geoPoint3d a, QGEO::geoPoint3d b, QGEO::geoPoint3d c, QGEO::geoPoint3d d,
                      double t);

void MidPoint(QGEO::geoPoint3d a, QGEO::geoPoint3d b, QGEO::geoPoint3d& out);
m4vPoint3d MidPointM4v(m4vPoint3d a, m4vPoint3d b);

// Componentwise minimum and maximum; an empty list gives the origin as both corners.
void PointListBounds(const std::vector<QGEO::geoPoint3d>& pts, QGEO::geoPoint3d& minPt, QGEO::geoPoint3d& maxPt);
void PointListExtent(const std::vector<QGEO::geoPoint3d>& pts, double& dx, double& dy, double& dz);

m4vPoint3d GeoPointToM4v(QGEO::geoPoint3d p);
QGEO::geoPoint3d M4vPointToGeo(m4vPoint3d p);
GePoint2d ToGePoint2d(QGEO::geoPoint3d p);

// Writes x, y, z when the filter is storing, else reads them in that order.
m4vSerializeFilter& SerializePoint3(double& x, double& y, double& z, m4vSerializeFilter& filter);
