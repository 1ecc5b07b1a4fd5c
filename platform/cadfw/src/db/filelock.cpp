// Lock files beside open files (see m4vFileLock.h).
#include "m4vFileLock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zavplat {

namespace {

// The lock files this process holds, by path: their open descriptors and the process that took
// them (a child made by fork inherits the table but holds none of them). Never destroyed: the
// process's end removes the files (ReleaseAll), also while other objects are being destroyed.
struct Lock {
  int fd = -1;
  pid_t owner = 0;
};

std::map<std::string, Lock>& Table() {
  static auto* held = new std::map<std::string, Lock>;
  return *held;
}

bool HeldHere(const std::string& path) {
  const auto it = Table().find(path);
  return it != Table().end() && it->second.owner == ::getpid();
}

void ReleaseAll() {
  for (const auto& [path, lock] : Table()) {
    if (lock.owner != ::getpid()) continue;
    ::unlink(path.c_str());
    ::close(lock.fd);
  }
  Table().clear();
}

int ReadPid(int fd) {
  char buf[32] = {};
  const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
  if (n <= 0) return 0;
  const long pid = std::strtol(buf, nullptr, 10);
  return pid > 0 && pid < 1L << 30 ? static_cast<int>(pid) : 0;
}

bool SameFile(int fd, const std::string& path) {
  struct stat held {}, named {};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 && held.st_ino == named.st_ino &&
         held.st_dev == named.st_dev;
}

}  // namespace

std::string LockFileOf(const std::string& hostPath) { return hostPath + ".lock"; }

FileLockState TakeFileLock(const std::string& hostPath) {
  const std::string path = LockFileOf(hostPath);
  FileLockState state;
  if (HeldHere(path)) {
    state.kind = FileLockState::Held;
    state.pid = ::getpid();
    return state;
  }
  // A holder that releases removes the file: a lock won on the removed file is worth nothing,
  // so the file is opened again until the lock is won on the file that bears the name.
  for (int attempt = 0; attempt < 8; ++attempt) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
      state.error = errno;
      return state;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      if (err == EWOULDBLOCK) {
        state.kind = FileLockState::Elsewhere;
        state.pid = ReadPid(fd);
      } else {
        state.error = err;
      }
      ::close(fd);
      return state;
    }
    if (!SameFile(fd, path)) {
      ::close(fd);
      continue;
    }
    state.previousPid = ReadPid(fd);
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
      state.error = errno;
      ::unlink(path.c_str());
      ::close(fd);
      return state;
    }
    static const bool once = (std::atexit(ReleaseAll), true);
    (void)once;
    Table()[path] = Lock{fd, ::getpid()};
    state.kind = FileLockState::Held;
    state.pid = ::getpid();
    return state;
  }
  state.error = EAGAIN;
  return state;
}

void ReleaseFileLock(const std::string& hostPath) {
  const std::string path = LockFileOf(hostPath);
  if (!HeldHere(path)) return;
  // Removed while still held: whoever opened it meanwhile finds that it no longer bears the name.
  ::unlink(path.c_str());
  ::close(Table()[path].fd);
  Table().erase(path);
}

FileLockState ProbeFileLock(const std::string& hostPath) {
  const std::string path = LockFileOf(hostPath);
  FileLockState state;
  state.kind = FileLockState::Free;
  if (HeldHere(path)) {
    state.kind = FileLockState::Held;
    state.pid = ::getpid();
    return state;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return state;
  if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      state.kind = FileLockState::Elsewhere;
      state.pid = ReadPid(fd);
    }
  }
  ::close(fd);
  return state;
}

}  // namespace zavplat
