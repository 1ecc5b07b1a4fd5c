// Shared state and small services of model input: the model-input mode and placement matrix
// of the exported model-input routines, the display switch of each kind, the drawing layer
// of each kind, the write bracket of one entity, the model edit bracket and the debug hook.
#pragma once
#include <m4vGeo.h>
#include <cadfw.h>

class CZAVEntity;

// 1: model input adds blocks; 2: it adds references with the current placement matrix.
int GetModelInputMode();
void SetModelInputMode(int mode);
const m4vMatrix3d& GetPlacementMatrix();
void SetPlacementMatrix(const m4vMatrix3d& m);

// Display switch of a kind (the display table's, zavdisp): shown when it equals 1. Kinds
// without a switch (loads among them) read as not shown.
int GetKindShown(int kind);
// Whether the display settings show an entity: the switch of its kind. The storeys' member
// collections (CLayerGJ) ask this when they show references. Loads will add the switches of
// their case (IsLoadReferenceShown) once the load entity exists.
int IsEntityShown(const CZAVEntity* e);

// Drawing layer of a kind key (kind, a, b, suffix): found or created in the current
// project's layer table and made current. ERR without a project.
m4vUniqueID GetOrCreateKindLayer(int kind, int a, int b, const wchar_t* suffix = nullptr);

// Opens or closes every layer of a kind key (kind, type, sub-kind): the layers named
// "ZAV_<kind>_<type>_<sub-kind>..." (without case) in the current project; the state is
// remembered per key for layers made later. Answers the number of layers changed.
int SetKindLayerOpen(int kind, int type, int subKind, int open);
// The remembered state of a key: 1 open (also when never set), 0 closed.
int IsKindLayerOpen(int kind, int type, int subKind);
// Forgets every remembered layer state (a new project starts with all layers open).
void ResetLayerStates();
// The remembered state of a key; -1 when it was never set.
int GetRememberedKindLayerOpen(int kind, int type, int subKind);

// Shows or hides a block by its kind's display switch.
void SetBlockShown(m4vDbBlock* block, bool shown);
bool IsBlockShown(const m4vDbBlock* block);

// Live: exists and not erased.
bool IsLiveEntity(const CZAVEntity* e);

// Node-merge distance of the current project (mm); 50 without project information.
int GetNodeMergeDistance();

// Consistency traces: kept for a debugger (the transcript's "trace" entries), never shown to
// the user.
void DebugHook(const wchar_t* text);

// Opens an entity for write when it is closed (and the entity is in a database); closes it
// again at the end of the scope.
class EntityWriteScope {
 public:
  explicit EntityWriteScope(m4vDbBlock* block);
  ~EntityWriteScope();
  EntityWriteScope(const EntityWriteScope&) = delete;
  EntityWriteScope& operator=(const EntityWriteScope&) = delete;

 private:
  m4vDbBlock* block_;
  bool opened_;
};

// The model edit bracket of the current project: opened when closed, and closed at the end
// of the scope only when this scope opened it.
class EntityEditScope {
 public:
  EntityEditScope();
  ~EntityEditScope();
  EntityEditScope(const EntityEditScope&) = delete;
  EntityEditScope& operator=(const EntityEditScope&) = delete;

 private:
  m4vDataBase* db_;
  bool opened_;
};
