// The read buffers behind zavRedlyr: one program-wide growable array of fixed-layout records
// per kind of definition or member, each with its count, and the storey table. The library
// owns them; callers read them through the exports of api/zavModelApi.h.
#pragma once
#include <cstdint>
#include <mutex>
#include <vector>

#include <afxstr.h>

#include "api/ReadRecords.h"

class CZAVEntity;
class CZAVZrcInfo;

namespace zavread {

template <class T>
struct Buffer {
  std::vector<T> records;
  int32_t count = 0;
  // Emptied, allocation kept.
  void Empty() {
    records.clear();
    count = 0;
  }
  // n zero records, count n (resized once per read).
  void Size(std::size_t n) {
    records.assign(n, T{});
    count = static_cast<int32_t>(n);
  }
  T* First() { return records.data(); }
};

struct StoreyTable {
  int32_t kjb = 0;  // standard storeys of the project
  int32_t njb = 0;  // number of the standard storey read last (0 after a definition read)
  int32_t count = 0;
  std::vector<int32_t> bzcNos, heights, llFlags, ids;
  std::vector<double> levels;
  std::vector<wchar_t> names;  // ZAV_STOREY_NAME characters per entry
  void Size(std::size_t entries);
};

struct ReadBuffers {
  // definitions
  Buffer<Wal> wal;
  Buffer<Wdr> wdr;
  Buffer<Col> col;
  Buffer<Bem> bem;
  Buffer<Qul> qul;
  Buffer<C3d> c3d;
  Buffer<Hol> hol;
  Buffer<Plo> plo;
  Buffer<Lod> lod;
  Buffer<SkinLod> skinLod;
  // members of one standard storey
  Buffer<Jd> jd;
  Buffer<Zx> zx;
  Buffer<Wg> wg;
  Buffer<Wall> wall;
  Buffer<Colm> colm;
  Buffer<Colmcap> colmcap;
  Buffer<Beam> beam;
  Buffer<Quli> quli;
  Buffer<Cl3d> cl3d;
  Buffer<Cilg> cilg;
  Buffer<Wndr> wndr;
  Buffer<Hole> hole;
  Buffer<Plao> plao;
  StoreyTable storeys;
  std::vector<int32_t> floorParams;  // at least 30 values
  int32_t currentModelValue = 0;     // zavSetCurModle
};

ReadBuffers& Buffers();
// Held by every export that reads or writes the buffers: a read from a worker thread waits
// for a running zavRedlyr instead of seeing half-filled arrays.
std::recursive_mutex& BufferLock();

}  // namespace zavread

// Start-up: every count 0, every array with room for one zero record, the storey arrays for one
// entry, the floor parameters for 30 values.
void AllocReadBuffers(int clear = 0);
// Empties every array (allocation kept) and sets the counts to 0; Kjb and Njb stay.
void FreeReadBuffers();
void ResetReadBzcNo();
// Sets the 13 member counts to 0 (zavClrNLyEx).
void ResetReadBufferCounts();
// zavRedlyr(0): the definition buffers and the storey table.
void ReadProjectTables();
// The member buffers of the standard storey with this CAD index: all kinds (9999) or one.
void ReadBzcMembers(int bzcIndex, int kind);
void ClearBzcMemberBuffers(int kind);
void ReadZrcRecord(CZAVZrcInfo* zrc, int entry);

// --- record filling (one entity to one record) ---
namespace zavread {
// Section values kept by shape code (the others are zeroed): B, H, U, T, D, F, L, P.
void KeepSectionValuesOfKind(Col& record);
// Values beyond those the load type uses become 0 (node and room-slab loads keep all seven).
void TrimLoadValues(Lod& record);
// A code of 1000 or more names a custom material definition; without a live one it becomes 6.
int CheckMaterialCode(int code);
inline void NormaliseMaterialCode(int& code) { code = CheckMaterialCode(code); }
// The axis name as the Zx record holds it: trailing white space removed, at most 4 characters.
void AxisNameField(const CString& name, wchar_t out[ZAV_AXIS_NAME]);

bool FillWal(const CZAVEntity* e, Wal& r);
bool FillWdr(const CZAVEntity* e, Wdr& r);
bool FillCol(const CZAVEntity* e, Col& r);
bool FillLod(const CZAVEntity* e, Lod& r);
bool FillJd(const CZAVEntity* e, Jd& r);
// False (record untouched) when an end node is missing.
bool FillZx(const CZAVEntity* e, Zx& r);
bool FillWg(const CZAVEntity* e, Wg& r);
bool FillWall(const CZAVEntity* e, Wall& r);
bool FillColm(const CZAVEntity* e, Colm& r);
bool FillBeam(const CZAVEntity* e, Beam& r);
bool FillWndr(const CZAVEntity* e, Wndr& r);
}  // namespace zavread
