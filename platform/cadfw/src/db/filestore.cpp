// Safe writes and backups of database files (see m4vFileStore.h).
#include "m4vFileStore.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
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

int& CopiesKept() {
  static int n = kDefaultBackupCopiesKept;
  return n;
}

std::wstring Reason(const std::string& what, int err) { return Utf8ToWide(what + ": " + std::strerror(err)); }

std::string FolderOf(const std::string& path) {
  const auto sep = path.rfind('/');
  return sep == std::string::npos ? std::string(".") : path.substr(0, sep == 0 ? 1 : sep);
}

std::string NameOf(const std::string& path) {
  const auto sep = path.rfind('/');
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Writes all bytes to an open descriptor and flushes them to disk.
bool WriteAllAndSync(int fd, const std::string& bytes, int& err) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    err = errno;
    return false;
  }
  return true;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

constexpr char kTmpMark[] = ".tmp-";
constexpr std::size_t kTmpMarkLength = sizeof kTmpMark - 1;
constexpr std::size_t kTmpRandomLength = 6;  // mkstemp's XXXXXX

// Whether a folder entry is a temporary file ".<head>...tmp-XXXXXX" whose name starts with
// "." + head; with `exact`, nothing stands between head and ".tmp-".
bool IsTemporaryOf(const std::string& entry, const std::string& head, bool exact) {
  const std::size_t tail = kTmpMarkLength + kTmpRandomLength;
  if (entry.size() < 1 + head.size() + tail || entry[0] != '.') return false;
  if (entry.compare(1, head.size(), head) != 0) return false;
  if (exact && entry.size() != 1 + head.size() + tail) return false;
  return entry.compare(entry.size() - tail, kTmpMarkLength, kTmpMark) == 0;
}

// Whether no process holds the file under its advisory lock: a temporary file that is still
// being written is held by its writer until it is renamed. With `remove` the file goes while this
// process holds the lock, so that a writer that locks it afterwards finds its name gone.
bool IsAbandoned(const std::string& path, bool remove) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat held {}, named {};
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
                    ::stat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino && held.st_dev == named.st_dev;
  if (free && remove) ::unlink(path.c_str());
  ::close(fd);
  return free;
}

// The abandoned temporary files in the folder whose names start with "." + head (see
// IsTemporaryOf); removed with `remove`.
std::vector<std::string> AbandonedTemporaries(const std::string& folder, const std::string& head, bool exact,
                                              bool remove) {
  std::vector<std::string> out;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return out;
  while (const dirent* e = ::readdir(dir)) {
    const std::string entry = e->d_name;
    if (!IsTemporaryOf(entry, head, exact)) continue;
    const std::string path = folder + "/" + entry;
    if (Exists(path) && IsAbandoned(path, remove)) out.push_back(path);
  }
  ::closedir(dir);
  std::sort(out.begin(), out.end());
  return out;
}

// A temporary file beside its target, held under an advisory lock for as long as this process
// may still rename it, so that the clean-up of another save never takes it for a leftover.
// Removed when dropped unless Keep() said that it was renamed.
class Temporary {
 public:
  Temporary() = default;
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;
  ~Temporary() {
    if (fd_ >= 0 && !kept_) ::unlink(path_.c_str());
    if (fd_ >= 0) ::close(fd_);
  }

  // Writes the bytes; false with the reason when they are not all on disk. `fault` is the test
  // fault that fails this write.
  bool Write(const std::string& target, const std::string& bytes, FileFault fault, std::wstring& reason) {
    if (!Create(target, reason)) return false;
    int err = 0;
    const bool ok = Fault() == fault ? (err = ENOSPC, false) : WriteAllAndSync(fd_, bytes, err);
    if (!ok) {
      reason = Reason(NameOf(path_), err);
      return false;
    }
    ::fchmod(fd_, 0644);
    return true;
  }
  const std::string& path() const { return path_; }
  // The file now lives under another name (renamed), or was linked there and may go.
  void Keep() { kept_ = true; }

 private:
  bool Create(const std::string& target, std::wstring& reason) {
    // A clean-up that found the new file before it was locked may have removed it: then again.
    for (int attempt = 0; attempt < 8; ++attempt) {
      std::string tmp = FolderOf(target) + "/." + NameOf(target) + kTmpMark + "XXXXXX";
      const int fd = ::mkstemp(tmp.data());
      if (fd < 0) {
        reason = Reason("temporary file in " + FolderOf(target), errno);
        return false;
      }
      // A file system without advisory locks still saves (its leftovers are then never removed).
      const bool locked = ::flock(fd, LOCK_EX) == 0;
      struct stat held {}, named {};
      if (!locked || (::fstat(fd, &held) == 0 && ::stat(tmp.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
                      held.st_dev == named.st_dev)) {
        fd_ = fd;
        path_ = tmp;
        return true;
      }
      ::close(fd);
    }
    reason = Utf8ToWide("temporary file in " + FolderOf(target) + ": removed while it was made");
    return false;
  }

  std::string path_;
  int fd_ = -1;
  bool kept_ = false;
};

std::string Stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

bool AllDigits(const std::string& s, std::size_t from, std::size_t count) {
  if (from + count > s.size()) return false;
  for (std::size_t i = from; i < from + count; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}

// The order of a backup name "<stem>_<yyyymmdd-hhmmss>[-k]<ext>": its stamp and number; false for
// any other name.
bool BackupOrder(const std::string& entry, const std::string& stem, const std::string& ext, std::string& stamp, long& k) {
  const std::string head = stem + "_";
  if (entry.size() <= head.size() + ext.size() || entry.compare(0, head.size(), head) != 0 ||
      entry.compare(entry.size() - ext.size(), ext.size(), ext) != 0)
    return false;
  const std::string middle = entry.substr(head.size(), entry.size() - head.size() - ext.size());
  if (middle.size() < 15 || !AllDigits(middle, 0, 8) || middle[8] != '-' || !AllDigits(middle, 9, 6)) return false;
  stamp = middle.substr(0, 15);
  k = 1;
  if (middle.size() == 15) return true;
  if (middle[15] != '-' || middle.size() > 16 + 9 || !AllDigits(middle, 16, middle.size() - 16)) return false;
  k = std::stol(middle.substr(16));
  return k >= 2;
}

// Keeps the newest `keep` backups of one file (by the stamp and number in their names), never
// the one just made; removes abandoned temporary files of its backups too.
void PruneBackups(const std::string& folder, const std::string& stem, const std::string& ext, const std::string& made) {
  AbandonedTemporaries(folder, stem + "_", false, /*remove=*/true);
  const int keep = CopiesKept();
  if (keep <= 0) return;
  std::vector<std::tuple<std::string, long, std::string>> copies;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* e = ::readdir(dir)) {
    std::string stamp;
    long k = 0;
    const std::string entry = e->d_name;
    if (BackupOrder(entry, stem, ext, stamp, k) && Exists(folder + "/" + entry)) copies.emplace_back(stamp, k, entry);
  }
  ::closedir(dir);
  if (copies.size() <= static_cast<std::size_t>(keep)) return;
  std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a > b; });
  for (std::size_t i = static_cast<std::size_t>(keep); i < copies.size(); ++i) {
    const std::string path = folder + "/" + std::get<2>(copies[i]);
    if (path != made) ::unlink(path.c_str());
  }
}

// Gives the temporary file the name `target` unless that name exists: 1 placed, 0 the name is
// taken, -1 failed (err set). Atomic: of two processes that want one name, one gets it.
int PlaceUnderNewName(Temporary& tmp, const std::string& target, int& err) {
  if (::link(tmp.path().c_str(), target.c_str()) == 0) return 1;  // the temporary goes when dropped
  if (errno == EEXIST) return 0;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EXDEV && errno != EMLINK) {
    err = errno;
    return -1;
  }
  // No hard links on this file system: the name is claimed by creating it exclusively, then
  // the temporary file is renamed over the claim.
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == EEXIST) return 0;
    err = errno;
    return -1;
  }
  ::close(fd);
  if (::rename(tmp.path().c_str(), target.c_str()) != 0) {
    err = errno;
    ::unlink(target.c_str());
    return -1;
  }
  tmp.Keep();
  return 1;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, int& err) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    err = errno;
    return false;
  }
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      err = errno;
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace

const std::wstring& LastFileError() { return Error(); }
void SetLastFileError(const std::wstring& reason) { Error() = reason; }
void SetFileFaultForTests(FileFault fault) { Fault() = fault; }
void SetBackupCopiesKept(int copies) { CopiesKept() = copies < 0 ? 0 : copies; }
int BackupCopiesKept() { return CopiesKept(); }

bool FileStamp::operator==(const FileStamp& o) const {
  if (exists != o.exists) return false;
  return !exists || (device == o.device && inode == o.inode && size == o.size &&
                     modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec);
}

FileStamp StampOfFile(const std::string& hostPath) {
  FileStamp s;
  struct stat st {};
  if (::stat(hostPath.c_str(), &st) != 0) return s;
  s.exists = true;
  s.device = st.st_dev;
  s.inode = st.st_ino;
  s.size = st.st_size;
  s.modified = st.st_mtim;
  return s;
}

std::vector<std::string> SaveLeftovers(const std::string& hostPath) {
  return AbandonedTemporaries(FolderOf(hostPath), NameOf(hostPath), true, /*remove=*/false);
}

std::string MakeBackupCopy(const std::string& hostPath) {
  auto fail = [](const std::wstring& reason) {
    SetLastFileError(reason);
    return std::string();
  };
  std::string bytes;
  int err = 0;
  if (!ReadWholeFile(hostPath, bytes, err)) return fail(Reason(NameOf(hostPath), err));
  const std::string folder = FolderOf(hostPath) + "/backup";
  if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return fail(Reason("backup", errno));
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return fail(Reason("backup", ENOTDIR));
  std::string stem = NameOf(hostPath), ext;
  if (const auto dot = stem.rfind('.'); dot != std::string::npos && dot > 0) {
    ext = stem.substr(dot);
    stem = stem.substr(0, dot);
  }
  const std::string first = folder + "/" + stem + "_" + Stamp();
  Temporary tmp;
  std::wstring why;
  if (!tmp.Write(first + ext, bytes, FileFault::Backup, why)) return fail(L"backup/" + why);
  for (int k = 1; k <= 10000; ++k) {
    const std::string target = k == 1 ? first + ext : first + "-" + std::to_string(k) + ext;
    const int placed = PlaceUnderNewName(tmp, target, err);
    if (placed < 0) return fail(Reason("backup/" + NameOf(target), err));
    if (placed == 0) continue;
    PruneBackups(folder, stem, ext, target);
    return target;
  }
  return fail(Utf8ToWide("backup/" + NameOf(first + ext) + ": no free name"));
}

int WriteFileSafely(const std::string& hostPath, const std::string& bytes, bool backupFirst) {
  Temporary tmp;
  std::wstring why;
  if (!tmp.Write(hostPath, bytes, FileFault::Write, why)) {
    SetLastFileError(L"cannot write: " + why);
    return 0;
  }
  if (backupFirst && Exists(hostPath) && MakeBackupCopy(hostPath).empty()) {
    SetLastFileError(L"cannot write: the backup copy of the old file failed: " + LastFileError());
    return 0;
  }
  const int err = Fault() == FileFault::Rename ? EACCES : (::rename(tmp.path().c_str(), hostPath.c_str()) == 0 ? 0 : errno);
  if (err) {
    SetLastFileError(L"cannot write: " + Reason("rename", err));
    return 0;
  }
  tmp.Keep();
  SyncFolder(FolderOf(hostPath));
  // What interrupted saves of this file left behind is of no use once a save went through.
  AbandonedTemporaries(FolderOf(hostPath), NameOf(hostPath), true, /*remove=*/true);
  SetLastFileError(L"");
  return 1;
}

}  // namespace zavplat
