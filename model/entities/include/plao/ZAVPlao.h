// CZAVPlao (kind 62): a slab projecting from one grid line — where its definition is placed
// (grid line, distance along it, side, top level), the loads on it, its own dead and live
// loads ("deadld"/"liveld", 9999 = the storey's default) and a profiled-deck arrangement.
#pragma once
#include <vector>

#include <m4vGeo.h>
#include <zavND/records/plao.h>

#include <ZAVEntity.h>

class CZAVGrid;
class CZAVBzcInfo;
class CZAVPlaoDef;
class CadIndexRemap;
namespace zavND {
class CZavData_Plao;
}

class CZAVPlao : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVPlao)

 public:
  static constexpr int kDeckVersion = 34;
  static constexpr int kIndexVersion = 101;
  static constexpr int kReservedVersion = 102;
  static constexpr int kLoadsVersion = 141;
  static constexpr int kMaxStoredLoads = 1 << 20;

  CZAVPlao();
  explicit CZAVPlao(int floorID);
  CZAVPlao(int floorID, int id, int defId, int gridId, int ec, int ez, int dr);
  // Definition and grid by CAD index (their model ids looked up).
  CZAVPlao(const m4vDbBlock* floorBlock, int id, int defIndex, int gridIndex, int ec, int ez, int dr);
  CZAVPlao(const CZAVPlao& other);
  // On the storey of the block (its ID and CAD index).
  explicit CZAVPlao(const m4vDbBlock* floorBlock) : CZAVEntity(floorBlock) {}
  // The constructors by the names other code knows them under.
  static CZAVPlao* CZAVPlao_Impl() { return new CZAVPlao(); }
  static CZAVPlao* CZAVPlao_Copy(const CZAVPlao& other) { return new CZAVPlao(other); }
  static CZAVPlao* CZAVPlao_Floor(int floorID) { return new CZAVPlao(floorID); }
  static CZAVPlao* CZAVPlao_FloorBlock(const m4vDbBlock* floorBlock) { return new CZAVPlao(floorBlock); }
  static CZAVPlao* CZAVPlao_Values(int floorID, int id, int defId, int gridId, int ec, int ez, int dr) {
    return new CZAVPlao(floorID, id, defId, gridId, ec, ez, dr);
  }
  static CZAVPlao* CZAVPlao_Placed(const m4vDbBlock* floorBlock, int id, int defIndex, int gridIndex, int ec, int ez,
                                   int dr) {
    return new CZAVPlao(floorBlock, id, defIndex, gridIndex, ec, ez, dr);
  }

  int GetKind() const override { return 62; }
  void Serialize(m4vSerializeFilter& f) override;
  CString GetFloorText() const override;
  int GetDefinitionID() const override { return defId_; }
  void SetDefinitionID(int v) override { defId_ = v; }
  int GetDefinitionNo() const override;
  void SetDefinitionIndex(int idx) override { defIndex_ = idx; }
  int GetDefinitionIndex() const override { return defIndex_; }
  void SetDefinition(int index, int defId) override { defIndex_ = index, defId_ = defId; }
  int GetGridID() const override { return rec_.GridID; }
  void SetGridIndex(int idx) override { rec_.GrididNew = idx; }
  int GetGridIndex() const override { return rec_.GrididNew; }
  ZavIndexList* GetLoadList() override { return &loads_; }
  const ZavIndexList* GetLoadList() const override { return &loads_; }
  int HasLoad(int index) const override;
  int CompareWith(const CZAVEntity* other, CString* message = nullptr) const override;
  int CheckBeforeChange(int fix) override;
  void RefreshID(CModelProject* project) override;
  // Grid update: the grid line forgets the slab unless it is the grid line being removed.
  void Remove(std::vector<CZAVEntity*>* removed = nullptr, int gridUpdate = 1, int removedGrid = -1) override;
  int ReadFromData(const zavND::CZavData_Base* data) override { return ReadFromDataMapped(data, nullptr); }
  int ReadFromDataMapped(const zavND::CZavData_Base* data, const void* map) override;

  // --- placement ---
  const zavND::clsAppPlao& GetRecord() const { return rec_; }
  int GetEC() const { return rec_.EC; }
  void SetEC(int v) { rec_.EC = v; }
  int GetEZ() const { return rec_.EZ; }
  void SetEZ(int v) { rec_.EZ = v; }
  int GetDR() const { return rec_.DR; }
  void SetDR(int v) { rec_.DR = v; }
  void SetGridID(int v) { rec_.GridID = v; }
  void SetPlacement(int defId, int ec, int ez, int dr);
  void GetPlacement(int& defId, int& gridId, int& ec, int& ez, int& dr) const;
  void SetGridFromBlock(const m4vDbBlock* grid);
  CZAVGrid* GetGrid() const;
  bool SamePlacementAs(const CZAVPlao* other) const;

  // --- definition ---
  CZAVPlaoDef* GetDef() const;
  int GetPlaoKind() const;
  int GetDefWidth() const;
  int GetDefLength() const;
  // Balconies and eaves (kinds other than 0 and 2): the definition's further parameters and
  // their count; 0 (list untouched) otherwise or without definition.
  int GetDefParams(std::vector<int>& out) const;
  bool IsPrecast() const;
  // Definition thickness, or (T 0) the own thickness of the first room slab on the grid line.
  int GetThickness() const;

  // --- own loads ---
  // 9999 or a missing entry takes the storey's default; writeBack rewrites a 9999 entry.
  void GetDeadLive(double& dead, double& live, int writeBack);
  // Values within 9998..10000 leave their entry unchanged.
  void SetDeadLive(double dead, double live);
  void GetOwnDeadLive(double& dead, double& live) const;
  void SetOwnDeadLive(double dead, double live);
  int GetCivilDefenceLoad(double& value) const;

  // --- plan outline (PlaoOutline.cpp) ---
  // The plan polygon with the top's height (below the storey top) per vertex: a rectangle on a
  // straight grid line, an annular sector in chords of at most 7.5 degrees on an arc, nothing
  // for section kind 99. Writes the count; the vertices only when all three arrays are given
  // (sized by a count-only call first). False without a definition. The mode changes nothing.
  bool GetOutline(int mode, int& count, double* x, double* y, double* z) const;
  // The definition width, or the grid line's length when the width is 0.
  double GetWidthOrGridLength() const;
  // Plan centroid of the outline; false without one.
  bool GetCentroid(double& cx, double& cy) const;

  // Plan end points of a span of width w placed by EC along a straight grid line (EC +-1 flush
  // with the ends; w 0 the whole line); an arc leaves them untouched. False without grid line.
  static bool GetPlaoSpanOnGrid(const CZAVGrid* grid, int ec, int w, m4vPoint2d& start, m4vPoint2d& end);
  bool GetSpan(m4vPoint2d& start, m4vPoint2d& end) const;
  // Top and bottom of the section relative to the slab's top; 0 and 0 without definition.
  void GetVerticalExtent(int& top, int& bottom) const;

  // --- profiled deck (PlaoOutline.cpp) ---
  int GetSteelSlabDefID() const { return rec_.SteelSlabDefID; }
  void SetSteelSlabDefID(int id) { rec_.SteelSlabDefID = id; }
  int GetSteelSlabAngle() const { return rec_.SteelSlabAngle; }
  void SetSteelSlabAngle(int degrees) { rec_.SteelSlabAngle = degrees; }
  // The ribs at this deck angle run across the live grid line: the grid line's angle plus the
  // deck angle, modulo 360, lies within 5 degrees of 90 or 270.
  bool IsSteelSlabAcrossGrid(int deckAngle) const;

  // --- copies and transfers onto other grid lines (PlaoCopies.cpp) ---
  // Distance from the start of a grid line of length L to the slab's near end (0 without width).
  double GetStartOffset(double L) const;
  // A new slab on the target (no properties or loads); null with replaced 1 onto its own line.
  // With replace the target's first cantilever slab gives way.
  CZAVPlao* CopyOntoGrid(CZAVBzcInfo* floor, CZAVGrid* target, int& replaced, int replace);
  // A new slab on the target with this slab's properties and loads.
  CZAVPlao* CopyToGrid(CZAVBzcInfo* floor, CZAVGrid* target);
  // After a grid edit (operation 3, 4 turn the side): the slab now on the target, side and
  // positioning distance recomputed on the edited line p1-p2; null without definition.
  CZAVPlao* TransferToGrid(CZAVGrid* target, int operation, int reversed, const m4vPoint2d& p1,
                           const m4vPoint2d& p2);

  // --- data model ---
  zavND::CZavData_Plao* ToDataModel(zavND::CZavData_Plao* data = nullptr) const;
  int LoadFromData(const zavND::CZavData_Base* data);

  using RemovalQueue = void (*)(m4vDbBlock*);
  static void SetRemovalQueue(RemovalQueue q);

 private:
  int defId_ = 0;
  int defIndex_ = -1;
  zavND::clsAppPlao rec_;
  ZavIndexList loads_;
};

// Names of the cantilever kinds in floor texts ("阳台板" for 1) and in comparisons ("预制阳台").
CString GetPlaoKindText(int kind);
CString GetPlaoKindName(int kind);
// The grid line with that CAD index in the owner's database (the current project without one).
CZAVGrid* GetGridByIdInOwner(const vDrawDbObject* owner, int index);
// The definition with that CAD index in the owner's database (the current project without one).
CZAVPlaoDef* GetPlaoDefByIndex(const vDrawDbObject* owner, int index);
