// The sketch on "temp-grid" turned into grid lines: one conversion of drawn curves for the
// algorithm and for the grid drawing of other storeys.
#include "grid/sketch/AlgorithmGridTmpCurve.h"

#include <cmath>
#include <utility>
#include <vector>

#include <ZAVBzcInfo.h>
#include <core/ModelInput.h>

const wchar_t* const kTempGridLayer = L"temp-grid";

namespace {

vDrawDbLayerTableRecord* SketchLayer(m4vDataBase*& db) {
  db = m4vDbAdministrator::GetWorkingDataBase();
  return db ? db->GetLayerTable()->Find(kTempGridLayer) : nullptr;
}

// Live entities of the sketch layer, in table order.
std::vector<vDrawDbEntity*> SketchEntities() {
  std::vector<vDrawDbEntity*> out;
  m4vDataBase* db = nullptr;
  vDrawDbLayerTableRecord* layer = SketchLayer(db);
  if (!layer) return out;
  for (vDrawDbEntity* e : db->GetEntitytable()->zAll())
    if (e && !e->isErased() && e->GetLayerId().GetIdindex() == layer->Getid().GetIdindex()) out.push_back(e);
  return out;
}

int AddLine(CAlgorithmGrid& alg, m4vPoint3d a, m4vPoint3d b, bool flat) {
  if (flat) a.z = b.z = 0;
  if (a.DistanceTo(b) <= 1e-9) return 0;
  return alg.AddLineQ(&a, &b) != 0;
}

int AddArc(CAlgorithmGrid& alg, m4vPoint3d centre, double r, double from, double to, bool flat) {
  if (flat) centre.z = 0;
  return alg.AddArc(&centre, r, from, to) != 0;
}

}  // namespace

bool ArcSweepIsDegenerate(double startDeg, double endDeg) {
  const double d = std::fabs(endDeg - startDeg);
  return d < 0.01 || 360.0 - d < 0.01;
}

int AddSketchCurve(CAlgorithmGrid& alg, const vDrawDbCurve* c, bool flat) {
  if (!c) return 0;
  const CString name = c->getClassName();
  if (name.CompareNoCase(L"m4vDbCircle") == 0 || name.CompareNoCase(L"m4vDbArc") == 0) {
    const auto* arc = vDrawDbArc::cast(c);
    if (!arc) return 0;
    const bool circle = name.CompareNoCase(L"m4vDbCircle") == 0;
    double from = circle ? 0 : arc->GetStartAngle() * 180 / M_PI, to = circle ? 360 : arc->GetEndAngle() * 180 / M_PI;
    if (circle ? arc->GetRadius() < kSmallestCircleRadius : ArcSweepIsDegenerate(from, to)) return 0;
    if (arc->GetClock() == 1) std::swap(from, to);
    const m4vPoint3d centre = arc->GetCenter();
    if (circle) {
      int added = 0;
      for (int i = 0; i < 3; ++i)
        added += AddArc(alg, centre, arc->GetRadius(), i * 2 * M_PI / 3, (i + 1) * 2 * M_PI / 3, flat);
      return added;
    }
    return AddArc(alg, centre, arc->GetRadius(), from * M_PI / 180, to * M_PI / 180, flat);
  }
  const auto* poly = vDrawDbPolyline::cast(c);
  if (!poly) return AddLine(alg, c->GetVertexAt(0), c->GetVertexAt(1), flat);  // lines and rays
  // Polylines and rectangles: their pieces (a rectangle closes).
  const int n = poly->GetVertexCount();
  const bool closed = poly->closed || name.CompareNoCase(L"m4vDbRect") == 0;
  int added = 0;
  for (int i = 0; i + 1 < n || (closed && i < n && n > 2); ++i)
    added += AddLine(alg, poly->GetVertexAt(i), poly->GetVertexAt((i + 1) % n), flat);
  return added;
}

CAlgorithmGrid_TmpCurve::CAlgorithmGrid_TmpCurve(CZAVBzcInfo* storey)
    : CAlgorithmGrid(storey, 0, GridTolerances.second), saved_(GridTolerances) {
  // saved_ was taken before the base wrote the merge distance; the base writes the current one.
  GridTolerances.second = GetNodeMergeDistance();
  GridTolerances.first = std::min(GridTolerances.first, GridTolerances.second);
}

CAlgorithmGrid_TmpCurve::~CAlgorithmGrid_TmpCurve() { GridTolerances = saved_; }

int CAlgorithmGrid_TmpCurve::HasSketch() { return SketchEntities().empty() ? 0 : 1; }

int CAlgorithmGrid_TmpCurve::Run(int onlyWithSketch) {
  const int sketch = HasSketch();
  if (onlyWithSketch && !sketch) return 0;
  is3D_ = storey_ && storey_->Is3DFloor() ? 1 : 0;
  ReadNodes(storey_, 1);
  MergePendingNodes();
  InitGrids(storey_);
  if (sketch) AddSketch();
  Execute();
  return 1;
}

int CAlgorithmGrid_TmpCurve::AddSketchLine(m4vPoint3d* p1, m4vPoint3d* p2, CGridCurve** out) {
  if (!is3D_) p1->z = p2->z = 0;
  return AddLineQ(p1, p2, out);
}

int CAlgorithmGrid_TmpCurve::AddSketchArc(m4vPoint3d* centre, double radius, double startAngle, double endAngle,
                                          CGridCurve** out) {
  if (!is3D_) centre->z = 0;
  return AddArc(centre, radius, startAngle, endAngle, out);
}

int CAlgorithmGrid_TmpCurve::AddSketch() {
  const std::vector<vDrawDbEntity*> sketch = SketchEntities();
  int taken = 0;
  for (vDrawDbEntity* e : sketch)
    if (const auto* c = vDrawDbCurve::cast(e)) {
      AddSketchCurve(*this, c, !is3D_);
      ++taken;
    }
  EntityEditScope edit;
  for (vDrawDbEntity* e : sketch) m4vInterfaceMgr::DeleteEntity(e);
  return taken;
}
