// The framework's drawing and editing commands. Each runs its whole interaction from the
// scripted input in Do() and hands the result to hooks that library commands override.
//
// Point input of the drawing commands takes Point answers, Key answers and typed Value
// keywords:
//   Esc (or an empty queue)        cancels the command (the current shape is dropped)
//   Enter, Space, right button     ends the current shape (a chain, a polyline) or the command
//   "U"                            withdraws the last point (a chain withdraws its last segment
//                                  and calls Abandon with it)
//   "C"                            closes a chain or polyline (3 or more points) and ends it
// A drawn entity is first offered to AddObjectToDataBase: 1 (the default) adds it to the
// working entity table on the current layer before the hook; 0 hands it to the hook, which
// then owns it (deletes or keeps it). The id passed with it is its unique id when stored,
// else an empty id.
//
// Commands and hooks:
//   m4vPointCmd         points, one after another           OnPointDrawn(vDrawDbPoint*, id)
//   m4vSegLineCmd       segments from pairs of points       OnEntityDrawn(m4vDbLine)
//   m4vLineCmd          chain of segments                   OnEntityDrawn(m4vDbLine), Abandon
//   m4vPolylineCmd      one polyline per run (>= 2 points)  OnEntityDrawn(m4vDb2dPolyLine)
//   m4vParallelLineCmd  typed spacing, then a chain; each   OnEntitiesDrawn(two m4vDbLine, id)
//                       segment gives two lines at +-spacing/2
//   m4vRectCmd          two corners                         OnEntityDrawn(m4vDbRect)
//   m4vRayCmd           start, then through-points          OnEntityDrawn(m4vDbRay)
//   m4vCircleCmd        centre, point on the circle         OnEntityDrawn(m4vDbCircle)
//   m4v3PArcCmd         start, point on the arc, end        OnEntityDrawn(m4vDbArc)
//   m4vSceArcCmd        start, centre, end                  OnEntityDrawn(m4vDbArc)
//   m4vScaArcCmd        start, centre, typed angle (deg)    OnEntityDrawn(m4vDbArc)
//   m4vCseArcCmd        centre, start, end                  OnEntityDrawn(m4vDbArc)
//   m4vEllipseCmd       centre, major axis end, a point     OnEntityDrawn(vDrawDbEllipse)
//                       giving the minor half axis
// Arcs always run counter-clockwise from their start.
//
// Editing commands select objects first: Pick answers add to the selection, Enter, Space or
// the right button ends it, Esc cancels the command; an empty selection ends it. Then:
//   m4vMoveCmd    base, target                 EditEnty(objs, translation)
//   m4vCopyCmd    base, targets until a key    EditEnty(objs, translation, placement: 0 the
//                                               first, 1, 2, ... further ones)
//   m4vRotateCmd  base, typed angle (deg)      EditEnty(objs, rotation, base, angle in radians)
//   m4vMirrorCmd  two points, "Y"/"N" (erase   EditEnty(objs, reflection, p1, p2, erase)
//                 the originals; Enter = "N")
//   m4vStretchCmd window or crossing pick, base, target
//                                               EditEnty(objs, translation, stretched vertices)
//   m4vExtendCmd  boundary selection, then picks (point answers near the end to extend)
//                                               EditEnty(picked, result line) per pick
//   m4vTrimCmd    cutting-edge selection, then picks (point answers on the piece to cut away)
//                                               EditEnty(picked, remaining pieces) per pick
//   m4vOffsetCmd  typed distance, then per round: a pick, a point on the side
//                                               EditEnty(offset line, source, id, erase 0)
//   m4vRectArrayCmd selection, typed rows, columns, row spacing, column spacing
//                                               EditEnty(the copies made)
// Extend, trim and offset work in plan on lines, arcs, circles and polylines (rectangles
// included); rays, ellipses and other objects are logged as not available and skipped.
//   extend  the end nearer the pick point grows to the nearest boundary beyond it: a line or
//           a polyline's end segment along its direction, an arc round its circle (never a
//           whole turn). Circles and closed polylines are closed: logged, skipped. The result
//           is of the picked object's class.
//   trim    the piece between the cutting edges on either side of the pick point is cut away.
//           Pieces keep the picked object's class, except that a trimmed circle leaves one arc
//           (m4vDbArc for an m4vDbCircle, else vDrawDbArc) and a trimmed rectangle an open
//           m4vDb2dPolyLine. A circle or closed polyline needs two crossings.
//   offset  a line or polyline shifted square to itself by the distance (polyline corners
//           mitred), towards the side point (for a polyline: the side of its segment nearest
//           that point); an arc or circle about the same centre with its radius grown (side
//           point outside it) or shrunk (inside; no result when nothing would be left).
// Cutting edges and boundaries may be any objects: lines, arcs and circles exactly, rays as
// far as a drawing reaches, others through their outlines. Edges are taken from the
// selection; an object never cuts itself.
// The base EditEnty applies the matrix to the objects (open, transform, close; copies are
// cloned into the entity table). Transforms act in plan and space alike.
#pragma once
#include <cstdint>
#include <vector>

#include <m4vGeo.h>
#include "m4vEntities.h"
#include "m4vInterfaceMgr.h"
#include "vDrawCmd.h"

// Base of the drawing commands.
class m4vDrawShapeCmd : public vDrawBaseCmd {
 public:
  void Do() override;
  // 1: the framework stores drawn entities in the entity table before the hook.
  virtual int AddObjectToDataBase() { return 1; }
  virtual void OnPointDrawn(vDrawDbPoint* point, const m4vUniqueID& id) { (void)point; (void)id; }
  virtual void OnEntityDrawn(vDrawDbCurve* entity, const m4vUniqueID& id) { (void)entity; (void)id; }
  virtual void OnEntitiesDrawn(std::vector<vDrawDbEntity*>& entities, const m4vUniqueID& id) {
    (void)entities; (void)id;
  }
  // The framework withdraws an entity it handed over before (stored ones are then erased).
  virtual void Abandon(vDrawDbEntity* entity) { (void)entity; }

 protected:
  // The interaction of the command; answers when the command ends.
  virtual void RunShape() = 0;
  // Offers the entity to the database and the hook.
  void Hand(vDrawDbCurve* e);
  void HandPoint(vDrawDbPoint* p);
  void HandMany(std::vector<vDrawDbEntity*>& list);
  void Withdraw(vDrawDbEntity* e);
  m4vUniqueID Store(vDrawDbEntity* e);
};

class m4vPointCmd : public m4vDrawShapeCmd { protected: void RunShape() override; };
class m4vSegLineCmd : public m4vDrawShapeCmd { protected: void RunShape() override; };
class m4vLineCmd : public m4vDrawShapeCmd { protected: void RunShape() override; };
class m4vPolylineCmd : public m4vDrawShapeCmd { protected: void RunShape() override; };
class m4vParallelLineCmd : public m4vDrawShapeCmd { protected: void RunShape() override; };
class m4vRectCmd : public m4vDrawShapeCmd { protected: void RunShape() override; };
class m4vRayCmd : public m4vDrawShapeCmd { protected: void RunShape() override; };
class m4vCircleCmd : public m4vDrawShapeCmd { protected: void RunShape() override; };
class m4v3PArcCmd : public m4vDrawShapeCmd { protected: void RunShape() override; };
class m4vSceArcCmd : public m4vDrawShapeCmd { protected: void RunShape() override; };
class m4vScaArcCmd : public m4vDrawShapeCmd { protected: void RunShape() override; };
class m4vCseArcCmd : public m4vDrawShapeCmd { protected: void RunShape() override; };
class m4vEllipseCmd : public m4vDrawShapeCmd { protected: void RunShape() override; };

// One object of a stretch and its vertices inside the stretch window.
struct m4vStretchVertices {
  vDrawDbEntity* object = nullptr;
  std::vector<m4vPoint3d> points;
};

// Base of the editing commands: the selection.
class m4vEditCmdBase : public vDrawBaseCmd {
 protected:
  // Collects the selection; false when cancelled or empty.
  bool Select(std::vector<vDrawDbEntity*>& out);
  // Applies a matrix to the objects (the base edit).
  static void TransformAll(std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m);
  static void CopyAll(std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m);
};

class m4vMoveCmd : public m4vEditCmdBase {
 public:
  void Do() override;
  virtual void EditEnty(std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m) { TransformAll(objs, m); }
};

class m4vCopyCmd : public m4vEditCmdBase {
 public:
  void Do() override;
  virtual void EditEnty(std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m, int placement) {
    (void)placement;
    CopyAll(objs, m);
  }
};

class m4vRotateCmd : public m4vEditCmdBase {
 public:
  void Do() override;
  virtual void EditEnty(std::vector<vDrawDbEntity*>& objs, m4vMatrix3d m, const m4vPoint3d& base, double angle) {
    (void)base; (void)angle;
    TransformAll(objs, m);
  }
};

class m4vMirrorCmd : public m4vEditCmdBase {
 public:
  void Do() override;
  virtual void EditEnty(std::vector<vDrawDbEntity*>& objs, m4vMatrix3d m, const m4vPoint3d& p1, const m4vPoint3d& p2,
                        int erase) {
    (void)p1; (void)p2;
    if (erase) TransformAll(objs, m);
    else CopyAll(objs, m);
  }
};

class m4vStretchCmd : public m4vEditCmdBase {
 public:
  void Do() override;
  // The base stretch moves the vertices inside the window (lines and polylines) and moves
  // inserts whose insertion point lies inside it.
  virtual void EditEnty(std::vector<vDrawDbEntity*>& objs, const m4vMatrix3d& m,
                        std::vector<m4vStretchVertices>& vertices);
};

class m4vExtendCmd : public m4vEditCmdBase {
 public:
  void Do() override;
  // Base: the picked object takes the result's geometry (the result is then deleted).
  virtual void EditEnty(vDrawDbEntity* picked, vDrawDbCurve* result);
};

class m4vTrimCmd : public m4vEditCmdBase {
 public:
  void Do() override;
  // Base: the picked object becomes the first piece when that is of its class (else it is
  // erased and the piece added), further pieces are added beside it on its layer, no piece
  // erases it (the pieces are then deleted).
  virtual void EditEnty(vDrawDbEntity* picked, std::vector<vDrawDbCurve*>& pieces);
};

class m4vOffsetCmd : public m4vEditCmdBase {
 public:
  void Do() override;
  // Base: the offset line is added to the entity table on the source's layer.
  virtual void EditEnty(vDrawDbCurve* offset, vDrawDbEntity* source, const m4vUniqueID& id, int erase);
};

class m4vRectArrayCmd : public m4vEditCmdBase {
 public:
  void Do() override;
  virtual void EditEnty(std::vector<vDrawDbEntity*>& copies) { (void)copies; }
};

// The framework's polygon input: first point, further points; Enter, Space or the right
// button finishes, "U" withdraws the last point, "C" (3 or more points) or the first point
// again (more than 3 points) closes it, Esc cancels. Answers 1 with a new array (new[]; the
// caller delete[]s it) and its count when at least one point was given, else 0 and sets
// neither. Status: 0 finished, -1 Esc, -2 cancelled (empty queue or abort), -3 right button
// without points.
class m4vPolyGonBoxCmd : public vDrawBaseCmd {
 public:
  static int GetPolyGonPointsArrary(m4vPoint3d*& points, int& count);
  static int GetPolyGonPointsArraryEx(m4vPoint3d*& points, int& count, int& status);
};

// Dividing: a pick of a line, arc, circle or polyline (others: logged as not available, the
// command ends), then m4vDivideCmd a typed number of parts (2 to 32767), m4vDivideMeaureCmd a
// typed length. Division points lie at equal lengths along the curve: an open curve gets the
// points between its ends (dividing: parts - 1; measuring: every length from the end nearer
// the pick point, the far end itself not included); a circle or closed polyline gets them
// from its first vertex round (dividing: as many points as parts, the first vertex included).
// Then the second hook is asked: 1 (the default) puts a drawn point (vDrawDbPoint) into the
// entity table at each division point; 0 leaves them out. Then the first hook receives the
// points in order.
class m4vDivideCmd : public vDrawBaseCmd {
 public:
  void Do() override;
  virtual void EditEnty(std::vector<m4vPoint3d>& points) { (void)points; }
  virtual int AddPointsToDataBase() { return 1; }

 protected:
  // Asks for the count or length and computes the points; false when cancelled or refused.
  virtual bool DivisionPoints(vDrawDbEntity* curve, const m4vPoint3d& pickedAt, std::vector<m4vPoint3d>& points);
};

class m4vDivideMeaureCmd : public m4vDivideCmd {
 protected:
  bool DivisionPoints(vDrawDbEntity* curve, const m4vPoint3d& pickedAt, std::vector<m4vPoint3d>& points) override;
};

// Measuring: the result is written to the command line (transcript "measure") and kept
// (GetMeasuredValue; HasMeasuredValue false until a measure completed, and after a cancel).
//   m4vMeasureDisBetween2PCmd    two points: the distance in space ("Distance = ...", with
//                                its X, Y and Z parts)
//   m4vMeasureDisPointToLineCmd  a point, then a pick of a line (the unbounded line through
//                                it) or polyline (its segment nearest the point): the
//                                distance square to it; other picks are logged as not
//                                available
//   m4vMeasureAngleCmd           the vertex, then a point on each arm: the angle between
//                                the arms in degrees (0 to 180)
class m4vMeasureCmdBase : public vDrawBaseCmd {
 public:
  double GetMeasuredValue() const { return value_; }
  bool HasMeasuredValue() const { return measured_; }

 protected:
  void Report(double value, const CString& text);
  double value_ = 0;
  bool measured_ = false;
};
class m4vMeasureDisBetween2PCmd : public m4vMeasureCmdBase { public: void Do() override; };
class m4vMeasureDisPointToLineCmd : public m4vMeasureCmdBase { public: void Do() override; };
class m4vMeasureAngleCmd : public m4vMeasureCmdBase { public: void Do() override; };

// The user coordinate system command. The first hook runs before any input (callers limit
// what can be picked there). Then the origin prompt takes:
//   Enter, Space, right button or "W"   the world system
//   "O"                                 a pick of a line, polyline or arc: origin at its first
//                                       vertex (an arc: its centre), X along its first
//                                       segment (an arc: towards its start), Y square to X in
//                                       plan; other picks are logged and nothing changes
//   a point                             the origin; then a point on the X axis (a key keeps
//                                       the current axes), then a point in the XY plane (a
//                                       key: Y square to X in plan)
// The system is set through m4vInterfaceMgr::setCurrentUCSBasePt (unusable axes: refused,
// logged). Esc changes nothing.
class m4vUCSCmd : public vDrawBaseCmd {
 public:
  void Do() override;
  virtual void OnBeginCmd() {}
};
