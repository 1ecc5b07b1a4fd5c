// Data-model classes that so far carry only what every object has: ids, the owning storey (placed
// elements), the definition link (placed elements that refer to a definition), name (definitions),
// properties and state. Their value records join them with the entity work that reads them.
#pragma once
#include <zavND/base.h>

namespace zavND {

// One class of a kind code: its kind, its clone and (through the base) its virtual destructor.
template <class Derived, class Base, int Kind>
class CZavData_KindT : public Base {
 public:
  using Base::Base;
  static constexpr int kKind = Kind;
  int GetKind() const override { return Kind; }
  CZavData_Base* Clone() const override { return new Derived(static_cast<const Derived&>(*this)); }

 protected:
  CZavData_KindT(const CZavData_KindT&) = default;
};

}  // namespace zavND

// Declares a data-model class of a kind code with its name and run-time type test.
#define ZAVND_KIND_CLASS(Cls, Base, Kind)                         \
  class Cls : public CZavData_KindT<Cls, Base, Kind> {            \
   public:                                                        \
    using CZavData_KindT::CZavData_KindT;                         \
    static constexpr const char* kTypeName = #Cls;                \
    ZAVND_DECLARE_CAST(Cls)                                       \
  };
