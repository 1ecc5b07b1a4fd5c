#include "ghMemberResultFile.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>

#include <win32/files.h>

#include <mfc/ui/messages.h>
#include <zavshost.h>

#include "dsnLog.h"
#include "dsnReport.h"
#include "ghMethod.h"
#include "ghResultFileSet.h"
#include "ghResultIO.h"

using ghResultIO::Get;
using ghResultIO::Put;

void ghSaveComData::Write(CFile& f) const {
  Put(f, m_nFloor);
  Put(f, m_nNo);
  Put(f, m_nKind);
  Put(f, m_nOffset);
}

bool ghSaveComData::Read(CFile& f) { return Get(f, m_nFloor) && Get(f, m_nNo) && Get(f, m_nKind) && Get(f, m_nOffset); }

const std::vector<int>& ghMemberResultIndex::RecordOrder() {
  static const std::vector<int> order = {1, 2, 10, 11, 12, 13, 3, 4, 5, 6, 15, 7, 8, 9, 91, 92, 14, 23, 24};
  return order;
}
const std::vector<int>& ghMemberResultIndex::IndexOrder() {
  static const std::vector<int> order = {1, 2, 10, 11, 12, 13, 3, 4, 5, 7, 6, 15, 8, 9, 91, 92, 14, 23, 24};
  return order;
}
const std::vector<int>& ghMemberResultIndex::HeaderOrder() {
  static const std::vector<int> order = {1, 2, 10, 11, 12, 13, 3, 4, 5, 7, 6, 15, 8, 9, 14, 23, 24};
  return order;
}

bool ghMemberResultIndex::BlockInVersion(int block, int version) {
  switch (block) {
    case 12: case 13: return version > 20120524;
    case 15: return version > 20130813;
    case 91: case 92: return version > 20150813;
    case 23: case 24: return version > 20160118;
    default: return true;
  }
}

bool ghMemberResultIndex::HeaderInVersion(int block, int version) {
  return block == 14 ? version > 20130110 : BlockInVersion(block, version);
}

void ghMemberResultIndex::Clear() {
  m_FloorTable.clear();
  m_KindOffset.clear();
  m_FloorLists.clear();
  m_MemberIndex.clear();
}

void ghMemberResultIndex::StartRun(int floors) {
  Clear();
  m_nVersion = kVersion;
  m_FloorTable.assign(static_cast<std::size_t>(std::max(0, floors)), 0);
}

namespace {

std::int64_t Here(CFile& f) { return static_cast<std::int64_t>(f.GetPosition()); }

int IndexKindOf(int block) { return block == 91 || block == 92 ? 9 : block; }

// Moves to an offset the file gave; false (nothing moved) for one outside the file, which only a
// damaged file holds.
bool SeekInside(CFile& f, std::int64_t offset) {
  if (offset < 0 || static_cast<ULONGLONG>(offset) > f.GetLength()) return false;
  f.Seek(offset, CFile::begin);
  return true;
}

// Reads the index blocks of the floor whose header is at `header`; each record goes to `sink`.
bool ReadFloorBlocks(CFile& f, std::int64_t header, ghMemberResultIndex& index,
                     const std::function<void(int, int, const ghSaveComData&)>& sink) {
  const int version = index.m_nVersion;
  if (!SeekInside(f, header)) return false;
  for (int block : ghMemberResultIndex::HeaderOrder()) {
    if (!ghMemberResultIndex::HeaderInVersion(block, version)) continue;
    std::int64_t offset = 0;
    if (!Get(f, offset)) return false;
    index.m_KindOffset[block] = offset;
  }
  for (int block : ghMemberResultIndex::IndexOrder()) {
    if (!ghMemberResultIndex::BlockInVersion(block, version)) continue;
    // Blocks 91 and 92 follow block 9 directly; the slab's block is found after them when the
    // header holds no entry for it.
    const auto it = index.m_KindOffset.find(block);
    if (it != index.m_KindOffset.end() && !SeekInside(f, it->second)) return false;
    int count = 0;
    if (!ghResultIO::GetCount(f, count, 20)) return false;
    for (int i = 0; i < count; ++i) {
      ghSaveComData record;
      if (!record.Read(f)) return false;
      sink(block, count, record);
    }
  }
  return true;
}

}  // namespace

int WriteFloorDesignResults(CFile* file, int floor, int mode, const ghFloorRecords& records,
                            ghMemberResultIndex& index) {
  if (!file) return 0;
  if (floor < 1 || floor > static_cast<int>(index.m_FloorTable.size())) {
    dsnReport(dsnLog::kWarn, L"member result file: floor outside the floor table, not saved");
    return 0;
  }
  dsnLog::Logger::Instance().Info(L"          保存楼层数据");
  CFile& f = *file;
  const int version = index.m_nVersion;
  f.Seek(0, CFile::begin);
  Put(f, 1);
  index.m_nVersionOffset = Here(f);
  Put(f, version);
  Put(f, static_cast<std::int64_t>(std::time(nullptr)));
  Put(f, static_cast<std::int64_t>(16));
  f.Seek(0, CFile::end);

  index.m_KindOffset.clear();
  index.m_FloorLists.clear();
  for (int block : ghMemberResultIndex::RecordOrder()) {
    if (!ghMemberResultIndex::BlockInVersion(block, version)) continue;
    auto& list = index.m_FloorLists[block];
    const auto it = records.find(block);
    if (it == records.end()) continue;
    for (const ghResultRecord* member : it->second) {
      if (!member) continue;
      ghSaveComData entry{member->ResultFloor(), member->ResultNumber(), IndexKindOf(block), Here(f)};
      member->Write(f);
      list.push_back(entry);
      if (mode == 2) {
        auto& map = index.m_MemberIndex[block];
        const auto found = map.find(ghMemberResultIndex::Key(entry.m_nNo, entry.m_nFloor));
        if (found != map.end()) found->second.m_nOffset = entry.m_nOffset;
      }
    }
  }
  for (int block : ghMemberResultIndex::IndexOrder()) {
    if (!ghMemberResultIndex::BlockInVersion(block, version)) continue;
    if (block != 91 && block != 92) index.m_KindOffset[block] = Here(f);
    const auto& list = index.m_FloorLists[block];
    Put(f, static_cast<int>(list.size()));
    for (const auto& entry : list) entry.Write(f);
  }
  index.m_FloorTable[floor - 1] = Here(f);
  for (int block : ghMemberResultIndex::HeaderOrder())
    if (ghMemberResultIndex::HeaderInVersion(block, version)) Put(f, index.m_KindOffset[block]);

  if (floor == 1 || mode == 2) {
    const std::int64_t table = Here(f);
    f.Seek(0, CFile::begin);
    Put(f, 0);
    f.Seek(16, CFile::begin);
    Put(f, table);
    f.Seek(table, CFile::begin);
    Put(f, static_cast<int>(index.m_FloorTable.size()));
    for (std::int64_t offset : index.m_FloorTable) Put(f, offset);
  }
  f.Flush();
  return 1;
}

int SaveFloorDesignResults(ghResultFileSet& files, ghMemberResultIndex& index, int floor, int mode,
                           const ghFloorRecords& records) {
  const int number = files.m_nResultSource;
  CFile* file = files.GetResultFile(number);
  if (!file) file = files.OpenResultFile(number, 0, CFile::modeCreate | CFile::modeReadWrite);
  if (!file) return 0;
  return WriteFloorDesignResults(file, floor, mode, records, index);
}

int ReadMemberResultIndex(CFile* file, ghMemberResultIndex& index) {
  index.Clear();
  if (!file) return 0;
  CFile& f = *file;
  f.Seek(0, CFile::begin);
  int state = 1;
  if (!Get(f, state) || state != 0) return 0;
  int version = 0;
  Get(f, version);
  if (version > ghMemberResultIndex::kVersion) {
    CString text;
    text.Format(L"%s(%d)", ghMethod::Instance().Tran(L"dsn_other", L"不能读取高版本数据!").GetString(), version);
    QAfxMessageBox(text, MB_OK, 0);
    return 0;
  }
  index.m_nVersion = version;
  std::int64_t time = 0, table = 0;
  int floors = 0;
  const auto damaged = [&] {
    dsnReport(dsnLog::kWarn, L"member result file damaged: no design results read");
    index.Clear();
    return 0;
  };
  if (!Get(f, time) || !Get(f, table) || table < 24 || static_cast<ULONGLONG>(table) > f.GetLength()) return damaged();
  f.Seek(table, CFile::begin);
  if (!ghResultIO::GetCount(f, floors, sizeof(std::int64_t))) return damaged();
  index.m_FloorTable.assign(static_cast<std::size_t>(floors), 0);
  for (auto& offset : index.m_FloorTable)
    if (!Get(f, offset)) return damaged();
  for (std::int64_t header : index.m_FloorTable) {
    if (header == 0) continue;  // a floor never written
    const bool ok = ReadFloorBlocks(f, header, index, [&](int block, int, const ghSaveComData& record) {
      index.m_MemberIndex[block][ghMemberResultIndex::Key(record.m_nNo, record.m_nFloor)] = record;
    });
    if (!ok) return damaged();
  }
  return 1;
}

int ReadFloorResultIndex(CFile* file, int floor, ghMemberResultIndex& index) {
  index.m_KindOffset.clear();
  index.m_FloorLists.clear();
  if (!file || floor < 1 || floor > static_cast<int>(index.m_FloorTable.size())) return 0;
  const std::int64_t header = index.m_FloorTable[floor - 1];
  if (header == 0) return 1;  // never written: empty lists
  const bool ok = ReadFloorBlocks(*file, header, index, [&](int block, int count, const ghSaveComData& record) {
    auto& list = index.m_FloorLists[block];
    if (list.empty()) list.reserve(static_cast<std::size_t>(count));
    list.push_back(record);
  });
  if (!ok) {
    index.m_FloorLists.clear();
    return 0;
  }
  return 1;
}

namespace {

// A member record copied as it stands: its bytes between its offset and the next record's.
class RawRecord : public ghResultRecord {
 public:
  RawRecord(const ghSaveComData& entry, std::string bytes) : m_Entry(entry), m_Bytes(std::move(bytes)) {}
  int ResultFloor() const override { return m_Entry.m_nFloor; }
  int ResultNumber() const override { return m_Entry.m_nNo; }
  void Write(CFile& file) const override { file.Write(m_Bytes.data(), static_cast<UINT>(m_Bytes.size())); }

 private:
  ghSaveComData m_Entry;
  std::string m_Bytes;
};

// The floor's records by block, read from `file` with the floor's index (its lists and offsets).
bool CopyFloorRecords(CFile& file, const ghMemberResultIndex& index, std::vector<std::unique_ptr<RawRecord>>& owned,
                      ghFloorRecords& records) {
  // Records lie back to back from the first one to the first index block of the floor.
  std::vector<std::int64_t> starts;
  for (const auto& [block, list] : index.m_FloorLists)
    for (const auto& entry : list) starts.push_back(entry.m_nOffset);
  std::int64_t end = 0;
  for (const auto& [block, offset] : index.m_KindOffset)
    if (offset > 0 && (end == 0 || offset < end)) end = offset;
  std::sort(starts.begin(), starts.end());
  for (int block : ghMemberResultIndex::RecordOrder()) {
    const auto it = index.m_FloorLists.find(block);
    if (it == index.m_FloorLists.end()) continue;
    for (const auto& entry : it->second) {
      const auto next = std::upper_bound(starts.begin(), starts.end(), entry.m_nOffset);
      const std::int64_t stop = next == starts.end() ? end : *next;
      if (entry.m_nOffset < 0 || stop <= entry.m_nOffset || static_cast<ULONGLONG>(stop) > file.GetLength()) return false;
      std::string bytes(static_cast<std::size_t>(stop - entry.m_nOffset), '\0');
      file.Seek(entry.m_nOffset, CFile::begin);
      if (file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size()) return false;
      owned.push_back(std::make_unique<RawRecord>(entry, std::move(bytes)));
      records[block].push_back(owned.back().get());
    }
  }
  return true;
}

}  // namespace

int RewriteMemberResultFile(ghResultFileSet& files, ghMemberResultIndex& index, int number) {
  CFile* file = files.GetResultFile(number);
  if (!file) file = files.OpenResultFile(number, 0, CFile::modeReadWrite);
  if (!file || !ReadMemberResultIndex(file, index)) return 0;
  const CString path = file->GetFilePath();
  // The compacted file is written whole beside the old one and replaces it only when complete.
  ghReplacingFile temp;
  if (!temp.Open(path.GetString(), CFile::modeCreate | CFile::modeReadWrite)) return 0;
  ghMemberResultIndex out;
  out.m_nVersion = index.m_nVersion;
  out.m_FloorTable.assign(index.m_FloorTable.size(), 0);
  bool ok = true;
  for (int floor = static_cast<int>(index.m_FloorTable.size()); ok && floor >= 1; --floor) {
    if (index.m_FloorTable[static_cast<std::size_t>(floor - 1)] <= 0) continue;
    std::vector<std::unique_ptr<RawRecord>> owned;
    ghFloorRecords records;
    ok = ReadFloorResultIndex(file, floor, index) && CopyFloorRecords(*file, index, owned, records) &&
         WriteFloorDesignResults(&temp, floor, 2, records, out);
  }
  files.CloseResultFile(number);
  if (ok) {
    ok = temp.CloseAndReplace();
  } else {
    temp.Abandon();
  }
  if (!ok) dsnReport(dsnLog::kWarn, L"member result file could not be rewritten: kept as it was");
  ReadMemberResultIndex(files.OpenResultFile(number, 0, CFile::modeReadWrite), index);
  return 0;
}
