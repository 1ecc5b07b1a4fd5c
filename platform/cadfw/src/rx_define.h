// Defines the run-time class members that VDRAW_RX_DECLARE declares, for framework classes.
#pragma once
#include "vDrawRx.h"

#define ZAV_RX_WIDEN2(x) L##x
#define ZAV_RX_WIDEN(x) ZAV_RX_WIDEN2(x)

#define VDRAW_RX_DEFINE(Cls, Parent)                                                              \
  vDrawRxObjectPtr Cls::pseudoConstructor() { return vDrawRxObjectPtr(new Cls()); }              \
  vDrawRxClass* Cls::desc() {                                                                    \
    static vDrawRxClass* c =                                                                     \
        zavplat::EnsureFrameworkClass(ZAV_RX_WIDEN(#Cls), Parent::desc(), &Cls::pseudoConstructor); \
    return c;                                                                                    \
  }                                                                                              \
  vDrawRxClass* Cls::isA() const { return desc(); }                                             \
  /* Registered when the framework loads, so a file can name the class before any object of */  \
  /* it was made in this process. */                                                         \
  [[maybe_unused]] static vDrawRxClass* const zav_rx_registered_##Cls = Cls::desc();
