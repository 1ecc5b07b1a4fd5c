// CZAVColumn (kind 11): a column standing on a node of a standard storey. It carries the
// data-model column record (zavND::clsAppColumn) by value, plus the model ID and CAD index of
// its section definition; the record's load list holds the attached loads.
#pragma once
#include <vector>

#include <m4vGeo.h>

#include <ZAVEntity.h>
#include <zavND/column.h>

class CZAVColumnDef;
class CZAVColCapDef;
class CZAVNode;
class CadIndexRemap;
namespace zavND {
class CZavData_Base;
}

class CZAVColumn : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVColumn)

 public:
  static constexpr unsigned kNone = 0xFFFFFFFFu;
  // First stream versions of each stored group.
  static constexpr int kCapVersion = 12;
  static constexpr int kOutlineVersion = 22;
  static constexpr int kFootVersion = 38;
  static constexpr int kIndexVersion = 101;
  static constexpr int kReservedVersion = 137;
  static constexpr int kMaxStoredPoints = 1 << 16;
  static constexpr int kMaxStoredLoads = 1 << 20;
  // Property rows of the panel.
  enum Row { kRowEX = 7, kRowEY = 8, kRowEZ = 9, kRowAG = 10, kRowCapFirst = 20000, kRowCapLast = 99999 };

  CZAVColumn();
  explicit CZAVColumn(const m4vDbBlock* floorBlock);
  // The factory's constructor: definition and node by CAD index, their model IDs looked up.
  CZAVColumn(const m4vDbBlock* floorBlock, int id, int defIndex, int nodeIndex, int ex, int ey, int ez, double ag);
  CZAVColumn(const CZAVColumn& other);

  void Serialize(m4vSerializeFilter& f) override;

  // --- placement ---
  int GetEX() const { return rec_.EX; }
  void SetEX(int v) { rec_.EX = v; }
  int GetEY() const { return rec_.EY; }
  void SetEY(int v) { rec_.EY = v; }
  int GetEZ() const { return rec_.EZ; }
  void SetEZ(int v) { rec_.EZ = v; }
  double GetAG() const { return rec_.AG; }
  void SetAG(double v) { rec_.AG = v; }
  int GetDefID() const { return defId_; }
  void SetDefID(int v) { defId_ = v; }
  void SetNodeID(int v) { rec_.NodeID = v; }
  void SetPlacement(int defId, int ex, int ey, int ez, double ag);
  void GetPlacementNoId(int& defId, int& nodeId, int& ex, int& ey, int& ez, double& ag) const;
  void GetPlacement(int& outId, int& defId, int& nodeId, int& ex, int& ey, int& ez, double& ag) const;
  void SetDrop(int v) { rec_.EZ = -v; }
  int GetDrop() const { return -rec_.EZ; }
  // Adds degrees; one turn added below 0 or taken off above 360.
  void Rotate(double delta);
  // Spatial columns (node on no storey): the node's elevation offset less EZ; else 0.
  int GetTopDrop() const;
  void SetBottomFromNode(int value);
  // -1 removes the cap; the model ID follows from the index (0 when none).
  void SetCapDef(int capIndex);
  int GetCapDefIndex() const { return static_cast<int>(rec_.CapDefidNew); }
  int GetCapDefID() const { return rec_.CapDefID; }
  // -1 removes the foot; the model ID follows from the index (0 when none).
  void SetFootDef(int footIndex);
  // The column's loads removed and re-created from the load records a data-model element lists.
  void RebuildLoadsFromData(const zavND::CZavData_Base* data);
  int GetNodeIndex() const { return static_cast<int>(rec_.NodeidNew); }
  const zavND::clsAppColumn& GetRecord() const { return rec_; }
  zavND::clsAppColumn& GetRecordRef() { return rec_; }

  CZAVNode* GetNode() const;
  // The four corners of the rectangular footprint about the column's centre (node plus the
  // eccentricities turned by AG), counter-clockwise from (-b/2, -h/2) in the local axes; false
  // without node or section definition.
  bool GetCorners(double xs[4], double ys[4]) const;
  CZAVColumnDef* GetSectionDef() const;
  CZAVColCapDef* GetCapDef() const;
  // --- cap (ColumnCap.cpp) ---
  // Centre of the footprint; false without node or section definition.
  bool GetCentre(double& x, double& y) const;
  // Length and width of the cap definition; 0 and 0 without a cap (or a drop panel only).
  void GetCapSize(double& length, double& width) const;
  // The cap's plan rectangle about the centre along the column's axes; empty without a cap.
  std::vector<m4vPoint2d> GetCapOutline() const;
  // Fitting the cap to a room outline is not available yet: logs so and answers 0.
  int FitCapToOutline(int count, const double* x, const double* y);
  int GetDefNo() const { return GetDefinitionNo(); }
  int GetDefShape() const { return GetSectionKind(); }
  int GetDefMaterial() const { return GetMaterial(); }

  // --- property panel values ---
  // EY as shown: shapes 28 and 29 measure it from the web ((H -+ F) / 2 off).
  int GetDisplayedEY() const;
  void SetDisplayedEY(int v);
  // Row value: type 3 (int) or 5 (real); false when the column has no value for the row.
  bool GetRowValue(int row, int& type, int& i, double& r) const;
  // Rows 7 to 10 (loads refreshed); false for other rows.
  bool ChangeRowValue(int row, double value);
  // Cap rows (20000 + position) move the column to a found or new cap definition with the
  // edited values; the shared definition is never changed. Answers the rows applied.
  int ChangeCapRows(const std::vector<int>& rows, const std::vector<int>& values);
  CString GetRecordText() const;

  // --- overrides of the entity base ---
  int GetKind() const override { return 11; }
  int GetNodeID() const override { return rec_.NodeID; }
  int GetDefinitionNo() const override;
  int GetDefinitionID() const override { return defId_; }
  void SetDefinitionID(int v) override { defId_ = v; }
  int GetSectionKind() const override;
  int GetMaterial() const override;
  void SetNodeIndex(int idx) override { rec_.NodeidNew = static_cast<unsigned>(idx); }
  void SetDefinitionIndex(int idx) override { defIndex_ = static_cast<unsigned>(idx); }
  int GetDefinitionIndex() const override { return static_cast<int>(defIndex_); }
  void SetDefinition(int index, int defId) override;
  ZavIndexList* GetLoadList() override { return &loads_; }
  // Removes its loads and its precast part; with detach it leaves its node's list.
  void Remove(std::vector<CZAVEntity*>* removed = nullptr, int detach = 0, int keptHost = -1) override;
  const ZavIndexList* GetLoadList() const override { return &loads_; }
  int GetStrengtheningIndex() const override { return static_cast<int>(rec_.JGidNew); }
  void SetStrengtheningIndex(int idx) override { rec_.JGidNew = static_cast<unsigned>(idx); }
  int GetPrefabIndex() const override { return static_cast<int>(rec_.YZGJidNew); }
  void SetPrefabIndex(int idx) override { rec_.YZGJidNew = static_cast<unsigned>(idx); }
  int IsPrefabricated() const override { return rec_.YZGJidNew != kNone ? 1 : 0; }
  // Property panel: placement rows 7 to 10, the definition rows, cap rows 20000 + position.
  int GetPropertiesArray(zavpanel::PropertyRows& rows) override;
  void GetDefinitionProperties(zavpanel::PropertyRows& rows) override;
  int GetPropertyValue(int code, VARIANT& value) override;
  int ChangePropertyValue(int code, const VARIANT& value) override;
  int ChangeTeamPropertyValues(int count, const int* codes, const VARIANT* values) override;
  int ShowTip(CString& out) override;
  int ReadFromData(const zavND::CZavData_Base* data) override { return ReadDataModel(data); }
  // map: a CadIndexRemap (null = no merge).
  int ReadFromDataMapped(const zavND::CZavData_Base* data, const void* map) override;

  // --- data model ---
  zavND::CZavData_Column* ToDataModel(zavND::CZavData_Column* data = nullptr) const;
  int ReadDataModel(const zavND::CZavData_Base* data);
  // The placement record of a data-model column (its load list stays the column's).
  void AssignRecordFromData(const zavND::CZavData_Base* data);
  // Reads a merged project's column with every CAD index mapped; 0 for another object.
  int FromDataModel(const zavND::CZavData_Base* data, const CadIndexRemap* map);

  // --- change requests left by other modules ---
  // Mode 0: "CHG_SECT", "CHG_AG"; mode 1: "MPC_COL". changed becomes 1 when one was met.
  static void ApplyChangeRequests(CZAVColumn* column, int& changed, int mode);
  // Photovoltaic marks: 0 "PVColmKind", 1 "PVColmLoc".
  static void SetPVMark(CZAVColumn* column, int index, int value);
  static int GetPVMark(const CZAVColumn* column, int index);
  static void SetSpColmTop(CZAVColumn* column, double value);
  static void SetSpColmBottom(CZAVColumn* column, double value);
  // Column length for the precast split: storey height less EZ (0 without a storey).
  int GetAxisLength() const;

 private:
  zavND::clsAppColumn rec_;  // its LoadList stays empty: loads_ holds the loads
  unsigned defIndex_ = kNone;
  int defId_ = 0;
  ZavIndexList loads_;
};

// Precast components of columns ("MPC_COL"): the component entity lives elsewhere; its
// creator, value update and removal are handed in. Without them the request stays.
struct PrecastComponentService {
  // New registered component (kind 2) on the column with the two values; its CAD index or -1.
  int (*create)(CZAVColumn* host, const std::vector<int>& values) = nullptr;
  void (*setValues)(int componentIndex, const std::vector<int>& values) = nullptr;
  void (*destroy)(int componentIndex) = nullptr;
};
void SetPrecastComponentService(const PrecastComponentService& service);
