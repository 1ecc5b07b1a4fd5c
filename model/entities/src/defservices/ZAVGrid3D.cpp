#include "defservices/ZAVGrid3D.h"

#include <ModelProject.h>
#include <core/ModelInput.h>

ZAV_ENTITY_DEFINE(CZAVGrid3D, CZAVGrid)

CZAVGrid3D::CZAVGrid3D(const CZAVGrid3D& other) : CZAVGrid() { copyFrom(&other); }

void CZAVGrid3D::ReDraw() {
  if (!IsLiveBlock(this)) return;
  double x1, y1, z1, x2, y2, z2;
  if (!GetEndPoints(x1, y1, z1, x2, y2, z2, database() ? database()->GetBlocktable() : nullptr)) return;
  AppendLine(x1, y1, z1, x2, y2, z2, GetOrCreateKindLayer(-2, -1, 1));
}
