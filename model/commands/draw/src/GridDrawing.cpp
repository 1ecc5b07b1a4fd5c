// Plain grid drawing commands: segments, chains, arcs given four ways, parallel lines,
// polylines, rectangles, rays, circles and ellipses go onto "temp-grid"; nodes and lines in
// space go into the storey at once. Their validity test asks only for a project.
#include "draw/GridDrawing.h"

#include <cmath>
#include <memory>
#include <vector>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVNode.h>
#include <arrange/Prototype.h>
#include <commands/CmdServices.h>
#include <core/ModelInput.h>
#include <grid/AlgorithmGrid.h>
#include <grid/GridTolerances.h>
#include <grid/NodeSplitting.h>
#include <registration/CommandRegistration.h>

#include "draw/MemberDrawing.h"
#include "draw/TempGridCurves.h"

namespace {

constexpr int kSpatialModule = 6;

zavcmd::CmdServices& Svc() { return zavcmd::Services(); }

// Runs `form` on every further storey of the inter-storey edit list that is not skipped, then
// makes the current storey current again.
template <class Form>
void RepeatOnStoreysEditedTogether(Form form) {
  const int count = Svc().GetInterStoreyEditCount();
  if (count <= 0) return;
  CZAVBzcInfo* current = CModelProject::GetCurrentBzc();
  const int kept = current ? current->GetID() : 0;
  for (int i = 1; i <= count; ++i)
    if (!Svc().StepInterStoreyEdit(i, kept)) form();
  Svc().StepInterStoreyEdit(0, kept);
}

// The member of the placement prototype along a drawn curve (member drawing).
void LayMemberAlong(const vDrawDbCurve* c) {
  const CString name = c->getClassName();
  if (const auto* arc = vDrawDbArc::cast(c)) {
    const bool circle = name.CompareNoCase(L"m4vDbCircle") == 0;
    if (circle && arc->GetRadius() < kSmallestCircleRadius) return;
    double sa = circle ? 0 : arc->GetStartAngle(), ea = circle ? 2 * M_PI : arc->GetEndAngle();
    if (arc->GetClock() == 1) std::swap(sa, ea);
    AddDrawnArc(arc->GetCenter(), arc->GetRadius(), sa, ea);
    return;
  }
  const int n = c->GetVertexCount();
  const bool closed = name.CompareNoCase(L"m4vDbRect") == 0 || (vDrawDbPolyline::cast(c) && vDrawDbPolyline::cast(c)->closed);
  for (int i = 0; i + 1 < n || (closed && i < n && n > 2); ++i)
    AddLineMemberBetweenPoints(c->GetVertexAt(i), c->GetVertexAt((i + 1) % n));
}

// Base of the plain grid drawing commands: the run frame around the framework's interaction.
// The hooks own what they are handed (AddObjectToDataBase answers 0); entities that the
// framework may still withdraw are kept until the run ends.
template <class Base>
class GridDrawCmd : public Base {
 public:
  int IsCommandValid() override { return zavcmd::RequireOpenProject(); }
  int AddObjectToDataBase() override { return 0; }
  void Do() override {
    if (!IsCommandValid()) return;
    Svc().ClearSelectionAndProperties();
    Svc().LockLayersByMode(-1000);
    BeforeRun();
    Base::Do();
    AfterRun();
    for (auto& e : kept_) ForgetDrawnEntity(e.get());
    kept_.clear();
    Svc().LockLayersByMode(0);
    Svc().ReapplyWorkPanelSelectFilter();
  }
  void OnEntityDrawn(vDrawDbCurve* e, const m4vUniqueID& id) override {
    std::unique_ptr<vDrawDbCurve> owned(e);
    Convert(e, id);
    Keep(std::move(owned));
  }
  void Abandon(vDrawDbEntity* e) override { AbandonDrawnEntity(e); }

 protected:
  virtual void BeforeRun() {}
  virtual void AfterRun() {}
  virtual void Convert(vDrawDbCurve* e, const m4vUniqueID& id) { ConvertDrawnEntity(e, id); }
  // Entities the framework can still withdraw stay alive (their registry entries stay valid).
  virtual bool KeepsDrawnEntities() const { return false; }
  void Keep(std::unique_ptr<vDrawDbCurve> e) {
    if (KeepsDrawnEntities()) {
      kept_.push_back(std::move(e));
    } else {
      ForgetDrawnEntity(e.get());
    }
  }

 private:
  std::vector<std::unique_ptr<vDrawDbCurve>> kept_;
};

#define ZAV_GRID_DRAW_COMMAND(Cls, Base, Name) \
  class Cls : public GridDrawCmd<Base> {       \
    ZAV_COMMAND_DECLARE(Cls)                   \
  };                                           \
  ZAV_COMMAND_DEFINE(Cls)                      \
  ZAV_REGISTER_COMMAND(Cls, Name)

// "zav_line2p": the existing shape base, member kind 0.
class CZAVCmdGridLine2P : public CZAVCmdAddLine2P {
  ZAV_COMMAND_DECLARE(CZAVCmdGridLine2P)

 public:
  int IsCommandValid() override { return zavcmd::RequireOpenProject(); }
  void Do() override {
    if (!IsCommandValid()) return;
    m4vSegLineCmd::Do();
  }
  void OnEntityDrawn(vDrawDbCurve* e, const m4vUniqueID& id) override {
    ConvertDrawnEntity(e, id);
    // The drawn segment itself is not kept (only its copy on "temp-grid"): its entry goes with
    // it, so a later entity at the same address cannot reach this copy.
    ForgetDrawnEntity(e);
    delete e;
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdGridLine2P)
ZAV_REGISTER_COMMAND(CZAVCmdGridLine2P, L"zav_line2p")

// Chains: the framework withdraws the last segment on "U", so the segments live for the run.
class CZAVCmdAddLine2Ps : public GridDrawCmd<m4vLineCmd> {
  ZAV_COMMAND_DECLARE(CZAVCmdAddLine2Ps)
 protected:
  bool KeepsDrawnEntities() const override { return true; }
};
ZAV_COMMAND_DEFINE(CZAVCmdAddLine2Ps)
ZAV_REGISTER_COMMAND(CZAVCmdAddLine2Ps, L"zav_line2ps")

// Lines in space: into the spatial storey at once, one grid run object for the whole command.
class CZAVCmdAddLine3d : public GridDrawCmd<m4vLineCmd> {
  ZAV_COMMAND_DECLARE(CZAVCmdAddLine3d)
 protected:
  bool KeepsDrawnEntities() const override { return true; }
  void BeforeRun() override {
    CZAVBzcInfo* spatial = g_pModelProject ? g_pModelProject->GetSpaceBzc() : nullptr;
    if (!spatial) return;
    alg_ = std::make_unique<CAlgorithmGrid>(spatial, 0, GetNodeMergeDistance());
    alg_->InitNodes(0);
  }
  void AfterRun() override { alg_.reset(); }
  void Convert(vDrawDbCurve* e, const m4vUniqueID&) override {
    if (!alg_ || !vDrawDbLine::cast(e)) return;
    m4vPoint3d a = e->GetVertexAt(0), b = e->GetVertexAt(1);
    EntityEditScope edit;
    alg_->AddLineQ(&a, &b);
    alg_->Execute();
  }

 private:
  std::unique_ptr<CAlgorithmGrid> alg_;
};
ZAV_COMMAND_DEFINE(CZAVCmdAddLine3d)
ZAV_REGISTER_COMMAND(CZAVCmdAddLine3d, L"zav_line2p3d")

ZAV_GRID_DRAW_COMMAND(CZAVCmdGridArc3P, m4v3PArcCmd, L"zav_arc3p")
ZAV_GRID_DRAW_COMMAND(CZAVCmdAddArcStartCenterEnd, m4vSceArcCmd, L"zav_arcsce")
ZAV_GRID_DRAW_COMMAND(CZAVCmdAddArcStartCenterAngle, m4vScaArcCmd, L"zav_arcsca")
ZAV_GRID_DRAW_COMMAND(CZAVCmdAddArcCenterStartEnd, m4vCseArcCmd, L"zav_arccse")
ZAV_GRID_DRAW_COMMAND(CZAVCmdAddLinePolyGon, m4vPolylineCmd, L"zav_polyline")
ZAV_GRID_DRAW_COMMAND(CZAVCmdAddLineRectangle, m4vRectCmd, L"zav_rectangle")
ZAV_GRID_DRAW_COMMAND(CZAVCmdAddLineRay, m4vRayCmd, L"zav_ray")
ZAV_GRID_DRAW_COMMAND(CZAVCmdAddCircle, m4vCircleCmd, L"zav_circle")

// Parallel lines: both lines of every segment.
class CZAVCmdAddLineParallelLine : public GridDrawCmd<m4vParallelLineCmd> {
  ZAV_COMMAND_DECLARE(CZAVCmdAddLineParallelLine)
 public:
  void OnEntitiesDrawn(std::vector<vDrawDbEntity*>& list, const m4vUniqueID& id) override {
    EntityEditScope edit;
    for (vDrawDbEntity* e : list) {
      std::unique_ptr<vDrawDbEntity> owned(e);
      ConvertDrawnEntity(e, id);
      ForgetDrawnEntity(e);
    }
    list.clear();
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdAddLineParallelLine)
ZAV_REGISTER_COMMAND(CZAVCmdAddLineParallelLine, L"zav_paralleline")

// An ellipse becomes a closed polygon through the framework's discrete points.
class CZAVCmdAddEllipse : public GridDrawCmd<m4vEllipseCmd> {
  ZAV_COMMAND_DECLARE(CZAVCmdAddEllipse)
 protected:
  void Convert(vDrawDbCurve* e, const m4vUniqueID& id) override {
    const auto* ellipse = vDrawDbEllipse::cast(e);
    if (!ellipse) return;
    std::vector<m4vPoint3d> pts;
    ellipse->GetDiscreteVertex(pts);
    EntityEditScope edit;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const m4vPoint3d& a = pts[i];
      const m4vPoint3d& b = pts[(i + 1) % pts.size()];
      if (a.IsEqualTo(b)) continue;
      m4vDbLine piece(a, b);
      ConvertDrawnEntity(&piece, id);
      ForgetDrawnEntity(&piece);
    }
  }
};
ZAV_COMMAND_DEFINE(CZAVCmdAddEllipse)
ZAV_REGISTER_COMMAND(CZAVCmdAddEllipse, L"zav_ellipse")

// Nodes: placed at once.
template <int kThreeD>
class NodeDrawCmd : public GridDrawCmd<m4vPointCmd> {
 public:
  void OnPointDrawn(vDrawDbPoint* p, const m4vUniqueID&) override {
    std::unique_ptr<vDrawDbPoint> owned(p);
    if (kThreeD) PlaceDrawnNode3D(p->GetPoint());
    else PlaceDrawnNode(p->GetPoint(), Svc().GetCurrentModule() == kSpatialModule);
  }
};
class CZAVCmdAddNode : public NodeDrawCmd<0> {
  ZAV_COMMAND_DECLARE(CZAVCmdAddNode)
};
class CZAVCmdAddNode3D : public NodeDrawCmd<1> {
  ZAV_COMMAND_DECLARE(CZAVCmdAddNode3D)
};
ZAV_COMMAND_DEFINE(CZAVCmdAddNode)
ZAV_COMMAND_DEFINE(CZAVCmdAddNode3D)
ZAV_REGISTER_COMMAND(CZAVCmdAddNode, L"zav_node")
ZAV_REGISTER_COMMAND(CZAVCmdAddNode3D, L"zav_node3d")

CZAVNode* NodeAt(CZAVBzcInfo* storey, const m4vPoint3d& p, int eon) {
  if (!storey) return nullptr;
  int created = 0;
  return FindOrAddNodeSplittingGrids(storey, p.x, p.y, eon, GetNodeMergeDistance(), created);
}

}  // namespace

int FormDrawnCurveNow(const vDrawDbCurve* curve) {
  CZAVBzcInfo* storey = CModelProject::GetCurrentBzc();
  if (!storey || !curve) return 0;
  CAlgorithmGrid alg(storey, 0, GridTolerances.second);
  alg.InitNodes(0);
  const int added = AddDrawnCurveToGrid(alg, curve);
  if (added) alg.Execute();
  return added;
}

int ConvertDrawnEntity(vDrawDbEntity* drawn, const m4vUniqueID&) {
  auto* curve = vDrawDbCurve::cast(drawn);
  if (!curve) return 0;
  EntityEditScope edit;
  if (g_prototypeEntity) LayMemberAlong(curve);
  else if (!CopyEntityToTempLayer(curve)) return 0;
  RepeatOnStoreysEditedTogether([&] {
    if (g_prototypeEntity) LayMemberAlong(curve);
    else FormDrawnCurveNow(curve);
  });
  return 1;
}

CZAVNode* PlaceDrawnNode(const m4vPoint3d& p, int spatialModule) {
  EntityEditScope edit;
  if (spatialModule)
    return NodeAt(g_pModelProject ? g_pModelProject->GetSpaceBzc() : nullptr, p, static_cast<int>(p.z));
  CZAVNode* node = NodeAt(CModelProject::GetCurrentBzc(), p, 0);
  RepeatOnStoreysEditedTogether([&] { NodeAt(CModelProject::GetCurrentBzc(), p, 0); });
  return node;
}

CZAVNode* PlaceDrawnNode3D(const m4vPoint3d& p) {
  EntityEditScope edit;
  return NodeAt(CModelProject::GetCurrentBzc(), p, static_cast<int>(p.z));
}
