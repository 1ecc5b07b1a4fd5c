// Standard storeys, natural storeys and project information.
#pragma once
#include <zavND/base.h>
#include <zavND/containers.h>
#include <zavND/records/storey.h>
#include <map>
#include <memory>

namespace zavND {

class CZavData_Zrc;

// Standard storey: its record and, per member kind, the CAD indices of its members by position.
class CZavData_Bzc : public CZavData_Base {
 public:
  CZavData_Bzc(IdNew idNew, int id) : CZavData_Base(idNew, id) {}
  ~CZavData_Bzc() override;
  ZAVND_DECLARE_CAST(CZavData_Bzc)
  int GetKind() const override { return kKindBzc; }
  // Record and member lists; members themselves stay with the project.
  CZavData_Base* Clone() const override;

  clsBzc& GetDataRef() { return rec_; }
  const clsBzc& GetDataRef() const { return rec_; }
  double GetDead() const { return rec_.Dead; }
  double GetLive() const { return rec_.Live; }
  int GetHeight() const { return rec_.Height; }
  int GetLLReduce() const { return rec_.LLReduce; }
  int GetBuild() const { return rec_.Build; }
  const int* GetDataVect() const { return rec_.DataVect; }
  std::vector<IdNew>* GetZrcListPtr() { return &rec_.ZrcList; }
  // The spatial storey has model ID -1.
  int Is3D() const { return GetID() == -1 ? 1 : 0; }
  // No member at all.
  int SpaceIsNULL() const;
  // Crane loads of the storey: count records of 30 reals each (copied).
  void SetCraneLoad(int count, const float* records) {
    craneLoads_.assign(records, records + (count > 0 && records ? static_cast<std::size_t>(count) * 30 : 0));
  }
  int GetCraneLoadCount() const { return static_cast<int>(craneLoads_.size() / 30); }
  const std::vector<float>& GetCraneLoads() const { return craneLoads_; }

  // Sizes the member list of a kind to n (new positions unfilled). The third argument is
  // accepted for callers and has no effect.
  void ResizeGj(int kind, int n, int flag);
  // Stores the object at a position of its kind's list, growing it; a later store at the same
  // position replaces the id. The project takes the object; until the storey is in a project
  // the storey keeps it. Returns the position, -1 for null or a negative position.
  int SetAtGrow(int pos, CZavData_Base* obj);
  // The CAD indices of the members of a kind; null when the storey has no list of that kind.
  containers* GetGjPtr(int kind);
  const containers* GetGjPtr(int kind) const;

 private:
  friend class CZavProj;
  CZavData_Bzc(const CZavData_Bzc& o) : CZavData_Base(o), rec_(o.rec_), gj_(o.gj_), craneLoads_(o.craneLoads_) {}
  clsBzc rec_;
  std::map<int, containers> gj_;
  std::vector<float> craneLoads_;
  // Members stored before the storey joined a project.
  std::vector<std::unique_ptr<CZavData_Base>> pending_;
};

class CZavData_Zrc : public CZavData_RecT<CZavData_Zrc, clsZrc, CZavData_Base, kKindZrc> {
 public:
  using CZavData_RecT::CZavData_RecT;
  ZAVND_DECLARE_CAST(CZavData_Zrc)
  int GetBzcID() const { return rec_.BzcID; }
  void SetBzcID(int v) { rec_.BzcID = v; }
  // CAD index of the standard storey.
  IdNew GetBzcidNew() const { return bzcIdNew_; }
  void SetBzcidNew(IdNew v) { bzcIdNew_ = v; }
  int GetHeight() const { return rec_.Height; }
  int GetLevel() const { return rec_.Level; }
  int GetLLReduce() const { return rec_.LLReduce; }
  const CString& GetName() const { return name_; }
  void SetName(const CString& n) { name_ = n; }
  // The standard storey with model ID BzcID among the project's standard storeys; null when none.
  CZavData_Bzc* GetBzc() const;

 private:
  CString name_;
  IdNew bzcIdNew_ = kNoIdNew;
};

class CZavData_Global
    : public CZavData_RecT<CZavData_Global, clsGlobalOtherInfo, CZavData_Base, kKindGlobal> {
 public:
  using CZavData_RecT::CZavData_RecT;
  ZAVND_DECLARE_CAST(CZavData_Global)
  void GetData(clsGlobalOtherInfo& out) const { out = rec_; }
};

}  // namespace zavND
