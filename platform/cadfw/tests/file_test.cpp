// Database files on disk: damaged files are refused with a reason and change nothing, saves go
// through a temporary file and a rename, backups, classes known from the start.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include <iterator>

#include <m4vFileStore.h>
#include <win32/codepage.h>

#include "test_support.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A folder of its own for each test, removed at the end.
class FileStore : public Framework {
 protected:
  void SetUp() override {
    Framework::SetUp();
    dir = UniqueTempPath("cadfw_files");
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "p.zav";
  }
  void TearDown() override {
    zavplat::SetFileFaultForTests(zavplat::FileFault::None);
    fs::remove_all(dir);
    Framework::TearDown();
  }
  // A saved database of two blocks in a group; answers the file's bytes.
  std::string SaveSample() {
    auto* g = new m4vDbBlockGroup(0);
    g->SetName(L"GlbGrp_1");
    db->GetBlockGroupTable()->Add(g);
    m4vUniqueID member;
    g->Append(AddBlock(1111), member);
    g->Append(AddBlock(2222), member);
    EXPECT_EQ(m4vInterfaceMgr::Save(CString(file.wstring())), 1);
    return ReadAll(file);
  }
  std::size_t FolderEntries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }
  fs::path dir, file;
};

}  // namespace

TEST_F(FileStore, FrameworkClassesAreKnownBeforeAnyObjectOfThemIsMade) {
  for (const wchar_t* name : {L"m4vDbBlockGroup", L"m4vDbFrustum", L"m4vDbRingCylinder", L"vDrawDbMText"})
    EXPECT_NE(zavplat::FindRxClass(name), nullptr) << zavplat::WideToUtf8(name);
}

TEST_F(FileStore, DamagedFilesAreRefusedWithTheirReasonAndChangeNothing) {
  const std::string good = SaveSample();
  ASSERT_GT(good.size(), 100u);
  TestBlock* kept = AddBlock(3333);
  struct Case {
    const char* what;
    std::string bytes;
    std::wstring reasonStart;
  };
  auto flip = [&](std::size_t at) {
    std::string b = good;
    b[at] = static_cast<char>(b[at] ^ 0x5A);
    return b;
  };
  const std::size_t n = good.size();
  const Case cases[] = {
      {"empty", std::string(), L"not a project file"},
      {"cut in the header", good.substr(0, 10), L"not a project file"},
      {"cut after the header", good.substr(0, 12), L"truncated at byte 12"},
      {"cut in the middle", good.substr(0, n / 2), L"damaged at byte"},
      {"cut in the end record", good.substr(0, n - 6), L"damaged at byte"},
      {"magic flipped", flip(0), L"not a project file"},
      {"version flipped", flip(9), L"unsupported version"},
      {"stream flipped early", flip(20), L"checksum mismatch"},
      {"stream flipped late", flip(n - 30), L"checksum mismatch"},
      {"length flipped", flip(n - 10), L"damaged at byte"},
      {"checksum flipped", flip(n - 1), L"checksum mismatch"},
      {"end record flipped", flip(n - 20), L"damaged at byte"},
  };
  for (const Case& c : cases) {
    WriteAll(file, c.bytes);
    EXPECT_EQ(m4vInterfaceMgr::Open(CString(file.wstring())), 0) << c.what;
    const std::wstring reason = m4vInterfaceMgr::GetLastFileError().str();
    EXPECT_EQ(reason.rfind(c.reasonStart, 0), 0u) << c.what << ": " << zavplat::WideToUtf8(reason);
    EXPECT_EQ(db->GetBlocktable()->GetBlock(kept->Getid()), kept) << c.what;
    EXPECT_EQ(ReadAll(file), c.bytes) << c.what;
  }
  WriteAll(file, good);
  EXPECT_EQ(m4vInterfaceMgr::Open(CString(file.wstring())), 1);
  EXPECT_EQ(m4vInterfaceMgr::GetLastFileError(), CString());
}

TEST_F(FileStore, MissingFilesNewerVersionsAndUnknownClassesAreNamed) {
  EXPECT_EQ(m4vInterfaceMgr::Open(CString((dir / "none.zav").wstring())), 0);
  EXPECT_EQ(m4vInterfaceMgr::GetLastFileError(), CString(L"missing"));

  std::string bytes = SaveSample();
  std::uint32_t v = 147;
  std::memcpy(bytes.data() + 8, &v, sizeof v);
  WriteAll(file, bytes);
  EXPECT_EQ(m4vInterfaceMgr::Open(CString(file.wstring())), 0);
  EXPECT_EQ(m4vInterfaceMgr::GetLastFileError(), CString(L"unsupported version 147"));

  // A class this process does not know: rename TestBlock in the stream (same length, so the
  // stream stays well formed) and drop the end record so the checksum does not catch it first.
  std::string renamed = SaveSample();
  renamed.resize(renamed.size() - 20);
  const std::u16string from = u"TestBlock", to = u"LostBlock";
  const std::string f(reinterpret_cast<const char*>(from.data()), from.size() * 2);
  const std::string t(reinterpret_cast<const char*>(to.data()), to.size() * 2);
  for (auto at = renamed.find(f); at != std::string::npos; at = renamed.find(f, at)) renamed.replace(at, f.size(), t);
  WriteAll(file, renamed);
  EXPECT_EQ(m4vInterfaceMgr::Open(CString(file.wstring())), 0);
  EXPECT_EQ(m4vInterfaceMgr::GetLastFileError(), CString(L"unknown class LostBlock"));
}

TEST_F(FileStore, FilesWithoutTheEndRecordOpenOnlyWhenOlderThanTheEndRecord) {
  struct Case {
    int version;
    bool opens;
  };
  for (const Case c : {Case{145, true}, Case{146, false}}) {
    m4vInterfaceMgr::SetSpecialtyVersionNumberofSerialize(c.version);
    std::string bytes = SaveSample();
    bytes.resize(bytes.size() - 20);
    WriteAll(file, bytes);
    EXPECT_EQ(m4vInterfaceMgr::Open(CString(file.wstring())), c.opens ? 1 : 0) << c.version;
    if (c.opens) {
      // An older file still has to read to its last byte.
      WriteAll(file, bytes + "xx");
      EXPECT_EQ(m4vInterfaceMgr::Open(CString(file.wstring())), 0);
      EXPECT_EQ(m4vInterfaceMgr::GetLastFileError().str().rfind(L"damaged at byte", 0), 0u);
    } else {
      EXPECT_EQ(m4vInterfaceMgr::GetLastFileError().str(),
                L"truncated at byte " + std::to_wstring(bytes.size()) + L" (no end record)");
    }
  }
  m4vInterfaceMgr::SetSpecialtyVersionNumberofSerialize(146);
}

namespace {

// Where the stream stores the 32-bit value just before a record's class name: the table code
// (its Int32 tag and value come right before the name's Text tag and count).
std::size_t TableCodeOffset(const std::string& file, const std::u16string& cls) {
  const std::string name(reinterpret_cast<const char*>(cls.data()), cls.size() * 2);
  const auto at = file.find(name);
  return at == std::string::npos ? at : at - 4 - 1 - 4;
}

void PutInt32(std::string& bytes, std::size_t at, std::uint32_t v) { std::memcpy(bytes.data() + at, &v, sizeof v); }

}  // namespace

TEST_F(FileStore, ARecordFiledInATableOfAnotherKindIsRefusedAsDamaged) {
  const std::string good = SaveSample();
  TestBlock* kept = AddBlock(3333);
  struct Case {
    std::u16string cls;
    std::int32_t table;  // written in place of the record's own table code
  };
  const Case cases[] = {{u"m4vDbBlockGroup", 1}, {u"m4vDbBlockGroup", 0}, {u"TestBlock", 1},
                        {u"TestBlock", 4},       {u"TestBlock", 2},       {u"TestBlock", -1}};
  for (const Case& c : cases) {
    const std::string what = zavplat::WideToUtf8(std::wstring(c.cls.begin(), c.cls.end())) + " as " + std::to_string(c.table);
    std::string bytes = good;
    const std::size_t at = TableCodeOffset(bytes, c.cls);
    ASSERT_NE(at, std::string::npos) << what;
    ASSERT_EQ(bytes[at - 1], 1) << what;  // the Int32 tag
    PutInt32(bytes, at, static_cast<std::uint32_t>(c.table));
    WriteAll(file, zavplat::SealDatabaseFileBytes(bytes));
    EXPECT_EQ(m4vInterfaceMgr::Open(CString(file.wstring())), 0) << what;
    const std::wstring reason = m4vInterfaceMgr::GetLastFileError().str();
    EXPECT_EQ(reason.rfind(L"damaged object ", 0), 0u) << what << ": " << zavplat::WideToUtf8(reason);
    EXPECT_NE(reason.find(L"(" + std::wstring(c.cls.begin(), c.cls.end()) + L")"), std::wstring::npos) << what;
    EXPECT_EQ(db->GetBlocktable()->GetBlock(kept->Getid()), kept) << what;
  }
  // The untouched file, sealed anew, still opens: the check refuses only what is wrong.
  WriteAll(file, zavplat::SealDatabaseFileBytes(good));
  EXPECT_EQ(m4vInterfaceMgr::Open(CString(file.wstring())), 1);
}

TEST_F(FileStore, HugeCountsAreRefusedBeforeAnyMemoryIsTaken) {
  const std::string good = SaveSample();
  // Offsets in the stream (after the 12-byte header): the slot count's value, then per record
  // the class name's count, then the body's length after the five fields that follow the name.
  const std::size_t slots = 12 + 1;
  const std::size_t name = TableCodeOffset(good, u"TestBlock") + 4 + 1;
  const std::size_t body = name + 4 + 2 * 9 + 5 + 5 + 3 + 5 + 1;
  ASSERT_EQ(good[body - 1], 8);  // the raw-bytes tag
  struct Case {
    const char* what;
    std::size_t at;
    std::uint32_t value;
  };
  const Case cases[] = {{"slot count of 2^24", slots, 1u << 24},
                        {"class name of 2^32-1 units", name, 0xFFFFFFFFu},
                        {"body of 2^31-1 bytes", body, 0x7FFFFFFFu}};
  for (const Case& c : cases) {
    std::string bytes = good;
    PutInt32(bytes, c.at, c.value);
    WriteAll(file, zavplat::SealDatabaseFileBytes(bytes));
    EXPECT_TRUE(RunsWithinMemoryLimit([&] {
      const int opened = m4vInterfaceMgr::Open(CString(file.wstring()));
      const std::wstring reason = m4vInterfaceMgr::GetLastFileError().str();
      return opened == 0 && (reason.rfind(L"damaged at byte", 0) == 0 || reason.rfind(L"truncated at byte", 0) == 0);
    })) << c.what;
  }
  // Thirty bytes that claim sixteen million slots and hold nothing.
  std::string tiny = good.substr(0, 12);
  for (std::uint32_t v : {1u << 24, 0u, 0xFFFFFFFFu}) {
    tiny += '\1';
    tiny.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  WriteAll(file, zavplat::SealDatabaseFileBytes(tiny));
  EXPECT_TRUE(RunsWithinMemoryLimit([&] { return m4vInterfaceMgr::Open(CString(file.wstring())) == 0; }));
}

TEST_F(FileStore, AFailedWriteOrRenameLeavesTheOldFileReadableAndNoTemporaryFile) {
  const std::string old = SaveSample();
  AddBlock(4444);
  for (auto fault : {zavplat::FileFault::Write, zavplat::FileFault::Rename}) {
    zavplat::SetFileFaultForTests(fault);
    EXPECT_EQ(m4vInterfaceMgr::Save(CString(file.wstring())), 0);
    EXPECT_EQ(m4vInterfaceMgr::GetLastFileError().str().rfind(L"cannot write", 0), 0u);
    EXPECT_EQ(ReadAll(file), old);
    EXPECT_EQ(FolderEntries(), 1u);
  }
  zavplat::SetFileFaultForTests(zavplat::FileFault::None);
  EXPECT_EQ(m4vInterfaceMgr::Save(CString(file.wstring())), 1);
  EXPECT_NE(ReadAll(file), old);
}

TEST_F(FileStore, RealTimeBackupKeepsTheReplacedFileAndMakeBackupCopiesTheCurrentOne) {
  const std::string first = SaveSample();
  m4vInterfaceMgr::SetRealTimeBackup(true);
  AddBlock(5555);
  ASSERT_EQ(m4vInterfaceMgr::Save(CString(file.wstring())), 1);
  std::vector<fs::path> backups;
  for (const auto& e : fs::directory_iterator(dir / "backup")) backups.push_back(e.path());
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(ReadAll(backups[0]), first);
  const std::string name = backups[0].filename().string();
  EXPECT_EQ(name.rfind("p_", 0), 0u);
  EXPECT_EQ(name.size(), std::string("p_yyyymmdd-hhmmss.zav").size());

  m4vInterfaceMgr::SetRealTimeBackup(false);
  ASSERT_EQ(m4vInterfaceMgr::makeBackup(), 1);  // same second: a numbered name, nothing replaced
  EXPECT_EQ(static_cast<int>(std::distance(fs::directory_iterator(dir / "backup"), fs::directory_iterator())), 2);
}

namespace {

// Sets a file's modification time `seconds` away from now.
void Age(const fs::path& p, int seconds) {
  fs::last_write_time(p, fs::file_time_type::clock::now() + std::chrono::seconds(seconds));
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

// Temporary files of saves that were killed before their rename: a whole one newer than the
// file is named at open (not read); the next save removes them all, except one that a save is
// writing now (held under its lock) and those of other files.
TEST_F(FileStore, LeftoversOfInterruptedSavesAreNamedAtOpenAndGoWithTheNextSave) {
  const std::string whole = SaveSample();
  Age(file, -60);
  struct Planted {
    const char* name;
    std::string bytes;
    int age;
  };
  const Planted planted[] = {
      {".p.zav.tmp-Whole1", whole, 0},
      {".p.zav.tmp-Parts1", whole.substr(0, whole.size() - 10), 0},
      {".p.zav.tmp-Older1", whole, -120},
      {".p.zav.tmp-Write1", whole, 0},
      {".q.zav.tmp-Whole1", whole, 0},
  };
  for (const Planted& p : planted) {
    WriteAll(dir / p.name, p.bytes);
    Age(dir / p.name, p.age);
  }
  const int writing = ::open((dir / ".p.zav.tmp-Write1").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(writing, LOCK_EX), 0);

  const auto unused = m4vInterfaceMgr::FindUnusedSaves(CString(file.wstring()));
  ASSERT_EQ(unused.size(), 1u);
  EXPECT_EQ(fs::path(unused[0]).filename(), ".p.zav.tmp-Whole1");

  AddBlock(6666);
  ASSERT_EQ(m4vInterfaceMgr::Save(CString(file.wstring())), 1);
  EXPECT_EQ(Names(dir), (std::vector<std::string>{".p.zav.tmp-Write1", ".q.zav.tmp-Whole1", "p.zav"}));
  ::close(writing);
}

// Several processes back the same file up in the same second: each copy gets a name of its own.
TEST_F(FileStore, BackupNamesAreClaimedAtomicallyByConcurrentProcesses) {
  const std::string bytes = SaveSample();
  zavplat::SetBackupCopiesKept(0);
  constexpr int kProcesses = 8;
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> children;
  for (int i = 0; i < kProcesses; ++i) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(start[1]);
      char go = 0;
      (void)!::read(start[0], &go, 1);  // all start together, when the pipe closes
      ::_exit(zavplat::MakeBackupCopy(file.string()).empty() ? 1 : 0);
    }
    children.push_back(pid);
  }
  ::close(start[0]);
  ::close(start[1]);
  for (pid_t pid : children) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const auto names = Names(dir / "backup");
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kProcesses));
  for (const auto& n : names) EXPECT_EQ(ReadAll(dir / "backup" / n), bytes) << n;
}

TEST_F(FileStore, OnlyTheNewestBackupsOfAFileAreKept) {
  SaveSample();
  fs::create_directories(dir / "backup");
  for (const char* name : {"p_20190101-000000.zav", "p_20200101-000000.zav", "p_20200101-000000-2.zav",
                           "p_20210101-000000.zav", "p_final.zav", "q_20000101-000000.zav",
                           "p_20000101-000000.zvb", ".p_20200101-000000.zav.tmp-Dead01"})
    WriteAll(dir / "backup" / name, "x");
  zavplat::SetBackupCopiesKept(3);
  const std::string made = fs::path(zavplat::MakeBackupCopy(file.string())).filename().string();
  ASSERT_FALSE(made.empty());
  std::vector<std::string> kept = {made, "p_20000101-000000.zvb", "p_20200101-000000-2.zav", "p_20210101-000000.zav",
                                   "p_final.zav", "q_20000101-000000.zav"};
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(dir / "backup"), kept);
}

TEST_F(FileStore, AFailedBackupCopySaysWhyAndTheFileStaysAsItWas) {
  const struct {
    const char* what;
    zavplat::FileFault fault;
    bool backupIsAFile;
    std::wstring reason;
  } cases[] = {
      {"full disk", zavplat::FileFault::Backup, false, L"No space left on device"},
      {"backup is a file", zavplat::FileFault::None, true, L"backup: Not a directory"},
  };
  for (const auto& c : cases) {
    const std::string old = SaveSample();
    fs::remove_all(dir / "backup");
    if (c.backupIsAFile) WriteAll(dir / "backup", "x");
    zavplat::SetFileFaultForTests(c.fault);
    m4vInterfaceMgr::SetRealTimeBackup(true);
    AddBlock(7777);
    EXPECT_EQ(m4vInterfaceMgr::Save(CString(file.wstring())), 0) << c.what;
    const std::wstring error = m4vInterfaceMgr::GetLastFileError().str();
    EXPECT_EQ(error.rfind(L"cannot write: the backup copy of the old file failed: ", 0), 0u) << c.what;
    EXPECT_NE(error.find(c.reason), std::wstring::npos) << c.what << ": " << zavplat::WideToUtf8(error);
    EXPECT_EQ(ReadAll(file), old) << c.what;
    for (const auto& n : Names(dir)) EXPECT_EQ(n.find(".tmp-"), std::string::npos) << c.what << ": " << n;
    m4vInterfaceMgr::SetRealTimeBackup(false);
    zavplat::SetFileFaultForTests(zavplat::FileFault::None);
    fs::remove_all(dir / "backup");
  }
}
