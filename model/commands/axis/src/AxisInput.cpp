#include "axisinput/AxisInput.h"

#include <cmath>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVNode.h>
#include <axis/ZAVAxis.h>
#include <core/ModelInput.h>
#include <grid/AlgorithmGrid.h>
#include <grid/GridTolerances.h>
#include <testkit/transcript.h>

namespace {

AxisInputLibrary& Library() {
  static AxisInputLibrary lib;
  return lib;
}

constexpr double kDegPerRad = 57.29577951308238;
constexpr double kAngleCancelled = 0x40;

bool NodePoint(int cadIndex, m4vPoint3d& p) {
  auto* n = g_pModelProject ? g_pModelProject->GetByIndex<CZAVNode>(cadIndex) : nullptr;
  if (!n || n->isErased()) return false;
  n->GetXY(p.x, p.y);
  p.z = 0;
  return true;
}

// Distance in plan of q from the straight line through a and b.
double DistanceToLine(const m4vPoint3d& a, const m4vPoint3d& b, double qx, double qy) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  if (len < 1e-9) return std::hypot(qx - a.x, qy - a.y);
  return std::fabs((qx - a.x) * dy - (qy - a.y) * dx) / len;
}

}  // namespace

void SetPreviewUcs(bool& previewUcs, bool on) {
  m4vDbCamera* camera = m4vInterfaceMgr::GetCurrentCamera();
  previewUcs = on && camera && camera->isUseUCSWorkingPlane();
}

void SetAxisInputLibrary(AxisInputLibrary library) { Library() = std::move(library); }

void zavAxisInput(int kind, AxisInputData& data, int& result, double& angleDeg) {
  if (!Library()) {
    zavplat::Transcript::Instance().Record(L"log", L"axis input: the library ZAVCadAxisInput is not available");
    result = 0;
    return;
  }
  Library()(kind, data, result, angleDeg);
}

int NameAxesByLabels(CZAVBzcInfo* storey, const std::vector<AxisLabelRecord>& labels, double tol) {
  if (!storey || labels.empty() || !g_pModelProject) return 0;
  m4vDbGroup* group = storey->GetGroup(-3);
  if (!group) return 0;
  int named = 0;
  for (const m4vUniqueID& uid : group->zIds()) {
    auto* axis = g_pModelProject->GetById<CZAVAxis>(uid);
    m4vPoint3d a, b;
    if (!axis || axis->isErased() || !NodePoint(axis->GetNode1Index(), a) || !NodePoint(axis->GetNode2Index(), b))
      continue;
    for (const AxisLabelRecord& r : labels) {
      if (DistanceToLine(a, b, r.x1, r.y1) > tol || DistanceToLine(a, b, r.x2, r.y2) > tol) continue;
      axis->OpenforWrite();
      axis->SetName(r.name);
      axis->Close();
      ++named;
      break;
    }
  }
  return named;
}

int AddAxisNetwork(CZAVBzcInfo* storey, AxisInputData& data, const m4vPoint3d& insertion, int kind) {
  if (!storey) return 0;
  m4vPoint3d p = insertion;
  if (!storey->Is3DFloor()) p.z = 0;
  const double tol = GetNodeMergeDistance();
  for (AxisLabelRecord& r : data.labels) {
    r.x1 += p.x, r.x2 += p.x;
    r.y1 += p.y, r.y2 += p.y;
  }
  EntityEditScope edit;
  CAlgorithmGrid alg(storey, 0, GridTolerances.second);
  GridTolerances.first = tol;  // the point tolerance stays at the node-merge distance
  alg.InitNodes(0);
  m4vDbCamera* camera = m4vInterfaceMgr::GetCurrentCamera();
  bool ucs = false;
  SetPreviewUcs(ucs, kind == 2);
  m4vVector3d normal, xAxis;
  m4vPoint3d origin;
  if (ucs) camera->GetWorkingPlane(normal, xAxis, origin);
  const m4vVector3d u = xAxis, v = normal.CrossProduct(xAxis);
  int added = 0;
  for (std::size_t i = 0; i < data.Count(); ++i) {
    const double A = data.A[i], B = data.B[i], C = data.C[i], D = data.D[i], E = data.E[i];
    if (IsArcAxisItem(C)) {
      m4vPoint3d centre(A + p.x, B + p.y, 0);
      added += alg.AddArc(&centre, C, D * M_PI / 180, E * M_PI / 180) != 0;
      continue;
    }
    m4vPoint3d s, e;
    if (ucs) {
      s = p + u * A + v * B;
      e = p + u * D + v * E;
    } else {
      s = m4vPoint3d(A + p.x, B + p.y, p.z);
      e = m4vPoint3d(D + p.x, E + p.y, p.z);
    }
    added += alg.AddLineQ(&s, &e) != 0;
  }
  alg.Execute();
  // The storey's axes are not rebuilt from its grid lines here (not built yet): the labels
  // name the axes that exist.
  NameAxesByLabels(storey, data.labels, tol);
  return added;
}

int RunAxisInput(int kind) {
  AxisInputData data;
  int result = 1;
  double angle = 0;
  zavAxisInput(kind, data, result, angle);
  while (result == 2) {
    double rad = 0;
    if (m4vInterfaceMgr::GetSCAngle(rad, nullptr, L"指定角度") == kAngleCancelled) return 0;
    angle = rad * kDegPerRad;
    zavAxisInput(kind, data, result, angle);
  }
  if (result == 0) return 0;
  const std::size_t n = data.Count();
  if (data.B.size() != n || data.C.size() != n || data.D.size() != n || data.E.size() != n) {
    zavplat::Transcript::Instance().Record(L"error", L"axis input: the five arrays differ in length");
    return 0;
  }
  m4vPoint3d p;
  if (!(m4vInterfaceMgr::GetSCPoint(p, nullptr, L"输入插入点") & 1)) return 0;
  CZAVBzcInfo* storey = CModelProject::GetCurrentBzc();
  if (!storey) return 0;
  m4vInterfaceMgr::Regen();
  AddAxisNetwork(storey, data, p, kind);
  return 1;
}

void FormBzcGrid(int) {}
