// The entity base's mesh helpers (fixed orientation conventions for the member classes) and the
// records of the geometry exchange file.
#include <cmath>

#include <ZAVBzcInfo.h>
#include <ZAVEntity.h>
#include <ZAVInsert.h>
#include <m4vEntities.h>

vDrawDbEntity* CZAVEntity::AppendLine(double x1, double y1, double z1, double x2, double y2, double z2,
                                      const m4vUniqueID& layer) {
  const double x[2] = {x1, x2}, y[2] = {y1, y2}, z[2] = {z1, z2};
  return AppendPolyLine(2, x, y, z, layer, false);
}

vDrawDbEntity* CZAVEntity::AppendLine2d(double x1, double y1, double x2, double y2, const m4vUniqueID& layer) {
  return AppendLine(x1, y1, 0, x2, y2, 0, layer);
}

vDrawDbEntity* CZAVEntity::AppendArc(double cx, double cy, double cz, double radius, double startDeg, double endDeg,
                                     const m4vUniqueID& layer) {
  return m4vDbBlockMesh::AppendArc(m4vPoint3d(cx, cy, cz), radius, m4vVector3d::UNIT_Z, m4vVector3d::UNIT_X,
                                   startDeg, endDeg, 0, layer);
}

vDrawDbEntity* CZAVEntity::AppendArc2d(double cx, double cy, double radius, double startDeg, double endDeg,
                                       const m4vUniqueID& layer) {
  return AppendArc(cx, cy, 0, radius, startDeg, endDeg, layer);
}

vDrawDbEntity* CZAVEntity::AppendCircle(double cx, double cy, double cz, double radius, const m4vUniqueID& layer) {
  return m4vDbBlockMesh::AppendCircle(m4vPoint3d(cx, cy, cz), radius, m4vVector3d::UNIT_Z, m4vVector3d::UNIT_X, layer);
}

// An ellipse with both radii equal, swept 0 to 360 degrees.
vDrawDbEntity* CZAVEntity::AppendFullCircle(double cx, double cy, double cz, double radius, const m4vUniqueID& layer) {
  return m4vDbBlockMesh::AppendArc(m4vPoint3d(cx, cy, cz), radius, m4vVector3d::UNIT_Z, m4vVector3d::UNIT_X, 0.0,
                                   360.0, 0, layer);
}

vDrawDbEntity* CZAVEntity::AppendExtrusion(int count, double* xs, double* ys, double fx, double fy, double fz,
                                           double tx, double ty, double tz, int flag, const m4vUniqueID& layer) {
  if (count <= 0 || !xs || !ys) return nullptr;
  const m4vVector3d d = m4vVector3d(fx - tx, fy - ty, fz - tz).Normal();
  // Straight up (from a lower point to a higher one): the framework would show the profile
  // mirrored, so it is mirrored here first.
  if (d.CrossProduct(m4vVector3d::UNIT_Z).Length() < 0.001 && std::fabs(d.z - 1.0) > 1.0)
    for (int i = 1; i < count; ++i) xs[i] = 2 * xs[0] - xs[i];
  return AppendStrecthMesh(count, xs, ys, fx, fy, fz, tx, ty, tz, flag, layer);
}

void CZAVEntity::DescribeMeshes(std::vector<zavgeo::GeometryRecord>& records) const {
  std::vector<m4vDbInsert*> refs;
  Enum(refs);
  for (m4vDbInsert* ref : refs) {
    auto* ins = dynamic_cast<CZAVInsert*>(ref);
    if (!ins || ins->isErased()) continue;
    CZAVZrcInfo* zrc = ins->GetZrcInfo();
    if (!zrc) continue;
    const m4vMatrix3d& m = ins->GetMatrix();
    for (int i = 0; i < GetCountofEntities(); ++i) {
      auto* mesh = dynamic_cast<m4vDbMeshEntity*>(GetEntities(i));
      if (!mesh) continue;
      const CString cls = mesh->getClassName();
      const bool stretch = cls.CompareNoCase(L"m4vDbStretch") == 0 && mesh->IsExtrusion();
      const bool vertical = cls.CompareNoCase(L"m4vDbVerticalStretch") == 0;
      const bool pyramid = cls.CompareNoCase(L"m4vDbPyramid") == 0;
      if (!stretch && !vertical && !pyramid) continue;
      zavgeo::GeometryRecord r;
      r.globalId.Format(L"%d, %d,%d", GetID(), zrc->GetNo(), GetKind());
      r.material.Format(L"%d", GetMaterial());
      r.kind = GetKind();
      r.color.Format(L"%u", static_cast<unsigned>(ins->GetColor().rgb()));
      FillExtraValues(r);
      if (stretch) {
        r.ptS = m.Apply(mesh->GetTrackStart());
        r.ptE = m.Apply(mesh->GetTrackEnd());
        r.ptLoc = mesh->GetReferencePoint();
        r.section = mesh->GetSectionVertexes();
        AddLoadSummaries(r);
      } else {
        for (const m4vPoint3d& p : mesh->GetVertexes()) r.section.push_back(m.Apply(p));
        if (vertical && !r.section.empty()) {
          r.ptS = r.section.front();
          r.ptE = m4vPoint3d(r.ptS.x, r.ptS.y, r.ptS.z + mesh->GetHeight());
        }
        if (pyramid) r.type = L"m4vDbPyramid";
      }
      records.push_back(std::move(r));
    }
  }
}
