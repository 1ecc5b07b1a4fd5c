// Slab loads kept on their reference node: re-targeted, and carried along when the node is
// moved, rotated or mirrored (their offsets stay in the load's own turned axes).
#include <cmath>

#include <ZAVGrid.h>
#include <ModelProject.h>
#include <ZAVNode.h>
#include <core/ModelInput.h>
#include <definitions/ZAVLoadDef.h>
#include <load/ZAVLoad.h>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;

// Offsets are truncated towards zero to whole millimetres, but a value within 1e-6 of a whole
// number is that number: the sines of the transform would otherwise turn 1000 into 999.
int TruncateMm(double v) {
  const double r = std::round(v);
  return static_cast<int>(std::fabs(v - r) < 1e-6 ? r : std::trunc(v));
}

double Norm2Pi(double a) {
  a = std::fmod(a, 2 * kPi);
  return a < 0 ? a + 2 * kPi : a;
}
}  // namespace

double MirrorAngle(double t, double a) {
  if (t > kPi) t -= kPi;
  return Norm2Pi(2 * t - a);
}

void TransformLocalOffset(double& dx, double& dy, double a, const m4vMatrix3d& matrix, double b) {
  m4vPoint3d o(0, 0, 0), v(dx * std::cos(a) - dy * std::sin(a), dx * std::sin(a) + dy * std::cos(a), 0);
  o.TransformBy(matrix);
  v.TransformBy(matrix);
  const double vx = v.x - o.x, vy = v.y - o.y;
  dx = vx * std::cos(b) + vy * std::sin(b);
  dy = -vx * std::sin(b) + vy * std::cos(b);
}

std::vector<zavND::clsPoint3d> CZAVLoad::TransformPath(std::vector<zavND::clsPoint3d> path, const m4vMatrix3d& m) {
  for (auto& p : path) {
    m4vPoint3d q(p.x, p.y, p.z);
    q.TransformBy(m);
    p.x = q.x, p.y = q.y, p.z = q.z;
  }
  return path;
}

void CZAVLoad::SetPointParams(double dx, double dy, double angle) {
  rec_.FPara[1] = dx, rec_.FPara[2] = dy, rec_.FPara[3] = angle;
}

void CZAVLoad::SetLineParams(double x1, double y1, double x2, double y2) {
  rec_.FPara[1] = x1, rec_.FPara[2] = y1, rec_.FPara[3] = x2, rec_.FPara[4] = y2;
}

void CZAVLoad::SetTarget(int nodeIndex, int dx, int dy, double angle, int relink) {
  double modelId = 0;
  if (relink) {
    if (CZAVNode* old = GetRefNode()) {
      EntityWriteScope w(old);
      old->RemoveConnectedID(GetBlockIdIndex(this));
    }
    if (CZAVNode* n = GetNodeByIndexInOwnerDb(this, nodeIndex)) {
      EntityWriteScope w(n);
      n->AddConnectedID(GetBlockIdIndex(this));
      modelId = n->GetID();
    }
  }
  rec_.NodeidNew = static_cast<unsigned>(nodeIndex);
  rec_.FPara[0] = modelId;
  SetPointParams(dx, dy, angle);
}

void CZAVLoad::SetTargetLine(int nodeIndex, int x1, int y1, int x2, int y2, int relink) {
  CZAVNode* used = GetRefNode();
  if (relink) {
    if (used) {
      EntityWriteScope w(used);
      used->RemoveConnectedID(GetBlockIdIndex(this));
    }
    if (CZAVNode* n = GetNodeByIndexInOwnerDb(this, nodeIndex)) {
      EntityWriteScope w(n);
      n->AddConnectedID(GetBlockIdIndex(this));
      used = n;
    }
  }
  if (used) {
    rec_.NodeidNew = static_cast<unsigned>(GetBlockIdIndex(used));
    rec_.FPara[0] = used->GetID();
  }
  SetLineParams(x1, y1, x2, y2);
}

void CZAVLoad::TransformWith(int op, const m4vMatrix3d& matrix, double angle, double baseX, double baseY,
                             const CZAVLoad* source) {
  const CZAVLoad& from = source ? *source : *this;
  const CZAVLoadDef* def = GetLoadDef();
  if (!def) return;
  EntityWriteScope w(this);
  const int shape = def->GetSectionKind();
  if (shape == kMovingCase) {
    rec_.MovingLoadVertexVect = TransformPath(from.rec_.MovingLoadVertexVect, matrix);
    return;
  }
  const CZAVEntity* host = GetLoadedEntity();
  CZAVNode* node = GetRefNode();
  if (!host || host->GetKind() != 65 || !node) return;
  const double* f = from.rec_.FPara;
  const int nodeIndex = GetBlockIdIndex(node);
  if (shape == 74) {
    const double a = f[3] * kDeg;
    const double b = op == 3 ? a + angle : op == 4 ? MirrorAngle(angle, a) : a;
    double dx = f[1], dy = f[2];
    TransformLocalOffset(dx, dy, a, matrix, b);
    SetTarget(nodeIndex, TruncateMm(dx), TruncateMm(dy), b / kDeg, 1);
  } else if (shape == 71) {
    m4vPoint3d p(baseX + f[1], baseY + f[2], 0), q(baseX + f[3], baseY + f[4], 0);
    p.TransformBy(matrix);
    q.TransformBy(matrix);
    double nx, ny, nz;
    node->GetXYEon(nx, ny, nz);
    SetTargetLine(nodeIndex, TruncateMm(p.x - nx), TruncateMm(p.y - ny), TruncateMm(q.x - nx), TruncateMm(q.y - ny),
                  1);
  }
}
