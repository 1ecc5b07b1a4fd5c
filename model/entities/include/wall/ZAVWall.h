// CZAVWall (kind 1): the structural wall on a grid line of a standard storey: its definition
// and grid links (model ID and CAD index), its placement values, its loads and precast link.
// Openings are not stored on the wall: they stand on the wall's grid line.
#pragma once
#include <vector>

#include <m4vGeo.h>

#include <ZAVEntity.h>
#include <zavND/wall.h>

class CZAVBzcInfo;
class CZAVGrid;
class CZAVWallDef;
class CZAVWindow;
class CZAVWallYMJ;

// One opening cutting a wall face: length along the wall (clipped to it), height, distance of
// its centre from the wall's start, sill elevation, model ID.
struct WallOpening {
  int length = 0, height = 0, position = 0, elevation = 0, id = 0;
};
class CadIndexRemap;

class CZAVWall : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVWall)

 public:
  static constexpr unsigned kNone = 0xFFFFFFFFu;
  static constexpr int kSlopeVersion = 7;
  static constexpr int kIndexVersion = 101;
  static constexpr int kReservedVersion = 137;
  // One limit for axis offsets and elevations, in the setter and on loading: a value that
  // can be set is saved and read back unchanged.
  static constexpr int kValueLimit = 100000;
  static constexpr int kMaxStoredLoads = 1 << 20;

  // The nine placement values.
  struct Placement {
    int EA = 0, EZ = 0, EZ1 = 0, EZ2 = 0, sloping = 0, EA1 = 0, EX1 = 0, EX2 = 0, EZ3 = 0;
  };

  CZAVWall();
  explicit CZAVWall(int floorID);
  explicit CZAVWall(const m4vDbBlock* floorBlock);
  // The factory's constructor: definition and grid by CAD index, their IDs looked up.
  CZAVWall(const m4vDbBlock* floorBlock, int id, int defIndex, int gridIndex, const Placement& p);
  CZAVWall(const CZAVWall& other);

  void Serialize(m4vSerializeFilter& f) override;

  // --- placement ---
  int GetEA() const { return ea_; }
  // Beyond +-100000 stores 0.
  void SetEA(int v) { ea_ = (v < -kValueLimit || v > kValueLimit) ? 0 : v; }
  int GetEZ() const { return ez_; }
  // A level bottom: EZ3 follows.
  void SetEZ(int v) { ez_ = ez3_ = v; }
  int GetEZ1() const { return ez1_; }
  void SetEZ1(int v) { ez1_ = v; }
  int GetEZ2() const { return ez2_; }
  void SetEZ2(int v) { ez2_ = v; }
  int GetEA1() const { return ea1_; }
  void SetEA1(int v) { ea1_ = v; }
  int GetEX1() const { return ex1_; }
  void SetEX1(int v) { ex1_ = v; }
  int GetEX2() const { return ex2_; }
  void SetEX2(int v) { ex2_ = v; }
  int GetEZ3() const { return ez3_; }
  void SetEZ3(int v) { ez3_ = v; }
  int IsSloping() const { return sloping_; }
  void SetSloping(int v) { sloping_ = v; }
  int GetReserved() const { return reserved_; }
  void GetPlacement(int& defId, int& gridId, int& ea, int& ez, int& ez1, int& ez2, int& sloping, int& ea1, int& ex1,
                    int& ex2) const;
  // Definition ID and eight values; EZ3 unchanged.
  void SetPlacementAll(int defId, int ea, int ez, int ez1, int ez2, int sloping, int ea1, int ex1, int ex2);
  // The nine values, EZ3 included.
  void SetPlacement(const Placement& p);
  Placement GetPlacementValues() const;
  int GetHeight() const { return height_; }
  void SetHeight(int h) { height_ = h; }
  int GetDefKindCache() const { return defKind_; }
  void SetDefKindCache(int k) { defKind_ = k; }

  CZAVGrid* GetGrid() const;
  CZAVWallDef* GetWallDef() const;
  // The wall's line as five values: start x, start y, 0, end x, end y (straight) or centre x,
  // centre y, radius, start and end angle (arc). The line kept by the wall itself stands for
  // walls with an architectural counterpart; no style registry exists yet, so it is the grid
  // line's geometry (zeros without a grid line).
  void GetLine(double out[5]);
  // The line kept by the wall itself (in memory only), in the same form, and its two points.
  void GetStoredLine(double out[5]) const;
  void GetStoredStraightPoints(m4vPoint3d& start, m4vPoint3d& end) const;
  void SetStoredLine(const m4vPoint3d& start, const m4vPoint3d& end) {
    ownStart_ = start;
    ownEnd_ = end;
    ownRadius_ = 0;
  }
  void SetStoredArc(const m4vPoint3d& centre, double radius, double a0, double a1) {
    ownCentre_ = centre;
    ownRadius_ = radius;
    ownA0_ = a0;
    ownA1_ = a1;
  }
  bool IsArchitectural() const { return architectural_; }
  int GetYZGJIndex() const { return GetPrefabIndex(); }
  void SetYZGJIndex(int idx) { SetPrefabIndex(idx); }
  // The definition's thickness; 0 without one.
  int GetThickness() const;

  // --- overrides of the entity base ---
  int GetKind() const override { return 1; }
  int GetGridID() const override { return gridId_; }
  virtual void SetGridID(int v) { gridId_ = v; }
  int GetDefinitionNo() const override;
  int GetDefinitionID() const override { return defId_; }
  void SetDefinitionID(int v) override { defId_ = v; }
  int GetSectionKind() const override;
  int GetMaterial() const override;
  void SetGridIndex(int idx) override { gridIndex_ = idx; }
  int GetGridIndex() const override { return gridIndex_; }
  void SetDefinitionIndex(int idx) override { defIndex_ = idx; }
  int GetDefinitionIndex() const override { return defIndex_; }
  void SetDefinition(int index, int defId) override {
    defIndex_ = index;
    defId_ = defId;
  }
  ZavIndexList* GetLoadList() override { return &loads_; }
  // Removes its loads, the openings and embedded parts of its grid line (not for a sloping wall
  // sharing the line with another wall) and its precast part; with detach it leaves the line.
  void Remove(std::vector<CZAVEntity*>* removed = nullptr, int detach = 0, int keptHost = -1) override;
  const ZavIndexList* GetLoadList() const override { return &loads_; }
  int GetPrefabIndex() const override { return prefabIndex_; }
  void SetPrefabIndex(int idx) override { prefabIndex_ = idx; }
  int IsPrefabricated() const override { return prefabIndex_ != -1 ? 1 : 0; }
  // EZ1 and EZ2; with nodes plus the node elevation offsets; 0 without a grid line.
  void GetEndElevations(int& first, int& second, bool withNodes = false) const override;
  void SetEndElevations(int first, int second) override {
    ez1_ = first;
    ez2_ = second;
  }
  void RefreshID(CModelProject* project) override;
  int ReadFromData(const zavND::CZavData_Base* data) override { return FromDataModel(data); }
  int ReadFromDataMapped(const zavND::CZavData_Base* data, const void* map) override;

  // Grid link: CAD index and model ID of the block (null changes nothing).
  void SetGrid(const m4vDbBlock* grid);
  // Code 2: SetGrid and the wall enters the grid's member list.
  virtual void RelinkGrid(int code, CZAVGrid* grid);

  // --- geometric queries ---
  // H - EZ + EZ1 + N1 (storey height, start node offset).
  int GetHeightAtStart() const;
  // EA1 per height at the start; 0 without a storey or for a zero height.
  double GetSlope() const;
  // Height at the start per EA1; 0 when EA1 is 0.
  double GetHeightPerOffset() const;
  double GetSlopeRatio() const { return GetHeightPerOffset(); }
  // Unit normal, along and up vectors of the wall face; false without storey, grid or nodes.
  bool GetLocalAxes(m4vVector3d& normal, m4vVector3d& along, m4vVector3d& up) const;
  // Top at start, bottom at start, bottom at end, top at end of the side elevation, over the
  // lowest natural storey; straight walls only.
  void GetElevationCorners(std::vector<m4vPoint3d>& out) const;
  bool GetBottomMidPoint(double& x, double& y) const;
  // Length between the members at the ends: half the column size (by its rotation against the
  // line) or half the width of a crossing beam or wall at each end. A crossing line found tags
  // the wall with 250.
  double GetClearLength();
  void SetEZNegated(int v) { SetEZ(-v); }
  int GetNegatedEZ() const { return -ez_; }

  // --- openings and body ---
  // The openings on the wall's line (its grid line and the collinear ones of its storey) that
  // reach into the wall, clipped to it, in collection order; then, withEmbedded, the embedded
  // parts of its own line shown on the face (0 right, 1 left). Straight walls only; every
  // opening is listed (no fixed cap).
  void CollectOpenings(std::vector<WallOpening>& out, int withEmbedded, int face) const;
  // Openings (kind 21) listed on a grid line, in member order; null: the wall's own line.
  void CollectOpeningsOnGrid(std::vector<CZAVWindow*>& out, const CZAVGrid* grid = nullptr) const;
  void CollectEmbeddedPartsOnGrid(std::vector<CZAVWallYMJ*>& out, const CZAVGrid* grid = nullptr) const;
  // Sum of length x height of the openings (mm2).
  double GetOpeningArea() const;
  // Type 1: the body (two faces with the openings cut out, caps at free ends); any other type:
  // the centre plane. computeOnly appends nothing and only refreshes the first opening's end
  // extension.
  void BuildMeshes(int type, int computeOnly);
  void ReDraw() override;
  // Face appenders with the fixed colours of definition kinds 31 and 32.
  vDrawDbEntity* AppendColoredPlaneEx(int count, const double* x, const double* y, const double* z,
                                      const m4vUniqueID& layer, int flag);
  vDrawDbEntity* AppendColoredPlaneWithHole(int loops, const int* counts, const double* x, const double* y,
                                            const double* z, const m4vUniqueID& layer);
  // One hole d along the bottom edge; an opening flush with a wall end (EC 1 or -1) has d
  // measured from the grid line's end instead, and correction tells by how much d moved.
  vDrawDbEntity* AppendColoredPlaneWithHoleEx(const double* x, const double* y, const double* z, double d,
                                              double bottomOffset, double height, double width, double& correction,
                                              const m4vUniqueID& layer, int flag, int computeOnly);

  // --- copies onto other storeys and grid lines ---
  // A new wall on the target storey and grid with this wall's definition and placement, its
  // custom properties, loads and precast link.
  CZAVWall* CopyTo(CZAVBzcInfo* floor, CZAVGrid* grid) const;
  // Null with placed = 1 when the target is the wall's own line (unless a sloping wall is
  // copied). With replace, the first ordinary wall on the target line is erased and its model
  // ID reused (placed = 1); sloping walls there are never replaced.
  CZAVWall* CopyToGrid(CZAVBzcInfo* floor, CZAVGrid* grid, int replace, int copy, int& placed) const;
  // Grid editing: reversed exchanges the end values; EA and EA1 change sign for mode 4 onto a
  // straight line without reversal, or for other modes with it. The wall that carries the
  // result; null without a definition.
  CZAVWall* MoveToGrid(CZAVGrid* grid, int mode, int reversed, int copy);
  // A sloping wall on a straight grid line cut at q (p1-p2 the whole line before the cut):
  // the end of the wall at q keeps the wall's old extent through its extension. 1 when an end
  // was refitted (grid/GridPieceFits.cpp).
  int FitExtensionToGridPiece(const m4vPoint3d& p1, const m4vPoint3d& p2, const m4vPoint3d& q);

  // --- data model ---
  zavND::CZavData_Wall* ToDataModel(zavND::CZavData_Wall* data = nullptr) const;
  int FromDataModel(const zavND::CZavData_Base* data);
  // A merged project's wall: loads, definition, grid and precast indices mapped.
  int FromDataModelMapped(const zavND::CZavData_Base* data, const CadIndexRemap* map);

 private:
  m4vPoint3d ownStart_, ownEnd_, ownCentre_;  // the wall's own line, in memory only
  double ownRadius_ = 0, ownA0_ = 0, ownA1_ = 0;
  bool architectural_ = false;
  int height_ = 0;   // in memory only
  int defKind_ = 0;  // the definition's kind, cached by the drawing
  int defId_ = 0;
  int defIndex_ = -1;
  int gridId_ = 0;
  int ea_ = 0, ez_ = 0, ez1_ = 0, ez2_ = 0, ea1_ = 0, ex1_ = 0, ex2_ = 0, ez3_ = 0;
  int reserved_ = 0;
  int sloping_ = 0;
  int gridIndex_ = -1;
  int prefabIndex_ = -1;
  ZavIndexList loads_;
};
