/* Records of the read buffers: the binary interface between the model library and every
 * module that reads a storey through zavRedlyr (the design library above all). Plain C so
 * that C and C++ callers share one layout; every field is a 32-bit signed integer unless
 * declared double. References to other entities are 1-based record numbers in the buffer of
 * that kind. The layouts are pinned by the size and offset assertions at the end. */
#ifndef ZAV_API_READRECORDS_H
#define ZAV_API_READRECORDS_H

#include <stddef.h>
#include <stdint.h>
#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- definition records (zavRedlyr(0)) ---- */

typedef struct Wal { int32_t Kind, B, H, M, ID; } Wal;            /* wall section */
typedef struct Wdr { int32_t Kind, B, H, ID; } Wdr;               /* wall-opening section */

/* Column, beam (and secondary beam), brace and ring-beam sections share one layout. */
typedef struct Col { int32_t Kind, B, H, U, T, D, F, L, M, P, ID; } Col;
typedef Col Bem;
typedef Col C3d;
typedef Col Qul;

typedef struct Hol { int32_t Kind, B, H, ID; } Hol;               /* slab-hole section */
typedef struct Plo { int32_t Kind, B, H, T, M, ID; } Plo;         /* cantilever-slab section */

#define ZAV_LOD_VALUES 7
typedef struct Lod {   /* load definition */
  int32_t Kind;        /* kind code of the loaded element: -1 node, 65 room slab, ... */
  int32_t ID;
  double V[ZAV_LOD_VALUES];
} Lod;

typedef struct SkinLod { int32_t Case, ID, ValueKind; int32_t Pad; double Value; int32_t Flag; int32_t Pad2; } SkinLod;

/* ---- member records (zavRedlyr(n)) ---- */

typedef struct Jd { double X, Y; int32_t ID, Eon; } Jd;          /* node */

#define ZAV_AXIS_NAME 6
typedef struct Zx {    /* axis */
  int32_t Node1;       /* minus the node number for a straight axis */
  int32_t Node2, Kind, ID;
  wchar_t Name[ZAV_AXIS_NAME];
} Zx;

typedef struct Wg { int32_t Axis, Node1, Node2, ID; } Wg;         /* grid line */

typedef struct Wall {
  int32_t Def, Grid, EA, EZ, EZ1, EZ2, ID, EA1, EX1, EX2, Sloping, EZ3;
} Wall;

typedef struct Colm {
  int32_t Def, Node, EX, EY, EZ;
  int32_t Pad;         /* keeps AG on its natural 8-byte boundary on every compiler */
  double AG;
  int32_t ID, CapDefID, FootDefID;
  int32_t Pad2;
} Colm;

typedef struct Colmcap { int32_t ColumnID, Column; } Colmcap;

typedef struct Beam {
  int32_t Def, Grid, EA, EZ1;
  double AG;
  int32_t EZ2, ID;
} Beam;
typedef Beam Quli;

typedef struct Cl3d {
  int32_t Def, Node1, EX1, EY1, EZ1, Node2, EX2, EY2, EZ2;
  int32_t Pad;
  double AG;
  int32_t ID, EX, EY;
  int32_t Pad2;
} Cl3d;

typedef struct Cilg {
  int32_t Def;
  int32_t Pad;
  double X1, Y1, Z1, X2, Y2, Z2;
  int32_t ID, Grid1, Grid2;
  int32_t Pad2;
} Cilg;

typedef struct Wndr { int32_t Def, Grid, EC, EZ, InFillerWall, ID; } Wndr;

typedef struct Hole {
  int32_t Def, Node, Slab, EX, EY;
  int32_t Pad;
  double AG;
  int32_t ID;
  int32_t Pad2;
} Hole;

typedef struct Plao { int32_t Def, Grid, EC, EZ, DR, ID; } Plao;

/* Length of a storey-table name entry: 15 characters and the terminating zero. */
#define ZAV_STOREY_NAME 16
/* Ids a storey entry of zavGetBzcinfo holds. */
#define ZAV_BZCINFO_IDS 20

#ifdef __cplusplus
}
#define ZAV_LAYOUT_ASSERT static_assert
#else
#define ZAV_LAYOUT_ASSERT _Static_assert
#endif

ZAV_LAYOUT_ASSERT(sizeof(Wal) == 20, "Wal layout");
ZAV_LAYOUT_ASSERT(sizeof(Wdr) == 16, "Wdr layout");
ZAV_LAYOUT_ASSERT(sizeof(Col) == 44 && offsetof(Col, M) == 32 && offsetof(Col, ID) == 40, "Col layout");
ZAV_LAYOUT_ASSERT(sizeof(Plo) == 24, "Plo layout");
ZAV_LAYOUT_ASSERT(sizeof(Lod) == 64 && offsetof(Lod, V) == 8, "Lod layout");
ZAV_LAYOUT_ASSERT(sizeof(SkinLod) == 32 && offsetof(SkinLod, Value) == 16, "SkinLod layout");
ZAV_LAYOUT_ASSERT(sizeof(Jd) == 24 && offsetof(Jd, ID) == 16, "Jd layout");
ZAV_LAYOUT_ASSERT(offsetof(Zx, Name) == 16 && sizeof(Zx) == 16 + ZAV_AXIS_NAME * sizeof(wchar_t), "Zx layout");
ZAV_LAYOUT_ASSERT(sizeof(Wg) == 16, "Wg layout");
ZAV_LAYOUT_ASSERT(sizeof(Wall) == 48, "Wall layout");
ZAV_LAYOUT_ASSERT(sizeof(Colm) == 48 && offsetof(Colm, AG) == 24 && offsetof(Colm, ID) == 32, "Colm layout");
ZAV_LAYOUT_ASSERT(sizeof(Colmcap) == 8, "Colmcap layout");
ZAV_LAYOUT_ASSERT(sizeof(Beam) == 32 && offsetof(Beam, AG) == 16 && offsetof(Beam, ID) == 28, "Beam layout");
ZAV_LAYOUT_ASSERT(sizeof(Cl3d) == 64 && offsetof(Cl3d, AG) == 40, "Cl3d layout");
ZAV_LAYOUT_ASSERT(sizeof(Cilg) == 72 && offsetof(Cilg, X1) == 8 && offsetof(Cilg, ID) == 56, "Cilg layout");
ZAV_LAYOUT_ASSERT(sizeof(Wndr) == 24, "Wndr layout");
ZAV_LAYOUT_ASSERT(sizeof(Hole) == 40 && offsetof(Hole, AG) == 24, "Hole layout");
ZAV_LAYOUT_ASSERT(sizeof(Plao) == 24, "Plao layout");

#endif
