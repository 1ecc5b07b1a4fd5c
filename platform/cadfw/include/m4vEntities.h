// Drawing entities and mesh sub-entities. Callers tell drawn curves apart by class name
// (getClassName, compared without case): "m4vDbLine", "m4vDbArc", "m4vDbCircle",
// "m4vDb2dPolyLine", "m4vDbRay", "m4vDbRect"; meshes appended to blocks are "m4vDbStretch",
// "m4vDbVerticalStretch", "m4vDbPyramid", "m4vDbCylinder", "m4vDbPlaneMesh", "m4vDbPolyLine3d",
// "m4vDbPointEnt", "vDrawDbText", "vDrawDbArc", "vDrawDbCircle".
#pragma once
#include <vector>

#include "m4vDbObject.h"

class vDrawDbLine : public vDrawDbEntity {
  VDRAW_RX_DECLARE(vDrawDbLine)
 public:
  vDrawDbLine() = default;
  vDrawDbLine(const m4vPoint3d& s, const m4vPoint3d& e) : start(s), end(e) {}
  m4vPoint3d start, end;
  void GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const override;
  void Serialize(m4vSerializeFilter& f) override;
};

class vDrawDbArc : public vDrawDbEntity {
  VDRAW_RX_DECLARE(vDrawDbArc)
 public:
  m4vPoint3d center;
  double radius = 0;
  m4vVector3d normal{0, 0, 1};
  m4vVector3d refDir{1, 0, 0};
  double startDeg = 0, endDeg = 360;  // counter-clockwise about the normal from refDir
  // Points along the arc, one per segment end (a full turn split in `segments`).
  std::vector<m4vPoint3d> Tessellate(int segments = 36) const;
  void GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const override;
  void Serialize(m4vSerializeFilter& f) override;
};

class vDrawDbCircle : public vDrawDbArc {
  VDRAW_RX_DECLARE(vDrawDbCircle)
};

class vDrawDbPolyline : public vDrawDbEntity {
  VDRAW_RX_DECLARE(vDrawDbPolyline)
 public:
  std::vector<m4vPoint3d> points;
  bool closed = false;
  void GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const override;
  void Serialize(m4vSerializeFilter& f) override;
};

class vDrawDb3dPolyline : public vDrawDbPolyline {
  VDRAW_RX_DECLARE(vDrawDb3dPolyline)
};

class vDrawDbText : public vDrawDbEntity {
  VDRAW_RX_DECLARE(vDrawDbText)
 public:
  CString text;
  m4vPoint3d position;
  double height = 0, angleDeg = 0;
  void GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const override;
  void Serialize(m4vSerializeFilter& f) override;
};

class vDrawDbMText : public vDrawDbText {
  VDRAW_RX_DECLARE(vDrawDbMText)
};

// Curves handed over by the framework's drawing commands.
class m4vDbLine : public vDrawDbLine {
  VDRAW_RX_DECLARE(m4vDbLine)
 public:
  using vDrawDbLine::vDrawDbLine;
};
class m4vDbRay : public vDrawDbLine {
  VDRAW_RX_DECLARE(m4vDbRay)
};
class m4vDbArc : public vDrawDbArc {
  VDRAW_RX_DECLARE(m4vDbArc)
};
class m4vDbCircle : public vDrawDbCircle {
  VDRAW_RX_DECLARE(m4vDbCircle)
};
class m4vDb2dPolyLine : public vDrawDbPolyline {
  VDRAW_RX_DECLARE(m4vDb2dPolyLine)
};
class m4vDbRect : public vDrawDbPolyline {
  VDRAW_RX_DECLARE(m4vDbRect)
};

// Mesh sub-entities: what was appended, kept as given, and the outline it makes.
class m4vDbMeshEntity : public vDrawDbEntity {
  VDRAW_RX_DECLARE(m4vDbMeshEntity)
 public:
  // Section (reference point first) for sweeps; loop sizes and points for faces.
  std::vector<double> sectionX, sectionY;
  std::vector<int> loopCounts;
  std::vector<m4vPoint3d> points;  // faces: the vertices; sweeps: path start, path end
  std::vector<double> params;      // radius, options, twist, ... by kind
  void GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const override;
  void Serialize(m4vSerializeFilter& f) override;
  // The section's vertices (without the reference point) placed at a point of the path.
  std::vector<m4vPoint3d> SectionAt(const m4vPoint3d& at) const;
};

class m4vDbStretch : public m4vDbMeshEntity {
  VDRAW_RX_DECLARE(m4vDbStretch)
};
class m4vDbVerticalStretch : public m4vDbMeshEntity {
  VDRAW_RX_DECLARE(m4vDbVerticalStretch)
};
class m4vDbPyramid : public m4vDbMeshEntity {
  VDRAW_RX_DECLARE(m4vDbPyramid)
};
class m4vDbCylinder : public m4vDbMeshEntity {
  VDRAW_RX_DECLARE(m4vDbCylinder)
};
class m4vDbPlaneMesh : public m4vDbMeshEntity {
  VDRAW_RX_DECLARE(m4vDbPlaneMesh)
};
class m4vDbPolyLine3d : public m4vDbMeshEntity {
  VDRAW_RX_DECLARE(m4vDbPolyLine3d)
};
class m4vDbPointEnt : public m4vDbMeshEntity {
  VDRAW_RX_DECLARE(m4vDbPointEnt)
};
