#include "draw/TempGridCurves.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <core/ModelInput.h>
#include <grid/AlgorithmGrid.h>
#include <grid/GridTolerances.h>

const wchar_t* const kTempGridLayer = L"temp-grid";

namespace {

// Drawn entity -> its copy on "temp-grid".
std::map<const vDrawDbEntity*, vDrawDbEntity*>& Registry() {
  static std::map<const vDrawDbEntity*, vDrawDbEntity*> r;
  return r;
}

m4vDataBase* Db() { return m4vDbAdministrator::GetWorkingDataBase(); }

// The six classes of drawn curves that the grid drawing keeps ("temp-grid" holds only these).
const wchar_t* const kDrawnCurveClasses[] = {L"m4vDbLine", L"m4vDbCircle", L"m4vDbArc",
                                             L"m4vDb2dPolyLine", L"m4vDbRect", L"m4vDbRay"};

bool IsKeptClass(const vDrawDbEntity* e) {
  if (!e) return false;
  const CString name = e->getClassName();
  for (const wchar_t* c : kDrawnCurveClasses)
    if (name.CompareNoCase(c) == 0) return true;
  return false;
}

// Live curves on "temp-grid" (plain line records of older files included).
std::vector<vDrawDbCurve*> TempCurves() {
  std::vector<vDrawDbCurve*> out;
  m4vDataBase* db = Db();
  vDrawDbLayerTableRecord* layer = db ? db->GetLayerTable()->Find(kTempGridLayer) : nullptr;
  if (!layer) return out;
  for (vDrawDbEntity* e : db->GetEntitytable()->zAll()) {
    auto* c = vDrawDbCurve::cast(e);
    if (c && !c->isErased() && c->GetLayerId().GetIdindex() == layer->Getid().GetIdindex() &&
        (IsKeptClass(c) || vDrawDbLine::cast(c)))
      out.push_back(c);
  }
  return out;
}

// A copy that is gone takes its registry entries with it.
void DropEntriesOf(const vDrawDbEntity* copy) {
  for (auto it = Registry().begin(); it != Registry().end();)
    it = it->second == copy ? Registry().erase(it) : std::next(it);
}

}  // namespace

vDrawDbEntity* CopyEntityToTempLayer(const vDrawDbEntity* drawn) {
  m4vDataBase* db = Db();
  const auto* plainLine = vDrawDbLine::cast(drawn);
  if (!db || !(IsKeptClass(drawn) || plainLine)) return nullptr;
  const m4vUniqueID layer = db->GetLayerTable()->Add(kTempGridLayer);
  vDrawDbEntity* copy = nullptr;
  vDrawRxObjectPtr made;
  if (!IsKeptClass(drawn)) {  // a plain line record: kept as a drawn line
    copy = new m4vDbLine(plainLine->GetVertexAt(0), plainLine->GetVertexAt(1));
  } else {
    made = drawn->clone();
    copy = vDrawDbEntity::cast(made.get());
    if (!copy) return nullptr;
    copy->zSetId(m4vUniqueID());
    copy->zSetDatabase(nullptr);
    copy->zSetStateRaw(drawn->GetState() & ~static_cast<unsigned>(kDbOpenForWrite | kDbErased));
  }
  db->GetEntitytable()->CreateNewEntity(copy, layer);
  Registry()[drawn] = copy;
  return copy;
}

bool ArcSweepIsDegenerate(double startDeg, double endDeg) {
  const double d = std::fabs(endDeg - startDeg);
  return d < 0.01 || 360.0 - d < 0.01;
}

int AddDrawnCurveToGrid(CAlgorithmGrid& alg, const vDrawDbCurve* c) {
  if (!c) return 0;
  const CString name = c->getClassName();
  if (name.CompareNoCase(L"m4vDbCircle") == 0 || name.CompareNoCase(L"m4vDbArc") == 0) {
    const auto* arc = vDrawDbArc::cast(c);
    const bool circle = name.CompareNoCase(L"m4vDbCircle") == 0;
    double from = circle ? 0 : arc->GetStartAngle() * 180 / M_PI, to = circle ? 360 : arc->GetEndAngle() * 180 / M_PI;
    if (circle ? arc->GetRadius() < kSmallestCircleRadius : ArcSweepIsDegenerate(from, to)) return 0;
    if (arc->GetClock() == 1) std::swap(from, to);
    m4vPoint3d centre(arc->GetCenter().x, arc->GetCenter().y, 0);
    if (circle) {  // a closed curve needs nodes: three arcs (two between the same pair of
                   // nodes would be taken for one grid line)
      int added = 0;
      for (int i = 0; i < 3; ++i)
        added += alg.AddArc(&centre, arc->GetRadius(), i * 2 * M_PI / 3, (i + 1) * 2 * M_PI / 3) != 0;
      return added;
    }
    return alg.AddArc(&centre, arc->GetRadius(), from * M_PI / 180, to * M_PI / 180) != 0;
  }
  const auto* poly = vDrawDbPolyline::cast(c);
  if (!poly) {  // lines and rays: their two vertices
    m4vPoint3d a = c->GetVertexAt(0), b = c->GetVertexAt(1);
    a.z = b.z = 0;
    return alg.AddLineQ(&a, &b) != 0;
  }
  // Polylines and rectangles: their pieces (a rectangle closes).
  const int n = poly->GetVertexCount();
  const bool closed = poly->closed || name.CompareNoCase(L"m4vDbRect") == 0;
  int added = 0;
  for (int i = 0; i + 1 < n || (closed && i < n && n > 2); ++i) {
    m4vPoint3d a = poly->GetVertexAt(i), b = poly->GetVertexAt((i + 1) % n);
    a.z = b.z = 0;
    if (a.DistanceTo(b) > 1e-9) added += alg.AddLineQ(&a, &b) != 0;
  }
  return added;
}

void AbandonDrawnEntity(const vDrawDbEntity* drawn) {
  const auto it = Registry().find(drawn);
  if (it == Registry().end()) return;
  vDrawDbEntity* copy = it->second;
  Registry().erase(it);
  EntityEditScope edit;
  m4vInterfaceMgr::DeleteEntity(copy);
}

void ForgetDrawnEntity(const vDrawDbEntity* drawn) { Registry().erase(drawn); }

int CountTempGridCurves() { return static_cast<int>(TempCurves().size()); }

int TempCurveRegistrySize() { return static_cast<int>(Registry().size()); }

int FormGridFromTempCurves(CZAVBzcInfo* storey) {
  if (!storey) storey = CModelProject::GetCurrentBzc();
  const std::vector<vDrawDbCurve*> curves = TempCurves();
  if (!storey || curves.empty()) return 0;
  EntityEditScope edit;
  CAlgorithmGrid alg(storey, 0, GridTolerances.second);
  alg.InitNodes(0);
  for (vDrawDbCurve* c : curves) AddDrawnCurveToGrid(alg, c);
  alg.Execute();
  for (vDrawDbCurve* c : curves) {
    m4vInterfaceMgr::DeleteEntity(c);
    DropEntriesOf(c);
  }
  return static_cast<int>(curves.size());
}
