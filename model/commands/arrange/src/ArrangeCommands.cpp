// The arrangement command base: the placement run around the shared pick loop, and the
// template placement that starts the prototype from a picked member.
#include <set>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <beam/ZAVBeam.h>
#include <cadfw.h>
#include <column/ZAVColumn.h>
#include <commands/SelectionState.h>
#include <definitions/ZAVColumnDef.h>
#include <opening/ZAVWindow.h>
#include <plao/ZAVPlao.h>
#include <plugin/ProjectServices.h>
#include <wall/ZAVWall.h>

#include "arrange/ArrangeCommand.h"
#include "arrange/ArrangeParameters.h"
#include "arrange/PlacementRun.h"
#include "arrange/Prototype.h"

void CZAVCmdArrange::Do() {
  CZAVCmd::Do();
  EnsureDefinitionManagerWindow();
  if (!CreatePrototypeEntity(kind_, 1)) {
    EndArrangeSession();
    return;
  }
  BeforeRun();
  // The definition manager and the dialog's kept fields push their values now.
  if (AskArrangeParameters(g_prototypeEntity)) {
    const bool spatial = zavsvc::GetCurrentModule() == 6;
    SetPickLayerList(spatial && !spatialLayers_.empty() ? spatialLayers_ : pickLayers_);
    if (hideLoads_) ShowLoadModuleLayers(3, 0, 1);
    RunWithCallback(nullptr);
    if (treeNode_) RebuildWorkTreeNode(treeNode_);
  } else {
    EndArrangeSession();
  }
  AfterRun();
  SetPickLayers(0);
  m4vInterfaceMgr::Regen();
}

void CZAVCmdArrange::RunWithCallback(vDrawCallBack* cb) {
  RunSelection(cb, 0);
  zavsvc::ClearAnnotations(0);
}

int CZAVCmdArrange::IsBatchMode() { return CZAVSelectCmd::IsBatchMode() || g_pointPlacementEnded; }

void CZAVCmdArrange::OnBegin() {
  if (!g_prototypeEntity || !showDialog_) return;
  ShowArrParaDialog(g_prototypeEntity->GetKind(), dialogVariant_);
  template_ = 0;
}

void CZAVCmdArrange::OnEnd() {
  if (template_ && g_prototypeEntity) return;  // the template pass keeps the prototype
  EndArrangeSession();
}

void CZAVCmdArrange::OnModeShown(int mode) {
  if (showDialog_) ShowArrParaMode(mode);
}

int CZAVCmdArrange::ProcessSelection(EntityList& entities, ObjectList shown, PointList& points) {
  if (template_) {
    if (!entities.empty()) templateIndex_ = GetBlockIdIndex(entities.front());
    CZAVSelectCmd::ProcessSelection(entities, std::move(shown), points);
    return 0;
  }
  const bool bracketOpen = m4vInterfaceMgr::IsEditEntity();
  if (!bracketOpen) m4vInterfaceMgr::BeginEditEntity();
  const m4vPoint3d* pick = points.size() == 1 ? &points[0] : nullptr;
  // In axis mode the pick ran along a grid line: the column angle follows it.
  CZAVGrid* axis = nullptr;
  if (SelectMode == 1 && m_lastInsert && g_pModelProject)
    axis = CZAVGrid::Cast(g_pModelProject->GetBlockTable()->GetBlock(m_lastInsert->GetBlockId()));
  std::set<int> grids;  // an opening goes once into a grid line picked through it and its wall
  for (CZAVEntity* e : entities) {
    if (GetPrototypeKind() == 21) {
      const int g = CZAVGrid::Cast(e) ? GetBlockIdIndex(e) : e->GetGridIndex();
      if (!grids.insert(g).second) continue;
    }
    PlacePrototypeAt(e, pick, axis);
  }
  UpdatePicked();
  // A bracket the caller holds (storeys edited together) stays open.
  if (!bracketOpen) m4vInterfaceMgr::EndEditEntity();
  m4vInterfaceMgr::Regen();
  CZAVSelectCmd::ProcessSelection(entities, std::move(shown), points);
  return 1;
}

namespace {

// The template's values pushed into the prototype by parameter number, definition first.
void CopyTemplate(const CZAVEntity* t, int& variant) {
  const int defIndex = t->GetDefinitionIndex();
  SetPrototypeParam(22, t->GetDefinitionID(), 0.0, &defIndex);
  const auto send = [](int param, int value) { SetPrototypeParam(param, value, value, nullptr); };
  if (const auto* w = CZAVWall::Cast(t)) {
    send(16, w->GetEA());
    send(17, w->GetEZ());
    send(110, w->GetEZ3());
    send(18, w->GetEZ1());
    send(19, w->GetEZ2());
    send(61, w->GetEA1());
    send(33, w->GetEX1());
    send(36, w->GetEX2());
    variant = w->IsSloping();
    if (auto* p = CZAVWall::Cast(g_prototypeEntity)) p->SetSloping(w->IsSloping());
  } else if (const auto* c = CZAVColumn::Cast(t)) {
    int ey = c->GetEY();
    // L- and T-shaped columns: the template's EY is measured from the section's own reference.
    int k = 0, b = 0, h = 0, u = 0, th = 0, d = 0, f = 0, l = 0, m = 0, p = 0, id = 0;
    const auto* def = g_pModelProject ? g_pModelProject->GetByIndex<CZAVColumnDef>(defIndex) : nullptr;
    if (def) CZAVColumnDef::GetSectionParams(def, k, b, h, u, th, d, f, l, m, p, id);
    if (def && (k == 28 || k == 29)) ey -= b > 0 ? (b - d) / 2 : (b + d) / 2;
    send(7, c->GetEX());
    send(8, ey);
    send(9, c->GetEZ());
    SetPrototypeParam(10, 0, c->GetAG(), nullptr);
  } else if (const auto* beam = CZAVBeam::Cast(t)) {
    send(16, beam->GetOffset());
    send(10, static_cast<int>(beam->GetRotation()));
    send(18, beam->GetElevation1());
    send(19, beam->GetElevation2());
  } else if (const auto* o = CZAVWindow::Cast(t)) {
    send(20, o->GetEC());
    send(9, o->GetEZ());
  } else if (const auto* s = CZAVPlao::Cast(t)) {
    send(20, s->GetEC());
    send(9, s->GetEZ());
  }
}

}  // namespace

void CZAVCmdArrange::ArrangeLikePicked(int kind, int showBar, int, int, vDrawCallBack* cb) {
  if (!CreatePrototypeEntity(kind, showBar)) return;
  const CZAVEntity* t = template_ && templateIndex_ != -1 && g_pModelProject
                           ? g_pModelProject->GetByIndex<CZAVEntity>(templateIndex_)
                           : nullptr;
  if (IsLiveBlock(t) && t->GetKind() == kind) CopyTemplate(t, dialogVariant_);
  m4vInterfaceMgr::Regen();
  RunWithCallback(cb);
  SetPickLayers(0);
}
