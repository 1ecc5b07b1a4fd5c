// CZAVEntity: the base of every model entity (members, definitions, storeys, project
// information). Each entity is a block of the CAD database and mirrors one object of the
// building data model.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include <cadfw.h>
#include <zavND/property.h>

#include "base/EntityRx.h"
#include "base/GeometryRecord.h"
#include "base/PropertyPanel.h"

class CModelProject;
class CZAVBzcInfo;
class CZAVZrcInfo;
class CZAVInsert;
class m4vFilterView;
namespace zavND {
class CZavData_Base;
}

// Lists of CAD indices (loads, extra links) kept by member entities.
using ZavIndexList = std::vector<int>;

class CZAVEntity : public m4vDbBlockMesh {
  ZAV_ENTITY_DECLARE(CZAVEntity)

 public:
  // Longest name carried by the stored form.
  static constexpr int kMaxNameLength = 255;
  // Upper bounds for counts read from a model file: beyond them the stream is damaged.
  static constexpr int kMaxStoredProperties = 100000;
  static constexpr int kMaxStoredVector = 1 << 24;

  CZAVEntity();
  explicit CZAVEntity(int floorID);
  CZAVEntity(int floorID, int id);
  // On a standard-floor block (null = no floor).
  explicit CZAVEntity(const m4vDbBlock* floorBlock);
  // Copy through memory.
  CZAVEntity(const CZAVEntity& other);
  ~CZAVEntity() override;

  // Framework operations.
  void copyFrom(const vDrawRxObject* other) override;
  void Serialize(m4vSerializeFilter& filter) override;
  void Serialize_basic(m4vSerializeFilter& filter) override;
  int OpenforWrite(bool write = true, bool notify = true) override;
  int Close() override;

  // A detached copy: the caller owns it (reference count 0).
  virtual CZAVEntity* Duplicate() const;
  CZAVEntity* CloneTyped() const { return Duplicate(); }
  CZAVEntity* Assign(const CZAVEntity* other);

  static bool IsBlockOpenForWrite(const m4vDbBlock* b) { return b && (b->GetState() & kDbOpenForWrite); }
  static bool IsBlockErased(const m4vDbBlock* b) { return b && (b->GetState() & kDbErased); }

  // --- the entity's own virtual operations ---
  virtual void Update(int flags = 0);
  virtual void UpdateLoads();
  virtual int GetDefinitionNo() const { return 0; }
  virtual int GetDefinitionID() const { return 0; }
  virtual void SetDefinitionID(int) {}
  virtual int GetID() const { return id; }
  virtual void SetID(int newId) { id = newId; }
  // The kind code; classes without their own code report "GetKind" and answer 0.
  virtual int GetKind() const;
  virtual int GetGridID() const { return 0; }
  virtual int GetNodeID() const { return 0; }
  virtual int GetSectionKind() const { return 0; }
  virtual int GetMaterial() const { return 0; }
  virtual void SetMaterial(int) {}
  virtual void SetSectionParams(int, const double*) {}
  virtual void GetSectionParams(int& count, double*) const { count = 0; }
  virtual void AppendTipText(CString&) const {}
  virtual CString GetFloorText() const;
  virtual void Destroy();
  // Erases the entity unless it is erased already; members first drop their links.
  virtual void Remove(std::vector<CZAVEntity*>* removed = nullptr, int detach = 0, int keptHost = -1);
  virtual void SetName(const CString& n);
  virtual CString GetName() const { return name; }
  virtual CString GetDisplayName() const;
  virtual int IsPrefabricated() const { return 0; }
  virtual int CompareWith(const CZAVEntity* other, CString* message = nullptr) const;
  virtual void ReservedHook(int) {}
  virtual bool HasNoFloor() const { return floorID == -1; }
  virtual void SetNodeIndex(int) {}
  virtual void SetGridIndex(int) {}
  virtual int GetGridIndex() const { return -1; }
  virtual void SetDefinitionIndex(int) {}
  virtual int GetDefinitionIndex() const { return -1; }
  virtual bool HasDefinition() const;
  virtual void SetDefinition(int index, int defId);
  // Load links (CAD indices of load entities); classes without loads answer null.
  virtual void AddLoadIndex(int index, bool onlyIfAbsent = true);
  virtual ZavIndexList* GetLoadList() { return nullptr; }
  virtual const ZavIndexList* GetLoadList() const { return nullptr; }
  virtual ZavIndexList* GetExtraList() { return nullptr; }
  virtual int GetSaveNo() const;
  virtual void SetFloorIndex(int index) { floorIndex = index; }
  virtual CString GetSpecialParamName(int) const { return CString(); }
  virtual void GetEndElevations(int& first, int& second, bool withNodes = false) const;
  virtual void SetEndElevations(int, int) {}
  virtual int GetStrengtheningIndex() const { return -1; }
  virtual void SetStrengtheningIndex(int) {}
  virtual void ClearStrengtheningIndex() { SetStrengtheningIndex(-1); }
  virtual int GetPrefabIndex() const { return -1; }
  virtual void SetPrefabIndex(int) {}
  virtual int GetNo() const;
  virtual std::uint16_t GetSecondSaveNo() const;
  virtual bool HasSecondSaveNo() const { return GetSecondSaveNo() != 0xFFFF; }
  virtual CString GetSectionText(int) const { return CString(); }
  virtual std::vector<int> GetSectionParamList() const { return {}; }
  virtual void SetSectionParamList(int, const std::vector<int>&) {}
  virtual void AssignToFloor(const m4vDbBlock* floorBlock);
  virtual int GetCompareNote(CString& out) const;
  // The entity's note text (1 when it has one), as the tooltips show it.
  int GetNoteText(CString& out) const { return GetCompareNote(out); }
  virtual void CopyDefinitionLink(const CZAVEntity*) {}
  virtual int HasLoad(int) const { return 0; }
  // True when the entity carries an integer property "support".
  virtual bool IsSupport() const;
  // The custom properties become an exact copy of the source's (beams add their haunches).
  virtual void CopyCustomProperties(const CZAVEntity* source);
  virtual int CheckStrengthening(int) { return 1; }
  virtual int CheckBeforeChange(int) { return 1; }
  virtual void SetTag(std::intptr_t value) { tag = value; }
  virtual std::intptr_t GetTag() const { return tag; }
  // Model ID from the block with this entity's CAD index (project null = own database).
  virtual void RefreshID(CModelProject* project);
  virtual void FillExtraValues(zavgeo::GeometryRecord&) const {}
  virtual int ReadFromData(const zavND::CZavData_Base*) { return 0; }
  virtual int ReadFromDataMapped(const zavND::CZavData_Base* data, const void*) { return ReadFromData(data); }

  // --- property panel (rows 1, 2, 21, 22, 23, 52, 53, 60, 10000+i, 100000+i; load module
  //     n*10000+r) ---
  virtual int GetPropertiesArray(zavpanel::PropertyRows& rows);
  virtual void GetDefinitionProperties(zavpanel::PropertyRows& rows);
  // The current definition (the panel's choice while one is pending): CAD index, parameter
  // names and values, section shape. Answers the parameter count.
  virtual int GetCurrentDefinitionParams(int& count, std::vector<CString>& names, std::vector<int>& values,
                                         int& sectionShape, int& definitionIndex);
  virtual void GetCustomPropertyRows(zavpanel::PropertyRows& rows);
  virtual int GetPropertyValue(int code, VARIANT& value);
  virtual int GetInformofPropertyItemCtrl(int code, zavpanel::ChoiceItems& items);
  virtual int ChangePropertyValue(int code, const VARIANT& value);
  virtual int ChangeTeamPropertyValues(int count, const int* codes, const VARIANT* values);
  // The tooltip: class lines, load summary, comparison note. Answers 1 when there is text.
  virtual int ShowTip(CString& out);

  // --- mesh helpers (sub-entities of the block; layer = the drawing layer's id) ---
  virtual vDrawDbEntity* AppendLine(double x1, double y1, double z1, double x2, double y2, double z2,
                                    const m4vUniqueID& layer);
  virtual vDrawDbEntity* AppendLine2d(double x1, double y1, double x2, double y2, const m4vUniqueID& layer);
  virtual vDrawDbEntity* AppendArc(double cx, double cy, double cz, double radius, double startDeg, double endDeg,
                                   const m4vUniqueID& layer);
  virtual vDrawDbEntity* AppendArc2d(double cx, double cy, double radius, double startDeg, double endDeg,
                                     const m4vUniqueID& layer);
  virtual vDrawDbEntity* AppendCircle(double cx, double cy, double cz, double radius, const m4vUniqueID& layer);
  // The 3-D line and the arc about +z by the names the load drawers use.
  vDrawDbEntity* AppendLine3d(double x1, double y1, double z1, double x2, double y2, double z2,
                              const m4vUniqueID& layer) {
    return AppendLine(x1, y1, z1, x2, y2, z2, layer);
  }
  vDrawDbEntity* AppendArc3d(double cx, double cy, double cz, double radius, double startDeg, double endDeg,
                             const m4vUniqueID& layer) {
    return AppendArc(cx, cy, cz, radius, startDeg, endDeg, layer);
  }
  virtual vDrawDbEntity* AppendFullCircle(double cx, double cy, double cz, double radius, const m4vUniqueID& layer);
  // A profile extruded from one point to another; a profile extruded straight up is mirrored in
  // x about its first point, in place.
  virtual vDrawDbEntity* AppendExtrusion(int count, double* xs, double* ys, double fx, double fy, double fz, double tx,
                                         double ty, double tz, int flag, const m4vUniqueID& layer);

  // --- references (the block's live inserts) ---
  virtual int SetReferencesState(unsigned flag, int value);
  virtual int SelectReferences(int mode);
  virtual int HighlightReferences(int on);
  virtual int GetReferenceStateOnFloor(unsigned flag, int zrcIndex) const;
  virtual int AnyReferenceState(unsigned flag) const;
  virtual void RecordChanged();
  // The over-limit colouring of the sub-entities (the base's part of the redraw).
  void ReDraw() override;
  void SetReferencesVisible(bool visible);
  // Live references that are CZAVInsert.
  std::vector<CZAVInsert*> GetReferences() const;
  // The live references on a natural storey (appended to out when given); the first or null.
  CZAVInsert* CollectReferencesOnFloor(int zrcIndex, std::vector<CZAVInsert*>* out) const;
  void SetReferenceVisibleOnFloor(int zrcIndex, bool visible);
  // Every live reference on the natural storey (all for -1) is selected.
  void SelectReferencesOnFloor(int zrcIndex);
  // The first live reference with that natural-storey key; any for key 0.
  CZAVInsert* FindReference(int zrcKey) const;
  // 1 when no two live references lie on one natural storey; repair erases the repeats.
  int CheckReferencesUnique(bool repair);
  // Shown references take the colour; the block's sub-entities show it (colour by block).
  void SetReferencesColor(COLORREF colour);
  // The material of the colour (found or made) and the colour on every live reference.
  m4vUniqueID SetEntityMaterialColor(COLORREF colour);
  void ResetReferenceColors();
  void ColourSubEntitiesByBlock();
  // The text property "Overrun"; empty without one.
  CString GetOverrunText() const;
  // Draws the block through every live reference's placement into a view; answers the count.
  virtual void DrawTransformed(m4vFilterView* view, int colour, int material);
  virtual int DrawReferences(m4vFilterView* view, int colour, int material);

  // --- loads and prefabricated-component links ---
  virtual void CollectLoads(std::vector<CZAVEntity*>& out, CModelProject* project) const;
  virtual void RemoveLoadIndex(int index);
  virtual void AddLoadIndexIfAbsent(int index);
  virtual int CopyLoadList(const CZAVEntity* source);
  virtual void DeleteLoads();
  virtual void RemoveSkinLoad(int caseReference);
  virtual void CopyLoadFrom(const CZAVEntity* source, CZAVEntity* load, const int choice[4]);
  virtual void CopyLoadsFiltered(const CZAVEntity* source, const int choice[2]);
  virtual void CopyLoads(const CZAVEntity* source, bool clearFirst, bool showCopies, bool allSegments);
  // A cut member's loads that fall on piece i (lengths in m along the member of length L) as
  // new loads on target; a target that is this member keeps only its own share.
  void DistributeLoadsToPiece(double L, const std::vector<double>& lengths, int i, CZAVEntity* target,
                              int reversed, int operation);
  // As CopyLoads with the load list of a data-model placed element as the source.
  void CopyLoadsFromData(const zavND::CZavData_Base* data, bool clearFirst, bool showCopies, bool allSegments);
  // "荷载数量:%d\n" and the shown loads' tooltips; out unchanged when no load is shown.
  void GetLoadTipText(CString& out) const;
  virtual void AssignPrefab(int componentIndex);
  virtual void CopyPrefabFrom(const CZAVEntity* source);
  virtual void CopyPrefabFromData(const zavND::CZavData_Base* data);
  // Appends to a given list of this entity (opened for write); skipped when present and onlyIfAbsent.
  void AddLoadIndexToList(ZavIndexList& list, int index, bool onlyIfAbsent);
  // Removes every load of a block's list (loads removed without detaching) and empties the list.
  static void DeleteBlockLoads(CZAVEntity* block);
  // 1 when every index of the list names a live load; with repair the others are dropped.
  int ValidateLoadList(ZavIndexList& list, bool repair);

  // --- comparison with a second project ---
  virtual int CompareSpecialParams(const CZAVEntity* other, CString& message) const;
  virtual int ListSpecialParamDiffs(const CZAVEntity* other, std::vector<CString>& messages) const;

  // --- kind dispatch and geometry exchange ---
  virtual int GetSectionShapeCode() const;
  virtual void DescribeMeshes(std::vector<zavgeo::GeometryRecord>& records) const;
  virtual void AddLoadSummaries(zavgeo::GeometryRecord& record) const;

  // --- definitions (the definition classes fill these) ---
  // Integer parameter list: the count, the values copied when values is given.
  virtual void GetParamList(int& n, int* values) const {
    (void)values;
    n = 0;
  }
  virtual CString GetDescription() const { return CString(); }
  // 1 when sound; with collect a faulty definition is queued for the repair.
  virtual int CheckIntegrity(int collect) {
    (void)collect;
    return 1;
  }

  // Architectural definition block by CAD index (own database, else the current project).
  CZAVEntity* GetArchiDefByIndex(int index) const;

  // --- identity ---
  int GetFloorID() const { return floorID; }
  void SetFloorID(int f) { floorID = f; }
  int GetFloorIndex() const { return floorIndex; }
  void SetIdentity(int newId, const m4vDbBlock* floorBlock);
  CZAVBzcInfo* RefreshFloorIndex();
  CZAVBzcInfo* GetStdFloorInfo() const;
  CZAVZrcInfo* GetLowestZrcInfo() const;
  CZAVZrcInfo* GetHighestZrcInfo() const;
  void GetIDOfIndex(int index, int& outIndex, int& outId) const;
  static int GetIndexOfID(int id, int& outIndex);
  static void GetBlockIndexAndID(const m4vDbBlock* block, int& outIndex, int& outId);

  // --- custom properties ---
  const zavND::PropertyList& GetProperties() const { return properties; }
  zavND::PropertyList& GetPropertiesRef() { return properties; }

  const CString& GetPanelState() const { return panelState; }
  void SetPanelState(const CString& s) { panelState = s; }
  int GetSameOnFloor() const { return sameOnFloor; }
  void SetSameOnFloor(int v) { sameOnFloor = v; }

 protected:
  int id = 0;
  int floorID = -1;
  CString name;
  zavND::PropertyList properties;
  int floorIndex = -1;
  CString panelState;  // not stored
  int sameOnFloor = 0;  // not stored
  std::intptr_t tag = 0;  // not stored

 private:
  // Writes the properties, or reads them into readInto.
  void SerializeProperties(m4vSerializeFilter& f, zavND::PropertyList* readInto);
};

// Entity (or any block) of the owner database by CAD index; null when absent.
CZAVEntity* GetEntityByIndexInOwnerDb(const vDrawDbObject* owner, int index);
// Live: a block that exists and is not erased.
bool IsLiveBlock(const m4vDbBlock* block);
