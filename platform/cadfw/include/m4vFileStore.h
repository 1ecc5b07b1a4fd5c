// How the framework puts database files on disk: the write goes to a temporary file beside the
// target, is flushed, then renamed over it, so a failed save never leaves a half-written file;
// the real-time backup copies the file about to be replaced into "backup/" first; every failed
// read or write leaves a reason that callers can show.
#pragma once
#include <ctime>
#include <string>
#include <sys/types.h>
#include <vector>

#include <afxstr.h>

namespace zavplat {

// Why the last database file read or write failed ("" after a success): "missing", "not a
// project file", "unsupported version N", "unknown class NAME", "damaged at byte N",
// "truncated at byte N", "truncated at byte N (no end record)", "checksum mismatch",
// "damaged object N (CLASS)", "cannot write: ...".
const std::wstring& LastFileError();
void SetLastFileError(const std::wstring& reason);

// Writes bytes to the host path through a temporary file ".<name>.tmp-XXXXXX" in the same folder,
// flushed to disk and renamed over the target. When `backupFirst` and the target exists, it is
// copied into the backup folder first (MakeBackupCopy). 1 on success; 0 with LastFileError set,
// the target untouched and no temporary file left. After a success the leftovers of earlier,
// interrupted saves of the same target (SaveLeftovers) are removed.
int WriteFileSafely(const std::string& hostPath, const std::string& bytes, bool backupFirst);

// Copies the file at the host path to <folder>/backup/<name>_<yyyymmdd-hhmmss>.<ext>, or with
// "-2", "-3" ... before the extension when that name is taken (by this or another process: the
// name is claimed atomically, never written over). Then only the newest BackupCopiesKept() copies
// of that file stay: the oldest go first; other files in the folder are never touched. Answers
// the backup's host path; empty on failure, with the reason in LastFileError.
std::string MakeBackupCopy(const std::string& hostPath);

// The bytes of a database file with its end record (length and checksum) made anew, an old one
// replaced: tests and fuzz seeds change a file's stream and still reach the reader behind the
// checksum, as a file damaged before it was sealed would.
std::string SealDatabaseFileBytes(std::string bytes);

// How many backup copies of one file MakeBackupCopy keeps (10 at start; 0 keeps every copy).
constexpr int kDefaultBackupCopiesKept = 10;
void SetBackupCopiesKept(int copies);
int BackupCopiesKept();

// Temporary files of saves of the host path that were interrupted (a killed process, a crash):
// ".<name>.tmp-XXXXXX" in its folder that no save is writing now. Host paths, sorted.
std::vector<std::string> SaveLeftovers(const std::string& hostPath);

// What a file on disk is now, to tell whether someone replaced or changed it since.
struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::timespec modified{};
  bool operator==(const FileStamp& o) const;
  bool operator!=(const FileStamp& o) const { return !(*this == o); }
};
FileStamp StampOfFile(const std::string& hostPath);

// Faults a test can make the file system show to the next safe writes: the write of the
// temporary file fails, the final rename fails, or the write of the backup copy fails (all three
// as a full disk or a refused rename would). Stays until set back to None.
enum class FileFault { None, Write, Rename, Backup };
void SetFileFaultForTests(FileFault fault);

}  // namespace zavplat
