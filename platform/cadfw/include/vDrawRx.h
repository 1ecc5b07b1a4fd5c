// Run-time classes, reference-counted objects and smart pointers of the CAD framework.
//
// Every class known to the framework has one descriptor (vDrawRxClass) registered by name.
// Framework classes create theirs on first use (desc()); library classes register through
// newM4vRxClass, parent first. A second registration of a name shows the message box
// "Class [\"X\"] is already initialized." and answers the descriptor already held.
//
// Reference counts: a new object starts at 0. vDrawRxObjectPtr / vDrawSmartPtr add one while
// they hold it and delete the object when the last one lets go. Database tables hold one
// reference to each object they own.
#pragma once
#include <cstddef>
#include <cstdint>

#include <afxstr.h>

class vDrawRxObject;
class vDrawRxClass;
class vDrawRxObjectPtr;

using vDrawPseudoConstructor = vDrawRxObjectPtr (*)();

class vDrawRxClass {
 public:
  const CString& name() const { return name_; }
  const CString& secondName() const { return second_; }
  vDrawRxClass* myParent() const { return parent_; }
  unsigned getObjClassIndex() const { return index_; }
  // True when this class is cls or derives from it.
  bool isDerivedFrom(const vDrawRxClass* cls) const;
  // A new default object of the class (empty when the class has no constructor).
  vDrawRxObjectPtr create() const;
  vDrawPseudoConstructor constructor() const { return ctor_; }

  // Extension objects attached to a class (queryX answers them for that class).
  void addX(const vDrawRxClass* cls, vDrawRxObject* x);
  vDrawRxObject* getX(const vDrawRxClass* cls) const;

 private:
  friend struct vDrawRxClassAccess;
  vDrawRxClass() = default;
  CString name_, second_;
  vDrawRxClass* parent_ = nullptr;
  vDrawPseudoConstructor ctor_ = nullptr;
  unsigned index_ = 0;
  int flags_ = 0;
  struct XEntry { const vDrawRxClass* cls; vDrawRxObject* obj; };
  XEntry* xs_ = nullptr;
  int xCount_ = 0;
};

// Registers a class. A name already registered shows "Class [\"X\"] is already initialized."
// and answers the existing descriptor unchanged.
vDrawRxClass* newM4vRxClass(const CString& name, vDrawRxClass* parent, vDrawPseudoConstructor ctor,
                            const CString& secondName, int flags);
// Removes a class registration; an unknown class shows "Class [\"X\"] is not initialized yet.".
void deleteM4vRxClass(vDrawRxClass* cls);
void deleteM4vRxClass(const CString& name);

class vDrawRxObject {
 public:
  vDrawRxObject() = default;
  vDrawRxObject(const vDrawRxObject&) = delete;
  vDrawRxObject& operator=(const vDrawRxObject&) = delete;
  virtual ~vDrawRxObject();

  static vDrawRxClass* desc();
  virtual vDrawRxClass* isA() const;
  // The object itself when its class is cls or derives from it, else an extension object
  // registered on its class for cls, else null.
  virtual vDrawRxObject* queryX(const vDrawRxClass* cls) const;
  bool isKindOf(const vDrawRxClass* cls) const;
  virtual CString getClassName() const;
  // A new object of the same class holding a copy of this one (empty when the class cannot
  // be created).
  virtual vDrawRxObjectPtr clone() const;
  virtual void copyFrom(const vDrawRxObject* other);

  void addRef() const { ++refs_; }
  // Drops one reference; deletes the object when none is left.
  void release() const;
  int numRefs() const { return refs_; }
  // For detached copies: the caller takes over the object (count set as given, no delete).
  void setRefCount(int n) const { refs_ = n; }

 private:
  mutable int refs_ = 0;
};

class vDrawRxObjectPtr {
 public:
  vDrawRxObjectPtr() = default;
  vDrawRxObjectPtr(vDrawRxObject* p) : p_(p) { if (p_) p_->addRef(); }
  vDrawRxObjectPtr(const vDrawRxObjectPtr& o) : p_(o.p_) { if (p_) p_->addRef(); }
  vDrawRxObjectPtr(vDrawRxObjectPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  ~vDrawRxObjectPtr() { if (p_) p_->release(); }
  vDrawRxObjectPtr& operator=(const vDrawRxObjectPtr& o) { vDrawRxObjectPtr(o).swap(*this); return *this; }
  vDrawRxObjectPtr& operator=(vDrawRxObjectPtr&& o) noexcept { vDrawRxObjectPtr(std::move(o)).swap(*this); return *this; }
  vDrawRxObjectPtr& operator=(vDrawRxObject* p) { vDrawRxObjectPtr(p).swap(*this); return *this; }
  vDrawRxObject* get() const { return p_; }
  vDrawRxObject* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool isNull() const { return p_ == nullptr; }
  // Gives up the object without dropping its reference (the caller now holds it).
  vDrawRxObject* detach() { vDrawRxObject* p = p_; p_ = nullptr; return p; }
  void swap(vDrawRxObjectPtr& o) noexcept { vDrawRxObject* t = p_; p_ = o.p_; o.p_ = t; }

 private:
  vDrawRxObject* p_ = nullptr;
};

// Typed smart pointer: holds an object only when it is of class T (or derives from it);
// given an object of another class it stays empty.
template <class T>
class vDrawSmartPtr {
 public:
  vDrawSmartPtr() = default;
  vDrawSmartPtr(const vDrawRxObjectPtr& p) { assign(p.get()); }
  vDrawSmartPtr(const vDrawRxObject* p) { assign(p); }
  vDrawSmartPtr(const vDrawSmartPtr& o) { assign(o.p_); }
  ~vDrawSmartPtr() { reset(); }
  vDrawSmartPtr& operator=(const vDrawSmartPtr& o) { if (this != &o) { T* keep = o.p_; if (keep) keep->addRef(); reset(); p_ = keep; } return *this; }
  vDrawSmartPtr& operator=(const vDrawRxObjectPtr& p) { vDrawSmartPtr t(p); *this = t; return *this; }
  vDrawSmartPtr& operator=(const vDrawRxObject* p) { vDrawSmartPtr t(p); *this = t; return *this; }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool isNull() const { return p_ == nullptr; }
  operator vDrawRxObjectPtr() const { return vDrawRxObjectPtr(p_); }
  T* detach() { T* p = p_; p_ = nullptr; return p; }
  void reset() { if (p_) { T* p = p_; p_ = nullptr; p->release(); } }

 private:
  void assign(const vDrawRxObject* p) {
    p_ = nullptr;
    if (!p) return;
    vDrawRxObject* q = p->queryX(T::desc());
    if (!q) return;
    p_ = static_cast<T*>(q);
    p_->addRef();
  }
  T* p_ = nullptr;
};

// Declares the run-time class members of a framework class (defined by VDRAW_RX_DEFINE).
#define VDRAW_RX_DECLARE(Cls)                                          \
 public:                                                               \
  static vDrawRxClass* desc();                                         \
  vDrawRxClass* isA() const override;                                  \
  static Cls* cast(const vDrawRxObject* p) {                           \
    return p ? static_cast<Cls*>(p->queryX(Cls::desc())) : nullptr;    \
  }                                                                    \
  static vDrawRxObjectPtr pseudoConstructor();

namespace zavplat {

// Framework classes: an idempotent registration used by desc() on first use.
vDrawRxClass* EnsureFrameworkClass(const wchar_t* name, vDrawRxClass* parent, vDrawPseudoConstructor ctor);
vDrawRxClass* FindRxClass(const CString& name);
std::size_t RxClassCount();

// The memory pool behind objects of exactly their class size. Plain heap memory behind it;
// it counts so that callers and tests see what came from it and what went back.
class MemPool {
 public:
  void* Alloc(std::size_t size);
  void Free(void* p, std::size_t size);
  std::size_t Outstanding() const { return outstanding_; }
  std::size_t TotalAllocs() const { return total_; }

 private:
  std::size_t outstanding_ = 0;
  std::size_t total_ = 0;
};

}  // namespace zavplat
