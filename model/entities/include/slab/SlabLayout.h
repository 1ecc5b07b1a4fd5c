// The working geometry of a slab's layouts: the outline at slab level and the room polygon
// (point arrays kept between the calls of one operation, never stored), the search for a
// closed chain of edge heights behind the outline with levels, the plane of an outline, and
// the shared look-ups of the layout commands.
#pragma once
#include <vector>

#include <m4vGeo.h>

class CZAVSlab;
class m4vDbBlock;
class vDrawDbEntity;
class m4vUniqueID;

// x, y, z arrays of one polygon; present from Allocate until Release.
struct SlabLayoutPoints {
  std::vector<double> x, y, z;
  int count = 0;
  int capacity = 0;
  bool present = false;

  void Allocate(int cap) {
    capacity = cap;
    count = 0;
    x.assign(static_cast<size_t>(cap), 0.0), y.assign(static_cast<size_t>(cap), 0.0), z.assign(static_cast<size_t>(cap), 0.0);
    present = true;
  }
  void Release() {
    x.clear(), y.clear(), z.clear();
    x.shrink_to_fit(), y.shrink_to_fit(), z.shrink_to_fit();
    count = capacity = 0;
    present = false;
  }
};

// One candidate height pair of an outline edge (start and end level, mm).
struct EdgeHeightCandidate {
  double start = 0.0;
  double end = 0.0;
};

// Depth-first search of one candidate per level such that each start lies within 50 mm of the
// previous end and the last end within 50 mm of a start of level 0. Call with level 0 and
// closing false; chosen gets one start value (whole mm) per level. True for a closed chain.
bool MatchEdgeHeights(const std::vector<std::vector<EdgeHeightCandidate>>& levels, int level, double reference,
                      std::vector<int>& chosen, bool closing);

// The elevation at (px, py) of the plane through the first two non-parallel edges of at least
// edgeTol mm of the polygon; false (z untouched) when there are none or the plane is vertical.
bool PlaneElevationAt(int n, const double* x, const double* y, const double* z, double px, double py,
                      double edgeTol, double& elevation);

// The layout-polygon corner nearest to the plan point (ties within 0.001 go to the corner
// nearer the slab's reference point) and its index; index -1 and the point itself without a
// layout polygon (lay out level 0 first).
m4vPoint2d NearestOutlineCorner(const CZAVSlab* slab, const m4vPoint2d& point, int& index);

// The switch the room-polygon builder reads: while 1, members with two section widths count
// with the larger one. Set only around the layout polygon's build.
extern int RoomOutlineWideSections;
// Set by the arrangement previews around their drawing: the outline at slab level then also
// carries the global elevation offset.
void SetArrangePreviewFlag(int on);
int GetArrangePreviewFlag();

// The polygon of the clear room bounded by the ring of grid lines and the members on them
// (mode 1: members' offsets and half widths), on the given standard storey. Answers the point
// count, 0 when no polygon is formed.
int BuildRoomPolygon(int mode, int gridCount, const int* gridIndices, std::vector<double>& x, std::vector<double>& y,
                     const m4vDbBlock* floor);

// A polyline or 3-D line appended to the block's drawing, marked with framework state bit 30
// (the slab's own layout marks); the new entity or null.
vDrawDbEntity* AppendMarkedPolyline(m4vDbBlock* block, int count, const m4vPoint3d* points, bool closed,
                                    const m4vUniqueID& layer);
vDrawDbEntity* AppendMarkedLine(m4vDbBlock* block, double x1, double y1, double z1, double x2, double y2, double z2,
                                const m4vUniqueID& layer);
