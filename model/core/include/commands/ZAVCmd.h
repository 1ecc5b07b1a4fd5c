// Command bases of the model library. CZAVCmd refuses to run while no project with a current
// standard storey (and a file name) is open; CZAVSelectCmd adds the pick loop through which
// the user picks members by target, axis, window or polygon, cycling with Tab, with the
// command's hooks called at fixed points.
#pragma once
#include <vector>

#include <cadfw.h>

class CZAVEntity;
class vDrawDbEntity;
class m4vDbInsert;

class CZAVCmd : public vDrawBaseCmd {
 public:
  CZAVCmd() = default;
  ~CZAVCmd() override = default;

  // 0 without project container, current standard storey or project file name. Resets the
  // selection mode to target first (even when it then refuses for the missing name).
  int IsCommandValid() override;
  // Clears the selection and hides the property window.
  void Do() override;
  using vDrawBaseCmd::Do;
};

class CZAVSelectCmd : public CZAVCmd {
 public:
  using EntityList = std::vector<CZAVEntity*>;
  using ObjectList = std::vector<vDrawDbEntity*>;
  using PointList = std::vector<m4vPoint3d>;

  CZAVSelectCmd();
  ~CZAVSelectCmd() override;

  // --- hooks, in the order the loop knows them ---
  virtual CString GetModePrompt(int mode);
  virtual int AcceptPickedSet() { return 1; }
  virtual int EndAfterConfirmedWindowPick() { return 1; }
  virtual void OnPickedWithCallback(ObjectList& picks) { (void)picks; }
  virtual void ProcessWholeEditedSet(EntityList& picked) { (void)picked; }
  virtual void CollectFloorExtras(EntityList& out) { (void)out; }
  virtual void BeforeTargetPick() {}
  virtual void ShowPrompt();
  // The pick loop. cb: the command's snap callback (may be null); with no callback and
  // defaultSnap set, object picks run with a default snap callback.
  virtual void RunSelection(vDrawCallBack* cb, int defaultSnap);
  virtual void OnBegin() {}
  // One picked set (per storey when several storeys are edited). Called with an empty set
  // when a confirmed pick took no member.
  virtual int ProcessSelection(EntityList& entities, ObjectList shown, PointList& points);
  virtual void OnEnd() {}
  virtual void OnModeShown(int mode);
  virtual void OnModeChanged(int* mode) { (void)mode; }
  virtual int IsSinglePass() { return 0; }
  // While true the loop skips picking: OnBegin, then OnEnd at once (the process-wide
  // NonInteractiveMode; commands may add their own reason).
  virtual int IsBatchMode();

  // --- helpers ---
  void ClearPicked() { m_picked.clear(); }
  // Calls the update of every live entity of the own picked list.
  void UpdatePicked();
  void SetPickLayers(int kind);
  void SetPickLayerList(const std::vector<int>& kinds);
  void GetPickLayers(std::vector<int>& out);
  // Model entities of the picked live inserts, in pick order; other objects are skipped.
  static void PickedToEntities(const ObjectList& picks, EntityList& out);
  // The live entities of the source that stand on the storey with this CAD index.
  static void KeepPickedOfFloor(int floorIndex, const EntityList& source, EntityList& out);
  // Makes the members of the other edited storeys pickable (flag 1) or not (0).
  static void MarkSelectionOnEditedFloors(int flag);
  // Members collected by one pick in axis mode: along every grid line collinear with the
  // picked grid line (or the grid line of the picked wall, beam or cantilever slab).
  static void CollectMembersAlongGridLine(vDrawDbEntity* picked, EntityList& out);

  // Slab-plane dynamic input.
  static void SetDynInputFromSlab(const m4vPoint3d& base, const m4vVector3d& xAxis, const m4vVector3d& yAxis,
                                  const CZAVEntity* slab);
  static void SetDynInputFromPlanSlab(const m4vPoint3d& base, const m4vVector3d& xAxis, const m4vVector3d& yAxis,
                                      const CZAVEntity* slab);

  int GetLastKey() const { return m_lastKey; }
  int GetLastResult() const { return m_lastResult; }
  m4vDbInsert* GetLastInsert() const { return m_lastInsert; }
  const EntityList& GetPicked() const { return m_picked; }

 protected:
  int m_repeatAfterPoint = 1;
  int m_lastKey = 0;
  int m_lastResult = 0;
  m4vDbInsert* m_lastInsert = nullptr;
  int m_switchA = 0;
  int m_switchB = 1;
  EntityList m_picked;

 private:
  struct LoopState;
  // One pick of the inner loop; answers what the loop does next.
  int PickOnce(LoopState& s, vDrawCallBack* cb, int defaultSnap);
  void TakeOverPick(LoopState& s);
  // After the inner loop: processing and storey passes; true when the loop ends.
  bool FinishPass(LoopState& s);
  void RunStoreyPasses(LoopState& s);
};
