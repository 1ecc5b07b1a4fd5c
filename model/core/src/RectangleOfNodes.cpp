#include "ModelProject.h"
#include "ZAVNode.h"
#include "core/PlanPolygon.h"

namespace {

int RingTest(CZAVNode* const nodes[4]) {
  double x[4], y[4];
  for (int k = 0; k < 4; ++k) {
    if (!nodes[k]) return 0;
    nodes[k]->GetXY(x[k], y[k]);
  }
  return IsRectangleRing(x, y);
}

}  // namespace

int IsRectangleOfNodes(int p1, int p2, int p3, int p4) {
  CModelProject* p = g_pModelProject;
  if (!p) return 0;
  // Ring order p1, p2, p4, p3: the third argument is the corner after the fourth.
  CZAVNode* const ring[4] = {p->GetByIndex<CZAVNode>(p1), p->GetByIndex<CZAVNode>(p2), p->GetByIndex<CZAVNode>(p4),
                             p->GetByIndex<CZAVNode>(p3)};
  return RingTest(ring);
}

int IsRectangleOfNodesAlt(int p1, int p2, int p3, int p4) {
  CModelProject* p = g_pModelProject;
  if (!p) return 0;
  CZAVNode* const ring[4] = {CZAVNode::Cast(p->GetObjectById(p1)), CZAVNode::Cast(p->GetObjectById(p2)),
                             CZAVNode::Cast(p->GetObjectById(p4)), CZAVNode::Cast(p->GetObjectById(p3))};
  return RingTest(ring);
}
