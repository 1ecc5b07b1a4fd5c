// Run-time class plumbing shared by every model entity class: registration with the CAD
// framework, typed Cast, creation callback, pool allocation of objects of the exact class
// size, clone of the own class.
//
// In the class body: ZAV_ENTITY_DECLARE(CZAVBeam)
// In one source file: ZAV_ENTITY_DEFINE(CZAVBeam, CZAVEntity), or, for a class that the
// framework also knows by a second name, ZAV_ENTITY_DEFINE_NAMED(CZAVInsert, m4vDbInsert, L"CZAVInsert")
// Every class is registered when the library loads; Parent::desc() registers parents first.
#pragma once
#include <cstddef>
#include <new>

#include <cadfw.h>

#define ZAV_ENTITY_DECLARE(Cls)                                                   \
 public:                                                                          \
  static vDrawRxClass* desc();                                                    \
  vDrawRxClass* isA() const override;                                             \
  static Cls* Cast(const vDrawRxObject* p) {                                      \
    return p ? static_cast<Cls*>(p->queryX(Cls::desc())) : nullptr;               \
  }                                                                               \
  static vDrawRxObjectPtr CreateInstance();                                       \
  /* Shows "already initialized" when registered before, and changes nothing. */  \
  static void RegisterClass();                                                    \
  static unsigned RegisterClassIndex();                                           \
  static void UnregisterClass();                                                  \
  vDrawRxObjectPtr clone() const override;                                        \
  static void* operator new(std::size_t size);                                    \
  static void operator delete(void* p, std::size_t size);                         \
  static void* operator new(std::size_t, void* where) noexcept { return where; }  \
  static void operator delete(void*, void*) noexcept {}                           \
                                                                                  \
 private:                                                                         \
  static vDrawRxClass*& zDescSlot();                                              \
                                                                                  \
 public:

#define ZAV_ENTITY_WIDEN2(x) L##x
#define ZAV_ENTITY_WIDEN(x) ZAV_ENTITY_WIDEN2(x)

#define ZAV_ENTITY_DEFINE(Cls, Parent) ZAV_ENTITY_DEFINE_NAMED(Cls, Parent, L"")

#define ZAV_ENTITY_DEFINE_NAMED(Cls, Parent, Second)                                         \
  vDrawRxClass*& Cls::zDescSlot() {                                                          \
    static vDrawRxClass* slot = nullptr;                                                     \
    return slot;                                                                             \
  }                                                                                          \
  void Cls::RegisterClass() {                                                                \
    zDescSlot() = newM4vRxClass(CString(ZAV_ENTITY_WIDEN(#Cls)), Parent::desc(),             \
                                &Cls::CreateInstance, CString(Second), 0);                   \
  }                                                                                          \
  unsigned Cls::RegisterClassIndex() {                                                       \
    RegisterClass();                                                                         \
    return zDescSlot() ? zDescSlot()->getObjClassIndex() : 0u;                               \
  }                                                                                          \
  void Cls::UnregisterClass() {                                                              \
    if (!zDescSlot()) {                                                                      \
      deleteM4vRxClass(CString(ZAV_ENTITY_WIDEN(#Cls)));                                     \
      return;                                                                                \
    }                                                                                        \
    deleteM4vRxClass(zDescSlot());                                                           \
    zDescSlot() = nullptr;                                                                   \
  }                                                                                          \
  vDrawRxClass* Cls::desc() {                                                                \
    if (!zDescSlot()) {                                                                      \
      vDrawRxClass* known = zavplat::FindRxClass(CString(ZAV_ENTITY_WIDEN(#Cls)));           \
      zDescSlot() = known ? known                                                            \
                          : newM4vRxClass(CString(ZAV_ENTITY_WIDEN(#Cls)), Parent::desc(),   \
                                          &Cls::CreateInstance, CString(Second), 0);         \
    }                                                                                        \
    return zDescSlot();                                                                      \
  }                                                                                          \
  vDrawRxClass* Cls::isA() const { return Cls::desc(); }                                     \
  vDrawRxObjectPtr Cls::CreateInstance() { return vDrawRxObjectPtr(new Cls()); }             \
  vDrawRxObjectPtr Cls::clone() const {                                                      \
    vDrawRxObjectPtr p = Cls::desc()->create();                                              \
    if (auto* c = Cls::Cast(p.get())) c->copyFrom(this);                                     \
    return p;                                                                                \
  }                                                                                          \
  void* Cls::operator new(std::size_t size) {                                                \
    if (size == sizeof(Cls)) return vDrawDbObject::getMempool()->Alloc(size);                \
    return ::operator new(size);                                                             \
  }                                                                                          \
  void Cls::operator delete(void* p, std::size_t size) {                                     \
    if (!p) return;                                                                          \
    if (size == sizeof(Cls)) vDrawDbObject::getMempool()->Free(p, size);                     \
    else ::operator delete(p);                                                               \
  }                                                                                          \
  namespace {                                                                                \
  [[maybe_unused]] const bool zav_registered_##Cls = (Cls::desc() != nullptr);               \
  }
