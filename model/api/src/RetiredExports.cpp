// Retired exports: the names stay so that older modules load; the calls do nothing.
#include "api/RetiredExports.h"

#include "core/ModelInput.h"

#define ZAV_EXPORT extern "C" __attribute__((visibility("default")))

ZAV_EXPORT void zavEraseEntity(int) { DebugHook(L"zavEraseEntity 失去功能,请去除这个函数调用"); }
ZAV_EXPORT void zavGetPrjBakName(void*, void*) { DebugHook(L"zavGetPrjBakName 失去功能,请去除这个函数调用"); }
ZAV_EXPORT void zavGetSlab(void*) { DebugHook(L"zavGetSlab 失去功能,请去除这个函数调用"); }
ZAV_EXPORT void zavSetJJW2Entity(int, void*) { DebugHook(L"失去功能,请去除这个函数调用"); }
ZAV_EXPORT void zavClearAxialJt(double) {}
ZAV_EXPORT void zavClearJt(double) {}
ZAV_EXPORT void zavGetPrjVersion(void*, void*) {}
ZAV_EXPORT void zavGetDesignParameter(void*) {}
ZAV_EXPORT void zavSetDesignParameter(void*) {}
ZAV_EXPORT void zavSetDataType(int) {}
ZAV_EXPORT void zavGetFy(void*) {}
ZAV_EXPORT void zavSetFy(void*) {}
ZAV_EXPORT void zavGetWallSteelJb(void*) {}
ZAV_EXPORT void zavSetWallSteelJb(int) {}
ZAV_EXPORT void zavDelAllRoom() {}
ZAV_EXPORT void zavGetGlobalPropertyCnt(void*) {}
ZAV_EXPORT void zavRemoveGlobalProperty() {}
ZAV_EXPORT void zavGetLayerPropertyCnt(void*) {}
ZAV_EXPORT void zavSetKzgzcs(int) {}
ZAV_EXPORT void zavGetKzgzcs(void*) {}

ZAV_EXPORT void zavSetRoomCnt(int) {}
ZAV_EXPORT void zavGetWall2Room(int, void*) {}
ZAV_EXPORT void zavGetBeam2Room(int, void*) {}
ZAV_EXPORT void zavGetQuli2Room(int, void*) {}
ZAV_EXPORT void zavFormRoomCilg() {}
ZAV_EXPORT void zavGetRoom2Cilg(int, void*, void*) {}
ZAV_EXPORT void zavGetCilg2Room(int, void*) {}
ZAV_EXPORT void zavFormRoomEdgeGJ() {}
ZAV_EXPORT void zavGetRoomEdgeGJ(int, void*, void*) {}
ZAV_EXPORT void zavGetRoomEdgeGJEx(int, void*, void*) {}
