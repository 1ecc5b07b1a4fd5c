// A storey of 3000 mm with a 300 x 600 beam section, and rooms on rings of straight or arc grid
// lines whose edge beams are placed with given end elevations.
#pragma once
#include <vector>

#include <core/EntityFactory.h>
#include <slab/ZAVSlab.h>

#include "beam/BeamTestSupport.h"

namespace slabtest {

struct EdgeBeam {
  int ez1 = 0, ez2 = 0;
  bool present = true;
  int ea = 0;  // offset, left of the grid line's direction
};

class SlabGeometry : public beamtest::BeamProject {
 protected:
  // A room on the ring of the given corners (walked in order), one beam per edge.
  CZAVSlab* Room(const std::vector<std::pair<double, double>>& corners, const std::vector<EdgeBeam>& beams = {},
                 int shape = 1) {
    std::vector<CZAVNode*> nodes;
    for (const auto& c : corners) nodes.push_back(Node(c.first, c.second));
    std::vector<int> ring;
    for (size_t i = 0; i < nodes.size(); ++i) {
      CZAVGrid* g = Grid(nodes[i], nodes[(i + 1) % nodes.size()]);
      grids.push_back(g);
      const EdgeBeam b = i < beams.size() ? beams[i] : EdgeBeam{};
      if (b.present) Place(g, b.ea, b.ez1, b.ez2);
      ring.push_back(GetBlockIdIndex(g));
    }
    return AddSlab(floor, 0, static_cast<int>(ring.size()), ring.data(), 120, -20, shape, 1, -1, -1, 1);
  }
  CZAVSlab* Rect(const std::vector<EdgeBeam>& beams = {}) {
    return Room({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, beams);
  }
  // The ring of a quarter room of radius r about (cx, cy): the line to (cx + r, cy), the arc
  // to (cx, cy + r) and the line back; a beam on each when asked.
  std::vector<int> QuarterRing(double cx, double cy, double r, bool withBeams) {
    CZAVNode* o = Node(cx, cy);
    CZAVNode* a = Node(cx + r, cy);
    CZAVNode* b = Node(cx, cy + r);
    std::vector<int> ring;
    for (CZAVGrid* g : {Grid(o, a), Grid(a, b, o), Grid(b, o)}) {
      if (withBeams) Place(g);
      ring.push_back(GetBlockIdIndex(g));
    }
    return ring;
  }
  std::vector<CZAVGrid*> grids;
};

}  // namespace slabtest
