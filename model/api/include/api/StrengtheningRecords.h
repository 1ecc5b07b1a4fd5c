/* Strengthening-method definition records as the design library reads them: the head (method,
 * model id, name in the system code page) and the method fields as raw bytes from offset 40;
 * the section sub-record of the encased-steel methods. Plain C, fixed layout. */
#ifndef ZAV_API_STRENGTHENINGRECORDS_H
#define ZAV_API_STRENGTHENINGRECORDS_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Column strengthening (kind 88): 128 bytes. */
typedef struct ZavColumnJgRecord {
  int Method; /* 10, 20, 30, 40, 50 */
  int Id;
  char Name[32];
  unsigned char Fields[88];
} ZavColumnJgRecord;

/* Beam strengthening (kind 89): 192 bytes; methods 0, 10 to 50, 70, 80. */
typedef struct ZavBeamJgRecord {
  int Method;
  int Id;
  char Name[32];
  unsigned char Fields[152];
} ZavBeamJgRecord;

/* An angle or channel section inside method 30: 68 bytes (at 60 in a column record, at 56 and
 * 124 in a beam record). */
typedef struct ZavJgSectionRecord {
  int Shape; /* 26: a rolled section of the library in its short form */
  int Values[9];
  char Name[28];
} ZavJgSectionRecord;

#define ZAV_JG_COLUMN_SECTION_OFFSET 60
#define ZAV_JG_BEAM_BOTTOM_SECTION_OFFSET 56
#define ZAV_JG_BEAM_TOP_SECTION_OFFSET 124

#ifdef __cplusplus
#define ZAV_JG_ASSERT static_assert
#else
#define ZAV_JG_ASSERT _Static_assert
#endif
ZAV_JG_ASSERT(sizeof(ZavColumnJgRecord) == 128, "column strengthening record");
ZAV_JG_ASSERT(sizeof(ZavBeamJgRecord) == 192, "beam strengthening record");
ZAV_JG_ASSERT(sizeof(ZavJgSectionRecord) == 68, "section sub-record");
ZAV_JG_ASSERT(offsetof(ZavColumnJgRecord, Name) == 8 && offsetof(ZavColumnJgRecord, Fields) == 40, "column head");
ZAV_JG_ASSERT(offsetof(ZavBeamJgRecord, Name) == 8 && offsetof(ZavBeamJgRecord, Fields) == 40, "beam head");
ZAV_JG_ASSERT(offsetof(ZavJgSectionRecord, Name) == 40, "section name");
ZAV_JG_ASSERT(ZAV_JG_BEAM_TOP_SECTION_OFFSET + sizeof(ZavJgSectionRecord) == sizeof(ZavBeamJgRecord),
              "top section ends the beam record");
#undef ZAV_JG_ASSERT

#ifdef __cplusplus
}
#endif

#endif
