// Run-time class registry: one per process, a function-local static.
#include "vDrawRx.h"

#include <map>
#include <memory>
#include <vector>

#include <m4vInterfaceMgr.h>

struct vDrawRxClassAccess {
  static vDrawRxClass* Make(const CString& name, vDrawRxClass* parent, vDrawPseudoConstructor ctor,
                            const CString& second, int flags, unsigned index) {
    auto* c = new vDrawRxClass();
    c->name_ = name;
    c->parent_ = parent;
    c->ctor_ = ctor;
    c->second_ = second;
    c->flags_ = flags;
    c->index_ = index;
    return c;
  }
  static void Destroy(vDrawRxClass* c) {
    delete[] c->xs_;
    delete c;
  }
};

namespace {

struct Registry {
  std::map<std::wstring, vDrawRxClass*> byName;
  unsigned nextIndex = 1;
};

Registry& Reg() {
  static Registry r;
  return r;
}

}  // namespace

bool vDrawRxClass::isDerivedFrom(const vDrawRxClass* cls) const {
  if (!cls) return false;
  for (const vDrawRxClass* c = this; c; c = c->parent_)
    if (c == cls) return true;
  return false;
}

vDrawRxObjectPtr vDrawRxClass::create() const { return ctor_ ? ctor_() : vDrawRxObjectPtr(); }

void vDrawRxClass::addX(const vDrawRxClass* cls, vDrawRxObject* x) {
  for (int i = 0; i < xCount_; ++i)
    if (xs_[i].cls == cls) { xs_[i].obj = x; return; }
  auto* n = new XEntry[xCount_ + 1];
  for (int i = 0; i < xCount_; ++i) n[i] = xs_[i];
  n[xCount_] = {cls, x};
  delete[] xs_;
  xs_ = n;
  ++xCount_;
}

vDrawRxObject* vDrawRxClass::getX(const vDrawRxClass* cls) const {
  for (int i = 0; i < xCount_; ++i)
    if (xs_[i].cls == cls) return xs_[i].obj;
  return nullptr;
}

vDrawRxClass* newM4vRxClass(const CString& name, vDrawRxClass* parent, vDrawPseudoConstructor ctor,
                            const CString& secondName, int flags) {
  auto& r = Reg();
  auto it = r.byName.find(name.str());
  if (it != r.byName.end()) {
    zavplat::FrameworkMessageBox(L"Class [\"" + name + L"\"] is already initialized.", 0);
    return it->second;
  }
  auto* c = vDrawRxClassAccess::Make(name, parent, ctor, secondName, flags, r.nextIndex++);
  r.byName[name.str()] = c;
  return c;
}

void deleteM4vRxClass(const CString& name) {
  auto& r = Reg();
  auto it = r.byName.find(name.str());
  if (it == r.byName.end()) {
    zavplat::FrameworkMessageBox(L"Class [\"" + name + L"\"] is not initialized yet.", 0);
    return;
  }
  // Descriptors may still be referenced by children and objects: keep the memory, drop the
  // name so that the class can be registered again.
  r.byName.erase(it);
}

void deleteM4vRxClass(vDrawRxClass* cls) {
  if (!cls) return;
  deleteM4vRxClass(cls->name());
}

namespace zavplat {

vDrawRxClass* EnsureFrameworkClass(const wchar_t* name, vDrawRxClass* parent, vDrawPseudoConstructor ctor) {
  auto& r = Reg();
  auto it = r.byName.find(name);
  if (it != r.byName.end()) return it->second;
  auto* c = vDrawRxClassAccess::Make(name, parent, ctor, CString(), 0, r.nextIndex++);
  r.byName[name] = c;
  return c;
}

vDrawRxClass* FindRxClass(const CString& name) {
  auto& r = Reg();
  auto it = r.byName.find(name.str());
  return it == r.byName.end() ? nullptr : it->second;
}

std::size_t RxClassCount() { return Reg().byName.size(); }

void* MemPool::Alloc(std::size_t size) {
  ++outstanding_;
  ++total_;
  return ::operator new(size);
}

void MemPool::Free(void* p, std::size_t size) {
  if (!p) return;
  (void)size;
  if (outstanding_) --outstanding_;
  ::operator delete(p);
}

}  // namespace zavplat

// vDrawRxObject
vDrawRxObject::~vDrawRxObject() = default;

vDrawRxClass* vDrawRxObject::desc() {
  static vDrawRxClass* c = zavplat::EnsureFrameworkClass(L"vDrawRxObject", nullptr, nullptr);
  return c;
}

vDrawRxClass* vDrawRxObject::isA() const { return desc(); }

vDrawRxObject* vDrawRxObject::queryX(const vDrawRxClass* cls) const {
  if (!cls) return nullptr;
  vDrawRxClass* mine = isA();
  if (mine && mine->isDerivedFrom(cls)) return const_cast<vDrawRxObject*>(this);
  for (vDrawRxClass* c = mine; c; c = c->myParent())
    if (vDrawRxObject* x = c->getX(cls)) return x;
  return nullptr;
}

bool vDrawRxObject::isKindOf(const vDrawRxClass* cls) const { return cls && isA() && isA()->isDerivedFrom(cls); }

CString vDrawRxObject::getClassName() const { return isA() ? isA()->name() : CString(); }

vDrawRxObjectPtr vDrawRxObject::clone() const {
  vDrawRxClass* c = isA();
  if (!c) return {};
  vDrawRxObjectPtr p = c->create();
  if (p) p->copyFrom(this);
  return p;
}

void vDrawRxObject::copyFrom(const vDrawRxObject*) {}

void vDrawRxObject::release() const {
  if (refs_ > 0 && --refs_ == 0) delete this;
}
