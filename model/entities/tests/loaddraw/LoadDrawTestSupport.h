// Fixture of the load-drawing tests: a project with a storey, load definitions, loads on their
// targets, columns and walls to carry them, the display style set for one test, and a stable
// text dump of what a load's drawing holds.
#pragma once
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <ZAVNode.h>
#include <column/ZAVColumn.h>
#include <core/ColumnCreators.h>
#include <core/LoadCreators.h>
#include <core/WallOpeningCreators.h>
#include <defservices/DefinitionReuse.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>
#include <display/DisplayConfig.h>
#include <m4vEntities.h>
#include <wall/ZAVWall.h>
#include <wall/ZAVWallDef.h>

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

// End points of the i-th drawn entity's first outline.
inline std::vector<m4vPoint3d> Line(const CZAVLoad* l, int i) {
  std::vector<std::vector<m4vPoint3d>> o;
  l->GetEntities(i)->GetOutlines(o);
  return o.at(0);
}

class LoadDrawProject : public beamtest::BeamProject {
 protected:
  void TearDown() override {
    if (styleSaved_) zavdisp::SetShowLoadType(savedStyle_);
    BeamProject::TearDown();
  }
  // Load display style for this test (0 plan, 1 solid); the one before comes back at the end.
  void UseLoadStyle(int style) {
    if (!styleSaved_) savedStyle_ = zavdisp::IsShowLoadType(), styleSaved_ = true;
    zavdisp::SetShowLoadType(style);
  }
  // A 400 x 600 column (one definition for the test), turned by ag degrees, on the node.
  CZAVColumn* ColumnOn(CZAVNode* node, double ag = 0) {
    if (!colDef_) {
      int id = 0;
      colDef_ = FindOrAddColumnDef(1, 400, 600, 0, 0, 0, 0, 0, 6, 0, id, 0, CString());
    }
    return AddColumn(floor, 0, GetBlockIdIndex(colDef_), node, 0, 0, 0, ag, 1);
  }
  // A wall 200 thick on the grid line.
  CZAVWall* WallOn(CZAVGrid* grid) {
    int id = 0;
    return AddWall(floor, 0, GetBlockIdIndex(FindOrAddWallDef(1, 200, 0, 0, id, 1)), grid, 0, 0, 0, 0, 1, 0);
  }
  // A load of the given kind on the target with the definition values (the rest 0).
  CZAVLoad* ValuesLoad(CZAVEntity* target, int kind, const std::vector<double>& values, int loadCase = 1) {
    double v[7] = {};
    for (size_t i = 0; i < values.size() && i < 7; ++i) v[i] = values[i];
    return NewLoad(target, ShapeDef(kind, v), loadCase);
  }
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

 private:
  CZAVColumnDef* colDef_ = nullptr;
  int savedStyle_ = 0;
  bool styleSaved_ = false;
};

}  // namespace loaddrawtest
