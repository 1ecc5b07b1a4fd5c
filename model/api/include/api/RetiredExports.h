/* Exports kept under their old names so that modules built against the older interface still
 * load and link. They do nothing: no argument is read or written, nothing changes. */
#ifndef ZAV_API_RETIREDEXPORTS_H
#define ZAV_API_RETIREDEXPORTS_H

#ifdef __cplusplus
extern "C" {
#endif

/* Four of them leave a note for the debug hook that the call should be removed. */
void zavEraseEntity(int unused);
void zavGetPrjBakName(void* unused, void* unused2);
void zavGetSlab(void* unused);
void zavSetJJW2Entity(int unused, void* unused2);
void zavClearAxialJt(double unused);
void zavClearJt(double unused);
void zavGetPrjVersion(void* unused, void* unused2);
void zavGetDesignParameter(void* unused);
void zavSetDesignParameter(void* unused);
void zavSetDataType(int unused);
void zavGetFy(void* unused);
void zavSetFy(void* unused);
void zavGetWallSteelJb(void* unused);
void zavSetWallSteelJb(int unused);
void zavDelAllRoom(void);
void zavGetGlobalPropertyCnt(void* unused);
void zavRemoveGlobalProperty(void);
void zavGetLayerPropertyCnt(void* unused);
void zavSetKzgzcs(int unused);
void zavGetKzgzcs(void* unused);

/* The older room interface (rooms are read through the room exports now). */
void zavSetRoomCnt(int unused);
void zavGetWall2Room(int unused, void* unused2);
void zavGetBeam2Room(int unused, void* unused2);
void zavGetQuli2Room(int unused, void* unused2);
void zavFormRoomCilg(void);
void zavGetRoom2Cilg(int unused, void* unused2, void* unused3);
void zavGetCilg2Room(int unused, void* unused2);
void zavFormRoomEdgeGJ(void);
void zavGetRoomEdgeGJ(int unused, void* unused2, void* unused3);
void zavGetRoomEdgeGJEx(int unused, void* unused2, void* unused3);

#ifdef __cplusplus
}
#endif

#endif
