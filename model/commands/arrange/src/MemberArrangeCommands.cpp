// The member placement commands: one CZAVCmdArrange per kind with its pickable layers and
// work-tree node, the cantilever-slab family, braces (refused until the brace entity exists)
// and "zav_arrange_pick", which places members like a picked one.
#include <set>

#include <ModelProject.h>
#include <ZAVInsert.h>
#include <cadfw.h>
#include <commands/SelectionState.h>
#include <controls/ControlNeighbours.h>
#include <core/SlabGeneration.h>
#include <plao/ZAVPlao.h>
#include <wall/ZAVWall.h>
#include <plugin/ProjectServices.h>
#include <registration/CommandRegistration.h>
#include <zavshost.h>

#include "arrange/ArrangeParameters.h"
#include "arrange/BraceCommand.h"
#include "arrange/PlacementRun.h"
#include "arrange/Prototype.h"

#define ZAV_ARRANGE_COMMAND(Cls, Name, Kind, Tree, ...)          \
  class Cls : public CZAVCmdArrange {                            \
    ZAV_COMMAND_DECLARE(Cls)                                     \
   public:                                                       \
    Cls() : CZAVCmdArrange(Kind, {__VA_ARGS__}, Tree) {}         \
  };                                                             \
  ZAV_COMMAND_DEFINE(Cls)                                        \
  ZAV_REGISTER_COMMAND(Cls, Name)

// Beams: in the spatial module the spatial grid lines; skins and loads hidden meanwhile.
class CZAVCmdArrangeBeam : public CZAVCmdArrange {
  ZAV_COMMAND_DECLARE(CZAVCmdArrangeBeam)
 public:
  CZAVCmdArrangeBeam() : CZAVCmdArrange(12, {-2, 12}, 4097) {
    SetSpatialPickLayers({-3000});
    HideLoadsWhilePlacing();
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdArrangeBeam)
ZAV_REGISTER_COMMAND(CZAVCmdArrangeBeam, L"zav_arrange_beam")
ZAV_ARRANGE_COMMAND(CZAVCmdArrangeWall, L"zav_arrange_wall", 1, 4099, -2, 1)
ZAV_ARRANGE_COMMAND(CZAVCmdArrangeWindow, L"zav_arrange_window", 21, 4101, 1, -2)

// Sloping walls: the sloping-wall dialog and a sloping prototype.
class CZAVCmdArrangeSlopWall : public CZAVCmdArrange {
  ZAV_COMMAND_DECLARE(CZAVCmdArrangeSlopWall)
 public:
  CZAVCmdArrangeSlopWall() : CZAVCmdArrange(1, {-2}) { dialogVariant_ = 1; }

 protected:
  void BeforeRun() override {
    dialogVariant_ = 1;
    if (auto* w = CZAVWall::Cast(g_prototypeEntity)) w->SetSloping(1);
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdArrangeSlopWall)
ZAV_REGISTER_COMMAND(CZAVCmdArrangeSlopWall, L"zav_arrange_wall_slop")

// Columns: the reference-axis switch starts and ends every run cleared; while it waits for
// its grid line the target mode says so.
class CZAVCmdArrangeColumn : public CZAVCmdArrange {
  ZAV_COMMAND_DECLARE(CZAVCmdArrangeColumn)
 public:
  CZAVCmdArrangeColumn() : CZAVCmdArrange(11, {11, -1}, 4098) {
    SetSpatialPickLayers({-2});
    HideLoadsWhilePlacing();
  }
  void OnModeShown(int mode) override {
    if (mode == 0 && g_axisAngleRef == 1)
      m4vInterfaceMgr::SetCmdLinePrompt(QGetLanguageCode() == 1 ? L"Select reference axis!" : L"选择基准轴线!");
    CZAVCmdArrange::OnModeShown(mode);
  }

 protected:
  void BeforeRun() override { g_axisAngleRef = 0; }
  void AfterRun() override { g_axisAngleRef = 0; }
};
ZAV_COMMAND_DEFINE(CZAVCmdArrangeColumn)
ZAV_REGISTER_COMMAND(CZAVCmdArrangeColumn, L"zav_arrange_column")

// Cantilever slabs of one sub-kind along grid lines; the rooms are formed first so that the
// side away from them is known.
template <int SubKind>
class CantileverSlabCommand : public CZAVCmdArrange {
 public:
  CantileverSlabCommand() : CZAVCmdArrange(62, {-2}, 4865 + SubKind) {}

 protected:
  void BeforeRun() override {
    FormFloorSlabs(1, nullptr, 0);
    g_cantileverSlabKind = SubKind;
  }
};

#define ZAV_CANTILEVER_COMMAND(Cls, Name, SubKind)               \
  class Cls : public CantileverSlabCommand<SubKind> {            \
    ZAV_COMMAND_DECLARE(Cls)                                     \
  };                                                             \
  ZAV_COMMAND_DEFINE(Cls)                                        \
  ZAV_REGISTER_COMMAND(Cls, Name)

ZAV_CANTILEVER_COMMAND(CZAVCmdArrangePlao, L"zav_arrange_plao", 0)
ZAV_CANTILEVER_COMMAND(CZAVCmdArrangeYTB, L"zav_arrange_ytb", 1)
ZAV_CANTILEVER_COMMAND(CZAVCmdArrangeKTB, L"zav_arrange_ktb", 2)
ZAV_CANTILEVER_COMMAND(CZAVCmdArrangeTY, L"zav_arrange_ty", 3)

// ---- braces ----

CZAVCmdArrangeBrace::CZAVCmdArrangeBrace() : CZAVCmdArrange(13, {-1, 11}, 4100) { HideLoadsWhilePlacing(); }

void CZAVCmdArrangeBrace::Do() {
  SetSelectModeValue(0);
  CZAVCmdArrange::Do();
}

void CZAVCmdArrangeBrace::OnPickedWithCallback(ObjectList& picks) {
  ObjectList kept;
  std::set<std::pair<int, int>> ends;  // (kind, natural storey) already taken
  for (vDrawDbEntity* obj : picks) {
    auto* ins = m4vDbInsert::cast(obj);
    if (!ins || ins->isErased()) continue;
    const auto* e = CZAVEntity::Cast(ins->GetBlock());
    if (!e || e->isErased()) continue;
    const int kind = e->GetKind();
    if (kind == -1 || kind == 11) {
      const auto* z = dynamic_cast<CZAVInsert*>(ins);
      if (!ends.insert({kind, z ? z->GetZrcID() : 0}).second) continue;
    }
    kept.push_back(obj);
  }
  picks = std::move(kept);
}

int CZAVCmdArrangeBrace::KeepStoreySet(const EntityList& picked) {
  kept_ = picked;
  return static_cast<int>(kept_.size());
}

int CZAVCmdArrangeBrace::GetStoreyExtraMembers(EntityList& out) const {
  out = kept_;
  return static_cast<int>(out.size());
}

class CZAVCmdArrangeBraceRegistered : public CZAVCmdArrangeBrace {
  ZAV_COMMAND_DECLARE(CZAVCmdArrangeBraceRegistered)
};
ZAV_COMMAND_DEFINE(CZAVCmdArrangeBraceRegistered)
ZAV_REGISTER_COMMAND(CZAVCmdArrangeBraceRegistered, L"zav_arrange_brace")

// ---- placement like a picked member ----

class CZAVCmdPickArrange : public CZAVCmdArrange {
  ZAV_COMMAND_DECLARE(CZAVCmdPickArrange)
 public:
  CZAVCmdPickArrange() : CZAVCmdArrange(0, {}) {}
  int IsSinglePass() override { return singlePass_; }
  void Do() override;

 private:
  int singlePass_ = 0;
};

void CZAVCmdPickArrange::Do() {
  CZAVCmd::Do();
  EnsureDefinitionManagerWindow();
  const bool spatial = zavsvc::GetCurrentModule() == 6;
  SetPickLayerList(spatial ? std::vector<int>{11, 12, 13} : std::vector<int>{1, 21, 11, 12, 15, 62, 13});
  m4vInterfaceMgr::setFirstSelectDone(false);
  // The template pass: one pick chooses the member.
  templateIndex_ = -1;
  template_ = 1;
  singlePass_ = 1;
  SetSelectModeValue(0);
  RunWithCallback(nullptr);
  singlePass_ = 0;
  const CZAVEntity* t = templateIndex_ == -1 || !g_pModelProject ? nullptr
                                                                 : g_pModelProject->GetByIndex<CZAVEntity>(templateIndex_);
  if (!IsLiveBlock(t)) {
    template_ = 0;
    templateIndex_ = -1;
    SetPickLayers(0);
    return;
  }
  struct Targets {
    std::vector<int> layers;
    const wchar_t* undoGroup;
    std::vector<int> treeNodes;
  };
  const int kind = t->GetKind();
  Targets targets;
  switch (kind) {
    case 1: targets = {{-2, 1}, L"zav_grp_arrwall", {4099}}; break;
    case 11: targets = {spatial ? std::vector<int>{-2} : std::vector<int>{11, -1}, L"zav_grp_arrcolm", {4098}}; break;
    case 12: targets = {{-2, 12}, L"zav_grp_arrbeam", {4097, 4102}}; break;
    case 21: targets = {{1, -2, 169}, L"zav_grp_arrwndr", {4101}}; break;
    case 62: targets = {{-2}, nullptr, {}}; break;
    default:  // kinds without a prototype here (braces, ring beams, ...)
      zavctl::LogNotAvailable(L"placement like this member");
      template_ = 0;
      templateIndex_ = -1;
      SetPickLayers(0);
      return;
  }
  SetPickLayerList(targets.layers);
  const bool group = targets.undoGroup && zavctl::GetWorkTreeBar();
  if (group) m4vDbAdministrator::BeginReadyUndo(targets.undoGroup);
  if (kind == 62) g_cantileverSlabKind = CZAVPlao::Cast(t)->GetPlaoKind();
  ArrangeLikePicked(kind, 1, kind, 0, nullptr);
  if (group) m4vDbAdministrator::EndReadyUndo();
  for (int node : targets.treeNodes) RebuildWorkTreeNode(node);
  templateIndex_ = -1;
}
ZAV_COMMAND_DEFINE(CZAVCmdPickArrange)
ZAV_REGISTER_COMMAND(CZAVCmdPickArrange, L"zav_arrange_pick")
