// Grid line geometry: the five-value cache, node positions, direction, length and arc points.
#include <cmath>

#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <axis/ZAVAxis.h>
#include <lqGeo.h>

namespace {

constexpr double kPi = 3.14159265358979;

// Direction angle in degrees, [0, 360).
double AngleInDegrees(double cx, double cy, double x, double y) {
  double a = std::atan2(y - cy, x - cx) * 57.29578;
  if (a < 0) a += 360.0;
  return a;
}

void NodeXY(const CZAVNode* n, double& x, double& y) {
  if (n) n->GetXY(x, y);
}

}  // namespace

void CZAVGrid::GetIDs(int& axisId, int& n1, int& n2) const {
  axisId = rec_.AxisID;
  n1 = rec_.Node1ID;
  n2 = rec_.Node2ID;
}

void CZAVGrid::GetAllIDs(int& axisId, int& n1, int& n2, int& ownId) const {
  GetIDs(axisId, n1, n2);
  ownId = GetID();
}

void CZAVGrid::SetNodes(int n1Index, int n2Index) {
  int idx = 0;
  rec_.Node1idNew = static_cast<unsigned>(n1Index);
  GetIDOfIndex(n1Index, idx, rec_.Node1ID);
  rec_.Node2idNew = static_cast<unsigned>(n2Index);
  GetIDOfIndex(n2Index, idx, rec_.Node2ID);
  cacheValid_ = 0;
}

bool CZAVGrid::GetNodeXY(double& x1, double& y1, double& x2, double& y2) const {
  const CZAVNode* a = GetNode1();
  const CZAVNode* b = GetNode2();
  NodeXY(a, x1, y1);
  NodeXY(b, x2, y2);
  return a && b;
}

bool CZAVGrid::GetNodeXYChecked(double& x1, double& y1, double& x2, double& y2) const {
  const CZAVNode* a = GetNode1();
  const CZAVNode* b = GetNode2();
  if (!IsLiveBlock(a) || !IsLiveBlock(b)) return false;
  a->GetXY(x1, y1);
  b->GetXY(x2, y2);
  return true;
}

void CZAVGrid::GetNode1XYEon(double& x, double& y, double& z) const {
  x = y = z = 0.0;
  if (const CZAVNode* n = GetNode1()) n->GetXYEon(x, y, z);
}

void CZAVGrid::GetNode2XYEon(double& x, double& y, double& z) const {
  x = y = z = 0.0;
  if (const CZAVNode* n = GetNode2()) n->GetXYEon(x, y, z);
}

bool CZAVGrid::GetEndPoints(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                            const m4vDbBlockTable* table) const {
  if (!table && g_pModelProject) table = g_pModelProject->GetBlockTable();
  if (!table || rec_.Node1idNew == kNone || rec_.Node2idNew == kNone) return false;
  const CZAVNode* a = CZAVNode::Cast(table->GetBlock(static_cast<int>(rec_.Node1idNew)));
  const CZAVNode* b = CZAVNode::Cast(table->GetBlock(static_cast<int>(rec_.Node2idNew)));
  if (!a || !b) return false;
  a->GetXYEon(x1, y1, z1);
  b->GetXYEon(x2, y2, z2);
  return true;
}

int CZAVGrid::GetLinkNodeID(int flag) const {
  if (flag) {
    const CZAVAxis* axis =
        g_pModelProject ? CZAVAxis::Cast(g_pModelProject->GetObjectById(rec_.AxisID)) : nullptr;
    int first = 0, second = 0;
    if (axis) axis->GetEndNodeIds(first, second);
    return first < 0 ? -first : 0;
  }
  const CZAVNode* n = GetNode1();
  return n ? n->GetID() : 0;
}

void CZAVGrid::GetGeometry(double& a, double& b, double& r, double& c, double& d, int refresh) const {
  if (cacheValid_ == 1 && refresh == 0) {
    a = cache_[0], b = cache_[1], r = cache_[2], c = cache_[3], d = cache_[4];
    return;
  }
  a = b = r = c = d = 0.0;
  if (!IsArc()) {
    NodeXY(GetNode1(), a, b);
    NodeXY(GetNode2(), c, d);
  } else {
    double cx = 0, cy = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    NodeXY(GetCenNode(), cx, cy);
    NodeXY(GetNode1(), x1, y1);
    NodeXY(GetNode2(), x2, y2);
    a = cx;
    b = cy;
    r = std::hypot(x1 - cx, y1 - cy);
    c = AngleInDegrees(cx, cy, x1, y1);
    d = AngleInDegrees(cx, cy, x2, y2);
  }
  cache_[0] = a, cache_[1] = b, cache_[2] = r, cache_[3] = c, cache_[4] = d;
  cacheValid_ = 1;
}

void GetGridGeometry(const CZAVGrid* grid, double& a, double& b, double& r, double& c, double& d) {
  if (grid) grid->GetGeometry(a, b, r, c, d, 0);
}

void CZAVGrid::GetGeometryAndEons(double& a, double& b, int& eon1, double& r, double& c, double& d,
                                  int& eon2) const {
  GetGeometry(a, b, r, c, d, 0);
  if (const CZAVNode* n = GetNode1()) eon1 = n->GetEon();
  if (const CZAVNode* n = GetNode2()) eon2 = n->GetEon();
}

double CZAVGrid::GetAngle() const {
  double x1, y1, x2, y2;
  if (!GetNodeXYChecked(x1, y1, x2, y2)) return 0.0;
  if (std::fabs(x2 - x1) < 0.01) return y2 > y1 ? 1.570796326794895 : 4.712388980384685;
  double a = std::atan2(y2 - y1, x2 - x1);
  if (a < 0) a += 6.28318530717958;
  return a;
}

int CZAVGrid::GetAngleDegrees() const { return static_cast<int>(GetAngle() * 180.0 / kPi + 0.5); }

double CZAVGrid::GetLength(int flag) const {
  if (flag == 0) return -1.0;
  double a, b, r, c, d;
  GetGeometry(a, b, r, c, d, 0);
  if (IsArc()) {
    if (d <= c) d += 360.0;
    return (d - c) * r * 0.0174533;
  }
  return std::hypot(c - a, d - b);
}

int CZAVGrid::ArcVertexCapacity(double step) {
  return step > 0 ? static_cast<int>(6.283185307179586 / step) + 10 : 0;
}

double CZAVGrid::GetArcVerticesInto(lqGeo::lqPoint2D* out, int& count, double step) const {
  double cx, cy, r, sa, ea;
  GetGeometry(cx, cy, r, sa, ea, 0);
  count = 0;
  if (!out || step <= 0) return r;
  const double toRad = kPi / 180.0;
  // The library counts first, so a caller's array of the stated capacity is never overrun.
  const lqGeo::lqPoint2D centre(cx, cy);
  const int n = lqGeo::lqMath::ArcVertex(centre, r, sa * toRad, ea * toRad, 0, step, nullptr);
  if (n > ArcVertexCapacity(step)) return r;
  count = lqGeo::lqMath::ArcVertex(centre, r, sa * toRad, ea * toRad, 0, step, out);
  return r;
}

double CZAVGrid::GetArcVertices(double step, lqGeo::lqPoint2D*& out, int& count) const {
  out = nullptr;
  count = 0;
  const int capacity = ArcVertexCapacity(step);
  if (capacity <= 0) {
    double a, b, r, c, d;
    GetGeometry(a, b, r, c, d, 0);
    return r;
  }
  out = new lqGeo::lqPoint2D[capacity];
  return GetArcVerticesInto(out, count, step);
}

bool CZAVGrid::IsShorterThan(double limit) const {
  if (IsArc()) return false;
  double a, b, r, c, d;
  GetGeometry(a, b, r, c, d, 0);
  return std::hypot(c - a, d - b) < limit;
}
