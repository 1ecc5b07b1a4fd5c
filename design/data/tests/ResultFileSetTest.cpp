// The numbered result files and the member result file: names and folders, ownership, the floor
// blocks, the completion by floor 1, version gates, damaged and too new files.
#include <cstring>
#include <functional>
#include <optional>

#include <testkit/file_size_limit.h>

#include "DesignTestSupport.h"
#include "ghMemberResultFile.h"
#include "ghResultFileSet.h"
#include "ghResultIO.h"
#include <mfc/ui/messages.h>

namespace {

class ResultFileSetTest : public dsntest::DesignTest {
 protected:
  CString Base() const { return CString(zavplat::WideFromUtf8(dir_ + "/base").c_str()); }
  bool Exists(const std::string& rel) const { return std::filesystem::exists(dir_ + "/base/" + rel); }
};

// A member record of a given size: floor, number and a payload.
struct FakeMember : ghResultRecord {
  FakeMember(int f, int n) : floor(f), number(n) {}
  int floor, number;
  int ResultFloor() const override { return floor; }
  int ResultNumber() const override { return number; }
  void Write(CFile& file) const override { ghResultIO::Put(file, number * 10); }
};

}  // namespace

TEST_F(ResultFileSetTest, NamesFoldersAndSlots) {
  std::filesystem::create_directories(dir_ + "/base");
  ghResultFileSet files;
  files.m_strBaseFolder = Base();
  struct Case { int number, index; const char* rel; };
  for (const Case& c : {Case{6, 12, "设计结果/wpj12.out"}, Case{6, 0, "设计结果/wpj0.out"},
                        Case{101, 0, "中间数据/dsncompj.data"}, Case{105, 3, "设计结果/dsncomid3.out"},
                        Case{201, 0, "中间数据/$dsncompjtmp.data"}}) {
    ASSERT_NE(files.OpenResultFile(c.number, c.index, 0x1002), nullptr) << c.rel;
    EXPECT_EQ(files.GetResultFile(c.number)->GetFilePath(),  // the file's name, not its temporary's
              CString(zavplat::FullWindowsPath(zavplat::WideFromUtf8(dir_ + "/base/" + c.rel)).c_str()));
  }
  for (int n : {0, 110, 16, 3}) EXPECT_EQ(files.GetResultFile(n), nullptr) << n;
  files.CloseResultFile(110);  // nothing happens
  EXPECT_EQ(files.OpenResultFile(110, 0, 0x1002), nullptr);
  EXPECT_NE(dynamic_cast<CghFile*>(files.GetResultFile(105)), nullptr);
  EXPECT_EQ(dynamic_cast<CghFile*>(files.GetResultFile(101)), nullptr);
  files.CloseAllResultFiles();  // a created file is in place once closed
  for (const char* rel : {"设计结果/wpj12.out", "设计结果/wpj0.out", "中间数据/dsncompj.data", "设计结果/dsncomid3.out",
                          "中间数据/$dsncompjtmp.data"})
    EXPECT_TRUE(Exists(rel)) << rel;
}

// A result file the run creates replaces the old one only when it is closed whole: until then,
// and for good when a write fails (a full disk), the old file stays byte for byte, and no
// temporary is left in the folder.
TEST_F(ResultFileSetTest, ACreatedFileReplacesTheOldOneOnlyWhenWholeAndClosed) {
  const std::string old(10000, 'o'), more(8192, 'n');
  struct Row {
    const char* what;
    int number;
    const char* rel;
    std::function<void(CFile&)> write;
    rlim_t sizeLimit;  // 0: none
    std::string after;
  } rows[] = {
      {"data file", 101, "中间数据/dsncompj.data", [](CFile& f) { f.Write("new", 3); }, 0, "new"},
      {"text report", 1, "设计结果/wmass.out", [](CFile& f) { f.Write(L"报告", 0); }, 0, zavplat::WideToAnsi(L"报告")},
      {"disk full", 101, "中间数据/dsncompj.data",
       [&](CFile& f) { f.Write(more.data(), static_cast<UINT>(more.size())); }, 4096, old},
  };
  for (const Row& r : rows) {
    const std::string file = dir_ + "/base/" + r.rel;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    dsntest::WriteFile(file, old);
    ghResultFileSet files;
    files.m_strBaseFolder = Base();
    CFile* f = files.OpenResultFile(r.number, 0, 0x1002);
    ASSERT_NE(f, nullptr) << r.what;
    {
      std::optional<zavplat::ScopedFileSizeLimit> disk;
      if (r.sizeLimit) disk.emplace(r.sizeLimit);
      try {
        r.write(*f);
        f->Flush();
      } catch (CFileException* e) {
        EXPECT_NE(r.sizeLimit, 0u) << r.what;
        delete e;
      }
    }
    EXPECT_EQ(dsntest::ReadFile(file), old) << r.what;  // while open: the old file as it was
    files.CloseAllResultFiles();
    EXPECT_EQ(dsntest::ReadFile(file), r.after) << r.what;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(file).parent_path()), {}), 1)
        << r.what;
  }
}

TEST_F(ResultFileSetTest, ReopenSetAndCloseAll) {
  std::filesystem::create_directories(dir_ + "/base");
  ghResultFileSet files;
  files.m_strBaseFolder = Base();
  CFile* first = files.OpenResultFile(101, 0, 0x1002);
  CFile* second = files.OpenResultFile(101, 0, 0x1002);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(files.GetResultFile(101), second);
  (void)first;  // closed and deleted by the second open
  auto* own = new CFile(CString(zavplat::WideFromUtf8(dir_ + "/own.data").c_str()), 0x1002);
  EXPECT_EQ(files.SetResultFile(101, own), 1);
  EXPECT_EQ(files.GetResultFile(101), own);
  CFile outside;
  EXPECT_EQ(files.SetResultFile(99, &outside), 0);  // the caller keeps it
  files.m_nResultSource = 106;
  files.CloseAllResultFiles();
  EXPECT_EQ(files.GetResultFile(101), nullptr);
  EXPECT_EQ(files.m_nResultSource, 101);
  EXPECT_TRUE(files.m_strBaseFolder.IsEmpty());
}

TEST_F(ResultFileSetTest, MissingBaseFolderGivesNull) {
  ghResultFileSet files;
  files.m_strBaseFolder = CString(zavplat::WideFromUtf8(dir_ + "/nowhere/deeper").c_str());
  EXPECT_EQ(files.OpenResultFile(101, 0, 0x1002), nullptr);
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/nowhere"));
}

TEST_F(ResultFileSetTest, TextReportWritesAnsiAndIgnoresTheCount) {
  std::filesystem::create_directories(dir_ + "/base");
  ghResultFileSet files;
  files.m_strBaseFolder = Base();
  CFile* f = files.OpenResultFile(1, 0, 0x1002);
  ASSERT_NE(f, nullptr);
  f->Write(L"abc", 0);
  f->Write(L"层", 0);
  files.CloseAllResultFiles();
  EXPECT_EQ(dsntest::ReadFile(dir_ + "/base/设计结果/wmass.out"), "abc\xb2\xe3");  // GBK
}

TEST_F(ResultFileSetTest, MemberFileFloorsFromTheTopCompleteAtFloorOne) {
  std::filesystem::create_directories(dir_ + "/base");
  ghResultFileSet files;
  files.m_strBaseFolder = Base();
  ghMemberResultIndex index;
  index.StartRun(3);
  std::vector<FakeMember> beams, columns;
  for (int fl = 1; fl <= 3; ++fl)
    for (int i = 1; i <= 2; ++i) {
      beams.emplace_back(fl, 100 * fl + i);
      columns.emplace_back(fl, 200 * fl + i);
    }
  auto floorRecords = [&](int fl) {
    ghFloorRecords r;
    for (auto& b : beams) if (b.floor == fl) r[1].push_back(&b);
    for (auto& c : columns) if (c.floor == fl) r[3].push_back(&c);
    return r;
  };
  ASSERT_EQ(SaveFloorDesignResults(files, index, 3, 1, floorRecords(3)), 1);
  ASSERT_EQ(SaveFloorDesignResults(files, index, 2, 1, floorRecords(2)), 1);
  CFile* file = files.GetResultFile(101);
  ghMemberResultIndex read;
  EXPECT_EQ(ReadMemberResultIndex(file, read), 0);  // cut off: state 1, table at 16
  ASSERT_EQ(SaveFloorDesignResults(files, index, 1, 1, floorRecords(1)), 1);
  EXPECT_EQ(SaveFloorDesignResults(files, index, 4, 1, floorRecords(1)), 0);  // beyond the table
  ASSERT_EQ(ReadMemberResultIndex(file, read), 1);
  ASSERT_EQ(read.m_FloorTable.size(), 3u);
  EXPECT_EQ(read.m_nVersion, 20220224);
  EXPECT_EQ(read.m_MemberIndex[1].size(), 6u);
  EXPECT_EQ(read.m_MemberIndex[3].size(), 6u);
  const ghSaveComData& c = read.m_MemberIndex[3][ghMemberResultIndex::Key(602, 3)];
  EXPECT_EQ(c.m_nKind, 3);
  EXPECT_EQ(c.m_nFloor, 3);
  file->Seek(c.m_nOffset, CFile::begin);
  int payload = 0;
  ghResultIO::Get(*file, payload);
  EXPECT_EQ(payload, 6020);
  ASSERT_EQ(ReadFloorResultIndex(file, 2, read), 1);
  ASSERT_EQ(read.m_FloorLists[1].size(), 2u);
  EXPECT_EQ(read.m_FloorLists[1][1].m_nNo, 202);
  EXPECT_TRUE(read.m_FloorLists[23].empty());  // a kind without members: count 0
  EXPECT_EQ(ReadFloorResultIndex(file, 4, read), 0);
  EXPECT_TRUE(read.m_FloorLists.empty());

  // Floor 2 saved again in mode 2: a new block, completed at once, the index points at it.
  const ULONGLONG before = file->GetLength();
  index = read;
  ASSERT_EQ(ReadMemberResultIndex(file, index), 1);
  const std::int64_t old = index.m_MemberIndex[1][ghMemberResultIndex::Key(201, 2)].m_nOffset;
  ASSERT_EQ(WriteFloorDesignResults(file, 2, 2, floorRecords(2), index), 1);
  EXPECT_GT(file->GetLength(), before);
  EXPECT_GT(index.m_MemberIndex[1][ghMemberResultIndex::Key(201, 2)].m_nOffset, old);
  ASSERT_EQ(ReadMemberResultIndex(file, read), 1);
  EXPECT_EQ(read.m_MemberIndex[1][ghMemberResultIndex::Key(201, 2)].m_nOffset,
            index.m_MemberIndex[1][ghMemberResultIndex::Key(201, 2)].m_nOffset);
}

TEST_F(ResultFileSetTest, MemberFileVersionsAndDamage) {
  std::filesystem::create_directories(dir_ + "/base");
  ghResultFileSet files;
  files.m_strBaseFolder = Base();
  FakeMember slab(1, 7), grade(1, 8);
  ghFloorRecords records{{14, {&slab}}, {23, {&grade}}};
  struct Case { int version; int ok; std::size_t gradeCount; };
  for (const Case& c : {Case{20100101, 1, 0}, Case{20220224, 1, 1}, Case{20220225, 0, 0}}) {
    ghMemberResultIndex index;
    index.StartRun(1);
    index.m_nVersion = c.version;
    CFile* file = files.OpenResultFile(101, 0, 0x1002);
    ASSERT_EQ(WriteFloorDesignResults(file, 1, 1, records, index), 1);
    if (c.version > 20220224) Answer(IDOK);
    ghMemberResultIndex read;
    EXPECT_EQ(ReadMemberResultIndex(file, read), c.ok) << c.version;
    EXPECT_EQ(read.m_MemberIndex[23].size(), c.gradeCount) << c.version;
    if (c.ok) {
      EXPECT_EQ(read.m_MemberIndex[14].size(), 1u) << c.version;  // slabs in every version
    }
  }
  // A truncated file (the floor table cut away) is refused as damaged, the index empty.
  CFile* file = files.GetResultFile(101);
  ghMemberResultIndex index;
  index.StartRun(1);
  ASSERT_EQ(WriteFloorDesignResults(file, 1, 1, records, index), 1);
  file->SetLength(file->GetLength() - 4);
  ghMemberResultIndex read;
  EXPECT_EQ(ReadMemberResultIndex(file, read), 0);
  EXPECT_TRUE(read.m_MemberIndex.empty());
  EXPECT_EQ(ReadMemberResultIndex(nullptr, read), 0);

  // Offsets that point outside the file (a floor header, a block of the header) are damage, not
  // a place to seek to.
  struct Patch { const char* what; bool inHeader; std::int64_t value; };
  for (const Patch& p : {Patch{"floor header before the file", false, -8}, Patch{"floor header past the end", false, 1 << 30},
                         Patch{"index block before the file", true, -1}, Patch{"index block past the end", true, 1 << 30}}) {
    ghMemberResultIndex fresh;
    fresh.StartRun(1);
    ASSERT_EQ(WriteFloorDesignResults(file, 1, 1, records, fresh), 1);
    std::int64_t table = 0, header = 0;
    file->Seek(16, CFile::begin);
    ghResultIO::Get(*file, table);
    file->Seek(table + 4, CFile::begin);
    ghResultIO::Get(*file, header);
    file->Seek(p.inHeader ? header : table + 4, CFile::begin);
    file->Write(&p.value, sizeof p.value);
    EXPECT_EQ(ReadMemberResultIndex(file, read), 0) << p.what;
    EXPECT_TRUE(read.m_MemberIndex.empty()) << p.what;
  }
}

TEST_F(ResultFileSetTest, RewriteDropsStaleBlocksAndKeepsAnUnreadableFile) {
  std::filesystem::create_directories(dir_ + "/base");
  ghResultFileSet files;
  files.m_strBaseFolder = Base();
  ghMemberResultIndex index;
  index.StartRun(2);
  FakeMember a(2, 21), b(2, 22), c(1, 11);
  ghFloorRecords top{{1, {&a}}, {3, {&b}}}, bottom{{1, {&c}}};
  // Cut off after floor 2: incomplete, the rewrite leaves it alone.
  ASSERT_EQ(SaveFloorDesignResults(files, index, 2, 1, top), 1);
  const std::string path = dir_ + "/base/中间数据/dsncompj.data";
  files.CloseResultFile(101);
  const std::string cut = dsntest::ReadFile(path);
  EXPECT_EQ(RewriteMemberResultFile(files, index, 101), 0);
  files.CloseResultFile(101);
  EXPECT_EQ(dsntest::ReadFile(path), cut);
  // Complete, then floor 2 saved again: one stale block, gone after the rewrite.
  files.OpenResultFile(101, 0, 0x1002);
  index.StartRun(2);
  ASSERT_EQ(SaveFloorDesignResults(files, index, 2, 1, top), 1);
  ASSERT_EQ(SaveFloorDesignResults(files, index, 1, 1, bottom), 1);
  files.CloseResultFile(101);
  const std::size_t once = dsntest::ReadFile(path).size();
  CFile* file = files.OpenResultFile(101, 0, 2);
  ASSERT_EQ(ReadMemberResultIndex(file, index), 1);
  ASSERT_EQ(WriteFloorDesignResults(file, 2, 2, top, index), 1);
  files.CloseResultFile(101);
  const std::size_t twice = dsntest::ReadFile(path).size();
  ASSERT_GT(twice, once);
  EXPECT_EQ(RewriteMemberResultFile(files, index, 101), 0);
  file = files.GetResultFile(101);
  ASSERT_NE(file, nullptr);  // reopened, its index read
  EXPECT_LT(file->GetLength(), twice);
  for (const auto& [key, floor, payload] : {std::tuple{ghMemberResultIndex::Key(21, 2), 2, 210},
                                           std::tuple{ghMemberResultIndex::Key(11, 1), 1, 110}}) {
    const ghSaveComData& entry = index.m_MemberIndex[1].at(key);
    EXPECT_EQ(entry.m_nFloor, floor);
    file->Seek(entry.m_nOffset, CFile::begin);
    int value = 0;
    ghResultIO::Get(*file, value);
    EXPECT_EQ(value, payload);
  }
  EXPECT_EQ(index.m_MemberIndex[3].at(ghMemberResultIndex::Key(22, 2)).m_nKind, 3);
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/base/中间数据/$dsncompjtmp.data"));
}
