/* The exported model data interface of libZAVCad.so: plain C functions through which the
 * design library and other modules read the current model. Usable from C and C++.
 *
 * Reading a storey: zavRedlyr(0) once (definitions and the storey table), then for each
 * natural storey zavBzcByZrc and zavRedlyr(n), then the counts and record arrays. A read may
 * move the arrays: take the addresses again after every zavRedlyr. Exports that fill a
 * caller's buffer have a sized form (...Sized / ...Ex with a capacity in elements); the
 * unsized forms keep their historical signatures and copy at most the documented maximum. */
#ifndef ZAV_API_ZAVMODELAPI_H
#define ZAV_API_ZAVMODELAPI_H

#include "api/ReadRecords.h"
#include "api/StrengtheningRecords.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Longest text the unsized text exports copy (characters before the terminating zero). */
#define ZAV_MAX_PATH_TEXT 1023

/* ---- plug-in entry (PluginExports) ---- */
int m4vDllMain(int arg);
int GetDllVersion(void);
intptr_t PlugInMessageProc(int message, void* first, void* second, intptr_t third);
/* Message 7 opens a model file: first the path (wchar_t*), second this record. */
#define ZAV_MESSAGE_OPEN_MODEL_FILE 7
typedef struct ZavPluginFileRecord {
  const wchar_t* kind; /* "zav", without the dot */
  int64_t mode;        /* 2 marks a quick-model project */
} ZavPluginFileRecord;

/* ---- storey reader ---- */
void zavRedlyr(int n);
int zavRedlyrByKind(int id, int kind);
int zavRedlyrFromID(int id);
void zavRedlyrEx(int n);
void zavRedlyrExTz(int id);
void zavGetKjb(int* out);
void zavGetNjb(int* out);
void zavSetNJBZero(void);
void zavGetGJMax(int kind, int* max);
void zavGetGjMaxInMem(int kind, int* max);
int zavCreateGJMap(void);

/* counts (address of the count) and arrays (address of the first record) */
void zavGetNWal(int** n);   Wal* zavGetWal(Wal** first);
void zavGetNWdr(int** n);   Wdr* zavGetWdr(Wdr** first);
void zavGetNCol(int** n);   Col* zavGetCol(Col** first);
void zavGetNBem(int** n);   Bem* zavGetBem(Bem** first);
void zavGetNQul(int** n);   Qul* zavGetQul(Qul** first);
void zavGetNC3d(int** n);   C3d* zavGetC3d(C3d** first);
void zavGetNHol(int** n);   Hol* zavGetHol(Hol** first);
void zavGetNPlo(int** n);   Plo* zavGetPlo(Plo** first);
void zavGetNLod(int** n);   Lod* zavGetLod(Lod** first);
void zavGetNSkinLod(int** n); SkinLod* zavGetSkinLod(SkinLod** first);
void zavGetNjd(int** n);    void zavGetJd(int** n, Jd** first);
/* The 13 member counts of the read buffers set to 0. */
void zavClrNLyEx(void);
/* The elevation code of the n-th (1-based) node record read last; out unchanged outside them. */
void zavGetEon(const int* n, int* out);
void zavGetNzx(int** n);    void zavGetZx(int** n, Zx** first);
void zavGetNwg(int** n);    void zavGetWg(int** n, Wg** first);
void zavGetNWall(int** n);  Wall* zavGetWall(Wall** first);
void zavGetNColm(int** n);  Colm* zavGetColm(Colm** first);
void zavGetNColmcap(int** n); Colmcap* zavGetColmcap(Colmcap** first);
void zavGetNBeam(int** n);  Beam* zavGetBeam(Beam** first);
void zavGetNQuli(int** n);  Quli* zavGetQuli(Quli** first);
void zavGetNCl3d(int** n);  Cl3d* zavGetCl3d(Cl3d** first);
void zavGetNCilg(int** n);  Cilg* zavGetCilg(Cilg** first);
void zavGetNWndr(int** n);  Wndr* zavGetWndr(Wndr** first);
void zavGetNHole(int** n);  Hole* zavGetHole(Hole** first);
void zavGetNPlao(int** n);  Plao* zavGetPlao(Plao** first);

/* storey table of the read buffers */
void zavGetLayer(int** kjb, int** njb, int** count, int** bzcNos, int** heights, int** llFlags, int** ids,
                 double** levels, wchar_t** names);
void zavGetLayerEx(int* kjb, int* njb, int* count, int bzcNos[], int heights[], int llFlags[], int ids[],
                   double levels[], wchar_t names[]);
/* The same with room for capacity entries in each array (names: 16 characters each); answers
 * the number of entries of the table (copies at most capacity). */
int zavGetLayerExSized(int* kjb, int* njb, int* count, int bzcNos[], int heights[], int llFlags[], int ids[],
                       double levels[], wchar_t names[], int capacity);

/* ---- storey table and current storey ---- */
int zavGetNst(int* count);
void zavBzcByZrc(int n, int* bzcNo);
void zavGetBzcId(int n, int* id);
void zavSetBzcId(int n, int id);
int zavGetBzcNoById(int id, int* no);
void zavGetCurrentBzcID(int* id);
int zavGetCurrentBzcIDTZ(int* id);
int zavGetCurrentBzcNo(int ignored);
int zavGetCurrentMaxId(int* id);
void zavSetCurrentBzcID(int* id);
int zavGetCurBzcLowerZrc(void);
int zavSetCurZrcNo(int* no);
void zavGetBZCHeight(int n, int* height);
int zavGetBzcHeightTz(int id);
int zavGetBzcLowerZrcZls(int id);
void zavGetLayerBT(double* height, double* level);
void zavSetLayerBT(double height, double level);
void zavGetLayerName(int n, wchar_t* name);
int zavGetLayerNameSized(int n, wchar_t* name, int capacity);
int* zavGetLayerPara(int** params);
/* Entries hold at most ZAV_BZCINFO_IDS natural-storey ids; zrcCounts reports the ids written. */
void zavGetBzcinfo(int* count, int* curNo, int* reserved, int zrcCounts[], int zrcIds[], int heights[], int ids[],
                   wchar_t names[], int withSpatial);
int zavGetBzcinfoSized(int* count, int* curNo, int* reserved, int zrcCounts[], int zrcIds[], int heights[],
                       int ids[], wchar_t names[], int withSpatial, int capacity);
void zavGetGJHHAll(int kind, int n, int* elev1, int* elev2);
/* Only an existing absolute folder is taken; other text is refused and logged. */
void zavSetPrjPath(const wchar_t* folder);
/* The project folder, at most ZAV_MAX_PATH_TEXT characters and the zero (ProjectPathExport). */
void zavGetPrjPath(wchar_t* buffer);
int zavSetCurModle(int* value);
void zavAutoFormAllLayerSlab(void);

/* ---- identifiers and names ---- */
int zavGetId(int* id);
/* Sets the id counter, never below the highest id a live object holds. */
void zavSetId(int* value);
int zavGetGjId(int kind, int n);
void zavGetGJById(int id, int* storeyNo, int* kind, int* no);
int zavGetEntKindById(int id);
int zavGetEntBzcIdById(int id);
/* id > 0: the object's own name; id <= 0: the object-name table (key -1: pending steel name).
 * Names are taken up to 255 characters. */
void zavSetIdName(int id, const wchar_t* name);
/* The unsized form copies at most 255 characters and the zero. */
void zavGetIdName(int id, wchar_t* name);
int zavGetIdNameSized(int id, wchar_t* name, int capacity);
void zavGetEntInfoById(int id, int kind, int* gridId, int* start, int* end, int* offset, int* defId);
int zavGetEntSideById(int id, int kind, int side, int* position);

/* ---- custom load cases (the MFC-string readers: api/LoadCaseExports.h) ---- */
int zavGetLoadGkCnt(int* count);
/* Name of the case at the 1-based position cut to the buffer; "" outside the range. */
int zavGetLoadGkNameSized(int position, wchar_t* name, int capacity);
/* Reuses an equal case (name without case, values within 0.001); a new case gets the next odd
 * (type 0) or even number and a name made unique by appending "1". Answers the model id. */
int zavAddLoadGkDef(int id, int type, const wchar_t* name, double gravity, int category, double wallColumn,
                    double mainBeam, double secondaryBeam, const double* coefficients);
int SetCurLoadGK(int id);
int zavIsHuChiLoadGk(int id);
int zavIsHuChiLoadGkByKind(int number);

/* ---- nodes of the current standard storey (position 1-based in the node group) ----
 * Count, then the entity numbers when the array is given (room for every one found);
 * count 0 outside the group. zavJGrd: the grid lines by direction from the node, arcs centred
 * on it left out; zavJWal, zavJBem: walls and beams on those grid lines; zavJC3d: braces on the
 * node (count untouched outside the group); zavJCol: the first column, 0 for none. */
void zavJGrd(int n, int* count, int* numbers);
int zavJDWG(int n);
void zavJCol(int n, int* number);
void zavJWal(int n, int* count, int* numbers);
void zavJBem(int n, int* count, int* numbers);
void zavJC3d(int n, int* count, int* numbers);
/* Members of a kind at the node at position n (kinds 11, 13, -2) or on the grid line at
 * position n (every other kind): the first one's number (0: none); all numbers (count left as
 * it was outside the group); all model ids, the place given by model id (count 0: none). */
void zavGetJJWGJ(int kind, int n, int* number);
void zavGetJJWGJEx(int kind, int n, int* count, int* numbers);
void zavGetJJWGJExbyID(int kind, int id, int* count, int* ids);
/* Support marking of a node ("support", an integer property): ById 1 for the values 1 and 2,
 * ById1 1 for any integer value; 0 for no node. */
void zavJDIsSupportById(int id, int* flag);
void zavJDIsSupportById1(int id, int* flag);
void zavJDIsSupport(int n, int* flag);
/* Elevation offset of a node (mm); nothing for a place that names no node. */
void zavSetEon(int n, int eon);
void zavSetEonById(int id, int eon);
/* Grid line at position n: its axis number (0: none), end-node numbers, five geometry values
 * and model id; nothing outside the group. ById: x1, y1, Eon1, r, x2, y2, Eon2 (arc: centre,
 * radius, angles). */
void zavNetcoo(int n, int* axis, int* node1, int* node2, double* geometry, int* id);
void zavGetGridInfoById(int id, double* values);
/* Node-merge distance (mm), never below 3; the setter stores a whole number. */
void zavGetDE(double* distance);
void zavSetDE(double distance);
/* Cantilever slabs on the grid lines of the node at position n (nothing outside the group);
 * ring beams at a node (always 0); a member's own end elevations; the masonry switch. */
void zavJPlo(int n, int* count, int* numbers);
void zavJQul(int n, int* count, int* numbers);
void zavGetGjHh(int kind, int n, int* first, int* second);
void zavSetGjHh(int kind, int n, int first, int second);
int zavGetIsQik(int* flag);
/* Length of a grid line from its five geometry values; sine and cosine of a straight one
 * (within 5 mm of vertical: 1 and 0); an arc leaves them as they were. */
void zavGetd12(double g1, double g2, double g3, double g4, double g5, double* length, double* sine, double* cosine);

/* ---- members of one kind on standard storey n (1-based), in the caller's memory ----
 * Records of the kind's read-buffer layout (walls without EA1, EX1, EX2, Sloping; columns
 * without cap and footing ids; openings without InFillerWall; axes without ID, their whole
 * name cut to the field, none on the 3-D floor; grid lines without nodes or axis left out,
 * Axis 0 on the 3-D floor). A storey that does not exist leaves count alone; a null array
 * gives count 0. The sized form writes at most capacity records. */
void zavGetLayerGj(int kind, int n, int* count, void* records);
int zavGetLayerGjSized(int kind, int n, int* count, void* records, int capacity);

/* ---- definitions found or added by their values (id in: wanted, out: found or new; flag 1
 * reuses an equal definition) and the column-cap readers ----
 * Section values: shape kind, B, H, further values 1 to 5, material code, further value 6. */
void zavAddColumnDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int* id, int flag);
void zavAddBeamDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int* id, int flag);
void zavAddBraceDef(int kind, int b, int h, int u, int t, int d, int f, int l, int m, int p, int* id, int flag);
void zavAddWallDef(int kind, int thickness, int fourth, int* id, int flag);
void zavAddWindowDef(int kind, int width, int height, int* id, int flag);
/* Column caps: count; the (n+1)-th definition (n 0-based) or a column's own as kind (11 read as
 * 1), L, W, H, LS, WS, HS, id; eight zeros when there is none. */
void zavGeColCapDefCount(int* count);
void zavGetColCapDef(int n, int out[8]);
void zavGetOneColCapInx(int columnId, int out[8]);

/* ---- stairs (not built yet: counts 0, readers write nothing beyond their initial zeros,
 * the landing-support search answers 0 and logs "not available") ---- */
int zavStairDefNum(int* count);
void zavStairDef(int id, int* params);
int zavStairDefByIndex(int n, int* id, int* params);
void zavStairNum(int* count);
void zavStair(int n, int* defId, int* room, int* corner, int* anticlockwise);
void zavStairEx(int n, int* stairId, int* defId, int* roomId, int* corner, int* anticlockwise);
void zavStairSlabPoly(int n, int* count, double* x, double* y);
void zavStairVolumn(int n, double* volume);
void zavStairSumVolumn(int n, int* count, double* total);
int zavStairConnectNode(int n, int* a, int* b, int* c, int* d, int* count, int* widths);

/* ---- strengthening (definitions of kinds 88 and 89, entries of members) ----
 * Counts of the project's column and beam strengthening definitions; a record by 1-based
 * position or model id is zeroed, then filled, answering its address (null when none).
 * zavGetJGZF writes -1, then the member's strengthening definition id, answered (0: none). */
int zavGetColmJgzfDefCnt(int* count);
int zavGetBeamJgzfDefCnt(int* count);
ZavColumnJgRecord* zavGetColmJgzfDef(int n, ZavColumnJgRecord* record);
ZavColumnJgRecord* zavGetColmJgzfDefByID(int id, ZavColumnJgRecord* record);
ZavBeamJgRecord* zavGetBeamJgzfDef(int n, ZavBeamJgRecord* record);
ZavBeamJgRecord* zavGetBeamJgzfDefByID(int id, ZavBeamJgRecord* record);
int zavGetJGZF(int memberId, int* defId);
/* Strengthening settings: standard class, seismic reduction factor, reinforcement ratio, the
 * folder before strengthening (unsized: at most ZAV_MAX_PATH_TEXT characters). Storey
 * influence factors, four per natural storey (unsized: at most four per natural storey; the
 * sized form answers the whole number). Without project information nothing is written. */
void zavGetJGZXX(int* category, double* reduction, double* ratio, wchar_t* folder);
void zavGetJGZXXSized(int* category, double* reduction, double* ratio, wchar_t* folder, int capacity);
void zavGetTXYXXS(double* values);
int zavGetTXYXXSSized(double* values, int capacity);

/* ---- storey load settings (standard storeys by 1-based position in the project) ----
 * Default slab loads (both 0 first); civil-defence grade ("rfsjdj", 0 when unset) and
 * equivalent loads on roof slab and exterior walls ("dbrfdxhz", "wqrfdxhz"); masonry M, MU, Cb
 * and mortar kind of the current standard storey; the project's live-load reduction setting. */
void zavGetLayerLoad(int n, double* dead, double* live);
void zavSetLayerLoad(int n, double dead, double live);
void zavGetRfdj(int n, int* grade);
void zavSetRfdj(int n, int grade);
void zavGetRfhz(int n, double* roof, double* wall);
void zavSetRfhz(int n, double roof, double wall);
void zavGetQtclqd(double values[4]);
void zavSetQtclqd(const double values[4]);
int zavGetLiveLoadZjcs(int* value);
void zavSetLiveLoadZjcs(int value);
/* Skins of the spatial storey (not built yet: 0). */
int zavGetSkinCnt(int* count);
/* 0, then the integer property "gzz" of the object with the model id (0 when absent). */
void zavGetColumnIsGzz(int id, int* mark);

/* ---- rooms (slabs of the current standard storey; position 1-based) ----
 * Grid arrays: one element per outline grid line; with a null array only the count is written.
 * A grid line that no longer exists gives 0 in its place. */
void zavGetRoomCnt(int* count);
/* 0-based place of room n's hollow-slab definition in the project's group; -1 for a solid
 * room (answers the value written, 0 when the room or its definition is missing). */
int zavGetHollowSlabIndex(int n, int* index);
/* position 0: every room id (room count elements); 1..count: that room's id in ids[0]. */
void zavGetRoomId(int position, int* ids);
void zavGetRoomDefaultById(int id, int* count, int* grids, int* thick, int* drop, double* live, double* dead);
void zavGetRoomDefault(int position, int* count, int* grids, int* id, int* thick, int* drop, double* live,
                       double* dead);
void zavGetRoom(int position, int* count, int* grids, int* id, int* thick, int* drop, double* live, double* dead);
void zavGetRoomById(int id, int* count, int* grids, int* thick, int* drop, double* live, double* dead);
void zavGetRoomEdge(int position, int* count, int* grids);
void zavGetRoomEdgeId(int position, int* count, int* gridIds);
int zavGetRoomThick(int position, int* thick);
int zavGetRoomCc(int position, int* drop);
int zavGetRoomShape(int position, int* shape);
int zavRoomIsHole(int position, int* flag);
void zavGetRoomCenter(int position, double* x, double* y);
void zavGetRoomCenterById(int id, double* x, double* y, int* found);
void zavGetRoomPolyEx(int position, int* count, double* x, double* y);
void zavGetRoomDeadLoad(int position, double* dead);
void zavGetRoomLiveLoad(int position, double* live);
void zavGetRoomDeaultDeadLoad(double* dead);
void zavGetRoomDeaultLiveLoad(double* live);
void zavGetRoomRf(int position, double* load);
void zavGetRoomLoadTransById(int id, int* mode, double* p1, double* p2, int* count, int** edges, int* found);
void zavGetRoomLoadTrans(int position, int* mode, double* p1, double* p2, int* count, int** edges, int* found);
/* The per-edge list copied into the caller's array (at most capacity values; count is the
 * list's length). The pointer forms hand out a copy the library keeps until the next call. */
void zavGetRoomLoadTransByIdSized(int id, int* mode, double* p1, double* p2, int* count, int* edges, int capacity,
                                  int* found);
int zavGetRoomYzbInfo(int position, int* first, int* second);
/* Slab haunches along room n's edges: records of (grid model id, length, height), count first;
 * a room without haunches gives 0; outside the room group nothing is written. The unsized form
 * needs room for one record per outline grid line; the sized one writes at most capacity
 * records and answers the whole number. */
void zavGetRoomJY(int position, int* count, int* records);
int zavGetRoomJYSized(int position, int* count, int* records, int capacity);
void zavSetRoomThick(int position, int thick);
void zavSetRoomCc(int position, int drop);
void zavSetRoomShape(int position, int shape);
void zavSetRoomCenter(int position, double x, double y);
void zavSetRoomDeadLoad(int position, double dead);
void zavSetRoomLiveLoad(int position, double live);
void zavSetRoomRf(int position, double load);
void zavSetRoomEdge(int position, int count, const int* gridIds);
void zavSetRoom(int position, int count, const int* gridIds, int unused, int thick, int drop, double live,
                double dead);
void zavSetRoomById(int id, int count, const int* gridIds, int thick, int drop, double live, double dead);
void zavSetRoomLoadTransById(int id, int mode, double p1, double p2, int count, const int* edges);
void zavSetRoomLoadTrans(int position, int mode, double p1, double p2, int count, const int* edges);
void zavSetRoomYZBInfo(int position, int first, int second);
void zavSetRoomHollowSlabID(int position, int hollowId);

/* ---- definition sections as flat lists (from the read buffers of zavRedlyr(0)) ----
 * kind: 1 walls, 11 columns, 12 beams (14 secondary beams), 13 braces, 21 openings, 22 holes,
 * 62 cantilever slabs; n the 1-based definition number. The list ends with the model id. */
void zavGetDefParaLen(int kind, int n, int* count);
/* values must hold the count zavGetDefParaLen gave. */
void zavGetDefPara(int kind, int n, int* count, int* values);
/* At most capacity values written; answers (and writes to count) the whole list's length. */
int zavGetDefParaSized(int kind, int n, int* count, int* values, int capacity);
/* The older form: library sections by their steel numbers; no list for shapes 30, 31, 32, 201,
 * 202, 203, 206 (the id alone) and none for secondary beams (14). */
void zavGetDefPara1(int kind, int n, int* count, int* values);
void zavGetGjDefId(int kind, int n, int* id);
/* The parameter list of a member definition (count first with a null array); its shape code. */
int zavGetDefParaExById(int id, int* count, int* values);
int zavGetDefParaById(int id, int* count, int* values);
/* Polygon vertices of a definition: count first, then both arrays of count values. */
void zavGetDefPolyById(int id, int* count, int* xs, int* ys);
/* Steel numbers: 9 values (shape 26) or 80 (301 to 304); a null array asks for the count. */
void zavGetDefSteelPara(int kind, int n, int* count, int* values);
void zavGetDefSteelPara1(int id, int* count, int* values);
int zavIsNewSteelSec(int id, wchar_t* name);
void zavTxt2Zav(void* ignored);

/* ---- windowless project access (WindowlessExports): P is the project path without ".zav";
 * the database reactor is left off, so nothing read or changed here marks the model changed.
 * A failed open leaves an "error" transcript entry naming the file and reason. ---- */
/* Opens P as a secondary open (no data-model conversion). */
void zavOpenProject(const wchar_t* basePath);
/* Opens P and converts it into the building data model. */
void zavOpenProjectWithoutScreen(const wchar_t* basePath);
/* Opens P, merges its pending block file P.zvb (P.zav is written before P.zvb goes), moves the
 * model into the external block table and converts it. When P.zav cannot be opened nothing
 * else happens: P.zvb stays. */
void zavOpenProjectWithoutScreenMoveZvb(const wchar_t* basePath);
/* Drops the project container and empties the view. */
void zavCloseProjectWithoutScreen(const wchar_t* basePath);
/* Also drops the external block table and empties the data-model project. */
void zavCloseProjectWithoutScreenZvb(const wchar_t* basePath);

#ifdef __cplusplus
}
#endif

#endif
