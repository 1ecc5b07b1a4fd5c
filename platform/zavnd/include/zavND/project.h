// The data project: owner of every object handed to it or to its storeys.
#pragma once
#include <zavND/base.h>
#include <zavND/records/storey.h>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace zavND {

class CZavData_Bzc;
class CZavData_Global;
class CZavData_Zrc;

using ObjArray = std::vector<CZavData_Base*>;

class CZavProj {
 public:
  CZavProj() = default;
  virtual ~CZavProj();
  CZavProj(const CZavProj&) = delete;
  CZavProj& operator=(const CZavProj&) = delete;

  // Deletes every object, group and list; the state and data-source code go back to 0.
  void ClearAll();

  // Sizes the list of a kind (definitions, -4 standard storeys, -5 natural storeys).
  // Entries cut off stay owned until ClearAll.
  void DefResize(int kind, int n);
  // Stores the object at a position of the list of its kind, growing the list. The project
  // owns it from now on; an object that a later store replaces stays alive (and findable)
  // until ClearAll. Returns the position, -1 for null or a negative position.
  int SetAtGrow(int pos, CZavData_Base* obj);
  // The list of a kind; always a list, empty when nothing was stored.
  ObjArray* GetGlobalPtr(int kind);

  // The first object handed over with that CAD index; null when none.
  CZavData_Base* FindEnt(IdNew idNew) const;
  // The first object handed over with that model ID; null when none.
  CZavData_Base* GetEntityFromID(int id) const;
  // Adds a copy of the object and returns the copy (owned by the project). A storey or
  // definition copy goes to the end of its kind's list; a placed element to the end of its
  // kind's list on its storey when that storey is in the project. The two flags are accepted
  // for callers and have no effect.
  CZavData_Base* AddEntity(const CZavData_Base* obj, int compare, int flag);
  // Every object the project holds, in the order handed over; with a non-zero state only
  // those carrying one of its flags.
  void GetAllEntities(ObjArray& out, int state) const;

  // Member groups; the project owns them. A replaced group stays alive until ClearAll.
  void SetAtGrowGrp(int pos, clsGroupInfo* grp);
  clsGroupInfo* GetGrp(int pos) const;
  int GetGrpCount() const { return static_cast<int>(groups_.size()); }

  void SetGlobalDataPtr(CZavData_Global* g);
  CZavData_Global* GetGlobalDataPtr() const { return global_; }
  // The natural storey of the spatial storey.
  virtual void SetSpaceZrc(CZavData_Zrc* zrc);
  CZavData_Zrc* GetSpaceZrc() const { return spaceZrc_; }

  void SetDataResource(int code) { resource_ = code; }
  int GetDataResource() const { return resource_; }

  int GetState(int flag) const { return (state_ & flag) != 0 ? 1 : 0; }
  void SetState(int flags) { state_ |= flags; }
  void SetStateNULL() { state_ = 0; }
  // Sets the state of every object to the given bits (0 clears them).
  void SetAllEntState(int bits);
  // Holds a conversion: state 8 and the data-source code set.
  bool IsValid() const { return GetState(STATE_CONVERTED) && resource_ != 0; }

  // Takes ownership of an object without placing it in a list. False for null and for an
  // object that someone else owns (it is then left alone).
  bool Adopt(CZavData_Base* obj);
  // Number of objects owned.
  int GetObjectCount() const { return static_cast<int>(arena_.size()); }

 private:
  friend class CZavData_Base;
  void InvalidateIndex() { indexDirty_ = true; }
  void RebuildIndex() const;

  std::vector<std::unique_ptr<CZavData_Base>> arena_;
  std::map<int, ObjArray> lists_;
  std::vector<std::unique_ptr<clsGroupInfo>> groups_;
  std::vector<std::unique_ptr<clsGroupInfo>> retiredGroups_;
  CZavData_Global* global_ = nullptr;
  CZavData_Zrc* spaceZrc_ = nullptr;
  int resource_ = 0;
  int state_ = 0;
  mutable bool indexDirty_ = true;
  mutable std::unordered_map<IdNew, CZavData_Base*> byIdNew_;
  mutable std::unordered_map<int, CZavData_Base*> byId_;
};

// The library's one current project; null when none is set.
void GetProjPtr(CZavProj*& out);
// Set by the project's owner (the model library, or a test).
void SetProjPtr(CZavProj* proj);

}  // namespace zavND
