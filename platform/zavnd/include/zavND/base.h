// Bases of every data-model object: placed elements and definitions.
#pragma once
#include <afxstr.h>
#include <zavND/ids.h>
#include <zavND/property.h>
#include <vector>

namespace zavND {

class CZavProj;
class CZavData_Bzc;

// Run-time type test of one class; null for null or for another class.
#define ZAVND_DECLARE_CAST(Cls)                                                          \
  static Cls* Cast(CZavData_Base* p) { return dynamic_cast<Cls*>(p); }                 \
  static const Cls* Cast(const CZavData_Base* p) { return dynamic_cast<const Cls*>(p); }

class CZavData_Base {
 public:
  CZavData_Base(IdNew idNew, int id) : idNew_(idNew), id_(id) {}
  virtual ~CZavData_Base() = default;
  CZavData_Base& operator=(const CZavData_Base&) = delete;

  ZAVND_DECLARE_CAST(CZavData_Base)

  // A copy of the whole object (record, properties, lists, state, link slot), owned by the
  // caller; it still answers the same project.
  virtual CZavData_Base* Clone() const = 0;
  virtual int GetKind() const = 0;

  int GetID() const { return id_; }
  void SetID(int id);
  IdNew GetidNew() const { return idNew_; }
  void SetidNew(IdNew idNew);

  CZavProj* GetProjPtr() const { return proj_; }

  // State flags: 1 removed, 2 added, 4 changed.
  int GetState(int flag) const { return (state_ & flag) != 0 ? 1 : 0; }
  int GetStateBits() const { return state_; }
  void SetState(int flags) { state_ |= flags; }
  void SetStateValue(int bits) { state_ = bits; }
  void SetStateNULL() { state_ = 0; }

  // Link slot: what a merge made for this object; never cleared by the library.
  void* GetTmpPtr() const { return tmp_; }
  void SetTmpPtr(void* p) { tmp_ = p; }

  PropertyList& GetPropRef() { return props_; }
  const PropertyList& GetPropRef() const { return props_; }
  int GetPropertyCnt() const { return static_cast<int>(props_.size()); }
  CProperty* GetProperty(int index);
  const CProperty* GetProperty(int index) const;
  // First property of that name, compared without regard to case; null when none.
  const CProperty* GetProperty(const CString& name) const;
  void AddProperty(const CProperty& p) { props_.push_back(p); }

  // Whether a project or a storey owns the object.
  bool IsOwned() const { return owned_; }

 protected:
  // A copy belongs to no one until it is handed over.
  CZavData_Base(const CZavData_Base& o)
      : idNew_(o.idNew_), id_(o.id_), proj_(o.proj_), state_(o.state_), tmp_(o.tmp_), props_(o.props_) {}

 private:
  friend class CZavProj;
  friend class CZavData_Bzc;
  bool owned_ = false;
  IdNew idNew_;
  int id_;
  CZavProj* proj_ = nullptr;
  int state_ = 0;
  void* tmp_ = nullptr;
  PropertyList props_;
};

// Placed element: lies on a standard storey and may carry loads.
class CZavData_App_Base : public CZavData_Base {
 public:
  CZavData_App_Base(IdNew idNew, int id, IdNew layerIdNew, int layerId)
      : CZavData_Base(idNew, id), layerIdNew_(layerIdNew), layerId_(layerId) {}
  ZAVND_DECLARE_CAST(CZavData_App_Base)

  IdNew GetLayeridNew() const { return layerIdNew_; }
  void SetLayeridNew(IdNew v) { layerIdNew_ = v; }
  // -1 for an element on no storey (and for the spatial storey).
  int GetLayerID() const { return layerId_; }
  void SetLayerID(int v) { layerId_ = v; }
  // The standard storey the element lies on, found through the project; null when none.
  CZavData_Bzc* GetBzc() const;

  // CAD indices of the loads on the element, in order of addition.
  virtual std::vector<IdNew>& GetLoadListRef() { return loads_; }
  const std::vector<IdNew>& GetLoadListRef() const { return const_cast<CZavData_App_Base*>(this)->GetLoadListRef(); }
  std::vector<IdNew>* GetLoadListPtr() { return &GetLoadListRef(); }

 protected:
  CZavData_App_Base(const CZavData_App_Base&) = default;

 private:
  IdNew layerIdNew_;
  int layerId_;
  std::vector<IdNew> loads_;
};

// Placed element that refers to a definition.
class CZavData_App : public CZavData_App_Base {
 public:
  using CZavData_App_Base::CZavData_App_Base;
  ZAVND_DECLARE_CAST(CZavData_App)

  IdNew GetDefidNew() const { return DefidNew; }
  void SetDefidNew(IdNew v) { DefidNew = v; }
  int GetDefID() const { return DefID; }
  void SetDefID(int v) { DefID = v; }
  // The definition, found through the project; null when none.
  class CZavData_Def* GetDefPtr() const;

 protected:
  CZavData_App(const CZavData_App&) = default;

 private:
  IdNew DefidNew = kNoIdNew;  // CAD index of the definition
  int DefID = 0;              // model ID of the definition
};

// Definition: what placed elements refer to.
class CZavData_Def : public CZavData_Base {
 public:
  using CZavData_Base::CZavData_Base;
  ZAVND_DECLARE_CAST(CZavData_Def)

  const CString& GetName() const { return name_; }
  void SetName(const CString& n) { name_ = n; }
  // The "CustomName" text property; empty when absent.
  CString GetCustomName() const;
  // Section shape kind; 0 for definitions without one.
  virtual int GetK() const { return 0; }
  // 1 when the other definition is the same, 0 when the two differ. The base knows no values,
  // so it only calls two definitions of the same kind and name the same.
  virtual int Equal(const CZavData_Def* other, int flag) const;

 protected:
  CZavData_Def(const CZavData_Def&) = default;

 private:
  CString name_;
};

// A class that holds one value record, handed out whole by GetDataRef.
template <class Derived, class Rec, class Base, int Kind>
class CZavData_RecT : public Base {
 public:
  using Base::Base;
  Rec& GetDataRef() { return rec_; }
  const Rec& GetDataRef() const { return rec_; }
  int GetKind() const override { return Kind; }
  CZavData_Base* Clone() const override { return new Derived(static_cast<const Derived&>(*this)); }

 protected:
  CZavData_RecT(const CZavData_RecT&) = default;
  Rec rec_{};
};

}  // namespace zavND
