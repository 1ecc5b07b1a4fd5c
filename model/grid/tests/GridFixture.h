// A fresh project with one standard storey for each engine test; the engine's process-wide
// distances are reset around every case.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include <GlobalOtherInfo.h>
#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <beam/ZAVBeam.h>
#include <core/BeamCreators.h>
#include <core/EntityFactory.h>
#include <defservices/DefinitionReuse.h>
#include <definitions/ZAVColumnDef.h>

#include "StoreyFixture.h"
#include "grid/AlgorithmGrid.h"

class GridFixture : public StoreyFixture {
 protected:
  // The beam definition belongs to the project a tear-down releases: a case that starts again
  // makes its own.
  void TearDown() override {
    beamDef = nullptr;
    StoreyFixture::TearDown();
  }
  CZAVNode* Node(double x, double y, int eon = 0) { return AddNode(floor, 0, x, y, eon, 0, 1); }
  CZAVGrid* Grid(CZAVNode* a, CZAVNode* b, CZAVNode* c = nullptr) { return AddGrid(floor, 0, a, b, c, nullptr, 1); }
  // A 300 x 600 rectangular beam: members are carried onto pieces only with a definition.
  CZAVBeam* Beam(CZAVGrid* g, int ea, int ez1, int ez2) {
    if (!beamDef) {
      int id = 0;
      beamDef = NewBeamDef(1, 300, 600, 0, 0, 0, 0, 0, 6, 0, id);
    }
    return AddBeam(floor, 0, GetBlockIdIndex(beamDef), g, ea, ez1, ez2, 0.0, 1);
  }
  CZAVBeamDef* beamDef = nullptr;

  // Live grid lines joining the two plan points (either direction), straight or arc.
  int GridsBetween(double x1, double y1, double x2, double y2) const {
    int n = 0;
    for (CZAVGrid* g : Live<CZAVGrid>(-2)) {
      double ax, ay, bx, by;
      g->GetNode1()->GetXY(ax, ay);
      g->GetNode2()->GetXY(bx, by);
      auto near = [](double u, double v, double p, double q) { return std::abs(u - p) < 1 && std::abs(v - q) < 1; };
      if ((near(ax, ay, x1, y1) && near(bx, by, x2, y2)) || (near(ax, ay, x2, y2) && near(bx, by, x1, y1))) ++n;
    }
    return n;
  }
  // One algorithm run that adds lines (x1, y1, x2, y2) to the storey.
  void RunLines(const std::vector<std::array<double, 4>>& lines) {
    CAlgorithmGrid alg(floor, 0, GridTolerances.second);
    alg.InitNodes(1);
    for (const auto& l : lines) {
      lqGeo::lqPoint3D a(l[0], l[1], 0), b(l[2], l[3], 0);
      alg.AddLine(&a, &b);
    }
    alg.Execute();
  }
};
