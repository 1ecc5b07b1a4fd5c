// CZAVWall (kind 1): the structural wall on a grid line of a standard storey: its definition
// and grid links (model ID and CAD index), its placement values, its loads and precast link.
// Openings are not stored on the wall: they stand on the wall's grid line.
#pragma once
#include <vector>

#include <ZAVEntity.h>
#include <zavND/wall.h>

class CZAVGrid;
class CZAVWallDef;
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
  const ZavIndexList* GetLoadList() const override { return &loads_; }
  int GetPrefabIndex() const override { return prefabIndex_; }
  void SetPrefabIndex(int idx) override { prefabIndex_ = idx; }
  int IsPrefabricated() const override { return prefabIndex_ != -1 ? 1 : 0; }
  void GetEndElevations(int& first, int& second, bool = false) const override {
    first = ez1_;
    second = ez2_;
  }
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

  // --- data model ---
  zavND::CZavData_Wall* ToDataModel(zavND::CZavData_Wall* data = nullptr) const;
  int FromDataModel(const zavND::CZavData_Base* data);
  // A merged project's wall: loads, definition, grid and precast indices mapped.
  int FromDataModelMapped(const zavND::CZavData_Base* data, const CadIndexRemap* map);

 private:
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
