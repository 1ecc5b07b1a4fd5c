// The member result file ("dsncompj.data" and the files of its layout): a 24-byte header, one
// block per saved floor (member records kind by kind, their index blocks, the floor header) and
// the floor table. Member records write and read themselves; this file keeps the frame around
// them. Integers little-endian, no padding.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include <mfc/file.h>

// A member as the result file sees it: its floor, its number in the index and its own record.
class ghResultRecord {
 public:
  virtual ~ghResultRecord() = default;
  virtual int ResultFloor() const = 0;
  virtual int ResultNumber() const = 0;
  virtual void Write(CFile& file) const = 0;
};

// Index record: floor, number, kind code, offset of the record (20 bytes).
struct ghSaveComData {
  int m_nFloor = 0;
  int m_nNo = 0;
  int m_nKind = 0;
  std::int64_t m_nOffset = 0;
  void Write(CFile& f) const;
  bool Read(CFile& f);
};

// What the project design data keeps while a member result file is read or written.
struct ghMemberResultIndex {
  static constexpr int kVersion = 20220224;
  // Blocks: the member kind codes; 91 and 92 are the second edge-element list and the wall bodies
  // (index records carry code 9).
  static const std::vector<int>& RecordOrder();
  static const std::vector<int>& IndexOrder();
  static const std::vector<int>& HeaderOrder();
  // Whether a block takes part in a file of that version (records and index; the slab's header
  // entry has its own gate).
  static bool BlockInVersion(int block, int version);
  static bool HeaderInVersion(int block, int version);
  static std::uint64_t Key(int number, int floor) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(number)) << 32) | static_cast<std::uint32_t>(floor);
  }

  int m_nVersion = kVersion;
  std::vector<std::int64_t> m_FloorTable;
  std::int64_t m_nVersionOffset = 4;
  std::map<int, std::int64_t> m_KindOffset;
  std::map<int, std::vector<ghSaveComData>> m_FloorLists;
  std::map<int, std::map<std::uint64_t, ghSaveComData>> m_MemberIndex;

  void Clear();
  // Empties the index state and sizes the floor table for a run over `floors` floors.
  void StartRun(int floors);
};

// The members of one floor by block.
using ghFloorRecords = std::map<int, std::vector<const ghResultRecord*>>;

// Writes a floor block (mode 1: a run's save; mode 2: a floor saved again, completes the file at
// once and points the member index at the new records). 0 without a file or for a floor outside
// the floor table.
int WriteFloorDesignResults(CFile* file, int floor, int mode, const ghFloorRecords& records,
                            ghMemberResultIndex& index);
class ghResultFileSet;
// Saves a floor into the file of the registry's result source, opening it (create, read and
// write) when it is not open; 0 when it cannot be opened.
int SaveFloorDesignResults(ghResultFileSet& files, ghMemberResultIndex& index, int floor, int mode,
                           const ghFloorRecords& records);
// Reads the whole index; 0 without a file, for an incomplete or empty file, for a damaged one
// (logged) or a version above 20220224 (message box).
int ReadMemberResultIndex(CFile* file, ghMemberResultIndex& index);
// Rewrites the member result file of a registry number floor by floor through the temporary
// file 201, so that it holds one block per floor (stale blocks of floors saved again go); the
// file keeps its version and layout and the index points into it afterwards. A file whose index
// cannot be read (incomplete, damaged, too new) stays as it is. Answers 0, as its callers expect.
int RewriteMemberResultFile(ghResultFileSet& files, ghMemberResultIndex& index, int number);
// Reads one floor's index blocks into the per-floor lists; 0 without a file or for a floor
// outside the table.
int ReadFloorResultIndex(CFile* file, int floor, ghMemberResultIndex& index);
