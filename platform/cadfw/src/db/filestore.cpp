// Safe writes and backups of database files (see m4vFileStore.h).
#include "m4vFileStore.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <win32/codepage.h>
#include <win32/safewrite.h>

namespace zavplat {

namespace {

std::wstring& Error() {
  static std::wstring e;
  return e;
}

FileFault& Fault() {
  static FileFault f = FileFault::None;
  return f;
}

std::wstring Reason(const char* what, int err) {
  return Utf8ToWide(std::string(what) + ": " + std::strerror(err));
}

std::string FolderOf(const std::string& path) { return HostFolderOf(path); }
std::string NameOf(const std::string& path) { return HostNameOf(path); }

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes the bytes to a new temporary file beside `target` (platform/win32 safewrite.h); answers
// its path, empty on failure.
std::string WriteTemporary(const std::string& target, const std::string& bytes) {
  int err = ENOSPC;
  const std::string tmp = Fault() == FileFault::Write ? std::string() : WriteTemporaryBeside(target, bytes, err);
  if (tmp.empty()) SetLastFileError(L"cannot write: " + Reason("temporary file", err));
  return tmp;
}

std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

const std::wstring& LastFileError() { return Error(); }
void SetLastFileError(const std::wstring& reason) { Error() = reason; }
void SetFileFaultForTests(FileFault fault) { Fault() = fault; }

std::string MakeBackupCopy(const std::string& hostPath) {
  std::string bytes;
  {
    const int fd = ::open(hostPath.c_str(), O_RDONLY);
    if (fd < 0) return {};
    char buf[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
  }
  const std::string folder = FolderOf(hostPath) + "/backup";
  ::mkdir(folder.c_str(), 0755);
  std::string name = NameOf(hostPath), ext;
  if (const auto dot = name.rfind('.'); dot != std::string::npos && dot > 0) {
    ext = name.substr(dot);
    name = name.substr(0, dot);
  }
  const std::string stem = folder + "/" + name + "_" + Stamp();
  std::string target = stem + ext;
  for (int k = 2; Exists(target); ++k) target = stem + "-" + std::to_string(k) + ext;
  const std::string tmp = WriteTemporary(target, bytes);
  if (tmp.empty() || ::rename(tmp.c_str(), target.c_str()) != 0) {
    if (!tmp.empty()) ::unlink(tmp.c_str());
    return {};
  }
  return target;
}

int WriteFileSafely(const std::string& hostPath, const std::string& bytes, bool backupFirst) {
  const std::string tmp = WriteTemporary(hostPath, bytes);
  if (tmp.empty()) return 0;
  if (backupFirst && Exists(hostPath) && MakeBackupCopy(hostPath).empty()) {
    ::unlink(tmp.c_str());
    SetLastFileError(L"cannot write: the backup copy of the old file failed");
    return 0;
  }
  const int err = Fault() == FileFault::Rename ? EACCES : (::rename(tmp.c_str(), hostPath.c_str()) == 0 ? 0 : errno);
  if (err) {
    ::unlink(tmp.c_str());
    SetLastFileError(L"cannot write: " + Reason("rename", err));
    return 0;
  }
  SyncFolder(FolderOf(hostPath));
  SetLastFileError(L"");
  return 1;
}

}  // namespace zavplat
