// CGlobalOtherInfo: the one project information entity (kind 80): model-id counter,
// current standard storey, load settings, node merge distance, module data state, the
// indices of the project container's 38 groups.
#pragma once
#include <vector>

#include <zavND/records/storey.h>

#include "ZAVEntity.h"

namespace zavND {
class CZavData_Base;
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
  int GetCraneSetting() const { return rec_.CraneSetting; }
  void SetCraneSetting(int v) { rec_.CraneSetting = v; }
  void GetCraneLoadFactors(float& f1, float& f2) const { f1 = rec_.CraneFactor1; f2 = rec_.CraneFactor2; }
  void SetCraneLoadFactors(float f1, float f2) { rec_.CraneFactor1 = f1; rec_.CraneFactor2 = f2; }
  int GetSettingA() const { return rec_.SettingA; }
  void SetSettingA(int v) { rec_.SettingA = v; }
  int GetSettingB() const { return rec_.SettingB; }
  void SetSettingB(int v) { rec_.SettingB = v; }
  // Strengthening of existing buildings: category (0 A, 1 B, 2 C), seismic adjustment
  // reduction, provided/computed reinforcement ratio, project folder before strengthening.
  void GetJGZXX(int& category, double& seismicReduction, double& reinforcementRatio, CString& path) const;
  void SetJGZXX(int category, double seismicReduction, double reinforcementRatio, const CString& path);
  // Four influence coefficients per natural storey (x/y system, x/y local).
  const std::vector<double>& GetTXYXXS() const { return rec_.TXYXXS; }
  void SetTXYXXS(const std::vector<double>& v) { rec_.TXYXXS = v; }
  // Integer property "LeaveLayerNo", never below 1 (1 when missing or not an integer).
  int GetLeaveLayerNo() const;
  void SetLeaveLayerNo(int n);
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

  // Data-model counterpart: a new one (CAD index, model ID) when data is null.
  zavND::CZavData_Global* ToDataModel(zavND::CZavData_Global* data = nullptr) const;
  // Copies the record of a CZavData_Global (keeping this entity's 38 group indices) and the
  // custom properties; any other object changes nothing. Answers 1 in every case.
  int FromDataModel(const zavND::CZavData_Base* data);
  int ReadFromData(const zavND::CZavData_Base* data) override { return FromDataModel(data); }

  // The framework's simple-display switch, saved with the project information.
  static bool IsSimpleShow();
  static void SetSimpleShow(bool on);

  // Process-wide switch of module-state change tracking (off while some commands run).
  static void SetChangeTracking(bool on);

 private:
  zavND::clsGlobalOtherInfo rec_;
  int modified_ = 0;
};
