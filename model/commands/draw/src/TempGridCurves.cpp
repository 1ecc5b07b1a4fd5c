#include "draw/TempGridCurves.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <core/ModelInput.h>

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
  {
    CAlgorithmGrid_TmpCurve alg(storey);
    alg.Run(1);
  }
  for (vDrawDbCurve* c : curves) DropEntriesOf(c);
  return static_cast<int>(curves.size());
}
