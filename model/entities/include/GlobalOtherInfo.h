// CGlobalOtherInfo: the one project information entity (kind 80): model-id counter,
// current standard storey, load settings, node merge distance, module data state, the
// indices of the project container's 38 groups.
#pragma once
#include <zavND/records/storey.h>

#include "ZAVEntity.h"

namespace zavND {
class CZavData_Global;
}

class CGlobalOtherInfo : public CZAVEntity {
  ZAV_ENTITY_DECLARE(CGlobalOtherInfo)

 public:
  static constexpr int kGroupEntries = 38;

  CGlobalOtherInfo();
  explicit CGlobalOtherInfo(int id);
  CGlobalOtherInfo(const CGlobalOtherInfo& other);

  int GetKind() const override { return 80; }
  void Serialize(m4vSerializeFilter& f) override;

  // Defaults of a new project: counter 1000, settings A 50 / B 1, Lbzz 1, LiveLoadZjcs 0,
  // module data state 0.
  void ResetDefaults();

  int GetMaxID() const { return rec_.MaxID; }
  void SetMaxID(int v) { rec_.MaxID = v; }
  // Advances the counter (opening the entity for write when needed) and answers it.
  int NextID();
  int GetCurrentBzcID() const { return rec_.CurBzcID; }
  void SetCurrentBzcID(int v) { rec_.CurBzcID = v; }
  int GetDE() const { return rec_.DE; }
  void SetDE(int v) { rec_.DE = v; }
  int GetLbzz() const { return rec_.Lbzz; }
  void SetLbzz(int v) { rec_.Lbzz = v; }
  int GetLiveLoadZjcs() const { return rec_.LiveLoadZjcs; }
  void SetLiveLoadZjcs(int v) { rec_.LiveLoadZjcs = v; }
  int GetModuleDataState() const { return rec_.ModuleDataState; }
  void SetModuleDataState(int v);
  int GetIsQik() const { return rec_.IsQik; }
  void SetIsQik(int v) { rec_.IsQik = v; }
  int GetModeValue() const { return rec_.ModeValue; }
  void SetModeValue(int v) { rec_.ModeValue = v; }
  int IsModified() const { return modified_; }
  // The project kind held for the modules (the mode value set at start-up).
  int GetProjectKind() const { return rec_.ModeValue; }

  // Group-index table of the project container.
  int GetGroupCount() const { return rec_.GroupCount; }
  void SetGroupCount(int n) { rec_.GroupCount = n; }
  int GetGroupIndex(int entry) const;
  void SetGroupIndex(int entry, int index);

  zavND::clsGlobalOtherInfo& GetDataRef() { return rec_; }
  const zavND::clsGlobalOtherInfo& GetDataRef() const { return rec_; }

  // Process-wide switch of module-state change tracking (off while some commands run).
  static void SetChangeTracking(bool on);

 private:
  zavND::clsGlobalOtherInfo rec_;
  int modified_ = 0;
};
