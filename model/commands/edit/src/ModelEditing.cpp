#include "edit/ModelEditing.h"

#include <cmath>
#include <string>

#include <ModelProject.h>
#include <ZAVBzcInfo.h>
#include <ZAVEntity.h>
#include <ZAVInsert.h>
#include <axis/ZAVAxis.h>
#include <core/EntityFactory.h>
#include <core/ModelInput.h>
#include <draw/TempGridCurves.h>
#include <grid/edit/AlgorithmGridEdit.h>
#include <testkit/transcript.h>

namespace {

// The framework's own transform and copy of drawn objects (open, transform, close; copies
// cloned into the entity table).
struct FrameworkEdits : m4vEditCmdBase {
  using m4vEditCmdBase::CopyAll;
  using m4vEditCmdBase::TransformAll;
};

enum CurveClass { kNotCurve, kLine, kArc, kCircle, kPolyline, kRect, kRay };

CurveClass ClassOf(const vDrawDbEntity* e) {
  if (!e) return kNotCurve;
  static const struct { const wchar_t* name; CurveClass cls; } names[] = {
      {L"m4vDbLine", kLine},         {L"m4vDbCircle", kCircle}, {L"m4vDbArc", kArc},
      {L"m4vDb2dPolyLine", kPolyline}, {L"m4vDbRect", kRect},   {L"m4vDbRay", kRay},
  };
  const CString name = e->getClassName();
  for (const auto& n : names)
    if (name.CompareNoCase(n.name) == 0) return n.cls;
  return kNotCurve;
}

m4vDataBase* Db() { return m4vDbAdministrator::GetWorkingDataBase(); }

m4vUniqueID TempLayer() { return Db()->GetLayerTable()->Add(kTempGridLayer); }

// Entities the table gained since `before`, moved onto "temp-grid".
void MoveNewEntitiesToTempLayer(std::size_t before) {
  const auto& all = Db()->GetEntitytable()->zAll();
  const m4vUniqueID layer = TempLayer();
  for (std::size_t i = before; i < all.size(); ++i) all[i]->SetLayerId(layer);
}

void AddTransformedCopy(vDrawDbEntity* e, const m4vMatrix3d& m) {
  const std::size_t before = Db()->GetEntitytable()->zAll().size();
  std::vector<vDrawDbEntity*> one{e};
  FrameworkEdits::CopyAll(one, m);
  MoveNewEntitiesToTempLayer(before);
}

void Transform(vDrawDbEntity* e, const m4vMatrix3d& m) {
  std::vector<vDrawDbEntity*> one{e};
  FrameworkEdits::TransformAll(one, m);
}

// Trim of a line or arc: the object goes, its remaining pieces become grid curves again.
void ReplaceByPieces(vDrawDbEntity* e, const std::vector<vDrawDbCurve*>& pieces) {
  m4vInterfaceMgr::DeleteEntity(e);
  for (const vDrawDbCurve* piece : pieces) CopyEntityToTempLayer(piece);
}

void SetEnds(vDrawDbEntity* e, const vDrawDbCurve* result) {
  auto* line = vDrawDbLine::cast(e);
  if (!line || !result || result->GetVertexCount() < 2 || !line->OpenforWrite()) return;
  line->start = result->GetVertexAt(0);
  line->end = result->GetVertexAt(1);
  line->Close();
}

void SetAngles(vDrawDbEntity* e, const vDrawDbCurve* result) {
  auto* arc = vDrawDbArc::cast(e);
  const auto* from = vDrawDbArc::cast(const_cast<vDrawDbCurve*>(result));
  if (!arc || !from || !arc->OpenforWrite()) return;
  arc->startDeg = from->startDeg;
  arc->endDeg = from->endDeg;
  arc->Close();
}

void EditInPlace(vDrawDbEntity* e, CurveClass cls, const m4vMatrix3d& m, int type, const vDrawDbCurve* result,
                 const std::vector<vDrawDbCurve*>& pieces, const vDrawDbCurve* offset) {
  const bool endsEditable = cls == kLine || cls == kArc;
  if (type == kEditTrim && endsEditable) return ReplaceByPieces(e, pieces);
  if (type == kEditExtend && (cls == kLine || cls == kRay)) return SetEnds(e, result);
  if (type == kEditExtend && cls == kArc) return SetAngles(e, result);
  if (type == kEditOffset && cls != kPolyline) {
    if (offset) AddTransformedCopy(const_cast<vDrawDbCurve*>(offset), m4vMatrix3d());
    m4vInterfaceMgr::DeleteEntity(e);
    return;
  }
  Transform(e, m);
}

}  // namespace

bool IsModelEditAllowed() { return true; }

int IsDrawnCurve(const vDrawDbEntity* e) { return ClassOf(e) != kNotCurve ? 1 : 0; }

void GroupPickedByStorey(const std::vector<vDrawDbEntity*>& picked, StoreyGrouping& out) {
  out.clear();
  for (vDrawDbEntity* obj : picked) {
    auto* ref = CZAVInsert::cast(obj);
    auto* entity = ref ? dynamic_cast<CZAVEntity*>(ref->GetBlock()) : nullptr;
    if (!entity || entity->isErased()) continue;
    CZAVBzcInfo* storey = entity->GetStdFloorInfo();
    if (!storey) continue;
    out[GetBlockIdIndex(storey)].push_back(obj);
  }
}

void EditDrawnCurves(const std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m, int inPlace, int type,
                     const vDrawDbCurve* result, const std::vector<vDrawDbCurve*>& pieces) {
  TempLayer();
  // Offset: only the source is treated; the offset curve comes second.
  const std::size_t count = type == kEditOffset ? std::min<std::size_t>(objs.size(), 1) : objs.size();
  const vDrawDbCurve* offset =
      type == kEditOffset && objs.size() > 1 ? vDrawDbCurve::cast(const_cast<vDrawDbEntity*>(objs[1])) : nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    vDrawDbEntity* e = objs[i];
    const CurveClass cls = ClassOf(e);
    if (cls == kNotCurve || e->isErased()) continue;
    if (inPlace) {
      EditInPlace(e, cls, m, type, result, pieces, offset);
    } else if (type == kEditOffset) {
      if (offset) AddTransformedCopy(const_cast<vDrawDbCurve*>(offset), m4vMatrix3d());
    } else {
      AddTransformedCopy(e, m);
    }
  }
}

void EditSpatialAxes(CZAVBzcInfo* storey, const std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m, int type,
                     int inPlace, const vDrawDbCurve* result) {
  for (vDrawDbEntity* obj : objs) {
    auto* ref = CZAVInsert::cast(obj);
    auto* axis = ref && !ref->isErased() ? dynamic_cast<CZAVAxis3D*>(ref->GetBlock()) : nullptr;
    if (!axis || !IsLiveBlock(axis)) continue;
    if (type == kEditCopy || (type == kEditMirror && !inPlace)) {
      const m4vPoint3d a = axis->GetStart(), b = axis->GetEnd();
      axis = AddAxis3D(storey, 0, a.x, a.y, a.z, b.x, b.y, b.z, 0);
      if (!axis) continue;
      InsertBlockIntoZrcs(storey, -6, axis, nullptr);
    }
    m4vPoint3d a = axis->GetStart(), b = axis->GetEnd();
    if (type == kEditExtend || type == kEditTrim) {
      double sx, sy, sz, ex, ey, ez, r, cx, cy, sa, ea;
      if (!GetPickedCurveGeometry(result, sx, sy, sz, ex, ey, ez, r, cx, cy, sa, ea)) continue;
      a.x = sx, a.y = sy, b.x = ex, b.y = ey;
    } else {
      a = m.Apply(a);
      b = m.Apply(b);
    }
    EntityWriteScope w(axis);
    axis->SetEnds(a, b);
  }
}

int RunStoreyGridEdit(CZAVBzcInfo* storey, const std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m, int a,
                      int b, int type, const m4vPoint3d& p1, const m4vPoint3d& p2, double value,
                      const std::vector<m4vPoint3d>& points, const vDrawDbCurve* result,
                      const std::vector<vDrawDbCurve*>& pieces, std::vector<m4vStretchVertices>* vertices) {
  if (!storey || objs.empty()) return 0;
  if (storey->Is3DFloor()) {
    const vDrawDbCurve* curve = type == kEditTrim && !pieces.empty() ? pieces.front() : result;
    EditSpatialAxes(storey, objs, m, type, a, curve);
  }
  CAlgorithmGrid_Edit edit(storey, 1);
  if (vertices) edit.SetStretchNodeData(vertices);
  edit.InitNodes(0);
  m4vMatrix3d matrix = m;
  edit.Edit(objs, a, b, type, &matrix, p1, p2, value, points, result, pieces);
  return 1;
}

void RefreshMemberLabels() {
  static bool told = false;
  if (told) return;
  told = true;
  zavplat::Transcript::Instance().Record(L"log", L"member labels: not available");
}

void AddStretchPointIfNew(std::vector<m4vPoint3d>& list, const m4vPoint3d& p) {
  for (const m4vPoint3d& q : list)
    if (std::sqrt((q.x - p.x) * (q.x - p.x) + (q.y - p.y) * (q.y - p.y) + (q.z - p.z) * (q.z - p.z)) < 10) return;
  list.push_back(p);
}

void CollectStretchPoints(const std::vector<m4vStretchVertices>& vertices, std::vector<m4vPoint3d>& out) {
  out.clear();
  for (const m4vStretchVertices& v : vertices)
    if (!v.points.empty()) AddStretchPointIfNew(out, v.points.front());
}
