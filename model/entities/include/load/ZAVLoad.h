// CZAVLoad (kind 71): one applied load — a load definition applied in one load case to one
// element of a standard storey (node, beam, wall, slab, ...), or, for a moving load, along a
// path of points. The record is the data model's clsAppLoad plus the load's own drawing
// settings; the definition, the element and a slab load's reference node are CAD indexes.
#pragma once
#include <vector>

#include <zavND/records/load.h>

#include <ZAVEntity.h>

class CadIndexRemap;
class CZAVNode;
class CZAVColumn;
class CZAVWall;
class CZAVLoadDef;
class CModelProject;
namespace zavND {
class CZavData_Load;
}

class CZAVLoad : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVLoad)

 public:
  static constexpr unsigned kNone = 0xFFFFFFFFu;
  static constexpr int kParamCount = 5;
  // Stream versions that added the parameters, the moving path and the index block.
  static constexpr int kParamsVersion = 9;
  static constexpr int kPathVersion = 15;
  static constexpr int kIndexVersion = 101;
  static constexpr int kMaxStoredPath = 1 << 20;
  // Case codes.
  static constexpr int kMovingCase = 78;
  static constexpr int kCustomCaseBase = 10000;

  CZAVLoad();
  explicit CZAVLoad(int floorID);
  // Placed: element and definition ids looked up from their indexes.
  CZAVLoad(const m4vDbBlock* floorBlock, int id, int targetIndex, int defIndex, int loadCase);
  CZAVLoad(const CZAVLoad& other);

  int GetKind() const override { return 71; }
  void Serialize(m4vSerializeFilter& f) override;
  CString GetFloorText() const override;
  void AppendTipText(CString& out) const override;
  int GetDefinitionID() const override { return defId_; }
  void SetDefinitionID(int v) override { defId_ = v; }
  int GetDefinitionNo() const override;
  void SetDefinitionIndex(int idx) override { DefidNew = static_cast<unsigned>(idx); }
  int GetDefinitionIndex() const override { return static_cast<int>(DefidNew); }
  void SetDefinition(int index, int defId) override;
  // The grid-index slot of a load holds its reference node.
  void SetGridIndex(int idx) override { rec_.NodeidNew = static_cast<unsigned>(idx); }
  int GetGridIndex() const override { return static_cast<int>(rec_.NodeidNew); }
  // Model ID of the loaded element (the node of a node load).
  int GetNodeID() const override { return rec_.ElementID; }
  void RefreshID(CModelProject* project) override;
  int ReadFromData(const zavND::CZavData_Base* data) override { return ReadFromDataMapped(data, nullptr); }
  // map: a CadIndexRemap of a merge (null = none).
  int ReadFromDataMapped(const zavND::CZavData_Base* data, const void* map) override;

  // --- record ---
  const zavND::clsAppLoad& GetRecord() const { return rec_; }
  void GetTypeInfo(int& elementId, int& defId, int& loadCase) const;
  int GetElementID() const { return rec_.ElementID; }
  void SetElementID(int v) { rec_.ElementID = v; }
  int GetLoadCase() const { return rec_.LoadType; }
  void SetLoadCase(int v) { rec_.LoadType = v; }
  int GetSameLoadsTogether() const { return SameLoadsTogether; }
  void SetSameLoadsTogether(int v) { SameLoadsTogether = v; }
  int GetComputeOnly() const { return ComputeOnly; }
  void SetComputeOnly(int v) { ComputeOnly = v; }
  int GetReserved() const { return reserved_; }
  void GetArrowSettings(int& gap, int& headLength, double& headAngle) const;
  void SetTargetIndex(unsigned idx) { rec_.ElementidNew = idx; }
  unsigned GetTargetIndex() const { return rec_.ElementidNew; }
  CZAVEntity* GetTarget() const;
  // With detach it leaves the load list of its loaded element, unless that is keptHost.
  void Remove(std::vector<CZAVEntity*>* removed = nullptr, int detach = 0, int keptHost = -1) override;
  CZAVNode* GetRefNode() const;
  CZAVLoadDef* GetLoadDef() const;

  // --- parameters (slab point and line loads) ---
  void GetParams3(int& p0, int& p1, int& p2, double& p3) const;
  void GetParams3Raw(double& p1, double& p2, double& p3) const;
  void GetParams4(int& p0, int& p1, int& p2, int& p3, int& p4) const;
  void GetParams4Raw(double& p1, double& p2, double& p3, double& p4) const;
  void GetParams5(double out[kParamCount]) const;
  void SetParams4(int p0, int p1, int p2, double p3);
  // Also re-derives the reference node's CAD index from p0 (kept when p0 names nothing).
  void SetParams5(const double in[kParamCount]);
  int GetRefNodeId() const { return static_cast<int>(rec_.FPara[0] + 0.5); }

  // --- moving load ---
  void GetMovingLoadVertices(std::vector<zavND::clsPoint3d>& out) const { out = rec_.MovingLoadVertexVect; }
  void SetMovingLoadVertices(const std::vector<zavND::clsPoint3d>& in) { rec_.MovingLoadVertexVect = in; }
  bool IsMovingLoad() const;

  // --- derived ---
  // Shape code of the live definition; 0 without one.
  int GetShapeCode() const;
  // Place of the load among its target's loads (labels stack by it); 0 for custom cases.
  int GetListPosition() const;
  // Footprints of slab loads about the reference node: count 4 when computed.
  void GetSlabPointLoadOutline(int& count, double* x, double* y) const;
  void GetSlabLineLoadOutline(int& count, double* x, double* y) const;

  // --- data model ---
  zavND::CZavData_Load* ToDataModel(zavND::CZavData_Load* data = nullptr) const;

  // --- construction, look-ups and exchange by their record names (LoadExchange.cpp) ---
  // A new load on the storey of the block (indices -1, new-load values).
  static CZAVLoad* CZAVLoad_FloorBlock(const m4vDbBlock* floorBlock);
  // As above with the model ID, element and definition by CAD index (IDs -1 when the block
  // is missing) and the load type.
  static CZAVLoad* CZAVLoad_Placed(const m4vDbBlock* floorBlock, int id, int elementIndex, int defIndex,
                                   int loadType);
  // The loaded entity by ElementidNew in the owner's database; null for -1 or none.
  CZAVEntity* GetLoadedEntity() const;
  // Reads a data-model load; 0 (nothing changed) for an object of another kind. An empty vertex
  // list keeps the path.
  int FromDataModel(const zavND::CZavData_Base* data);
  // Reads a load of a merged project: a clone with its three ids mapped; 0 for another kind.
  int ReadFromMergedData(const zavND::CZavData_Base* data, const CadIndexRemap* map);
  // DefID, ElementID and FPara[0] from the blocks of the project (the current one for null).
  void RefreshIDs(CModelProject* project);
  // The record's DefidNew (CAD index of the definition) is the entity base's definition index.
  int GetDefidNew() const { return GetDefinitionIndex(); }
  void SetDefidNew(int idx) { SetDefinitionIndex(idx); }
  int GetElementidNew() const { return static_cast<int>(rec_.ElementidNew); }
  void SetElementidNew(int idx) { rec_.ElementidNew = static_cast<unsigned>(idx); }
  int GetNodeidNew() const { return static_cast<int>(rec_.NodeidNew); }
  void SetNodeidNew(int idx) { rec_.NodeidNew = static_cast<unsigned>(idx); }
  double GetFPara(int i) const { return i >= 0 && i < kParamCount ? rec_.FPara[i] : 0.0; }

  // --- construction by the record's names ---
  // The factory's empty load (model ID 0), a load on a standard floor, and a copy through the
  // other load's stored form.
  static CZAVLoad* CZAVLoad_Default() { return new CZAVLoad(); }
  static CZAVLoad* CZAVLoad_Floor(int floorID) { return new CZAVLoad(floorID); }
  static CZAVLoad* CZAVLoad_Copy(const CZAVLoad& other) { return new CZAVLoad(other); }
  // The run-time class's factory and its framework class index (registered on first use).
  static vDrawRxObjectPtr FactoryCreate() { return CreateInstance(); }
  static unsigned GetClassIndex();
  // This load becomes a copy of the other one (its stored form written and read back).
  void CopyFrom(const CZAVLoad& other) { copyFrom(&other); }
  // Auxiliary text of the load: none.
  CString GetAuxText(int) const { return CString(); }

  // --- upkeep when the host changes (LoadUpkeep.cpp) ---
  // A member load re-expressed after its beam, wall or secondary beam was turned round on its
  // grid line: positions measured from the other end (a new or reused definition).
  void Reverse();
  // A slab point load's reference node (CAD index), offsets and angle (degrees); with relink the
  // load leaves its old node's attached list and joins the new node's (whose model ID FPara[0]
  // takes; 0 without relink).
  void SetTarget(int nodeIndex, int dx, int dy, double angle, int relink);
  // A slab line load's reference node and its two end offsets; without relink (or when the
  // node is missing) the current reference node stays.
  void SetTargetLine(int nodeIndex, int x1, int y1, int x2, int y2, int relink);
  // A moving load's path with every point transformed.
  static std::vector<zavND::clsPoint3d> TransformPath(std::vector<zavND::clsPoint3d> path, const m4vMatrix3d& m);
  void SetPointParams(double dx, double dy, double angle);
  void SetLineParams(double x1, double y1, double x2, double y2);
  // Carries the load along a transformation of its node (op 3 rotation by angle, 4 mirror about
  // an axis at angle, others a move): a moving load's path; a slab point or line load re-anchored
  // from the source's offsets (base: the plan point they were measured from). Radians.
  virtual void TransformWith(int op, const m4vMatrix3d& matrix, double angle, double baseX, double baseY,
                             const CZAVLoad* source);
  // 1 when the case is a built-in one (1 to 16, 78) or a custom case defined in the project.
  int IsLoadCaseValid() const;
  // 1 when a column load of this case acts in the column's second direction.
  int IsTurnedCase() const { return TurnsColumnDirection(rec_.LoadType) ? 1 : 0; }

  // Moves the load with a copy of its host (LoadTransform.cpp): the source's moving-load path
  // transformed point by point, or a slab point (74) or line load (71) re-anchored: the source's
  // offsets from its reference node (at sourceReference) turned with the matrix, and a point
  // load's footprint turned further by angle (degrees). Other loads keep their geometry.
  void ApplyTransform(int mode, const m4vMatrix3d& matrix, double angle, const m4vPoint3d& sourceReference,
                      const CZAVLoad* source);

  // --- comparison and coincidence (LoadCompare.cpp) ---
  // Differences with the same load of a second project ("荷载定义不同", "荷载工况不同",
  // "移动荷载不同"); 1 when there are none, 0 for a difference or an object that is no load.
  // The other load's definition is looked up in otherProject (its own database for null).
  int CompareWithProject(const CZAVEntity* other, std::vector<CString>& out, CModelProject* otherProject) const;
  // Equal definitions (each in its own database), case and, for moving loads, path.
  bool IsSameLoadAs(const CZAVEntity* other) const;
  // True unless both are moving loads (case 78) whose paths differ (count, or a point > 0.01).
  bool HasSameMovingPath(const CZAVEntity* other) const;
  // Rank of this slab load among the loads of its slab that lie on top of it (list order,
  // up to the load with model ID modelId); 1 when the load, target or list is missing.
  int CountCoincidentSlabLoads(int modelId, int shape) const;

  // Names other callers use.
  int GetDefID() const { return GetDefinitionID(); }
  void SetDefID(int v) { SetDefinitionID(v); }
  int GetDefIndex() const { return GetDefinitionIndex(); }
  void SetDefIndex(int idx) { SetDefinitionIndex(idx); }


  // --- load drawing (src/loaddraw; the layer is the caller's kind layer) ---
  // Plan primitives: arrow with count stacked heads at (x, y, z) (mode 1 vertical in x-z,
  // else perpendicular to (u, v)); answers the tail end in the outs.
  void DrawLoadArrow(int count, int mode, double x, double y, double z, double value, double& outX, double& outY,
                     double& outZ, double u, double v, const m4vUniqueID& layer);
  static void RotateOffsetPoint(double length, double angle, double baseX, double baseY, double dirY, double dirX,
                                double& outX, double& outY);
  void DrawOpenArrow(double x1, double y1, double z1, double x2, double y2, double z2, const m4vUniqueID& layer);
  // Coincident points answer P1 (the step along a zero-length segment is taken as 0).
  static void PointAtDistance3d(double x1, double y1, double z1, double x2, double y2, double z2, double distance,
                                double& outX, double& outY, double& outZ);
  static void PointAlongSegment(double x1, double y1, double x2, double y2, double distance, double offset,
                                double& outX, double& outY, double& outAngle);
  // Coincident points draw nothing.
  void DrawTorqueArc(double x1, double y1, double x2, double y2, double distance, int side, const m4vUniqueID& layer);
  vDrawDbEntity* DrawValueText(double x, double y, double z, double rotation, int valueIndex, const m4vUniqueID& layer);
  vDrawDbEntity* DrawNumberText(double x, double y, double z, double rotation, int unused, double number,
                                const m4vUniqueID& layer);
  // 3-D primitives.
  vDrawDbEntity* DrawLine3d(const m4vPoint3d& a, const m4vPoint3d& b, const m4vUniqueID& layer);
  void DrawArcPolyline3d(double x, double y, double z, double radius, double startDeg, double endDeg,
                         const m4vUniqueID& layer);
  void DrawArrowPyramid3d(const m4vPoint3d& tip, m4vVector3d dir, const m4vUniqueID& layer, const m4vDbColor& colour);
  void DrawArrowHead3d(const m4vPoint3d& tip, m4vVector3d axis, m4vVector3d dir, const m4vUniqueID& layer,
                       const m4vDbColor& colour);
  void DrawMomentArcZ(const m4vPoint3d& centre, int sense, const m4vVector3d& startDir, const m4vUniqueID& layer,
                      const m4vDbColor& colour, int chords, double sweepDeg, double radius);
  void DrawMomentArc3d(const m4vPoint3d& centre, m4vVector3d axis, const m4vUniqueID& layer, const m4vDbColor& colour,
                       int chords, double sweepDeg, double radius);
  void DrawCircleXY(const m4vPoint3d& centre, double radius, const m4vDbColor& colour, const m4vUniqueID& layer);
  vDrawDbEntity* DrawValueText3d(const m4vPoint3d& at, double rotation, int valueIndex, const m4vVector3d& normal,
                                 const m4vVector3d& direction, short alignment, const m4vUniqueID& layer);
  vDrawDbEntity* DrawNumberText3d(const m4vPoint3d& at, double rotation, double number, const m4vVector3d& normal,
                                  const m4vVector3d& direction, short alignment, const m4vUniqueID& layer);
  static double Distance3d(const m4vPoint3d& a, const m4vPoint3d& b);
  static m4vPoint3d OffsetPoint3d(const m4vPoint3d& p, const m4vVector3d& dir, double distance);
  // At most 1000 points each (start and end included).
  static std::vector<m4vPoint3d> DivideSegment3d(const m4vPoint3d& s, const m4vPoint3d& e, double spacing);
  static std::vector<m4vPoint3d> DivideArcXY(double x, double y, double radius, double startDeg, double endDeg);
  static m4vPoint3d PointOnArcXY(double x, double y, double radius, double startDeg, double endDeg, double fraction,
                                 double radialOffset);
  static double InterpolateHeight(const m4vPoint3d& a, const m4vPoint3d& b, double planDistance);
  // 1-based place among the loads drawn at the same place (match mode 0 to 4).
  int GetStackOrder(int matchMode, bool horizontalCheck) const;
  // Arrow-length rules (base 800 in plan).
  static void ArrowLengthPlan(double value, double reference, double& out);
  static void ArrowLength3d(double value, double reference, double& out, double base);
  void GetValueText(int valueIndex, CString& out) const;
  // The label of the load's values (index 0 the whole text, 1 and 2 one value of a two-valued
  // load); the text is left as it was for a load without definition and for indexes a shape
  // does not have. A slab's own surface load (DefID 0 on a room slab) shows the slab's dead
  // load for case 1, else its live load in brackets.
  void GetLabelText(int valueIndex, CString& text) const;
  // A text of GetLabelText in the load font.
  vDrawDbEntity* DrawLoadLabel(const m4vPoint3d& at, double rotation, int valueIndex, const m4vVector3d& normal,
                               const m4vVector3d& direction, short alignment, const m4vUniqueID& layer);
  // Layer of a mark of this load: (kind 71, case key, part).
  m4vUniqueID LoadLayer(int caseKey, int part) const;
  // Case key of the member-load layers: the signed reference of a custom case (magnitude
  // 10000 or more), else the reference modulo 2 with its sign (1, 0 or -1).
  static int MemberLoadCaseKey(int loadCase);
  // Member line loads in the plan display: a straight stretch (x1, y1, z1)-(x2, y2, z2), or for
  // R >= 10 an arc about (x1, y1) from angle x2 to y2; f 1 vertical arrows, 0 flat ones.
  void DrawMemberLoadPlan(double x1, double y1, double z1, double R, double x2, double y2, double z2, int f);
  // Member line loads in the 3-D display: the load diagram (arrows every g_LoadArrowSpacing)
  // and the flat diagram beside the member; D the member vector (chord start minus end on arcs).
  void DrawMemberLoad3d(double x1, double y1, double z1, double R, double x2, double y2, double z2, m4vVector3d D);
  // Triangular member load (shape 10): rising from X to its peak at X + X1, back to 0 at X + 2 X1.
  void DrawTriangleLoadPlan(double x1, double y1, double z1, double R, double x2, double y2, double z2);
  void DrawTriangleLoad3d(double x1, double y1, double z1, double R, double x2, double y2, double z2, m4vVector3d D);
  // Full-span trapezoid (shape 6): rising over X from the start, q in between, falling over
  // the last X; laid on the chord of an arc host.
  void DrawFullTrapezoidLoadPlan(double x1, double y1, double z1, double R, double x2, double y2, double z2);
  void DrawFullTrapezoidLoad3d(double x1, double y1, double z1, double R, double x2, double y2, double z2,
                               m4vVector3d v);
  // Concentrated member loads: force (4), horizontal force (24), torque (64); vertical 1 for 4
  // and 64. A load without its host or on a member without length draws nothing.
  void DrawConcentratedLoadPlan(double x1, double y1, double z1, double R, double x2, double y2, double z2,
                                int vertical);
  void DrawConcentratedLoad3d(double x1, double y1, double z1, double R, double x2, double y2, double z2,
                              int vertical);
  // Host geometry handed to the member drawers: a straight stretch, or for r >= 10 an arc
  // about (x1, y1) from angle x2 to y2.
  struct Host {
    double x1 = 0, y1 = 0, z1 = 0, r = 0, x2 = 0, y2 = 0, z2 = 0;
  };
  // Rebuilds the load's drawing: host geometry of the target, then the drawer of the shape
  // in the display style ("ShowLoadType" 1: 3-D, else plan).
  void ReDraw() override;
  // Column loads in the 3-D display: vertical point load (shape 5) at the footprint centre,
  // side load on the lower part (shape 7) from the footprint corners; theta the column's rotation.
  void DrawColumnPointLoad3d(double x, double y, double z, double theta);
  void DrawColumnSideLoad3d(const double xs[4], const double ys[4], double z, double theta);
  // Column loads drawn as a 3-D symbol at the loaded height and a flat one at the base (xs, ys
  // the footprint corners of CZAVColumn::GetCorners, zb the base height, angle the column's
  // rotation): the horizontal force (shape 8; 0 draws nothing) and the trapezoid up the column
  // (shape 11).
  void DrawColumnLateralForce3D(const double xs[4], const double ys[4], double zb, double angle);
  void DrawColumnTrapezoid3D(const double xs[4], const double ys[4], double zb, double angle);
  void DrawColumnHorizontalForce3d(const double xs[4], const double ys[4], double zb, double angle) {
    DrawColumnLateralForce3D(xs, ys, zb, angle);
  }
  void DrawColumnTrapezoidLoad3d(const double xs[4], const double ys[4], double zb, double angle) {
    DrawColumnTrapezoid3D(xs, ys, zb, angle);
  }
  // Out-of-plane trapezoid across a wall (shape 75) in the 3-D display: a fence of arrows on the
  // loaded band pointing at the wall and a flat row of arrows at its base; a straight wall from
  // (x1, y1) to (x2, y2), or for R >= 10 an arc about (x1, y1) from angle x2 to y2; z1 = z2 the
  // wall's base.
  void DrawWallOutOfPlaneTrapezoid3D(double x1, double y1, double z1, double R, double x2, double y2, double z2);
  // The load of a soil-pressure pair on the same element and case (same sign) that this one
  // takes its scale from: the pair's first listed load; none for that load itself.
  const CZAVLoad* FindParaFepkPartner() const;
  void DrawWallFaceLoad3d(double x1, double y1, double z1, double R, double x2, double y2, double z2) {
    DrawWallOutOfPlaneTrapezoid3D(x1, y1, z1, R, x2, y2, z2);
  }
  // Out-of-plane load on a sloping wall (shapes 79, 80): four arrows at the grid line's ends at
  // the two heights of the loaded band, outline, texts and position line; for R >= 10 an arc
  // about (x1, y1) from angle x2 to y2. mode 1 fixes the arrow direction to (0, 1).
  void DrawSlopingWallLoad(const CZAVWall* wall, double x1, double y1, double z1, double R, double x2, double y2,
                           double z2, int mode);
  // One arrow along the rotation's local x axis, its head at (x, y, z), its tail |length| away
  // on the side of the length's sign; answers the tail.
  void DrawFrameArrow(const m4vMatrix3d& rotation, double x, double y, double z, double length, double& outX,
                      double& outY, double& outZ, const m4vUniqueID& layer);
  // Rotation turning +x into the wall's normal (mode 0) or up its slope (mode 1); 0 and the
  // matrix unchanged when the wall's axes cannot be formed.
  static int GetWallLoadRotation(const CZAVWall* wall, m4vMatrix3d& rotation, int mode);
  // True when the load acts along the column's local y axis instead of its x axis.
  static bool TurnsColumnDirection(int loadCase);
  // Node loads.
  void DrawNodeLoadPlan(double x, double y, double z);
  void DrawNodeLoad3d(double x, double y, double z);
  void DrawNodeLoadMark3d(double x, double y, double z);

 private:
  void DrawMember3d(int shape, const double items[], Host host);
  // Column target (shapes 5, 7, 8, 11): the footprint corners to the column drawers.
  void DrawColumnLoad(int shape, bool solid, const CZAVColumn& column);
  // The column branch in the plan display (shapes 5, 7, 8, 11; zb the column's base height).
  void DrawColumnLoadPlan(int shape, const double items[], const CZAVColumn& column, const double xs[4],
                          const double ys[4], double zb);
  // Side arrows of a column load (shapes 7, 8, 11) at (x1, y1) from the height z1, across the
  // line to the direction point (x2, y2).
  void DrawColumnSideLoadPlan(double x1, double y1, double z1, double x2, double y2);

  int defId_ = 0;
  int reserved_ = 50;
  int ArrowGap = 5;
  int ArrowHeadLength = 150;
  double ArrowHeadAngle = 0.2617993877991494;
  int ComputeOnly = 0;
  zavND::clsAppLoad rec_;
  int SameLoadsTogether = 0;  // not stored
  unsigned DefidNew = kNone;
};

// Shared sizes of the 3-D load drawing (the load-scale commands set them) and the arrow
// reference value the drawers raise to their largest value.
extern double g_LoadArrowSpacing;
extern double g_LoadArrowLength;
extern double g_LoadArrowRefValue;
// "%.3f" without trailing zeros (and without a trailing point).
CString FormatTrimmedNumber(double v);
// An arc (centre x, y; angles a, b in degrees) turned into its chord in place: x, y become the
// start point, a, b the end point. Radii below 10 change nothing.
void ArcToChord(double& x, double& y, double radius, double& a, double& b);

// The angle a (radians) mirrored about an axis at angle t: the axis reduced by pi when above pi,
// then 2 axis - a, in [0, 2 pi).
double MirrorAngle(double t, double a);
// A plan offset in axes turned by a, moved by the linear part of the matrix, expressed in axes
// turned by b (radians).
void TransformLocalOffset(double& dx, double& dy, double a, const m4vMatrix3d& matrix, double b);

// The seven definition values of a member load (shape first) seen from the other end of a
// member lengthM metres long: partial uniform loads 2 and 3 exchanged, positions of 4, 9, 24, 64,
// 10 (a + 2b) and 11 (a + b, q1 and q2 exchanged) measured from the other end.
void ReverseLoadValues(double values[7], double lengthM);

// Display name of a load shape code; empty for codes without one (78 the moving load).
CString GetLoadShapeName(int shapeCode);
// True when the entity carries the soil-pressure pair mark (integer property "IsParaFepk" 1 or -1).
bool IsParaFepkLoad(const CZAVEntity* e);
// The load with that CAD index (own database of owner, else the current project).
CZAVLoad* GetLoadByIndex(const vDrawDbObject* owner, int index);
