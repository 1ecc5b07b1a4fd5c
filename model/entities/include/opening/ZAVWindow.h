// CZAVWindow (kind 21): a door or window in the wall of its grid line (or in a filler wall),
// placed along the line by a signed distance EC and at a sill elevation EZ; its size comes from
// its definition (CZAVWindowDef).
#pragma once
#include <vector>

#include <ZAVEntity.h>
#include <zavND/wall.h>

#include "opening/CarrierLine.h"

class CZAVBzcInfo;
class CZAVGrid;
class CZAVWall;
class CZAVWindowDef;
class CadIndexRemap;

class CZAVWindow : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVWindow)

 public:
  static constexpr int kIndexVersion = 101;
  static constexpr int kSideVersion = 128;
  static constexpr int kMaxStoredLoads = 1 << 20;

  CZAVWindow();
  explicit CZAVWindow(int floorID);
  // The factory's constructor: definition and grid by CAD index, their IDs looked up.
  CZAVWindow(const m4vDbBlock* floorBlock, int id, int defIndex, int gridIndex, int ec, int ez);
  CZAVWindow(const CZAVWindow& other);

  void Serialize(m4vSerializeFilter& f) override;

  int GetEC() const { return rec_.EC; }
  void SetEC(int v) { rec_.EC = v; }
  int GetEZ() const { return rec_.EZ; }
  void SetEZ(int v) { rec_.EZ = v; }
  int GetDR() const { return rec_.DR; }
  void SetDR(int v) { rec_.DR = v; }
  double GetEndExtension() const { return endExtension_; }
  void SetEndExtension(double v) { endExtension_ = v; }
  int GetFillerWallIndex() const { return static_cast<int>(rec_.FillWallidNew); }
  void SetFillerWallRef(int index) { rec_.FillWallidNew = static_cast<zavND::IdNew>(index); }
  bool IsInFillerWall() const { return rec_.FillWallidNew != zavND::kNoIdNew; }
  virtual void SetGridID(int v) { rec_.GridID = v; }
  // Definition index, EC, EZ (the grid is not touched).
  void SetPlacement(int defIndex, int ec, int ez);
  void SetPlacementByID(int defId, int ec, int ez);
  void GetPlacement(int& defId, int& gridId, int& ec, int& ez) const;
  const zavND::clsAppWindow& GetRecord() const { return rec_; }

  CZAVGrid* GetGrid() const;
  CZAVWindowDef* GetDefinition() const;
  int GetDefWidth() const;
  int GetDefHeight() const;
  // First wall listed on the grid line (live or not); null when none.
  CZAVWall* GetWall() const;

  // --- placement along the line ---
  // Distance of the centre from the line's start: EC >= 1 near edge EC from the start, EC < 0
  // far edge |EC| from the end, 0 centred (integers, truncated).
  static int CentreAlong(double length, int width, int ec);
  // Start edge from the line's start with the definition width (no whole-line rule).
  double GetStartOffset(double length) const;
  // Span along the grid line; both 0 without a live grid line or definition. Width 0 is the
  // whole line (EC ignored).
  void GetSpanOnGrid(int& start, int& end) const;
  // Real span and its plan points on the carrier line; false without one (filler-wall
  // carriers are not built yet).
  bool GetSpanPoints(double& start, double& end, double& px, double& py, double& qx, double& qy) const;
  // GetStartOffset with the length of the grid line.
  double GetStartOffsetOnGrid() const;
  // Real span along the carrier line (the points of GetSpanPoints left out).
  bool GetSpan(double& start, double& end) const;
  // A copy on another grid line of the same shape that holds the opening's start point (an
  // arc: its angles); EZ and DR of the first opening of the own line. Null when it does not fit.
  CZAVWindow* CopyToGrid(CZAVBzcInfo* floor, CZAVGrid* target) const;
  // A copy at EC on the target line, placed into the natural storeys. With replace, an opening
  // of the target line whose span overlaps the copy's is erased and its model ID reused
  // (replaced = 1); openings elsewhere on the line stay.
  CZAVWindow* PlaceCopyOnGrid(CZAVBzcInfo* floor, CZAVGrid* target, int& replaced, int replace, int ec) const;
  // Four corners in the line's vertical plane (on the line itself), by the same rule as the
  // spans; empty for an arc carrier or without a definition.
  void BuildOutline3D(double zOffset, std::vector<m4vPoint3d>& out) const;

  // --- overrides of the entity base ---
  int GetKind() const override { return 21; }
  int GetGridID() const override { return rec_.GridID; }
  int GetDefinitionNo() const override;
  int GetDefinitionID() const override { return defId_; }
  void SetDefinitionID(int v) override { defId_ = v; }
  int GetSectionKind() const override;
  void SetGridIndex(int idx) override { rec_.GrididNew = static_cast<zavND::IdNew>(idx); }
  int GetGridIndex() const override { return static_cast<int>(rec_.GrididNew); }
  void SetDefinitionIndex(int idx) override { defIndex_ = idx; }
  int GetDefinitionIndex() const override { return defIndex_; }
  void SetDefinition(int index, int defId) override {
    defIndex_ = index;
    defId_ = defId;
  }
  ZavIndexList* GetLoadList() override { return &loads_; }
  // Removes its loads; with detach it leaves its grid line, whose walls join `removed`.
  void Remove(std::vector<CZAVEntity*>* removed = nullptr, int detach = 0, int keptHost = -1) override;
  const ZavIndexList* GetLoadList() const override { return &loads_; }
  void RefreshID(CModelProject* project) override;
  int ReadFromDataMapped(const zavND::CZavData_Base* data, const void* map) override;
  void SetGrid(const m4vDbBlock* grid);

  // --- data model ---
  zavND::CZavData_Window* ToDataModel(zavND::CZavData_Window* data = nullptr) const;
  int FromDataModel(const zavND::CZavData_Base* data);

 protected:
  int defId_ = 0;
  int defIndex_ = -1;
  zavND::clsAppWindow rec_;  // its LoadList stays empty: loads_ holds the loads
  ZavIndexList loads_;
  double endExtension_ = 0.0;  // not stored
};

// The opening's outline as four 3-D points (list replaced); the same with a given z offset.
void GetOpeningOutline3D(const CZAVWindow* opening, std::vector<m4vPoint3d>& out);
void BuildOpeningOutline3D(const CZAVWindow* opening, double zOffset, std::vector<m4vPoint3d>& out);
// Model IDs of the walls of the opening's storey whose openings include it (appended). A query:
// nothing of the model is rebuilt.
void FindWallsOfOpening(int openingId, std::vector<int>& wallIds);
