// Plain grid drawing: every drawn curve goes onto "temp-grid" (FormGridFromTempCurves turns
// the curves into grid lines when the model next needs its whole network); on the other
// storeys edited together it becomes grid lines and nodes at once. Nodes are placed at once.
#pragma once
#include <cadfw.h>

class CZAVBzcInfo;
class CZAVNode;

// The drawn-entity conversion: with a placement prototype (member drawing) the member is laid
// along the curve; without one the curve is copied onto "temp-grid". Then the curve is formed
// at once on every further storey of the inter-storey edit list that is not skipped. Answers 1
// when the curve was taken (one of the six drawn-curve classes).
int ConvertDrawnEntity(vDrawDbEntity* drawn, const m4vUniqueID& id);
// The curve into the current standard storey's grid network at once (one engine run).
int FormDrawnCurveNow(const vDrawDbCurve* curve);
// Node drawing: "zav_node" (spatial: 1 — the spatial storey at the point's height truncated to
// whole mm; else the current storey at height 0, and each storey edited together) and
// "zav_node3d" (the current storey at the truncated height). The node, null without storey.
CZAVNode* PlaceDrawnNode(const m4vPoint3d& p, int spatialModule);
CZAVNode* PlaceDrawnNode3D(const m4vPoint3d& p);
