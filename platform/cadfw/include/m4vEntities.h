// Drawing entities and mesh sub-entities. Callers tell drawn curves apart by class name
// (getClassName, compared without case): "m4vDbLine", "m4vDbArc", "m4vDbCircle",
// "m4vDb2dPolyLine", "m4vDbRay", "m4vDbRect"; meshes appended to blocks are "m4vDbStretch",
// "m4vDbVerticalStretch", "m4vDbPyramid", "m4vDbCylinder", "m4vDbPlaneMesh", "m4vDbPolyLine3d",
// "m4vDbPointEnt", "vDrawDbText", "vDrawDbArc", "vDrawDbCircle", "m4vDbRotateMesh",
// "m4vDbRingCylinder", "m4vDbArcMesh", "m4vDbFrustum". A variable stretch is an
// "m4vDbStretch" (or "m4vDbVerticalStretch") whose section holds two outlines.
#pragma once
#include <vector>

#include "m4vDbObject.h"

// A curve: lines, arcs, circles, polylines. Vertices: a line its ends, an arc its start and
// end points, a circle the point at its reference direction, a polyline its points.
class vDrawDbCurve : public vDrawDbEntity {
  VDRAW_RX_DECLARE(vDrawDbCurve)
 public:
  virtual int GetVertexCount() const { return 0; }
  // The i-th vertex; (0, 0, 0) when out of range.
  virtual m4vPoint3d GetVertexAt(int i) const { (void)i; return m4vPoint3d(); }
  void EnumVertexs(std::vector<m4vPoint3d>& out) const;
};

// A drawn point.
class vDrawDbPoint : public vDrawDbEntity {
  VDRAW_RX_DECLARE(vDrawDbPoint)
 public:
  vDrawDbPoint() = default;
  explicit vDrawDbPoint(const m4vPoint3d& p) : point(p) {}
  m4vPoint3d point;
  const m4vPoint3d& GetPoint() const { return point; }
  void GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const override;
  void Serialize(m4vSerializeFilter& f) override;
};

class vDrawDbLine : public vDrawDbCurve {
  VDRAW_RX_DECLARE(vDrawDbLine)
 public:
  vDrawDbLine() = default;
  vDrawDbLine(const m4vPoint3d& s, const m4vPoint3d& e) : start(s), end(e) {}
  m4vPoint3d start, end;
  int GetVertexCount() const override { return 2; }
  m4vPoint3d GetVertexAt(int i) const override { return i == 0 ? start : i == 1 ? end : m4vPoint3d(); }
  void GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const override;
  void Serialize(m4vSerializeFilter& f) override;
};

class vDrawDbArc : public vDrawDbCurve {
  VDRAW_RX_DECLARE(vDrawDbArc)
 public:
  const m4vPoint3d& GetCenter() const { return center; }
  double GetRadius() const { return radius; }
  // Angles in radians, counter-clockwise about the normal from refDir.
  double GetStartAngle() const;
  double GetEndAngle() const;
  // 1 when the arc runs clockwise; stored arcs always run counter-clockwise (0).
  int GetClock() const { return 0; }
  m4vPoint3d PointAtDeg(double deg) const;
  int GetVertexCount() const override { return 2; }
  m4vPoint3d GetVertexAt(int i) const override;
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

class vDrawDbPolyline : public vDrawDbCurve {
  VDRAW_RX_DECLARE(vDrawDbPolyline)
 public:
  std::vector<m4vPoint3d> points;
  bool closed = false;
  int GetVertexCount() const override { return static_cast<int>(points.size()); }
  m4vPoint3d GetVertexAt(int i) const override {
    return i >= 0 && i < GetVertexCount() ? points[static_cast<std::size_t>(i)] : m4vPoint3d();
  }
  // The pieces as separate lines (m4vDbLine, the closing piece too when closed), new
  // objects the caller deletes.
  void GetObjsFromPolyLine(std::vector<vDrawDbEntity*>& out) const;
  void GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const override;
  void Serialize(m4vSerializeFilter& f) override;
};

class vDrawDb3dPolyline : public vDrawDbPolyline {
  VDRAW_RX_DECLARE(vDrawDb3dPolyline)
};

// Ellipse in plan: centre, major axis (its end relative to the centre), minor/major ratio,
// angles in degrees from the major axis (0..360 a whole ellipse).
class vDrawDbEllipse : public vDrawDbCurve {
  VDRAW_RX_DECLARE(vDrawDbEllipse)
 public:
  m4vPoint3d center;
  m4vVector3d majorAxis{1, 0, 0};
  double ratio = 1;
  double startDeg = 0, endDeg = 360;
  // The ellipse as points: `segments` pieces of equal angle, ends included (a whole ellipse
  // repeats no point: the last piece runs back to the first point).
  void GetDiscreteVertex(std::vector<m4vPoint3d>& out, int segments = 36) const;
  int GetVertexCount() const override { return 2; }
  m4vPoint3d GetVertexAt(int i) const override;
  void GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const override;
  void Serialize(m4vSerializeFilter& f) override;
};

class vDrawDbText : public vDrawDbEntity {
  VDRAW_RX_DECLARE(vDrawDbText)
 public:
  CString text;
  m4vPoint3d position;
  double height = 0, angleDeg = 0;
  // Drawing attributes of texts that blocks make in their redraw (not stored: the redraw
  // makes them again): width factor, alignment code, plane normal and reference direction,
  // pen width.
  double widthFactor = 1;
  int alignment = 0;
  m4vVector3d normal = m4vVector3d(0, 0, 1), direction = m4vVector3d(1, 0, 0);
  int penWidth = 0;
  void GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const override;
  void Serialize(m4vSerializeFilter& f) override;
};

class vDrawDbMText : public vDrawDbText {
  VDRAW_RX_DECLARE(vDrawDbMText)
 public:
  // The contents as given ("\\P" breaks a line) and the insertion point.
  void setContents(const CString& contents) { text = contents; }
  const CString& contents() const { return text; }
  void setLocation(const m4vPoint3d& location) { position = location; }
  const m4vPoint3d& location() const { return position; }
};

// Curves handed over by the framework's drawing commands.
class m4vDbLine : public vDrawDbLine {
  VDRAW_RX_DECLARE(m4vDbLine)
 public:
  using vDrawDbLine::vDrawDbLine;
};
// A ray from its start through its end vertex (and on without end).
class m4vDbRay : public vDrawDbLine {
  VDRAW_RX_DECLARE(m4vDbRay)
 public:
  const m4vPoint3d& GetStartVertex() const { return start; }
  const m4vPoint3d& GetEndVertex() const { return end; }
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
  // A variable stretch answers its start outline here.
  std::vector<m4vPoint3d> SectionAt(const m4vPoint3d& at) const;
  // Either outline of a variable stretch (the only one of a uniform stretch) placed at a point.
  std::vector<m4vPoint3d> SectionAt(const m4vPoint3d& at, bool endOutline) const;

  // Read-back of sweeps ("m4vDbStretch", "m4vDbVerticalStretch"), in block coordinates:
  // a straight sweep of a section (uniform or variable).
  bool IsExtrusion() const;
  // A variable stretch: the section holds the reference point, the start outline and the
  // end outline.
  bool IsVariable() const;
  m4vPoint3d GetTrackStart() const;
  m4vPoint3d GetTrackEnd() const;
  // The section's reference point (x, y, 0), as given.
  m4vPoint3d GetReferencePoint() const;
  // The section's vertices as given, (x, y, 0) without the reference point; a variable
  // stretch gives its start outline.
  std::vector<m4vPoint3d> GetSectionVertexes() const;
  // Placed vertices: a vertical stretch its outline at the track start, a pyramid its base
  // and then its apex; other kinds their points.
  std::vector<m4vPoint3d> GetVertexes() const;
  // Height of a vertical stretch (track end z - track start z), 0 for others.
  double GetHeight() const;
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

// Section swept about a vertical axis: points = {axis point}; params = {radius, start angle,
// end angle (degrees), flag 1, flag 2}. A section point (u, v) lies at radius + (u - u0) from
// the axis and at height axis z + (v - v0), (u0, v0) the reference point.
class m4vDbRotateMesh : public m4vDbMeshEntity {
  VDRAW_RX_DECLARE(m4vDbRotateMesh)
};
// Pipe between two points: points = {start, end}; params = {outer radius, inner radius,
// option 1, option 2, six reserved values}.
class m4vDbRingCylinder : public m4vDbMeshEntity {
  VDRAW_RX_DECLARE(m4vDbRingCylinder)
};
// Curved wall face: points = {centre}; params = {radius, start angle, end angle (degrees),
// top z at start, top z at end, bottom z at start, bottom z at end, option, hole count} and
// per hole {height, angular width, sill, angular offset of its start}.
class m4vDbArcMesh : public m4vDbMeshEntity {
  VDRAW_RX_DECLARE(m4vDbArcMesh)
};
// Part of a cone between two circles: points = {bottom centre, top centre}; params =
// {bottom radius, top radius, start angle, end angle (degrees), rise, option}.
class m4vDbFrustum : public m4vDbMeshEntity {
  VDRAW_RX_DECLARE(m4vDbFrustum)
};
