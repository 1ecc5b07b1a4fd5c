// The grid line's slab-haunch definition link, its unique ids and its arc points in 3-D.
#include <ModelProject.h>
#include <ZAVGrid.h>
#include <ZAVNode.h>
#include <base/EntityProperties.h>
#include <definitions/DefinitionFrame.h>
#include <defservices/ZAVSlabJYDef.h>
#include <lqGeo.h>

CZAVSlabJYDef* GetSlabJYDefByIndexInOwnerDb(const vDrawDbObject* owner, int index) {
  return CZAVSlabJYDef::Cast(GetEntityByIndexInOwnerDb(owner, index));
}

void CZAVGrid::SetSlabHaunchDef(int defIndex) {
  const CZAVSlabJYDef* def = GetSlabJYDefByIndexInOwnerDb(this, defIndex);
  if (!def) return;
  SetIntProperty(this, L"slabjyNew", def->GetID(), 1);
}

int CZAVGrid::GetSlabHaunchDefID() const {
  int type = 0, i = 0, inherit = 0;
  double r = 0;
  GetProperty(this, L"slabjyNew", type, i, r, inherit);
  if (type != 3 || !g_pModelProject) return -1;
  const CZAVSlabJYDef* def = CZAVSlabJYDef::Cast(g_pModelProject->GetObjectById(i));
  return IsLiveBlock(def) ? GetBlockIdIndex(def) : -1;
}

void CZAVGrid::GetUniqueIDs(m4vUniqueID& grid, m4vUniqueID& node1, m4vUniqueID& node2) const {
  grid = Getid();
  const CZAVNode* a = GetNode1();
  const CZAVNode* b = GetNode2();
  node1 = a ? a->Getid() : m4vUniqueID();
  node2 = b ? b->Getid() : m4vUniqueID();
}

double CZAVGrid::GetArcVertices3D(double step, lqGeo::lqPoint3D*& out, int& count) const {
  out = nullptr;
  lqGeo::lqPoint2D* plan = nullptr;
  const double r = GetArcVertices(step, plan, count);
  if (count > 0) {
    out = new lqGeo::lqPoint3D[count];
    for (int i = 0; i < count; ++i) out[i] = lqGeo::lqPoint3D(plan[i].x, plan[i].y, 0);
  }
  delete[] plan;
  return r;
}
