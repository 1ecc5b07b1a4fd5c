// Closed areas of a plan network of straight segments between numbered points: the bounded
// faces of the planar graph, found by a face walk over half-edges sorted by angle at each
// point (n log n in the number of segments).
//
// Points are numbered from 1 (number k is points[k-1]); edges name their two points by number.
// The network is expected to be planar at its points (segments meet only at shared points).
// Segments that end in a free point (and chains of them) bound nothing and are dropped first.
// Every bounded face is reported once, its loop running counter-clockwise; the outer boundary
// of each connected part is not reported. A part lying inside a face of another part without a
// segment joining them is not cut out of that face.
#pragma once
#include <utility>
#include <vector>

namespace drwGeo {

struct CloseArea {
  std::vector<int> edges;  // 1-based edge numbers in loop order
  std::vector<int> nodes;  // 1-based point numbers: nodes[k] is where edges[k] starts
};

// mode 1 is the only search built; any other mode answers -1 and finds nothing.
// Answers the number of areas found.
int FormCloseAreaOutline(const std::vector<std::pair<float, float>>& points,
                         const std::vector<std::pair<int, int>>& edges, int mode,
                         std::vector<CloseArea>& areas);

// The node ring of an area, in the order its edges run.
void GetAreaPoints(const CloseArea& area, std::vector<int>& ring);

}  // namespace drwGeo
