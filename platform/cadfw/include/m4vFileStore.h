// How the framework puts database files on disk: the write goes to a temporary file beside the
// target, is flushed, then renamed over it, so a failed save never leaves a half-written file;
// the real-time backup copies the file about to be replaced into "backup/" first; every failed
// read or write leaves a reason that callers can show.
#pragma once
#include <string>

#include <afxstr.h>

namespace zavplat {

// Why the last database file read or write failed ("" after a success): "missing", "not a
// project file", "unsupported version N", "unknown class NAME", "damaged at byte N",
// "truncated at byte N", "truncated at byte N (no end record)", "checksum mismatch",
// "damaged object N (CLASS)", "cannot write: ...".
const std::wstring& LastFileError();
void SetLastFileError(const std::wstring& reason);

// Writes bytes to the host path through a temporary file in the same folder, flushed to disk and
// renamed over the target. When `backupFirst` and the target exists, it is copied to
// <folder>/backup/<name>_<yyyymmdd-hhmmss>.<ext> before the rename. 1 on success; 0 with
// LastFileError set, the target untouched and no temporary file left.
int WriteFileSafely(const std::string& hostPath, const std::string& bytes, bool backupFirst);

// Copies the file at the host path to <folder>/backup/<name>_<yyyymmdd-hhmmss>.<ext> (a numbered
// suffix when that name is taken); answers the backup's host path, empty on failure.
std::string MakeBackupCopy(const std::string& hostPath);

// The bytes of a database file with its end record (length and checksum) made anew, an old one
// replaced: tests and fuzz seeds change a file's stream and still reach the reader behind the
// checksum, as a file damaged before it was sealed would.
std::string SealDatabaseFileBytes(std::string bytes);

// Faults a test can make the file system show to the next safe writes: the write of the
// temporary file fails, or the final rename fails. Stays until set back to None.
enum class FileFault { None, Write, Rename };
void SetFileFaultForTests(FileFault fault);

}  // namespace zavplat
