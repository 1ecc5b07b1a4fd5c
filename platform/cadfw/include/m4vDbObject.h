// Database objects of the CAD framework: unique ids, objects with their state, drawing
// entities, blocks (with their sub-entities) and inserts of blocks.
//
// State bits (GetState): 2 open for write, 16 erased, 128 temporary copy; on inserts
// 8 shown, 256 hidden or locked, 1024 pickable on another storey.
//
// Life cycle: a change happens between OpenforWrite and Close. The first OpenforWrite of an
// object inside an undo step takes its before-image. Closing a block that was open for
// write empties its sub-entities and calls ReDraw (the redraw cycle), then reports the block
// modified to the database reactors. Erasing (Destroy) sets state 16; the object stays in its
// table at the same address, and enumerations skip it.
#pragma once
#include <cstdint>
#include <vector>

#include <m4vGeo.h>
#include <afxstr.h>
#include "vDrawRx.h"
#include "m4vSerialize.h"

class m4vDataBase;
class m4vFilterView;
class m4vDbInsert;
class m4vDbBlock;
class vDrawDbEntity;
class m4vDbGroup;
class vDrawDataElement;

enum m4vDbState : unsigned {
  kDbOpenForWrite = 2,
  kDbShown = 8,
  kDbErased = 16,
  kDbTempCopy = 128,
  kDbHiddenOrLocked = 256,
  kDbOtherStoreyPick = 1024,
};

// Index: the CAD index, unique in its database (-1 = none). Save index: the block's position
// in the group that numbers it (-1 = none); see m4vDbGroup. Save2: a second number
// (0xFFFF = none).
class m4vUniqueID {
 public:
  static const m4vUniqueID ERR;
  m4vUniqueID() = default;
  explicit m4vUniqueID(int index, int save = -1, std::uint16_t save2 = 0xFFFF)
      : index_(index), save_(save), save2_(save2) {}
  int GetIdindex() const { return index_; }
  void SetIdindex(int i) { index_ = i; }
  int GetSave() const { return save_; }
  void SetSave(int s) { save_ = s; }
  std::uint16_t GetSave2() const { return save2_; }
  void SetSave2(std::uint16_t s) { save2_ = s; }
  bool IsErr() const { return index_ < 0; }
  bool isNull() const { return index_ < 0; }
  // Ids are equal when their indices are (save numbers are positions, not identity).
  bool operator==(const m4vUniqueID& o) const { return index_ == o.index_; }
  bool operator!=(const m4vUniqueID& o) const { return index_ != o.index_; }
  bool operator<(const m4vUniqueID& o) const { return index_ < o.index_; }

 private:
  int index_ = -1;
  int save_ = -1;
  std::uint16_t save2_ = 0xFFFF;
};

// Colour: method 192 by layer, 193 by block, 194 explicit RGB (stored with top byte 0xC2).
class m4vDbColor {
 public:
  enum Method { kByLayer = 192, kByBlock = 193, kByColor = 194 };
  m4vDbColor() = default;
  static m4vDbColor fromRGB(int r, int g, int b) { m4vDbColor c; c.setRGB(r, g, b); return c; }
  int colorMethod() const { return method_; }
  void setColorMethod(int m) { method_ = m; }
  void setRGB(int r, int g, int b) { method_ = kByColor; rgb_ = RGB(r, g, b); }
  COLORREF rgb() const { return rgb_; }
  // 0xC2 in the top byte marks an explicit colour.
  std::uint32_t color() const { return method_ == kByColor ? (0xC2000000u | (rgb_ & 0xFFFFFFu)) : static_cast<std::uint32_t>(method_) << 24; }
  void setColor(std::uint32_t c);
  bool operator==(const m4vDbColor& o) const { return method_ == o.method_ && rgb_ == o.rgb_; }

 private:
  int method_ = kByLayer;
  COLORREF rgb_ = 0;
};

class vDrawGiDrawable : public vDrawRxObject {
  VDRAW_RX_DECLARE(vDrawGiDrawable)
};

class vDrawDbObject : public vDrawGiDrawable {
  VDRAW_RX_DECLARE(vDrawDbObject)
 public:
  vDrawDbObject();
  ~vDrawDbObject() override;

  const m4vUniqueID& Getid() const { return id_; }
  m4vUniqueID& GetidRef() { return id_; }
  unsigned GetState() const { return state_; }
  // Sets or clears the given bits.
  void SetState(unsigned bits, bool on);
  bool isErased() const { return (state_ & kDbErased) != 0; }
  bool isWriteEnabled() const { return (state_ & kDbOpenForWrite) != 0; }
  m4vDataBase* database() const { return db_; }

  // 1 when opened (or already open), 0 for an erased object. notify = report the change to
  // the reactors when the object is closed.
  virtual int OpenforWrite(bool write = true, bool notify = true);
  virtual int Close();
  // Erases the object (state 16); it stays where it is. Undone by the undo step.
  virtual void Erase(bool erase = true);

  virtual void Serialize(m4vSerializeFilter& filter);
  virtual void Serialize_basic(m4vSerializeFilter& filter);
  // The whole stored form: Serialize_basic, then Serialize.
  void serialize(m4vSerializeFilter& filter);

  void copyFrom(const vDrawRxObject* other) override;
  vDrawRxObjectPtr clone() const override;

  // The run-time class name.
  CString GetClassName10() const { return getClassName(); }

  // The framework version: 200 and above copies through vDrawMemStream.
  static int version();
  static zavplat::MemPool* getMempool();

  // Framework internals.
  void zSetId(const m4vUniqueID& id) { id_ = id; }
  void zSetDatabase(m4vDataBase* db) { db_ = db; }
  void zSetStateRaw(unsigned s) { state_ = s; }
  bool zNotifyOnClose() const { return notify_; }
  // The serial number of the last undo step that recorded the object (0: none).
  std::uint64_t zUndoStep() const { return undoStep_; }
  void zSetUndoStep(std::uint64_t step) { undoStep_ = step; }

 protected:
  m4vUniqueID id_;
  unsigned state_ = 0;
  m4vDataBase* db_ = nullptr;
  bool notify_ = true;
  std::uint64_t undoStep_ = 0;
};

// A drawing entity: in the entity table (inserts, lines, texts) or inside a block.
class vDrawDbEntity : public vDrawDbObject {
  VDRAW_RX_DECLARE(vDrawDbEntity)
 public:
  const m4vUniqueID& GetLayerId() const { return layer_; }
  void SetLayerId(const m4vUniqueID& l) { layer_ = l; }
  const m4vDbColor& GetColor() const { return color_; }
  void SetColor(const m4vDbColor& c) { color_ = c; }
  m4vDbBlock* GetOwnerBlock() const { return owner_; }
  void zSetOwnerBlock(m4vDbBlock* b) { owner_ = b; }

  // Geometry for picking and export: the polylines that outline the entity, in its own
  // coordinates (a block's sub-entities in block coordinates).
  virtual void GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const;
  void Serialize(m4vSerializeFilter& filter) override;

 protected:
  m4vUniqueID layer_;
  m4vDbColor color_;
  m4vDbBlock* owner_ = nullptr;
};

class vDrawDbSymbolTableRecord : public vDrawDbObject {
  VDRAW_RX_DECLARE(vDrawDbSymbolTableRecord)
 public:
  const CString& getName() const { return name_; }
  void setName(const CString& n) { name_ = n; }

 protected:
  CString name_;
};

class vDrawDbBlockTableRecord : public vDrawDbSymbolTableRecord {
  VDRAW_RX_DECLARE(vDrawDbBlockTableRecord)
};

class vDrawDbBlockTableRecordEx : public vDrawDbBlockTableRecord {
  VDRAW_RX_DECLARE(vDrawDbBlockTableRecordEx)
};

class m4vDbBlock : public vDrawDbBlockTableRecordEx {
  VDRAW_RX_DECLARE(m4vDbBlock)
 public:
  m4vDbBlock();
  ~m4vDbBlock() override;

  // Erases the block (state 16); it stays in the block table and enumerations skip it.
  void Destroy();
  int Close() override;

  // Inserts of this block (live ones).
  int GetCiteCount() const;
  void Enum(std::vector<m4vDbInsert*>& out) const;
  template <class Arr>
  void Enum(Arr& out) const {
    std::vector<m4vDbInsert*> v;
    Enum(v);
    out.RemoveAll();
    for (auto* p : v) out.Add(p);
  }

  int GetCountofEntities() const { return static_cast<int>(ents_.size()); }
  vDrawDbEntity* GetEntities(int i) const;
  // Adds a sub-entity (the block takes a reference); answers it.
  vDrawDbEntity* AppendEntity(vDrawDbEntity* ent, const m4vUniqueID& layer);
  // Empties the sub-entities (the framework's part of the redraw cycle).
  void ClearEntities();

  // Rebuilds the sub-entities; blocks of the libraries override it.
  virtual void ReDraw();
  // Draws the block's sub-entities into a view (previews draw through it).
  virtual void OnDraw(m4vFilterView* view);
  void Serialize(m4vSerializeFilter& filter) override;
  void Serialize_basic(m4vSerializeFilter& filter) override;

  bool m_bTempDraw = false;

  void zRedrawCycle();
  // The group whose positions number this block (see m4vDbGroup).
  m4vDbGroup* zNumberingGroup() const { return numbering_; }
  void zSetNumberingGroup(m4vDbGroup* g) { numbering_ = g; }

  // The block's data elements in insertion order (vDrawDataElement.h); the block holds one
  // reference to each. The block's owner stores them (m4vSerializeExpData).
  std::vector<vDrawDataElement*>& GetExpData() { return expData_; }

 private:
  std::vector<vDrawDbEntity*> ents_;
  m4vDbGroup* numbering_ = nullptr;
  std::vector<vDrawDataElement*> expData_;
};

class m4vDbBlockMesh : public m4vDbBlock {
  VDRAW_RX_DECLARE(m4vDbBlockMesh)
 public:
  // Face through count points.
  vDrawDbEntity* AppendPlane(int count, const double* x, const double* y, const double* z, const m4vUniqueID& layer);
  // Face of several loops (outline then holes), their points back to back.
  vDrawDbEntity* AppendPlaneWithHole(int loops, const int* counts, const double* x, const double* y, const double* z,
                                     const m4vUniqueID& layer);
  vDrawDbEntity* AppendPolyLine(int count, const double* x, const double* y, const double* z, const m4vUniqueID& layer,
                                bool closed = false);
  // Sweep of a section along a straight path. The section arrays start with the reference
  // point (counted in count, not a vertex); vertices are placed relative to it. A vertical
  // path keeps the section in plan (x along X, y along Y); any other path takes x along the
  // horizontal normal to the path (left of it seen from above) and y upwards.
  vDrawDbEntity* AppendStrecthMesh(int count, const double* x, const double* y, double sx, double sy, double sz,
                                   double ex, double ey, double ez, float twist, const m4vUniqueID& layer);
  vDrawDbEntity* AppendStrecthMesh(int count, const double* x, const double* y, double sx, double sy, double sz,
                                   double ex, double ey, double ez, int flag, const m4vUniqueID& layer);
  vDrawDbEntity* AppendStrecthMesh(int count, const double* x, const double* y, const m4vPoint3d& s,
                                   const m4vPoint3d& e, int flag, const m4vUniqueID& layer);
  // Cylinder: six reserved values, the radius, the two axis ends, two 16-bit options.
  vDrawDbEntity* AppendCylinder(double r0, double r1, double r2, double r3, double r4, double r5, double radius,
                                double sx, double sy, double sz, double ex, double ey, double ez, short opt1,
                                short opt2, const m4vUniqueID& layer);
  vDrawDbEntity* AppendPyramid(int count, const double* x, const double* y, double bz, const m4vPoint3d& apex,
                               const m4vUniqueID& layer);
  vDrawDbEntity* AppendArc(const m4vPoint3d& centre, double radius, const m4vVector3d& normal, const m4vVector3d& ref,
                           double startDeg, double endDeg, int flag, const m4vUniqueID& layer);
  vDrawDbEntity* AppendCircle(const m4vPoint3d& centre, double radius, const m4vVector3d& normal,
                              const m4vVector3d& ref, const m4vUniqueID& layer);
  vDrawDbEntity* AppendPoint(const m4vPoint3d& p, const m4vUniqueID& layer);
  vDrawDbEntity* AppendText(const CString& text, const m4vPoint3d& pos, double height, double angleDeg,
                            const m4vUniqueID& layer);

  // Face through count points with a flag (kept in params).
  vDrawDbEntity* AppendPlaneEx(int count, const double* x, const double* y, const double* z,
                               const m4vUniqueID& layer, int flag);
  // Four-point face (bottom edge first point to second, then up) with one rectangular hole:
  // its start at `distance` along the bottom edge and `bottomOffset` above it, `width` along
  // the edge and `height` up the face. Refused when the hole leaves the face's bottom edge.
  vDrawDbEntity* AppendPlaneWithHoleEx(const double* x, const double* y, const double* z, double distance,
                                       double bottomOffset, double height, double width, const m4vUniqueID& layer,
                                       int flag);
  // Sweep whose section changes linearly along the path: the arrays hold the reference point,
  // the outline at the start and the outline at the end (count = 1 + 2 k, k >= 2).
  vDrawDbEntity* AppendVariableStrecthMesh(int count, const double* x, const double* y, const m4vPoint3d& s,
                                           const m4vPoint3d& e, int flag, const m4vUniqueID& layer);
  vDrawDbEntity* AppendVariableStrecthMesh(int count, const double* x, const double* y, const m4vPoint3d& s,
                                           const m4vPoint3d& e, bool closed, short option, const m4vUniqueID& layer);
  vDrawDbEntity* AppendVariableStrecthMesh(int count, const double* x, const double* y, double sx, double sy,
                                           double sz, double ex, double ey, double ez, int flag,
                                           const m4vUniqueID& layer);
  // Sweep of a section about the vertical axis through (cx, cy, cz), radius and angles in
  // degrees (the end angle is raised by 360 while below the start).
  vDrawDbEntity* AppendRotateMesh(int count, const double* x, const double* y, double cx, double cy, double cz,
                                  double radius, double startDeg, double endDeg, int flag1, int flag2,
                                  const m4vUniqueID& layer);
  // Pipe: six reserved values, outer and inner radius (0 <= inner < outer), the two axis ends,
  // two 16-bit options.
  vDrawDbEntity* AppendRingCylinder(double r0, double r1, double r2, double r3, double r4, double r5,
                                    double outerRadius, double innerRadius, double sx, double sy, double sz,
                                    double ex, double ey, double ez, short opt1, short opt2,
                                    const m4vUniqueID& layer);
  // Curved face about a vertical axis through centre (its x and y), angles in degrees; Ex
  // takes the top and bottom z at both ends, the plain form one top and one bottom z.
  // Virtual: blocks colour what they append.
  virtual vDrawDbEntity* AppendArcMesh(const m4vPoint3d& centre, double radius, double startDeg, double endDeg,
                                       double zTop, double zBottom, short option, const m4vUniqueID& layer);
  virtual vDrawDbEntity* AppendArcMeshEx(const m4vPoint3d& centre, double radius, double startDeg, double endDeg,
                                         double zTop1, double zTop2, double zBottom1, double zBottom2, short option,
                                         const m4vUniqueID& layer);
  // With openings: their heights, angular widths, sills and angular offsets from the start.
  virtual vDrawDbEntity* AppendArcMeshWithHoleEx(const m4vPoint3d& centre, double radius, double startDeg,
                                                 double endDeg, double zTop1, double zTop2, double zBottom1,
                                                 double zBottom2, int holes, const double* heights,
                                                 const double* widths, const double* sills, const double* offsets,
                                                 short option, const m4vUniqueID& layer);
  // Part of a cone between the circles about two centres, angles in degrees.
  vDrawDbEntity* AppendFrustum(double bottomRadius, double topRadius, const m4vPoint3d& bottomCentre,
                               const m4vPoint3d& topCentre, double startDeg, double endDeg, double rise,
                               short option, const m4vUniqueID& layer);
};

// A placement of a block: block, transform, visibility, selection, highlight, colour.
class m4vDbInsert : public vDrawDbEntity {
  VDRAW_RX_DECLARE(m4vDbInsert)
 public:
  m4vDbInsert();
  m4vDbInsert(m4vDbBlock* block, const m4vMatrix3d& placement);
  ~m4vDbInsert() override;

  m4vDbBlock* GetBlock() const;
  const m4vUniqueID& GetBlockId() const { return blockId_; }
  void SetBlock(m4vDbBlock* block);
  const m4vMatrix3d& GetMatrix() const { return matrix_; }
  void SetMatrix(const m4vMatrix3d& m) { matrix_ = m; }
  void Select(bool on = true);
  bool IsSelected() const { return selected_; }
  void Highlight(bool on = true) { highlighted_ = on; }
  bool IsHighlighted() const { return highlighted_; }
  // Shown: state 8.
  void Visible(bool on = true) { SetState(kDbShown, on); }
  bool IsVisible() const { return (state_ & kDbShown) != 0; }
  void Erase(bool erase = true) override;

  void GetOutlines(std::vector<std::vector<m4vPoint3d>>& out) const override;
  void Serialize(m4vSerializeFilter& filter) override;

 private:
  void SetBlockId(const m4vUniqueID& id);
  m4vUniqueID blockId_;
  m4vDbBlock* block_ = nullptr;
  m4vMatrix3d matrix_;
  bool selected_ = false;
  bool highlighted_ = false;
};
