// Databases: block table, entity table, layer table, material table, block-group table;
// groups with QGPOSITION cursors; database reactors; undo steps.
//
// Numbering: a group numbers the blocks appended to it: the save index of a member's unique
// id (and of the block's own id) is its 0-based position in the group, renumbered on every
// append, erase and clear. A block is numbered by the first group it joins (its numbering
// group); other groups list it without renumbering it. An explicit SetSave on a block's id
// stands until that block's numbering group renumbers it again; blocks in no group keep it.
//
// Undo: changes are recorded into the open step. A step opens at BeginReadyUndo(name), at
// BeginEditEntity, or at the first change when none is open (then named after the running
// top-level command). It closes when the edit bracket is closed and every BeginReadyUndo has
// been matched by EndReadyUndo, or when the top-level command ends. BeginReadyUndo on an open
// empty step names it. Empty steps are dropped. Undo closes the open step first, then puts
// every changed object back in place from its before-image (same address; created objects
// become erased, erased ones live again). A new step drops the redo steps.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "m4vDbObject.h"

class m4vDbReactor;
class m4vDbGroup;
struct __QGPOSITION;
using QGPOSITION = __QGPOSITION*;

namespace zavplat {
class UndoManager;
struct ReactorBatch;
}  // namespace zavplat

// Layer record: colour, lock (no pick, no snap), LockEx (no pick, snap allowed), off, hidden.
class vDrawDbLayerTableRecord : public vDrawDbSymbolTableRecord {
  VDRAW_RX_DECLARE(vDrawDbLayerTableRecord)
 public:
  void Lock(bool on = true) { locked_ = on; }
  bool isLocked() const { return locked_; }
  void LockEx(bool on = true) { lockedEx_ = on; }
  bool isLockedEx() const { return lockedEx_; }
  void setIsOff(bool on) { off_ = on; }
  bool isOff() const { return off_; }
  void setIsHidden(bool on) { hidden_ = on; }
  bool isHidden() const { return hidden_; }
  void SetClrColor(std::uint32_t c) { color_ = c; }
  std::uint32_t GetClrColor() const { return color_; }
  void SetTransparency(int t) { transparency_ = t; }
  int GetTransparency() const { return transparency_; }
  // Pickable: neither locked, LockEx'ed, off nor hidden.
  bool isPickable() const { return !locked_ && !lockedEx_ && !off_ && !hidden_; }
  bool isVisible() const { return !off_ && !hidden_; }
  void Serialize(m4vSerializeFilter& f) override;

 private:
  bool locked_ = false, lockedEx_ = false, off_ = false, hidden_ = false;
  std::uint32_t color_ = 0;
  int transparency_ = 0;
};

class vDrawDbMaterial : public vDrawDbSymbolTableRecord {
  VDRAW_RX_DECLARE(vDrawDbMaterial)
 public:
  COLORREF color = 0;
  void Serialize(m4vSerializeFilter& f) override;
};

class vDrawDbGroup : public vDrawDbObject {
  VDRAW_RX_DECLARE(vDrawDbGroup)
};

// Group of unique ids in append order, walked with a QGPOSITION cursor.
class m4vDbGroup : public vDrawDbGroup {
  VDRAW_RX_DECLARE(m4vDbGroup)
 public:
  m4vDbGroup() = default;
  explicit m4vDbGroup(int kind) : kind_(kind) {}

  int GetCount() const { return static_cast<int>(ids_.size()); }
  // Null when the group is empty.
  QGPOSITION GetStartPos() const;
  // The entry at the cursor; the cursor moves on and becomes null after the last one.
  m4vUniqueID GetNext(QGPOSITION& pos) const;
  m4vUniqueID GetAt(int pos) const;
  // Position of the entry with that CAD index, -1 when absent.
  int Find(int idindex) const;
  // Appends an id; answers its position.
  int Append(const m4vUniqueID& id);
  // 1 when an entry was erased, 0 for a position out of range.
  int Erase(int pos);
  void Clear();
  const CString& GetName() const { return name_; }
  void SetName(const CString& n) { name_ = n; }
  int GetKind() const { return kind_; }
  void Serialize(m4vSerializeFilter& f) override;
  const std::vector<m4vUniqueID>& zIds() const { return ids_; }

 protected:
  // Numbers the entries from the given position on (earlier positions do not move).
  void Renumber(std::size_t from = 0);
  void Touch();
  std::vector<m4vUniqueID> ids_;
  CString name_;
  int kind_ = 0;
};

class m4vDbBlockGroup : public m4vDbGroup {
  VDRAW_RX_DECLARE(m4vDbBlockGroup)
 public:
  using m4vDbGroup::m4vDbGroup;
  using m4vDbGroup::Append;
  // Appends the block; member receives the id with its new save index. Answers 1, or 0 for
  // a null block or one of no database.
  int Append(m4vDbBlock* block, m4vUniqueID& member);
};

class m4vDbBlockTable {
 public:
  explicit m4vDbBlockTable(m4vDataBase* db) : db_(db) {}
  // Adds a block (the table holds it from now on); answers its unique id, ERR for null or
  // for a block of another database.
  m4vUniqueID Add(m4vDbBlock* block);
  // By CAD index or unique id; null when absent (erased blocks are found: callers test).
  m4vDbBlock* GetBlock(int idindex) const;
  m4vDbBlock* GetBlock(const m4vUniqueID& id) const { return GetBlock(id.GetIdindex()); }
  // Live blocks, in the order they were added.
  int GetCount() const;
  void Enum(std::vector<m4vDbBlock*>& out, bool withErased = false) const;
  m4vDataBase* database() const { return db_; }
  const std::vector<m4vDbBlock*>& zAll() const { return blocks_; }
  void zClear() { blocks_.clear(); }
  void zPush(m4vDbBlock* b) { blocks_.push_back(b); }
  void zErase(m4vDbBlock* b);

 private:
  m4vDataBase* db_;
  std::vector<m4vDbBlock*> blocks_;
};

class m4vDbBlockGroupTable {
 public:
  explicit m4vDbBlockGroupTable(m4vDataBase* db) : db_(db) {}
  m4vUniqueID Add(m4vDbGroup* group);
  m4vDbGroup* GetGroup(int idindex) const;
  m4vDbGroup* GetGroup(const m4vUniqueID& id) const { return GetGroup(id.GetIdindex()); }
  m4vDbGroup* FindByName(const CString& name) const;
  int GetCount() const;
  const std::vector<m4vDbGroup*>& zAll() const { return groups_; }
  void zClear() { groups_.clear(); }
  void zPush(m4vDbGroup* g) { groups_.push_back(g); }
  void zErase(m4vDbGroup* g);

 private:
  m4vDataBase* db_;
  std::vector<m4vDbGroup*> groups_;
};

// Entity table: inserts and drawing entities of the model view.
class m4vDbObjectTable {
 public:
  explicit m4vDbObjectTable(m4vDataBase* db) : db_(db) {}
  // Adds the entity on a layer; answers its unique id (ERR for null).
  m4vUniqueID CreateNewEntity(vDrawDbEntity* entity, const m4vUniqueID& layer);
  vDrawDbEntity* GetEntity(int idindex) const;
  void Enum(std::vector<vDrawDbEntity*>& out, bool withErased = false) const;
  int GetCount() const;
  void SelectObject(vDrawDbEntity* e, bool on = true);
  void ClearSelectObjects();
  std::vector<vDrawDbEntity*> arySelecteds;
  const std::vector<vDrawDbEntity*>& zAll() const { return ents_; }
  void zClear() {
    ents_.clear();
    arySelecteds.clear();
    zReferencesChanged();
  }
  void zPush(vDrawDbEntity* e);
  void zErase(vDrawDbEntity* e);
  // The inserts of the table that name a block (by its CAD index), erased ones included, in
  // table order: what a walk of the table would meet. Built on first use, then kept as inserts
  // enter the table; an insert that names another block or leaves the table drops it.
  const std::vector<m4vDbInsert*>& zReferencesOf(int blockIndex) const;
  void zReferencesChanged() {
    refs_.clear();
    refsBuilt_ = false;
  }

 private:
  void zIndexReference(vDrawDbEntity* e) const;
  m4vDataBase* db_;
  std::vector<vDrawDbEntity*> ents_;
  mutable std::unordered_map<int, std::vector<m4vDbInsert*>> refs_;
  mutable bool refsBuilt_ = false;
};

class m4vDbLayerTable {
 public:
  explicit m4vDbLayerTable(m4vDataBase* db) : db_(db) {}
  // Adds a layer of that name (or answers the one that exists, name without case).
  m4vUniqueID Add(const CString& name, std::uint32_t color = 0);
  vDrawDbLayerTableRecord* GetLayer(const m4vUniqueID& id) const { return GetLayer(id.GetIdindex()); }
  vDrawDbLayerTableRecord* GetLayer(int idindex) const;
  vDrawDbLayerTableRecord* Find(const CString& name) const;
  int GetCount() const { return static_cast<int>(layers_.size()); }
  vDrawDbLayerTableRecord* GetAt(int i) const;
  const m4vUniqueID& GetCurrentLayer() const { return current_; }
  void SetCurrentLayer(const m4vUniqueID& id) { current_ = id; }
  const std::vector<vDrawDbLayerTableRecord*>& zAll() const { return layers_; }
  void zClear() {
    layers_.clear();
    current_ = m4vUniqueID();
    zNamesChanged();
  }
  void zPush(vDrawDbLayerTableRecord* l) { layers_.push_back(l); }
  // Undo and redo may give layers back their names and lives: names are looked up afresh.
  void zNamesChanged() { found_.clear(); }

 private:
  m4vDataBase* db_;
  std::vector<vDrawDbLayerTableRecord*> layers_;
  m4vUniqueID current_;
  // The layer last found under each name (folded to lower case).
  mutable std::unordered_map<std::wstring, vDrawDbLayerTableRecord*> found_;
};

class m4vDbMaterialTable {
 public:
  explicit m4vDbMaterialTable(m4vDataBase* db) : db_(db) {}
  // The first material whose colour differs from the given one by at most tolerance in each
  // of red, green and blue; ERR when none.
  m4vUniqueID findbyColor(COLORREF color, int tolerance = 0) const;
  m4vUniqueID createMaterialbyColor(COLORREF color);
  vDrawDbMaterial* GetMaterial(const m4vUniqueID& id) const;
  int GetCount() const { return static_cast<int>(mats_.size()); }
  const std::vector<vDrawDbMaterial*>& zAll() const { return mats_; }
  void zClear() { mats_.clear(); }
  void zPush(vDrawDbMaterial* m) { mats_.push_back(m); }

 private:
  m4vDataBase* db_;
  std::vector<vDrawDbMaterial*> mats_;
};

// Database reactor: notifications carry the changed objects and their count. Changes are
// batched while the edit bracket is open and delivered when it closes (else at once), in
// the order append, modify, erase; an object appears at most once per batch.
class m4vDbReactor {
 public:
  virtual ~m4vDbReactor() = default;
  virtual int EraseBlocks(vDrawDbObject** objs, int count) { (void)objs; (void)count; return 0; }
  virtual int AppendBlocks(vDrawDbObject** objs, int count) { (void)objs; (void)count; return 0; }
  virtual int ModifyBlocks(vDrawDbObject** objs, int count) { (void)objs; (void)count; return 0; }
  virtual int AppendEntities(vDrawDbObject** objs, int count) { (void)objs; (void)count; return 0; }
  virtual int ModifyEntities(vDrawDbObject** objs, int count) { (void)objs; (void)count; return 0; }
  virtual int EraseEntities(vDrawDbObject** objs, int count) { (void)objs; (void)count; return 0; }
  virtual int NewDocument() { return 0; }
  virtual int BeforeOpenDocument() { return 0; }
  virtual int AfterOpenDocument() { return 0; }
  virtual int BeforeSaveDocument() { return 0; }
  virtual int AfterSaveDocument() { return 0; }
  virtual int BeforeCleanDatabase() { return 0; }
  virtual int CleanDatabase() { return 0; }
  virtual int BeforeUpdateDatabase() { return 0; }
  virtual int AfterUpdateDatabase() { return 0; }
  virtual int BeforeReadUndoRedoDocument() { return 0; }
  virtual int AfterReadUndoRedoDocument() { return 0; }
  virtual int BeforeClearDocument() { return 0; }
  virtual int AfterClearDocument() { return 0; }
  virtual int BeforeCloseDocument() { return 0; }
  virtual int BeforeRefreshMempool() { return 0; }
};

class m4vDataBase {
 public:
  m4vDataBase();
  ~m4vDataBase();
  m4vDataBase(const m4vDataBase&) = delete;
  m4vDataBase& operator=(const m4vDataBase&) = delete;

  m4vDbBlockTable* GetBlocktable() { return &blocks_; }
  m4vDbObjectTable* GetEntitytable() { return &entities_; }
  m4vDbLayerTable* GetLayertable() { return &layers_; }
  m4vDbLayerTable* GetLayerTable() { return &layers_; }
  m4vDbMaterialTable* GetMaterialTable() { return &materials_; }
  m4vDbBlockGroupTable* GetBlockGroupTable() { return &groups_; }

  // Any object of this database by CAD index (null when absent).
  vDrawDbObject* GetObject(int idindex) const;

  // Undo steps (see the notes at the top of this header).
  void BeginReadyUndo(const CString& name);
  void EndReadyUndo();
  void BeginEditEntity();
  void EndEditEntity();
  bool IsEditEntityOpen() const { return bracket_; }
  // 1 and the step's name when a step was undone, 0 when there is none.
  int Undo(CString& name);
  int Redo(CString& name);
  void ClearUndoData();
  int UndoCount() const;
  int RedoCount() const;
  // Called when a top-level command ends: closes the step it left open.
  void zEndOfCommand();
  void zSetCommandName(const CString& name) { commandName_ = name; }

  void RegisterReactor(m4vDbReactor* r);
  void UnRegisterReactor(m4vDbReactor* r);
  const std::vector<m4vDbReactor*>& Reactors() const { return reactors_; }
  void NotifyAll(const std::function<void(m4vDbReactor*)>& f);

  // Empties the database (blocks, entities, layers, materials, groups, undo data).
  void Clear();
  // Writes / reads the whole database to / from a file; 1 on success, 0 on failure (the
  // database is left as it was when a read fails).
  int SaveToFile(const CString& path);
  int ReadFromFile(const CString& path);
  int LastFileVersion() const { return fileVersion_; }
  const CString& GetFileName() const { return fileName_; }

  // Framework internals.
  m4vUniqueID zAllocId(vDrawDbObject* obj);
  void zRecordBefore(vDrawDbObject* obj);
  void zRecordCreated(vDrawDbObject* obj);
  // Kind: 0 block, 1 entity; what: 0 append, 1 modify, 2 erase.
  void zQueueNotify(vDrawDbObject* obj, int what);
  void zFlushNotify();
  // Hands a list of changed objects of one kind and change to the reactors of the list given
  // (a copy: a reactor may leave while it is told) that are still registered.
  void zDeliver(std::vector<m4vDbReactor*> reactors, int kind, int what, vDrawDbObject** objs, int n);
  bool zRecordingSuspended() const { return suspendRecord_ > 0; }
  void zSuspendRecording(bool on) { suspendRecord_ += on ? 1 : -1; }
  void zAdopt(vDrawDbObject* obj);
  zavplat::UndoManager& zUndo() { return *undo_; }
  const CString& zCommandName() const { return commandName_; }
  int zReadyDepth() const { return readyDepth_; }
  void zMaybeCloseStep();
  // Moving objects between databases (external block table): Detach takes a block, group or
  // entity out of its table and slot and hands over the table's reference (null when it is
  // not here); Place puts a detached object at the index (a free slot, else a new one) and
  // takes the caller's reference; answers its index.
  vDrawDbObject* zDetach(vDrawDbObject* obj);
  int zPlace(vDrawDbObject* obj, int index);
  int zSlotCount() const { return static_cast<int>(byIndex_.size()); }
  void zReserveSlots(int n) { if (n > zSlotCount()) byIndex_.resize(static_cast<std::size_t>(n), nullptr); }

 private:
  friend class zavplat::UndoManager;
  m4vDbBlockTable blocks_;
  m4vDbObjectTable entities_;
  m4vDbLayerTable layers_;
  m4vDbMaterialTable materials_;
  m4vDbBlockGroupTable groups_;
  std::vector<vDrawDbObject*> byIndex_;
  std::vector<m4vDbReactor*> reactors_;
  std::unique_ptr<zavplat::UndoManager> undo_;
  std::unique_ptr<zavplat::ReactorBatch> batch_;
  bool bracket_ = false;
  int readyDepth_ = 0;
  int suspendRecord_ = 0;
  CString commandName_;
  int fileVersion_ = 0;
  CString fileName_;
};

class m4vDbAdministrator {
 public:
  static m4vDataBase* GetWorkingDataBase();
  // The external block table: the block table of a second database beside the working ones
  // (one per process; see m4vInterfaceMgr::OpenExternBlockTable). Null when there is none or
  // while it is frozen. New blocks go into it through its Add, like any block table; it has
  // no entity table of its own for callers (they bind a null one).
  static m4vDbBlockTable* GetExternBlockTable();
  // While frozen the external block table is hidden (GetExternBlockTable answers null) and
  // kept as it is; window-less sessions freeze it so they bind to their own database.
  static void freezeExternBlockTable();
  static void unfreezeExternBlockTable();
  static bool isExternBlockTableFrozen();
  static void BeginReadyUndo(const CString& name);
  static void EndReadyUndo();
};
