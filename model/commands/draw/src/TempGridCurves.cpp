#include "draw/TempGridCurves.h"

#include <map>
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

std::vector<vDrawDbLine*> TempLines() {
  std::vector<vDrawDbLine*> out;
  m4vDataBase* db = Db();
  vDrawDbLayerTableRecord* layer = db ? db->GetLayerTable()->Find(kTempGridLayer) : nullptr;
  if (!layer) return out;
  for (vDrawDbEntity* e : db->GetEntitytable()->zAll()) {
    auto* line = dynamic_cast<vDrawDbLine*>(e);
    if (line && !line->isErased() && line->GetLayerId().GetIdindex() == layer->Getid().GetIdindex())
      out.push_back(line);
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
  const auto* line = dynamic_cast<const vDrawDbLine*>(drawn);
  m4vDataBase* db = Db();
  if (!line || !db) return nullptr;
  const m4vUniqueID layer = db->GetLayerTable()->Add(kTempGridLayer);
  auto* copy = new m4vDbLine(line->GetVertexAt(0), line->GetVertexAt(1));  // a drawn curve for the edits
  db->GetEntitytable()->CreateNewEntity(copy, layer);
  Registry()[drawn] = copy;
  return copy;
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

int CountTempGridCurves() { return static_cast<int>(TempLines().size()); }

int TempCurveRegistrySize() { return static_cast<int>(Registry().size()); }

int FormGridFromTempCurves(CZAVBzcInfo* storey) {
  if (!storey) storey = CModelProject::GetCurrentBzc();
  const std::vector<vDrawDbLine*> lines = TempLines();
  if (!storey || lines.empty()) return 0;
  EntityEditScope edit;
  CAlgorithmGrid alg(storey, 0, GridTolerances.second);
  alg.InitNodes(0);
  for (vDrawDbLine* l : lines) {
    const m4vPoint3d p1 = l->GetVertexAt(0), p2 = l->GetVertexAt(1);
    lqGeo::lqPoint3D a(p1.x, p1.y, 0), b(p2.x, p2.y, 0);
    alg.AddLine(&a, &b);
  }
  alg.Execute();
  for (vDrawDbLine* l : lines) {
    m4vInterfaceMgr::DeleteEntity(l);
    DropEntriesOf(l);
  }
  return static_cast<int>(lines.size());
}
