// The model transformation commands: each wraps a framework editing command, restricts what
// can be picked, and replaces the framework's edit by the model's (drawn curves on
// "temp-grid" directly, model references per standard storey through the grid engine).
#include <map>
#include <memory>
#include <type_traits>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <commands/CmdServices.h>
#include <commands/ZAVCmd.h>
#include <core/ModelInput.h>
#include <base/BlockLookups.h>
#include <registration/CommandRegistration.h>

#include "edit/ModelEditing.h"
#include <grid/edit/AlgorithmGridEditCopy.h>
#include <zavND/project.h>

namespace {

constexpr int kSpatialModule = 6;

zavcmd::CmdServices& Svc() { return zavcmd::Services(); }
bool InSpatialModule() { return Svc().GetCurrentModule() == kSpatialModule; }

// How a command restricts the pick (kinds, or a lock mode) and whether it marks the storeys
// edited together.
struct RunFrame {
  std::vector<int> kinds;       // empty: LockLayersByMode(mode)
  std::vector<int> spatialKinds;
  int mode = -11000, spatialMode = 3000;
  bool mark = true;
  bool markAfterClear = false;
  bool clearObjectSelection = false;
  bool clearObjectSelectionAfter = false;  // the copy commands
  int flagOutside = 0;                     // lock flag outside the spatial module
};

// Steps before the framework's interaction; answers false when the command must not run.
bool BeginRun(const RunFrame& f) {
  if (!Svc().HasProjectName() || !IsModelEditAllowed()) return false;
  if (f.mark && !f.markAfterClear) CZAVSelectCmd::MarkSelectionOnEditedFloors(1);
  Svc().ClearSelectionAndProperties();
  if (f.clearObjectSelection && g_pModelProject) g_pModelProject->ClearSelection();
  if (f.mark && f.markAfterClear) CZAVSelectCmd::MarkSelectionOnEditedFloors(1);
  const bool spatial = InSpatialModule();
  if (!f.kinds.empty())
    Svc().LockLayersExceptCodes(spatial ? f.spatialKinds : f.kinds, spatial ? f.spatialMode : f.mode,
                                spatial ? 1 : f.flagOutside);
  else
    Svc().LockLayersByMode(spatial ? f.spatialMode : f.mode);
  return true;
}

void EndRun(const RunFrame& f) {
  Svc().LockLayersByMode(0);
  Svc().ReapplyWorkPanelSelectFilter();
  if (f.mark) CZAVSelectCmd::MarkSelectionOnEditedFloors(0);
}

// A framework command inside the run frame; the validity asks for a project name.
template <class Base>
class FramedCmd : public Base {
 public:
  int IsCommandValid() override { return zavcmd::RequireOpenProject(); }
  void Do() override {
    const RunFrame f = Frame();
    if (!BeginRun(f)) return;
    Base::Do();
    EndRun(f);
    if (f.clearObjectSelectionAfter && g_pModelProject) g_pModelProject->ClearSelection();
  }

 protected:
  virtual RunFrame Frame() const = 0;
};

const std::vector<int> kSpatialPick{-1, -2, -6};
RunFrame MoveFrame() { return {{-1, -2, 71, 103, 169}, kSpatialPick}; }
RunFrame CopyFrame() {
  RunFrame f = MoveFrame();
  f.clearObjectSelectionAfter = true;
  return f;
}

// One hook's model edit: curves once, then every storey's engine run in index order.
void EditPickedModel(std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m, int inPlace, int a, int type,
                     const m4vPoint3d& p1, const m4vPoint3d& p2, double value) {
  StoreyGrouping groups;
  GroupPickedByStorey(objs, groups);
  {
    EntityEditScope edit;
    EditDrawnCurves(objs, m, inPlace, type, nullptr, {});
    for (auto& [index, list] : groups)
      RunStoreyGridEdit(GetStdFloorInfoByIndex(nullptr, index), list, m, a, 1, type, p1, p2, value, {}, nullptr, {},
                        nullptr);
  }
  RefreshMemberLabels();
}

// The copy commands and the secondary-beam edits: one algorithm per storey lives from the
// first placement to the end of the command (a move makes a new one each time), with the
// scratch data-model project that holds what the first placement saw. The grid copy also
// copies the spatial axes; the secondary-beam edits change no grid or node.
template <class Algorithm>
class Placements {
 public:
  void Place(std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m, int inPlace, int type) {
    StoreyGrouping groups;
    GroupPickedByStorey(objs, groups);
    {
      EntityEditScope edit;
      EditDrawnCurves(objs, m, inPlace, type, nullptr, {});
      for (auto& [index, list] : groups) {
        CZAVBzcInfo* storey = GetStdFloorInfoByIndex(nullptr, index);
        if (!storey) continue;
        if (kGrids && storey->Is3DFloor()) EditSpatialAxes(storey, list, m, kEditCopy, 0, nullptr);
        auto& alg = algorithms_[index];
        const int first = alg ? 0 : 1;
        if (!alg) {
          if (!scratch_) scratch_ = std::make_unique<zavND::CZavProj>();
          alg = std::make_unique<Algorithm>(storey, 1);
          alg->InitNodes(0);
          alg->SetProject(scratch_.get());
        }
        m4vMatrix3d matrix = m;
        alg->Edit(list, 0, first, type, &matrix, {}, {}, 0, {}, nullptr, {});
      }
    }
    RefreshMemberLabels();
  }
  // The algorithms first: they read the project until they go.
  void Release() {
    algorithms_.clear();
    scratch_.reset();
  }

 private:
  static constexpr bool kGrids = std::is_same_v<Algorithm, CAlgorithmGrid_Edit_Copy>;
  std::map<int, std::unique_ptr<Algorithm>> algorithms_;
  std::unique_ptr<zavND::CZavProj> scratch_;
};

// The storey of an extended, trimmed or offset object: its own, else the current one.
CZAVBzcInfo* StoreyOf(vDrawDbEntity* e) {
  StoreyGrouping g;
  GroupPickedByStorey({e}, g);
  if (!g.empty()) return GetStdFloorInfoByIndex(nullptr, g.begin()->first);
  return CModelProject::GetCurrentBzc();
}

class CZAVCmdMove : public FramedCmd<m4vMoveCmd> {
  ZAV_COMMAND_DECLARE(CZAVCmdMove)
 public:
  RunFrame Frame() const override { return MoveFrame(); }
  void EditEnty(std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m) override {
    EditPickedModel(objs, m, 1, 1, kEditMove, {}, {}, 0);
  }
};

class CZAVCmdCopy : public FramedCmd<m4vCopyCmd> {
  ZAV_COMMAND_DECLARE(CZAVCmdCopy)
 public:
  RunFrame Frame() const override { return CopyFrame(); }
  void Do() override {
    FramedCmd<m4vCopyCmd>::Do();
    copies_.Release();
  }
  void EditEnty(std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m, int placement) override {
    (void)placement;  // the algorithms know whether they have copied already
    copies_.Place(objs, m, 0, kEditCopy);
  }

 private:
  Placements<CAlgorithmGrid_Edit_Copy> copies_;
};

class CZAVCmdRotate : public FramedCmd<m4vRotateCmd> {
  ZAV_COMMAND_DECLARE(CZAVCmdRotate)
 public:
  RunFrame Frame() const override { return MoveFrame(); }
  void EditEnty(std::vector<vDrawDbEntity*>& objs, m4vMatrix3d m, const m4vPoint3d& base, double angle) override {
    EditPickedModel(objs, m, 1, 1, kEditRotate, base, base, angle);
  }
};

class CZAVCmdMirror : public FramedCmd<m4vMirrorCmd> {
  ZAV_COMMAND_DECLARE(CZAVCmdMirror)
 public:
  RunFrame Frame() const override {
    RunFrame f{{-1, -2, 71, 103}, kSpatialPick};
    f.markAfterClear = true;
    return f;
  }
  void EditEnty(std::vector<vDrawDbEntity*>& objs, m4vMatrix3d m, const m4vPoint3d& p1, const m4vPoint3d& p2,
                int erase) override {
    EditPickedModel(objs, m, erase, erase, kEditMirror, p1, p2, 0);
  }
};

// Both stretch commands: drawn curves by the framework's stretch (kind 5) or not at all (10).
template <int kType>
class StretchBase : public FramedCmd<m4vStretchCmd> {
 public:
  RunFrame Frame() const override {
    RunFrame f = kType == kEditStretch ? RunFrame{{}, {}, -11001, -3001}
                                       : RunFrame{{-1, -2, 169}, kSpatialPick};
    f.markAfterClear = true;
    return f;
  }
  void EditEnty(std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m,
                std::vector<m4vStretchVertices>& vertices) override {
    EntityEditScope edit;
    std::vector<vDrawDbEntity*> curves, model;
    for (vDrawDbEntity* e : objs)
      if (e && !e->isErased()) (IsDrawnCurve(e) ? curves : model).push_back(e);
    if (kType == kEditStretch && !curves.empty()) m4vStretchCmd::EditEnty(curves, m, vertices);
    StoreyGrouping groups;
    GroupPickedByStorey(model, groups);
    std::vector<m4vPoint3d> points;
    for (auto& [index, list] : groups) {
      if (kType == kEditStretch) CollectStretchPoints(vertices, points);
      RunStoreyGridEdit(GetStdFloorInfoByIndex(nullptr, index), list, m, 1, 1, kType, {}, {}, 0, points, nullptr, {},
                        kType == kEditStretchNode ? &vertices : nullptr);
    }
    RefreshMemberLabels();
  }
};

class CZAVCmdStretch : public StretchBase<kEditStretch> {
  ZAV_COMMAND_DECLARE(CZAVCmdStretch)
};
class CZAVCmdStretchNode : public StretchBase<kEditStretchNode> {
  ZAV_COMMAND_DECLARE(CZAVCmdStretchNode)
};

RunFrame CutFrame(std::vector<int> kinds, std::vector<int> spatial) {
  RunFrame f{std::move(kinds), std::move(spatial)};
  f.mark = false;
  f.clearObjectSelection = true;
  return f;
}

class CZAVCmdExtend : public FramedCmd<m4vExtendCmd> {
  ZAV_COMMAND_DECLARE(CZAVCmdExtend)
 public:
  RunFrame Frame() const override { return CutFrame({-1, -2, 169}, {-1, -2}); }
  void EditEnty(vDrawDbEntity* picked, vDrawDbCurve* result) override {
    std::unique_ptr<vDrawDbCurve> owned(result);
    EntityEditScope edit;  // reuses a bracket that is open already
    std::vector<vDrawDbEntity*> one{picked};
    EditDrawnCurves(one, m4vMatrix3d(), 1, kEditExtend, result, {});
    if (IsDrawnCurve(picked)) return;
    if (CZAVBzcInfo* storey = StoreyOf(picked))
      RunStoreyGridEdit(storey, one, m4vMatrix3d(), 1, 1, kEditExtend, {}, {}, 0, {}, result, {}, nullptr);
  }
};

class CZAVCmdTrim : public FramedCmd<m4vTrimCmd> {
  ZAV_COMMAND_DECLARE(CZAVCmdTrim)
 public:
  RunFrame Frame() const override {
    RunFrame f = CutFrame({}, {});
    f.spatialMode = -3000;
    return f;
  }
  void EditEnty(vDrawDbEntity* picked, std::vector<vDrawDbCurve*>& pieces) override {
    if (!pieces.empty()) {
      EntityEditScope edit;
      std::vector<vDrawDbEntity*> one{picked};
      const bool model = !IsDrawnCurve(picked);
      CZAVBzcInfo* storey = model ? StoreyOf(picked) : nullptr;
      EditDrawnCurves(one, m4vMatrix3d(), 1, kEditTrim, nullptr, pieces);
      if (storey)
        RunStoreyGridEdit(storey, one, m4vMatrix3d(), 1, 1, kEditTrim, {}, {}, 0, {}, nullptr, pieces, nullptr);
    }
    for (vDrawDbCurve* p : pieces) delete p;
    pieces.clear();
  }
};

class CZAVOffsetCmd : public FramedCmd<m4vOffsetCmd> {
  ZAV_COMMAND_DECLARE(CZAVOffsetCmd)
 public:
  RunFrame Frame() const override {
    RunFrame f{{}, {}, -11000, -3000};
    f.markAfterClear = false;
    return f;
  }
  void EditEnty(vDrawDbCurve* offset, vDrawDbEntity* source, const m4vUniqueID&, int erase) override {
    std::unique_ptr<vDrawDbCurve> owned(offset);
    EntityEditScope edit;
    std::vector<vDrawDbEntity*> pair{source, offset};
    const bool model = source && !IsDrawnCurve(source);
    CZAVBzcInfo* storey = model ? StoreyOf(source) : nullptr;
    EditDrawnCurves(pair, m4vMatrix3d(), erase, kEditOffset, nullptr, {});
    if (storey)
      RunStoreyGridEdit(storey, {source}, m4vMatrix3d(), erase, 1, kEditOffset, {}, {}, 0, {}, offset, {}, nullptr);
  }
};

// The array makes its copies through the framework; no grid, node or member is formed from
// them here.
class CZAVCmdRectArray : public FramedCmd<m4vRectArrayCmd> {
  ZAV_COMMAND_DECLARE(CZAVCmdRectArray)
 public:
  RunFrame Frame() const override {
    RunFrame f = CutFrame({}, {});
    f.mode = -1000;
    f.spatialMode = -3000;
    f.clearObjectSelection = false;
    return f;
  }
};

RunFrame SubbeamFrame() {
  RunFrame f{{14, -1, -2}, {14, -1, -2}, 0, 0};
  f.flagOutside = 1;
  return f;
}

class CZAVCmdMoveSubbeam : public FramedCmd<m4vMoveCmd> {
  ZAV_COMMAND_DECLARE(CZAVCmdMoveSubbeam)
 public:
  RunFrame Frame() const override { return SubbeamFrame(); }
  void EditEnty(std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m) override {
    Placements<CAlgorithmGrid_Edit_Copy_Subbeam> move;  // a new algorithm for every move
    move.Place(objs, m, 1, kEditMove);
  }
};

class CZAVCmdCopySubbeam : public FramedCmd<m4vCopyCmd> {
  ZAV_COMMAND_DECLARE(CZAVCmdCopySubbeam)
 public:
  RunFrame Frame() const override {
    RunFrame f = SubbeamFrame();
    f.clearObjectSelectionAfter = true;
    return f;
  }
  void Do() override {
    FramedCmd<m4vCopyCmd>::Do();
    copies_.Release();
  }
  void EditEnty(std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m, int) override {
    copies_.Place(objs, m, 0, kEditCopy);
  }

 private:
  Placements<CAlgorithmGrid_Edit_Copy_Subbeam> copies_;
};

ZAV_COMMAND_DEFINE(CZAVCmdMove)
ZAV_COMMAND_DEFINE(CZAVCmdCopy)
ZAV_COMMAND_DEFINE(CZAVCmdRotate)
ZAV_COMMAND_DEFINE(CZAVCmdMirror)
ZAV_COMMAND_DEFINE(CZAVCmdStretch)
ZAV_COMMAND_DEFINE(CZAVCmdStretchNode)
ZAV_COMMAND_DEFINE(CZAVCmdExtend)
ZAV_COMMAND_DEFINE(CZAVCmdTrim)
ZAV_COMMAND_DEFINE(CZAVOffsetCmd)
ZAV_COMMAND_DEFINE(CZAVCmdRectArray)
ZAV_COMMAND_DEFINE(CZAVCmdMoveSubbeam)
ZAV_COMMAND_DEFINE(CZAVCmdCopySubbeam)
ZAV_REGISTER_COMMAND(CZAVCmdMove, L"zav_edit_move_module")
ZAV_REGISTER_COMMAND(CZAVCmdCopy, L"zav_edit_copy_module")
ZAV_REGISTER_COMMAND(CZAVCmdRotate, L"zav_edit_rotate")
ZAV_REGISTER_COMMAND(CZAVCmdMirror, L"zav_edit_mirror")
ZAV_REGISTER_COMMAND(CZAVCmdStretch, L"zav_edit_stretch")
ZAV_REGISTER_COMMAND(CZAVCmdStretchNode, L"zav_edit_stretch_node")
ZAV_REGISTER_COMMAND(CZAVCmdExtend, L"zav_edit_extend")
ZAV_REGISTER_COMMAND(CZAVCmdTrim, L"zav_edit_trim")
ZAV_REGISTER_COMMAND(CZAVOffsetCmd, L"zav_edit_offset_module")
ZAV_REGISTER_COMMAND(CZAVCmdRectArray, L"zav_edit_rectarray")
ZAV_REGISTER_COMMAND(CZAVCmdMoveSubbeam, L"zav_edit_move_subbeam")
ZAV_REGISTER_COMMAND(CZAVCmdCopySubbeam, L"zav_edit_copy_subbeam")

}  // namespace
