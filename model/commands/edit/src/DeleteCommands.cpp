#include "edit/DeleteCommand.h"

#include <set>
#include <vector>

#include <ModelProject.h>
#include <ZAVEntity.h>
#include <arrange/PlacementRun.h>
#include <base/ChangeRecording.h>
#include <cadfw.h>
#include <commands/SelectionState.h>
#include <controls/SelectModeDlg.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <definitions/DefinitionFrame.h>
#include <display/DisplayConfig.h>
#include <load/ZAVLoad.h>
#include <m4vReference.h>
#include <plugin/ProjectServices.h>
#include <registration/CommandRegistration.h>

namespace {

bool IsFreeLoad(const CZAVLoad* load) {
  int skin = 0;
  const int c = load->GetLoadCase();
  return (zavdef::GetIntProperty(load, L"skinload", skin) && skin == 1) || (c >= 5 && c <= 8);
}

// The spatial module keeps the storeys' framework.
bool DeletableInSpatialModule(CZAVEntity* e) {
  CZAVEntity* target = e;
  bool free = false;
  if (auto* load = CZAVLoad::Cast(e)) {
    target = load->GetTarget();
    if (!target) return true;
    free = IsFreeLoad(load);
  }
  switch (target->GetKind()) {
    case -1: case 1: case 12: return free || target->HasNoFloor();
    case 11: case 13: return target->HasNoFloor();
    default: return true;
  }
}

}  // namespace

void CZAVCmdEdit_Delete::Do() {
  const bool spatial = zavsvc::GetCurrentModule() == 6;
  if (spatial) SetPickLayers(-3000);
  std::vector<vDrawDbEntity*> preselected;
  vDrawDbAdministrator::getCurSels(preselected);
  if (!preselected.empty()) m4vInterfaceMgr::setFirstSelectDone(true);
  SetSelectModeValue(0);
  if (showSelectionPanel_ && preselected.empty()) ShowSelectModePanel();
  SetAcceptWindowPick(1);
  RunSelection(nullptr, 0);
  SetAcceptWindowPick(0);
  if (showSelectionPanel_) CloseSelectModePanel();
  if (spatial) SetPickLayers(0);
  RebuildWorkTreeNode(0);
  if (!preselected.empty()) m4vInterfaceMgr::setFirstSelectDone(false);
}

int CZAVCmdEdit_Delete::ProcessSelection(EntityList& entities, ObjectList shown, PointList& points) {
  const EntityList picked = entities;
  CZAVSelectCmd::ProcessSelection(entities, shown, points);
  if (picked.empty() && shown.empty()) return 1;
  std::vector<CZAVEntity*> set;
  std::set<CZAVEntity*> seen;
  for (CZAVEntity* e : picked)
    if (IsLiveBlock(e) && seen.insert(e).second) set.push_back(e);
  const bool bracketOpen = m4vInterfaceMgr::IsEditEntity();
  if (!bracketOpen) m4vInterfaceMgr::BeginEditEntity();
  for (vDrawDbEntity* obj : shown) {
    if (!obj || obj->isErased()) continue;
    if (obj->GetClassName10().Left(4).CompareNoCase(L"czav") == 0) continue;
    if (m4vDbInsert::cast(obj)) continue;  // references of model entities go through the set
    m4vInterfaceMgr::DeleteEntity(obj);
  }
  const bool spatial = zavsvc::GetCurrentModule() == 6;
  std::vector<CZAVEntity*> changed;
  bool nodeKept = false;
  for (CZAVEntity* e : set) {
    if (!IsLiveBlock(e)) continue;  // an earlier removal of this pass took it
    if (spatial && !DeletableInSpatialModule(e)) continue;
    if (e->GetKind() == -1) {
      nodeKept = true;
      continue;
    }
    e->Remove(&changed, 1, -1);
  }
  if (nodeKept) zavrec::LogNotAvailable(L"node removal");
  for (CZAVEntity* e : changed)
    if (IsLiveBlock(e)) e->Update(0);
  if (bracketOpen) m4vInterfaceMgr::Regen();
  else m4vInterfaceMgr::EndEditEntity();
  return 1;
}

namespace {

class CZAVCmdEditDeleteAny : public CZAVCmdEdit_Delete {
  ZAV_COMMAND_DECLARE(CZAVCmdEditDeleteAny)
};
ZAV_COMMAND_DEFINE(CZAVCmdEditDeleteAny)
ZAV_REGISTER_COMMAND(CZAVCmdEditDeleteAny, L"zav_delete")

// A deletion restricted to the layers of some kinds; load deletions show the loads of one case.
struct DeletionKind {
  std::vector<int> pick;
  int loadCase;  // 0: not a load deletion; -1: the current custom case
  int hideLoads; // skins and loads hidden in the spatial module while picking
};

class KindDeletion : public CZAVCmdEdit_Delete {
 public:
  explicit KindDeletion(DeletionKind k) : k_(std::move(k)) {}
  void Do() override {
    if (k_.hideLoads) ShowLoadModuleLayers(3, 0, 1);
    if (k_.loadCase) {
      showSelectionPanel_ = 0;
      const int c = k_.loadCase == -1 ? GetCurLoadCaseId() : k_.loadCase;
      if (k_.loadCase == -1 && c <= 0) return;  // no custom case current: nothing to pick
      zavdisp::SetShowLoadDead(c == 1 ? 1 : 0);
      zavdisp::SetShowLoadLive(c == 2 ? 1 : 0);
      ShowLoadsForTarget(0, c);
    }
    CZAVCmdEdit_Delete::Do();
  }
  void OnBegin() override { SetPickLayerList(k_.pick); }
  void OnEnd() override { SetPickLayers(0); }
  // A load deletion takes only the loads of its case among the picked loads.
  int ProcessSelection(EntityList& entities, ObjectList shown, PointList& points) override {
    if (k_.loadCase) {
      const int c = k_.loadCase == -1 ? GetCurLoadCaseId() : k_.loadCase;
      EntityList loads;
      for (CZAVEntity* e : entities)
        if (auto* l = CZAVLoad::Cast(e); l && l->GetLoadCase() == c) loads.push_back(e);
      entities = loads;
    }
    return CZAVCmdEdit_Delete::ProcessSelection(entities, std::move(shown), points);
  }

 private:
  DeletionKind k_;
};

#define ZAV_DELETE_COMMAND(Cls, Name, ...)                \
  class Cls : public KindDeletion {                       \
    ZAV_COMMAND_DECLARE(Cls)                              \
   public:                                                \
    Cls() : KindDeletion(DeletionKind{__VA_ARGS__}) {}    \
  };                                                      \
  ZAV_COMMAND_DEFINE(Cls)                                 \
  ZAV_REGISTER_COMMAND(Cls, Name)

ZAV_DELETE_COMMAND(CZAVCmdEdit_Delete_Wall, L"zav_delete_wall", {1}, 0, 0)
ZAV_DELETE_COMMAND(CZAVCmdEdit_Delete_Column, L"zav_delete_column", {11}, 0, 1)
ZAV_DELETE_COMMAND(CZAVCmdEdit_Delete_Beam, L"zav_delete_beam", {12}, 0, 1)
ZAV_DELETE_COMMAND(CZAVCmdEdit_Delete_Window, L"zav_delete_Window", {21}, 0, 0)
ZAV_DELETE_COMMAND(CZAVCmdEdit_Delete_Plao, L"zav_delete_plao", {62, 91}, 0, 0)
ZAV_DELETE_COMMAND(CZAVCmdEdit_Delete_Grid, L"zav_delete_grid", {-2}, 0, 0)
ZAV_DELETE_COMMAND(CZAVCmdEdit_Delete_DeadLoad, L"zav_delete_deadload", {71}, 1, 0)
ZAV_DELETE_COMMAND(CZAVCmdEdit_Delete_LiveLoad, L"zav_delete_liveload", {71}, 2, 0)
ZAV_DELETE_COMMAND(CZAVCmdEdit_Delete_XWindLoad, L"zav_delete_xwindload", {71}, 5, 0)
ZAV_DELETE_COMMAND(CZAVCmdEdit_Delete_AXWindLoad, L"zav_delete_axwindload", {71}, 6, 0)
ZAV_DELETE_COMMAND(CZAVCmdEdit_Delete_YWindLoad, L"zav_delete_ywindload", {71}, 7, 0)
ZAV_DELETE_COMMAND(CZAVCmdEdit_Delete_AYWindLoad, L"zav_delete_aywindload", {71}, 8, 0)
ZAV_DELETE_COMMAND(CZAVCmdEdit_Delete_CurSelfGKLoad, L"zav_delete_CurSelfGKload", {71}, -1, 0)

}  // namespace
