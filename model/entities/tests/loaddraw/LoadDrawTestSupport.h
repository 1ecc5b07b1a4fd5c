// Fixture of the load-drawing tests: a project with a storey, node-load definitions, loads
// on nodes, and a stable text dump of what a load's drawing holds.
#pragma once
#include <cmath>
#include <cstdio>
#include <string>

#include <ZAVNode.h>
#include <core/LoadCreators.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <m4vEntities.h>

#include "beam/BeamTestSupport.h"

namespace loaddrawtest {

inline std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", std::fabs(v) < 0.005 ? 0.0 : v);
  return buf;
}

inline std::string Pt(const m4vPoint3d& p) { return "(" + Num(p.x) + "," + Num(p.y) + "," + Num(p.z) + ")"; }

// One line per sub-entity: class, layer name, colour (rgb hex or "layer"), points; texts add
// their text, height, width factor, rotation, alignment and pen width.
inline std::string DumpDrawing(const m4vDbBlock& block) {
  std::string out;
  m4vDataBase* db = block.database();
  for (int i = 0; i < block.GetCountofEntities(); ++i) {
    const vDrawDbEntity* e = block.GetEntities(i);
    std::string line = std::string(CStringA(e->getClassName()).GetString());
    const vDrawDbLayerTableRecord* layer = db ? db->GetLayertable()->GetLayer(e->GetLayerId()) : nullptr;
    line += " " + (layer ? std::string(CStringA(layer->getName()).GetString()) : std::string("?"));
    char col[16];
    if (e->GetColor().colorMethod() == m4vDbColor::kByColor)
      std::snprintf(col, sizeof col, "%06X", static_cast<unsigned>(e->GetColor().rgb()));
    else
      std::snprintf(col, sizeof col, "layer");
    line += std::string(" ") + col;
    if (const auto* t = dynamic_cast<const vDrawDbText*>(e)) {
      line += " \"" + std::string(CStringA(t->text).GetString()) + "\" at " + Pt(t->position) + " h " + Num(t->height) +
              " w " + Num(t->widthFactor) + " rot " + Num(t->angleDeg) + " align " + std::to_string(t->alignment) +
              " n " + Pt(m4vPoint3d(t->normal.x, t->normal.y, t->normal.z)) + " pen " + std::to_string(t->penWidth);
    } else if (const auto* a = dynamic_cast<const vDrawDbArc*>(e)) {
      line += " c " + Pt(a->center) + " r " + Num(a->radius) + " " + Num(a->startDeg) + ".." + Num(a->endDeg);
    } else if (const auto* pl = dynamic_cast<const vDrawDbPolyline*>(e)) {
      for (const auto& p : pl->points) line += Pt(p);
      if (pl->closed) line += " closed";
    } else {
      std::vector<std::vector<m4vPoint3d>> outlines;
      e->GetOutlines(outlines);
      for (const auto& o : outlines) {
        line += " [";
        for (const auto& p : o) line += Pt(p);
        line += "]";
      }
    }
    out += line + "\n";
  }
  return out;
}

// The load's texts in drawing order.
inline std::vector<const vDrawDbText*> Texts(const CZAVLoad* l) {
  std::vector<const vDrawDbText*> out;
  for (int i = 0; i < l->GetCountofEntities(); ++i)
    if (const auto* t = dynamic_cast<const vDrawDbText*>(l->GetEntities(i))) out.push_back(t);
  return out;
}

class LoadDrawProject : public beamtest::BeamProject {
 protected:
  CZAVLoadDef* NodeDef(double p, double mx, double my, double px, double py, double txy, double ang) {
    const double v[7] = {p, mx, my, px, py, txy, ang};
    return Register(new CZAVLoadDef(-1, NormaliseNewId(0), v));
  }
  CZAVLoadDef* ShapeDef(int kind, const double v[7]) { return Register(new CZAVLoadDef(kind, NormaliseNewId(0), v)); }
  CZAVLoad* NewLoad(CZAVEntity* target, CZAVEntity* d, int loadCase) {
    CZAVLoad* l = AddLoad(floor, 0, loadCase, GetBlockIdIndex(d), GetBlockIdIndex(target), 1);
    if (l) l->ClearEntities();
    return l;
  }
};

}  // namespace loaddrawtest
