// CZAVBeam (kind 12): a beam laid on a grid line of a standard storey. It carries the
// data-model beam record (zavND::clsAppBeam) by value, so the copy to and from the data
// model is a copy of one record, plus the CAD index and model ID of its section definition.
// References (grid, strengthening, precast part, haunch definitions, loads) are CAD indices.
#pragma once
#include <vector>

#include <zavND/records/line.h>

#include <ZAVEntity.h>

class CZAVGrid;
class CZAVBzcInfo;
class CZAVColumnDef;
class CZAVBeamDef;
class CZAVBeamYDef;
namespace zavND {
class CZavData_Beam;
class CZavData_Base;
}  // namespace zavND

// Maps an old CAD index to its new one during a project merge; false when it has none.
class CadIndexRemap {
 public:
  virtual ~CadIndexRemap() = default;
  virtual bool GetNewId(unsigned oldIndex, unsigned& newIndex) const = 0;
};

class CZAVBeam : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CZAVBeam)

 public:
  static constexpr unsigned kNone = 0xFFFFFFFFu;
  static constexpr int kOffsetLimit = 100000;
  static constexpr int kMaxStoredLoads = 1 << 20;
  // First stream versions with the index block and with the haunch indices.
  static constexpr int kIndexVersion = 101;
  static constexpr int kHaunchVersion = 121;

  CZAVBeam();
  explicit CZAVBeam(int floorID);
  CZAVBeam(int floorID, int id, int defId, int gridId, int ea, int ez1, int ez2, double ag);
  // On a standard storey: definition and grid given by CAD index, their model IDs looked up
  // (-1 when the block is missing).
  CZAVBeam(const m4vDbBlock* floorBlock, int id, int defIndex, int gridIndex, int ea, int ez1, int ez2, double ag);
  CZAVBeam(const CZAVBeam& other);

  // --- framework ---
  void Serialize(m4vSerializeFilter& f) override;
  // Rebuilds the meshes: the library-section body for kinds 26, 303, 304, else BuildMesh.
  void ReDraw() override;

  // --- drawing (BeamMesh.cpp) ---
  // Axis, body by section kind and inner section, in the beam's block.
  virtual void BuildMesh();
  // Body of the precast part, in the precast part's block.
  virtual void BuildPrecastMesh();
  virtual void BuildSectionLibraryMesh();
  // Haunch solids of a straight beam between the body's ends (z as the body left them).
  void BuildHaunchSolids(double x1, double y1, double z1, double x2, double y2, double z2, int B, int H,
                         const m4vUniqueID& layer);
  // A section extruded along an arc in straight pieces (GlobalVariable::s_intCountofArcSegMent
  // per turn), z rising linearly from z1 to z2.
  void AppendArcSegments(int count, const double* xs, const double* ys, double cx, double cy, double z1,
                         double startDeg, double endDeg, double z2, double radius, const m4vUniqueID& layer);

  // --- placement ---
  int GetOffset() const { return rec_.EA; }
  // Values beyond +-100000 are stored as 0.
  void SetOffset(int ea) { rec_.EA = (ea < -kOffsetLimit || ea > kOffsetLimit) ? 0 : ea; }
  int GetElevation1() const { return rec_.EZ1; }
  void SetElevation1(int v) { rec_.EZ1 = v; }
  int GetElevation2() const { return rec_.EZ2; }
  void SetElevation2(int v) { rec_.EZ2 = v; }
  double GetRotation() const { return rec_.AG; }
  void SetRotation(double v) { rec_.AG = v; }
  void GetPlacement(int& defId, int& gridId, int& ea, int& ez1, int& ez2, double& ag) const;
  void GetPlacementWithID(int& outId, int& defId, int& gridId, int& ea, int& ez1, int& ez2, double& ag) const;
  void GetPlacementByIndex(int& defIndex, int& gridIndex, int& ea, int& ez1, int& ez2, double& ag) const;
  void SetPlacement(int defId, int ea, int ez1, int ez2, double ag);
  void SetPlacementValues(int ea, int ez1, int ez2, double ag);
  const zavND::clsAppBeam& GetRecord() const { return rec_; }

  // Section sizes along the member's local x and y; 0 without a definition.
  int GetSectionWidth() const;
  int GetSectionHeight() const;
  CZAVColumnDef* GetDef() const;
  // The beam definition at the definition index in the given database (null: the current project).
  CZAVBeamDef* GetBeamDef(m4vDataBase* db) const;

  // Length in mm; 0 when the grid or a node is missing.
  int GetLength(double& length) const;
  // End points in model coordinates; 0 when the definition is not live or a node is missing.
  int GetEndCoordinates(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) const;
  // Grid length less half the support widths at both ends.
  double GetClearSpan() const;
  void ReverseEnds();

  // Item 22 of the "SpBeam" vector property, rounded; 0 when absent or not a vector.
  int GetSpaceMemberProperty() const;
  // Writes one item of "SpBeam" when the vector exists and is long enough.
  void SetSpBeamItem(int item, double value);
  // Photovoltaic-support beams: selector 0 "PVBeamKind", 1 "PVBeamLoc" (integers, inherited).
  void SetPvBeamProperty(int selector, int value);
  int GetPvBeamProperty(int selector) const;

  // --- overrides of the entity base ---
  void Update(int flags = 0) override;
  void UpdateLoads() override;
  int GetDefinitionNo() const override;
  int GetDefinitionID() const override { return defId_; }
  void SetDefinitionID(int v) override { defId_ = v; }
  int GetKind() const override { return 12; }
  int GetGridID() const override { return rec_.GridID; }
  int GetSectionKind() const override;
  int GetMaterial() const override;
  void Remove(std::vector<CZAVEntity*>* removed = nullptr, int detach = 0, int keptHost = -1) override;
  int IsPrefabricated() const override { return rec_.YZGJidNew != kNone ? 1 : 0; }
  void SetGridIndex(int idx) override { rec_.GrididNew = static_cast<unsigned>(idx); }
  int GetGridIndex() const override { return static_cast<int>(rec_.GrididNew); }
  void SetDefinitionIndex(int idx) override { defIndex_ = static_cast<unsigned>(idx); }
  int GetDefinitionIndex() const override { return static_cast<int>(defIndex_); }
  void SetDefinition(int index, int defId) override;
  ZavIndexList* GetLoadList() override { return &loads_; }
  const ZavIndexList* GetLoadList() const override { return &loads_; }
  void GetEndElevations(int& first, int& second, bool withNodes = false) const override;
  void SetEndElevations(int first, int second) override;
  int GetStrengtheningIndex() const override { return static_cast<int>(rec_.JGidNew); }
  void SetStrengtheningIndex(int idx) override { rec_.JGidNew = static_cast<unsigned>(idx); }
  int GetPrefabIndex() const override { return static_cast<int>(rec_.YZGJidNew); }
  void SetPrefabIndex(int idx) override { rec_.YZGJidNew = static_cast<unsigned>(idx); }
  int HasLoad(int index) const override;
  int CheckBeforeChange(int repair) override;
  void RefreshID(CModelProject* project) override;
  int ReadFromData(const zavND::CZavData_Base* data) override;
  // map: a CadIndexRemap (null = no merge).
  int ReadFromDataMapped(const zavND::CZavData_Base* data, const void* map) override;

  // --- panel rows, tooltips, labels, comparison (BeamTexts.cpp) ---
  int GetPropertiesArray(zavpanel::PropertyRows& rows) override;
  int GetPropertyValue(int code, VARIANT& value) override;
  int ChangePropertyValue(int code, const VARIANT& value) override;
  CString GetFloorText() const override;
  int ShowTip(CString& out) override;
  CString GetPlacementTipText() const;
  // Labels of the end conditions and special parameters (items of "SpBeam"), 0 to 25.
  static CString GetEndLabel(int item);
  // One line per difference; 1 when there is none.
  int CompareWithSecondProject(const CZAVBeam* other, std::vector<CString>& lines) const;
  int IsSamePlacement(const CZAVBeam* other) const;
  // Plan length of the grid (arc length on an arc); 0 without grid or nodes.
  double GetGridLength() const;

  // --- change requests, copies, placement on other grids (BeamChanges.cpp) ---
  // Consumes the change requests left as custom properties: selector 0 "CHG_SECT" (rectangle
  // or circle), "CHG_EA", "CHG_EZ1", "CHG_EZ2"; any other selector "MPC_BEM". Requests with
  // values outside sane bounds stay on the beam (logged). changed: set to 1 on the first change.
  void ApplyChangeKeys(int& changed, int selector);
  // A new beam on the grid of another storey with this beam's definition, placement, custom
  // properties, loads and precast information.
  CZAVBeam* CopyToFloor(CZAVBzcInfo* storey, CZAVGrid* grid) const;
  // The beam that carries this beam's placement on the target grid (itself when it lies there).
  CZAVBeam* PlaceOnGrid(CZAVGrid* grid, int mode, int reverse, const m4vPoint2d& p1, const m4vPoint2d& p2,
                        const m4vPoint2d& p3, const m4vPoint2d& p4);
  CZAVBeam* PlaceOnGridOrUpdate(CZAVBzcInfo* storey, CZAVGrid* grid, int& existing, int search);
  // Tapered kinds 21 to 23: end heights refitted from the source piece p1-p2 to the target p3-p4.
  static void RefitTaperedDefinition(CZAVColumnDef* def, const m4vPoint2d& p1, const m4vPoint2d& p2,
                                     const m4vPoint2d& p3, const m4vPoint2d& p4);
  struct LoadEndValue {
    double loadCase = 0, end1 = 0, end2 = 0;
  };
  // The loads' end values summed per case, at most capacity records; answers the count.
  int GetLoadEndValues(int& count, LoadEndValue* out, int capacity) const;

  // --- the beam's own operations ---
  virtual void SetGridID(int gridId) { rec_.GridID = gridId; }
  // Takes the grid index and grid ID from a grid block (the beam's link to its grid).
  void CopyDefLinkFrom(const CZAVEntity* grid);
  virtual void GetHaunchIds(unsigned out[4]) const;
  void SetHaunchId(int pos, unsigned index);

  // --- haunches (BeamHaunches.cpp): positions 0, 1 vertical at ends 1, 2; 2, 3 horizontal ---
  // The haunch index of a position; -1 for none or a position outside 0 to 3.
  int GetHaunchId(int pos) const;
  void SetHaunchIds(const unsigned ids[4]);
  // A position outside 0 to 3 is ignored.
  void SetHaunchIdAt(int index, int pos);
  int HasHaunch() const;
  // The definition at a position (own table, else the current project); null for none.
  CZAVBeamYDef* GetHaunchDef(int pos) const;
  // Refused (0) for a bad position, a missing definition or one of the other kind.
  int SetHaunch(int pos, int defIndex, int automatic);
  // -1 clears every position and keeps the automatic mark; 0 to 3 clears one and the mark.
  void ClearHaunch(int pos);
  int IsHaunchAuto() const;
  // The eight values of the definition (value 5 is 0 for an automatic haunch); empty for none.
  void GetHaunchParams(int pos, std::vector<double>& out) const;
  // Positions whose index and older vector property disagree; repair clears them.
  int CheckHaunches(int repair);
  // After a definition changed its kind: it moves to the matching position at the same end.
  void ReassignHaunchDefinition(int defIndex);
  // The grid by grid index in the beam's own database (the current project without one).
  virtual CZAVGrid* GetGrid() const;
  // Count and member IDs of a live precast part; 0 otherwise.
  virtual int GetPrecastMemberIds(int& count, std::vector<int>& ids) const;
  // Mode 2: takes the grid's index and ID and enters the beam in the grid's member list.
  virtual void SetGrid(int mode, CZAVGrid* grid);
  virtual void RemoveLoadID(int index);

  // Names outside callers use.
  int GetDefNo() const { return GetDefinitionNo(); }
  int GetDefID() const { return GetDefinitionID(); }
  void SetDefID(int v) { SetDefinitionID(v); }
  int GetDefIndex() const { return GetDefinitionIndex(); }
  void SetDefIndex(int idx) { SetDefinitionIndex(idx); }
  int FindLoad(int index) const { return HasLoad(index); }
  void SetDef(int index, int defId) { SetDefinition(index, defId); }
  void AddLoadID(int index, bool onlyIfAbsent = true) { AddLoadIndex(index, onlyIfAbsent); }
  int IsYZGJ() const { return IsPrefabricated(); }
  int FromData(const zavND::CZavData_Base* data, const CadIndexRemap* map = nullptr) {
    return ReadFromDataMapped(data, map);
  }

  // --- copies to and from the data model ---
  // A created object belongs to the caller.
  static zavND::CZavData_Beam* ToData(const CZAVBeam* beam, zavND::CZavData_Beam* data = nullptr);
  // A new beam (not in a database) from a data-model beam; null for another kind of object.
  static CZAVBeam* CreateFromData(const zavND::CZavData_Base* data);
  static int ApplyData(CZAVBeam* beam, const zavND::CZavData_Base* data, const CadIndexRemap* map);

  // First live member of the grid of the beam's kind whose level band overlaps the beam's.
  static CZAVBeam* FindBeamAtSameLevel(const CZAVBeam* beam, const CZAVGrid* grid);
  // Copies every custom property whose name contains "beamjy".
  static void CopyHaunchProperties(CZAVBeam* to, const CZAVEntity* from);

  // Faulty beams found by CheckBeforeChange go here (the model repair sets it); without a
  // queue they stay where they are.
  using RemovalQueue = void (*)(m4vDbBlock*);
  static void SetRemovalQueue(RemovalQueue q);

 protected:
  // The truss member-property colour; false when the build ends without the base redraw.
  bool ApplyTrussColour();
  // A "CHG_SECT" vector: 1 when the definition was found or made and set.
  int ApplySectionChange(const std::vector<double>& v);
  // Hands the beam to the model repair's removal queue (nothing without one).
  void QueueRepair();
  zavND::clsAppBeam rec_;  // its LoadList stays empty: loads_ holds the loads
  unsigned defIndex_ = kNone;
  int defId_ = 0;
  ZavIndexList loads_;
};

// Outline changes of library sections drawn on beams: mirrored about the x axis; turned by
// 270 degrees.
void FlipOutlineAboutX(std::vector<std::vector<struct SSCS_Coord>>& loops);
void RotateOutlineThreeQuarters(std::vector<std::vector<struct SSCS_Coord>>& loops);

// The definition material value of any block through its virtual operation; 0 for others.
int GetDefMaterial(const m4vDbBlock* block);

// What the clear span needs from the members at a node, set by the column and wall entities
// when they exist. Column: rotation in degrees and section sizes along local x and y; false
// when the entity is not a column. Wall: the support width of the walls at a node for a beam of
// the given section height.
struct BeamSupportReaders {
  bool (*column)(const CZAVEntity* column, double& angle, int& sizeX, int& sizeY) = nullptr;
  double (*walls)(const CZAVEntity* node, int beamHeight) = nullptr;
  // Thickness of a wall's definition; 0 without one.
  int (*wallThickness)(const CZAVEntity* wall) = nullptr;
  // The four plan corners of a column's footprint, in order; false when not a column.
  bool (*columnCorners)(const CZAVEntity* column, m4vPoint2d out[4]) = nullptr;
};
void SetBeamSupportReaders(const BeamSupportReaders& r);
// The wall's definition thickness through the reader; 0 without a reader or definition.
int WallThickness(const CZAVEntity* wall);
// The column's footprint corners through the reader; false without one.
bool ColumnCorners(const CZAVEntity* column, m4vPoint2d out[4]);

// Support width of a column for a grid direction: the size along local x when the angle
// between them, rounded to whole degrees and brought into [0, 180), is at most 44 or at least
// 136, else along local y.
int ColumnSupportWidth(double columnAngle, double gridAngle, int sizeX, int sizeY);
